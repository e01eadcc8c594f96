// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "PageStyle.h"

#include <algorithm>
#include <array>

#include "Text.h"
#include "look/CellSymbolShape.h"
#include "look/Fonts.h"
#include "look/MainWindowLook.h"
#include "look/VersionDialogLook.h"

namespace zentile::facts {

namespace {

using modFunction::ColourKey;

template <typename Families>
std::string FontStack(std::string_view family, const Families& standIns, std::string_view generic)
{
    std::string stack = "\"" + std::string(family) + "\"";
    for (std::string_view standIn : standIns)
        stack += ", \"" + std::string(standIn) + "\"";
    return stack + ", " + std::string(generic);
}

std::string SvgColour(bool black)
{
    return black ? "black" : "white";
}

// The symbol of a colour key as an SVG picture of one cell, drawn as the
// desktop draws it: the edge stroked first, the fill over it.
std::string SymbolSvg(ColourKey key)
{
    // The viewBox below runs from 0 to this size in both directions, so the shape's coordinates
    // are pixels of the cell.
    const double size = look::kCellSize;
    const look::SymbolShape shape(size, size);
    const bool black = look::SymbolFillIsBlack(look::CellRgb(key));
    // The edge is always the opposite of the fill, so the symbol keeps an outline that stands out
    // from it.
    const std::string fill = SvgColour(black), edge = SvgColour(!black);
    // The attributes use single quotes because the finished picture sits inside a double-quoted
    // url(). With paint-order='stroke' the fill covers the inner half of the stroke, so only half
    // of kSymbolEdgeWidth shows outside the shape: a width of 2 would leave 1 pixel.
    const std::string edged = " fill='" + fill + "' stroke='" + edge + "' stroke-width='"
                              + Number(look::kSymbolEdgeWidth) + "' paint-order='stroke'";
    std::string body;
    switch (look::SymbolOf(key)) {
    case look::CellSymbol::None:
        // The empty result tells MainWindowRules to write no background-image rule for this
        // colour.
        return {};
    case look::CellSymbol::Circle:
        body = "<circle cx='" + Number(shape.centre.x) + "' cy='" + Number(shape.centre.y) + "' r='"
               + Number(shape.Half()) + "'" + edged + "/>";
        break;
    case look::CellSymbol::Triangle: {
        const auto corners = shape.Triangle();
        // The closing Z draws the third side and joins the last corner like the others; without it
        // the edge would have a gap there.
        body = "<path d='M" + Number(corners[0].x) + " " + Number(corners[0].y) + "L" + Number(corners[1].x) + " "
               + Number(corners[1].y) + "L" + Number(corners[2].x) + " " + Number(corners[2].y) + "Z'" + edged + "/>";
        break;
    }
    case look::CellSymbol::Square:
        body = "<rect x='" + Number(shape.centre.x - shape.Half()) + "' y='" + Number(shape.centre.y - shape.Half())
               + "' width='" + Number(shape.side) + "' height='" + Number(shape.side) + "'" + edged + "/>";
        break;
    case look::CellSymbol::Cross: {
        // A cross is two bare strokes with no area to fill, so the shared fill-and-stroke
        // attributes do not suit it. It is drawn twice instead, first in the edge colour and then
        // narrower in the fill colour.
        const double reach = shape.CrossReach();
        const double low = shape.centre.x - reach, high = shape.centre.x + reach;
        const double top = shape.centre.y - reach, bottom = shape.centre.y + reach;
        // Both diagonals are in one path; the second M lifts the pen between them.
        const std::string strokes = "M" + Number(low) + " " + Number(top) + "L" + Number(high) + " " + Number(bottom)
                                    + "M" + Number(high) + " " + Number(top) + "L" + Number(low) + " " + Number(bottom);
        // The wider stroke must come first, as later SVG elements cover earlier ones. It stands
        // out by half of kSymbolEdgeWidth on each side, and the square caps carry that border
        // round the ends of the strokes too.
        body = "<path d='" + strokes + "' stroke='" + edge + "' stroke-width='"
               + Number(shape.CrossWidth() + look::kSymbolEdgeWidth) + "' stroke-linecap='square'/>";
        body += "<path d='" + strokes + "' stroke='" + fill + "' stroke-width='" + Number(shape.CrossWidth())
                + "' stroke-linecap='square'/>";
        break;
    }
    }
    const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='" + Number(size) + "' height='"
                            + Number(size) + "' viewBox='0 0 " + Number(size) + " " + Number(size) + "'>" + body
                            + "</svg>";
    // As a data address: the characters a CSS url() or an address cannot hold, escaped.
    std::string escaped;
    // "<svg" becomes "%3Csvg". An unescaped # would start the address's fragment and cut the
    // picture short. Double quotes and percent signs pass through unchanged, so the markup above
    // must hold neither: a double quote would end the url() early.
    for (const char c : svg) {
        if (c == '<')
            escaped += "%3C";
        else if (c == '>')
            escaped += "%3E";
        else if (c == '#')
            escaped += "%23";
        else
            escaped += c;
    }
    return "url(\"data:image/svg+xml," + escaped + "\")";
}

std::string CustomProperties()
{
    std::string css = ":root {\n";
    // Adds the leading dashes itself, so the names below are given without them. Other rules refer
    // to them as var(--name), so a renamed property needs its uses changed as well.
    const auto property = [&css](std::string_view name, const std::string& value) {
        css += "  --" + std::string(name) + ": " + value + ";\n";
    };
    property("client-width", Pixels(look::kClientWidth));
    // What the status bar leaves of the client area; the two heights add up to kClientHeight.
    property("screens-height", Pixels(look::kClientHeight - look::kStatusBarHeight));
    property("status-bar-height", Pixels(look::kStatusBarHeight));
    property("panel-min-width", Pixels(look::kStatusPanelMinWidth));
    property("cell-size", Pixels(look::kCellSize));
    property("focus-inset", Pixels(look::kFocusMarkInset));
    property("lavender", CssColour(look::kLavender));
    property("title-red", CssColour(look::kTitleRed));
    property("contact-blue", CssColour(look::kContactBlue));
    property("face", CssColour(look::kDefaultButtonFace));
    property("light", CssColour(look::kDefaultLight));
    property("dark", CssColour(look::kDefaultDark));
    property("shadow", CssColour(look::kDefaultShadow));
    property("highlight", CssColour(look::kDefaultHighlight));
    property("menubar-line", CssColour(look::kDefaultMenuBarLine));
    property("menu-item-height", Pixels(look::kMenuItemHeight));
    property("ui-font", FontStack(look::kGothicFamily, look::kGothicStandIns, "sans-serif"));
    property("ui-font-size", Pixels(look::PixelsOfPoints(look::kUiPointSize)));
    property("title-web-font", "\"" + std::string(look::kTitleWebFont) + "\"");
    std::array<std::string_view, look::kTitleStandIns.size() + 1> titleStandIns{look::kTitleWebFont};
    std::copy(look::kTitleStandIns.begin(), look::kTitleStandIns.end(), titleStandIns.begin() + 1);
    property("title-font", FontStack(look::kTitleFamily, titleStandIns, "serif"));
    css += "}\n";
    // The title shows at once in a stand-in and takes its own letters when they arrive.
    return css + "@font-face { font-family: \"" + std::string(look::kTitleWebFont)
           + "\"; src: url(\"fonts/zentile-title.woff2\") format(\"woff2\"); font-display: swap; }\n";
}

std::string MainWindowRules()
{
    std::string css;
    css += ".screen { " + CssPlace(look::kScreen) + " }\n";
    css += "#imgOpening { " + CssPlace(look::kOpeningPicture) + " }\n";
    css += "#Image1 { " + CssPlace(look::kTitleIcon) + " }\n";
    for (const look::TitleText& word : look::kTitleWords) {
        css += "#" + std::string(word.name) + " { " + CssPlace(word.place)
               + " font-size: " + Pixels(look::PixelsOfPoints(word.pointSize)) + "; }\n";
    }
    css += "#" + std::string(look::kCredit.name) + " { " + CssPlace(look::kCredit.place) + " }\n";
    // The class is the key's number, c0 for the first, so the colour keys must run from 0 without
    // gaps, and whatever sets the cells' classes must use the same numbers.
    for (int key = 0; key < modFunction::kColourKeyCount; ++key) {
        const auto colourKey = static_cast<ColourKey>(key);
        // The face colour goes through the custom property, so these cells follow any change of
        // --face; the other colours are written out as fixed values.
        const std::string face = colourKey == ColourKey::Face ? "var(--face)" : CssColour(look::CellRgb(colourKey));
        css += ".cell.c" + std::to_string(key) + " { background-color: " + face + "; }\n";
        const std::string symbol = SymbolSvg(colourKey);
        // The symbol applies only below an element with the class symbols. Putting that class on
        // or taking it off switches the symbols, while the background colour stays.
        if (!symbol.empty())
            css += ".symbols .cell.c" + std::to_string(key) + " { background-image: " + symbol + "; }\n";
    }
    return css;
}

std::string VersionDialogRules()
{
    namespace version = look::version;
    std::string css;
    css += "#versionBody { width: " + Pixels(version::kClientWidth) + "; height: " + Pixels(version::kClientHeight)
           + "; }\n";
    css += "#fraInfo { " + CssPlace(version::kInfoFrame) + " }\n";
    css += "#VersionImage { " + CssPlace(version::kIcon) + " }\n";
    for (const version::Label& label : version::kLabels) {
        // The ids are those VersionLabels gives the same labels in the markup, both taken from
        // kLabels.
        css += "#" + std::string(label.name) + " { " + CssPlace(label.place);
        // A label at the usual point size gets no font-size of its own and inherits it.
        if (label.pointSize != look::kUiPointSize)
            css += " font-size: " + Pixels(look::PixelsOfPoints(label.pointSize)) + ";";
        if (label.bold)
            css += " font-weight: bold;";
        if (label.contactBlue)
            css += " color: var(--contact-blue);";
        css += " }\n";
    }
    // The rule is longer than the dialog is wide; the dialog's edge cuts it off.
    const int ruleWidth = std::min(version::kRuleLength, version::kClientWidth);
    css += "#rule { left: 0; top: " + Pixels(version::kRuleTop) + "; width: " + Pixels(ruleWidth) + "; }\n";
    css += "#" + std::string(version::kCloseName) + " { " + CssPlace(version::kClose) + " }\n";
    return css;
}

} // namespace

std::string PageStyle()
{
    // The custom properties may be used by any rule, whatever its position, because var() is
    // resolved per element and :root passes them down to the whole page.
    return "/* Made by the page's build from the look of the game's windows. */\n" + CustomProperties()
           + MainWindowRules() + VersionDialogRules();
}

} // namespace zentile::facts

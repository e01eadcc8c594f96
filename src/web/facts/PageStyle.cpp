// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "PageStyle.h"

#include <algorithm>
#include <vector>

#include "AppInfo.h"
#include "Json.h"
#include "look/CellSymbolShape.h"
#include "look/Fonts.h"
#include "look/MainWindowLook.h"
#include "look/VersionDialogLook.h"

namespace zentile::facts {

namespace {

using modFunction::ColourKey;

// Turns the look constants into one JSON object for the page's style sheet. StyleFacts is the way
// in: it joins the custom properties, the title's font, the placed elements and the cells, each
// built by a helper above it. Values are JSON text from the start, so a bare null, true or 0 can
// stand where a writer's result would. The parts also refer to each other by name: elements and
// cells may give a colour as the name of a custom property instead of its value.
std::string Pixels(int value)
{
    return JsonObject({{"px", JsonNumber(value)}});
}

template <typename Families>
std::string FontStack(std::string_view family, const Families& standIns, std::string_view generic)
{
    std::vector<std::string_view> families{family};
    families.insert(families.end(), standIns.begin(), standIns.end());
    return JsonObject({{"fonts", JsonStrings(families)}, {"generic", JsonString(generic)}});
}

// An array without keys, so the order x, y carries the meaning.
std::string Point(const look::Point& point)
{
    return JsonNumbers(std::vector<double>{point.x, point.y});
}

// The symbol of a colour key as the desktop draws it in a cell: its shape,
// filled black or white and edged in the other; none for the face.
std::string Symbol(ColourKey key)
{
    // The shape is worked out in a square of the cell's size, and that size goes out beside it to
    // give the coordinates their scale.
    const double size = look::kCellSize;
    const look::SymbolShape shape(size, size);
    const bool black = look::SymbolFillIsBlack(look::CellRgb(key));
    Members symbol{{"size", JsonNumber(size)},
                   {"fill", JsonString(black ? "black" : "white")},
                   {"edge", JsonString(black ? "white" : "black")},
                   {"edgeWidth", JsonNumber(look::kSymbolEdgeWidth)}};
    // There is no default: a CellSymbol added without a case would go out with its size, fill and
    // edge but no shape.
    switch (look::SymbolOf(key)) {
    case look::CellSymbol::None:
        // A bare JSON null, not a quoted word. It drops the members gathered above, and Cells
        // still has a value for its symbol key.
        return "null";
    case look::CellSymbol::Circle:
        symbol.emplace_back("circle",
                            JsonObject({{"centre", Point(shape.centre)}, {"radius", JsonNumber(shape.Half())}}));
        break;
    case look::CellSymbol::Triangle: {
        const auto corners = shape.Triangle();
        symbol.emplace_back("triangle", JsonArray({Point(corners[0]), Point(corners[1]), Point(corners[2])}));
        break;
    }
    case look::CellSymbol::Square:
        // The shape knows its centre, but the square is given by its top left corner: a centre of
        // 16, 16 and a half of 10 give 6, 6.
        symbol.emplace_back(
            "square", JsonObject({{"corner", Point({shape.centre.x - shape.Half(), shape.centre.y - shape.Half()})},
                                  {"side", JsonNumber(shape.side)}}));
        break;
    case look::CellSymbol::Cross: {
        // The ends of one diagonal are enough, as the other joins the remaining corners of the
        // same box. With a centre of 16, 16 and a reach of 9, this one runs from 7, 7 to 25, 25
        // and the other from 25, 7 to 7, 25.
        const double reach = shape.CrossReach();
        symbol.emplace_back("cross", JsonObject({{"from", Point({shape.centre.x - reach, shape.centre.y - reach})},
                                                 {"to", Point({shape.centre.x + reach, shape.centre.y + reach})},
                                                 {"width", JsonNumber(shape.CrossWidth())}}));
        break;
    }
    }
    return JsonObject(symbol);
}

// The page's custom properties, by name without the leading "--".
std::string Properties()
{
    std::vector<std::string_view> titleStandIns{look::kTitleWebFont};
    titleStandIns.insert(titleStandIns.end(), look::kTitleStandIns.begin(), look::kTitleStandIns.end());
    // Renaming a property here can break the data below: Cells refers to "face" and Elements to
    // "contact-blue" by these names. The screens' height is what the status bar leaves of the
    // client area, so the two stay in step when either constant changes.
    return JsonObject({
        {"client-width", Pixels(look::kClientWidth)},
        {"screens-height", Pixels(look::kClientHeight - look::kStatusBarHeight)},
        {"status-bar-height", Pixels(look::kStatusBarHeight)},
        {"panel-min-width", Pixels(look::kStatusPanelMinWidth)},
        {"cell-size", Pixels(look::kCellSize)},
        {"focus-inset", Pixels(look::kFocusMarkInset)},
        {"focus-outer", JsonColour(look::kFocusMarkOuter)},
        {"focus-inner", JsonColour(look::kFocusMarkInner)},
        {"lavender", JsonColour(look::kLavender)},
        {"title-red", JsonColour(look::kTitleRed)},
        {"contact-blue", JsonColour(look::kContactBlue)},
        {"face", JsonColour(look::kDefaultButtonFace)},
        {"light", JsonColour(look::kDefaultLight)},
        {"dark", JsonColour(look::kDefaultDark)},
        {"shadow", JsonColour(look::kDefaultShadow)},
        {"highlight", JsonColour(look::kDefaultHighlight)},
        {"caption", JsonColour(look::kPageCaption)},
        {"menubar-line", JsonColour(look::kDefaultMenuBarLine)},
        {"menu-item-height", Pixels(look::kMenuItemHeight)},
        {"button-width", Pixels(look::version::kClose.width)},
        {"button-height", Pixels(look::version::kClose.height)},
        {"ui-font", FontStack(look::kGothicFamily, look::kGothicStandIns, "sans-serif")},
        {"ui-font-size", Pixels(look::PixelsOfPoints(look::kUiPointSize))},
        {"title-web-font", JsonObject({{"fonts", JsonStrings(std::vector<std::string_view>{look::kTitleWebFont})}})},
        {"title-font", FontStack(look::kTitleFamily, titleStandIns, "serif")},
    });
}

// An element placed by id (or every element of a class), with what its
// text looks like where it differs from the window's.
struct Placed {
    // Becomes the member's key in Element, with the name as its value.
    std::string select; // "id" or "class"
    // Only a view: the text must outlive the list. The names used here are literals and look
    // constants.
    std::string_view name;
    // Finished JSON text, not a look::Place, so an entry can also give just some of the measures.
    std::string place;
    // Empty by default, so that entries without differences can leave it out.
    Members text{};
};

// The text members go in beside the place, not in an object of their own, so their keys must
// differ from "id", "class" and "place".
std::string Element(const Placed& placed)
{
    Members members{{placed.select, JsonString(placed.name)}, {"place", placed.place}};
    members.insert(members.end(), placed.text.begin(), placed.text.end());
    return JsonObject(members);
}

std::string Elements()
{
    namespace version = look::version;
    std::vector<Placed> placed{
        {"class", "screen", JsonPlace(look::kScreen)},
        {"id", "imgOpening", JsonPlace(look::kOpeningPicture)},
        {"id", "Image1", JsonPlace(look::kTitleIcon)},
    };
    for (const look::TitleText& word : look::kTitleWords)
        placed.push_back(
            {"id", word.name, JsonPlace(word.place), {{"fontSize", JsonNumber(look::PixelsOfPoints(word.pointSize))}}});
    // No text members: the credit keeps the window's own font size and colour.
    placed.push_back({"id", look::kCredit.name, JsonPlace(look::kCredit.place)});
    // Only a size, with no left or top: the dialog's position is not among these elements but in
    // the script's facts.
    placed.push_back(
        {"id", "versionBody",
         JsonObject({{"width", JsonNumber(version::kClientWidth)}, {"height", JsonNumber(version::kClientHeight)}})});
    placed.push_back({"id", "fraInfo", JsonPlace(version::kInfoFrame)});
    placed.push_back({"id", "VersionImage", JsonPlace(version::kIcon)});
    for (const version::Label& label : version::kLabels) {
        // Only differences are written: a label at kUiPointSize, neither bold nor contact blue,
        // gets no text members at all.
        Members text;
        if (label.pointSize != look::kUiPointSize)
            text.emplace_back("fontSize", JsonNumber(look::PixelsOfPoints(label.pointSize)));
        if (label.bold)
            text.emplace_back("bold", "true");
        // The name of the custom property, not the colour's value, so the colour is written once.
        if (label.contactBlue)
            text.emplace_back("colour", JsonString("contact-blue"));
        placed.push_back({"id", label.name, JsonPlace(label.place), text});
    }
    // The rule is longer than the dialog is wide; the dialog's edge cuts it off.
    placed.push_back({"id", "rule",
                      JsonObject({{"left", "0"},
                                  {"top", JsonNumber(version::kRuleTop)},
                                  {"width", JsonNumber(std::min(version::kRuleLength, version::kClientWidth))}})});
    placed.push_back({"id", version::kCloseName, JsonPlace(version::kClose)});
    std::vector<std::string> elements;
    elements.reserve(placed.size());
    for (const Placed& element : placed)
        elements.push_back(Element(element));
    return JsonArray(elements);
}

// Each colour key's cell: its colour (the face a custom property) and its symbol.
std::string Cells()
{
    // A cell's position in the array is its key's number, so the order must not change. The loop
    // also counts on the keys running from 0 without gaps.
    std::vector<std::string> cells;
    for (int key = 0; key < modFunction::kColourKeyCount; ++key) {
        const auto colourKey = static_cast<ColourKey>(key);
        // The face goes out as a property's name and the other keys as colour values; a reader has
        // to tell the two forms apart.
        const std::string colour = colourKey == ColourKey::Face ? JsonString("face")
                                                                : JsonColour(look::CellRgb(colourKey));
        cells.push_back(JsonObject({{"colour", colour}, {"symbol", Symbol(colourKey)}}));
    }
    return JsonArray(cells);
}

} // namespace

std::string StyleFacts()
{
    // The title shows at once in a stand-in and takes its own letters when they arrive.
    const std::string titleFont = JsonObject({{"family", JsonString(look::kTitleWebFont)},
                                              {"file", JsonString(kTitleFontFile)},
                                              {"display", JsonString("swap")}});
    // The font's family is the same constant that the title-font and title-web-font properties
    // name. Were they to differ, the browser would not link the loaded file to the title.
    return JsonObject({{"style", JsonObject({{"properties", Properties()},
                                             {"fonts", JsonArray({titleFont})},
                                             {"elements", Elements()},
                                             {"cells", Cells()}})}});
}

} // namespace zentile::facts

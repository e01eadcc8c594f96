// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

// zentile-page-facts: writes the facts of the game's look and of the module's
// side of the page that the web page's files carry, so that the hand-written
// page holds no copy of them. Run by the page's build:
//
//   zentile-page-facts --facts FACTS.json --exports EXPORTS.json
//
// FACTS.json holds each fact by the {{NAME}} the page's templates give it,
// as data (numbers, texts, colours, places, menu nodes, paths and ids) that
// fill.py writes into each file as the file's language has it; EXPORTS.json
// is the module's exported functions for the linker.
#include <cstring>
#include <fstream>
#include <string>

#include "Json.h"
#include "PageGlue.h"
#include "PageMarkup.h"
#include "PageScript.h"
#include "PageStyle.h"
#include "look/Fonts.h"
#include "look/MainWindowLook.h"
#include "stages/StageFile.h"

using namespace zentile;
using namespace zentile::facts;

namespace {

constexpr const char* kUsage = "usage: zentile-page-facts --facts FACTS.json --exports EXPORTS.json";

Facts AllFacts()
{
    Facts facts = MarkupFacts();
    facts["STYLE_FACTS"] = StyleFacts();
    facts["SCRIPT_FACTS"] = ScriptFacts();
    facts["PICTURES"] = Pictures();
    facts["DATA_FILE"] = JsonString(kDataFileName);
    facts["DATA_FILE_LIMIT"] = JsonNumber(glue::kDataFileLimit);
    // What the title's font is cut to: the title words' letters, under the family the style asks for.
    std::string titleText;
    for (const look::TitleText& word : look::kTitleWords)
        titleText += word.text;
    facts["TITLE_FONT_TEXT"] = JsonString(titleText);
    facts["TITLE_FONT_FAMILY"] = JsonString(look::kTitleWebFont);
    return facts;
}

std::string Json(const Facts& facts)
{
    std::string json = "{";
    for (const auto& [name, value] : facts)
        json += (json.size() > 1 ? ",\n  " : "\n  ") + JsonString(name) + ": " + value;
    return json + "\n}\n";
}

void WriteFile(const char* path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
    out.close();
    if (!out)
        Fail(std::string("cannot write ") + path);
}

} // namespace

int main(int argc, char* argv[])
{
    const char* factsPath = nullptr;
    const char* exportsPath = nullptr;
    for (int i = 1; i < argc; i += 2) {
        if (i + 1 == argc)
            Fail(kUsage);
        if (std::strcmp(argv[i], "--facts") == 0)
            factsPath = argv[i + 1];
        else if (std::strcmp(argv[i], "--exports") == 0)
            exportsPath = argv[i + 1];
        else
            Fail(kUsage);
    }
    if (!factsPath || !exportsPath)
        Fail(kUsage);
    WriteFile(factsPath, Json(AllFacts()));
    WriteFile(exportsPath, ExportedFunctions());
    return 0;
}

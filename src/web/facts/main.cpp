// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

// zentile-page-facts: writes the web page's files that carry facts of the
// game's look and of the module's side of the page, so that the hand-written
// page holds no copy of them. Run by the page's build:
//
//   zentile-page-facts STYLE_IN STYLE_OUT MARKUP_IN MARKUP_OUT SCRIPT_IN SCRIPT_OUT
//                      MANIFEST_IN MANIFEST_OUT EXPORTS_OUT
//
// The style sheet and the script get the facts before their hand-written
// text; the markup and the app's manifest are templates whose {{NAME}}s are
// filled in.
#include <fstream>
#include <iterator>
#include <string>

#include "PageMarkup.h"
#include "PageScript.h"
#include "PageStyle.h"
#include "Text.h"

using namespace zentile::facts;

namespace {

std::string ReadFile(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        Fail(std::string("cannot read ") + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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
    if (argc != 10)
        Fail("usage: zentile-page-facts STYLE_IN STYLE_OUT MARKUP_IN MARKUP_OUT SCRIPT_IN SCRIPT_OUT MANIFEST_IN "
             "MANIFEST_OUT EXPORTS_OUT");
    WriteFile(argv[2], PageStyle() + "\n" + ReadFile(argv[1]));
    WriteFile(argv[4], PageMarkup(ReadFile(argv[3])));
    WriteFile(argv[6], PageScriptFacts() + ReadFile(argv[5]));
    WriteFile(argv[8], PageMarkup(ReadFile(argv[7])));
    WriteFile(argv[9], ExportedFunctions());
    return 0;
}

#include "PassTable.h"

#include <array>

namespace zentile {

namespace {

using StageRow = std::array<std::string_view, 9>;      // stages 1..9
using ColourBlock = std::array<StageRow, 3>;           // 2, 3, 4 colours

constexpr std::array<ColourBlock, 3> kPasswords{{
    {{  // 3x3
        {"", "jljq", "psyo", "sdal", "gkzs", "dbab", "dxwy", "glqb", "iytc"},
        {"ears", "zxnc", "kdhd", "axgn", "grdv", "qazb", "mjyk", "yirs", "fada"},
        {"pckc", "mxcn", "zzge", "rznb", "ionv", "shnw", "mqst", "vltz", "itpx"},
    }},
    {{  // 5x5
        {"", "lpyl", "ccdr", "ofxo", "hvcc", "jcef", "gkdt", "wcuw", "dwon"},
        {"scqa", "wtmu", "zzdy", "rvnh", "qczf", "xxeh", "udtt", "nxow", "axjn"},
        {"xzdn", "dlvz", "xxnh", "xdkx", "avrb", "kteg", "jplg", "abkq", "qqnt"},
    }},
    {{  // 7x7
        {"", "dlxg", "iwwl", "visz", "gccp", "tmdd", "flir", "zuke", "hckn"},
        {"dfzu", "qapr", "zgdo", "cizn", "lgpx", "qbae", "phma", "oclu", "jfch"},
        {"tejq", "yccc", "edvi", "wgou", "blwq", "asdd", "hjef", "sprv", "zcng"},
    }},
}};

} // namespace

int SizeIndexOf(char sizeDigit)
{
    switch (sizeDigit) {
    case '3': return 1;
    case '5': return 2;
    case '7': return 3;
    default: return 0;
    }
}

std::string_view PassTable(int sizeIndex, int colourIndex, int stage)
{
    if (sizeIndex < 1 || sizeIndex > 3 || colourIndex < 1 || colourIndex > 3 || stage < 1 || stage > 9)
        return {};
    return kPasswords[sizeIndex - 1][colourIndex - 1][stage - 1];
}

} // namespace zentile

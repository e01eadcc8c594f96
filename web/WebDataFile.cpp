// The page's data file: "Zentile.dat" in the page's own folder on the web
// server, fetched anew at every read so that an edited file takes effect at
// the next game start.
#include "flow/DataFile.h"

#include <emscripten.h>

#include <cstdlib>

namespace zentile {

namespace {

// Kinds of answer from the page's fetch (page/zentile.js, fetchDataFile).
enum FetchResult : int { kFetched = 0, kNotFound = 1, kUnreadable = 2 };

// clang-format off
EM_ASYNC_JS(int, PageFetchDataFile, (char** data, int* size), {
    const answer = await zentilePage.fetchDataFile();
    if (answer.bytes) {
        const n = answer.bytes.length;
        const p = _malloc(n + 1);
        if (!p)
            return 2;
        HEAPU8.set(answer.bytes, p);
        HEAP32[data >> 2] = p;
        HEAP32[size >> 2] = n;
    }
    return answer.result;
});
// clang-format on

} // namespace

std::filesystem::path DataFilePath()
{
    return std::filesystem::path(kDataFileName);
}

FileText ReadDataFile()
{
    char* data = nullptr;
    int size = 0;
    const int result = PageFetchDataFile(&data, &size);
    FileText file;
    if (result == kFetched && data)
        file.text.assign(data, static_cast<std::size_t>(size));
    std::free(data);
    if (result == kNotFound)
        file.error = FileReadError{FileReadError::Kind::Missing};
    else if (result != kFetched)
        file.error = FileReadError{FileReadError::Kind::ReadFailed};
    return file;
}

} // namespace zentile

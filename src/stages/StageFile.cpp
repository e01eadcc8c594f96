// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "StageFile.h"

#include <cerrno>
#include <fcntl.h>
#include <new>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace zentile {

namespace {

// Closes the descriptor on every way out.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd)
        : fd_(fd)
    {}
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

FileText Failure(FileReadError::Kind kind, int errorNumber = 0)
{
    return FileText{{}, FileReadError{kind, errorNumber}};
}

} // namespace

FileText ReadStageFile(const std::filesystem::path& path)
{
    // O_NONBLOCK: opening a named pipe for reading would otherwise wait for a
    // writer. It changes nothing for the regular files that are read.
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            return Failure(FileReadError::Kind::Missing, error);
        return Failure(FileReadError::Kind::OpenFailed, error);
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0)
        return Failure(FileReadError::Kind::ReadFailed, errno);
    if (S_ISDIR(info.st_mode))
        return Failure(FileReadError::Kind::Folder);
    if (!S_ISREG(info.st_mode))
        return Failure(FileReadError::Kind::NotRegular);

    FileText result;
    std::string& text = result.text;
    try {
        // Room for the whole file and one byte more, so that a file of the
        // size fstat gives ends on the first read of 0. Files that report no
        // size (those of /proc) grow the buffer as they go.
        text.resize(static_cast<std::size_t>(info.st_size) + 1);
        std::size_t used = 0;
        for (;;) {
            if (used == text.size())
                text.resize(text.size() * 2);
            const ssize_t n = ::read(fd.get(), text.data() + used, text.size() - used);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                return Failure(FileReadError::Kind::ReadFailed, errno);
            }
            if (n == 0)
                break;
            used += static_cast<std::size_t>(n);
        }
        text.resize(used);
    } catch (const std::bad_alloc&) {
        return Failure(FileReadError::Kind::OutOfMemory);
    } catch (const std::length_error&) {
        return Failure(FileReadError::Kind::OutOfMemory);
    }
    return result;
}

} // namespace zentile

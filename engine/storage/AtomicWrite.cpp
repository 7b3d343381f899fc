/*
 * Replaces a file by filling a sibling with ".tmp" appended to its name and renaming that over the
 * target. The bytes go through writeAll, fsync and close before the rename, so the target name is
 * not handed to data still waiting in memory. The directory is synced last, and a failed step
 * reports through fail, which turns errno into the caller's message.
 */
#include "engine/storage/AtomicWrite.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace kite {
namespace {

// Reads errno, so it must run before a cleanup call such as close or unlink can change it.
bool fail(std::string* error, std::string_view step, const std::filesystem::path& path)
{
    if (error)
        *error = std::string(step) + " " + path.string() + ": " + std::strerror(errno);
    return false;
}

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // write may take fewer bytes than offered: if it takes 4 of 10, the other 6 go in the next
        // round.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Without this the rename itself may be lost on power failure even though the data is on disk.
bool syncDirectory(const std::filesystem::path& directory)
{
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // Some file systems cannot sync a directory at all; the rename is then as durable as it gets.
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
    ::close(fd);
    return ok;
}

} // namespace

bool writeFileAtomically(const std::filesystem::path& target, std::string_view bytes, std::string* error)
{
    std::filesystem::path directory = target.parent_path();
    // A target such as "a.json" has no parent path, and an empty path cannot be opened for the
    // directory sync.
    if (directory.empty())
        directory = ".";
    std::filesystem::path temporary = target;
    temporary += ".tmp";

    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return fail(error, "cannot create", temporary);
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0) {
        fail(error, "cannot write", temporary);
        ::close(fd);
        ::unlink(temporary.c_str());
        return false;
    }
    // close can still report a write error, so the rename waits for its result.
    if (::close(fd) != 0) {
        fail(error, "cannot close", temporary);
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        fail(error, "cannot rename over", target);
        ::unlink(temporary.c_str());
        return false;
    }
    if (!syncDirectory(directory))
        return fail(error, "cannot sync directory", directory);
    return true;
}

} // namespace kite

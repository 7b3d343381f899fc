/*
 * Resolves asset names to paths under one root and looks after the directory for files that are
 * kept. readAsset passes through the bare-name check in fullPathForAsset before readFile opens
 * anything. writablePath picks the override or the environment's default and creates it on demand,
 * remembering the last directory that worked. writeFile hands its bytes to the atomic replacement
 * and announces the result as an event.
 */
#include "engine/storage/FileUtils.h"

#include "engine/base/Events.h"
#include "engine/base/Log.h"
#include "engine/storage/AtomicWrite.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kite {

FileUtils& FileUtils::shared()
{
    static FileUtils instance;
    return instance;
}

FileUtils::FileUtils() : m_assetRoot(QUILLIMO_DEFAULT_ASSET_DIR) {}

void FileUtils::setAssetRoot(std::filesystem::path root) { m_assetRoot = std::move(root); }

bool FileUtils::isBareName(std::string_view name)
{
    // Without separators, "." and ".." are the only names that leave the folder.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::filesystem::path FileUtils::fullPathForAsset(std::string_view name) const
{
    // The check must come before the join: operator/ drops its left side when the right side is
    // absolute, so "/a/b" would replace the root.
    if (!isBareName(name)) {
        log("files: refusing asset name \"{}\" (bare file names only)", name);
        return {};
    }
    return m_assetRoot / std::filesystem::path(std::string(name));
}

bool FileUtils::assetExists(std::string_view name) const
{
    if (!isBareName(name))
        return false;
    // The error_code overload turns a failed lookup into false instead of an exception.
    std::error_code ec;
    return std::filesystem::is_regular_file(m_assetRoot / std::string(name), ec);
}

std::optional<std::string> FileUtils::readAsset(std::string_view name, std::size_t maxBytes) const
{
    const std::filesystem::path path = fullPathForAsset(name);
    if (path.empty())
        return std::nullopt;
    return readFile(path, maxBytes);
}

std::filesystem::path FileUtils::defaultWritableDirectory()
{
    // XDG wants relative values ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return std::filesystem::path(xdg) / "quillimo";
    const char* home = std::getenv("HOME");
    // With HOME unset or empty, the user database supplies the home directory, and /tmp stands in
    // when it has no entry.
    if (!home || !*home) {
        const passwd* entry = ::getpwuid(::getuid());
        home = entry ? entry->pw_dir : "/tmp";
    }
    return std::filesystem::path(home) / ".local" / "share" / "quillimo";
}

std::string FileUtils::writablePath()
{
    const std::filesystem::path directory =
        m_writableOverride.empty() ? defaultWritableDirectory() : m_writableOverride;
    // Repeated calls for the same directory skip its creation. A failure is not remembered, so the
    // next call tries again; the path is returned either way.
    if (directory != m_writableCreated) {
        std::error_code ec;
        std::filesystem::create_directories(directory, ec);
        if (ec)
            log("files: cannot create the writable directory {}: {}", directory.string(), ec.message());
        else
            m_writableCreated = directory;
    }
    std::string text = directory.string();
    if (text.empty() || text.back() != '/')
        text += '/';
    return text;
}

void FileUtils::setWritablePath(std::filesystem::path directory)
{
    // An empty directory brings back the default. The call after this is made only for its side
    // effect of creating the directory.
    m_writableOverride = std::move(directory);
    writablePath();
}

bool FileUtils::writeFile(const std::filesystem::path& path, std::string_view bytes)
{
    std::string error;
    if (!writeFileAtomically(path, bytes, &error)) {
        log("files: {}", error);
        return false;
    }
    Events::emit("file", {{"path", path.string()}});
    return true;
}

std::optional<std::string> FileUtils::readFile(const std::filesystem::path& path, std::size_t maxBytes)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::optional<std::string> bytes;
    struct stat info {};
    // Directories and devices open fine but are not files to read whole.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && static_cast<std::uintmax_t>(info.st_size) <= maxBytes) {
        // The size from fstat fixes how much is read. Bytes appended later are left out, and an
        // empty file skips the loop and gives an empty string, not nullopt.
        std::string data(static_cast<std::size_t>(info.st_size), '\0');
        std::size_t done = 0;
        bool ok = true;
        while (done < data.size()) {
            // read may return less than asked: with 10 bytes wanted and 4 read, the next call asks
            // for 6 at offset 4.
            const ssize_t n = ::read(fd, data.data() + done, data.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                ok = false; // shrank while reading, or an I/O error
                break;
            }
            done += static_cast<std::size_t>(n);
        }
        if (ok)
            bytes = std::move(data);
    }
    ::close(fd);
    return bytes;
}

} // namespace kite

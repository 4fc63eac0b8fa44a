/*
 * Wraps POSIX file calls for the rest of the platform layer: existence checks, deletion, the
 * folders it looks in, random GUIDs, and whole-file reads and writes. ReplaceFileContents builds a
 * unique temporary name from CreateGuid and GuidToString, fills that file through
 * CreateFileExclusive, then renames it over the target. The throwing functions turn errno into an
 * Exception message through failOn.
 */
#include "platform/system/Files.h"

#include "platform/Exception.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fundara::platform {

namespace {

std::string withTrailingSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

std::string environmentFolder(const char* variable) {
    const char* value = std::getenv(variable);
    // Only an absolute path is taken; an unset, empty or relative value gives an empty string, so
    // callers can fall back.
    return value && *value == '/' ? value : "";
}

bool writeAll(int descriptor, std::span<const uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        // write may take fewer bytes than asked, so the loop resumes after them; an error or a
        // zero-byte write ends it with false.
        if (written <= 0)
            return false;
        bytes = bytes.subspan(size_t(written));
    }
    return true;
}

[[noreturn]] void failOn(const std::string& what, const std::string& path) {
    // errno is read here, so this must run before any other call can change it.
    throw Exception("Cannot " + what + " " + path + ": " + std::strerror(errno));
}

} // namespace

bool FileExists(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool DeleteFile(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

std::string GetTempPath() {
    const std::string folder = environmentFolder("TMPDIR");
    return withTrailingSlash(folder.empty() ? "/tmp" : folder);
}

GUID CreateGuid() {
    GUID guid;
    size_t filled = 0;
    while (filled < guid.bytes.size()) {
        // getrandom may fill fewer bytes than asked, so the loop continues from where it stopped.
        const ssize_t got = ::getrandom(guid.bytes.data() + filled, guid.bytes.size() - filled, 0);
        if (got < 0)
            std::abort(); // the kernel's random source does not fail once the system has booted
        filled += size_t(got);
    }
    guid.bytes[6] = uint8_t((guid.bytes[6] & 0x0F) | 0x40); // version 4: random
    guid.bytes[8] = uint8_t((guid.bytes[8] & 0x3F) | 0x80); // the standard variant
    return guid;
}

std::string GuidToString(const GUID& guid) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string text = "{";
    for (size_t i = 0; i < guid.bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text += '-';
        text += hex[guid.bytes[i] >> 4];
        text += hex[guid.bytes[i] & 0x0F];
    }
    return text + "}";
}

std::string ProgramFilePath() {
    char buffer[4096];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    // readlink adds no terminator, so the string is built from the returned length; a failure
    // gives an empty path.
    return length > 0 ? std::string(buffer, size_t(length)) : std::string();
}

std::string ProgramFolder() {
    const std::string path = ProgramFilePath();
    // With no '/', rfind gives npos and npos + 1 wraps to 0, so the result is empty;
    // "/usr/bin/app" gives "/usr/bin/".
    return path.substr(0, path.rfind('/') + 1);
}

std::string WindowsFolder() {
    std::string dataHome = environmentFolder("XDG_DATA_HOME");
    // With HOME unset too, this yields "/.local/share".
    if (dataHome.empty())
        dataHome = environmentFolder("HOME") + "/.local/share";
    return withTrailingSlash(dataHome) + "fundara/";
}

std::string SystemFolder() {
    return "/usr/share/fundara/";
}

bool CreateFileExclusive(const std::string& path, std::span<const uint8_t> bytes) {
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return false;
    const bool written = writeAll(descriptor, bytes);
    const bool closed = ::close(descriptor) == 0;
    if (written && closed)
        return true;
    ::unlink(path.c_str());
    return false;
}

void ReplaceFileContents(const std::string& path, std::string_view contents) {
    const std::filesystem::path target(path);
    if (target.has_parent_path() && !std::filesystem::exists(target.parent_path())) {
        std::error_code error;
        std::filesystem::create_directories(target.parent_path(), error);
        if (error)
            throw Exception("Cannot create the folder of " + path + ": " + error.message());
        std::filesystem::permissions(target.parent_path(), std::filesystem::perms::owner_all, error);
    }
    // The GUID makes the temporary name unique, so the exclusive create does not collide with
    // another writer's file beside the same target.
    const std::string temporary = path + "." + GuidToString(CreateGuid()) + ".new";
    const auto* bytes = reinterpret_cast<const uint8_t*>(contents.data());
    if (!CreateFileExclusive(temporary, std::span(bytes, contents.size())))
        failOn("write", temporary);
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        // unlink may overwrite errno, so the rename's error is put back for failOn's message.
        const int renameError = errno;
        ::unlink(temporary.c_str());
        errno = renameError;
        failOn("replace", path);
    }
}

std::optional<std::string> ReadFileContents(const std::string& path) {
    // A missing file is not an error; any other open failure throws.
    if (!std::filesystem::exists(path))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        failOn("read", path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace fundara::platform

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace fundara::platform {

bool FileExists(const std::string& path);
// False when there was nothing to delete or it could not be deleted.
bool DeleteFile(const std::string& path);

// The user's temporary folder ($TMPDIR, else /tmp), always with a trailing '/'.
std::string GetTempPath();

struct GUID {
    std::array<uint8_t, 16> bytes{};
};
// A random (version 4) GUID from the system's random source.
GUID CreateGuid();
// The classic 38-character form: braces round 32 upper-case hexadecimal digits in groups of
// 8, 4, 4, 4 and 12 joined by hyphens.
std::string GuidToString(const GUID& guid);

// The running program's file (from /proc/self/exe) and its folder with a trailing '/'.
std::string ProgramFilePath();
std::string ProgramFolder();

// Where the program looks for shared files after its own folder, with a trailing '/':
// the "Windows folder" is the user's data folder for Fundara ($XDG_DATA_HOME/fundara, else
// ~/.local/share/fundara) and the "system folder" the machine-wide /usr/share/fundara, where
// skins may be installed for every user.
std::string WindowsFolder();
std::string SystemFolder();

// Creates `path` only if nothing exists there, readable and writable by its owner alone, and
// writes `bytes`; false (with nothing left behind) when the name is taken or writing fails.
bool CreateFileExclusive(const std::string& path, std::span<const uint8_t> bytes);

// Replaces a file's contents all at once: the bytes go to a new file beside it which then takes
// its name, so a failure half way never leaves a truncated file. The folder is created (owner
// only) when missing; the file is readable by its owner alone. Throws Exception on failure.
void ReplaceFileContents(const std::string& path, std::string_view contents);

// The whole file, or nothing when it does not exist; throws Exception when it cannot be read.
std::optional<std::string> ReadFileContents(const std::string& path);

} // namespace fundara::platform

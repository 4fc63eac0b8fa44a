/*
 * Runs an external program in the background for tests, with its output captured in a file that
 * tests can poll for lines while it runs. pid_ is the only state the methods share: it is -1 after
 * a failed spawn or once WaitForExit has reaped the child, and the destructor and WaitForExit
 * check it before touching the process.
 */
#include "tests/platform/x11/BackgroundProgram.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace fundara::testing {

BackgroundProgram::BackgroundProgram(const std::vector<std::string>& argv, const std::string& outputPath,
                                     const std::string& inputPath)
    : outputPath_(outputPath) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child reads from the given file, or from /dev/null when none is named, and both its
    // stdout and stderr go to one file created fresh with owner-only permissions.
    posix_spawn_file_actions_addopen(&actions, 0, inputPath.empty() ? "/dev/null" : inputPath.c_str(),
                                     O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    // The pointers borrow from argv; posix_spawnp searches PATH for the first one, and on failure
    // pid_ becomes -1.
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    if (posix_spawnp(&pid_, args[0], &actions, nullptr, args.data(), environ) != 0)
        pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
}

BackgroundProgram::~BackgroundProgram() {
    if (pid_ <= 0)
        return;
    // Terminates and reaps a child still running, waiting until it has exited.
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

std::optional<int> BackgroundProgram::WaitForExit(std::chrono::milliseconds limit) {
    if (pid_ <= 0)
        return std::nullopt;
    const auto end = std::chrono::steady_clock::now() + limit;
    int status = 0;
    // Polls every 20 ms without blocking. On timeout pid_ is kept so the destructor still stops
    // the child; once reaped pid_ becomes -1, and a child ended by a signal also gives nullopt.
    while (waitpid(pid_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= end)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    pid_ = -1;
    return WIFEXITED(status) ? std::optional(WEXITSTATUS(status)) : std::nullopt;
}

std::string BackgroundProgram::Output() const {
    std::ifstream in(outputPath_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::optional<std::string> BackgroundProgram::waitFor(const LineMatch& match,
                                                      std::chrono::milliseconds limit) const {
    const auto end = std::chrono::steady_clock::now() + limit;
    // Rereads and rescans the whole output each pass, so a line written before the call is found
    // at once and the first matching line in the file wins.
    for (;;) {
        std::istringstream lines(Output());
        for (std::string line; std::getline(lines, line);)
            if (auto found = match(line))
                return found;
        if (std::chrono::steady_clock::now() >= end)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

std::optional<std::string> BackgroundProgram::WaitForLineStartingWith(const std::string& prefix,
                                                                      std::chrono::milliseconds limit) const {
    return waitFor(
        [&](const std::string& line) {
            // rfind from position 0 tests only whether the line starts with prefix; the rest of
            // the line is returned.
            return line.rfind(prefix, 0) == 0 ? std::optional(line.substr(prefix.size())) : std::nullopt;
        },
        limit);
}

bool BackgroundProgram::WaitForLine(const std::string& wanted, std::chrono::milliseconds limit) const {
    return waitFor(
               [&](const std::string& line) { return line == wanted ? std::optional(line) : std::nullopt; },
               limit)
        .has_value();
}

// Tries each PATH folder in order and returns the first executable match, or an empty string when
// PATH is unset or nothing matches.
std::string FindOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::string candidate = folder + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}

} // namespace fundara::testing

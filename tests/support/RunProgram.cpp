/*
 * Runs a program for tests. Its standard input comes from a file in a private temporary folder,
 * and its output and error streams go to files there. After the child ends, both files are read
 * back into the result before the folder is removed. posix_spawn starts the program with the
 * current environment and with file actions that open these files on descriptors 0, 1 and 2.
 */
#include "tests/support/RunProgram.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// The process environment, passed unchanged to the child.
extern char** environ;

namespace fundara::testing {

namespace {

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A private folder for one run's standard streams, removed with it.
class ScratchFolder {
public:
    ScratchFolder() {
        // mkdtemp replaces the trailing XXXXXX in place and creates the folder. Failure aborts,
        // since the streams would have nowhere to go.
        std::string pattern = (std::filesystem::temp_directory_path() / "fundara-run-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        path_ = pattern;
    }
    // Removes the folder and its stream files when RunProgram returns, on every path.
    ~ScratchFolder() { std::filesystem::remove_all(path_); }
    std::filesystem::path operator/(const char* name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

} // namespace

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& input) {
    ScratchFolder scratch;
    // The temporary stream closes at the end of this statement, so the input file is complete
    // before the child opens it.
    std::ofstream(scratch / "in", std::ios::binary) << input;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, (scratch / "in").c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, (scratch / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 2, (scratch / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);

    // argv[0] is the program path. The strings outlive the spawn call, and the const_cast is
    // needed because posix_spawn takes char*.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    ProgramResult result;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // On a failed start, exitCode keeps its default of -1 and err names the program.
    if (spawned != 0) {
        result.err = "cannot start " + program;
        return result;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal reports -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = readFile(scratch / "out");
    result.err = readFile(scratch / "err");
    return result;
}

std::string BuiltProgram(const std::string& name) {
    // FUNDARA_BINARY_DIR comes from the build; executables sit in its bin folder.
    return std::string(FUNDARA_BINARY_DIR) + "/bin/" + name;
}

} // namespace fundara::testing

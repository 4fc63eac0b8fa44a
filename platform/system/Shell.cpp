#include "platform/system/Shell.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

extern char** environ;

namespace fundara::platform {

namespace {

constexpr int startedAnswer = 42;
constexpr int notFoundAnswer = 2;

ShellOpener& replacedOpener() {
    static ShellOpener opener;
    return opener;
}

} // namespace

void SetShellOpener(ShellOpener opener) {
    replacedOpener() = std::move(opener);
}

// The handler is started by a short-lived child and so belongs to no one when that child
// exits: the program never has to reap it, and a handler that runs for hours leaves nothing.
int ShellExecuteOpen(const std::string& target) {
    if (replacedOpener())
        return replacedOpener()(target);
    const pid_t child = ::fork();
    if (child < 0)
        return notFoundAnswer;
    if (child == 0) {
        char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(target.c_str()), nullptr};
        pid_t handler = 0;
        ::_exit(::posix_spawnp(&handler, "xdg-open", nullptr, nullptr, argv, environ) == 0 ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? startedAnswer : notFoundAnswer;
}

} // namespace fundara::platform

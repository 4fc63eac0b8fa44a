/*
 * Starts Xvfb with -displayfd pointing at the write end of a pipe, then reads the display number
 * the server reports there, so the server picks a free display itself. The constructor builds the
 * arguments, starts the program through BackgroundProgram, closes its own write end and only then
 * reads. Display() stays empty when the pipe cannot be made, the program does not start, or no
 * number arrives.
 */
#include "tests/platform/x11/XvfbServer.h"

#include "tests/platform/x11/BackgroundProgram.h"

#include <poll.h>
#include <unistd.h>

namespace fundara::testing {

namespace {

// Each byte gets this long, so the whole wait can run past it.
constexpr int readyTimeoutMs = 10000;

// Xvfb writes the display number and a newline to the descriptor once it accepts clients.
std::string readDisplayNumber(int descriptor) {
    std::string number;
    pollfd ready{descriptor, POLLIN, 0};
    while (poll(&ready, 1, readyTimeoutMs) > 0) {
        char c = 0;
        if (read(descriptor, &c, 1) != 1 || c == '\n')
            break;
        number += c;
    }
    return number;
}

} // namespace

XvfbServer::XvfbServer(const std::string& logPath, const std::vector<std::string>& extraArguments) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return;
    const std::string screen = std::to_string(Width) + "x" + std::to_string(Height) + "x24";
    std::vector<std::string> arguments{"Xvfb",      "-displayfd", std::to_string(pipeEnds[1]),
                                       "-screen",   "0",          screen,
                                       "-nolisten", "tcp",        "-noreset",
                                       "-br",       "-dpi",       "96"};
    arguments.insert(arguments.end(), extraArguments.begin(), extraArguments.end());
    server_ = std::make_unique<BackgroundProgram>(arguments, logPath);
    // With this copy of the write end closed, a server that exits before reporting leaves no
    // writer, so read returns 0 and the loop stops.
    close(pipeEnds[1]);
    const std::string number = server_->Started() ? readDisplayNumber(pipeEnds[0]) : std::string();
    close(pipeEnds[0]);
    if (!number.empty())
        display_ = ":" + number;
}

XvfbServer::~XvfbServer() = default;

} // namespace fundara::testing

#pragma once

// A private X server for one test program: Xvfb on a display number it picks itself (-displayfd),
// with -noreset so that atoms and selections survive clients coming and going, a black root so
// that what lies outside a window is known, and its log kept in the build folder.

#include <memory>
#include <string>
#include <vector>

namespace fundara::testing {

class BackgroundProgram;

class XvfbServer {
public:
    static constexpr int Width = 1024;
    static constexpr int Height = 768;

    // `extraArguments` change the server, e.g. {"-extension", "MIT-SHM"} leaves shared memory out.
    explicit XvfbServer(const std::string& logPath, const std::vector<std::string>& extraArguments = {});
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // ":N" once the server accepts clients; empty when it did not start.
    const std::string& Display() const { return display_; }

private:
    std::unique_ptr<BackgroundProgram> server_;
    std::string display_;
};

} // namespace fundara::testing

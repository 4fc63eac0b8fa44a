#pragma once

// Programs the end-to-end tests keep running while they drive the display: an X server, the probe
// window, a clipboard owner. Each is stopped by its own process id when the object goes.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace fundara::testing {

class BackgroundProgram {
public:
    // Starts `argv[0]` (searched on PATH) with its output in `outputPath` and its input from
    // `inputPath` (none when empty).
    BackgroundProgram(const std::vector<std::string>& argv, const std::string& outputPath,
                      const std::string& inputPath = "");
    ~BackgroundProgram();
    BackgroundProgram(const BackgroundProgram&) = delete;
    BackgroundProgram& operator=(const BackgroundProgram&) = delete;

    bool Started() const { return pid_ > 0; }
    // Polls until the program ends and answers its exit code; nullopt when it was still running
    // after `limit` or did not end by itself.
    std::optional<int> WaitForExit(std::chrono::milliseconds limit = std::chrono::seconds(10));
    std::string Output() const;
    // Polls the output until it holds `line` as a whole line; false when `limit` passed first.
    bool WaitForLine(const std::string& line,
                     std::chrono::milliseconds limit = std::chrono::seconds(10)) const;
    // Polls the output for a line that starts with `prefix` and answers the rest of it; nullopt
    // when `limit` passed first.
    std::optional<std::string>
    WaitForLineStartingWith(const std::string& prefix,
                            std::chrono::milliseconds limit = std::chrono::seconds(10)) const;

private:
    using LineMatch = std::function<std::optional<std::string>(const std::string&)>;
    std::optional<std::string> waitFor(const LineMatch& match, std::chrono::milliseconds limit) const;

    pid_t pid_ = -1;
    std::string outputPath_;
};

// The full path of a program on PATH; empty when it is not installed.
std::string FindOnPath(const std::string& name);

} // namespace fundara::testing

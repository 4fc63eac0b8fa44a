#pragma once

#include "platform/ApiTypes.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fundara::app {

// One line of a headless script.
struct HeadlessCommand {
    enum class Kind { Click, DoubleClick, Type, Key, Focus, Wait, Shot, Dump, Echo, Close };
    Kind kind = Kind::Dump;
    int line = 0;
    int x = 0, y = 0;                      // click, dblclick: client point of the topmost window
    std::string text;                      // type, focus, shot, echo
    std::vector<platform::UINT> modifiers; // key: virtual keys held around it
    platform::UINT key = 0;                // key: the virtual key
    int milliseconds = 0;                  // wait
};

// A script that cannot run: the line and what is wrong there.
class ScriptError : public std::runtime_error {
public:
    ScriptError(int line, const std::string& problem)
        : std::runtime_error("line " + std::to_string(line) + ": " + problem), line_(line) {}
    int line() const { return line_; }

private:
    int line_;
};

// Reads a whole script, one command a line; blank lines and lines starting with '#' are skipped.
std::vector<HeadlessCommand> ParseHeadlessScript(std::string_view text);

} // namespace fundara::app

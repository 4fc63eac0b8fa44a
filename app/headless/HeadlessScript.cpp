/*
 * Parses the headless script into commands, one for each line that is neither blank nor starts
 * with "#" after leading blanks. Each line splits into a verb and the rest; the verb decides how
 * many space-separated arguments it needs, except type and echo, which take the whole rest as
 * text. Key names resolve through a table of named keys, F1 to F12, capital letters and digits,
 * optionally preceded by Shift, Ctrl or Alt joined with "+". Every problem throws ScriptError with
 * the 1-based line number.
 */
#include "app/headless/HeadlessScript.h"

#include "platform/input/VirtualKeys.h"

#include <charconv>
#include <map>
#include <sstream>

namespace fundara::app {

namespace {

using namespace platform;

using Kind = HeadlessCommand::Kind;

const std::map<std::string, UINT>& namedKeys() {
    // Built once, on first use. Letters and digits map to their own character codes, and only
    // capitals are listed, so "a" is an unknown key.
    static const std::map<std::string, UINT> keys = [] {
        std::map<std::string, UINT> table{{"Tab", VK_TAB},
                                          {"Enter", VK_RETURN},
                                          {"Escape", VK_ESCAPE},
                                          {"Backspace", VK_BACK},
                                          {"Delete", VK_DELETE},
                                          {"Left", VK_LEFT},
                                          {"Right", VK_RIGHT},
                                          {"Up", VK_UP},
                                          {"Down", VK_DOWN},
                                          {"Home", VK_HOME},
                                          {"End", VK_END},
                                          {"Space", VK_SPACE},
                                          {"KeypadDecimal", VK_DECIMAL}};
        // Consecutive codes from VK_F1: F3 is VK_F1 + 2.
        for (UINT i = 1; i <= 12; ++i)
            table["F" + std::to_string(i)] = VK_F1 + i - 1;
        for (char letter = 'A'; letter <= 'Z'; ++letter)
            table[std::string(1, letter)] = UINT(letter);
        for (char digit = '0'; digit <= '9'; ++digit)
            table[std::string(1, digit)] = UINT(digit);
        return table;
    }();
    return keys;
}

const std::map<std::string, UINT> modifierKeys{{"Shift", VK_SHIFT}, {"Ctrl", VK_CONTROL}, {"Alt", VK_MENU}};

// Accepts a leading "-" but no "+", spaces or trailing characters; a value beyond the range of int
// fails as well.
int number(const std::string& word, int line) {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || error != std::errc() || end != word.data() + word.size())
        throw ScriptError(line, "'" + word + "' is not a whole number");
    return value;
}

void parseKey(HeadlessCommand& command, const std::string& name) {
    std::string rest = name;
    // Each "+" with text after it splits off one modifier, so Ctrl+Shift+A gives Ctrl, Shift and
    // key A. A trailing "+" ends the loop: "Ctrl++" leaves the key "+", which the table lacks.
    for (size_t plus = rest.find('+'); plus != std::string::npos && plus + 1 < rest.size();
         plus = rest.find('+')) {
        const auto modifier = modifierKeys.find(rest.substr(0, plus));
        if (modifier == modifierKeys.end())
            throw ScriptError(command.line, "unknown modifier in '" + name + "'");
        command.modifiers.push_back(modifier->second);
        rest = rest.substr(plus + 1);
    }
    // The lookup is case-sensitive.
    const auto key = namedKeys().find(rest);
    if (key == namedKeys().end())
        throw ScriptError(command.line, "unknown key '" + name + "'");
    command.key = key->second;
}

HeadlessCommand parseLine(const std::string& line, int lineNumber) {
    std::istringstream words(line);
    std::string verb;
    words >> verb;
    std::string rest;
    std::getline(words, rest);
    // Only the one separating space is dropped, so type and echo keep any further leading spaces
    // of their text.
    if (!rest.empty() && rest.front() == ' ')
        rest.erase(0, 1);
    std::istringstream arguments(rest);
    std::string first, second, extra;
    // A fourth word is never read, but three already exceed every count a verb asks for, so extra
    // only serves to catch too many arguments.
    arguments >> first >> second >> extra;

    HeadlessCommand command;
    command.line = lineNumber;
    const auto wants = [&](int count) {
        const int given = int(!first.empty()) + int(!second.empty()) + int(!extra.empty());
        if (given != count)
            throw ScriptError(lineNumber, "'" + verb + "' takes " + std::to_string(count) + " argument(s)");
    };
    if (verb == "click" || verb == "dblclick") {
        wants(2);
        command.kind = verb == "click" ? Kind::Click : Kind::DoubleClick;
        command.x = number(first, lineNumber);
        command.y = number(second, lineNumber);
    } else if (verb == "type" || verb == "echo") {
        command.kind = verb == "type" ? Kind::Type : Kind::Echo;
        command.text = rest;
    } else if (verb == "key") {
        wants(1);
        command.kind = Kind::Key;
        parseKey(command, first);
    } else if (verb == "focus" || verb == "shot") {
        wants(1);
        command.kind = verb == "focus" ? Kind::Focus : Kind::Shot;
        command.text = first;
    } else if (verb == "wait") {
        wants(1);
        command.kind = Kind::Wait;
        command.milliseconds = number(first, lineNumber);
    } else if (verb == "dump" || verb == "close") {
        wants(0);
        command.kind = verb == "dump" ? Kind::Dump : Kind::Close;
    } else {
        throw ScriptError(lineNumber, "unknown command '" + verb + "'");
    }
    return command;
}

} // namespace

std::vector<HeadlessCommand> ParseHeadlessScript(std::string_view text) {
    std::vector<HeadlessCommand> commands;
    std::istringstream lines{std::string(text)};
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);) {
        ++lineNumber;
        // Drops the CR that CRLF line ends leave behind.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Skipped lines still advance lineNumber, so error messages name the line as it stands in
        // the file.
        if (line.find_first_not_of(" \t") == std::string::npos || line[line.find_first_not_of(" \t")] == '#')
            continue;
        commands.push_back(parseLine(line, lineNumber));
    }
    return commands;
}

} // namespace fundara::app

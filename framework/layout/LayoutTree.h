#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace fundara::framework {

// A stored layout as it is written, before any object exists: what the text says, with the
// line of everything, so that whoever applies it can say where a value was wrong.

struct LayoutIdentifier {
    std::string name; // True, clBtnFace, eaRight, BitBtn1Click...
    friend bool operator==(const LayoutIdentifier&, const LayoutIdentifier&) = default;
};
using LayoutSet = std::vector<std::string>; // [fsBold, fsItalic]
using LayoutBytes = std::vector<uint8_t>;   // {0A1B...}
struct LayoutValue;
using LayoutList = std::vector<LayoutValue>; // ('a' 'b')
struct LayoutProperty;
using LayoutItem = std::vector<LayoutProperty>;
using LayoutCollection = std::vector<LayoutItem>; // <item ... end item ... end>

struct LayoutValue {
    std::variant<int64_t, double, std::string, LayoutIdentifier, LayoutSet, LayoutBytes, LayoutList,
                 LayoutCollection>
        value;
    int line = 0;
};

struct LayoutProperty {
    std::string path; // "Caption", or "Font.Name" for a property of a property
    LayoutValue value;
    int line = 0;
};

struct LayoutObject {
    std::string name;
    std::string className;
    int line = 0;
    std::vector<LayoutProperty> properties; // in stored order
    std::vector<LayoutObject> children;     // in stored (creation) order
};

} // namespace fundara::framework

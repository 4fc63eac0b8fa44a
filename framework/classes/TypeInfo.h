#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

namespace fundara::framework {

class TObject;
class TPersistent;
struct TClass;

// An event whose only argument is the sender.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// The names of an enumeration's values, in ordinal order; also the elements of a set type.
struct TEnumInfo {
    std::string typeName;
    std::vector<std::string> names;
    std::optional<int64_t> OrdinalOf(std::string_view name) const;
};

// Named constants an integer type accepts in a stored layout (clBtnFace for a TColor).
struct TIdentInfo {
    std::vector<std::pair<std::string, int64_t>> constants;
    std::optional<int64_t> ValueOf(std::string_view name) const;
};

enum class TTypeKind {
    Integer,     // int64_t; may accept named constants
    Float,       // double
    String,      // std::string (UTF-8; every caption can hold any character)
    Boolean,     // bool
    Enumeration, // int64_t ordinal
    Set,         // uint64_t bit mask of ordinals
    Class,       // a TPersistent owned by the object, reached through the getter
    Component,   // a reference to another component of the form, by name (TPersistent*)
    Method,      // an event: TMethodValue holding the event's std::function
    Bytes,       // raw bytes kept in the layout, such as built-in skin data
    Strings,     // a list of strings
};

// The handler an event property holds, as the std::function of that event's own type
// (TNotifyEvent, TKeyPressEvent, ...), so that one value type carries every kind of event.
struct TMethodValue {
    std::any handler;
};

using TPropertyValue =
    std::variant<std::monostate, int64_t, uint64_t, double, std::string, bool, TMethodValue,
                 std::vector<uint8_t>, std::vector<std::string>, TPersistent*>;

// One published property: its name, its type's name and kind, and how to read and write it.
struct TPropertyInfo {
    std::string name;
    std::string typeName;
    TTypeKind kind;
    std::function<TPropertyValue(const TObject&)> get;        // empty when write-only in a layout
    std::function<void(TObject&, const TPropertyValue&)> set; // empty for Class properties
    const TEnumInfo* enumInfo = nullptr;
    const TIdentInfo* identInfo = nullptr;
    const std::type_info* signature = nullptr; // events: the std::function type a handler must be
};

// A method the layout can name as an event handler (BitBtn1Click), found on the root object.
// `bind` makes the handler, a std::function of type `signature` calling the method on `self`;
// it fits an event whose signature is the same type.
struct TMethodInfo {
    std::string name;
    const std::type_info* signature;
    std::function<std::any(TObject& self)> bind;
};

// A published field of a form that the layout reader points at the component of that name.
// `bind` answers false when the component is not of the field's class.
struct TFieldInfo {
    std::string name;
    std::function<bool(TObject& self, TObject* component)> bind;
};

} // namespace fundara::framework

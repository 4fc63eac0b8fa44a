#pragma once

#include "framework/classes/TypeInfo.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fundara::framework {

class TComponent;

// What the program knows of a class at run time: its name, its parent, its published
// properties, methods and fields, and, for components, how to make one (which the layout reader uses).
struct TClass {
    std::string name;
    const TClass* parent = nullptr;
    std::vector<TPropertyInfo> properties; // this class's own, in declaration order
    std::vector<TMethodInfo> methods;
    std::vector<TFieldInfo> fields;
    // Makes a component owned by `owner` (by the caller when there is none).
    std::function<TComponent*(TComponent* owner)> create;

    bool InheritsFrom(const TClass& other) const;
    bool InheritsFrom(std::string_view className) const;
    // Looks along the class chain, nearest class first; names compare without regard to case.
    const TPropertyInfo* FindProperty(std::string_view propertyName) const;
    const TMethodInfo* FindMethod(std::string_view methodName) const;
    const TFieldInfo* FindField(std::string_view fieldName) const;
};

// Where the layout reader finds classes by name.
class TClassRegistry {
public:
    static TClassRegistry& Instance();
    void Register(const TClass& type);
    const TClass* Find(std::string_view className) const;

private:
    std::vector<const TClass*> classes_;
};

} // namespace fundara::framework

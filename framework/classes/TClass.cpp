/*
 * Answers name lookups over run-time class metadata: enumeration ordinals, named constants,
 * ancestry, and properties, methods and fields looked up along the parent chain, plus the
 * process-wide registry the layout reader asks for classes. Every name compares without regard to
 * case, and every lookup is a linear scan that returns the first match.
 */
#include "framework/classes/TClass.h"

#include "framework/classes/TObject.h"
#include "platform/system/TextCase.h"

namespace fundara::framework {

using platform::EqualsIgnoringCase;

// The ordinal is the position in names: with names {a, b, c}, "B" gives 1. With duplicate names
// the first one wins.
std::optional<int64_t> TEnumInfo::OrdinalOf(std::string_view name) const {
    for (size_t i = 0; i < names.size(); ++i)
        if (EqualsIgnoringCase(names[i], name))
            return int64_t(i);
    return std::nullopt;
}

std::optional<int64_t> TIdentInfo::ValueOf(std::string_view name) const {
    for (const auto& [constant, value] : constants)
        if (EqualsIgnoringCase(constant, name))
            return value;
    return std::nullopt;
}

bool TClass::InheritsFrom(const TClass& other) const {
    // The walk starts at the class itself, so every class inherits from itself. It ends at the
    // null parent of TObject.
    for (const TClass* type = this; type; type = type->parent)
        if (type == &other)
            return true;
    return false;
}

bool TClass::InheritsFrom(std::string_view className) const {
    for (const TClass* type = this; type; type = type->parent)
        if (EqualsIgnoringCase(type->name, className))
            return true;
    return false;
}

const TPropertyInfo* TClass::FindProperty(std::string_view propertyName) const {
    // The class's own list is searched before its parents' lists, so a subclass property with the
    // same name hides the parent's.
    for (const TClass* type = this; type; type = type->parent)
        for (const TPropertyInfo& property : type->properties)
            if (EqualsIgnoringCase(property.name, propertyName))
                return &property;
    return nullptr;
}

const TMethodInfo* TClass::FindMethod(std::string_view methodName) const {
    for (const TClass* type = this; type; type = type->parent)
        for (const TMethodInfo& method : type->methods)
            if (EqualsIgnoringCase(method.name, methodName))
                return &method;
    return nullptr;
}

const TFieldInfo* TClass::FindField(std::string_view fieldName) const {
    for (const TClass* type = this; type; type = type->parent)
        for (const TFieldInfo& field : type->fields)
            if (EqualsIgnoringCase(field.name, fieldName))
                return &field;
    return nullptr;
}

TClassRegistry& TClassRegistry::Instance() {
    static TClassRegistry registry;
    return registry;
}

void TClassRegistry::Register(const TClass& type) {
    // A class whose name is already registered, in any case, is ignored and the first one stays.
    // Only the pointer is kept, so the TClass must outlive the registry.
    if (!Find(type.name))
        classes_.push_back(&type);
}

const TClass* TClassRegistry::Find(std::string_view className) const {
    for (const TClass* type : classes_)
        if (EqualsIgnoringCase(type->name, className))
            return type;
    return nullptr;
}

const TClass& TObject::StaticClass() {
    // TObject's metadata has no parent and no create function; it ends every class chain.
    static const TClass type{"TObject", nullptr, {}, {}, {}, nullptr};
    return type;
}

} // namespace fundara::framework

#pragma once

#include "framework/classes/TClass.h"

#include <string>

namespace fundara::framework {

// The root of every framework class. Each class with published properties answers its own
// TClass through ClassType(); the FUNDARA_CLASS macro declares the two functions that do it.
class TObject {
public:
    virtual ~TObject() = default;
    static const TClass& StaticClass();
    virtual const TClass& ClassType() const { return StaticClass(); }

    const std::string& ClassName() const { return ClassType().name; }
    bool InheritsFrom(const TClass& type) const { return ClassType().InheritsFrom(type); }
};

#define FUNDARA_CLASS()                                                                                      \
public:                                                                                                      \
    static const ::fundara::framework::TClass& StaticClass();                                                \
    const ::fundara::framework::TClass& ClassType() const override {                                         \
        return StaticClass();                                                                                \
    }

// A class's metadata is built once, on first use, by the function given here.
#define FUNDARA_DEFINE_CLASS(Class, build)                                                                   \
    const ::fundara::framework::TClass& Class::StaticClass() {                                               \
        static const ::fundara::framework::TClass type = build();                                            \
        return type;                                                                                         \
    }

} // namespace fundara::framework

/*
 * Fills in a TClass for the framework class T. Each property call wraps a member getter and setter
 * in type-erased functions that convert between the member's own type and the TPropertyValue
 * alternative for that kind. Each call appends to type_ and returns the builder so that calls
 * chain, and Build moves the result out. The wrappers downcast with an unchecked static_cast, so
 * they may only be applied to objects that really are T. Methods and fields are added as functions
 * the layout reader calls by name: one makes a handler bound to an object, the other stores a
 * found component.
 */
#pragma once

#include "framework/classes/TClass.h"
#include "framework/classes/TComponent.h"
#include "platform/Exception.h"

#include <memory>
#include <type_traits>

namespace fundara::framework {

// Builds a TClass from member functions, so that a class publishes its properties in one list
// that reads like their declaration:
//
//     TClassBuilder<TLabel>("TLabel", &TGraphicControl::StaticClass())
//         .Creatable()
//         .Boolean("AutoSize", &TLabel::AutoSize, &TLabel::SetAutoSize)
//         .Build();
template <typename T> class TClassBuilder {
public:
    // The parent pointer is stored as given and becomes the next link in the chain the Find
    // functions and InheritsFrom walk.
    TClassBuilder(std::string name, const TClass* parent) {
        type_.name = std::move(name);
        type_.parent = parent;
    }

    TClassBuilder& Creatable() {
        // Without this call create stays empty and the layout reader cannot make a T. T needs a
        // constructor that takes the owner pointer.
        type_.create = [](TComponent* owner) -> TComponent* { return new T(owner); };
        return *this;
    }

    template <typename Getter, typename Setter>
    TClassBuilder& Integer(std::string name, std::string typeName, Getter get, Setter set,
                           const TIdentInfo* idents = nullptr) {
        // The getter's result is widened to int64_t. The setter gets it back through Arg, which
        // static_casts it to the setter's own parameter type, so an int setter receives the value
        // narrowed.
        Add(
            std::move(name), std::move(typeName), TTypeKind::Integer,
            [get](const TObject& o) { return TPropertyValue(int64_t((Self(o).*get)())); },
            [set](TObject& o, const TPropertyValue& v) {
                (Self(o).*set)(Arg<Setter>(std::get<int64_t>(v)));
            });
        // back() is the entry Add just pushed, so this must come right after Add.
        type_.properties.back().identInfo = idents;
        return *this;
    }

    template <typename Getter, typename Setter>
    TClassBuilder& Boolean(std::string name, Getter get, Setter set) {
        // std::get throws std::bad_variant_access when the value holds any alternative other than
        // bool; the other kinds behave the same way.
        return Add(
            std::move(name), "Boolean", TTypeKind::Boolean,
            [get](const TObject& o) { return TPropertyValue(bool((Self(o).*get)())); },
            [set](TObject& o, const TPropertyValue& v) { (Self(o).*set)(std::get<bool>(v)); });
    }

    template <typename Getter, typename Setter>
    TClassBuilder& Float(std::string name, Getter get, Setter set) {
        return Add(
            std::move(name), "Double", TTypeKind::Float,
            [get](const TObject& o) { return TPropertyValue(double((Self(o).*get)())); },
            [set](TObject& o, const TPropertyValue& v) { (Self(o).*set)(std::get<double>(v)); });
    }

    template <typename Getter, typename Setter>
    TClassBuilder& String(std::string name, Getter get, Setter set, std::string typeName = "WideString") {
        // The getter's result is copied into a std::string, so a getter may return a reference or
        // anything convertible to a string.
        return Add(
            std::move(name), std::move(typeName), TTypeKind::String,
            [get](const TObject& o) { return TPropertyValue(std::string((Self(o).*get)())); },
            [set](TObject& o, const TPropertyValue& v) { (Self(o).*set)(std::get<std::string>(v)); });
    }

    template <typename Getter, typename Setter>
    TClassBuilder& Enumeration(std::string name, const TEnumInfo& info, Getter get, Setter set) {
        Add(
            std::move(name), info.typeName, TTypeKind::Enumeration,
            [get](const TObject& o) { return TPropertyValue(int64_t((Self(o).*get)())); },
            [set](TObject& o, const TPropertyValue& v) {
                (Self(o).*set)(Arg<Setter>(std::get<int64_t>(v)));
            });
        // The value is stored as the ordinal; Arg casts it back to the setter's enum type. Only a
        // pointer to info is kept, so info must outlive the TClass.
        type_.properties.back().enumInfo = &info;
        return *this;
    }

    template <typename Getter, typename Setter>
    TClassBuilder& Set(std::string name, const TEnumInfo& info, std::string typeName, Getter get,
                       Setter set) {
        // A set is stored as a uint64_t bit mask and cast back to the setter's parameter type.
        Add(
            std::move(name), std::move(typeName), TTypeKind::Set,
            [get](const TObject& o) { return TPropertyValue(uint64_t((Self(o).*get)())); },
            [set](TObject& o, const TPropertyValue& v) {
                (Self(o).*set)(Arg<Setter>(std::get<uint64_t>(v)));
            });
        type_.properties.back().enumInfo = &info;
        return *this;
    }

    template <typename Getter> TClassBuilder& Object(std::string name, std::string typeName, Getter get) {
        // There is no setter, so the property can be read but never assigned.
        return Add(
            std::move(name), std::move(typeName), TTypeKind::Class,
            [get](const TObject& o) {
                // const_cast lets a non-const member getter be called through the const object the
                // getter wrapper receives.
                return TPropertyValue(static_cast<TPersistent*>((const_cast<T&>(Self(o)).*get)()));
            },
            nullptr);
    }

    // A reference to another component, which must be a C (FocusControl = Edit1).
    template <typename C, typename Getter, typename Setter>
    TClassBuilder& Component(std::string name, Getter get, Setter set) {
        // A class may refer to its own kind, whose TClass is the one being built.
        std::string typeName = std::is_same_v<C, T> ? type_.name : C::StaticClass().name;
        return Add(
            std::move(name), std::move(typeName), TTypeKind::Component,
            [get](const TObject& o) { return TPropertyValue(static_cast<TPersistent*>((Self(o).*get)())); },
            [set](TObject& o, const TPropertyValue& v) {
                // A null target is passed on and clears the reference.
                TPersistent* target = std::get<TPersistent*>(v);
                C* typed = dynamic_cast<C*>(target);
                // A component of the wrong class is refused by name: a TButton given to a TEdit
                // property gives "TButton is not a TEdit".
                if (target && !typed)
                    throw platform::Exception(target->ClassName() + " is not a " + C::StaticClass().name);
                (Self(o).*set)(typed);
            });
    }

    // An event held in a std::function member; `typeName` names its type (TKeyPressEvent).
    template <typename... Args>
    TClassBuilder& Event(std::string name, std::function<void(Args...)> T::*field,
                         std::string typeName = "TNotifyEvent") {
        using Handler = std::function<void(Args...)>;
        Add(
            std::move(name), std::move(typeName), TTypeKind::Method,
            [field](const TObject& o) { return TPropertyValue(TMethodValue{Self(o).*field}); },
            [field](TObject& o, const TPropertyValue& v) {
                // std::any_cast throws std::bad_any_cast unless the stored handler has exactly the
                // Handler type.
                Self(o).*field = std::any_cast<Handler>(std::get<TMethodValue>(v).handler);
            });
        // The typeid of the std::function type is recorded so an event can be matched with any
        // method published with the same argument list, whose signature Method records the same
        // way.
        type_.properties.back().signature = &typeid(Handler);
        return *this;
    }

    template <typename Getter, typename Setter>
    TClassBuilder& Bytes(std::string name, Getter get, Setter set) {
        return Add(
            std::move(name), "Binary", TTypeKind::Bytes,
            [get](const TObject& o) { return TPropertyValue((Self(o).*get)()); },
            [set](TObject& o, const TPropertyValue& v) {
                (Self(o).*set)(std::get<std::vector<uint8_t>>(v));
            });
    }

    template <typename Getter, typename Setter>
    TClassBuilder& Strings(std::string name, Getter get, Setter set) {
        return Add(
            std::move(name), "TStrings", TTypeKind::Strings,
            [get](const TObject& o) { return TPropertyValue((Self(o).*get)()); },
            [set](TObject& o, const TPropertyValue& v) {
                (Self(o).*set)(std::get<std::vector<std::string>>(v));
            });
    }

    // A method a layout can name as the handler of any event with the same arguments. It is not
    // called once its object has begun to go: what is left of it is no longer a T.
    template <typename... Args> TClassBuilder& Method(std::string name, void (T::*method)(Args...)) {
        using Handler = std::function<void(Args...)>;
        // The entry holds the name, the handler type's typeid and a function that binds the method
        // to a given object.
        type_.methods.push_back({std::move(name), &typeid(Handler), [method](TObject& self) {
                                     const auto* component = dynamic_cast<const TComponent*>(&self);
                                     // The handler refers to the object and does not own it, so it
                                     // must not be called after the object is freed.
                                     return std::any(Handler([&self, component, method](Args... args) {
                                         // A handler that reaches a component whose destructor has
                                         // begun returns without calling. For an object that is no
                                         // component the call always goes through.
                                         if (component && component->HasState(csDestroying))
                                             return;
                                         (static_cast<T&>(self).*method)(std::forward<Args>(args)...);
                                     }));
                                 }});
        return *this;
    }

    template <typename FieldClass> TClassBuilder& Field(std::string name, FieldClass* T::*member) {
        // The found component is stored only if it is a FieldClass; otherwise the member becomes
        // null and false reports the mismatch.
        type_.fields.push_back({std::move(name), [member](TObject& self, TObject* component) {
                                    auto* typed = dynamic_cast<FieldClass*>(component);
                                    static_cast<T&>(self).*member = typed;
                                    return typed != nullptr;
                                }});
        return *this;
    }

    // The TClass is moved out, so Build is called last and once.
    TClass Build() { return std::move(type_); }

private:
    // The cast is unchecked: the caller must ensure the object is a T.
    static const T& Self(const TObject& o) { return static_cast<const T&>(o); }
    static T& Self(TObject& o) { return static_cast<T&>(o); }

    // The parameter type of a one-argument member setter, to convert a stored value into it.
    template <typename Setter> struct SetterArgument;
    // Only a one-parameter non-const member returning void matches; any other setter shape fails
    // to compile. remove_cvref_t turns a const std::string& parameter into std::string.
    template <typename C, typename A> struct SetterArgument<void (C::*)(A)> {
        using type = std::remove_cvref_t<A>;
    };
    template <typename Setter, typename V> static typename SetterArgument<Setter>::type Arg(V value) {
        return static_cast<typename SetterArgument<Setter>::type>(value);
    }

    TClassBuilder& Add(std::string name, std::string typeName, TTypeKind kind,
                       std::function<TPropertyValue(const TObject&)> get,
                       std::function<void(TObject&, const TPropertyValue&)> set) {
        // Properties keep the order of the builder calls.
        type_.properties.push_back(
            {std::move(name), std::move(typeName), kind, std::move(get), std::move(set)});
        return *this;
    }

    TClass type_;
};

} // namespace fundara::framework

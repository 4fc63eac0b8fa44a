/*
 * Applies a parsed layout tree to a component: the root's class must match, then its name and
 * properties are set and each nested object is made through the class registry, owned by the root,
 * parented to the enclosing object and bound to a root field of the same name. Values are
 * converted by the target property's kind, and failures are reported as LayoutError at the stored
 * line. Component references are held back until all objects exist, and Loaded runs on each
 * component only after everything is set. CreateFromLayout does the same for a newly made root and
 * deletes it if reading fails.
 */
#include "framework/layout/LayoutReader.h"

#include "framework/classes/TCollection.h"
#include "framework/layout/LayoutError.h"
#include "framework/layout/LayoutParser.h"
#include "platform/system/TextCase.h"

namespace fundara::framework {

namespace {

std::string describe(const TObject& target, const TPropertyInfo& property) {
    // Gives for instance "TImageList.Width (Integer)": the class, property and declared type name.
    return target.ClassName() + "." + property.name + " (" + property.typeName + ")";
}

[[noreturn]] void wrongValue(const LayoutValue& value, const TObject& target, const TPropertyInfo& property) {
    throw LayoutError(value.line, "not a valid value for " + describe(target, property));
}

template <typename V> const V* as(const LayoutValue& value) {
    return std::get_if<V>(&value.value);
}

int64_t integerValue(const LayoutValue& value, const TObject& target, const TPropertyInfo& property) {
    if (const auto* number = as<int64_t>(value))
        return *number;
    // A name stands for an integer only when the property carries identInfo that knows it.
    if (const auto* identifier = as<LayoutIdentifier>(value); identifier && property.identInfo)
        if (const auto constant = property.identInfo->ValueOf(identifier->name))
            return *constant;
    wrongValue(value, target, property);
}

int64_t ordinalValue(std::string_view name, const LayoutValue& value, const TObject& target,
                     const TPropertyInfo& property) {
    // Only called for Enumeration and Set properties, which are expected to carry enumInfo.
    if (const auto ordinal = property.enumInfo->OrdinalOf(name))
        return *ordinal;
    throw LayoutError(value.line,
                      "'" + std::string(name) + "' is not a value of " + describe(target, property));
}

uint64_t setValue(const LayoutValue& value, const TObject& target, const TPropertyInfo& property) {
    const auto* elements = as<LayoutSet>(value);
    if (!elements)
        wrongValue(value, target, property);
    uint64_t mask = 0;
    for (const std::string& element : *elements)
        mask |= uint64_t(1) << ordinalValue(element, value, target, property);
    return mask;
}

TMethodValue handler(const LayoutValue& value, const TObject& target, const TPropertyInfo& property,
                     TObject& root) {
    const auto* name = as<LayoutIdentifier>(value);
    if (!name)
        wrongValue(value, target, property);
    // Handlers are looked up on the root's class, not on the target, and bound to the root.
    const TMethodInfo* method = root.ClassType().FindMethod(name->name);
    if (!method)
        throw LayoutError(value.line, root.ClassName() + " has no method '" + name->name + "'");
    // Signatures are compared by value, not by pointer.
    if (*method->signature != *property.signature)
        throw LayoutError(value.line, "the arguments of " + root.ClassName() + "." + method->name +
                                          " do not fit " + describe(target, property));
    return {method->bind(root)};
}

// "nil", or the name of the root or of a component it owns.
TPersistent* component(const LayoutValue& value, const TObject& target, const TPropertyInfo& property,
                       TObject& root) {
    const auto* name = as<LayoutIdentifier>(value);
    if (!name)
        wrongValue(value, target, property);
    // nil in any case clears the reference.
    if (platform::EqualsIgnoringCase(name->name, "nil"))
        return nullptr;
    auto* owner = dynamic_cast<TComponent*>(&root);
    if (owner && platform::EqualsIgnoringCase(owner->Name(), name->name))
        return owner;
    // Names are searched among the components the root owns; a root that is no component accepts
    // only nil.
    if (TComponent* found = owner ? owner->FindComponent(name->name) : nullptr)
        return found;
    throw LayoutError(value.line,
                      "there is no component '" + name->name + "' for " + describe(target, property));
}

std::vector<std::string> strings(const LayoutValue& value, const TObject& target,
                                 const TPropertyInfo& property) {
    const auto* list = as<LayoutList>(value);
    if (!list)
        wrongValue(value, target, property);
    std::vector<std::string> lines;
    for (const LayoutValue& item : *list) {
        const auto* text = as<std::string>(item);
        // The error carries the line of the offending item.
        if (!text)
            wrongValue(item, target, property);
        lines.push_back(*text);
    }
    return lines;
}

// A reference to a component, set once the whole layout is read, since it may name one stored later.
struct Reference {
    TObject* object;
    const TPropertyInfo* property;
    const LayoutValue* value;
};

void assignProperties(TObject& target, const std::vector<LayoutProperty>& properties, TObject& root,
                      std::vector<Reference>* references = nullptr);

void assignCollection(TObject& target, const TPropertyInfo& property, const LayoutValue& value,
                      TObject& root) {
    const auto* items = as<LayoutCollection>(value);
    auto* collection = dynamic_cast<TCollection*>(std::get<TPersistent*>(property.get(target)));
    if (!items || !collection)
        wrongValue(value, target, property);
    // The stored items replace the collection's contents rather than adding to them.
    collection->Clear();
    for (const LayoutItem& item : *items)
        assignProperties(*collection->Add(), item, root, nullptr); // items name only earlier components
}

TPropertyValue convert(const TObject& target, const TPropertyInfo& property, const LayoutValue& value,
                       TObject& root) {
    switch (property.kind) {
    case TTypeKind::Integer:
        return integerValue(value, target, property);
    case TTypeKind::Float:
        if (const auto* number = as<double>(value))
            return *number;
        // An integer suits a float property: 2 becomes 2.0.
        return double(integerValue(value, target, property));
    case TTypeKind::String:
        if (const auto* text = as<std::string>(value))
            return *text;
        break;
    case TTypeKind::Boolean:
        if (const auto* identifier = as<LayoutIdentifier>(value)) {
            // True and False are matched without regard to case.
            if (platform::EqualsIgnoringCase(identifier->name, "True"))
                return true;
            if (platform::EqualsIgnoringCase(identifier->name, "False"))
                return false;
        }
        break;
    case TTypeKind::Enumeration:
        if (const auto* identifier = as<LayoutIdentifier>(value))
            return ordinalValue(identifier->name, value, target, property);
        break;
    case TTypeKind::Set:
        return setValue(value, target, property);
    case TTypeKind::Method:
        return handler(value, target, property, root);
    case TTypeKind::Component:
        return component(value, target, property, root);
    case TTypeKind::Bytes:
        if (const auto* bytes = as<LayoutBytes>(value))
            return *bytes;
        break;
    case TTypeKind::Strings:
        return strings(value, target, property);
    // Class properties are routed to assignCollection before convert is reached, so here they only
    // fall through to the error.
    case TTypeKind::Class:
        break;
    }
    wrongValue(value, target, property);
}

// "Font.Style" reaches the Style of the object the Font property holds.
std::pair<TObject*, const TPropertyInfo*> resolve(TObject& target, const LayoutProperty& stored) {
    TObject* object = &target;
    std::string_view path = stored.path;
    // Walks the path one name at a time: for Font.Style, Font is found on the target, is of Class
    // kind, and its object is searched for Style.
    for (;;) {
        const size_t dot = path.find('.');
        // With no dot, substr takes the whole rest of the path.
        const std::string_view name = path.substr(0, dot);
        const TPropertyInfo* property = object->ClassType().FindProperty(name);
        if (!property)
            throw LayoutError(stored.line,
                              object->ClassName() + " has no property '" + std::string(name) + "'");
        if (dot == std::string_view::npos)
            return {object, property};
        // A list of strings is stored under its own name and ".Strings", as in "Lines.Strings".
        if (property->kind == TTypeKind::Strings &&
            platform::EqualsIgnoringCase(path.substr(dot + 1), "Strings"))
            return {object, property};
        if (property->kind != TTypeKind::Class)
            throw LayoutError(stored.line, describe(*object, *property) + " has no properties of its own");
        // The property's getter yields the sub-object the rest of the path applies to.
        object = std::get<TPersistent*>(property->get(*object));
        path.remove_prefix(dot + 1);
    }
}

// A setter's own refusal (an invalid name, a value out of range) is reported at its line.
template <typename Step> void atLine(int line, Step step) {
    try {
        step();
    } catch (const LayoutError&) {
        throw;
    } catch (const platform::Exception& error) {
        throw LayoutError(line, error.what());
    }
}

void assignProperties(TObject& target, const std::vector<LayoutProperty>& properties, TObject& root,
                      std::vector<Reference>* references) {
    for (const LayoutProperty& stored : properties) {
        const auto [object, property] = resolve(target, stored);
        // Component references at object level are deferred; the pointer to the stored value stays
        // valid as long as the layout tree passed to ReadLayout.
        if (references && property->kind == TTypeKind::Component) {
            references->push_back({object, property, &stored.value});
            continue;
        }
        atLine(stored.line, [&, object = object, property = property] {
            AssignLayoutValue(*object, *property, stored.value, root);
        });
    }
}

// Reads one object's properties and children; every component made is added to `loaded`.
void readObject(TComponent& component, const LayoutObject& layout, TComponent& root,
                std::vector<TComponent*>& loaded, std::vector<Reference>& references) {
    assignProperties(component, layout.properties, root, &references);
    for (const LayoutObject& childLayout : layout.children) {
        const TClass* type = TClassRegistry::Instance().Find(childLayout.className);
        if (!type || !type->create)
            throw LayoutError(childLayout.line, "unknown class '" + childLayout.className + "'");
        // Every component is owned by the root, whatever its nesting, so the root's FindComponent
        // reaches all of them; the nesting goes to SetParentComponent.
        TComponent* child = type->create(&root);
        // Marked as loading before its name or any property is set.
        child->SetLoading(true);
        // Listed before its children, so Loaded later runs parents first, in the order of the
        // text.
        loaded.push_back(child);
        atLine(childLayout.line, [&] { child->SetName(childLayout.name); });
        child->SetParentComponent(&component);
        // A root without such a field is fine; a field whose bind refuses the child, as for
        // another type, is an error.
        if (const TFieldInfo* field = root.ClassType().FindField(childLayout.name);
            field && !field->bind(root, child))
            throw LayoutError(childLayout.line, childLayout.name + " is no " + childLayout.className +
                                                    " field of " + root.ClassName());
        readObject(*child, childLayout, root, loaded, references);
    }
}

} // namespace

void AssignLayoutValue(TObject& target, const TPropertyInfo& property, const LayoutValue& value,
                       TObject& root) {
    // resolve stops on a Class property only as the last name of a path, where it must be a
    // collection.
    if (property.kind == TTypeKind::Class) {
        assignCollection(target, property, value, root);
        return;
    }
    // Properties without a setter cannot be given in a layout.
    if (!property.set)
        throw LayoutError(value.line, describe(target, property) + " cannot be set");
    property.set(target, convert(target, property, value, root));
}

void ReadLayout(TComponent& root, const LayoutObject& layout) {
    // The root may be of a class derived from the one the layout names.
    if (!root.ClassType().InheritsFrom(layout.className))
        throw LayoutError(layout.line,
                          "the layout is for a " + layout.className + ", not a " + root.ClassName());
    // The root comes first, so its Loaded runs before any child's.
    std::vector<TComponent*> loaded{&root};
    root.SetLoading(true);
    atLine(layout.line, [&] { root.SetName(layout.name); });
    std::vector<Reference> references;
    readObject(root, layout, root, loaded, references);
    // Now every component exists, so a reference to one stored later in the text can be found.
    for (const Reference& reference : references)
        atLine(reference.value->line,
               [&] { AssignLayoutValue(*reference.object, *reference.property, *reference.value, root); });
    for (TComponent* component : loaded)
        component->Loaded();
}

void ReadLayout(TComponent& root, std::string_view text) {
    ReadLayout(root, ParseLayout(text));
}

TComponent* CreateFromLayout(std::string_view text, TComponent* owner) {
    // Kept for the whole read, since deferred references point into it.
    const LayoutObject layout = ParseLayout(text);
    const TClass* type = TClassRegistry::Instance().Find(layout.className);
    if (!type || !type->create)
        throw LayoutError(layout.line, "unknown class '" + layout.className + "'");
    TComponent* root = type->create(owner);
    try {
        ReadLayout(*root, layout);
    } catch (...) {
        delete root; // leaves its owner's list on the way
        throw;
    }
    return root;
}

} // namespace fundara::framework

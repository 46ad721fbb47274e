#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/Ref.h"

/// Makes one new object of a registered class; null when the object cannot be set up.
using RuntimeCreator = engine::Ref* (*)();

/// The process-wide table from class name (exact, case-sensitive) to creator, through which the tool
/// runtime turns the effect and logic names of a tool table into objects. Entries are never removed.
class RuntimeFactory {
public:
    /// The one registry, made empty on the first call and kept for the whole run.
    static RuntimeFactory* getInstance();

    /// Adds the pair; a name already present keeps its first creator and the new one is dropped silently.
    void registRuntime(const std::string& name, RuntimeCreator creator);
    /// A new object of the class registered as `name` (autoreleased), or null, without a log line, when no
    /// class bears that name. Callers check the kind with dynamic_cast: the registry does not know it.
    engine::Ref* getRuntimeByName(const std::string& name) const;
    bool hasRuntime(const std::string& name) const { return creators_.count(name) > 0; }
    std::size_t size() const { return creators_.size(); }

private:
    RuntimeFactory() = default;
    std::unordered_map<std::string, RuntimeCreator> creators_;
};

/// One registration: its constructor hands (name, creator) to the registry. Each registered class keeps the
/// one made for it in its static pointer `<Class>gd` for the whole run.
class CreateDynamic {
public:
    CreateDynamic(const std::string& name, RuntimeCreator creator);
};

/// `new T`, its `init`, then autoreleased; a failed `init` deletes the object and gives null.
template <typename T>
engine::Ref* createRuntimeObject() {
    T* object = new T();
    if (!object->init()) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

/// Declares, inside class `Name`, its creator and its registration pointer.
#define TOOL_RUNTIME_CLASS(Name)          \
public:                                   \
    static engine::Ref* createRuntime();  \
    static CreateDynamic* Name##gd

/// Defines, in one source file, what TOOL_RUNTIME_CLASS declared.
#define TOOL_RUNTIME_DEFINE(Name)                                                  \
    CreateDynamic* Name::Name##gd = nullptr;                                       \
    engine::Ref* Name::createRuntime() { return createRuntimeObject<Name>(); }

/// Registers `Name` under its own name and keeps the registration in `Name::Namegd`.
#define TOOL_RUNTIME_REGISTER(Name) Name::Name##gd = new CreateDynamic(#Name, &Name::createRuntime)

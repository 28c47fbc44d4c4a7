// The registry of screen names.
#include "app/ScreenRegistry.h"

namespace app {

// Keeps the screen entries in registration order and resolves full names to them. The first call
// to Instance creates the registry and fills it, and later calls return the same object, which is
// never deleted. Registration functions must use the reference they are given, since calling
// Instance from inside them would re-enter the static's initialisation. An empty argument field
// means throughout that the screen takes no argument.
ScreenRegistry& ScreenRegistry::Instance() {
    static ScreenRegistry* registry = [] {
        auto* made = new ScreenRegistry();
        RegisterAllScreens(*made);
        return made;
    }();
    return *registry;
}

void ScreenRegistry::Add(ScreenEntry entry) {
    // A repeated name replaces the earlier entry in its place, so names stay unique and the
    // listing order holds.
    for (ScreenEntry& existing : _entries) {
        if (existing.name == entry.name) {
            existing = std::move(entry);
            return;
        }
    }
    // Growing the vector can move the entries, so a pointer returned by Find must not be kept
    // across an Add.
    _entries.push_back(std::move(entry));
}

const ScreenEntry* ScreenRegistry::Find(const std::string& fullName, std::string& argument) const {
    const size_t colon = fullName.find(':');
    // Without a colon the position is npos and the whole text is the name; "levels:a:b" splits at
    // the first colon into "levels" and "a:b".
    const std::string name = fullName.substr(0, colon);
    argument = colon == std::string::npos ? "" : fullName.substr(colon + 1);
    for (const ScreenEntry& entry : _entries) {
        if (entry.name == name) {
            const bool wantsArgument = !entry.argument.empty();
            // Turns down "main:x" and "main:" as well as "levels" and "levels:".
            if (wantsArgument != (colon != std::string::npos) || (wantsArgument && argument.empty())) {
                return nullptr;
            }
            return &entry;
        }
    }
    return nullptr;
}

std::vector<std::string> ScreenRegistry::Names() const {
    std::vector<std::string> names;
    for (const ScreenEntry& entry : _entries) {
        names.push_back(entry.argument.empty() ? entry.name : entry.name + ":" + entry.argument);
    }
    return names;
}

std::vector<std::string> ScreenRegistry::ExampleNames() const {
    std::vector<std::string> names;
    for (const ScreenEntry& entry : _entries) {
        if (entry.argument.empty()) {
            names.push_back(entry.name);
        }
        for (const std::string& example : entry.examples) {
            names.push_back(entry.name + ":" + example);
        }
    }
    return names;
}

void RegisterAllScreens(ScreenRegistry& registry) {
    RegisterMenuScreens(registry);
    RegisterPlayScreens(registry);
}

} // namespace app

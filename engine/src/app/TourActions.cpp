/*
 * Keeps a process-wide table of named actions that can be run by name. Screens add entries under
 * an owner pointer and later take them all back with removeAll(); the owner is only compared,
 * never dereferenced.
 */
#include "engine/app/TourActions.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {

struct Entry {
    const void* owner = nullptr;
    TourActions::Action action;
};

std::map<std::string, Entry>& entries() {
    static std::map<std::string, Entry> map;
    return map;
}

} // namespace

// A name already in the table is replaced together with its owner, so the former owner's
// removeAll() no longer touches it.
void TourActions::add(const std::string& name, const void* owner, Action action) {
    entries()[name] = Entry{owner, std::move(action)};
}

void TourActions::removeAll(const void* owner) {
    auto& map = entries();
    for (auto it = map.begin(); it != map.end();) {
        // erase() returns the next valid iterator; stepping on from an erased one would be
        // undefined.
        it = it->second.owner == owner ? map.erase(it) : std::next(it);
    }
}

// problem must not be null, as an unknown name writes to it. The map is sorted, so the offered
// names are listed alphabetically.
bool TourActions::run(const std::string& name, std::string* problem) {
    auto& map = entries();
    auto it = map.find(name);
    if (it == map.end() || !it->second.action) {
        std::string offered;
        for (const auto& [known, entry] : map) offered += (offered.empty() ? "" : ", ") + known;
        *problem = "no action \"" + name + "\" on offer" + (offered.empty() ? "" : " (offered: " + offered + ")");
        return false;
    }
    // The action may remove itself (a screen that leaves); run a copy.
    Action action = it->second.action;
    return action(problem);
}

std::vector<std::string> TourActions::names() {
    std::vector<std::string> out;
    for (const auto& [name, entry] : entries()) out.push_back(name);
    return out;
}

} // namespace engine

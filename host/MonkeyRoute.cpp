/*
 * Holds the route as one fixed table and answers from it: select() filters it by name or group,
 * stepIndex() numbers the steps within a scene, and names() lists what select() accepts. The
 * table's order is the order of the legs chosen and of the steps counted.
 */
#include "MonkeyRoute.h"

#include <sstream>

namespace host {
namespace {

// Without a '-' find() gives npos and the whole name is the group: "map" stays "map",
// "tailor-style" gives "tailor".
std::string groupOf(const std::string& name) {
    return name.substr(0, name.find('-'));
}

} // namespace

bool MonkeyRoute::isPassingScene(const std::string& sceneName) {
    return sceneName == "LaunchScene" || sceneName == "LoadingScene";
}

const std::vector<MonkeyLeg>& MonkeyRoute::all() {
    // Swapping two workshop rows renumbers their steps in stepIndex(). The table is built once and
    // lives on, so references to its legs stay valid.
    static const std::vector<MonkeyLeg> legs = {
        {"map", "MapScene", "enter-map", ""},
        {"tailor-measure", "TailorScene", "enter-tailor", "MeasureLayer"},
        {"tailor-style", "TailorScene", "enter-tailor", "StyleLayer"},
        {"tailor-fabric", "TailorScene", "enter-tailor", "MaterialLayer"},
        {"tailor-ironing", "TailorScene", "enter-tailor", "SmoothLayer"},
        {"tailor-cutting", "TailorScene", "enter-tailor", "CutLayer"},
        {"tailor-sewing", "TailorScene", "enter-tailor", "SewingMachineLayer"},
        {"tailor-decorating", "TailorScene", "enter-tailor", "DecorateLayer"},
        {"bag", "BagScene", "enter-bag", ""},
        {"dress", "DressUpScene", "enter-dress", ""},
        {"card", "CardScene", "enter-card", ""},
        {"photo", "PhotoScene", "enter-photo", ""},
    };
    return legs;
}

bool MonkeyRoute::select(const std::string& list, std::vector<MonkeyLeg>* legs, std::string* error) {
    const std::vector<MonkeyLeg>& route = all();
    if (list.empty()) {
        *legs = route;
        return true;
    }
    // Marks instead of appending, so "tailor-style,tailor" gives each leg once and in route order.
    // Entries are compared as they are: a space after a comma makes an entry unknown.
    std::vector<bool> chosen(route.size(), false);
    std::stringstream entries(list);
    for (std::string entry; std::getline(entries, entry, ',');) {
        bool known = false;
        for (std::size_t i = 0; i < route.size(); ++i) {
            if (route[i].name == entry || groupOf(route[i].name) == entry) chosen[i] = known = true;
        }
        if (!known) {
            *error = "no monkey scene '" + entry + "' (known: " + names() + ")";
            return false;
        }
    }
    // Reached only when all entries are known; on an error the caller's legs are left as they
    // were.
    legs->clear();
    for (std::size_t i = 0; i < route.size(); ++i) {
        if (chosen[i]) legs->push_back(route[i]);
    }
    return true;
}

int MonkeyRoute::stepIndex(const std::string& scene, const std::string& step) {
    int index = 0;
    for (const MonkeyLeg& leg : all()) {
        // Skipped legs don't count, so StyleLayer is 1 although it is third in the table.
        if (leg.scene != scene || leg.step.empty()) continue;
        if (leg.step == step) return index;
        ++index;
    }
    return -1;
}

std::string MonkeyRoute::names() {
    std::string out;
    std::string lastGroup;
    for (const MonkeyLeg& leg : all()) {
        const std::string group = groupOf(leg.name);
        // Names a group once, ahead of its first leg, which relies on the legs of a group standing
        // next to each other.
        if (group != leg.name && group != lastGroup) out += (out.empty() ? "" : ", ") + group;
        lastGroup = group;
        out += (out.empty() ? "" : ", ") + leg.name;
    }
    return out;
}

} // namespace host

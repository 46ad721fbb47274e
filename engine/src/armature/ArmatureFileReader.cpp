/*
 * Turns armature JSON into bone and movement lists, refusing the whole text at a fault. The
 * helpers share one JsonFields object that records failure, and the loops check it to stop early.
 * Bones are read first because movement tracks are checked against their names and display counts.
 * The where strings carry the path to the current element for error messages.
 */
#include "ArmatureFileReader.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/armature/ArmatureData.h"
#include "engine/platform/JsonFields.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Absent fields give the neutral transform: scales default to 1 because they are multiplied into a
// pose, the others to 0 because they are added.
TransformData readTransform(JsonFields& f, const Json& object, const std::string& where) {
    TransformData t;
    t.x = f.number(object, "x", 0.0f, where);
    t.y = f.number(object, "y", 0.0f, where);
    t.skewX = f.number(object, "skewX", 0.0f, where);
    t.skewY = f.number(object, "skewY", 0.0f, where);
    t.scaleX = f.number(object, "scaleX", 1.0f, where);
    t.scaleY = f.number(object, "scaleY", 1.0f, where);
    return t;
}

// Leaves easing untouched when the name is not in the table, and the caller reports that.
bool easingNamed(const std::string& name, TweenEasing& easing) {
    static const std::pair<const char*, TweenEasing> kNames[] = {
        {"linear", TweenEasing::Linear},       {"quadIn", TweenEasing::QuadIn},
        {"quadOut", TweenEasing::QuadOut},     {"quadInOut", TweenEasing::QuadInOut},
        {"sineInOut", TweenEasing::SineInOut},
    };
    for (const auto& [key, value] : kNames) {
        if (name == key) {
            easing = value;
            return true;
        }
    }
    return false;
}

void readDisplay(JsonFields& f, const Json& json, const std::string& where, DisplayData& display) {
    if (!json.is_object()) {
        f.fail(where + " is not an object");
        return;
    }
    std::string type = f.text(json, "type", "image", where);
    if (type == "image") {
        display.type = DisplayData::Type::Image;
    } else if (type == "empty") {
        display.type = DisplayData::Type::Empty;
    } else {
        f.fail(where + ".type \"" + type + "\" is neither \"image\" nor \"empty\"");
    }
    display.name = f.text(json, "name", "", where);
    // An "empty" display may go without a name; an image needs one to find its picture.
    if (display.type == DisplayData::Type::Image && display.name.empty())
        f.fail(where + " has no picture name");
    display.skin = readTransform(f, json, where);
}

void readBones(JsonFields& f, const Json& root, std::vector<BoneData>& bones) {
    const Json* list = f.array(root, "bones", "file");
    if (!list) {
        // A null list without a recorded failure means the field is absent, which is an error for
        // bones though not for movements.
        if (!f.failed()) f.fail("no \"bones\" array");
        return;
    }
    std::set<std::string> names;
    for (std::size_t i = 0; i < list->size() && !f.failed(); ++i) {
        const Json& json = (*list)[i];
        std::string where = "bones[" + std::to_string(i) + "]";
        if (!json.is_object()) {
            f.fail(where + " is not an object");
            break;
        }
        BoneData bone;
        bone.name = f.text(json, "name", "", where);
        if (bone.name.empty()) f.fail(where + " has no name");
        // insert() yields false in second when the name is already in the set. Names must be
        // unique because tracks find their bone by name.
        if (!names.insert(bone.name).second) f.fail(where + " repeats the bone name \"" + bone.name + "\"");
        bone.parentName = f.text(json, "parent", "", where);
        if (!bone.parentName.empty() && !names.count(bone.parentName)) {
            f.fail(where + ": parent \"" + bone.parentName + "\" is not a bone listed before it");
        }
        bone.setup = readTransform(f, json, where);
        bone.zOrder = f.integer(json, "z", 0, where);
        if (const Json* displays = f.array(json, "displays", where)) {
            for (std::size_t d = 0; d < displays->size() && !f.failed(); ++d) {
                DisplayData display;
                readDisplay(f, (*displays)[d], where + ".displays[" + std::to_string(d) + "]", display);
                bone.displays.push_back(display);
            }
        }
        // Without a "display" field the first display shows, or none (-1) if the bone has no
        // displays.
        bone.displayIndex = f.integer(json, "display", bone.displays.empty() ? -1 : 0, where);
        // The size is cast to int because an unsigned comparison would turn -1 into a huge number
        // and reject it. Values below -1 pass too, and Bone::changeDisplayWithIndex() treats them
        // as -1.
        if (bone.displayIndex >= static_cast<int>(bone.displays.size())) {
            f.fail(where + ".display is beyond its displays");
        }
        bones.push_back(std::move(bone));
    }
}

void readFrame(JsonFields& f, const Json& json, const std::string& where, FrameData& frame) {
    if (!json.is_object()) {
        f.fail(where + " is not an object");
        return;
    }
    frame.frame = f.integer(json, "frame", 0, where);
    if (frame.frame < 0) f.fail(where + ".frame is negative");
    frame.offset = readTransform(f, json, where);
    int opacity = f.integer(json, "opacity", 255, where);
    if (opacity < 0 || opacity > 255) f.fail(where + ".opacity is not within 0 to 255");
    // A recorded failure does not leave this function, so the clamp keeps the cast within a byte
    // even for a refused value.
    frame.opacity = static_cast<uint8_t>(std::clamp(opacity, 0, 255));
    // Presence is stored apart from the value: a key without "display" leaves the bone's display
    // as it is, whereas "display": 0 switches to the first. The same goes for "z".
    if (json.contains("display")) {
        frame.hasDisplayIndex = true;
        frame.displayIndex = f.integer(json, "display", 0, where);
    }
    if (json.contains("z")) {
        frame.hasZOrder = true;
        frame.zOrder = f.integer(json, "z", 0, where);
    }
    // Keys glide to the next one unless the file says false.
    frame.tween = f.flag(json, "tween", true, where);
    std::string easing = f.text(json, "easing", "linear", where);
    if (!easingNamed(easing, frame.easing)) f.fail(where + ".easing \"" + easing + "\" is not known");
    frame.event = f.text(json, "event", "", where);
}

void readMovements(JsonFields& f, const Json& root, const std::vector<BoneData>& bones,
                   std::vector<MovementData>& movements) {
    const Json* list = f.array(root, "movements", "file");
    // A file without movements is accepted and gives an armature that only has its setup pose.
    if (!list) return;
    std::set<std::string> names;
    for (std::size_t i = 0; i < list->size() && !f.failed(); ++i) {
        const Json& json = (*list)[i];
        std::string where = "movements[" + std::to_string(i) + "]";
        if (!json.is_object()) {
            f.fail(where + " is not an object");
            break;
        }
        MovementData movement;
        movement.name = f.text(json, "name", "", where);
        if (movement.name.empty()) f.fail(where + " has no name");
        if (!names.insert(movement.name).second)
            f.fail(where + " repeats the name \"" + movement.name + "\"");
        where = "movement \"" + movement.name + "\"";
        movement.durationTo = f.integer(json, "durationTo", 0, where);
        if (movement.durationTo < 0) f.fail(where + ".durationTo is negative");
        movement.speed = f.number(json, "speed", 1.0f, where);
        // Playback multiplies its step by the speed, so 0 would freeze the movement and a negative
        // value would run against the forward-only playhead.
        if (movement.speed <= 0.0f) f.fail(where + ".speed is not above 0");
        // A missing or null "loop" keeps the default playTimes of MovementData.
        auto loop = json.find("loop");
        if (loop != json.end() && !loop->is_null()) {
            if (loop->is_boolean()) {
                // Zero stands for endless: true gives 0, false gives 1, and a number such as 3
                // plays three times. Numbers below 1 are refused, so 0 cannot slip in as a count.
                movement.playTimes = loop->get<bool>() ? 0 : 1;
            } else if (engine::JsonFields::isInt(*loop) && loop->get<int>() >= 1) {
                movement.playTimes = loop->get<int>();
            } else {
                f.fail(where + ".loop is neither true, false nor a count of at least 1");
            }
        }
        // Collects the highest key frame over all bones of the movement, as the default for its
        // duration.
        int lastKey = 0;
        const Json* boneTracks = f.object(json, "bones", where);
        if (f.failed()) break;
        if (boneTracks != nullptr) {
            for (auto track = boneTracks->begin(); track != boneTracks->end() && !f.failed(); ++track) {
                const std::string& boneName = track.key();
                std::string trackWhere = where + ".bones." + boneName;
                // The bone found here also supplies the display count for checking the keys below.
                auto known = std::find_if(bones.begin(), bones.end(),
                                          [&](const BoneData& b) { return b.name == boneName; });
                if (known == bones.end()) {
                    f.fail(trackWhere + " names no bone of the file");
                    break;
                }
                // An empty list is refused too, so a track that is present has at least one key.
                if (!track->is_array() || track->empty()) {
                    f.fail(trackWhere + " is not a list of keyframes");
                    break;
                }
                MovementBoneData boneData;
                boneData.boneName = boneName;
                for (std::size_t k = 0; k < track->size() && !f.failed(); ++k) {
                    FrameData frame;
                    readFrame(f, (*track)[k], trackWhere + "[" + std::to_string(k) + "]", frame);
                    // Here -1 is allowed and means that no display shows; with two displays the
                    // valid values are -1, 0 and 1.
                    if (frame.hasDisplayIndex &&
                        (frame.displayIndex < -1 ||
                         frame.displayIndex >= static_cast<int>(known->displays.size()))) {
                        f.fail(trackWhere + "[" + std::to_string(k) +
                               "].display is beyond the bone's displays");
                    }
                    lastKey = std::max(lastKey, frame.frame);
                    boneData.frames.push_back(std::move(frame));
                }
                // Playback searches keys in ascending order, while the file may list them in any.
                // The sort is stable, so of two keys on one frame the one later in the file stays
                // later and wins.
                std::stable_sort(boneData.frames.begin(), boneData.frames.end(),
                                 [](const FrameData& a, const FrameData& b) { return a.frame < b.frame; });
                movement.bones.push_back(std::move(boneData));
            }
        }
        // With last keys at 12 and 30 on two bones the default is 30. A given duration may be
        // shorter: with 20, the event on key 30 is never reached, yet poses still tween towards
        // that key. A longer one holds the last pose.
        movement.duration = f.integer(json, "duration", lastKey, where);
        if (movement.duration < 0) f.fail(where + ".duration is negative");
        movements.push_back(std::move(movement));
    }
}

} // namespace

bool ArmatureFileReader::read(const std::string& text, ArmatureData& data, std::string& error) {
    error.clear();
    // The false argument turns parse exceptions off; broken text comes back as a discarded value
    // instead.
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        error = "not valid JSON";
        return false;
    }
    if (!root.is_object()) {
        error = "the top level is not an object";
        return false;
    }
    JsonFields f(error);
    std::string format = f.text(root, "format", "armature", "file");
    if (format != "armature") f.fail("format \"" + format + "\" is not \"armature\"");
    float frameRate = f.number(root, "frameRate", 24.0f, "file");
    if (frameRate <= 0.0f) f.fail("frameRate is not above 0");
    // Reading goes into local lists, and data is assigned only after the last check, so a failed
    // read leaves it unchanged.
    std::vector<BoneData> bones;
    std::vector<MovementData> movements;
    if (!f.failed()) readBones(f, root, bones);
    if (!f.failed()) readMovements(f, root, bones, movements);
    if (f.failed()) return false;
    data.frameRate_ = frameRate;
    data.bones_ = std::move(bones);
    data.movements_ = std::move(movements);
    return true;
}

} // namespace engine

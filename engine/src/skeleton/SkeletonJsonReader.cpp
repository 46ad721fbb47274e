/*
 * Turns skeleton JSON text into the bones, slots, skins and clips of a SkeletonData.
 * SkeletonJsonReader::read() parses the text and hands the root object to a Reader, which lives
 * for that one call and runs its passes in a fixed order, since later passes turn names into
 * indices through what earlier ones stored. Faults in the content are recorded in one shared
 * JsonFields, whose failed state ends the loops and holds back the passes that follow. Records go
 * into the data as they are read, so a false result can leave it partly filled.
 */
#include "SkeletonJsonReader.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <nlohmann/json.hpp>

#include "Timeline.h"
#include "engine/core/Log.h"
#include "engine/platform/JsonFields.h"
#include "engine/skeleton/BoundingBoxAttachment.h"
#include "engine/skeleton/MeshAttachment.h"
#include "engine/skeleton/RegionAttachment.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// A uint16_t holds the indices 0 to 65535, so a mesh of exactly 65536 vertices still passes.
constexpr std::size_t kMostMeshVertices = 65536;

// A colour field "rrggbbaa" (or "rrggbb"); white when absent.
Color4F readColor(JsonFields& f, const Json& object, const char* key, const std::string& where) {
    std::string hex = f.text(object, key, "ffffffff", where);
    // Six digits get full alpha: "ff8000" becomes "ff8000ff" and yields 1, about 0.502, 0 and 1.
    if (hex.size() == 6) hex += "ff";
    // The digits are checked here because strtol() would not complain: it accepts a leading blank
    // or sign and stops quietly at the first character that is no digit.
    if (hex.size() != 8 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
        f.fail(where + "." + key + " is not a colour rrggbbaa");
        return Color4F::WHITE;
    }
    // Channel i is the pair of digits at 2 * i, so channel 2 of "11223344" is "33", that is 51 /
    // 255 = 0.2.
    auto channel = [&](int i) {
        return static_cast<float>(
                   std::strtol(hex.substr(static_cast<std::size_t>(i) * 2, 2).c_str(), nullptr, 16)) /
               255.0f;
    };
    return Color4F(channel(0), channel(1), channel(2), channel(3));
}

// One run over one parsed file. It keeps references to the file name, the atlas and the data, so
// these must outlive it.
class Reader {
public:
    Reader(const std::string& file, Atlas& atlas, float scale, SkeletonData& data, std::string& error)
        : file_(file), atlas_(atlas), scale_(scale), data_(data), f_(error) {}

    // Slots look up bones, skins look up slots and, for weighted meshes, bones, and animations
    // look up both bones and slots. Moving a pass ahead of one it depends on would make valid
    // names fail.
    bool read(const Json& root) {
        std::string format = f_.text(root, "format", "skeleton", "file");
        if (format != "skeleton") f_.fail("format \"" + format + "\" is not \"skeleton\"");
        if (!f_.failed()) readBones(root);
        if (!f_.failed()) readSlots(root);
        if (!f_.failed()) readSkins(root);
        if (!f_.failed()) readAnimations(root);
        return !f_.failed();
    }

private:
    void readBones(const Json& root) {
        const Json* bones = f_.array(root, "bones", "file");
        // Bones are the one section that must be there; the other passes add no fault of their own
        // when their section comes back null.
        if (!bones) {
            f_.fail("no \"bones\" array");
            return;
        }
        for (std::size_t i = 0; i < bones->size() && !f_.failed(); ++i) {
            const Json& json = (*bones)[i];
            std::string where = "bones[" + std::to_string(i) + "]";
            if (!json.is_object()) {
                f_.fail(where + " is not an object");
                return;
            }
            SkeletonBoneData bone;
            bone.index = static_cast<int>(i);
            bone.name = f_.text(json, "name", "", where);
            if (bone.name.empty()) f_.fail(where + " has no name");
            // This bone is not in the list yet, so a hit can only be an earlier one. Names must be
            // unique because slots, weights and animations refer to bones by name.
            if (data_.findBoneIndex(bone.name) >= 0)
                f_.fail(where + " repeats the bone name \"" + bone.name + "\"");
            std::string parent = f_.text(json, "parent", "", where);
            if (!parent.empty()) {
                // Only bones already pushed are found, so a parent's index is lower than its
                // child's and a bone cannot be its own parent. With "hip" at 0 and "leg" at 1, leg
                // may name hip and gets parent 0, while hip naming leg fails. Code that walks the
                // list front to back therefore meets parents first.
                bone.parent = data_.findBoneIndex(parent);
                if (bone.parent < 0)
                    f_.fail(where + ": parent \"" + parent + "\" is not a bone listed before it");
            }
            bone.length = f_.number(json, "length", 0.0f, where) * scale_;
            bone.x = f_.number(json, "x", 0.0f, where) * scale_;
            bone.y = f_.number(json, "y", 0.0f, where) * scale_;
            // Angles and scale factors carry no length, so scale_ is applied to length, x and y
            // but not to these.
            bone.rotation = f_.number(json, "rotation", 0.0f, where);
            bone.scaleX = f_.number(json, "scaleX", 1.0f, where);
            bone.scaleY = f_.number(json, "scaleY", 1.0f, where);
            // The bone is pushed even if one of its fields failed; the loop then ends on failed()
            // and read() returns false.
            SkeletonJsonReader::bones(data_).push_back(bone);
        }
    }

    void readSlots(const Json& root) {
        const Json* slots = f_.array(root, "slots", "file");
        if (!slots) return;
        for (std::size_t i = 0; i < slots->size() && !f_.failed(); ++i) {
            const Json& json = (*slots)[i];
            std::string where = "slots[" + std::to_string(i) + "]";
            if (!json.is_object()) {
                f_.fail(where + " is not an object");
                return;
            }
            SlotData slot;
            slot.index = static_cast<int>(i);
            slot.name = f_.text(json, "name", "", where);
            if (slot.name.empty()) f_.fail(where + " has no name");
            if (data_.findSlotIndex(slot.name) >= 0)
                f_.fail(where + " repeats the slot name \"" + slot.name + "\"");
            std::string bone = f_.text(json, "bone", "", where);
            // A slot that names no bone fails here as well, because readBones() lets no bone go
            // unnamed.
            slot.bone = data_.findBoneIndex(bone);
            if (slot.bone < 0) f_.fail(where + ": bone \"" + bone + "\" does not exist");
            slot.color = readColor(f_, json, "color", where);
            // Only the name is kept: skins are read after slots, so there is nothing yet to look
            // it up in.
            slot.attachmentName = f_.text(json, "attachment", "", where);
            std::string blend = f_.text(json, "blend", "normal", where);
            if (blend != "normal" && blend != "additive")
                f_.fail(where + ".blend is neither normal nor additive");
            slot.additive = blend == "additive";
            SkeletonJsonReader::slots(data_).push_back(slot);
        }
    }

    void readSkins(const Json& root) {
        const Json* skins = f_.object(root, "skins", "file");
        if (!skins) return;
        // nlohmann::json keeps object members sorted by key, so skins are stored in the order of
        // their names, not in file order.
        for (auto skin = skins->begin(); skin != skins->end() && !f_.failed(); ++skin) {
            std::string where = "skin \"" + skin.key() + "\"";
            if (!skin->is_object()) {
                f_.fail(where + " is not an object");
                return;
            }
            SkeletonSkin* result = SkeletonSkin::create(skin.key());
            for (auto slot = skin->begin(); slot != skin->end() && !f_.failed(); ++slot) {
                int slotIndex = data_.findSlotIndex(slot.key());
                if (slotIndex < 0) {
                    f_.fail(where + " names no slot \"" + slot.key() + "\"");
                    return;
                }
                if (!slot->is_object()) {
                    f_.fail(where + "." + slot.key() + " is not an object");
                    return;
                }
                for (auto entry = slot->begin(); entry != slot->end() && !f_.failed(); ++entry) {
                    // The entry's key is the name the attachment is filed under for this slot, and
                    // also the region name it falls back on when it gives none.
                    Attachment* attachment =
                        readAttachment(*entry, entry.key(), where + "." + slot.key() + "." + entry.key());
                    // A null comes only with a recorded fault, which ends these loops too. An
                    // attachment whose region is missing is not null and is still added.
                    if (attachment) result->addAttachment(slotIndex, entry.key(), attachment);
                }
            }
            SkeletonJsonReader::skins(data_).pushBack(result);
            if (skin.key() == "default") SkeletonJsonReader::setDefaultSkin(data_, result);
        }
    }

    // A missing region is a warning, not a fault as with bones and slots: the caller gets null and
    // goes on with an attachment that has no picture, so one absent image does not reject the
    // skeleton.
    AtlasRegion* region(const std::string& name, const std::string& where) {
        AtlasRegion* found = atlas_.findRegion(name);
        if (!found) {
            ENGINE_LOG_WARN("skeleton",
                            "skeleton %s: %s wants region \"%s\", which atlas %s lacks; it draws nothing",
                            file_.c_str(), where.c_str(), name.c_str(), atlas_.getFile().c_str());
        }
        return found;
    }

    Attachment* readAttachment(const Json& json, const std::string& name, const std::string& where) {
        if (!json.is_object()) {
            f_.fail(where + " is not an object");
            return nullptr;
        }
        std::string type = f_.text(json, "type", "region", where);
        if (type == "region") {
            RegionAttachment* a = RegionAttachment::create(name);
            a->path = f_.text(json, "region", name, where);
            a->x = f_.number(json, "x", 0.0f, where) * scale_;
            a->y = f_.number(json, "y", 0.0f, where) * scale_;
            a->rotation = f_.number(json, "rotation", 0.0f, where);
            a->scaleX = f_.number(json, "scaleX", 1.0f, where);
            a->scaleY = f_.number(json, "scaleY", 1.0f, where);
            a->width = f_.number(json, "width", 0.0f, where) * scale_;
            a->height = f_.number(json, "height", 0.0f, where) * scale_;
            a->color = readColor(f_, json, "color", where);
            // Leaving before the atlas lookup keeps a faulty entry from logging a missing region
            // as well.
            if (f_.failed()) return nullptr;
            AtlasRegion* r = region(a->path, where);
            // Width and height are filled in independently of each other: with an originalWidth of
            // 64, a scale_ of 0.5 and no width in the file, the width becomes 32, while a height
            // that was given stays.
            if (r) {
                // Without a size of its own the attachment takes the region's original size.
                if (a->width <= 0.0f) a->width = static_cast<float>(r->originalWidth) * scale_;
                if (a->height <= 0.0f) a->height = static_cast<float>(r->originalHeight) * scale_;
                a->setRegion(r);
            } else {
                a->updateOffset();
            }
            return a;
        }
        if (type == "mesh") return readMesh(json, name, where);
        if (type == "boundingbox") {
            BoundingBoxAttachment* a = BoundingBoxAttachment::create(name);
            a->vertices = f_.numbers(json, "vertices", where);
            // The numbers are x, y pairs, so an odd count would leave an x without its y.
            if (a->vertices.size() % 2 != 0) f_.fail(where + ".vertices has an odd count");
            for (float& v : a->vertices) v *= scale_;
            return f_.failed() ? nullptr : a;
        }
        f_.fail(where + ".type \"" + type + "\" is not region, mesh or boundingbox");
        return nullptr;
    }

    // The UV list sets the vertex count that triangles and positions or weights are checked
    // against, so it is read before them. A fault does not end the method at once; the failed()
    // test near the end drops the mesh as a whole.
    Attachment* readMesh(const Json& json, const std::string& name, const std::string& where) {
        MeshAttachment* mesh = MeshAttachment::create(name);
        mesh->path = f_.text(json, "region", name, where);
        mesh->color = readColor(f_, json, "color", where);
        mesh->width = f_.number(json, "width", 0.0f, where) * scale_;
        mesh->height = f_.number(json, "height", 0.0f, where) * scale_;
        mesh->regionUVs = f_.numbers(json, "uvs", where);
        if (mesh->regionUVs.empty() || mesh->regionUVs.size() % 2 != 0)
            f_.fail(where + ".uvs is not a list of u, v pairs");
        const std::size_t count = mesh->regionUVs.size() / 2;
        // Triangles index vertices in 16 bits.
        if (count > kMostMeshVertices) f_.fail(where + ".uvs holds more than 65536 vertices");
        // After a fault an empty list stands in, so indices are not checked against a count
        // already refused. Values arrive as floats, which hold whole numbers of this size exactly.
        // With a count of 4, index 3 passes while 4, -1 and 1.5 fail, and the cast to 16 bits then
        // loses nothing.
        for (float t : f_.failed() ? std::vector<float>() : f_.numbers(json, "triangles", where)) {
            if (t < 0.0f || t >= static_cast<float>(count) || t != std::floor(t)) {
                f_.fail(where + ".triangles names a vertex that does not exist");
                break;
            }
            mesh->triangles.push_back(static_cast<uint16_t>(t));
        }
        if (mesh->triangles.size() % 3 != 0) f_.fail(where + ".triangles is not a list of triples");
        // The two branches use different layouts. With weights, vertices holds x, y, weight
        // triples and bones says whom they belong to; without, bones gets nothing and vertices
        // holds one x, y pair per UV pair.
        if (json.contains("weights")) {
            readWeights(json, *mesh, count, where);
        } else {
            mesh->vertices = f_.numbers(json, "vertices", where);
            if (mesh->vertices.size() != mesh->regionUVs.size())
                f_.fail(where + ".vertices does not match its uvs");
            for (float& v : mesh->vertices) v *= scale_;
        }
        if (f_.failed()) return nullptr;
        if (AtlasRegion* r = region(mesh->path, where))
            mesh->setRegion(r);
        else
            mesh->updateUVs();
        return mesh;
    }

    // "weights": one list per vertex of [bone name, x, y, weight] entries.
    void readWeights(const Json& json, MeshAttachment& mesh, std::size_t count, const std::string& where) {
        const Json* weights = f_.array(json, "weights", where);
        if (!weights) return;
        if (weights->size() != count) {
            f_.fail(where + ".weights does not have one list per vertex");
            return;
        }
        for (const Json& vertex : *weights) {
            if (!vertex.is_array() || vertex.empty()) {
                f_.fail(where + ".weights holds a vertex without bones");
                return;
            }
            // Each vertex adds its influence count and then the bone indices to bones, and three
            // floats per influence to vertices. A vertex tied to bones 3 and 5 adds 2, 3, 5 to
            // bones and six floats to vertices. The lists have no other separators, so code
            // reading them must step through both by that count.
            mesh.bones.push_back(static_cast<int>(vertex.size()));
            for (const Json& influence : vertex) {
                // The size is tested before the elements are indexed, and the types before get<>()
                // is called, since that throws on a value of another type.
                if (!influence.is_array() || influence.size() != 4 || !influence[0].is_string() ||
                    !influence[1].is_number() || !influence[2].is_number() || !influence[3].is_number()) {
                    f_.fail(where + ".weights holds an entry that is not [bone, x, y, weight]");
                    return;
                }
                int bone = data_.findBoneIndex(influence[0].get<std::string>());
                if (bone < 0) {
                    f_.fail(where + ".weights names no bone \"" + influence[0].get<std::string>() + "\"");
                    return;
                }
                mesh.bones.push_back(bone);
                // Only the position is a length; the weight is a share and stays unscaled.
                mesh.vertices.push_back(influence[1].get<float>() * scale_);
                mesh.vertices.push_back(influence[2].get<float>() * scale_);
                mesh.vertices.push_back(influence[3].get<float>());
            }
        }
    }

    // Keys: {"time": seconds, values..., "curve": "stepped"} in time order.
    bool readKeys(const Json& list, const std::string& where, CurveTimeline& timeline,
                  const std::function<void(const Json&, CurveTimeline::Key&)>& values) {
        // Refusing an empty list means that a curve timeline which is kept has at least one key.
        if (!list.is_array() || list.empty()) {
            f_.fail(where + " is not a list of keys");
            return false;
        }
        // Starting below zero lets a first key at 0 pass the order test. Equal times pass too,
        // which permits a jump: of two keys at 1.0, the later one counts from 1.0 on.
        float last = -1.0f;
        for (std::size_t i = 0; i < list.size() && !f_.failed(); ++i) {
            const Json& json = list[i];
            std::string at = where + "[" + std::to_string(i) + "]";
            if (!json.is_object()) {
                f_.fail(at + " is not an object");
                return false;
            }
            CurveTimeline::Key key;
            key.time = f_.number(json, "time", 0.0f, at);
            if (key.time < last) f_.fail(at + " comes before the key ahead of it");
            last = key.time;
            std::string curve = f_.text(json, "curve", "linear", at);
            if (curve != "linear" && curve != "stepped") f_.fail(at + ".curve is neither linear nor stepped");
            key.stepped = curve == "stepped";
            // The caller's function fills in the numbers for its kind of timeline; time and curve
            // are read the same way for all curve timelines.
            values(json, key);
            timeline.addKey(key);
        }
        return !f_.failed();
    }

    void readAnimations(const Json& root) {
        const Json* animations = f_.object(root, "animations", "file");
        if (!animations) return;
        for (auto animation = animations->begin(); animation != animations->end() && !f_.failed();
             ++animation) {
            std::string where = "animation \"" + animation.key() + "\"";
            if (!animation->is_object()) {
                f_.fail(where + " is not an object");
                return;
            }
            // Timelines stay local until the whole animation has been read. Any early return
            // destroys them with this vector, so no half-read clip is stored.
            std::vector<std::unique_ptr<Timeline>> timelines;
            float duration = 0.0f;
            // The clip lasts as long as its longest timeline: rotate keys ending at 1.2 and colour
            // keys ending at 0.8 give 1.2. The duration has to be taken before the move, which
            // leaves the pointer null.
            auto keep = [&](std::unique_ptr<Timeline> timeline) {
                duration = std::max(duration, timeline->getDuration());
                timelines.push_back(std::move(timeline));
            };
            if (const Json* bones = f_.object(*animation, "bones", where)) {
                for (auto bone = bones->begin(); bone != bones->end() && !f_.failed(); ++bone) {
                    int index = data_.findBoneIndex(bone.key());
                    std::string at = where + ".bones." + bone.key();
                    if (index < 0 || !bone->is_object()) {
                        f_.fail(at + (index < 0 ? " names no bone" : " is not an object"));
                        return;
                    }
                    for (auto kind = bone->begin(); kind != bone->end() && !f_.failed(); ++kind) {
                        std::string kat = at + "." + kind.key();
                        if (kind.key() == "rotate") {
                            auto t = std::make_unique<RotateTimeline>(index);
                            // readKeys() calls the function only before it returns, so capturing
                            // the local kat by reference is enough. The angle is an offset from
                            // the setup pose, hence the default of 0.
                            if (readKeys(*kind, kat, *t, [&](const Json& j, CurveTimeline::Key& k) {
                                    k.values[0] = f_.number(j, "angle", 0.0f, kat);
                                }))
                                keep(std::move(t));
                        } else if (kind.key() == "translate") {
                            auto t = std::make_unique<TranslateTimeline>(index);
                            if (readKeys(*kind, kat, *t, [&](const Json& j, CurveTimeline::Key& k) {
                                    // Offsets are lengths, so they take scale_ just as the setup
                                    // position does; otherwise the movement would not match the
                                    // size of the skeleton.
                                    k.values[0] = f_.number(j, "x", 0.0f, kat) * scale_;
                                    k.values[1] = f_.number(j, "y", 0.0f, kat) * scale_;
                                }))
                                keep(std::move(t));
                        } else if (kind.key() == "scale") {
                            auto t = std::make_unique<ScaleTimeline>(index);
                            if (readKeys(*kind, kat, *t, [&](const Json& j, CurveTimeline::Key& k) {
                                    // A factor of 1 leaves the setup scale as it is, so a key may
                                    // give just one axis.
                                    k.values[0] = f_.number(j, "x", 1.0f, kat);
                                    k.values[1] = f_.number(j, "y", 1.0f, kat);
                                }))
                                keep(std::move(t));
                        } else {
                            f_.fail(kat + " is not rotate, translate or scale");
                        }
                    }
                }
            }
            if (const Json* slots = f_.object(*animation, "slots", where)) {
                for (auto slot = slots->begin(); slot != slots->end() && !f_.failed(); ++slot) {
                    int index = data_.findSlotIndex(slot.key());
                    std::string at = where + ".slots." + slot.key();
                    if (index < 0 || !slot->is_object()) {
                        f_.fail(at + (index < 0 ? " names no slot" : " is not an object"));
                        return;
                    }
                    for (auto kind = slot->begin(); kind != slot->end() && !f_.failed(); ++kind) {
                        std::string kat = at + "." + kind.key();
                        if (kind.key() == "color") {
                            auto t = std::make_unique<ColorTimeline>(index);
                            if (readKeys(*kind, kat, *t, [&](const Json& j, CurveTimeline::Key& k) {
                                    // A key without a colour reads as opaque white, not as the
                                    // slot's own colour.
                                    Color4F c = readColor(f_, j, "color", kat);
                                    k.values[0] = c.r;
                                    k.values[1] = c.g;
                                    k.values[2] = c.b;
                                    k.values[3] = c.a;
                                }))
                                keep(std::move(t));
                        } else if (kind.key() == "attachment") {
                            // No test comes before keep(), because readAttachmentKeys() returns a
                            // timeline even after a fault; the failed() test below then discards
                            // it.
                            keep(readAttachmentKeys(*kind, kat, index));
                        } else {
                            f_.fail(kat + " is not color or attachment");
                        }
                    }
                }
            }
            if (f_.failed()) return;
            SkeletonJsonReader::animations(data_).push_back(
                std::make_unique<SkeletonClip>(animation.key(), duration, std::move(timelines)));
        }
    }

    // These keys hold a name instead of numbers and have no curve, so they do not go through
    // readKeys(). Names are not checked against the skins here; AttachmentTimeline::apply() looks
    // them up when a key is reached.
    std::unique_ptr<Timeline> readAttachmentKeys(const Json& list, const std::string& where, int slot) {
        auto timeline = std::make_unique<AttachmentTimeline>(slot);
        if (!list.is_array() || list.empty()) {
            f_.fail(where + " is not a list of keys");
            return timeline;
        }
        float last = -1.0f;
        for (std::size_t i = 0; i < list.size(); ++i) {
            std::string at = where + "[" + std::to_string(i) + "]";
            if (!list[i].is_object()) {
                f_.fail(at + " is not an object");
                break;
            }
            float time = f_.number(list[i], "time", 0.0f, at);
            if (time < last) f_.fail(at + " comes before the key ahead of it");
            last = time;
            // A key without a name is valid and clears the slot when it is applied.
            timeline->addKey(time, f_.text(list[i], "name", "", at));
        }
        return timeline;
    }

    const std::string& file_;
    Atlas& atlas_;
    float scale_;
    SkeletonData& data_;
    // Built on the caller's error string and used by all passes, so a fault found deep in one of
    // them is seen by the loops above it.
    JsonFields f_;
};

} // namespace

bool SkeletonJsonReader::read(const std::string& text, const std::string& file, Atlas& atlas, float scale,
                              SkeletonData& data, std::string& error) {
    error.clear();
    // The last argument turns exceptions off: broken text gives a discarded value, which has to be
    // tested before root is used.
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        error = "not valid JSON";
        return false;
    }
    if (!root.is_object()) {
        error = "the top level is not an object";
        return false;
    }
    Reader reader(file, atlas, scale, data, error);
    return reader.read(root);
}

} // namespace engine

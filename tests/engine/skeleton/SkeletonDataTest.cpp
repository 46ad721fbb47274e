/*
 * Loads the doll files that the fixture writes into a scratch folder and checks the atlas regions,
 * slots, skins, attachments and mesh vertices that come out. An atlas forgives a bad line: it logs
 * the line's number, leaves a default and reads on. A skeleton does not: a broken file gives null
 * and one log line naming the file. The failure tests write their file first and open a LogCapture
 * just before loading, so the counted lines belong to the load. Expected numbers follow from the
 * fixture's 64x32 page picture and its two text files.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "SkeletonTestSupport.h"
#include "engine/core/Log.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/MeshAttachment.h"
#include "engine/skeleton/RegionAttachment.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"

using namespace engine;
using namespace skeletontest;

namespace {

// Gives the suite its own name; the base SetUp has written the doll files by the time a test body
// runs, so json_ and atlas_ are ready paths.
class SkeletonDataTest : public SkeletonGLTest {};

TEST_F(SkeletonDataTest, AtlasGivesPagesAndRegionFields) {
    RefPtr<Atlas> atlas(Atlas::createFromFile(atlas_));
    ASSERT_TRUE(atlas);
    // ASSERT rather than EXPECT, since the next line indexes page 0.
    ASSERT_EQ(atlas->getPages().size(), 1u);
    AtlasPage* page = atlas->getPages()[0];
    EXPECT_EQ(page->name, "doll.png");
    EXPECT_EQ(page->width, 64);
    EXPECT_EQ(page->height, 32);
    EXPECT_EQ(page->minFilter, AtlasPage::Filter::Nearest);
    EXPECT_EQ(page->uWrap, AtlasPage::Wrap::ClampToEdge);
    ASSERT_TRUE(page->getTexture());
    EXPECT_EQ(page->getTexture()->getPixelsWide(), 64);
    EXPECT_EQ(atlas->getRegionCount(), 5u);

    AtlasRegion* body = atlas->findRegion("body");
    ASSERT_TRUE(body);
    EXPECT_EQ(body->page.get(), page);
    // Texture coordinates are page pixels divided by the page size: body ends at x 16 and y 16, so
    // 16 / 64 = 0.25 and 16 / 32 = 0.5.
    EXPECT_FLOAT_EQ(body->u2, 0.25f);
    EXPECT_FLOAT_EQ(body->v2, 0.5f);
    EXPECT_EQ(body->originalWidth, 16) << "the original size defaults to the size";
    EXPECT_EQ(body->index, -1);

    // Stored turned: 16 x 8 upright covers 8 x 16 of the page.
    AtlasRegion* arm = atlas->findRegion("arm");
    ASSERT_TRUE(arm);
    EXPECT_TRUE(arm->rotate);
    // The sizes stay upright while the coordinates follow the turned footprint: columns 32 to 40
    // give 32 / 64 = 0.5 and 40 / 64 = 0.625. Adding the upright width of 16 instead would put u2
    // at 48 / 64 = 0.75.
    EXPECT_EQ(arm->width, 16);
    EXPECT_EQ(arm->height, 8);
    EXPECT_FLOAT_EQ(arm->u, 0.5f);
    EXPECT_FLOAT_EQ(arm->u2, 0.625f);
    EXPECT_FLOAT_EQ(arm->v2, 0.5f);

    AtlasRegion* trim = atlas->findRegion("trim");
    ASSERT_TRUE(trim);
    EXPECT_EQ(trim->originalWidth, 16);
    EXPECT_FLOAT_EQ(trim->offsetX, 4.0f);
    EXPECT_EQ(trim->index, 3);
    EXPECT_EQ(atlas->findRegion("nothing"), nullptr);

    // Each read makes new regions: what one skeleton changes, another never sees.
    RefPtr<Atlas> again(Atlas::createFromFile(atlas_));
    // The first atlas is still held here, so both regions are alive and their addresses cannot
    // match through reused memory.
    EXPECT_NE(again->findRegion("body"), body);
    EXPECT_EQ(again->getPages()[0]->getTexture(), page->getTexture()) << "the picture itself is shared";
}

// One faulty atlas text; line is the number, counted from 1, that the log must show. Blank lines
// and comments count too: in "rotate neither way" the empty second line puts the rotate line at 4.
struct BadLine {
    const char* name;
    const char* text;
    int line;
};

TEST_F(SkeletonDataTest, BadAtlasLinesAreLoggedWithTheirNumberAndSkipped) {
    // Each text has one fault and a region r whose remaining lines are good. In the last case the
    // xy line after the refused region belongs to no region and has to stay silent, or the log
    // would hold two lines.
    const std::vector<BadLine> cases = {
        {"size with one number", "page doll.png\nregion r\nxy 1 2\nsize 16\n", 4},
        {"words for numbers", "page doll.png\nregion r\nxy a b\nsize 3 4\n", 3},
        {"rotate neither way", "page doll.png\n\nregion r\nrotate maybe\nsize 3 4\nxy 1 2\n", 4},
        {"unknown filter", "page doll.png\nfilter Blurry Linear\nregion r\nsize 3 4\nxy 1 2\n", 2},
        {"unknown key", "# a comment\npage doll.png\nregion r\ncolour red\nsize 3 4\nxy 1 2\n", 4},
        {"region before a page", "region early\nxy 1 1\npage doll.png\nregion r\nsize 3 4\nxy 1 2\n", 1},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        std::string file = write("bad" + std::to_string(i) + ".atlas", cases[i].text);
        LogCapture log;
        RefPtr<Atlas> atlas(Atlas::createFromFile(file));
        ASSERT_TRUE(atlas) << "a bad line does not spoil the file";
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains("bad" + std::to_string(i) + ".atlas line " + std::to_string(cases[i].line)))
            << log.lines()[0].message;
        AtlasRegion* region = atlas->findRegion("r");
        ASSERT_TRUE(region);
        // Counts r alone, so the refused region early must not have been stored.
        EXPECT_EQ(atlas->getRegionCount(), 1u);
        // The good lines still count; a skipped one leaves its default.
        EXPECT_EQ(region->height, i == 0 ? 0 : 4);
        // Case 1 is the one with "xy a b", so x keeps its default; in the others "xy 1 2" sets it
        // to 1.
        EXPECT_EQ(region->x, i == 1 ? 0 : 1);
        EXPECT_FALSE(region->rotate);
    }
}

// Region numbers come from the file: one past what a whole number holds is refused, and a corner at the
// very end of the range still gives coordinates rather than an overflow.
TEST_F(SkeletonDataTest, AtlasNumbersAtTheEndsOfTheRange) {
    // 2147483647 is the largest 32-bit int, so it is accepted, but adding the width of 16 no
    // longer fits one. 4294967297 is 2^32 + 1 and sits on the seventh line; cut to 32 bits it
    // would read as 1, which the last check tells apart from the default 0.
    std::string file = write("edge.atlas", "page doll.png\nsize 64 32\nregion far\nxy 2147483647 0\nsize 16 16\n"
                                           "region beyond\nxy 4294967297 1\nsize 3 4\n");
    LogCapture log;
    RefPtr<Atlas> atlas(Atlas::createFromFile(file));
    ASSERT_TRUE(atlas);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("edge.atlas line 7"));
    AtlasRegion* far = atlas->findRegion("far");
    ASSERT_TRUE(far);
    // A sum that wrapped would turn negative and put u2 below u. Equal values pass because near
    // 2147483647 / 64, about 33554432, single precision is too coarse to show the extra 16 / 64 =
    // 0.25.
    EXPECT_TRUE(std::isfinite(far->u2));
    EXPECT_GE(far->u2, far->u);
    AtlasRegion* beyond = atlas->findRegion("beyond");
    ASSERT_TRUE(beyond);
    EXPECT_EQ(beyond->x, 0) << "not the number cut to 32 bits";
}

namespace {

// Builds the inside of a JSON array, without brackets. The comma goes in front of every zero but
// the first, as JSON allows no trailing one: a count of 3 gives "0, 0, 0".
std::string manyZeros(std::size_t count) {
    std::string list;
    for (std::size_t i = 0; i < count; ++i) list += i ? ", 0" : "0";
    return list;
}

} // namespace

TEST_F(SkeletonDataTest, BrokenFilesLogOneLineNamingTheFileAndGiveNull) {
    {
        LogCapture log;
        EXPECT_EQ(Atlas::createFromFile(dir_.path() + "missing.atlas"), nullptr);
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains("missing.atlas"));
    }
    {
        std::string empty = write("empty.atlas", "# nothing but a comment\n\n");
        LogCapture log;
        // The skeleton file is good here, so both the failure and the logged name must come from
        // the atlas.
        EXPECT_EQ(SkeletonAnimation::create(json_, empty), nullptr);
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains("empty.atlas"));
    }
    const std::string valid = test::TempDir::read(json_);
    // Returns a copy of the good file with the first match of from replaced, leaving valid
    // untouched for the next case. If the fixture changes and from is no longer found, the check
    // fails and prints it; otherwise the case would quietly load an unbroken file.
    auto edited = [&](const std::string& from, const std::string& to) {
        std::string text = valid;
        std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
        return text;
    };
    // The mesh has eight uv numbers, so four vertices, and 4 is the first index out of range. In
    // the last case 65537 * 2 numbers make 65537 vertices: index 65536 lies within the mesh, so a
    // plain range check would let it through, and cut to 16 bits it would become 0.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"not JSON", "{\"bones\": ["},
        {"no bones", R"({"slots": []})"},
        {"unknown parent", edited(R"("parent": "body", "y": 20)", R"("parent": "neck", "y": 20)")},
        {"slot of no bone", edited(R"("bone": "arm", "attachment")", R"("bone": "leg", "attachment")")},
        {"skin of no slot", edited(R"("trim": {"trim")", R"("tail": {"trim")")},
        {"triangle out of range",
         edited(R"("triangles": [0, 1, 2, 2, 3, 0])", R"("triangles": [0, 1, 2, 2, 3, 4])")},
        {"unknown attachment type", edited(R"("type": "boundingbox")", R"("type": "circle")")},
        {"animation of no bone", edited(R"("wave": {"bones": {"arm")", R"("wave": {"bones": {"leg")")},
        {"bad colour", edited(R"("color": "ffffff00")", R"("color": "white")")},
        {"keys out of order", edited(R"({"time": 1, "angle": 90})", R"({"time": -1, "angle": 90})")},
        // Triangles index vertices in 16 bits: vertex 65536 of a bigger mesh would not fit one.
        {"mesh beyond 16-bit indexes",
         edited(R"("uvs": [0, 1, 0, 0, 1, 0, 1, 1], "triangles": [0, 1, 2, 2, 3, 0])",
                "\"uvs\": [" + manyZeros(65537 * 2) +
                    "], \"triangles\": [0, 1, 65536]")},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].first);
        std::string file = write("broken" + std::to_string(i) + ".json", cases[i].second);
        LogCapture log;
        EXPECT_EQ(SkeletonAnimation::create(file, atlas_), nullptr);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains("broken" + std::to_string(i) + ".json")) << log.lines()[0].message;
    }

    // A region the atlas lacks is no reason to lose the skeleton: that attachment draws nothing.
    std::string ghost = write(
        "ghost.json", edited(R"("trim": {"trim": {"x": -40}})", R"("trim": {"trim": {"region": "ghost"}})"));
    LogCapture log;
    RefPtr<SkeletonAnimation> node(SkeletonAnimation::create(ghost, atlas_));
    ASSERT_TRUE(node);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("ghost"));
}

TEST_F(SkeletonDataTest, SlotsSkinsAndAttachmentsByName) {
    RefPtr<SkeletonAnimation> node(SkeletonAnimation::create(json_, atlas_));
    ASSERT_TRUE(node);
    Skeleton* skeleton = node->getSkeleton();
    SkeletonData* data = skeleton->getData();
    ASSERT_TRUE(data->getDefaultSkin());
    EXPECT_EQ(data->findSkin("red"), data->getSkins()[1]);
    EXPECT_EQ(data->findSkin("blue"), nullptr);

    Slot* head = node->findSlot("head");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->getIndex(), 2);
    EXPECT_EQ(&head->getBone(), node->findBone("head"));
    ASSERT_TRUE(head->getAttachment());
    EXPECT_EQ(head->getAttachment()->getName(), "head");
    auto* region = static_cast<RegionAttachment*>(head->getAttachment());
    ASSERT_TRUE(region->rendererObject);
    EXPECT_EQ(region->rendererObject->name, "head");
    // The attachment points at the region held by the node's own atlas, not at a copy of it.
    EXPECT_EQ(region->rendererObject, node->getAtlas()->findRegion("head"));

    EXPECT_TRUE(node->setAttachment("head", "head2"));
    EXPECT_EQ(head->getAttachment(), node->getAttachment("head", "head2"));
    // Refused for two different reasons: the slot knows no attachment "hat", and there is no slot
    // "tail".
    EXPECT_FALSE(node->setAttachment("head", "hat"));
    EXPECT_FALSE(node->setAttachment("tail", "head"));
    EXPECT_EQ(head->getAttachment()->getName(), "head2") << "a failed change leaves the slot as it was";
    EXPECT_TRUE(node->setAttachment("head", ""));
    EXPECT_EQ(head->getAttachment(), nullptr);

    // Another skin wins over the default skin for what it has.
    node->setToSetupPose();
    // The lines above emptied the head slot, and the setup pose fills it again before the skin
    // changes. The red skin draws the body region on the head; it has nothing for the arm, so the
    // lookup in slot 1 falls back to the default skin.
    ASSERT_TRUE(node->setSkin("red"));
    EXPECT_EQ(static_cast<RegionAttachment*>(head->getAttachment())->rendererObject->name, "body");
    EXPECT_EQ(node->getAttachment("arm", "arm"), data->getDefaultSkin()->getAttachment(1, "arm"));
    EXPECT_FALSE(node->setSkin("blue"));

    head->color.a = 0.0f;
    node->setSlotsToSetupPose();
    EXPECT_EQ(head->color.a, 1.0f);

    // The cast is unchecked and holds only while ribbon is a mesh in doll.json.
    auto* mesh = static_cast<MeshAttachment*>(node->getAttachment("ribbon", "ribbon"));
    ASSERT_TRUE(mesh);
    EXPECT_TRUE(mesh->isWeighted());
    EXPECT_EQ(mesh->getVertexCount(), 4u);
    EXPECT_EQ(node->getAttachment("box", "box")->getType(), AttachmentType::BoundingBox);
}

// The ribbon's last vertex hangs half on the body, half on the arm.
TEST_F(SkeletonDataTest, WeightedMeshFollowsItsBones) {
    RefPtr<SkeletonAnimation> node(SkeletonAnimation::create(json_, atlas_));
    Skeleton* skeleton = node->getSkeleton();
    Slot* slot = node->findSlot("ribbon");
    auto* mesh = static_cast<MeshAttachment*>(slot->getAttachment());
    // Holds x and y for each of the four vertices, so entries 6 and 7 are the last one. It is a
    // snapshot of the current bone pose and has to be computed again after update.
    float world[8];
    mesh->computeWorldVertices(*skeleton, *slot, world);
    EXPECT_NEAR(world[0], 60.0f, 1e-4f);
    EXPECT_NEAR(world[6], 68.0f, 1e-4f);
    EXPECT_NEAR(world[7], -4.0f, 1e-4f);

    // The animation has a key at time 1 with angle 90, so one second of update lands on it.
    node->setAnimation(0, "wave", false);
    node->update(1.0f); // the arm turns a quarter counter-clockwise
    mesh->computeWorldVertices(*skeleton, *slot, world);
    // The arm turns about (20, 0), so vertex 0, which was 40 to the right of that point, ends 40
    // above it.
    EXPECT_NEAR(world[0], 24.0f, 1e-3f);
    EXPECT_NEAR(world[1], 40.0f, 1e-3f);
    // The body's half stays at (68, -4) and the arm's half goes to (24, 48); their mean is (46,
    // 22).
    EXPECT_NEAR(world[6], 46.0f, 1e-3f);
    EXPECT_NEAR(world[7], 22.0f, 1e-3f);
}

} // namespace

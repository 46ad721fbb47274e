#include <gtest/gtest.h>

#include <limits>

#include <string>
#include <vector>

#include "SkeletonTestSupport.h"
#include "engine/core/Log.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/RegionAttachment.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"

using namespace engine;
using namespace drawtest;
using namespace skeletontest;

namespace {

class SkeletonAnimationTest : public SkeletonGLTest {
protected:
    SkeletonAnimation* doll(float x, float y) {
        SkeletonAnimation* node = SkeletonAnimation::create(json_, atlas_);
        if (node) node->setPosition(x, y);
        return node;
    }
};

struct Probe {
    const char* what;
    int x, y;
    Color4B expected;
};

// The doll at (200, 300): body (192..208, 292..308), head (192..208, 312..328), arm (220..236, 296..304)
// white then blue, trimmed square (156..164, 296..304), cape mesh (240..256, 312..328), ribbon mesh
// (260..268, 296..304), flag (112..128, 292..308) white over blue.
TEST_F(SkeletonAnimationTest, DrawsSlotsInPlaceWithRotatedAndTrimmedRegionsAndMeshes) {
    RefPtr<Node> root(Node::create());
    root->addChild(doll(200, 300));
    drawFrame(root);
    const std::vector<Probe> probes = {
        {"body", 200, 300, kRed},
        {"head", 200, 320, kGreen},
        {"arm, upright left", 224, 300, kWhite},
        {"arm, upright right", 232, 300, kBlue},
        {"trimmed part", 160, 300, kYellow},
        {"trimmed away", 153, 300, kBlack},
        {"cape", 248, 320, kGreen},
        {"ribbon", 264, 300, kRed},
        {"flag top", 120, 304, kWhite},
        {"flag bottom", 120, 296, kBlue},
        {"between", 214, 300, kBlack},
    };
    for (const Probe& p : probes) EXPECT_COLOR_NEAR(pixel(p.x, p.y), p.expected) << p.what;
}

TEST_F(SkeletonAnimationTest, SlotColourHidesAndFlipYTurnsThePictureOver) {
    RefPtr<Node> root(Node::create());
    SkeletonAnimation* node = doll(200, 300);
    root->addChild(node);
    Slot* head = node->findSlot("head");
    head->color.a = 0.0f;
    node->findSlot("flag")->flipY = true;
    drawFrame(root);
    EXPECT_COLOR_NEAR(pixel(200, 320), kBlack);
    EXPECT_TRUE(head->getAttachment()) << "hidden, the slot keeps its attachment";
    EXPECT_COLOR_NEAR(pixel(120, 304), kBlue);
    EXPECT_COLOR_NEAR(pixel(120, 296), kWhite);
    head->color = Color4F(1, 1, 1, 0.5f);
    drawFrame(root);
    EXPECT_COLOR_NEAR(pixel(200, 320), Color4B(0, 128, 0, 255));
}

// What the dress-up scenes do to show a picture in a slot: a page of its own on the slot's region.
void showInSlot(SkeletonAnimation* node, const std::string& slotName, Texture2D* texture) {
    auto* attachment = static_cast<RegionAttachment*>(node->findSlot(slotName)->getAttachment());
    AtlasRegion* region = attachment->rendererObject;
    AtlasPage* first = node->getAtlas()->getPages()[0];
    AtlasPage* own = AtlasPage::create("SelfAtlasPage");
    own->format = first->format;
    own->minFilter = first->minFilter;
    own->magFilter = first->magFilter;
    own->rendererObject = texture;
    own->width = texture->getPixelsWide();
    own->height = texture->getPixelsHigh();
    region->width = region->originalWidth = own->width;
    region->height = region->originalHeight = own->height;
    region->offsetX = region->offsetY = 0;
    region->rotate = false;
    region->u = region->v = 0;
    region->u2 = region->v2 = 1;
    region->page = own;
    attachment->setUVs(0, 0, 1, 1, false);
}

TEST_F(SkeletonAnimationTest, SwappedSlotPictureShowsInItsOwnInstanceOnly) {
    RefPtr<Node> root(Node::create());
    SkeletonAnimation* first = doll(200, 300);
    SkeletonAnimation* second = doll(400, 300);
    root->addChild(first);
    root->addChild(second);
    // The arm is stored turned; the new picture shows upright and fills the slot's rectangle.
    showInSlot(first, "arm", quadrantTexture(8, 8));
    showInSlot(first, "head", solidTexture(4, 4, kBlue));
    drawFrame(root);
    EXPECT_COLOR_NEAR(pixel(200, 320), kBlue);
    EXPECT_COLOR_NEAR(pixel(193, 313), kBlue) << "a small picture fills the whole rectangle";
    EXPECT_COLOR_NEAR(pixel(400, 320), kGreen);
    EXPECT_COLOR_NEAR(pixel(222, 302), kRed);
    EXPECT_COLOR_NEAR(pixel(234, 302), kGreen);
    EXPECT_COLOR_NEAR(pixel(222, 297), kBlue);
    EXPECT_COLOR_NEAR(pixel(234, 297), kWhite);
    EXPECT_COLOR_NEAR(pixel(424, 300), kWhite);

    // A page whose texture is replaced draws the new one in every region it holds.
    first->getAtlas()->getPages()[0]->rendererObject = solidTexture(64, 32, kYellow);
    drawFrame(root);
    EXPECT_COLOR_NEAR(pixel(200, 300), kYellow);
    EXPECT_COLOR_NEAR(pixel(200, 320), kBlue) << "the head keeps its own page";
    EXPECT_COLOR_NEAR(pixel(400, 300), kRed);
}

TEST_F(SkeletonAnimationTest, DrawnRegionsRecordTheirCornersInTheParentsCoordinates) {
    RefPtr<Node> root(Node::create());
    Node* holder = Node::create();
    holder->setPosition(1000, 0); // off screen: still drawn, still recorded
    root->addChild(holder);
    SkeletonAnimation* node = doll(200, 300);
    node->setScale(2.0f);
    holder->addChild(node);
    const SlotCorners* body = node->getSlotCorners("body");
    ASSERT_TRUE(body);
    EXPECT_FALSE(body->recorded);
    EXPECT_EQ(node->getSlotCorners("tail"), nullptr);

    drawFrame(root);
    ASSERT_TRUE(body->recorded);
    EXPECT_EQ(body->bl, Vec2(184, 284));
    EXPECT_EQ(body->tl, Vec2(184, 316));
    EXPECT_EQ(body->tr, Vec2(216, 316));
    EXPECT_EQ(body->br, Vec2(216, 284));
    EXPECT_FALSE(node->getSlotCorners("cape")->recorded) << "meshes record no corners";

    // The box of what is shown: every picture from the flag (x -88) to the ribbon (x 68), the head's top
    // (y 28) to the body's bottom (y -8); the bounding-box attachment does not count.
    Rect box = node->getBoundingBox();
    EXPECT_FLOAT_EQ(box.origin.x, 200 - 2 * 88);
    EXPECT_FLOAT_EQ(box.origin.y, 300 - 2 * 8);
    EXPECT_FLOAT_EQ(box.size.width, 2 * 156);
    EXPECT_FLOAT_EQ(box.size.height, 2 * 36);
    node->findSlot("flag")->color.a = 0.0f;
    EXPECT_FLOAT_EQ(node->getBoundingBox().origin.x, 200 - 2 * 44) << "a hidden slot shows nothing";
}

TEST_F(SkeletonAnimationTest, QueuedAnimationStartsWhenTheOneBeforeEnds) {
    RefPtr<SkeletonAnimation> node(doll(0, 0));
    std::vector<std::string> events;
    node->setStartListener([&](int track) { events.push_back("start " + std::to_string(track)); });
    node->setCompleteListener([&](int track, int loops) {
        events.push_back("complete " + std::to_string(track) + " x" + std::to_string(loops));
    });
    node->setEndListener([&](int track) { events.push_back("end " + std::to_string(track)); });
    SkeletonBone* root = node->findBone("root");
    SkeletonBone* arm = node->findBone("arm");

    ASSERT_TRUE(node->setAnimation(0, "hop", false));
    ASSERT_TRUE(node->addAnimation(0, "wave", true, 0.0f));
    node->update(0.5f);
    EXPECT_EQ(node->getCurrent()->getAnimation()->getName(), "hop");
    EXPECT_FLOAT_EQ(root->worldY, 20.0f);
    node->update(0.6f);
    EXPECT_EQ(node->getCurrent()->getAnimation()->getName(), "wave");
    EXPECT_NEAR(node->getCurrent()->getTime(), 0.1f, 1e-5f);
    EXPECT_NEAR(arm->rotation, 9.0f, 1e-3f);
    EXPECT_FLOAT_EQ(root->worldY, 0.0f) << "bones the new animation does not key return to the setup pose";
    EXPECT_FLOAT_EQ(node->findBone("body")->scaleX, 1.0f);
    const std::vector<std::string> expected = {"start 0", "complete 0 x1", "end 0", "start 0"};
    EXPECT_EQ(events, expected);

    // On an empty track a queued animation waits for its delay; after a looping one, for its first play.
    events.clear();
    node->addAnimation(1, "nod", false, 0.5f);
    node->addAnimation(0, "hop", false, 0.25f);
    node->update(0.4f);
    EXPECT_EQ(node->findSlot("head")->getAttachment()->getName(), "head");
    EXPECT_LT(node->getCurrent(1)->getTime(), 0.0f);
    node->update(0.4f);
    EXPECT_EQ(node->findSlot("head")->getAttachment()->getName(), "head2");
    EXPECT_EQ(node->getCurrent(0)->getAnimation()->getName(), "wave");
    node->update(0.4f);
    EXPECT_EQ(node->getCurrent(0)->getAnimation()->getName(), "hop");
    EXPECT_NEAR(node->getCurrent(0)->getTime(), 0.05f, 1e-5f);
}

// A file may make an animation last a tiny fraction of a frame: a looping one then completes billions of
// times a step, which must neither overflow the count nor queue an event for each lap.
TEST_F(SkeletonAnimationTest, AnAnimationFarShorterThanAFrameReportsAFewLapsAStep) {
    const std::string file = write("blink.json", R"({"bones": [{"name": "root"}],
        "animations": {"blink": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 1e-30, "angle": 5}]}}}}})");
    RefPtr<SkeletonAnimation> node(SkeletonAnimation::create(file, atlas_));
    ASSERT_TRUE(node);
    std::vector<int> counts;
    node->setCompleteListener([&](int, int loops) { counts.push_back(loops); });
    ASSERT_TRUE(node->setAnimation(0, "blink", true));
    node->update(1.0f / 60);
    ASSERT_EQ(counts.size(), 4u);
    EXPECT_EQ(counts[2], 3);
    EXPECT_EQ(counts[3], std::numeric_limits<int>::max()) << "the count reached, within an int";
    node->update(1.0f / 60);
    EXPECT_EQ(counts.size(), 4u) << "no lap is counted twice";
}

TEST_F(SkeletonAnimationTest, KeysOfSlotsAndBonesPoseTheSkeleton) {
    RefPtr<SkeletonAnimation> node(doll(0, 0));
    Slot* head = node->findSlot("head");
    node->setAnimation(0, "nod", true);
    node->update(0.25f);
    EXPECT_EQ(head->getAttachment()->getName(), "head2");
    EXPECT_NEAR(node->findBone("head")->worldY, 25.0f, 1e-4f);
    EXPECT_NEAR(head->color.a, 0.5f, 1e-4f);
    // Between keys an attachment the game chose stays.
    node->setAttachment("head", "head");
    node->update(0.1f);
    EXPECT_EQ(head->getAttachment()->getName(), "head");
    node->update(0.2f); // loops back past the key at 0
    EXPECT_EQ(head->getAttachment()->getName(), "head");
    node->update(0.2f);
    EXPECT_EQ(head->getAttachment()->getName(), "head2");

    // A stepped key holds until the next one.
    node->setAnimation(0, "hop", false);
    node->update(0.9f);
    EXPECT_FLOAT_EQ(node->findBone("body")->scaleX, 1.0f);
    node->update(0.2f);
    EXPECT_FLOAT_EQ(node->findBone("body")->scaleX, 2.0f);
}

TEST_F(SkeletonAnimationTest, MissingAnimationLogsOnceAndLeavesTheSetupPose) {
    RefPtr<SkeletonAnimation> node(doll(0, 0));
    LogCapture log;
    EXPECT_EQ(node->setAnimation(0, "animations", true), nullptr);
    EXPECT_EQ(node->addAnimation(0, "animations", true), nullptr);
    node->update(0.5f);
    EXPECT_EQ(node->getCurrent(0), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("animations"));
    EXPECT_TRUE(log.contains("doll.json"));
    EXPECT_FLOAT_EQ(node->findBone("head")->worldY, 20.0f);
    EXPECT_FLOAT_EQ(node->findBone("arm")->rotation, 0.0f);

    // A track that plays keeps playing when asked for a missing name.
    node->setAnimation(0, "wave", true);
    node->setAnimation(0, "animations", true);
    node->update(0.5f);
    EXPECT_EQ(node->getCurrent(0)->getAnimation()->getName(), "wave");
    EXPECT_EQ(log.lines().size(), 1u);
}

} // namespace

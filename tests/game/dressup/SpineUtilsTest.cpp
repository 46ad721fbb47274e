#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "dressup/SpineUtils.h"
#include "engine/core/Log.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Texture2D.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/AtlasRegion.h"
#include "engine/skeleton/MeshAttachment.h"
#include "engine/skeleton/RegionAttachment.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/Slot.h"
#include "support/GLTestSupport.h"

using namespace engine;
using gltest::kBlue;
using gltest::kGreen;
using gltest::kRed;
using gltest::kWhite;

namespace {

const Color4B kYellow(255, 255, 0, 255);

// One slot per attachment kind, each on a region of its own (all yellow on the page), the skeleton at
// (200, 300): "plain" region 112..128 x 292..308; "turned" region stored rotated, 152..168 x 296..304;
// "cut" trimmed region (8 x 8 in a 16 x 16 box) 192..208 x 292..308; "sheet" mesh 230..246 x 292..308;
// "skin" mesh weighted over two bones 260..276 x 292..308; "box" a bounding box; "empty" shows nothing.
const char* kAtlas = R"(page %PAGE%
size 64 32
filter Nearest Nearest

region plain
xy 0 0
size 16 16

region turned
rotate true
xy 16 0
size 16 8

region cut
xy 24 0
size 8 8
orig 16 16
offset 4 4

region sheet
xy 32 0
size 16 16

region skin
xy 48 0
size 16 16
)";

const char* kSkeleton = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 76}],
  "slots": [
    {"name": "plain", "bone": "root", "attachment": "plain"},
    {"name": "turned", "bone": "root", "attachment": "turned"},
    {"name": "cut", "bone": "root", "attachment": "cut"},
    {"name": "sheet", "bone": "root", "attachment": "sheet"},
    {"name": "skin", "bone": "root", "attachment": "skin"},
    {"name": "box", "bone": "root", "attachment": "box"},
    {"name": "empty", "bone": "root"}
  ],
  "skins": {"default": {
    "plain": {"plain": {"x": -80, "width": 16, "height": 16}},
    "turned": {"turned": {"x": -40, "width": 16, "height": 8}},
    "cut": {"cut": {}},
    "sheet": {"sheet": {"type": "mesh", "uvs": [0, 1, 0, 0, 1, 0, 1, 1], "triangles": [0, 1, 2, 2, 3, 0],
                        "vertices": [30, -8, 30, 8, 46, 8, 46, -8]}},
    "skin": {"skin": {"type": "mesh", "uvs": [0, 1, 0, 0, 1, 0, 1, 1], "triangles": [0, 1, 2, 2, 3, 0],
                      "weights": [[["root", 60, -8, 1]], [["root", 60, 8, 1]], [["arm", 0, 8, 1]],
                                  [["arm", 0, -8, 0.5], ["root", 76, -8, 0.5]]]}},
    "box": {"box": {"type": "boundingbox", "vertices": [-100, -100, 100, -100, 100, 100]}}
  }}
})";

struct Box {
    int left, bottom, right, top;
};

class SpineUtilsTest : public gltest::GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        if (IsSkipped()) return;
        SpineUtils::clearDisplayTexs();
    }
    void TearDown() override {
        if (!IsSkipped()) SpineUtils::clearDisplayTexs();
        GLTest::TearDown();
    }

    // The skeleton's files in the scratch folder; `pageName` names its page picture.
    SkeletonAnimation* model(const std::string& pageName = "parts.png") {
        std::string atlas = kAtlas;
        atlas.replace(atlas.find("%PAGE%"), 6, pageName);
        // Pictures are written by their extension; the page may carry a name without one.
        const std::string written = writePicture("page.png", 64, 32, kYellow);
        std::filesystem::copy_file(written, scratchFolder() + pageName,
                                   std::filesystem::copy_options::overwrite_existing);
        write("parts.atlas", atlas);
        write("parts.json", kSkeleton);
        SkeletonAnimation* node =
            SkeletonAnimation::create(scratchFolder() + "parts.json", scratchFolder() + "parts.atlas");
        if (node != nullptr) node->setPosition(200, 300);
        return node;
    }
    void write(const std::string& name, const std::string& text) {
        std::ofstream(scratchFolder() + name) << text;
    }
    // The four quadrants of the swapped picture, each probed 3 pixels in from its corner of `box`.
    void expectQuadrants(const Box& box, const char* what) {
        EXPECT_COLOR_NEAR(pixel(box.left + 3, box.top - 3), kRed) << what << " top left";
        EXPECT_COLOR_NEAR(pixel(box.right - 3, box.top - 3), kGreen) << what << " top right";
        EXPECT_COLOR_NEAR(pixel(box.left + 3, box.bottom + 3), kBlue) << what << " bottom left";
        EXPECT_COLOR_NEAR(pixel(box.right - 3, box.bottom + 3), kWhite) << what << " bottom right";
    }
    static AtlasRegion* regionOf(SkeletonAnimation* node, const std::string& slot) {
        Attachment* a = node->findSlot(slot)->getAttachment();
        if (a->getType() == AttachmentType::Region) return static_cast<RegionAttachment*>(a)->rendererObject;
        return static_cast<MeshAttachment*>(a)->rendererObject;
    }
};

// Region, rotated region, trimmed region, mesh and weighted mesh all draw the whole new picture upright
// over the slot's own shape, each on a page of its own that covers the picture.
TEST_F(SpineUtilsTest, EveryDrawnAttachmentKindShowsTheWholePictureUpright) {
    RefPtr<SkeletonAnimation> node(model());
    ASSERT_TRUE(node);
    const struct {
        const char* slot;
        Box box;
    } cases[] = {
        {"plain", {112, 292, 128, 308}}, {"turned", {152, 296, 168, 304}}, {"cut", {192, 292, 208, 308}},
        {"sheet", {230, 292, 246, 308}}, {"skin", {260, 292, 276, 308}},
    };
    RefPtr<Texture2D> picture(gltest::quadrantTexture(8, 8));
    for (const auto& c : cases) SpineUtils::changeDisplay(node.get(), c.slot, picture.get());
    drawFrame(node.get());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        expectQuadrants(c.box, c.slot);
        AtlasRegion* region = regionOf(node.get(), c.slot);
        EXPECT_TRUE(SpineUtils::isOwnPage(node->getAtlas(), region->page.get()));
        EXPECT_EQ(region->page->name, "SelfAtlasPage");
        EXPECT_EQ(region->page->getTexture(), picture.get());
        EXPECT_EQ(region->page->width, 8);
        EXPECT_EQ(region->page->minFilter, AtlasPage::Filter::Nearest) << "sampling copied from the first page";
        EXPECT_EQ(region->width, 8);
        EXPECT_EQ(region->originalHeight, 8);
        EXPECT_FALSE(region->rotate);
        EXPECT_FLOAT_EQ(region->u2, 1.0f);
        EXPECT_FLOAT_EQ(region->v2, 1.0f);
    }
    auto* plain = static_cast<RegionAttachment*>(node->findSlot("plain")->getAttachment());
    const float whole[8] = {0, 1, 0, 0, 1, 0, 1, 1};
    for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(plain->uvs[i], whole[i]);
    EXPECT_FLOAT_EQ(plain->width, 16.0f) << "the attachment keeps its size";
    EXPECT_EQ(SpineUtils::keptTextureCount(), 1u);
    EXPECT_EQ(node->getAtlas()->getPages().size(), 1u) << "own pages do not join the atlas's list";
}

// Bounding boxes, empty slots, missing slots and pictures that do not load change nothing; only the empty
// slot says so.
TEST_F(SpineUtilsTest, AttachmentsThatDrawNoPictureAndMissingSlotsChangeNothing) {
    RefPtr<SkeletonAnimation> node(model());
    ASSERT_TRUE(node);
    RefPtr<Texture2D> picture(gltest::quadrantTexture(8, 8));
    {
        LogCapture log;
        SpineUtils::changeDisplay(node.get(), "box", picture.get());
        SpineUtils::changeDisplay(node.get(), "tail", picture.get());
        EXPECT_TRUE(log.lines().empty());
    }
    {
        LogCapture log;
        SpineUtils::changeDisplay(node.get(), "empty", picture.get());
        EXPECT_EQ(log.count("==== attachment is nullptr ===="), 1);
    }
    EXPECT_EQ(node->findSlot("empty")->getAttachment(), nullptr);
    EXPECT_TRUE(SpineUtils::isKept(picture.get())) << "the texture is kept before the slot is looked at";

    SpineUtils::clearDisplayTexs();
    SpineUtils::changeDisplay(node.get(), "plain", std::string("no/such/picture.png"));
    EXPECT_EQ(SpineUtils::keptTextureCount(), 0u);
    drawFrame(node.get());
    EXPECT_COLOR_NEAR(pixel(120, 300), kYellow);
    EXPECT_FALSE(SpineUtils::isOwnPage(node->getAtlas(), regionOf(node.get(), "plain")->page.get()));
}

// A second swap of a slot replaces its own page, which goes with the region's reference; both pictures stay
// kept. A real page of the atlas that happens to carry the own pages' name is never freed by a swap.
TEST_F(SpineUtilsTest, ASecondSwapReplacesTheOwnPageAndNeverFreesAnAtlasPage) {
    RefPtr<SkeletonAnimation> node(model("SelfAtlasPage"));
    ASSERT_TRUE(node);
    RefPtr<AtlasPage> atlasPage(node->getAtlas()->getPages()[0]);
    EXPECT_EQ(atlasPage->name, "SelfAtlasPage");
    RefPtr<Texture2D> first(gltest::solidTexture(4, 4, kBlue));
    RefPtr<Texture2D> second(gltest::quadrantTexture(8, 8));

    SpineUtils::changeDisplay(node.get(), "plain", first.get());
    RefPtr<AtlasPage> firstPage(regionOf(node.get(), "plain")->page.get());
    const unsigned held = firstPage->getReferenceCount();
    SpineUtils::changeDisplay(node.get(), "plain", second.get());
    EXPECT_EQ(firstPage->getReferenceCount(), held - 1) << "the region let go of its first own page";
    EXPECT_NE(regionOf(node.get(), "plain")->page.get(), firstPage.get());
    EXPECT_TRUE(SpineUtils::isKept(first.get()));
    EXPECT_TRUE(SpineUtils::isKept(second.get()));
    EXPECT_EQ(SpineUtils::keptTextureCount(), 2u);

    SpineUtils::changeDisplay(node.get(), "turned", first.get());
    EXPECT_EQ(SpineUtils::keptTextureCount(), 2u) << "a texture is kept once";
    EXPECT_GE(atlasPage->getReferenceCount(), 2u) << "the atlas still holds its page";
    drawFrame(node.get());
    EXPECT_COLOR_NEAR(pixel(196, 296), kYellow) << "the other regions still draw the atlas page";
    expectQuadrants({112, 292, 128, 308}, "plain");
}

// Each skeleton node has its own atlas, so a swap in one never shows in another made from the same files.
TEST_F(SpineUtilsTest, ASwapShowsInItsOwnSkeletonOnly) {
    RefPtr<Node> root(Node::create());
    SkeletonAnimation* swapped = model();
    SkeletonAnimation* other = model();
    ASSERT_TRUE(swapped && other);
    other->setPosition(200, 500);
    root->addChild(swapped);
    root->addChild(other);
    SpineUtils::changeDisplay(swapped, "plain", gltest::quadrantTexture(8, 8));
    drawFrame(root.get());
    expectQuadrants({112, 292, 128, 308}, "swapped");
    EXPECT_COLOR_NEAR(pixel(115, 505), kYellow);
    EXPECT_COLOR_NEAR(pixel(125, 495), kYellow);
}

// A render texture's picture is stored bottom row first: its own form flips the slot so it stands upright,
// and the next ordinary picture in the slot is drawn unflipped again.
TEST_F(SpineUtilsTest, RenderTexturePicturesStandUprightAndTheFlipGoesWithTheNextPicture) {
    RefPtr<SkeletonAnimation> node(model());
    ASSERT_TRUE(node);
    // The quadrants stored upside down, as framebuffer rows are.
    RefPtr<Texture2D> bottomUp(gltest::makeTexture(8, 8, [](int x, int y) {
        const bool top = y >= 4;
        if (top) return x < 4 ? kRed : kGreen;
        return x < 4 ? kBlue : kWhite;
    }));
    for (const char* slot : {"plain", "sheet"}) SpineUtils::changeDisplayByRendertextrure(node.get(), slot, bottomUp.get());
    drawFrame(node.get());
    expectQuadrants({112, 292, 128, 308}, "region");
    expectQuadrants({230, 292, 246, 308}, "mesh");
    EXPECT_TRUE(node->findSlot("plain")->flipY);

    SpineUtils::changeDisplay(node.get(), "plain", gltest::quadrantTexture(8, 8));
    EXPECT_FALSE(node->findSlot("plain")->flipY);
    drawFrame(node.get());
    expectQuadrants({112, 292, 128, 308}, "region again");
}

TEST_F(SpineUtilsTest, PointsInSlotFollowTheRecordedQuad) {
    RefPtr<SkeletonAnimation> node(model());
    ASSERT_TRUE(node);
    Slot* plain = node->findSlot("plain");
    EXPECT_FALSE(SpineUtils::isPointInSlot(plain, Vec2(120, 300))) << "nothing recorded before a draw";
    node->setRotation(-45.0f); // turned counter-clockwise: the quad is a diamond around its centre
    drawFrame(node.get());
    ASSERT_TRUE(plain->corners.recorded);
    const Vec2 centre = (plain->corners.bl + plain->corners.tr) * 0.5f;
    EXPECT_TRUE(SpineUtils::isPointInSlot(plain, centre));
    EXPECT_TRUE(SpineUtils::isPointInSlot(plain, centre + Vec2(10, 0)));
    EXPECT_FALSE(SpineUtils::isPointInSlot(plain, centre + Vec2(9, 9))) << "inside the box, outside the diamond";
    EXPECT_FALSE(SpineUtils::isPointInSlot(plain, centre + Vec2(30, 0)));
    EXPECT_FALSE(SpineUtils::isPointInSlot(nullptr, centre));
}

TEST_F(SpineUtilsTest, AnEdgeCountsWhenTheRayFromThePointCrossesIt) {
    const struct {
        Vec2 a, b, p;
        int counted;
        const char* what;
    } cases[] = {
        {{10, 0}, {10, 10}, {5, 5}, 1, "upright edge to the right"},
        {{10, 0}, {10, 10}, {15, 5}, 0, "upright edge to the left"},
        {{0, 0}, {10, 10}, {2, 5}, 1, "slanted edge to the right at that height"},
        {{0, 0}, {10, 10}, {6, 5}, 0, "slanted edge to the left at that height"},
        {{0, 0}, {10, 0}, {-5, 0}, 0, "a level edge never counts"},
        {{10, 0}, {10, 10}, {5, 0}, 0, "at the edge's lower end"},
        {{10, 10}, {10, 0}, {5, 0}, 0, "at the lower end, ends given the other way"},
        {{10, 0}, {10, 10}, {5, 10}, 1, "at the upper end"},
        {{10, 0}, {10, 10}, {5, 11}, 0, "above the edge"},
    };
    for (const auto& c : cases) {
        int counter = 3;
        SpineUtils::isCross(c.a, c.b, c.p, counter);
        EXPECT_EQ(counter, 3 + c.counted) << c.what;
    }
}

} // namespace

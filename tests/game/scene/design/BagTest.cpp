// The paintable bag on pictures of its own: a 64 x 48 shape whose region map is red on the left (x 0..23),
// green in the middle (24..39) and transparent on the right, standing at (200, 300), so its base picture
// covers x 168..232 and y 276..324 and canvas pixels match base pixels.
#include "engine/draw/Sprite.h"
#include "scene/design/Bag.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/RefPtr.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/Sprite.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "game/widgets/WidgetTestSupport.h"
#include "scribble/ScribblePatternNode.h"

using engine::Color4B;
using engine::Vec2;

namespace {

const Vec2 kBagPoint(200, 300);
const Vec2 kCorner(168, 276);  // the base picture's bottom-left corner in the world
const Color4B kPaint(0, 0, 255, 255);

// Every test works with touches in world points, given as kCorner plus a point of the base
// picture. The bag is added unscaled, so the same numbers serve as canvas pixels when the painted
// image is read back.
class BagTest : public widgettest::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // A skip raised in the base SetUp does not return from this one, so it has to be asked for
        // before any picture is written.
        if (IsSkipped()) return;
        picture("bag2/1/2.png", 64, 48, engine::Color4B(250, 250, 250, 255));
        picture("bag2/1/1.png", 64, 48, gltest::kClear);
        // The colour depends on x alone, which gives three upright bands of 24, 16 and 24 pixels.
        // A horizontal stroke therefore crosses them in the order red, green, transparent.
        writePicture("bag2/1/3.png", 64, 48, [](int x, int) {
            return x < 24 ? gltest::kRed : x < 40 ? gltest::kGreen : gltest::kClear;
        });
        // Written straight into the resource root, which is the scratch folder here.
        picture("pen/del_empty_brush.png", 6, 6, gltest::kWhite);
        picture("particle/spark.png", 8, 8, gltest::kWhite);
        // Each effect file holds just a particle count, a lifespan and the name of the small
        // picture written above.
        for (const char* name : {"particle/bling_lip.plist", "particle/paint_heart.plist", "particle/paint_star.plist"}) {
            std::ofstream(resourceRoot() + name)
                << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>maxParticles</key><integer>5</integer>"
                   "<key>particleLifespan</key><real>0.5</real><key>textureFileName</key><string>spark.png</string>"
                   "</dict></plist>\n";
        }
    }

    // The scene keeps the bag alive, so the returned plain pointer is good until the bag is
    // removed from its parent. The category is set before the canvas is asked for its paint, and
    // painting is switched last, so a test can pass false and get a bag that is complete but takes
    // no strokes.
    Bag* makeBag(bool painting = true) {
        Bag* bag = Bag::create(301);
        bag->setPosition(kBagPoint);
        scene()->addChild(bag);
        bag->setCategoryId(1);
        bag->getCanvas()->useTarget(engine::Color4F(kPaint));
        bag->setEnableScribble(painting);
        return bag;
    }
    static engine::RefPtr<engine::Image> canvasOf(const Bag* bag) {
        return engine::RefPtr<engine::Image>(bag->getCanvas()->getCanvas()->newImage());
    }
    /// Canvas pixel (x, y), y up, as base picture points run.
    static Color4B at(const engine::Image* image, int x, int y) {
        // Image rows run from the top while the tests count from the bottom, hence the flip: in a
        // picture 48 high, y 0 is row 47 and y 20 is row 27. A y of 48 would give row -1, so
        // callers stay below the height.
        return gltest::imagePixel(image, x, image->getHeight() - 1 - y);
    }
    static int paintedPixels(const engine::Image* image) {
        // Any alpha above zero counts, so a faint brush edge is enough to fail a test that expects
        // an empty canvas.
        int count = 0;
        for (int y = 0; y < image->getHeight(); ++y) {
            for (int x = 0; x < image->getWidth(); ++x) count += at(image, x, y).a > 0 ? 1 : 0;
        }
        return count;
    }
    static int particles(const Bag* bag) {
        int count = 0;
        // Only direct children are looked at, and all particles share one tag, so a second one
        // left behind would show up as a count of 2.
        for (const engine::Node* child : bag->getChildren()) count += child->getTag() == Bag::kParticleTag ? 1 : 0;
        return count;
    }
};

TEST_F(BagTest, AStrokePaintsOnlyWhenItsFirstTouchLandsOnAColouredPixelOfTheBase) {
    struct Case {
        const char* where;
        Vec2 point;  // in base picture points
        bool paints;
    };
    // The edges belong to the picture: y 48 is one past the last pixel row, 47, and must still
    // claim the touch, while 49 must not. The point (50, 24) lies inside the rectangle but beyond
    // x 39, where the region map has no colour.
    const Case cases[] = {
        {"inside the red region", {10, 24}, true},
        {"on the left edge", {0, 24}, true},
        {"on the top edge", {10, 48}, true},
        {"just left of the picture", {-1, 24}, false},
        {"just above the picture", {10, 49}, false},
        {"on a transparent pixel", {50, 24}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // Each case gets its own bag, so neither ink nor a claimed touch carries over from the
        // case before.
        Bag* bag = makeBag();
        const Vec2 start = kCorner + c.point;
        began(1, start);
        // The decision is made when the touch begins, so it can be read before any move.
        EXPECT_EQ(bag->isPainting(), c.paints);
        EXPECT_EQ(particles(bag), c.paints ? 1 : 0);
        // The moves head into the red region: they paint only for a touch that was claimed.
        moved(1, kCorner + Vec2(12, 20));
        moved(1, kCorner + Vec2(16, 20));
        engine::RefPtr<engine::Image> image = canvasOf(bag);
        if (c.paints) {
            // This is the end point of the second move, well inside the red band, so the full
            // paint colour is expected and not a soft edge.
            EXPECT_COLOR_NEAR(at(image.get(), 16, 20), kPaint);
        } else {
            EXPECT_EQ(paintedPixels(image.get()), 0);
        }
        ended(1, kCorner + Vec2(16, 20));
        EXPECT_EQ(particles(bag), 0) << "the particle goes with the finger";
        // The bag leaves the scene so that it cannot answer the touches meant for the next case's
        // bag at the same spot.
        bag->removeFromParent();
    }
}

TEST_F(BagTest, AStrokeAcrossTwoRegionsColoursOnlyTheFirst) {
    Bag* bag = makeBag();
    began(1, kCorner + Vec2(6, 24));
    // The moves run from x 10 to 58 in steps of 4, and the touch ends at 60. The finger thus
    // passes through green from 24 on and through the transparent part from 40 on, without being
    // lifted.
    for (float x = 10; x <= 60; x += 4) moved(1, kCorner + Vec2(x, 24));
    ended(1, kCorner + Vec2(60, 24));
    // The colour found under the first touch stays readable after the stroke has ended, although
    // the finger finished over a transparent pixel.
    EXPECT_EQ(bag->getTouchedColor(), gltest::kRed);

    engine::RefPtr<engine::Image> image = canvasOf(bag);
    // The samples are x 6 to 21 here and 25 to 61 below. Pixels 22 to 24, at the border between
    // red and green, are left unchecked.
    for (int x = 6; x < 22; x += 3) EXPECT_COLOR_NEAR(at(image.get(), x, 24), kPaint) << x;
    for (int x = 25; x < 64; x += 3) EXPECT_EQ(at(image.get(), x, 24).a, 0) << x;

    // A stroke that starts in the green region keeps to it.
    began(1, kCorner + Vec2(30, 10));
    moved(1, kCorner + Vec2(2, 10));
    ended(1, kCorner + Vec2(2, 10));
    // The earlier image is a copy from before this stroke, so the canvas has to be read again.
    image = canvasOf(bag);
    EXPECT_COLOR_NEAR(at(image.get(), 30, 10), kPaint);
    EXPECT_EQ(at(image.get(), 10, 10).a, 0);
}

TEST_F(BagTest, OneParticleFollowsTheFingerAndItsCategoryPicksIt) {
    Bag* bag = makeBag();
    began(1, kCorner + Vec2(10, 24));
    // Both touches land on coloured pixels, red and green, so each could start a particle if the
    // bag did not limit them to one.
    began(2, kCorner + Vec2(30, 24));
    EXPECT_EQ(particles(bag), 1) << "a second painting touch starts no second particle";
    moved(1, kCorner + Vec2(14, 30));
    // The finger is at (168 + 14, 276 + 30) = (182, 306) in the world. Less the bag's place (200,
    // 300) that gives (-18, 6).
    EXPECT_EQ(bag->getChildByTag(Bag::kParticleTag)->getPosition(), Vec2(-18, 6)) << "in the bag's own space";
    ended(2, kCorner + Vec2(30, 24));
    ended(1, kCorner + Vec2(14, 30));

    // A cancelled touch leaves its particle until the next painting touch ends.
    began(1, kCorner + Vec2(10, 24));
    cancelled(1, kCorner + Vec2(10, 24));
    EXPECT_EQ(particles(bag), 1);
    // The particle left by the cancelled touch is still there when this one begins. The count of 0
    // after the end shows that neither an old nor a new one remains.
    began(1, kCorner + Vec2(10, 24));
    ended(1, kCorner + Vec2(10, 24));
    EXPECT_EQ(particles(bag), 0);
}

TEST_F(BagTest, SwitchedOffTheBagTakesNoTouchAtAll) {
    Bag* bag = makeBag(false);
    int ends = 0;
    // The counter tells whether the end of a touch reaches the callback, which must not happen for
    // a touch the bag did not claim.
    bag->endTouchCallback = [&ends] { ++ends; };
    began(1, kCorner + Vec2(10, 24));
    moved(1, kCorner + Vec2(14, 24));
    ended(1, kCorner + Vec2(14, 24));
    EXPECT_FALSE(bag->isPainting());
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(paintedPixels(canvasOf(bag).get()), 0);

    // The same bag and the same point now work, which shows that the switch, and not the place of
    // the touch, held the bag back before.
    bag->setEnableScribble(true);
    began(1, kCorner + Vec2(10, 24));
    ended(1, kCorner + Vec2(10, 24));
    EXPECT_EQ(ends, 1);
}

// The sizes and offsets are fixed per shape and can be read from a bag that was just created, with
// no scene, category or touch. A change to one of these numbers in the bag has to be made here
// too.
TEST_F(BagTest, EachShapeHasTheDropRectangleOfItsBody) {
    struct Case {
        int tag;
        engine::Size size;
        float dy;
    };
    const Case cases[] = {{301, {425, 333}, 70}, {302, {347, 285}, 90}, {303, {386, 246}, 86},
                          {304, {308, 374}, 50}, {305, {365, 292}, 95}, {306, {311, 432}, 43}};
    for (const Case& c : cases) {
        engine::RefPtr<Bag> bag(Bag::create(c.tag));
        // The shape number is the tag less 300, so tag 304 is shape 4.
        EXPECT_EQ(bag->getShapeNumber(), c.tag - 300);
        EXPECT_EQ(bag->getBagContenSize(), c.size) << c.tag;
        EXPECT_EQ(bag->getBagRectOffset(), Vec2(0, c.dy)) << c.tag;
    }
}

} // namespace

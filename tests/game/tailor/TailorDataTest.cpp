// The workshop record: the ring of five garments, the copies it hands out, and its small tables; the
// garment record the game offers but does not use.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/draw/Sprite.h"
#include "tailor/TailorData.h"
#include "tailor/TailorProduct.h"

namespace {

// Checks the workshop record and the garment record as plain data, with bare sprites standing for
// garments and no scene running. Most tests build their own TailorData, so nothing carries over
// from one to the next. Ownership is followed through reference counts: this helper keeps its own
// hold on each sprite, so a garment the record lets go stays alive and its count can still be
// read.
std::vector<engine::RefPtr<engine::Sprite>> garments(int count) {
    std::vector<engine::RefPtr<engine::Sprite>> out;
    for (int i = 0; i < count; ++i) out.emplace_back(engine::Sprite::create());
    return out;
}

TEST(TailorDataTest, StartsWithFirstPicturesATopAndNoGarments) {
    TailorData data;
    EXPECT_EQ(data.getDressIndex(), 1);
    EXPECT_EQ(data.getTopIndex(), 1);
    EXPECT_EQ(data.getBottomIndex(), 1);
    EXPECT_EQ(data.getMaterialIndex(), 1);
    EXPECT_EQ(data.getStyleIndex(), TailorData::kStyleTop);
    EXPECT_TRUE(data.getProducts().empty());
    // Two calls must give the same object, since the choices made in one step are read back
    // through this instance elsewhere.
    EXPECT_EQ(TailorData::getInstance(), TailorData::getInstance());
}

TEST(TailorDataTest, SavesFillFiveSlotsThenReplaceTheOldestAndDropIt) {
    TailorData data;
    auto made = garments(7);
    const char* kinds[] = {"top", "bottom", "dress", "top", "dress", "bottom", "top"};
    // Slots are numbered from 1. Saves one to five fill slots 1 to 5, the sixth goes back to slot
    // 1 and the seventh to slot 2.
    const int expectedSlots[] = {1, 2, 3, 4, 5, 1, 2};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(data.saveTailorProduct(made[i], kinds[i]), expectedSlots[i]);
    EXPECT_EQ(data.getProducts(), (std::vector<engine::Sprite*>{made[0], made[1], made[2], made[3], made[4]}));
    // Read while the record still holds the garment, so the drop by one after the sixth save is
    // the record's own reference.
    const unsigned held = made[0]->getReferenceCount();

    EXPECT_EQ(data.saveTailorProduct(made[5], kinds[5]), expectedSlots[5]);
    EXPECT_EQ(made[0]->getReferenceCount(), held - 1) << "the replaced garment is let go";
    EXPECT_EQ(data.saveTailorProduct(made[6], kinds[6]), expectedSlots[6]);
    // A new garment takes the place of the one it replaces, so the order is by slot and not by
    // age: the sixth and seventh come before the third.
    EXPECT_EQ(data.getProducts(), (std::vector<engine::Sprite*>{made[5], made[6], made[2], made[3], made[4]}));
    // Counts saves, not garments held: seven were saved and five remain.
    EXPECT_EQ(data.getSavedCount(), 7);
    for (int i = 2; i < 7; ++i) EXPECT_EQ(made[i]->getName(), kinds[i]);
}

TEST(TailorDataTest, ProductsAreHandedOutAsACopy) {
    TailorData data;
    auto made = garments(2);
    data.saveTailorProduct(made[0], "dress");
    std::vector<engine::Sprite*> copy = data.getProducts();
    // Both edits touch only the local vector, one making it longer and one blanking its first
    // entry. The record must still list the one garment it was given.
    copy.push_back(made[1]);
    copy[0] = nullptr;
    EXPECT_EQ(data.getProducts(), std::vector<engine::Sprite*>{made[0]});
}

TEST(TailorDataTest, ReplacingTheListHoldsTheNewGarmentsAndDropsTheOld) {
    TailorData data;
    auto made = garments(3);
    data.setProducts({made[0], made[1]});
    // The first two counts already include the record's hold and the third does not. After the
    // swap the first falls by one, the second is unchanged and the third rises by one.
    const unsigned first = made[0]->getReferenceCount();
    const unsigned second = made[1]->getReferenceCount();
    const unsigned third = made[2]->getReferenceCount();
    data.setProducts({made[1], made[2]});
    EXPECT_EQ(made[0]->getReferenceCount(), first - 1);
    EXPECT_EQ(made[1]->getReferenceCount(), second) << "kept in both lists";
    EXPECT_EQ(made[2]->getReferenceCount(), third + 1);
    // An empty list is accepted and releases what was held, which brings the third garment back to
    // its starting count.
    data.setProducts({});
    EXPECT_EQ(made[2]->getReferenceCount(), third);
}

TEST(TailorDataTest, HueTableAndSkirtHeight) {
    TailorData data;
    // Indices 0 and 6 share a hue, as do 5 and 11. The table does not go on repeating: 12 gives 0
    // and not 37, and -1 gives 0 as well, so an index outside it means no change of colour.
    const struct {
        int index;
        float hue;
    } hues[] = {{-1, 0}, {0, 37}, {2, -63}, {5, 0}, {6, 37}, {11, 0}, {12, 0}};
    for (const auto& c : hues) {
        const HSLSprite::_HSL hsl = data.getHSLByIndex(c.index);
        EXPECT_FLOAT_EQ(hsl.h, c.hue) << c.index;
        EXPECT_FLOAT_EQ(hsl.s, 0.0f);
        EXPECT_FLOAT_EQ(hsl.l, 0.0f);
    }
    // The material index counts from 1 and the hue table from 0, so the initial material 1 gives
    // the 37 found at table index 0.
    EXPECT_FLOAT_EQ(data.getCurrentMaterialHSL().h, 37.0f);
    data.setMaterialIndex(4);
    EXPECT_FLOAT_EQ(data.getCurrentMaterialHSL().h, -145.0f);
    // Bottoms 1 to 4 keep the height at 1.0, while 5 and 6 stretch it to 1.5.
    for (int bottom = 1; bottom <= 6; ++bottom) {
        data.setBottomIndex(bottom);
        EXPECT_FLOAT_EQ(data.getDressScaleY(), bottom >= 5 ? 1.5f : 1.0f) << bottom;
    }
}

TEST(TailorDataTest, KindNamesAndGarmentPictures) {
    EXPECT_EQ(TailorData::kindName(0), "top");
    EXPECT_EQ(TailorData::kindName(1), "bottom");
    EXPECT_EQ(TailorData::kindName(2), "dress");
    EXPECT_EQ(TailorData::kindName(3), "");
    // The kind selects the folder and the picture number becomes the file name.
    EXPECT_EQ(TailorData::garmentPicture(2, 4), "content/tailor/style/dress/dress/4.png");
    EXPECT_EQ(TailorData::garmentPicture(7, 1), "");
}

} // namespace

namespace {

TEST(TailorProductTest, StartsAtOnesAndKeepsCopiesOfItsDecorations) {
    engine::RefPtr<TailorProduct> product = TailorProduct::create();
    EXPECT_EQ(product->getTopIndex(), 1);
    EXPECT_EQ(product->getBottomIndex(), 1);
    EXPECT_EQ(product->getMaterialIndex(), 1);
    EXPECT_EQ(product->getOutSkirtIndex(), 1);
    TailorProduct::_DecorateInfo pocket;
    pocket.picture = "pocket_1.png";
    pocket.position = engine::Vec2(10, 20);
    product->addDecorate(pocket);
    // The same local struct is changed after it was added, so a record that kept a reference would
    // now report the changed name.
    pocket.picture = "changed.png";
    ASSERT_EQ(product->getDecorations().size(), 1u);
    EXPECT_EQ(product->getDecorations()[0].picture, "pocket_1.png");
    engine::RefPtr<engine::Sprite> picture = product->getProduct();
    ASSERT_TRUE(picture);
    // The product hands out a sprite even when nothing has been drawn for it yet, so callers get
    // an object without a texture and not a null pointer.
    EXPECT_EQ(picture->getTexture(), nullptr);
}

} // namespace

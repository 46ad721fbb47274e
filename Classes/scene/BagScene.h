#pragma once

#include "engine/core/RefPtr.h"
#include "scene/design/Bag.h"
#include "scene/design/DesignTableLayer.h"

namespace engine {
class Scene;
}
class IconBarLayer;

/// The bag-design table. The player first picks one of six bag shapes from a strip (shapes 5 and 6 may be
/// locked behind a rewarded video), then works on that bag with three categories: paint (twelve flat
/// colours, then pattern pictures, painted with the finger into one colour region at a time), pendants and
/// decorations (stickers dragged, pinched and turned within the bag's body). The next button leads on to
/// the dress-up scene. Nothing of the design outlives the visit.
class BagScene : public DesignTableLayer {
public:
    static constexpr int kShapeTagBase = 300;
    static constexpr int kBlingTag = 403;
    static constexpr int kFlatColours = 12;

    /// A new scene holding a new BagScene, autoreleased; null when the table cannot be built.
    static engine::Scene* scene();
    /// Autoreleased, or null when the layer base cannot be set up.
    static BagScene* create();

    bool init() override;

    /// The bag on the table (retained); none before a shape is chosen.
    virtual Bag* getBag() const { return bag_.get(); }
    virtual void setBag(Bag* bag) { bag_ = bag; }

    /// The shape strip's report: a locked shape asks for its video; another free shape puts its bag on
    /// the table and the strip goes.
    void onShape(int tag, bool locked);
    /// Puts the bag of shape `tag` on the table and slides the bars in.
    void initBag(int tag);
    /// The strip glides in from its right end.
    void showChooseBag();
    /// The strip goes for the rest of the visit.
    void hideChooseBag();
    void onItemBar(int index, bool locked) override;

    /// Makes the next table count as the run's first again (a new run, in tests).
    static void resetFirstEntryOfRun() { firstEntryOfRun_ = true; }

    IconBarLayer* getShapeStrip() const { return shapeStrip_; }
    int getShapeShown() const { return shapeShown_; }
    bool isStickerHintShown() const { return stickerHintShown_; }

protected:
    BagScene();

    void refreshAfterUnlock(const std::string& key, int index) override;
    void onFirstEntryFinished() override { showChooseBag(); }
    bool& firstEntryOfRun() override { return firstEntryOfRun_; }

private:
    void initShapeStrip();
    void placeSticker(const std::string& file);

    static bool firstEntryOfRun_;

    int shapeShown_ = 0;
    engine::RefPtr<Bag> bag_;
    IconBarLayer* shapeStrip_ = nullptr;  // a child until a shape is chosen
    bool stickerHintShown_ = false;
};

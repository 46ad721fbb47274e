#pragma once

#include "component/helper/PenColor.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Vector.h"
#include "scene/design/Card.h"
#include "scene/design/DesignTableLayer.h"

namespace engine {
class Armature;
class Scene;
} // namespace engine

/// The card-design table. One greeting card lies on the table; five categories change the card picture
/// and its format, add stickers, write a signature with one of eight pens (or wipe it) and put a frame set
/// behind the card. The next button leads on to the photo shoot. Nothing of the design outlives the visit.
class CardScene : public DesignTableLayer {
public:
    static constexpr int kPenCategory = 4;
    static constexpr int kStickerCategory = 3;
    static constexpr float kCardScale = 1.1f;
    static constexpr float kHandHintSeconds = 2.5f;
    static constexpr const char* kHandFile = "studio/animation/hand_motion/hand_motion.ExportJson";
    static constexpr const char* kHandName = "hand_motion";

    /// A new scene holding a new CardScene, autoreleased; null when the table cannot be built.
    static engine::Scene* scene();
    /// Autoreleased, or null when the layer base cannot be set up.
    static CardScene* create();

    bool init() override;

    /// The card on the table (retained).
    virtual Card* getCard() const { return card_.get(); }
    virtual void setCard(Card* card) { card_ = card; }

    /// Puts card `n` on the table and slides the bar in.
    void initCard(int n);
    void onItemBar(int index, bool locked) override;

    /// Makes the next table count as the run's first again (a new run, in tests).
    static void resetFirstEntryOfRun() { firstEntryOfRun_ = true; }

    engine::Armature* getHandHint() const { return handHint_; }
    bool isStickerHintShown() const { return stickerHintShown_; }
    bool isPenHintShown() const { return penHintShown_; }
    const engine::Vector<PenColor*>& getPenColors() const { return penColors_; }

protected:
    CardScene();

    bool& firstEntryOfRun() override { return firstEntryOfRun_; }

private:
    /// The card's position in world points.
    engine::Vec2 cardWorldPoint() const;
    void choosePen(int index);

    static bool firstEntryOfRun_;

    engine::RefPtr<Card> card_;
    engine::Armature* handHint_ = nullptr;
    bool stickerHintShown_ = false;
    bool penHintShown_ = false;
    engine::Vector<PenColor*> penColors_;
};

#pragma once

#include <vector>

#include "component/helper/NodeHelper.h"
#include "engine/core/Vec2.h"
#include "tailor/StepLoopSound.h"
#include "tailor/TailBaseLayer.h"

namespace engine {
class Animate;
class Sprite;
} // namespace engine

class ScribbleNode;

/// Step 3: the chosen fabric lies on the ironing board under a creased drape. Two seconds after the layer
/// has slid in a spray can glides in; its nozzle wets four hidden spots. When all four are wet the can
/// goes and an iron comes: it fades the drape away under its hot point and dries each spot it passes over
/// (15 moves for a fully wet one). When the last spot is dry the drape and the iron vanish with a sparkle
/// and the step reports.
class SmoothLayer : public TailBaseLayer {
public:
    static constexpr int kSpotCount = 4;
    static constexpr const char* kBackground = "content/bg/tailor/smooth_bg.jpg";
    static constexpr const char* kTable = "content/tailor/smooth/smooth_table.png";
    static constexpr const char* kShadow = "content/tailor/smooth/cloth_shadow.png";
    static constexpr const char* kDrape = "content/tailor/smooth/cloth_drape.png";
    static constexpr const char* kIronBrush = "content/brush/bath_brush.png";
    static constexpr const char* kSpray = "content/tailor/smooth/spray_1.png";
    static constexpr const char* kIron = "content/tailor/smooth/iron.png";
    static constexpr const char* kIronSound = "sound/tool/towel_use.mp3";
    /// Node names of the tools, for finding them from outside (tours).
    static constexpr const char* kSprayName = "SmoothSpray";
    static constexpr const char* kIronName = "SmoothIron";
    /// Each move of the iron over a wet spot takes this much opacity off; at or below kDryAtOnce the next
    /// move dries it.
    static constexpr int kDryStep = 10;
    static constexpr int kDryAtOnce = 120;
    /// Where the spots lie on the board, and the tools' working points in their own pictures.
    static const engine::Vec2 kSpotPoints[kSpotCount];
    static const engine::Vec2 kNozzle;
    static const engine::Vec2 kHotPoint;

    /// Autoreleased, or null when the layer base cannot be set up.
    static SmoothLayer* create();

    bool init() override;
    /// The spray can comes 2 s later.
    void onTranslateFinish() override;
    void onExit() override;

    void initTableMaterial();
    void initWaterTrace();
    void initTools();
    void sprayEvent(const NodeHelper::_EventParams& params);
    void ironEvent(const NodeHelper::_EventParams& params);
    /// Every spot at 255 (true for none).
    bool isAllWaterTraceShowing() const;
    /// Every spot at 0 (true for none).
    bool isAllWaterTraceHiding() const;
    /// The can's three spray frames, 0.15 s each; the can shows its first frame again after them.
    engine::Animate* getWaterSprayAnimate() const;

    engine::Sprite* getTable() const { return table_; }
    ScribbleNode* getDrape() const { return drape_; }
    engine::Sprite* getSpray() const { return spray_; }
    engine::Sprite* getIron() const { return iron_; }
    const std::vector<engine::Sprite*>& getWaterTraces() const { return spots_; }
    const StepLoopSound& getIronSound() const { return ironSound_; }

protected:
    SmoothLayer() : ironSound_(kIronSound) {}

private:
    void spraySpot(engine::Sprite* spot);
    void checkAllWet();
    void checkAllDry();
    void dryUnder(const engine::Vec2& hotPoint);
    void releaseIron();
    /// Puts a tool at the right edge: `outside` 0 rests it just inside, its width waits just beyond.
    static void placeAtRightEdge(engine::Sprite* tool, float outside);

    engine::Sprite* table_ = nullptr;  // on the content sublayer; the fabric, drape and spots are its children
    ScribbleNode* drape_ = nullptr;
    engine::Sprite* spray_ = nullptr;  // on the UI sublayer
    engine::Sprite* iron_ = nullptr;   // on the UI sublayer
    std::vector<engine::Sprite*> spots_;
    StepLoopSound ironSound_;
};

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "component/helper/NodeHelper.h"
#include "engine/core/Vec2.h"
#include "tailor/StepLoopSound.h"
#include "tailor/TailBaseLayer.h"

namespace engine {
class Layer;
class ParticleSystem;
class Sprite;
} // namespace engine

class PruneMaterial;

/// Step 4: the chosen fabric lies on the table under the outline of the chosen garment, and pairs of red
/// dots mark the cut lines. The player drags the scissors (a particle trail under the finger, with a
/// looping snip) over the lit start dot of the current cut and then over its end dot; the cut is done, a
/// quarter of the surplus fabric slides away and the next cut lights up. After the last cut the step
/// reports. The dots come from the cut-point table, in the garment picture's own points.
class CutLayer : public TailBaseLayer {
public:
    /// One cut: the finger passes over dot1, then over dot2 (in one stroke or several).
    struct _CutPart {
        engine::Sprite* dot1 = nullptr;  // the dot layer's
        engine::Sprite* dot2 = nullptr;
        bool reached1 = false;
        bool reached2 = false;
        int partIndex = 0;  // the fabric quarter that falls away when the cut is done

        /// Takes a finger position (in the dots' space); true exactly when it completes the cut.
        bool moved(const engine::Vec2& point);
    };
    using CutParts = std::vector<std::unique_ptr<_CutPart>>;

    static constexpr const char* kBackground = "content/bg/tailor/cut.jpg";
    static constexpr const char* kParticleFile = "particle/cut.plist";
    static constexpr const char* kDotPicture = "content/tailor/cut/red_dot.png";
    static constexpr const char* kScissorsSound = "sound/model/tailor/scissors.mp3";
    static constexpr const char* kVoice = "sound/model/tailor/cut.mp3";
    /// How far beyond a dot's box a finger still reaches it.
    static constexpr float kDotReach = 5.0f;
    /// Where the particle waits while no finger cuts.
    static const engine::Vec2 kParkedParticle;
    /// The dots' tints: waiting or done, and lit.
    static const engine::Color3B kDotDim;
    static const engine::Color3B kDotLit;
    /// The fabric quarter the i-th record (from the end of the written order) drops.
    static const int kPartOrder[4];

    /// Autoreleased, or null when the layer base cannot be set up.
    static CutLayer* create();
    ~CutLayer() override;

    bool init() override;
    /// With no cut to play (a missing or unusable cut-line entry) the step reports here, once.
    void onTranslateFinish() override;
    void onExit() override;

    /// The cuts still to make, last one current; the layer keeps owning them.
    virtual std::vector<_CutPart*> getCutParts() const;
    /// Replaces the cuts; the layer owns the new ones and frees the old.
    virtual void setCutParts(CutParts parts);

    /// The garment picture of the style, over the fabric, then its dots.
    void initTopAndBottom();
    /// The dots of the garment's cut lines and the touch handler; the first argument is not used.
    void initDotAndEvent(engine::Sprite* unused, engine::Sprite* garment);
    void eventCallBack(const NodeHelper::_EventParams& params);

    _CutPart* getCurrentCut() const { return current_; }
    PruneMaterial* getMaterial() const { return material_; }
    engine::Sprite* getGarment() const { return garment_; }
    engine::Layer* getDotLayer() const { return dotLayer_; }
    engine::ParticleSystem* getParticle() const { return particle_; }
    const StepLoopSound& getScissorsSound() const { return scissorsSound_; }
    int getStyleIndex() const { return styleIndex_; }
    bool isReported() const { return reported_; }

    /// The garment picture, fabric outline and picture number of a style index.
    static std::string garmentFile(int styleIndex, int number);
    static std::string stencilFile(int styleIndex, int number);
    /// Fabric quarter `quarter` (0 to 3) of fabric `material`.
    static std::string quarterFile(int material, int quarter);

protected:
    CutLayer() : scissorsSound_(kScissorsSound) {}
    /// The cut-point table read; a test names its own.
    virtual std::string cutPointsFile() const;

private:
    void cutDone();
    void report();
    void releaseScissors();
    void moveParticleTo(const engine::Vec2& world);

    CutParts parts_;
    _CutPart* current_ = nullptr;  // the last of parts_, or null
    PruneMaterial* material_ = nullptr;
    StepLoopSound scissorsSound_;
    engine::ParticleSystem* particle_ = nullptr;
    int styleIndex_ = 0;
    engine::Sprite* garment_ = nullptr;
    engine::Layer* dotLayer_ = nullptr;
    bool reported_ = false;
};

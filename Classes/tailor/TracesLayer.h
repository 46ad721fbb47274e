#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Size.h"
#include "engine/core/Vec2.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"

namespace engine {
class DrawNode;
class Sprite;
} // namespace engine

/// The strip of fabric under the sewing machine's needle: pieces hanging one under the other, each with a
/// printed stitch path. While the machine runs the strip climbs without end (a piece that has left at the
/// top goes back under the last one), a sideways drag turns it, and every 0.7 s a stitch is sewn at the
/// needle point and tested against the invisible mask of the paths. A stitch off every path is reported
/// through the miss callback; what a miss means is the owner's business.
class TracesLayer : public engine::Node {
public:
    /// One piece by its pictures: the fabric, the shadow and the shown stitch path over it, and the path's
    /// mask (white and opaque on the path, one pixel per point of the path picture), never shown.
    struct _MaterialTracesFile {
        std::string material;
        std::string shadow;
        std::string traces;
        std::string mask;
    };
    /// One piece on stage. The sprites belong to the cloth; the record holds a reference to the mask.
    struct _MaterialTraces {
        engine::Sprite* material = nullptr;
        engine::Sprite* shadow = nullptr;  // child of material
        engine::Sprite* traces = nullptr;  // child of material
        engine::RefPtr<engine::Image> mask;  // RGBA rows; null when it did not decode (every stitch misses)

        /// True when the world point lies on an opaque white pixel of the mask under the path picture.
        bool tieMe(const engine::Vec2& worldPoint) const;
    };
    using TracesOutCallBack = std::function<void()>;

    static constexpr float kTieInterval = 0.7f;
    /// The cloth climbs its own height in this time.
    static constexpr float kRollSeconds = 25.0f;
    /// A drag of this many points sideways turns the cloth by one degree.
    static constexpr float kSteerPoints = 40.0f;
    static constexpr float kStitchGap = 15.0f;
    static constexpr float kStitchRadius = 5.0f;
    static constexpr const char* kTieKey = "tie";
    static const engine::Color4F kDefaultColor;

    /// Autoreleased; null only when the node cannot be set up. `needle` is not used: `turnOnMachine`
    /// gives the needle point that counts.
    static TracesLayer* createWithSize(const engine::Size& size, const engine::Vec2& needle,
                                       const std::vector<_MaterialTracesFile>& files);
    ~TracesLayer() override;

    virtual bool initWithSize(const engine::Size& size, const engine::Vec2& needle,
                              const std::vector<_MaterialTracesFile>& files);
    virtual bool getStartStats() const { return startStats_; }
    virtual void setStartStats(bool running) { startStats_ = running; }
    virtual TracesOutCallBack getTracesOutCallBack() const { return tracesOut_; }
    virtual void setTracesOutCallBack(TracesOutCallBack callback) { tracesOut_ = std::move(callback); }
    virtual engine::Color4F getUsedColor() const { return usedColor_; }
    virtual void setUsedColor(const engine::Color4F& color) { usedColor_ = color; }
    virtual engine::Vec2 getPinPos() const { return pinPos_; }
    virtual void setPinPos(const engine::Vec2& point) { pinPos_ = point; }
    virtual std::vector<_MaterialTracesFile> getMaterialTracesFile() const { return files_; }
    virtual void setMaterialTracesFile(const std::vector<_MaterialTracesFile>& files) { files_ = files; }
    virtual std::vector<_MaterialTraces> getMaterialTraces() const { return traces_; }
    virtual void setMaterialTraces(const std::vector<_MaterialTraces>& traces) { traces_ = traces; }

    /// Starts sewing at the world point `needle`: a restacked cloth, an empty canvas, a stitch every 0.7 s.
    void turnOnMachine(const engine::Vec2& needle);
    /// Stops sewing and scrolling; the cloth stands straight again where it is, the stitches stay drawn.
    void turnOffMachine();
    void startRollingCycle();
    void stopRollingCycle();
    /// Builds the pieces from the piece files.
    void initRollingCycle();
    /// Stacks the pieces from the top and puts the cloth back at its start.
    void initRollingCyclePosition();
    void initEvent();
    /// Sews one stitch; the argument is not used.
    void tie(float dt);
    /// Tints every fabric picture.
    void setMaterialColor(const engine::Color3B& color);
    /// Gives back the masks and forgets the pieces.
    void clearMaterialTrace();

    /// While running: moves a piece that has left at the top under the last one (at most one a frame).
    void update(float dt) override;

    engine::Node* getHolder() const { return holder_; }
    engine::DrawNode* getStitchCanvas() const { return canvas_; }
    const std::vector<engine::Vec2>& getStitchPoints() const { return points_; }

protected:
    TracesLayer() = default;

private:
    void steer(float deltaX);
    void recyclePieces();

    engine::DrawNode* canvas_ = nullptr;  // child of the holder
    std::vector<engine::Vec2> points_;
    engine::Node* holder_ = nullptr;  // child of this layer
    bool startStats_ = false;
    TracesOutCallBack tracesOut_;
    engine::Color4F usedColor_ = kDefaultColor;
    engine::Vec2 pinPos_;
    std::vector<_MaterialTracesFile> files_;
    std::vector<_MaterialTraces> traces_;
};

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/draw/LayerColor.h"

namespace engine {
class Armature;
} // namespace engine

/// A transparent moment over a scene's start: half a second after it comes on stage it tells its owner and
/// removes itself. It takes no touches. It can also carry an armature guide that an exit slide moves away.
class GuideLayer : public engine::LayerColor {
public:
    /// Creation fails for GUIDE_NONE; every other value behaves the same.
    enum GuideType : int { GUIDE_NONE = -1, GUIDE_TAILOR = 0 };

    static constexpr float kEnterDelay = 0.5f;
    static constexpr float kExitSeconds = 0.25f;
    static constexpr const char* kArmatureMovement = "Animation1";

    /// One row of the guide table kept with the class.
    struct GuideEntry {
        std::string armatureFile;
        engine::Vec2 position;
        float factor;
        std::string picture;
    };
    /// The eight guides the class comes with.
    static const std::vector<GuideEntry>& guideTable();
    /// The armature name of an armature file: between the last '/' and the last '.'.
    static std::string armatureNameOf(const std::string& path);

    /// Autoreleased, or null for GUIDE_NONE or when the colour layer cannot be set up.
    static GuideLayer* create(GuideType type);
    ~GuideLayer() override;

    /// A colour layer (255, 255, 0) at opacity 0 over the whole window; false for GUIDE_NONE.
    virtual bool initWithType(GuideType type);
    void onEnter() override;
    void onExit() override;

    /// Called once, when the moment is over (or the exit slide has ended).
    void setDelegate(std::function<void()> delegate) { delegate_ = std::move(delegate); }
    /// Builds the armature guide from the armature file left of the visible area; nothing without a file.
    void initArmature();
    /// Waits 0.5 s, calls the delegate when set, then removes the overlay with clean-up.
    void enterAnimation();
    /// Once only: cancels the delayed calls, slides the armature out to the left and the second node out to
    /// the right, then calls the delegate and removes the overlay. Missing nodes are skipped; without a
    /// second node the delegate and removal come at once.
    void exitAnimation();

    void setArmatureFile(const std::string& file) { armatureFile_ = file; }
    const std::string& getArmatureFile() const { return armatureFile_; }
    void setGuidePosition(const engine::Vec2& position) { position_ = position; }
    void setSecondNode(engine::Node* node) { secondNode_ = node; }
    /// Keys of delayed calls scheduled on NodeHelper that the exit slide cancels.
    void setDelayKeys(const std::string& first, const std::string& second);
    engine::Armature* getArmature() const { return armature_; }

protected:
    GuideLayer() = default;

private:
    void finish();

    bool exiting_ = false;
    std::string armatureFile_;
    engine::Node* secondNode_ = nullptr; // not owned
    engine::Armature* armature_ = nullptr; // a child
    engine::Vec2 position_;
    std::function<void()> delegate_;
    std::string delayKeys_[2];
};

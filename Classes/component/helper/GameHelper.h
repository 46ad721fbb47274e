#pragma once

#include <ctime>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Size.h"
#include "engine/core/Vector.h"
#include "engine/scene/Node.h"

namespace engine {
class Armature;
class Sprite;
} // namespace engine

/// The town map's helper: its input lock and its scale, with random numbers, the local time, a delayed
/// call, photo taking and mailing, and armature helpers. Render thread only.
class GameHelper : public engine::Ref {
public:
    /// Tag and z order of the lock layer.
    static constexpr int kLockTag = 110101;
    static constexpr int kLockZ = 2147483647;

    static GameHelper* getInstance();

    /// Puts a transparent PopLayer over the running scene that swallows every touch; nothing when the scene
    /// already has a child tagged kLockTag.
    void lockScreen();
    /// Removes the running scene's child tagged kLockTag, if any.
    void unLockScreen();

    /// The map scale: the frame height over 1136, times the real design scale.
    float getScale() const;

    /// A number in [0, n) that differs from the previous result of this call when n >= 3 and is never 0 on
    /// the first call; 0 for n below 2.
    int getRandNum(int n);
    /// Uniform in [min, max]; bounds given the wrong way round are swapped.
    int getRandNum(int min, int max) const;
    /// The broken-down local time of now from the current clock; valid until the next call.
    std::tm* getCurrentTime();

    /// Runs `callback` once after `seconds` with the scheduler's elapsed time, under the key
    /// "delayToDo_key<n>" (n counts the calls of the run from 0).
    void delayToDo(float seconds, const std::function<void(float)>& callback);

    /// Renders the nodes (the visible area's centre at the photo's centre; fitted into the visible area when
    /// `fit`) into a photo, hands it to the album "Splash" and, with `showIn`, shows it centred there.
    void takePhoto(const engine::Vector<engine::Node*>& nodes, const engine::Size& size, bool fit,
                   engine::Node* showIn = nullptr);
    /// The alert after saving: "Save Successfully!" or "Save Failed!".
    void saveDone(bool ok);
    /// Renders the node into "<storage path>/Splash.png" and hands it to the platform's mail. Nothing
    /// (one log line) without a storage path.
    void sendEmail(engine::Node* node, const engine::Size& size);

    /// Every bone gets the premultiplied-alpha blend.
    void setArmatureBlendFunc(engine::Armature* armature);
    /// `node`, scaled by `scale` and placed at the bone's setup position times (1 - scale), shown as the
    /// bone's display 0. Nothing for a null armature.
    void changeSkinWithScale(engine::Armature* armature, const std::string& boneName, engine::Node* node,
                             float scale);

    /// `sprite` with anchor and position (0, 0) and scale `scale`, drawn into a texture; the render
    /// texture's own sprite. Null for a null sprite.
    engine::Sprite* getScaleSprite(engine::Sprite* sprite, float scale);

protected:
    GameHelper() = default;
    ~GameHelper() override = default;

private:
    static GameHelper* instance_;
    static long delayKeyCount_;
    int previousRand_ = 0;
    std::tm now_{};
};

#pragma once

#include <string>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Size.h"
#include "engine/core/Vec2.h"
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

/// A studio-logo splash that leads to the cover after 3 s. The game carries it but starts the launch scene
/// instead; its sprite-sheet chain (`playAnim`) is started by nothing.
class DefaultScene : public engine::Layer {
public:
    static constexpr const char* kLogoPicture = "default/studio_loading.jpg";
    static constexpr const char* kCellPicture = "content/default/transparent.png";
    static constexpr float kStay = 3.0f;

    /// A new scene holding a new splash, autoreleased.
    static engine::Scene* scene();
    /// Autoreleased; initialisation always succeeds.
    static DefaultScene* create();

    ~DefaultScene() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    /// Plays `frames` cells of the sheet `file` (`rows` x `columns`, cut row by row from the top left) once,
    /// `secondsPerFrame` each, on a new sprite at `position`, then runs step `nextStep`: 0 and 1 play the two
    /// studio sheets, 2 leads to the cover, anything else does nothing.
    void playAnim(int rows, int columns, int frames, const engine::Vec2& position, const std::string& file,
                  int nextStep, float secondsPerFrame);

    /// The cells of a `sheet` of `rows` x `columns` in playing order: row by row from the top left, at most
    /// `frames` of them (texel rectangles, y down). Empty for a size or count below 1.
    static std::vector<engine::Rect> sheetCells(const engine::Size& sheet, int rows, int columns, int frames);

protected:
    DefaultScene() = default;

private:
    void runStep(int step);
};

#pragma once

#include "tailor/QuickStepLayer.h"

namespace engine::ui {
class Button;
} // namespace engine::ui

/// The decorating step, the room's last: for now it shows the garment and, once it has slid in, an OK
/// button that stores the garment in the workshop's record and ends the visit in the bag-design scene. It
/// never reports to the room.
class DecorateLayer : public QuickStepLayer {
public:
    static constexpr const char* kOkPicture = "ui/studio_ui/sewing/btn_ok.png";
    static constexpr const char* kOkName = "btn_ok";

    /// Autoreleased, or null when the layer base cannot be set up.
    static DecorateLayer* create();
    /// Puts up the OK button.
    void onTranslateFinish() override;
    engine::ui::Button* getOkButton() const { return ok_; }
    /// The garment chosen in the style step, drawn into a picture and saved under its kind.
    void saveGarment();

protected:
    DecorateLayer() = default;

private:
    engine::ui::Button* ok_ = nullptr; // on the UI sublayer
};

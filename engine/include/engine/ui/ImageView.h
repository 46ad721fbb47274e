#pragma once

#include <string>

#include "engine/draw/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

/// A picture as a widget. Its size is the picture's (zero without one) while content adapt is ignored (the
/// default); otherwise the picture stretches to the size set. A missing file is logged once by the cache
/// and leaves the view empty.
class ImageView : public Widget {
public:
    static ImageView* create();
    static ImageView* create(const std::string& file, TextureResType type = TextureResType::LOCAL);
    bool init() override;

    void loadTexture(const std::string& file, TextureResType type = TextureResType::LOCAL);
    bool isTextureLoaded() const { return loaded_; }
    const std::string& getTextureFile() const { return file_; }
    Sprite* getRenderer() const { return sprite_.get(); }

    Size getNaturalSize() const override;

protected:
    ImageView() = default;
    void adaptParts() override;

private:
    RefPtr<Sprite> sprite_;
    bool loaded_ = false;
    std::string file_;
};

} // namespace engine::ui

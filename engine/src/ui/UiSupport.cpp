#include "UiSupport.h"

#include "engine/draw/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine::ui::detail {

bool loadPicture(Sprite* sprite, const std::string& file, TextureResType type) {
    if (!file.empty()) {
        if (type == TextureResType::PLIST) {
            if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(file)) {
                sprite->setSpriteFrame(frame);
                return true;
            }
        } else if (Texture2D* texture = TextureCache::getInstance()->addImage(file)) {
            sprite->setTexture(texture);
            const Size size = texture->getContentSize();
            sprite->setTextureRect(Rect(0.0f, 0.0f, size.width, size.height));
            return true;
        }
    }
    sprite->setTexture(static_cast<Texture2D*>(nullptr));
    sprite->setTextureRect(Rect::ZERO);
    return false;
}

void fitPart(Node* part, const Size& size, bool fit, float extra) {
    part->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f));
    const Size& own = part->getContentSize();
    float sx = 1.0f, sy = 1.0f;
    if (fit) {
        sx = own.width > 0.0f ? size.width / own.width : 1.0f;
        sy = own.height > 0.0f ? size.height / own.height : 1.0f;
    }
    part->setScale(sx * extra, sy * extra);
}

} // namespace engine::ui::detail

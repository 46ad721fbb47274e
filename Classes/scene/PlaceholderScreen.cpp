/*
 * Builds the simple screens from shared steps: initWithTitle lays a colour over the visible area
 * and a title on it, and initActivity adds the map button and the back-key handler to that. The
 * two ways back differ: the button leaves for the map at once, while the back key asks first
 * through a popup. Both go through SceneEnterController.
 */
#include "scene/PlaceholderScreen.h"

#include "engine/draw/Label.h"
#include "engine/draw/LayerColor.h"
#include "engine/scene/Director.h"
#include "framework/CMVisibleRect.h"
#include "scene/PlaceholderButton.h"
#include "scene/SceneEnterController.h"

namespace {

constexpr float kTitleSize = 56.0f;
constexpr float kTitleY = 600.0f;
const engine::Color4B kTitleColor(30, 30, 50, 255);
// Design points of the back button's lower-left corner: the top-left corner of the design area.
constexpr float kBackX = 20.0f;
constexpr float kBackY = 860.0f;

} // namespace

bool PlaceholderScreen::initWithTitle(const std::string& title, const engine::Color4B& color) {
    if (!CFLayer::init()) return false;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // A background or title that cannot be created is skipped, and the screen still counts as
    // initialised.
    if (engine::LayerColor* background = engine::LayerColor::create(color, visible.width, visible.height)) {
        background->setPosition(0.0f, 0.0f);
        addToBgLayer(background);
    }
    if (engine::Label* label = engine::Label::createWithSystemFont(title, "DejaVuSans-Bold", kTitleSize)) {
        label->setName(kTitleName);
        label->setTextColor(kTitleColor);
        label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        CMVisibleRect::setPosition(label, 320.0f, kTitleY);
        addToContentLayer(label);
    }
    return true;
}

void PlaceholderScreen::addBackToMapButton() {
    const engine::Vec2 origin = CMVisibleRect::getPosition(kBackX, kBackY);
    // The callback captures nothing, so it does not depend on this screen's lifetime.
    if (PlaceholderButton* back = PlaceholderButton::create(kBackButtonName, "< Map", origin, [] {
            SingleTon<SceneEnterController>::getInstance()->enterMapScene();
        })) {
        addToUILayer(back);
    }
}

bool ActivityPlaceholder::initActivity(const std::string& title, const engine::Color4B& color) {
    if (!initWithTitle(title, color)) return false;
    addBackToMapButton();
    // The handler returns true whatever comes of the popup; this layer is passed along as its
    // anchor.
    setBackFunc([this] {
        SingleTon<SceneEnterController>::getInstance()->dialogEnterMapScene(this);
        return true;
    });
    return true;
}

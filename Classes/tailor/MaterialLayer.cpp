/*
 * Sets up a room with a page-turning book and passes each turn on to the shared tailor data. init
 * builds the cover and book and records page 1, since the book reports only after a turn; from
 * then on pageChanged keeps the data in step. A cover or book that cannot be created is left out
 * and the layer still comes up.
 */
#include "tailor/MaterialLayer.h"

#include "component/helper/NodeHelper.h"
#include "engine/action/FadeTo.h"
#include "engine/core/Log.h"
#include "engine/draw/LayerColor.h"
#include "engine/draw/Sprite.h"
#include "framework/CMAudioUtil.h"
#include "framework/CMVisibleRect.h"
#include "tailor/EPageTurn.h"
#include "tailor/TailorData.h"

namespace {

constexpr int kLogDebug = 3;
constexpr const char* kTag = "MaterialLayer";
constexpr const char* kPagePattern = "content/tailor/material/book_cloth_";
constexpr const char* kVoice = "sound/model/tailor/choose fabric .mp3";
constexpr const char* kTurnSound = "sound/ui/button_common2.mp3";
constexpr int kCoverZ = 10;
constexpr int kDimZ = 9;
constexpr unsigned char kDimOpacity = 160;

} // namespace

std::vector<std::string> MaterialLayer::pageFiles() {
    std::vector<std::string> files;
    for (int n = 1; n <= kPageCount; ++n) files.push_back(kPagePattern + std::to_string(n) + ".png");
    return files;
}

MaterialLayer* MaterialLayer::create() {
    auto* layer = new MaterialLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool MaterialLayer::init() {
    if (!initWithStepType(kStepMaterial)) return false;
    if (engine::Sprite* cover = engine::Sprite::create(kBookCover)) {
        CMVisibleRect::setPosition(cover, 320.0f, 480.0f, BORDER_NONE, BORDER_NONE);
        addToBgLayer(cover, kCoverZ);
    }
    book_ = EPageTurn::createWithPageFiles(pageFiles());
    if (book_ != nullptr) {
        book_->setPageChangedDelegate([this](int page) { pageChanged(page); });
        addToUILayer(book_, 0);
    }
    TailorData* data = TailorData::getInstance();
    data->setMaterialIndex(1);
    // The room is not set yet, so the basket keeps what it shows.
    changeBasketMaterial(data->getMaterialIndex());
    // Earlier effects are stopped before the voice starts; the other way round the voice would be
    // cut off too.
    CMAudioUtil::getInstance()->stopAllEffect();
    CMAudioUtil::getInstance()->playEffect(kVoice);
    return true;
}

void MaterialLayer::onTranslateFinish() {
    // Starts fully clear so that the fade up to 160 of 255, about 63 percent, does not jump, and
    // sits at 9, under the cover at 10.
    engine::LayerColor* dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0));
    NodeHelper::getInstance()->setLayerColorCenterOfScreen(dim);
    addToBgLayer(dim, kDimZ);
    dim->runAction(engine::FadeTo::create(kDimSeconds, kDimOpacity));
}

void MaterialLayer::pageChanged(int page) {
    engine::androidLog(kLogDebug, kTag, "=================>:page:%d", page);
    CMAudioUtil::getInstance()->playEffect(kTurnSound);
    if (FinishStepDelegate delegate = getFinshStepDelegate()) {
        // Cleared before the call, so later turns do not report the step again, even if the
        // delegate itself causes one.
        setFinshStepDelegate(nullptr);
        delegate(this, kStepMaterial);
    }
    playRandomModelSound(kVoiceDelay);
    TailorData::getInstance()->setMaterialIndex(page);
}

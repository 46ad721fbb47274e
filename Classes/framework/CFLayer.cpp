/*
 * Builds a scene layer out of three stacked sublayers and routes the back key to a replaceable
 * function. init creates the sublayers, and the addTo methods put nodes under them, so init has to
 * succeed first. onEnter and onExit bracket the time during which KeypadDispatchCenter can call
 * onBackKeyDown.
 */
#include "framework/CFLayer.h"

#include <utility>

#include "framework/KeypadDispatchCenter.h"

CFLayer* CFLayer::create() {
    auto* layer = new CFLayer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

CFLayer::CFLayer() = default;

CFLayer::~CFLayer() = default;

// A back function stored before this call is lost, because init empties it.
bool CFLayer::init() {
    if (!engine::Layer::init()) return false;
    backFunc_ = nullptr;
    bgLayer_ = engine::Layer::create();
    contentLayer_ = engine::Layer::create();
    uiLayer_ = engine::Layer::create();
    const std::pair<engine::Layer*, int> bands[] = {
        {bgLayer_, kBgLayerZ}, {contentLayer_, kContentLayerZ}, {uiLayer_, kUILayerZ}};
    for (const auto& band : bands) {
        band.first->setPosition(0.0f, 0.0f);
        addChild(band.first, band.second);
    }
    return true;
}

void CFLayer::onEnter() {
    // Registered before the children enter, so a popup that enters with this layer comes after it.
    KeypadDispatchCenter::getInstance()->addDelegate(this);
    engine::Layer::onEnter();
}

// Mirrors onEnter: the children leave first, then this layer gives up its place as key delegate.
void CFLayer::onExit() {
    engine::Layer::onExit();
    KeypadDispatchCenter::getInstance()->removeDelegate(this);
}

bool CFLayer::onBackKeyDown() {
    return backFunc_ ? backFunc_() : false;
}

void CFLayer::setBackFunc(std::function<bool()> backFunc) {
    backFunc_ = std::move(backFunc);
}

// The z value orders the node only among its siblings here: even z 500 stays behind the content
// sublayer.
void CFLayer::addToBgLayer(engine::Node* node, int z, int tag) {
    bgLayer_->addChild(node, z, tag);
}

void CFLayer::addToContentLayer(engine::Node* node, int z, int tag) {
    contentLayer_->addChild(node, z, tag);
}

void CFLayer::addToUILayer(engine::Node* node, int z, int tag) {
    uiLayer_->addChild(node, z, tag);
}

// Visibility flags alone decide, so a visible node that has no parent also gives true.
bool CFLayer::isNodeVisiable(const engine::Node* node) {
    if (node == nullptr) return false;
    for (const engine::Node* at = node; at != nullptr; at = at->getParent()) {
        if (!at->isVisible()) return false;
    }
    return true;
}

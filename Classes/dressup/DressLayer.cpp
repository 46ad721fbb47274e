/*
 * Builds a dress-up screen and dresses its model from numbered pictures. Each init path finishes
 * its base first and then runs build, whose steps fill in the model, the grid and the adapter that
 * the later methods read. Choosing a category sends a list of icon sprites into the adapter; a tap
 * on the grid comes back through itemClick, which takes the category from the adapter and hands it
 * with the item number to changeClothes. That method swaps pictures slot by slot on the model.
 * Lists built once stay in a cache keyed by category.
 */
#include "dressup/DressLayer.h"

#include <cstdio>

#include "dressup/DressingRule.h"
#include "dressup/SpineUtils.h"
#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/FileUtility.h"
#include "widgets/GridSelectAdapter.h"
#include "widgets/GridView.h"

namespace {
constexpr const char* kTag = "DressLayer";
constexpr const char* kSource = "jni/../../../Classes/depends/module/dressup/DressLayer";
} // namespace

DressLayer::DressLayer() = default;

DressLayer::~DressLayer() = default;

bool DressLayer::initWithCSBFile(const std::string& layoutFile) {
    if (!StudioLayer::initWithCSBFile(layoutFile)) return false;
    build();
    return true;
}

bool DressLayer::initWithFile(const std::string& widgetFile) {
    if (!StudioLayer::initWithFile(widgetFile)) return false;
    build();
    return true;
}

// Starts from CFLayer directly, so no layout is read and the building steps cannot count on named
// views from a file.
bool DressLayer::initWithNoFile() {
    if (!CFLayer::init()) return false;
    build();
    return true;
}

// Runs from the init methods and not from the constructor, because the steps are virtual and would
// not reach the derived screen during construction. The model must exist before replaceModel
// changes it.
void DressLayer::build() {
    initModel();
    replaceModel();
    initGridAndAdapter();
}

void DressLayer::setAdapter(GridSelectAdapter* adapter) {
    adapter_ = adapter;
}

int DressLayer::countIconFiles(const std::string& folder) {
    return FileUtility::getImgFileCount(folder);
}

// The category comes from the adapter, which knows what the grid shows, and not from
// currentCategory_. Without an adapter the tap does nothing.
void DressLayer::itemClick(GridView*, long index) {
    if (!adapter_) return;
    changeClothes(adapter_->getType(), index, "");
    adapter_->setChoose(index);
}

void DressLayer::changeGridData(const std::string& category) {
    const engine::Vector<engine::Node*> items = getIconData(category);
    if (!adapter_) {
        ENGINE_ASSERT(false, "数据适配器Apdapter未初始化");
        engine::androidLog(6, kTag, "%s function:%s line:%d", kSource, "changeGridData", __LINE__);
        return;
    }
    // The data goes in first, so that the default choice is made in the new category and not in
    // the list shown before.
    adapter_->setData(items, category);
    adapter_->defaultChoose();
}

std::string DressLayer::getIconPath(const std::string& category) {
    return getDressRootPath() + "/" + category + "/icon";
}

std::string DressLayer::getDressRootPath() {
    return DressingRule::kRoot;
}

engine::Vector<engine::Node*> DressLayer::getIconData(const std::string& category) {
    return isIconLoaded(category) ? getIconDataInMap(category) : loadIconData(category);
}

// An unknown category gives an empty list, the same answer as a category whose folder had no
// icons; isIconLoaded tells the two apart.
engine::Vector<engine::Node*> DressLayer::getIconDataInMap(const std::string& category) {
    auto it = iconCache_.find(category);
    return it != iconCache_.end() ? it->second : engine::Vector<engine::Node*>();
}

bool DressLayer::isIconLoaded(const std::string& category) {
    return iconCache_.count(category) > 0;
}

void DressLayer::cacheIcons(const std::string& category, const engine::Vector<engine::Node*>& icons) {
    // emplace leaves an existing entry alone, so a second list for the same category does not
    // replace the first.
    iconCache_.emplace(category, icons);
}

engine::Vector<engine::Node*> DressLayer::loadIconData(const std::string& category) {
    const std::string folder = getIconPath(category);
    const int count = countIconFiles(folder);
    engine::androidLog(3, kTag, "icon count = %d", count);
    engine::Vector<engine::Node*> icons;
    // The file count is also the highest number tried, so files are expected to run from 1 without
    // gaps. A picture that cannot be had is skipped and the later icons move up one place in the
    // list.
    for (int i = 1; i <= count; ++i) {
        char file[256];
        std::snprintf(file, sizeof file, "%s/%d.png", folder.c_str(), i);
        if (DressingRule::probePicture(file) == nullptr) continue;
        if (engine::Sprite* icon = engine::Sprite::create(file)) icons.pushBack(icon);
    }
    cacheIcons(category, icons);
    return icons;
}

void DressLayer::changeMakeUps(const std::map<std::string, engine::Sprite*>& makeUps, float scale) {
    if (model_ == nullptr) {
        engine::androidLog(6, kTag, "dress model 未初始化...");
        return;
    }
    for (const auto& [name, sprite] : makeUps) changeSkinWithScale(name, sprite, scale);
}

void DressLayer::changeSkinWithScale(const std::string&, engine::Node*, float) {
    if (model_ == nullptr) engine::androidLog(6, kTag, "dress model 未初始化...");
}

void DressLayer::changeClothes(const std::string& category, long index, const std::string& fallback) {
    if (model_ == nullptr) {
        ENGINE_ASSERT(false, "没有初始化dress界面的模特...");
        engine::androidLog(6, kTag, "%s function:%s line:%d", kSource, "changeClothes", __LINE__);
        return;
    }
    const DressingRule rule(model_, getDressRootPath());
    // Slots are tried as category_1, category_2 and so on until the model lacks one. With hair_1,
    // hair_2 and hair_4 the loop ends at 3 and hair_4 is not touched.
    for (int n = 1;; ++n) {
        const std::string slot = category + "_" + std::to_string(n);
        if (!DressingRule::hasSlot(model_, slot)) break;
        if (engine::Texture2D* picture = DressingRule::probePicture(rule.picturePath(category, index, n))) {
            SpineUtils::changeDisplay(model_, slot, picture);
        } else if (n == 1 && DressingRule::probePicture(rule.picturePath(category, index, 0)) != nullptr) {
            // Part 0 stands for the item's plain picture and is tried for the first slot only. For
            // item 3 with no part 1, hair_1 gets the path built from (hair, 3, 0); if part 2 is
            // missing as well and the fallback is empty, hair_2 keeps what it showed before.
            SpineUtils::changeDisplay(model_, slot, rule.picturePath(category, index, 0));
        } else if (!fallback.empty()) {
            SpineUtils::changeDisplay(model_, slot, fallback);
        }
    }
    // Comes after the loop, when the slots have let go of their former pictures; before it, those
    // textures would still be in use and stay in memory.
    engine::TextureCache::getInstance()->removeUnusedTextures();
}

std::string DressLayer::getIconName(const std::string& category, int index) {
    char name[256];
    // The path is relative and does not go through getDressRootPath or getIconPath, so overriding
    // those does not change it.
    std::snprintf(name, sizeof name, "dress/%s/icon/%d.png", category.c_str(), index);
    return name;
}

engine::Sprite* DressLayer::getScaleSprite(const std::string& file, float scale) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    if (sprite == nullptr) {
        ENGINE_ASSERT(false, "getScaleSprite: the picture cannot be loaded");
        return nullptr;
    }
    // With its lower left corner at the origin the scaled sprite covers the target exactly. A
    // centred anchor would leave three quarters of it outside. A 200 by 100 picture at 0.5 needs a
    // target of 100 by 50; fractions of a pixel are cut off.
    sprite->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    sprite->setPosition(0.0f, 0.0f);
    sprite->setScale(scale);
    const engine::Size size = sprite->getContentSize();
    engine::RenderTexture* target =
        engine::RenderTexture::create(static_cast<int>(size.width * scale), static_cast<int>(size.height * scale));
    if (target == nullptr) return nullptr;
    target->begin();
    sprite->visit(engine::Director::getInstance()->getRenderer(), engine::Mat4::IDENTITY, 0);
    target->end();
    target->getSprite()->getTexture()->setAntiAliasTexParameters();
    return target->getSprite();
}

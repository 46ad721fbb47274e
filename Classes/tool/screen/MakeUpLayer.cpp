/*
 * Turns a pick in the tool tray into a grid of icons, and a pick in that grid into an index for
 * the tool's logic or new pictures on the model's bones. The tool's targetPath is the key on the
 * way: it names the icon folder, the cache entry and, for dressing, the bones and picture files.
 * The choice in the grid applies to currentTool_, which is therefore set before the grid shows and
 * cleared when the page turns. The rest draws the make-up bones together, or one bone's canvas,
 * into sprites. The set-up steps have to run first, as they supply the model, the bone list and
 * the adapter.
 */
#include "tool/screen/MakeUpLayer.h"

#include <cstdio>

#include "engine/armature/Armature.h"
#include "engine/armature/Bone.h"
#include "engine/core/Assert.h"
#include "engine/core/BlendFunc.h"
#include "engine/core/Log.h"
#include "engine/core/Mat4.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "framework/FileUtility.h"
#include "scribble/ScribbleArmatureNode.h"
#include "tool/Tool.h"
#include "tool/ToolManager.h"
#include "tool/ToolPageControl.h"
#include "tool/logic/MakeUpLogics.h"
#include "widgets/GridSelectAdapter.h"

using engine::Sprite;

namespace {

constexpr const char* kTag = "makeup";
constexpr unsigned int kFilterLinearMipmapLinear = 0x2703;

// The result holds at most 511 characters: snprintf cuts a longer one and still ends it with a
// zero byte.
template <typename... Args>
std::string format(const char* pattern, Args... args) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, pattern, args...);
    return buffer;
}

// A power of two has a single bit set, so clearing the lowest one leaves nothing: 256 & 255 is 0,
// while 300 & 299 is 296. Comparing the whole number back with the float rejects sides such as
// 256.5, and the test for above zero rejects 0, which the bit test alone would accept.
bool isPowerOfTwo(float side) {
    const auto whole = static_cast<unsigned int>(side);
    return whole > 0 && static_cast<float>(whole) == side && (whole & (whole - 1)) == 0;
}

void mipmap(engine::Texture2D* texture) {
    texture->generateMipmap();
    // The smaller levels are sampled only under a mipmap filter for shrinking; enlarging has no
    // such filter and takes plain linear.
    texture->setTexParameters(kFilterLinearMipmapLinear, engine::Texture2D::kFilterLinear,
                              engine::Texture2D::kWrapClampToEdge, engine::Texture2D::kWrapClampToEdge);
}

/// An upright sprite of a render target's texture, blended as the premultiplied picture it is.
Sprite* spriteOfTarget(engine::Texture2D* texture) {
    Sprite* sprite = Sprite::createWithTexture(texture);
    if (sprite == nullptr) return Sprite::create();
    // A render target's rows run bottom up, so its texture would stand on its head without the
    // flip.
    sprite->setFlippedY(true);
    // The colours already carry their alpha; blending that multiplied by it again would darken
    // soft edges.
    sprite->setBlendFunc(engine::BlendFunc::ALPHA_PREMULTIPLIED);
    return sprite;
}

/// Shows `file` as display 0 of `bone` when it loads; false when it does not.
bool showPicture(engine::Bone* bone, const std::string& file) {
    // Loaded before the bone is touched, so a file that fails leaves the bone as it was and the
    // caller can try another name.
    engine::Texture2D* picture = engine::Director::getInstance()->getTextureCache()->addImage(file);
    if (picture == nullptr) return false;
    bone->changeDisplayWithIndex(0, true);
    if (auto* display = dynamic_cast<Sprite*>(bone->getDisplayRenderNode())) {
        display->setSpriteFrame(engine::SpriteFrame::createWithTexture(picture));
    }
    return true;
}

} // namespace

MakeUpLayer::~MakeUpLayer() = default;

// The base initialisers call this once their own set-up has succeeded. The order in which
// initMakeUpBones fills the list is later the drawing order in saveMakeUpSprite.
void MakeUpLayer::runSetUp() {
    initModel();
    replaceModel();
    initMakeUpBones(makeUpBones_);
    initGridAndAdapter();
}

// ---- picking a tool ----

void MakeUpLayer::pickTool(Tool* tool, bool tapped) {
    const std::string& target = tool->getToolBean().targetPath;
    if (target.empty()) {
        hideGrid();
        return;
    }
    // Only a tap toggles. toolBegin passes false, so starting to use the current tool leaves its
    // grid open, while tapping it closes the grid and forgets the tool.
    if (tool == currentTool_) {
        if (!tapped) return;
        hideGrid();
        currentTool_ = nullptr;
        return;
    }
    currentTool_ = tool;
    changeGridData(target);
    showGrid();
}

void MakeUpLayer::toolBegin(Tool* tool) {
    if (!touchTool(tool)) {
        ToolManager::getInstance()->toolExitUse();
        return;
    }
    pickTool(tool, false);
}

void MakeUpLayer::toolClick(Tool* tool) { pickTool(tool, true); }

void MakeUpLayer::pageChange(int) {
    // Without a current tool itemClick ignores a late choice, and the next tap on the same tool
    // opens its grid instead of closing it.
    currentTool_ = nullptr;
    hideGrid();
}

// ---- choices ----

void MakeUpLayer::changeGridData(const std::string& target) {
    if (adapter_ == nullptr) {
        ENGINE_ASSERT(false, "数据适配器Apdapter未初始化");
        return;
    }
    adapter_->setData(getIconData(target), target);
    // Chooses among the icons just handed over, so it has to follow setData.
    adapter_->defaultChoose();
}

engine::Vector<engine::Node*> MakeUpLayer::getIconData(const std::string& target) {
    return isIconLoaded(target) ? getIconDataInMap(target) : loadIconData(target);
}

engine::Vector<engine::Node*> MakeUpLayer::getIconDataInMap(const std::string& target) {
    auto found = iconCache_.find(target);
    return found == iconCache_.end() ? engine::Vector<engine::Node*>() : found->second;
}

// An entry counts even when its list is empty, so a folder that gave no icons is not read again.
bool MakeUpLayer::isIconLoaded(const std::string& target) { return iconCache_.count(target) > 0; }

int MakeUpLayer::countIconFiles(const std::string& folder) { return FileUtility::getImgFileCount(folder); }

engine::Vector<engine::Node*> MakeUpLayer::loadIconData(const std::string& target) {
    const std::string folder = getIconPath(target);
    const int count = countIconFiles(folder);
    ENGINE_LOG_INFO(kTag, "icon count = %d", count);
    engine::Vector<engine::Node*> icons;
    // The count is of files but the names are taken as a run from 1, so the numbering must have no
    // gaps: with 1, 2 and 4.png the count is 3, 3.png is tried and skipped, and 4.png is never
    // reached.
    for (int i = 1; i <= count; ++i) {
        if (Sprite* icon = Sprite::create(format("%s/%d.png", folder.c_str(), i))) icons.pushBack(icon);
    }
    iconCache_.emplace(target, icons); // an entry already there stays
    return icons;
}

std::string MakeUpLayer::getIconPath(const std::string& target) {
    return format("%s/%s/icon", getMakeUpRootPath().c_str(), target.c_str());
}

std::string MakeUpLayer::getMakeUpRootPath() { return "content/makeup"; }

void MakeUpLayer::itemClick(GridView*, long index) {
    if (currentTool_ == nullptr) return;
    if (auto* logic = dynamic_cast<Logic_MakeUp*>(currentTool_->getLogic())) {
        // The logic learns the index before the effect starts, and learns it for a locked tool
        // too, which merely gets no effect.
        logic->updateIndex(index);
        if (!currentTool_->isActionLock()) {
            ToolManager* manager = ToolManager::getInstance();
            manager->executeEffect(currentTool_, currentTool_->getClickState(), manager->getClickNames(), true);
        }
    } else {
        changeClothes(currentTool_->getToolBean().targetPath, index);
    }
    // Reached from both branches, so the mark in the grid follows the choice even when no effect
    // ran.
    if (adapter_) adapter_->setChoose(index);
}

// ---- pictures on bones ----

void MakeUpLayer::changeClothes(const std::string& name, long index) {
    if (model_ == nullptr) {
        ENGINE_LOG_WARN(kTag, "没有初始化MakeUp界面的模特...");
        return;
    }
    const std::string root = getMakeUpRootPath();
    // Parts are numbered without gaps, as the first missing bone ends the loop. For the name hat
    // and index 3, hat_1 tries hat/3_1.png and then hat/3.png under the root, while hat_2 tries
    // only hat/3_2.png.
    for (int part = 1;; ++part) {
        engine::Bone* bone = model_->getBone(format("%s_%d", name.c_str(), part));
        if (bone == nullptr) break;
        if (showPicture(bone, format("%s/%s/%ld_%d.png", root.c_str(), name.c_str(), index, part))) continue;
        if (part != 1) continue; // a later part without its picture keeps its look
        if (!showPicture(bone, format("%s/%s/%ld.png", root.c_str(), name.c_str(), index))) {
            bone->changeDisplayWithIndex(-1, true);
        }
    }
    // Comes after the swaps, so that pictures just replaced can leave the cache unless something
    // else still holds them, as cached icons do theirs.
    engine::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

// ---- make-up pictures ----

void MakeUpLayer::setMakeUpSizeAndScale(const engine::Size& size, float scale) {
    makeUpSize_ = size;
    makeUpScale_ = scale;
}

Sprite* MakeUpLayer::saveMakeUpSprite(float x, float y) {
    // makeUpSize_ has to be set before this call: 512 by 256 passes, while a side of 500 or 0 ends
    // here before a target is made.
    if (!isPowerOfTwo(makeUpSize_.width) || !isPowerOfTwo(makeUpSize_.height)) {
        ENGINE_ASSERT(false, "Mipmap texture only works in POT textures");
        return Sprite::create();
    }
    engine::RenderTexture* target = engine::RenderTexture::create(static_cast<int>(makeUpSize_.width),
                                                                  static_cast<int>(makeUpSize_.height));
    if (target == nullptr || model_ == nullptr) return Sprite::create();
    engine::Renderer* renderer = engine::Director::getInstance()->getRenderer();
    // Drawn as if each display stood (half the width + x, y) further than it does in the model.
    const engine::Mat4 shift = engine::Mat4::translation(makeUpSize_.width / 2 + x, y, 0);
    target->beginWithClear(0, 0, 0, 0);
    // List order is drawing order, so a later bone covers an earlier one. A name without a bone,
    // or a bone showing nothing, is skipped.
    for (const std::string& name : makeUpBones_) {
        engine::Bone* bone = model_->getBone(name);
        engine::Node* display = bone ? bone->getDisplayRenderNode() : nullptr;
        // The shift stands in for the parent's transform, and the dirty flag makes the display
        // work out its place from it instead of reusing the one it has in the scene.
        if (display) display->visit(renderer, shift, engine::kFlagTransformDirty);
    }
    target->end();
    // Up to here the drawing is only queued. Running the queue now fills the texture before the
    // mipmaps are built from it; otherwise they would be made from an unpainted picture.
    renderer->render();
    engine::Texture2D* texture = target->getSprite()->getTexture();
    mipmap(texture);
    return spriteOfTarget(texture);
}

Sprite* MakeUpLayer::getMakeUpSprite(const std::string& boneName) {
    if (model_ == nullptr) {
        ENGINE_LOG_WARN(kTag, "makeup model 未初始化...");
        return Sprite::create();
    }
    engine::Bone* bone = model_->getBone(boneName);
    auto* canvas = bone ? dynamic_cast<ScribbleArmatureNode*>(bone->getDisplayRenderNode()) : nullptr;
    if (canvas == nullptr) return Sprite::create();
    // The sprite shares the canvas's texture instead of copying its pixels, so the mipmap filters
    // set in saveMakeUpInMap apply to the canvas's own texture as well.
    return spriteOfTarget(canvas->getCanvas()->getSprite()->getTexture());
}

void MakeUpLayer::saveMakeUpInMap(engine::Map<std::string, Sprite*>& pictures, bool withMipmaps) {
    pictures.clear();
    for (const std::string& name : makeUpBones_) {
        Sprite* sprite = getMakeUpSprite(name);
        if (withMipmaps && sprite->getTexture()) mipmap(sprite->getTexture());
        // A bone without a canvas still gets its entry, holding an empty sprite.
        pictures.insert(name, sprite);
    }
}

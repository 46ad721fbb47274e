/*
 * Offers scene-wide services: an input lock, random numbers, local time, delayed calls and
 * pictures drawn off screen. The photo and mail methods share one path: nodes are shifted, visited
 * between begin and end of a RenderTexture, put back, and the resulting image goes to
 * VMQInternalLibManager. Bone work is handed on to NodeHelper. The single instance carries the
 * last random draw and the time buffer between calls, so callers share both.
 */
#include "component/helper/GameHelper.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "component/helper/NodeHelper.h"
#include "engine/armature/Armature.h"
#include "engine/armature/Bone.h"
#include "engine/core/BlendFunc.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/RefPtr.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/Sprite.h"
#include "engine/render/GLView.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "framework/CMVisibleRect.h"
#include "framework/FileUtility.h"
#include "framework/PopLayer.h"
#include "platform/system/VMQInternalLibManager.h"

using namespace engine;

namespace {

constexpr const char* kTag = "GameHelper";
constexpr const char* kAlbum = "Splash";
constexpr const char* kMailSubject = "Look at the outfit I made!";
constexpr float kMapDesignHeight = 1136.0f;

Renderer* renderer() {
    return Director::getInstance()->getRenderer();
}

// Day of the week (0 Sunday) of a Gregorian date, by Sakamoto's method.
int weekday(int year, int month, int day) {
    static const int offsets[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // January and February count as the end of the year before, which puts the leap day last. For
    // 1 January 2024 the year becomes 2023, the sum is 2023 + 505 - 20 + 5 + 0 + 1 = 2514, and
    // 2514 % 7 = 1, a Monday.
    if (month < 3) year -= 1;
    return (year + year / 4 - year / 100 + year / 400 + offsets[month - 1] + day) % 7;
}

} // namespace

GameHelper* GameHelper::instance_ = nullptr;
long GameHelper::delayKeyCount_ = 0;

GameHelper* GameHelper::getInstance() {
    if (!instance_) instance_ = new GameHelper();
    return instance_;
}

void GameHelper::lockScreen() {
    Scene* scene = Director::getInstance()->getRunningScene();
    // Locks do not nest: a second call adds nothing, and one unLockScreen undoes them all.
    if (!scene || scene->getChildByTag(kLockTag)) return;
    PopLayer* layer = PopLayer::create(Color4B(0, 0, 0, 0));
    if (!layer) return;
    layer->setTag(kLockTag);
    scene->addChild(layer, kLockZ);
}

void GameHelper::unLockScreen() {
    Scene* scene = Director::getInstance()->getRunningScene();
    // The lookup is in the scene running now, so a lock placed on a scene that has since been
    // replaced is not reached.
    if (Node* lock = scene ? scene->getChildByTag(kLockTag) : nullptr) lock->removeFromParentAndCleanup(true);
}

float GameHelper::getScale() const {
    GLView* view = Director::getInstance()->getOpenGLView();
    if (!view) return 1.0f;
    return view->getFrameSize().height / kMapDesignHeight * CMVisibleRect::getRealDesignScale();
}

int GameHelper::getRandNum(int n) {
    // This also keeps both modulo operations below from dividing by zero.
    if (n < 2) return 0;
    int r = std::rand() % n;
    // A repeat moves to the next number and wraps to 1: with n = 5, a repeated 2 becomes 3 and a
    // repeated 4 becomes 4 % 4 + 1 = 1. The stored draw starts at 0, which is why a first 0 is
    // replaced too.
    if (r == previousRand_) r = r % (n - 1) + 1;
    previousRand_ = r;
    return r;
}

int GameHelper::getRandNum(int min, int max) const {
    if (min > max) std::swap(min, max);
    // For 3 and 7 the span is 5, so the remainder 0 to 4 gives 3 to 7.
    long long span = static_cast<long long>(max) - min + 1;
    return static_cast<int>(min + std::rand() % span);
}

std::tm* GameHelper::getCurrentTime() {
    CalendarDate local = Clock::current().localNow();
    now_ = std::tm{};
    // std::tm counts years from 1900 and months from 0, so March 2024 is stored as 124 and 2.
    now_.tm_year = local.year - 1900;
    now_.tm_mon = local.month - 1;
    now_.tm_mday = local.day;
    now_.tm_yday = local.dayOfYear;
    now_.tm_wday = weekday(local.year, local.month, local.day);
    now_.tm_hour = local.hour;
    now_.tm_min = local.minute;
    now_.tm_sec = local.second;
    now_.tm_isdst = -1;
    return &now_;
}

void GameHelper::delayToDo(float seconds, const std::function<void(float)>& callback) {
    char key[40];
    // A new number per call keeps delays that are pending together apart, as they share this
    // helper as target. The counter moves on even when the callback turns out to be empty.
    std::snprintf(key, sizeof key, "delayToDo_key%ld", delayKeyCount_++);
    if (!callback) return;
    // Made unpaused for the reason NodeHelper::delayInvoked gives.
    Director::getInstance()->getScheduler()->schedule(callback, this, 0.0f, 0, seconds, false, key);
}

void GameHelper::takePhoto(const Vector<Node*>& nodes, const Size& size, bool fit, Node* showIn) {
    Size visible = Director::getInstance()->getVisibleSize();
    float scale = 1.0f;
    // The tighter side decides: a 1280x960 photo in a 640x960 visible area gets min(0.5, 1) = 0.5,
    // a 640x480 texture and an offset of (0, 240).
    if (fit && size.width > 0 && size.height > 0)
        scale = std::min(visible.width / size.width, visible.height / size.height);
    Vec2 offset((visible.width - size.width * scale) * 0.5f, (visible.height - size.height * scale) * 0.5f);

    RefPtr<RenderTexture> target =
        RenderTexture::create(static_cast<int>(size.width * scale), static_cast<int>(size.height * scale));
    if (!target) {
        // The failure is reported before a node has been moved, so there is nothing to put back.
        saveDone(false);
        return;
    }
    target->begin();
    for (Node* node : nodes) {
        // Taking off the offset brings the lower left corner of the centred photo area to the
        // texture's origin.
        node->setPosition(node->getPosition() - offset);
        node->visit(renderer(), Mat4::IDENTITY, 0);
    }
    target->end();
    // These are the caller's live nodes, so the shift has to be undone.
    for (Node* node : nodes) node->setPosition(node->getPosition() + offset);
    // Drawing is flushed before newImage takes the picture further down.
    renderer()->flush();

    Sprite* shown = target->getSprite();
    shown->getTexture()->setAntiAliasTexParameters();
    Sprite* photo = Sprite::createWithSpriteFrame(shown->getSpriteFrame());
    // Undoes the fit and adds one percent: a scale of 0.5 gives 2.02.
    photo->setScale(1.01f / scale);
    photo->setFlippedY(true);
    photo->setAnchorPoint(Vec2(0.5f, 0.5f));
    photo->setBlendFunc(BlendFunc::ALPHA_PREMULTIPLIED);

    RefPtr<Image> image = target->newImage();
    VMQInternalLibManager::getInstance()->saveToAlbum(
        image.get(), [this](bool ok) { saveDone(ok); }, kAlbum);

    if (showIn) {
        const Size& area = showIn->getContentSize();
        photo->setPosition(area.width * 0.5f, area.height * 0.5f);
        showIn->addChild(photo);
    }
}

void GameHelper::saveDone(bool ok) {
    VMQInternalLibManager::getInstance()->popAlertDialog(ok ? "Save Successfully!" : "Save Failed!");
}

void GameHelper::sendEmail(Node* node, const Size& size) {
    if (!node) return;
    std::string root = FileUtility::getStoragePath();
    if (root.empty()) {
        // Without a storage root the path would name a file at the top of the file system.
        ENGINE_LOG_WARN(kTag, "sendEmail: no storage path, no picture to mail");
        return;
    }
    std::string path = root + "/" + kAlbum + ".png";

    RefPtr<RenderTexture> target =
        RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!target) return;
    Size visible = Director::getInstance()->getVisibleSize();
    // There is no fitting here, so a picture wider than the view has a negative offset: 800 in 640
    // gives -80 and moves the node 80 to the right.
    Vec2 offset((visible.width - size.width) * 0.5f, (visible.height - size.height) * 0.5f);
    target->begin();
    node->setPosition(node->getPosition() - offset);
    node->visit(renderer(), Mat4::IDENTITY, 0);
    target->end();
    node->setPosition(node->getPosition() + offset);
    renderer()->flush();

    RefPtr<Image> image = target->newImage();
    // The mail is opened only once the file has been written; a failure ends here without an
    // alert.
    if (!image || !image->saveToFile(path, true)) return;
    VMQInternalLibManager::getInstance()->sendEmailAndFilePic(kMailSubject, "", path.c_str());
}

void GameHelper::setArmatureBlendFunc(Armature* armature) {
    NodeHelper::getInstance()->setBonesBlendFuncAlpha(armature);
}

void GameHelper::changeSkinWithScale(Armature* armature, const std::string& boneName, Node* node,
                                     float scale) {
    // All three are checked before setScale, so a missing bone leaves the node as it was.
    if (!armature || !armature->getBone(boneName) || !node) return;
    node->setScale(scale);
    NodeHelper::getInstance()->changeSkinWithScale(armature, boneName, node, scale);
}

Sprite* GameHelper::getScaleSprite(Sprite* sprite, float scale) {
    if (!sprite) return nullptr;
    // With its corner at the origin the scaled sprite fills the texture. The caller's sprite keeps
    // this anchor, position and scale afterwards.
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setPosition(0, 0);
    sprite->setScale(scale);
    const Size& content = sprite->getContentSize();
    RenderTexture* target = RenderTexture::create(static_cast<int>(content.width * scale),
                                                  static_cast<int>(content.height * scale));
    if (!target) return nullptr;
    target->begin();
    sprite->visit(renderer(), Mat4::IDENTITY, 0);
    target->end();
    Sprite* result = target->getSprite();
    result->getTexture()->setAntiAliasTexParameters();
    return result;
}

/*
 * Supplies what the dress-up tests share: a room with scripted reward services, a platform that
 * records album saves, a photo scene, and a fixture with probes into skeleton slots. Singletons
 * such as TailorData and GameData outlive a single test, so the fixture sets them to a known start
 * and clears products and display textures afterwards. The slot probes accept a missing model or
 * slot and answer with a fixed value.
 */
#include "game/dressup/DressTestSupport.h"

#include <filesystem>

#include "component/helper/GameData.h"
#include "component/helper/RewardManager.h"
#include "dressup/SpineUtils.h"
#include "engine/draw/Sprite.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/AtlasRegion.h"
#include "engine/skeleton/MeshAttachment.h"
#include "engine/skeleton/RegionAttachment.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/Slot.h"
#include "tailor/TailorData.h"

namespace dresstest {

// The script is stored before init(), so that anything init() starts can already use it through
// rewardServices(). A room that fails init() is deleted by hand, as it is not in the pool yet;
// otherwise the pool holds it, and a caller that keeps it must retain it.
DressRoom* DressRoom::make(std::shared_ptr<RewardScript> script) {
    auto* room = new DressRoom();
    room->script = std::move(script);
    if (!room->init()) {
        delete room;
        return nullptr;
    }
    room->autorelease();
    return room;
}

// Counts regular files directly in the folder, without going into subfolders. Because an error
// code is passed, a folder that cannot be opened gives 0 instead of an exception.
int DressRoom::countIconFiles(const std::string& folder) {
    std::error_code error;
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(TAILOR_ASSET_DIR "/") + folder, error)) {
        count += entry.is_regular_file() ? 1 : 0;
    }
    return count;
}

std::unique_ptr<DressRewardFlow::Services> DressRoom::rewardServices() {
    return std::make_unique<ScriptedRewardServices>(script);
}

// The callback runs before this returns. A null image is recorded as 0x0 and reported as a failure
// even when succeed is set.
void RecordingPlatform::saveToAlbum(engine::Image* image, const std::function<void(bool)>& callback,
                                    const std::string& album) {
    albums.push_back(album);
    width = image != nullptr ? image->getWidth() : 0;
    height = image != nullptr ? image->getHeight() : 0;
    if (callback) callback(succeed && image != nullptr);
}

PhotoProbe* PhotoProbe::make(RecordingPlatform* platform) {
    auto* scene = new PhotoProbe();
    scene->platform_ = platform;
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

void DressTest::SetUp() {
    TailorTest::SetUp();
    // A skip in the base SetUp ends that function alone, so it has to be checked here too.
    // TearDown runs even after a skip and checks again.
    if (IsSkipped()) return;
    RewardManager::getInstance()->initReward("Reward.csv");
    GameData::getInstance()->setRateUsTime(1);
    TailorData::getInstance()->setProducts({});
}

void DressTest::TearDown() {
    if (!IsSkipped()) {
        TailorData::getInstance()->setProducts({});
        SpineUtils::clearDisplayTexs();
    }
    TailorTest::TearDown();
}

// The attachment must be a region or a mesh, since whatever is not a region is cast to a mesh.
// Null comes back when a link between model and texture is missing.
engine::Texture2D* DressTest::slotTexture(engine::SkeletonAnimation* model, const std::string& slot) {
    engine::Slot* s = model != nullptr ? model->findSlot(slot) : nullptr;
    engine::Attachment* attachment = s != nullptr ? s->getAttachment() : nullptr;
    if (attachment == nullptr) return nullptr;
    engine::AtlasRegion* region = attachment->getType() == engine::AttachmentType::Region
                                      ? static_cast<engine::RegionAttachment*>(attachment)->rendererObject
                                      : static_cast<engine::MeshAttachment*>(attachment)->rendererObject;
    return region != nullptr && region->page ? region->page->getTexture() : nullptr;
}

float DressTest::slotAlpha(engine::SkeletonAnimation* model, const std::string& slot) {
    engine::Slot* s = model != nullptr ? model->findSlot(slot) : nullptr;
    // -1 cannot be mistaken for a real alpha, so a missing slot differs from an invisible one at
    // 0.
    return s != nullptr ? s->color.a : -1.0f;
}

bool DressTest::slotFlipped(engine::SkeletonAnimation* model, const std::string& slot) {
    engine::Slot* s = model != nullptr ? model->findSlot(slot) : nullptr;
    return s != nullptr && s->flipY;
}

engine::Texture2D* DressTest::picture(const std::string& name) {
    return engine::TextureCache::getInstance()->addImage(name);
}

// Kinds other than "top" and "bottom" get the dress picture but are saved under their own name. A
// failed ASSERT leaves this function only: garments saved before it stay stored, and the caller
// goes on.
void DressTest::storeGarments(const std::vector<std::string>& kinds) {
    for (const std::string& kind : kinds) {
        const int style = kind == "top" ? TailorData::kStyleTop : kind == "bottom" ? TailorData::kStyleBottom : TailorData::kStyleDress;
        engine::Sprite* garment = engine::Sprite::create(TailorData::garmentPicture(style, 1));
        ASSERT_NE(garment, nullptr) << kind;
        TailorData::getInstance()->saveTailorProduct(garment, kind);
    }
}

int DressTest::dressValue(const std::string& key) {
    return GameData::getInstance()->getDressDataByName(key);
}

int DressTest::effectCount(const std::string& name) const {
    int count = 0;
    for (const std::string& effect : effects()) count += effect == name ? 1 : 0;
    return count;
}

} // namespace dresstest

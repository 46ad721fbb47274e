#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Map.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Vector.h"
#include "engine/scene/Node.h"
#include "framework/SingleTon.h"

namespace engine {
class Sprite;
}
class PenColor;

/// The run's shared game state: what the dress-up scene put on the model, the last design-bar category,
/// the rate-us counter and the fixed colour and tool-page tables. Only the date of the last `isNewDay`
/// check ("Year", "Day" in the settings store) outlives the run.
class GameData : public SingleTon<GameData> {
public:
    using DataMap = std::unordered_map<std::string, int>;

    GameData() = default;
    ~GameData() override;

    virtual long getModelId() const { return modelId_; }
    virtual void setModelId(long id) { modelId_ = id; }
    virtual int getSceneTimee() const { return sceneTimee_; }
    virtual void setSceneTimee(int value) { sceneTimee_ = value; }
    virtual int getShareSceneID() const { return shareSceneID_; }
    virtual void setShareSceneID(int id) { shareSceneID_ = id; }
    virtual int getSharePartnerID() const { return sharePartnerID_; }
    virtual void setSharePartnerID(int id) { sharePartnerID_ = id; }
    /// The three sprite slots are not retained: the scene that sets one keeps it alive.
    virtual engine::Sprite* getDressSprite() const { return dressSprite_; }
    virtual void setDressSprite(engine::Sprite* sprite) { dressSprite_ = sprite; }
    virtual engine::Sprite* getWeddingScreenSprite() const { return weddingScreenSprite_; }
    virtual void setWeddingScreenSprite(engine::Sprite* sprite) { weddingScreenSprite_ = sprite; }
    virtual engine::Sprite* getMakesprite() const { return makesprite_; }
    virtual void setMakesprite(engine::Sprite* sprite) { makesprite_ = sprite; }
    /// Counts entries into an activity; the rate prompt shows on multiples of 3.
    virtual int getRateUsTime() const { return rateUsTime_; }
    virtual void setRateUsTime(int count) { rateUsTime_ = count; }
    /// The tool category last chosen in a design bar.
    virtual std::string getBagToolName() const { return bagToolName_; }
    virtual void setBagToolName(const std::string& name) { bagToolName_ = name; }

    /// Resets the dress map (12 keys) and the make map (4 keys), every value 0.
    void setupDressDataMap();
    /// The same as setupDressDataMap.
    void clearDressData();
    /// Stores `value` under `name` in the dress map, else in the make map; a name in neither is only logged.
    void setDressDataByName(const std::string& name, int value);
    /// The value under `name` in the dress map, else the make map; -1 (and one log line) when in neither,
    /// as every name is before setupDressDataMap.
    int getDressDataByName(const std::string& name) const;
    DataMap* getDressMapInMake() { return &makeMap_; }
    void setDataToHairMap(const std::string& name, int value);

    /// Bag colour `index` (1 to 12) with channels from 0 to 1 and alpha 1; white (and an assert line)
    /// outside that range.
    engine::Color4F getTargetColor(int index) const;
    /// Eight new pen colours, iid 0 to 7; the list holds the only reference to each.
    engine::Vector<PenColor*> getPenColors() const;
    /// Folder names of the design tool pages: the bag's for "bag2", the card's for any other key.
    std::vector<std::string> getPathFile(const std::string& key) const;
    /// Button names of the design tool pages, keyed as getPathFile.
    std::vector<std::string> getBtnNames(const std::string& key) const;

    /// True once per new calendar day (or year): compares today's local date with the stored "Year" and
    /// "Day" (absent keys read as today) and stores today in every case, without flushing.
    bool isNewDay();

    /// The model's skeleton node, retained while stored.
    void setModelSkeleton(engine::Node* skeleton) { modelSkeleton_ = skeleton; }
    engine::Node* getModelSkeleton() const { return modelSkeleton_.get(); }
    void clearModelSkeleton() { modelSkeleton_.reset(); }
    /// Copies `sprites` in; the store retains them.
    void setSaveMakeMap(const engine::Map<std::string, engine::Node*>& sprites) { saveMakeMap_ = sprites; }
    engine::Map<std::string, engine::Node*> getSaveMakeMap() const { return saveMakeMap_; }
    void clearMakeMap() { saveMakeMap_.clear(); }
    void setModuleIndex(int index) { moduleIndex_ = index; }
    int getModulelIndex() const { return moduleIndex_; }

private:
    long modelId_ = 1;
    int sceneTimee_ = 0;
    int moduleIndex_ = 0;
    int shareSceneID_ = 1;
    int sharePartnerID_ = 1;
    engine::Sprite* dressSprite_ = nullptr;
    engine::Sprite* weddingScreenSprite_ = nullptr;
    engine::Sprite* makesprite_ = nullptr;
    int rateUsTime_ = 0;
    std::string bagToolName_;
    engine::RefPtr<engine::Node> modelSkeleton_;
    DataMap makeMap_;
    DataMap dressMap_;
    engine::Map<std::string, engine::Node*> saveMakeMap_;
};

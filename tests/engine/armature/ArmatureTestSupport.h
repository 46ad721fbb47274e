#pragma once

// Armature files written into a scratch folder, pictures as sprite frames of small solid textures.

#include <string>

#include "engine/armature/ArmatureDataManager.h"
#include "engine/draw/DrawTestSupport.h"
#include "engine/platform/TempDir.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"

namespace armaturetest {

// Ten frames a second: a step of 0.1 s is one frame.
// Bones: "body" at (100, 100) showing a 20x20 red square; "arm" under it at (30, 0) (so at (130, 100)),
// z 1, showing a 10x10 green square 5 points further right, or a 10x10 blue square as display 1.
inline const char* const kFigure = R"({
  "format": "armature",
  "frameRate": 10,
  "bones": [
    {"name": "body", "x": 100, "y": 100, "displays": [{"name": "red"}]},
    {"name": "arm", "parent": "body", "x": 30, "y": 0, "z": 1,
     "displays": [{"name": "green", "x": 5}, {"name": "blue", "x": 5}]},
    {"name": "spare", "parent": "body", "displays": [], "z": 2}
  ],
  "movements": [
    {"name": "wave", "duration": 10, "loop": 3, "bones": {
      "arm": [{"frame": 0}, {"frame": 5, "skewX": 0.5, "skewY": 0.5, "event": "mid"}, {"frame": 10}]}},
    {"name": "move", "duration": 10, "loop": false, "bones": {
      "body": [{"frame": 0}, {"frame": 10, "x": 100}]}},
    {"name": "settle", "duration": 10, "durationTo": 4, "loop": true, "bones": {
      "body": [{"frame": 0, "x": 40}]}},
    {"name": "swap", "duration": 10, "loop": false, "bones": {
      "arm": [{"frame": 0, "display": 1, "opacity": 0}, {"frame": 4, "display": 0, "opacity": 255, "z": -1},
              {"frame": 10}]}}
  ]
})";

class ArmatureGLTest : public drawtest::GLTest {
protected:
    void SetUp() override {
        drawtest::GLTest::SetUp();
        if (IsSkipped()) return;
        addFrame("red", drawtest::solidTexture(20, 20, drawtest::kRed));
        addFrame("green", drawtest::solidTexture(10, 10, drawtest::kGreen));
        addFrame("blue", drawtest::solidTexture(10, 10, drawtest::kBlue));
        ASSERT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(
            write("figure.ExportJson", kFigure)));
    }
    void TearDown() override {
        engine::ArmatureDataManager::getInstance()->removeAll();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        drawtest::GLTest::TearDown();
    }

    static void addFrame(const std::string& name, engine::Texture2D* texture) {
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(texture), name);
    }
    std::string write(const std::string& name, const std::string& text) const {
        return dir_.write(name, text);
    }

    engine::test::TempDir dir_;
};

} // namespace armaturetest

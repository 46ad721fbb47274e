#pragma once

#include <jni.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "StandIns.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "framework/PopDialog.h"
#include "game/scene/GameSceneTest.h"
#include "platform/moregame/VMQMoreGameManager.h"

namespace covertest {

/// The first screens on the stepped loop, with the Java stand-ins registered for ads, analytics and cross
/// promotion, so what the screens ask of the platform shows in the stand-ins' call record.
class CoverFixture : public gametest::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        if (IsSkipped()) return;
        for (const char* service :
             {"com/common/android/ads/jni/BannerAdsJni", "com/common/android/ads/jni/InterstitialAdsJni",
              "com/common/android/analyticscenter/AnalyticsCenterJni",
              "com/common/android/moregame/MoreGamesJni"}) {
            services_.push_back(standins::registerService(service));
        }
        standins::reset();
    }
    void TearDown() override {
        PopDialog::clearDialog();
        GameSceneTest::TearDown();
        VMQMoreGameManager::getInstance()->setDelegate(nullptr);
        for (jobject service : services_) standins::env()->DeleteGlobalRef(service);
        services_.clear();
    }

    /// A plain picture of `width` x `height` in one colour at `name` below the resource root; returns its
    /// full path.
    std::string writePicture(const std::string& name, int width, int height, unsigned char shade = 200) {
        std::vector<unsigned char> pixels(static_cast<std::size_t>(width * height * 4), shade);
        engine::RefPtr<engine::Image> image(new engine::Image());
        image->release();
        EXPECT_TRUE(image->initWithRawData(pixels.data(), pixels.size(), width, height));
        const std::string::size_type slash = name.rfind('/');
        if (slash != std::string::npos) assets_.makeDirectory(name.substr(0, slash));
        EXPECT_TRUE(image->saveToFile(assets_.path() + name));
        return assets_.path() + name;
    }
    /// Copies a hand-written layout of the demo pack (`ui/...`) to the same name below the resource root.
    void copyPackLayout(const std::string& name) {
        std::ifstream in(std::string(GAME_PACK_LAYOUTS) + "/" + name, std::ios::binary);
        ASSERT_TRUE(in.good()) << name;
        std::ostringstream text;
        text << in.rdbuf();
        assets_.write(name, text.str());
    }
    static engine::Texture2D* picture(const std::string& name) {
        return engine::TextureCache::getInstance()->addImage(name);
    }
    static int countCalls(const std::string& prefix) {
        return static_cast<int>(standins::callsOf(prefix).size());
    }

    std::vector<jobject> services_;
};

} // namespace covertest

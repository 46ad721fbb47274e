// The demo pack's hand-written layout files: each loads, holds what the game looks up, and names only
// pictures and sounds the pack makes.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "LayoutTestSupport.h"
#include "engine/core/Log.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/ComAudio.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"

using namespace engine;

namespace {

// What one layout file must hold, by widget type. An empty widget list means nothing is checked
// for that type, but an empty animation list is a claim of its own: the file must then have no
// timeline.
struct PackLayout {
    const char* file;
    std::vector<const char*> buttons;
    std::vector<const char*> checkBoxes;
    std::vector<const char*> imageViews;
    std::vector<const char*> animations;
};

// Drives both the loading test and the name check, so a new layout file needs one row here.
// Widgets and animations beyond those listed do not fail a test.
const std::vector<PackLayout> kLayouts = {
    {"ui/popup.csb", {"btn_yes", "btn_no"}, {}, {"text"}, {"in", "standby"}},
    {"ui/popup_rate.csb", {"btn_yes", "btn_no"}, {}, {}, {"in", "standby"}},
    {"ui/btn_2.csb",
     {"btn_home", "btn_map", "btn_next", "btn_rate", "btn_more", "btn_reward"},
     {"btn_unfold", "btn_music"},
     {},
     {"in", "out", "close"}},
    {"ui/loading.csb", {}, {}, {}, {"standby"}},
    {"ui/home_logo.csb", {}, {}, {}, {"in", "standby"}},
    {"ui/home_play.csb", {"home_btn_play", "rateus"}, {}, {}, {"in", "standby"}},
    {"studio/ui/empty.csb", {}, {}, {}, {}},
};

// Every path the pack's name list holds.
std::set<std::string> packNames() {
    std::set<std::string> names;
    // If the list cannot be opened, the loop does not run and the set stays empty, which the
    // calling test checks for.
    std::ifstream in(PACK_NAME_LIST);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        // Only the first space splits the line, so a path may contain spaces itself: "a ui/b
        // c.png" gives "ui/b c.png". A line without a space is skipped.
        const std::size_t space = line.find(' ');
        if (space != std::string::npos) names.insert(line.substr(space + 1));
    }
    return names;
}

// The picture and sound names a layout file's nodes hold.
void collectFiles(const nlohmann::json& node, std::vector<std::string>* pictures, std::vector<std::string>* sounds) {
    // A picture held under a field that is not listed here goes unchecked, so a new picture field
    // of the loader has to be added.
    static const char* const kPictureFields[] = {"picture",    "normal",          "pressed",
                                                 "disabled",   "background",      "backgroundSelected",
                                                 "cross",      "backgroundDisabled", "crossDisabled",
                                                 "backgroundImage"};
    for (const char* field : kPictureFields) {
        if (node.contains(field)) pictures->push_back(node[field].get<std::string>());
    }
    if (node.contains("components")) {
        // Every component is taken to be one with a "file" string, so a component of another kind
        // would need a test on its type first.
        for (const nlohmann::json& c : node["components"]) sounds->push_back(c["file"].get<std::string>());
    }
    if (node.contains("children")) {
        // Deeper calls append to the same two lists. Names used twice are kept twice, which only
        // repeats a lookup.
        for (const nlohmann::json& child : node["children"]) collectFiles(child, pictures, sounds);
    }
}

class PackLayoutsTest : public layouttest::LayoutTest {
protected:
    // The base must run first: it saves the old root and search paths and then sets its own. In
    // the other order it would save the pack's folder as the state to restore and load from the
    // fixtures instead.
    void SetUp() override {
        LayoutTest::SetUp();
        FileUtils::getInstance()->setResourceRoot(PACK_LAYOUT_DIR);
        FileUtils::getInstance()->setSearchPaths({"ui", "content", "studio", "sound", "particle"});
    }
};

TEST_F(PackLayoutsTest, EveryLayoutLoadsWithTheNamesTheGameUses) {
    ASSERT_TRUE(layouttest::haveGL());
    for (const PackLayout& layout : kLayouts) {
        SCOPED_TRACE(layout.file);
        LogCapture log;
        RefPtr<Node> root(LayoutLoader::createNode(layout.file));
        ASSERT_TRUE(root);
        for (const char* name : layout.buttons) {
            // A missing name and a widget of the wrong type both end as null here, so one check
            // covers both.
            auto* button = dynamic_cast<ui::Button*>(ui::Helper::seekWidgetByName(root, name));
            EXPECT_TRUE(button) << name;
        }
        for (const char* name : layout.checkBoxes) {
            EXPECT_TRUE(dynamic_cast<ui::CheckBox*>(ui::Helper::seekWidgetByName(root, name))) << name;
        }
        for (const char* name : layout.imageViews) {
            EXPECT_TRUE(dynamic_cast<ui::ImageView*>(ui::Helper::seekWidgetByName(root, name))) << name;
        }
        RefPtr<ActionTimeline> timeline(LayoutLoader::createTimeline(layout.file));
        // Checks both directions: a timeline exists exactly when the row lists animations. For a
        // row without any, the loop below has nothing to look up in the null timeline.
        EXPECT_EQ(timeline != nullptr, !layout.animations.empty());
        for (const char* name : layout.animations) EXPECT_TRUE(timeline->IsAnimationInfoExists(name)) << name;
        int layoutLines = 0;
        // Adds 1 for each line tagged "layout". Lines under other tags are let through, since the
        // pictures are not in this folder.
        for (const LogCapture::Line& line : log.lines()) layoutLines += line.tag == "layout";
        EXPECT_EQ(layoutLines, 0);

        // Playing every animation to its end on a screen-sized root is quiet too.
        if (timeline) {
            root->setContentSize(Size(640, 1422));
            ui::Helper::doLayout(root);
            scene->addChild(root);
            // The timeline must be running on the root before play, because the frames stepped
            // below are what advance it.
            root->runAction(timeline);
            for (const char* name : layout.animations) {
                timeline->play(name, false);
                const AnimationInfo info = timeline->getAnimationInfo(name);
                // One step more than the distance between the ends: an animation from frame 0 to
                // 60 gets 61 steps of one frame each, so rounding in the step length cannot leave
                // it just short of its end.
                frames(info.endIndex - info.startIndex + 1, 1.0f / timeline->getFrameRate());
                EXPECT_FALSE(timeline->isPlaying()) << name;
            }
            // Takes this layout off the scene so that it is not stepped along with the next one.
            root->removeFromParent();
        }
    }
}

TEST_F(PackLayoutsTest, CornerButtonsCarryTheirClickSound) {
    ASSERT_TRUE(layouttest::haveGL());
    LogCapture quiet;  // the pictures are not in this folder
    RefPtr<Node> root(LayoutLoader::createNode("ui/btn_2.csb"));
    ASSERT_TRUE(root);
    // The corner layer plays the click of these itself; a sound in the file would make it click twice.
    for (const char* name : {"btn_home", "btn_map", "btn_rate", "btn_more"}) {
        EXPECT_EQ(root->findNodeByName(std::string(name) + "_Audio"), nullptr) << name;
    }
    for (const char* name : {"btn_next", "btn_reward"}) {
        // One key serves twice: "btn_next_Audio" is the name of the child node and also of the
        // component on it.
        const std::string key = std::string(name) + "_Audio";
        Node* holder = root->findNodeByName(key);
        ASSERT_TRUE(holder) << key;
        auto* sound = dynamic_cast<ComAudio*>(holder->getComponent(key));
        ASSERT_TRUE(sound) << key;
        EXPECT_EQ(sound->getFile(), "ui/button_common.mp3");
    }
}

TEST_F(PackLayoutsTest, FilesNameOnlyWhatThePackMakes) {
    const std::set<std::string> names = packNames();
    // Without this stop, an unreadable list would show up as a failure for every single picture
    // and sound.
    ASSERT_FALSE(names.empty());
    for (const PackLayout& layout : kLayouts) {
        SCOPED_TRACE(layout.file);
        // Read directly from disk, past the loader and the search paths, so the names are compared
        // as they are written in the file. A file that is missing or not JSON makes parse throw,
        // which fails the test.
        std::ifstream in(std::string(PACK_LAYOUT_DIR) + layout.file);
        const nlohmann::json document = nlohmann::json::parse(in);
        std::vector<std::string> pictures, sounds;
        collectFiles(document["root"], &pictures, &sounds);
        for (const std::string& picture : pictures) EXPECT_TRUE(names.count(picture)) << picture;
        // Layout files name sounds relative to the "sound" folder while the list has the full
        // path: "ui/button_common.mp3" is looked up as "sound/ui/button_common.mp3". Pictures are
        // matched unchanged.
        for (const std::string& sound : sounds) EXPECT_TRUE(names.count("sound/" + sound)) << sound;
    }
}

} // namespace

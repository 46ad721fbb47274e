/*
 * Lays out the resources that the map and corner-button tests need and turns the recorded audio
 * calls into a list that a test can count. Setup runs the base fixture first, then copies the
 * layouts, generates a picture for each image they or the dialog titles name, and writes one-byte
 * sound files. Only then does it load the sound switches and drop the calls recorded so far.
 * Teardown closes the dialog before the base fixture goes.
 */
#include "game/scene/MapTestSupport.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Image.h"
#include "framework/CMAudioUtil.h"
#include "framework/PopDialog.h"

namespace gametest {
namespace {

// What PopDialog puts on its parts for the three leave titles.
const char* const kTitlePictures[] = {
    "ui/studio_ui/popup/text1.png",
    "ui/studio_ui/popup/text2.png",
    "ui/studio_ui/popup/btn_leave.png",
    "ui/studio_ui/popup/btn_stay.png",
};

const char* const kSounds[] = {
    "sound/ui/button_common.mp3", "sound/guide/map.wav", "sound/bg/home.mp3",  "sound/map/tailor.wav",
    "sound/map/bag.wav",          "sound/map/dress.wav", "sound/map/card.wav", "sound/map/photo.wav",
};

// A file that cannot be opened gives an empty string, which copyLayout takes as its sign of
// failure.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

} // namespace

void MapTest::SetUp() {
    GameSceneTest::SetUp();
    // A skip raised in the base SetUp only returns from that function, so it has to be asked for
    // again here.
    if (IsSkipped()) return;
    for (const char* layout : {"ui/btn_2.csb", "ui/popup.csb", "ui/popup_rate.csb"}) copyLayout(layout);
    for (const char* picture : kTitlePictures) writePicture(picture);
    for (const char* sound : kSounds) assets_.write(sound, "x");
    CMAudioUtil::getInstance()->loadAudioConfig();
    clearSounds();
}

void MapTest::TearDown() {
    PopDialog::clearDialog();
    GameSceneTest::TearDown();
    // The settings store is empty again: every switch back on for the next test.
    CMAudioUtil::getInstance()->loadAudioConfig();
}

void MapTest::copyLayout(const std::string& name) {
    const std::string text = readFile(std::string(GAME_PACK_LAYOUTS) + name);
    // A failed assertion leaves only this helper: SetUp goes on to the next layout, and the test
    // is marked as failed.
    ASSERT_FALSE(text.empty()) << name;
    assets_.write(name, text);
    // Every picture the file names, as a plain square.
    static const std::regex picture("\"(ui/[^\"]+\\.png)\"");
    // The iterator points into text, so the text must be a named local that outlives the loop.
    // Group 1 is the path without its quotes.
    for (std::sregex_iterator it(text.begin(), text.end(), picture), end; it != end; ++it)
        writePicture((*it)[1]);
}

void MapTest::writePicture(const std::string& name) {
    constexpr int kSide = 90;
    std::vector<unsigned char> pixels(kSide * kSide * 4, 200);
    engine::RefPtr<engine::Image> image = engine::adoptRef(new engine::Image());
    ASSERT_TRUE(image->initWithRawData(pixels.data(), pixels.size(), kSide, kSide));
    // The part before the last slash is the folder, so a name needs at least one slash: without
    // one the whole name would be made a directory.
    assets_.makeDirectory(name.substr(0, name.rfind('/')));
    ASSERT_TRUE(image->saveToFile(assets_.path() + name));
}

void MapTest::tapVisible(const std::string& name) {
    engine::Node* node = findVisible(name);
    ASSERT_NE(node, nullptr) << name;
    tapNode(node);
}

std::vector<std::string> MapTest::effects() const {
    std::vector<std::string> played;
    for (const auto& call : audio_->callsNamed("playEffect")) {
        const std::string& path = call.path;
        // The resource root is cut off so that tests can compare with short paths such as kClick.
        // A path outside the root is kept whole.
        played.push_back(path.compare(0, assets_.path().size(), assets_.path()) == 0
                             ? path.substr(assets_.path().size())
                             : path);
    }
    return played;
}

int MapTest::countEffect(const std::string& path) const {
    const std::vector<std::string> played = effects();
    return static_cast<int>(std::count(played.begin(), played.end(), path));
}

void MapTest::clearSounds() {
    audio_->clearCalls();
}

} // namespace gametest

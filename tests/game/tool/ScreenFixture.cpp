/*
 * Builds the two screens the tests drive, make-up and spa, along with the pictures, the doll and
 * the tool tray they show. Art draws shapes into a pixel buffer and saves them; drawScreenArt uses
 * it to write the whole picture set below a root folder. The screens override hooks to add lines
 * to the shared journal, which tests read and empty with takeLines. ScreenSceneTest ties this
 * together: pictures first, then the search path, then the doll armature, and only after that can
 * a test create a screen with its model.
 */
#include "ScreenFixture.h"

#include <cmath>
#include <filesystem>

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/EventListener.h"
#include "tool/RuntimeFactory.h"
#include "tool/Tool.h"
#include "tool/ToolBean.h"
#include "tool/ToolManager.h"
#include "tool/ToolPageControl.h"
#include "tool/logic/LogicData.h"
#include "tool/logic/OperateLogic.h"
#include "widgets/GridSelectAdapter.h"
#include "widgets/GridView.h"

using engine::Color4B;

namespace tooltest {

namespace {

constexpr float kTrayHeight = 150.0f;
const engine::Vec2 kModelAt(320, 560);

// Records the clearing in place of doing it, as the base version is not called. Without a bean the
// line is just "clear " with no name.
class ClearingLogic : public OperateLogic {
public:
    void clearResults() override { journal().push_back("clear " + (bean_ ? bean_->boneName : std::string())); }
};

const Color4B kSkin(255, 222, 196, 255);
const Color4B kHair(120, 72, 40, 255);
const Color4B kGold(236, 190, 60, 255);
const Color4B kPale(236, 170, 170, 255);
const Color4B kDark(50, 40, 40, 255);
const Color4B kLipsticks[] = {Color4B(214, 30, 60, 255), Color4B(240, 105, 170, 255), Color4B(150, 50, 165, 255)};

// Settles ownership after initialisation. A new screen holds one reference: on failure it is
// released here, on success it passes to the autorelease pool, so the caller must add the screen
// to a parent or retain it before the pool is drained. Being a template, it returns the concrete
// screen type.
template <typename Screen>
Screen* madeOrNull(Screen* screen, bool initialised) {
    if (!initialised) {
        screen->release();
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

/// The doll on the screen's content layer, or null when its armature is not registered.
engine::Armature* addDoll(CFLayer* screen) {
    engine::Armature* doll = engine::Armature::create("doll");
    if (doll == nullptr) return nullptr;
    doll->setPosition(kModelAt);
    screen->addToContentLayer(doll);
    return doll;
}

/// The tool manager registered on the screen, and the table's tray along the bottom of its UI layer.
ToolPageControl* addTray(ToolScreenLayer* screen, const std::string& table) {
    ToolManager* manager = ToolManager::getInstance();
    // The manager is shared between screens, so it is emptied and registered on this screen before
    // the table is loaded. Calling this for a second screen therefore takes the manager away from
    // the first.
    manager->clear(false);
    manager->registerManager(screen, 200);
    ToolPageControl* tray = screen->loadTools(table, kTrayHeight, 20);
    // With no tray the function stops here, but the manager stays registered on the screen.
    if (tray == nullptr) return nullptr;
    // Half the height puts the tray's position at y 75.
    tray->setPosition(320, kTrayHeight / 2);
    screen->addToUILayer(tray, 20);
    return tray;
}

// Works only for events whose user data is a LogicData, since the cast is unchecked; an event
// without data gives an empty name.
std::string textOf(engine::EventCustom* event) {
    const auto* data = static_cast<const LogicData*>(event->getUserData());
    return data ? data->boneName : std::string();
}

} // namespace

// ---- art ----

Art::Art(int width, int height) : width_(width), height_(height), pixels_(width * height, Color4B(0, 0, 0, 0)) {}

void Art::fill(Color4B color) { std::fill(pixels_.begin(), pixels_.end(), color); }

// Tests the middle of each pixel, hence the 0.5. With cx 40 and rx 30, x 10 gives -29.5 / 30 and
// lies inside near the centre row, while x 9 gives -30.5 / 30 and lies outside. The colour
// replaces what was there, alpha included, without blending, so the order of drawing decides what
// is seen.
void Art::ellipse(float cx, float cy, float rx, float ry, Color4B color) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
            if (dx * dx + dy * dy <= 1.0f) pixels_[y * width_ + x] = color;
        }
    }
}

// Right and bottom are exclusive: rows 17 to 18 paint the single row 17. The limits are clamped to
// the picture, so a rectangle may reach over the edge, and one with no area paints nothing.
void Art::rect(int left, int top, int right, int bottom, Color4B color) {
    for (int y = std::max(0, top); y < std::min(height_, bottom); ++y) {
        for (int x = std::max(0, left); x < std::min(width_, right); ++x) pixels_[y * width_ + x] = color;
    }
}

// Both radii belong to the ring and are measured to pixel centres; an inner radius of 0 would give
// a full disc.
void Art::ring(float cx, float cy, float outer, float inner, Color4B color) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            if (d <= outer && d >= inner) pixels_[y * width_ + x] = color;
        }
    }
}

bool Art::save(const std::string& path) const {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    const auto& pixels = pixels_;
    const int width = width_;
    // The buffer is stored row by row, so pixel (x, y) sits at y * width + x, the same formula the
    // drawing methods use.
    return gltest::makeImage(width_, height_, [&pixels, width](int x, int y) { return pixels[y * width + x]; })
        ->saveToFile(path);
}

void drawScreenArt(const std::string& root) {
    auto save = [&root](const Art& art, const std::string& name) {
        // A failed write marks the test as failed but does not stop it, so the remaining pictures
        // are still attempted.
        if (!art.save(root + name)) ADD_FAILURE() << "cannot write " << name;
    };
    // The doll's face: hair behind, the face, a fringe, eyes, brows, nose and pale lips.
    Art face(260, 320);
    // Painted from back to front. The hair fills the whole oval, the skin covers its middle from y
    // 52 down, and the second hair ellipse, y 32 to 100, lays the fringe over the top of the skin.
    face.ellipse(130, 150, 130, 150, kHair);
    face.ellipse(130, 180, 104, 128, kSkin);
    face.ellipse(130, 66, 104, 34, kHair);
    // The eyes mirror each other around the middle of the face at x 130, 45 pixels to either side.
    for (float eye : {85.0f, 175.0f}) {
        face.ellipse(eye, 170, 19, 13, Color4B(255, 255, 255, 255));
        face.ellipse(eye, 171, 9, 9, Color4B(70, 110, 180, 255));
        face.ellipse(eye, 171, 4, 4, kDark);
        face.ellipse(eye, 146, 20, 4, kHair);
    }
    face.ellipse(130, 216, 6, 4, Color4B(235, 190, 165, 255));
    face.ellipse(130, 256, 30, 10, kPale);
    save(face, "doll/face.png");
    // The same pale ellipse as the mouth on the face, but as a picture of its own. It is 80x36,
    // the size of the lipstick pictures below.
    Art lips(80, 36);
    lips.ellipse(40, 18, 30, 10, kPale);
    save(lips, "doll/lips.png");
    // These two are left fully transparent, so they give their bones a size but nothing to see.
    // The second has the 30x50 size of the earring pictures.
    save(Art(64, 40), "doll/cheek.png");
    save(Art(30, 50), "doll/clear.png");
    Art room(640, 960);
    room.fill(Color4B(250, 232, 240, 255));
    // The last stripe starts at 560 and ends at 590, so the pattern stays within the 640 pixels.
    for (int stripe = 0; stripe < 640; stripe += 80) room.rect(stripe, 0, stripe + 30, 960, Color4B(244, 218, 230, 255));
    room.rect(0, 800, 640, 960, Color4B(214, 176, 200, 255));
    save(room, "doll/room.png");

    // Lipsticks: the picture painted on the lips and its round icon.
    for (int i = 0; i < 3; ++i) {
        Art lipstick(80, 36);
        // The upper lip spans y 3 to 21 and the lower one y 12 to 32; they overlap, and the dark
        // line at row 17 runs through the overlap.
        lipstick.ellipse(40, 12, 34, 9, kLipsticks[i]);
        lipstick.ellipse(40, 22, 32, 10, kLipsticks[i]);
        lipstick.rect(10, 17, 70, 18, Color4B(120, 20, 40, 255));
        save(lipstick, "makeup/lipstick/" + std::to_string(i + 1) + ".png");
        Art icon(70, 70);
        icon.ellipse(35, 35, 30, 30, kLipsticks[i]);
        icon.ellipse(26, 24, 8, 6, Color4B(255, 255, 255, 200));
        // File names count from 1 while i counts from 0. An icon folder holds one file per choice,
        // which matters because countIconFiles counts whatever lies there.
        save(icon, "content/makeup/lipstick/icon/" + std::to_string(i + 1) + ".png");
    }
    // Earrings: gold rings (1), blue drops (2), and a pearl that has only the one picture (3).
    for (int part = 1; part <= 2; ++part) {
        Art ringPicture(30, 50);
        ringPicture.ring(15, 32, 12, 8, kGold);
        ringPicture.rect(14, 0, 16, 20, kGold);
        save(ringPicture, "content/makeup/earring/1_" + std::to_string(part) + ".png");
        Art drop(30, 50);
        drop.ellipse(15, 34, 9, 14, Color4B(60, 110, 230, 255));
        drop.rect(14, 0, 16, 20, kGold);
        save(drop, "content/makeup/earring/2_" + std::to_string(part) + ".png");
    }
    Art pearl(30, 50);
    pearl.ellipse(15, 30, 10, 10, Color4B(250, 250, 245, 255));
    save(pearl, "content/makeup/earring/3.png");
    const Color4B earringColours[] = {kGold, Color4B(60, 110, 230, 255), Color4B(250, 250, 245, 255)};
    for (int i = 0; i < 3; ++i) {
        Art icon(70, 70);
        icon.ellipse(35, 35, 32, 32, Color4B(255, 255, 255, 120));
        icon.ring(35, 38, 18, 11, earringColours[i]);
        save(icon, "content/makeup/earring/icon/" + std::to_string(i + 1) + ".png");
    }
    Art frame(80, 80);
    frame.ring(40, 40, 39, 34, Color4B(255, 200, 40, 255));
    // Kept outside the icon folders, so it does not count as a choice.
    save(frame, "content/makeup/frame.png");

    // The tools: a lipstick, an earring and a sponge; and a soft round brush.
    Art stick(36, 110);
    stick.rect(5, 56, 31, 110, kGold);
    stick.rect(9, 24, 27, 56, kLipsticks[0]);
    stick.ellipse(18, 24, 9, 16, kLipsticks[0]);
    save(stick, "tools/lipstick.png");
    Art earring(60, 60);
    earring.ring(30, 32, 24, 16, kGold);
    save(earring, "tools/earring.png");
    Art sponge(80, 56);
    sponge.ellipse(40, 28, 38, 26, Color4B(255, 228, 90, 255));
    sponge.ellipse(28, 20, 5, 4, Color4B(230, 200, 60, 255));
    sponge.ellipse(52, 34, 6, 4, Color4B(230, 200, 60, 255));
    save(sponge, "tools/sponge.png");
    Art brush(16, 16);
    brush.ellipse(8, 8, 8, 8, Color4B(255, 255, 255, 255));
    save(brush, "paint/brush.png");
}

// Lines that match no prefix are lost as well, so take everything needed in one call or copy the
// journal first. A line matching two of the prefixes is kept twice.
std::vector<std::string> takeLines(std::initializer_list<const char*> prefixes) {
    std::vector<std::string> kept;
    for (const std::string& line : journal()) {
        for (const char* prefix : prefixes) {
            if (line.rfind(prefix, 0) == 0) kept.push_back(line);
        }
    }
    journal().clear();
    return kept;
}

engine::Vec2 centreOf(const engine::Node* node) {
    // The point is given in the node's own space and then converted, so the positions of its
    // parents are taken into account.
    return node->convertToWorldSpace(engine::Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2));
}

// ---- the make-up screen ----

TestMakeUpScreen* TestMakeUpScreen::create(const std::string& iconRoot) {
    auto* screen = new TestMakeUpScreen();
    // The root is set before initialisation, so that a folder counted during it is already looked
    // for in the right place.
    screen->iconRoot_ = iconRoot;
    return madeOrNull(screen, screen->initWithNoFile());
}

// The model stays null when the doll armature is not registered.
void TestMakeUpScreen::initModel() { model_ = addDoll(this); }

void TestMakeUpScreen::initMakeUpBones(std::vector<std::string>& bones) { bones = {"lips", "cheek_l", "cheek_r"}; }

void TestMakeUpScreen::initGridAndAdapter() {
    grid_ = GridView::create(engine::Size(600, 100));
    grid_->setDirection(GridView::HORIZONTAL, 1);
    grid_->setPosition(320, 880);
    // The callback holds a plain pointer to this screen, so the grid must not report clicks after
    // the screen is gone.
    grid_->setOnItemClick([this](GridView* grid, long index) { itemClick(grid, index); });
    // The grid starts hidden and appears through showGrid. Its order of 10 on the UI layer is
    // below the tray's 20.
    grid_->setVisible(false);
    addToUILayer(grid_, 10);
    adapter_ = GridSelectAdapter::create(grid_, "", "content/makeup/frame.png");
}

void TestMakeUpScreen::showGrid() {
    grid_->setVisible(true);
    journal().push_back("show grid");
}

void TestMakeUpScreen::hideGrid() {
    grid_->setVisible(false);
    journal().push_back("hide grid");
}

void TestMakeUpScreen::toolAdded(Tool* tool) { journal().push_back("added " + tool->getToolTag()); }

void TestMakeUpScreen::changeClothes(const std::string& name, long index) {
    journal().push_back("clothes " + name + " " + std::to_string(index));
    // The real change still happens in the base class; the journal line is written first, so it
    // precedes whatever the base call adds.
    MakeUpLayer::changeClothes(name, index);
}

int TestMakeUpScreen::countIconFiles(const std::string& folder) {
    // The platform lists the asset folder; here the scratch folder stands for the assets.
    std::error_code error;
    int count = 0;
    // With the error code, a folder that cannot be opened gives an empty iteration and a count of
    // 0, not an exception. Subfolders are not counted or entered.
    for (const auto& entry : std::filesystem::directory_iterator(iconRoot_ + folder, error)) {
        if (entry.is_regular_file()) ++count;
    }
    return count;
}

ToolPageControl* TestMakeUpScreen::setUpTools(const std::string& table) { return addTray(this, table); }

// ---- the spa screen ----

TestSpaScreen* TestSpaScreen::create() {
    auto* screen = new TestSpaScreen();
    return madeOrNull(screen, screen->initWithNoFile());
}

void TestSpaScreen::initModel() { model_ = addDoll(this); }

ToolPageControl* TestSpaScreen::setUpTools(const std::string& table) {
    // The tray is kept so that tests can reach its tools and pages through the screen; it is null
    // when the table cannot be loaded.
    tray_ = addTray(this, table);
    return tray_;
}

// This hook and the three below write a line and do nothing more. Each "spa" line carries the bone
// name from the event, or the tag of the tool put down.
void TestSpaScreen::logicDone(engine::EventCustom* event) { journal().push_back("spa done " + textOf(event)); }
void TestSpaScreen::logicBegin(engine::EventCustom* event) { journal().push_back("spa begin " + textOf(event)); }
void TestSpaScreen::logicMove(engine::EventCustom* event) { journal().push_back("spa move " + textOf(event)); }
void TestSpaScreen::toolEnd(Tool* tool) { journal().push_back("spa end " + tool->getToolTag()); }

// ---- the scene ----

std::string ScreenSceneTest::fixture(const std::string& name) { return std::string(GAME_TOOL_FIXTURES) + "makeup/" + name; }

void ScreenSceneTest::SetUp() {
    ToolSceneTest::SetUp();
    if (IsSkipped()) return;
    // Runs again for each test, which does no harm because the factory keeps the first creator of
    // a name.
    RuntimeFactory::getInstance()->registRuntime("ClearingLogic", &createRuntimeObject<ClearingLogic>);
    artRoot_ = scratchFolder();
    drawScreenArt(artRoot_);
    // Set before the doll file is read, so the relative picture names below the scratch folder can
    // already be resolved.
    engine::FileUtils::getInstance()->setSearchPaths({GAME_TOOL_FIXTURES, artRoot_});
    ASSERT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(fixture("doll.ExportJson")));
}

// Runs even after a skipped SetUp, in which case there is no manager or armature data of this
// fixture to remove. The base TearDown is called either way, and last.
void ScreenSceneTest::TearDown() {
    if (!IsSkipped()) {
        ToolManager::releaseManager();
        engine::ArmatureDataManager::getInstance()->removeAll();
    }
    ToolSceneTest::TearDown();
}

} // namespace tooltest

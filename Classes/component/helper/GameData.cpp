/*
 * Holds the state that scenes share during a run, along with fixed colour and page tables. The
 * dress and make maps know just the keys that setupDressDataMap puts in, so it has to run before
 * values are stored or read; setter and getter both look in the dress map first and the make map
 * second. The table getters build a fresh result per call, and isNewDay works on the settings
 * store instead of the members.
 */
#include "component/helper/GameData.h"

#include "component/helper/PenColor.h"
#include "engine/core/Assert.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/UserDefault.h"

namespace {

constexpr int kLogDebug = 3;
constexpr const char* kTag = "GameData";

constexpr const char* kYearKey = "Year";
constexpr const char* kDayKey = "Day";

const char* const kDressKeys[] = {"hair", "diy_top", "diy_bottom", "diy_dress", "dress", "shoes",
                                  "bottom", "top", "coat", "bag", "tie", "socks"};
const char* const kMakeKeys[] = {"earring", "necklace", "contact_lens", "mascara"};

struct Rgb {
    int r, g, b;
};

// Channels run from 0 to 255 here and are brought to 0 to 1 in getTargetColor.
const Rgb kBagColors[] = {{240, 65, 138},  {252, 226, 161}, {76, 252, 111},  {72, 215, 253},
                          {254, 215, 70},  {246, 40, 218},  {192, 138, 249}, {141, 230, 193},
                          {253, 141, 141}, {178, 141, 124}, {201, 255, 234}, {205, 216, 254}};
// A row's position becomes the pen's iid, so reordering rows changes which colour an iid means.
const Rgb kPenColors[] = {{222, 62, 62}, {98, 58, 1},   {155, 1, 144},  {28, 131, 222},
                          {107, 14, 207}, {2, 172, 83}, {186, 196, 0}, {28, 208, 194}};

constexpr const char* kBagPagesKey = "bag2";

void logMissingKey(const char* function, const std::string& name) {
    engine::androidLog(kLogDebug, kTag, "%s : \"%s\" is not exist ", function, name.c_str());
}

} // namespace

GameData::~GameData() = default;

void GameData::setupDressDataMap() {
    dressMap_.clear();
    makeMap_.clear();
    for (const char* key : kDressKeys) dressMap_[key] = 0;
    for (const char* key : kMakeKeys) makeMap_[key] = 0;
}

void GameData::clearDressData() { setupDressDataMap(); }

void GameData::setDressDataByName(const std::string& name, int value) {
    // Looked up with find, since operator[] would add an unknown name as a new key.
    auto dress = dressMap_.find(name);
    if (dress != dressMap_.end()) {
        dress->second = value;
        return;
    }
    auto make = makeMap_.find(name);
    if (make != makeMap_.end()) {
        make->second = value;
        return;
    }
    logMissingKey("setDressDataByName", name);
}

int GameData::getDressDataByName(const std::string& name) const {
    auto dress = dressMap_.find(name);
    if (dress != dressMap_.end()) return dress->second;
    auto make = makeMap_.find(name);
    if (make != makeMap_.end()) return make->second;
    logMissingKey("getDressDataByName", name);
    // Distinct from 0, which is what a known key holds after a reset.
    return -1;
}

void GameData::setDataToHairMap(const std::string&, int) {}

engine::Color4F GameData::getTargetColor(int index) const {
    constexpr int count = static_cast<int>(sizeof(kBagColors) / sizeof(kBagColors[0]));
    if (index < 1 || index > count) {
        ENGINE_ASSERT(false, "GameData::getTargetColor: index out of 1..12");
        return engine::Color4F::WHITE;
    }
    // The index counts from 1: index 1 reads row 0, {240, 65, 138}, and gives about (0.94, 0.25,
    // 0.54); index 12 reads the last row.
    const Rgb& c = kBagColors[index - 1];
    return engine::Color4F(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1.0f);
}

engine::Vector<PenColor*> GameData::getPenColors() const {
    engine::Vector<PenColor*> colors;
    int iid = 0;
    for (const Rgb& c : kPenColors) {
        auto* pen = new PenColor();
        pen->setIid(iid++);
        // Pens keep the 0 to 255 range, unlike the colours from getTargetColor.
        pen->setR(static_cast<float>(c.r));
        pen->setG(static_cast<float>(c.g));
        pen->setB(static_cast<float>(c.b));
        colors.pushBack(pen);
        // The list retains the pen on pushBack, so the reference from new is given up here.
        pen->release();
    }
    return colors;
}

std::vector<std::string> GameData::getPathFile(const std::string& key) const {
    // The lists have as many entries as those of getBtnNames, three for the bag and five
    // otherwise; change the two together.
    if (key == kBagPagesKey) return {"pattern", "diaolian", "deco"};
    return {"card", "format", "tiezhi", "signatur", "set"};
}

std::vector<std::string> GameData::getBtnNames(const std::string& key) const {
    if (key == kBagPagesKey) return {"btn_color", "btn_diaolian", "btn_decorate"};
    return {"1_card", "2_format", "3_tiezhi", "4_pen", "5_card_set"};
}

bool GameData::isNewDay() {
    engine::CalendarDate today = engine::Clock::current().localNow();
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    // With today as the default, the very first run compares equal and does not count as a new
    // day.
    int storedYear = settings->getIntegerForKey(kYearKey, today.year);
    int storedDay = settings->getIntegerForKey(kDayKey, today.dayOfYear);
    // Both parts must match: day 40 stored last year against day 40 this year is a new day, and so
    // is a clock set back to an earlier date.
    bool same = storedDay == today.dayOfYear && storedYear == today.year;
    settings->setIntegerForKey(kYearKey, today.year);
    settings->setIntegerForKey(kDayKey, today.dayOfYear);
    if (same) {
        engine::androidLog(kLogDebug, kTag, "==== Same day, Same year ====");
        return false;
    }
    if (storedDay == today.dayOfYear) {
        engine::androidLog(kLogDebug, kTag, "==== Same day, New Year, Also a New Day !!! ====");
    } else {
        engine::androidLog(kLogDebug, kTag, "==== New Day !!! ====");
    }
    return true;
}

/*
 * Tests the application singleton, the language it derives from the environment, and the factory
 * that makes the GL view. All three depend on process-wide state: the current instance, the locale
 * variables and the registered view creator. The tests therefore put back the variables and the
 * creator they change, and let each application go out of scope.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/GLViewFactory.h"
#include "engine/core/Log.h"
#include "engine/core/RefPtr.h"
#include "engine/render/GLView.h"

using namespace engine;

namespace {

class MinimalApp : public Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
};

// Restores the locale variables the language test changes.
class ScopedLocale {
public:
    // Clearing all three variables gives the test a known start. The values are copied because a
    // later setenv or unsetenv may invalidate the pointer from getenv, and had_ tells an unset
    // variable from one set to an empty string.
    ScopedLocale() {
        for (int i = 0; i < 3; ++i) {
            const char* value = std::getenv(kNames[i]);
            saved_[i] = value ? std::string(value) : std::string();
            had_[i] = value != nullptr;
            unsetenv(kNames[i]);
        }
    }
    ~ScopedLocale() {
        for (int i = 0; i < 3; ++i) {
            if (had_[i])
                setenv(kNames[i], saved_[i].c_str(), 1);
            else
                unsetenv(kNames[i]);
        }
    }

private:
    static constexpr const char* kNames[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::string saved_[3];
    bool had_[3] = {false, false, false};
};

} // namespace

TEST(ApplicationTest, TheLatestLiveApplicationIsTheInstance) {
    EXPECT_EQ(Application::getInstance(), nullptr);
    {
        MinimalApp first;
        EXPECT_EQ(Application::getInstance(), &first);
        {
            // While both live, the newer one wins. Its destruction leaves no instance at all: the
            // first application is still alive but does not become current again.
            MinimalApp second;
            EXPECT_EQ(Application::getInstance(), &second);
        }
        EXPECT_EQ(Application::getInstance(), nullptr) << "a destroyed app is never handed out";
    }
    EXPECT_EQ(Application::getInstance(), nullptr);
}

TEST(ApplicationTest, LanguageComesFromTheLocaleVariablesInOrder) {
    // Declared before the application, so the variables are restored after the application is
    // destroyed.
    ScopedLocale restore;
    MinimalApp app;
    struct Case {
        const char* lcAll;
        const char* lang;
        LanguageType language;
        const char* code;
    } cases[] = {
        {nullptr, nullptr, LanguageType::ENGLISH, "en"},
        {nullptr, "fr_FR.UTF-8", LanguageType::FRENCH, "fr"},
        {"zh_CN.UTF-8", "fr_FR.UTF-8", LanguageType::CHINESE, "zh"},
        {"", "de_DE", LanguageType::GERMAN, "de"},
        {nullptr, "C", LanguageType::ENGLISH, "en"},
        {nullptr, "xx_YY", LanguageType::OTHER, "xx"},
    };
    // LC_ALL beats LANG, so zh_CN wins over fr_FR, but an empty LC_ALL is passed over and de_DE
    // counts. No locale and "C" both give English; an unknown language maps to OTHER yet keeps its
    // code, "xx".
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lcAll ? c.lcAll : "-") + " / " + (c.lang ? c.lang : "-"));
        if (c.lcAll)
            setenv("LC_ALL", c.lcAll, 1);
        else
            unsetenv("LC_ALL");
        if (c.lang)
            setenv("LANG", c.lang, 1);
        else
            unsetenv("LANG");
        EXPECT_EQ(app.getCurrentLanguage(), c.language);
        EXPECT_EQ(app.getCurrentLanguageCode(), c.code);
    }
}

TEST(GLViewFactoryTest, TheRegisteredCreatorMakesTheViewWithTheAppsTitle) {
    std::string asked;
    // The creator returns null on purpose, to check that the factory passes the null on and logs
    // the title.
    GLViewFactory::setCreator([&asked](const std::string& title) -> GLView* {
        asked = title;
        return nullptr;
    });
    LogCapture log;
    EXPECT_EQ(GLViewFactory::create("Dress up"), nullptr);
    EXPECT_EQ(asked, "Dress up");
    EXPECT_TRUE(log.contains("Dress up")) << "a view that cannot be made is reported";
    // The creator captures a local by reference and would outlive it in the factory, so it is
    // unregistered before the test ends.
    GLViewFactory::setCreator({});
}

TEST(GLViewFactoryTest, WithoutACreatorTheViewIsHeadless640x960) {
    GLViewFactory::setCreator({});
    RefPtr<GLView> view = GLViewFactory::create("headless");
    if (!view) GTEST_SKIP() << "no EGL on this machine";
    EXPECT_TRUE(view->isOpenGLReady());
    EXPECT_EQ(view->getFrameSize(), Size(640, 960));
    EXPECT_EQ(view->getViewName(), "headless");
    view->end();
}

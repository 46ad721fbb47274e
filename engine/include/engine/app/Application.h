#pragma once

#include <string>

namespace engine {

/// Languages the app can ask the system for.
enum class LanguageType {
    ENGLISH,
    CHINESE,
    FRENCH,
    GERMAN,
    ITALIAN,
    SPANISH,
    PORTUGUESE,
    RUSSIAN,
    JAPANESE,
    KOREAN,
    OTHER
};

/// The game's side of the app's life: the host makes one application, asks it for its GL attributes,
/// tells it when launching has finished and when it goes to the background and comes back.
///
/// The constructor makes the object the process's application; the host keeps it alive for the run.
class Application {
public:
    enum class Platform { OS_LINUX, OS_ANDROID };

    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// The application made last and still alive, or null.
    static Application* getInstance();

    /// Called before the GL view is made; set GLView::setGLContextAttrs here. Default: RGBA8, depth 24,
    /// stencil 8.
    virtual void initGLContextAttrs();
    /// Sets up the view and runs the first scene; false makes the host stop.
    virtual bool applicationDidFinishLaunching() = 0;
    /// The app lost the screen (paused, minimised, focus gone); frames stop until it comes back.
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
    /// The window's frame became `width` x `height` pixels (resized or maximised). The view already has the
    /// new frame and has fitted its current design resolution into it; refit the screen here. Default: none.
    virtual void applicationScreenSizeChanged(int width, int height) {
        (void)width;
        (void)height;
    }

    /// Hands `url` to the system's opener. On the desktop only http:// and https:// addresses are opened
    /// (through xdg-open, no shell); anything else is refused with one log line. True when handed over.
    bool openURL(const std::string& url);

    Platform getTargetPlatform() const;
    /// The language of the user's locale (LC_ALL, LC_MESSAGES, LANG); ENGLISH when none is set.
    LanguageType getCurrentLanguage() const;
    /// The two-letter code of that locale ("en" when none is set).
    std::string getCurrentLanguageCode() const;
};

} // namespace engine

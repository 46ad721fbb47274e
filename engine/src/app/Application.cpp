/*
 * Keeps a pointer to the current application object and answers its questions about platform,
 * language and web addresses. The language comes from the locale variables of the environment,
 * read again on each call, and both language getters share that one lookup.
 */
#include "engine/app/Application.h"

#include <cctype>
#include <cstdlib>

#include "engine/app/UrlOpener.h"
#include "engine/render/GLView.h"

namespace engine {
namespace {

Application* gInstance = nullptr;

// "de_DE.UTF-8" -> "de"; "C" and "POSIX" name no language.
std::string localeLanguage() {
    // The first variable that yields a usable code wins, so the order matters. Unset and empty
    // ones are passed over.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0') continue;
        std::string code;
        for (const char* c = value; *c != '\0' && std::isalpha(static_cast<unsigned char>(*c)); ++c) {
            code += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
        }
        // A code of another length, such as "fil", is not taken, and the next variable is tried.
        if (code.size() == 2) return code;
        if (code == "c" || code == "posix") return "en";
    }
    return "en";
}

} // namespace

Application::Application() {
    gInstance = this;
}

// Cleared only if this object is still the registered one, since a later constructor call replaces
// the pointer.
Application::~Application() {
    if (gInstance == this) gInstance = nullptr;
}

Application* Application::getInstance() {
    return gInstance;
}

void Application::initGLContextAttrs() {
    GLView::setGLContextAttrs(GLContextAttrs());
}

bool Application::openURL(const std::string& url) {
    return UrlOpener::open(url);
}

Application::Platform Application::getTargetPlatform() const {
#ifdef __ANDROID__
    return Platform::OS_ANDROID;
#else
    return Platform::OS_LINUX;
#endif
}

// A two-letter code outside the table, such as "nl", gives OTHER here, while
// getCurrentLanguageCode() still returns "nl".
LanguageType Application::getCurrentLanguage() const {
    static const struct {
        const char* code;
        LanguageType type;
    } kLanguages[] = {{"en", LanguageType::ENGLISH},    {"zh", LanguageType::CHINESE},
                      {"fr", LanguageType::FRENCH},     {"de", LanguageType::GERMAN},
                      {"it", LanguageType::ITALIAN},    {"es", LanguageType::SPANISH},
                      {"pt", LanguageType::PORTUGUESE}, {"ru", LanguageType::RUSSIAN},
                      {"ja", LanguageType::JAPANESE},   {"ko", LanguageType::KOREAN}};
    const std::string code = localeLanguage();
    for (const auto& language : kLanguages) {
        if (code == language.code) return language.type;
    }
    return LanguageType::OTHER;
}

std::string Application::getCurrentLanguageCode() const {
    return localeLanguage();
}

} // namespace engine

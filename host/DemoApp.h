#pragma once

#include "engine/app/Application.h"

namespace host {

/// The host's own small app, shown until the game library provides one: a coloured screen with the
/// engine's name, a picture from the demo pack and a button ("demo_button") that counts taps.
///
/// Log lines a tour can expect: "demo: launched", "demo: button tapped (N)", "demo: back pressed",
/// "demo: entered the background", "demo: back in the foreground".
class DemoApp : public engine::Application {
public:
    static constexpr const char* kTitle = "Fashion game engine demo";

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

} // namespace host

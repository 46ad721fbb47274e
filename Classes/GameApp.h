#pragma once

#include "engine/app/Application.h"

/// The game's application: asks for the GL surface, runs the start-up sequence and reacts to the app
/// leaving and regaining the screen. The native entry makes the one instance; the host keeps it for the run.
class GameApp : public engine::Application {
public:
    GameApp();
    ~GameApp() override;

    /// RGBA8, depth 24, stencil 8 for every view made afterwards.
    void initGLContextAttrs() override;
    /// The start-up sequence: view, screen fit, frame interval, reward table, daily reset, search paths,
    /// the first loading layer, then the first scene. Always true.
    bool applicationDidFinishLaunching() override;
    /// Stops the frame loop, pauses the music and stops every effect, on the engine's player directly.
    void applicationDidEnterBackground() override;
    /// Restarts the frame loop and the music, then asks for an interstitial.
    void applicationWillEnterForeground() override;
    /// The desktop window took a new size: the design area is fitted into the new frame again and the
    /// running screen follows the new visible area.
    void applicationScreenSizeChanged(int width, int height) override;
};

/// The native entry the host calls once, before launching: one log line under "main", then the GameApp.
extern "C" void gameNativeEntry();

#pragma once

// SDL input events for tests of the desktop window on SDL's offscreen video driver: each is pushed into
// SDL's queue and then delivered at once through the view's pollEvents. Points are window units.
#include <SDL.h>

#include "engine/app/SdlGLView.h"

namespace sdltest {

/// The window of the view made last (its context is current).
inline Uint32 currentWindowId() {
    return SDL_GetWindowID(SDL_GL_GetCurrentWindow());
}

inline void deliver(engine::SdlGLView* view, SDL_Event event) {
    SDL_PushEvent(&event);
    view->pollEvents();
}

/// SDL_MOUSEBUTTONDOWN or SDL_MOUSEBUTTONUP of `button`; `mouse` SDL_TOUCH_MOUSEID makes it one SDL made up.
inline void button(engine::SdlGLView* view, Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT,
                   Uint32 mouse = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    event.button.which = mouse;
    event.button.windowID = currentWindowId();
    deliver(view, event);
}

inline void motion(engine::SdlGLView* view, int x, int y, Uint32 mouse = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    event.motion.which = mouse;
    event.motion.windowID = currentWindowId();
    deliver(view, event);
}

/// `steps` wheel steps away from the user (negative: towards) with the pointer at (x, y).
inline void wheel(engine::SdlGLView* view, int x, int y, int steps) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.y = steps;
    event.wheel.mouseX = x;
    event.wheel.mouseY = y;
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    event.wheel.windowID = currentWindowId();
    deliver(view, event);
}

/// A finger of a touch screen; (x, y) in window units of a window `windowWidth` x `windowHeight` big.
inline void finger(engine::SdlGLView* view, Uint32 type, SDL_TouchID device, SDL_FingerID id, float x, float y,
                   float windowWidth, float windowHeight) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = device;
    event.tfinger.fingerId = id;
    event.tfinger.x = x / windowWidth;
    event.tfinger.y = y / windowHeight;
    event.tfinger.windowID = currentWindowId();
    deliver(view, event);
}

inline void windowEvent(engine::SdlGLView* view, SDL_WindowEventID what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    event.window.windowID = currentWindowId();
    deliver(view, event);
}

} // namespace sdltest

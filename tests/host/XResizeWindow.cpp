// x_resize_window TITLE WIDTH HEIGHT: waits (up to 20 s) until a window titled TITLE is on the X display,
// then resizes it as a user dragging its border would; exits 0 once the X server reports the new size.
// The real-window test uses it to resize the game's window from outside while the game runs.
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kTries = 400;
constexpr useconds_t kPause = 50000;

// The window titled `title` below `window`, or 0.
Window findWindow(Display* display, Window window, const char* title) {
    char* name = nullptr;
    if (XFetchName(display, window, &name) != 0 && name != nullptr) {
        const bool match = std::strcmp(name, title) == 0;
        XFree(name);
        if (match) return window;
    }
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count) == 0) return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && found == 0; ++i) found = findWindow(display, children[i], title);
    if (children != nullptr) XFree(children);
    return found;
}

bool hasSize(Display* display, Window window, int width, int height, bool* viewable) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window, &attributes) == 0) return false;
    *viewable = attributes.map_state == IsViewable;
    return attributes.width == width && attributes.height == height;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: x_resize_window TITLE WIDTH HEIGHT\n");
        return 2;
    }
    const int width = std::atoi(argv[2]);
    const int height = std::atoi(argv[3]);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "x_resize_window: no X display\n");
        return 1;
    }
    bool resized = false;
    for (int i = 0; i < kTries; ++i) {
        Window window = findWindow(display, DefaultRootWindow(display), argv[1]);
        bool viewable = false;
        if (window != 0 && hasSize(display, window, width, height, &viewable) && resized) {
            std::fprintf(stderr, "x_resize_window: %s is %dx%d\n", argv[1], width, height);
            XCloseDisplay(display);
            return 0;
        }
        // Once shown, so that the window's own set-up does not undo the change.
        if (window != 0 && viewable) {
            XResizeWindow(display, window, static_cast<unsigned>(width), static_cast<unsigned>(height));
            XSync(display, False);
            resized = true;
        }
        usleep(kPause);
    }
    std::fprintf(stderr, "x_resize_window: no window %s took %dx%d\n", argv[1], width, height);
    XCloseDisplay(display);
    return 1;
}

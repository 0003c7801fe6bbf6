// Pictures of a whole X display with the application's window on it, and a mouse click sent to that
// window at a pixel of the display, for the docs pictures of a window fitted to a display:
//
//   display_shot wait TITLE [SECONDS]   waits until a window of that title shows (status 1 if none)
//   display_shot where TITLE            prints the window's left, top, width and height in pixels
//   display_shot shot FILE.png          writes the whole display as PNG
//   display_shot click TITLE X Y        the pointer moved to pixel (X, Y) of the display and a left
//                                       click there sent to the window
//
// The display is the one DISPLAY names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cairo-xlib.h>
#include <cairo.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

namespace {

struct Found {
    Window window;
    int x, y, width, height;
};

bool titled(Display* display, Window window, const std::string& title) {
    char* name = nullptr;
    const bool same = XFetchName(display, window, &name) && name && title == name;
    if (name) {
        XFree(name);
    }
    return same;
}

std::optional<Window> findTitled(Display* display, Window under, const std::string& title) {
    if (titled(display, under, title)) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, under, &attributes) && attributes.map_state == IsViewable) {
            return under;
        }
    }
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    std::optional<Window> found;
    if (XQueryTree(display, under, &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count && !found; ++i) {
            found = findTitled(display, children[i], title);
        }
        if (children) {
            XFree(children);
        }
    }
    return found;
}

std::optional<Found> locate(Display* display, const std::string& title) {
    const Window root = DefaultRootWindow(display);
    const std::optional<Window> window = findTitled(display, root, title);
    if (!window) {
        return std::nullopt;
    }
    XWindowAttributes attributes;
    XGetWindowAttributes(display, *window, &attributes);
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(display, *window, root, 0, 0, &x, &y, &child);
    return Found{*window, x, y, attributes.width, attributes.height};
}

int shot(Display* display, const std::string& file) {
    const int screen = DefaultScreen(display);
    const int width = DisplayWidth(display, screen);
    const int height = DisplayHeight(display, screen);
    cairo_surface_t* shown = cairo_xlib_surface_create(display, DefaultRootWindow(display),
                                                       DefaultVisual(display, screen), width, height);
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(image);
    cairo_set_source_surface(cr, shown, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    const bool written = cairo_surface_write_to_png(image, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(image);
    cairo_surface_destroy(shown);
    if (!written) {
        std::cerr << "display_shot: cannot write " << file << "\n";
    }
    return written ? 0 : 1;
}

int click(Display* display, const std::string& title, int x, int y) {
    const std::optional<Found> found = locate(display, title);
    if (!found) {
        std::cerr << "display_shot: no window titled " << title << "\n";
        return 1;
    }
    // The pointer moves there first (the server tells the window where it is, as for a real mouse);
    // the press and release follow as events sent to the window.
    XWarpPointer(display, None, DefaultRootWindow(display), 0, 0, 0, 0, x, y);
    XSync(display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    for (const int type : {ButtonPress, ButtonRelease}) {
        XEvent event;
        std::memset(&event, 0, sizeof event);
        event.xbutton.type = type;
        event.xbutton.display = display;
        event.xbutton.window = found->window;
        event.xbutton.root = DefaultRootWindow(display);
        event.xbutton.x = x - found->x;
        event.xbutton.y = y - found->y;
        event.xbutton.x_root = x;
        event.xbutton.y_root = y;
        event.xbutton.button = Button1;
        event.xbutton.same_screen = True;
        event.xbutton.state = type == ButtonRelease ? Button1Mask : 0;
        XSendEvent(display, found->window, True, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask,
                   &event);
        XFlush(display);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::cerr << "display_shot: no display to look at (DISPLAY is not set or cannot be opened)\n";
        return 1;
    }
    int status = 2;
    if (command == "wait" && (argc == 3 || argc == 4)) {
        const double seconds = argc == 4 ? std::atof(argv[3]) : 20;
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        status = 1;
        while (std::chrono::steady_clock::now() < end) {
            if (locate(display, argv[2])) {
                status = 0;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        if (status != 0) {
            std::cerr << "display_shot: no window titled " << argv[2] << " showed\n";
        }
    } else if (command == "where" && argc == 3) {
        const std::optional<Found> found = locate(display, argv[2]);
        status = found ? 0 : 1;
        if (found) {
            std::cout << found->x << " " << found->y << " " << found->width << " " << found->height << "\n";
        }
    } else if (command == "shot" && argc == 3) {
        status = shot(display, argv[2]);
    } else if (command == "click" && argc == 5) {
        status = click(display, argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
    } else {
        std::cerr
            << "usage: display_shot wait TITLE [SECONDS] | where TITLE | shot FILE.png | click TITLE X Y\n";
    }
    XCloseDisplay(display);
    return status;
}

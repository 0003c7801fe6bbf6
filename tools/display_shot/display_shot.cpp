// Pictures of a whole X display with the application's window on it, and a mouse click sent to that
// window at a pixel of the display, for the docs pictures of a window fitted to a display:
//
//   display_shot wait TITLE [SECONDS]   waits until a window of that title shows (status 1 if none)
//   display_shot where TITLE            prints the window's left, top, width and height in pixels
//   display_shot shot FILE.png          writes the whole display as PNG
//   display_shot click TITLE X Y        the pointer moved to pixel (X, Y) of the display and a left
//                                       click there sent to the window
//   display_shot settle TITLE [SECONDS] waits until the window shows a picture (not one colour) that
//                                       stays the same for half a second (status 1 if it does not)
//   display_shot changed TITLE FILE.png [SECONDS]
//                                       waits until the window shows something other than it shows
//                                       in FILE.png (a shot of the same display), then settles
//
// A window that is mapped is not yet drawn, and a click that comes before the application reads its
// events is lost: settle and changed let a script wait for what the window shows instead of sleeping.
//
// The display is the one DISPLAY names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cairo-xlib.h>
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Found {
    Window window;
    int x, y, width, height;
    friend bool operator==(const Found&, const Found&) = default;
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
    int x = 0, y = 0;
    Window child = 0;
    if (!XGetWindowAttributes(display, *window, &attributes) ||
        !XTranslateCoordinates(display, *window, root, 0, 0, &x, &y, &child)) {
        return std::nullopt; // gone since it was found
    }
    return Found{*window, x, y, attributes.width, attributes.height};
}

// A copy of a rectangle of the display, as an image the caller destroys.
cairo_surface_t* capture(Display* display, int left, int top, int width, int height) {
    const int screen = DefaultScreen(display);
    cairo_surface_t* shown =
        cairo_xlib_surface_create(display, DefaultRootWindow(display), DefaultVisual(display, screen),
                                  DisplayWidth(display, screen), DisplayHeight(display, screen));
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(image);
    cairo_set_source_surface(cr, shown, -left, -top);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(shown);
    return image;
}

int shot(Display* display, const std::string& file) {
    const int screen = DefaultScreen(display);
    cairo_surface_t* image =
        capture(display, 0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen));
    const bool written = cairo_surface_write_to_png(image, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(image);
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

// The pixels of a rectangle of a picture, row by row (RGB24, the unused byte cleared).
std::vector<std::uint32_t> pixelsOf(cairo_surface_t* image, int left, int top, int width, int height) {
    cairo_surface_flush(image);
    const int stride = cairo_image_surface_get_stride(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int right = std::min(left + width, cairo_image_surface_get_width(image));
    const int bottom = std::min(top + height, cairo_image_surface_get_height(image));
    std::vector<std::uint32_t> pixels;
    for (int y = std::max(top, 0); y < bottom; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = std::max(left, 0); x < right; ++x) {
            pixels.push_back(row[x] & 0xffffffu);
        }
    }
    return pixels;
}

// What the window shows now, as it stands on the display (absent while no such window shows).
struct Seen {
    Found where;
    std::vector<std::uint32_t> pixels;
    friend bool operator==(const Seen&, const Seen&) = default;
};

std::optional<Seen> seen(Display* display, const std::string& title) {
    const std::optional<Found> found = locate(display, title);
    if (!found) {
        return std::nullopt;
    }
    cairo_surface_t* image = capture(display, found->x, found->y, found->width, found->height);
    Seen now{*found, pixelsOf(image, 0, 0, found->width, found->height)};
    cairo_surface_destroy(image);
    return now;
}

bool oneColour(const std::vector<std::uint32_t>& pixels) {
    return std::all_of(pixels.begin(), pixels.end(), [&](std::uint32_t p) { return p == pixels.front(); });
}

using Clock = std::chrono::steady_clock;
constexpr auto pollInterval = std::chrono::milliseconds(100);
// A picture counts as settled when it is the same in every look over this long.
constexpr auto settledFor = std::chrono::milliseconds(500);

// Looks every pollInterval until `done` answers true (true) or `end` passes (false).
template <typename Done>
bool pollUntil(Clock::time_point end, Done done) {
    while (Clock::now() < end) {
        if (done()) {
            return true;
        }
        std::this_thread::sleep_for(pollInterval);
    }
    return false;
}

// Waits until the window shows a picture of more than one colour that stays the same for settledFor.
bool settle(Display* display, const std::string& title, Clock::time_point end) {
    std::optional<Seen> last;
    Clock::time_point since = Clock::now();
    return pollUntil(end, [&] {
        std::optional<Seen> now = seen(display, title);
        if (!now || now->pixels.empty() || oneColour(now->pixels)) {
            last.reset();
            return false;
        }
        if (last && *now == *last) {
            return Clock::now() - since >= settledFor;
        }
        last = std::move(now);
        since = Clock::now();
        return false;
    });
}

// Waits until the window's rectangle differs from the same rectangle of an earlier shot of the
// display, then until the new picture settles.
int changed(Display* display, const std::string& title, const std::string& file, Clock::time_point end) {
    cairo_surface_t* before = cairo_image_surface_create_from_png(file.c_str());
    if (cairo_surface_status(before) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(before);
        std::cerr << "display_shot: cannot read " << file << "\n";
        return 2;
    }
    const bool differs = pollUntil(end, [&] {
        const std::optional<Seen> now = seen(display, title);
        return now && now->pixels != pixelsOf(before, now->where.x, now->where.y, now->where.width,
                                              now->where.height);
    });
    cairo_surface_destroy(before);
    if (!differs) {
        std::cerr << "display_shot: the window titled " << title << " still shows what " << file
                  << " shows\n";
        return 1;
    }
    if (!settle(display, title, end)) {
        std::cerr << "display_shot: the window titled " << title << " changed but did not settle\n";
        return 1;
    }
    return 0;
}

Clock::time_point after(const char* seconds) {
    const double wait = seconds ? std::atof(seconds) : 20;
    return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(wait));
}

// Windows come and go while the tree is walked (the application makes and drops some as it starts): a
// request about one that has just gone fails, and that window is then not the one looked for. Xlib's
// default handler would end the program instead.
int ignoreError(Display*, XErrorEvent*) {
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
    XSetErrorHandler(ignoreError);
    int status = 2;
    if (command == "wait" && (argc == 3 || argc == 4)) {
        const Clock::time_point end = after(argc == 4 ? argv[3] : nullptr);
        status = pollUntil(end, [&] { return locate(display, argv[2]).has_value(); }) ? 0 : 1;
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
    } else if (command == "settle" && (argc == 3 || argc == 4)) {
        status = settle(display, argv[2], after(argc == 4 ? argv[3] : nullptr)) ? 0 : 1;
        if (status != 0) {
            std::cerr << "display_shot: the window titled " << argv[2] << " showed no steady picture\n";
        }
    } else if (command == "changed" && (argc == 4 || argc == 5)) {
        status = changed(display, argv[2], argv[3], after(argc == 5 ? argv[4] : nullptr));
    } else {
        std::cerr
            << "usage: display_shot wait TITLE [SECONDS] | where TITLE | shot FILE.png | click TITLE X Y"
               " | settle TITLE [SECONDS] | changed TITLE FILE.png [SECONDS]\n";
    }
    XCloseDisplay(display);
    return status;
}

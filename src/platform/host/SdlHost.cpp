/*
 * Shows the launcher's window in an SDL window and feeds SDL mouse and key events back into it.
 * open starts SDL's video, refuses a driver other than x11 or wayland unless SDL_VIDEODRIVER is
 * set, sizes and places the window with placement, and draws it once; fitToDisplay repeats the
 * sizing once the window manager's frame is known and after a relaunch. present draws the view
 * tree with cairo into an image at scale_ and copies it onto the window surface, and pumpEvents
 * hands queued events to handleEvent and draws again when anything changed. Session taps are
 * pushed as SDL mouse events, so they take the same path as the real mouse. touches_ belongs to
 * one Window and is rebuilt whenever the launcher's window is another one.
 */
#include "platform/host/SdlHost.h"

#include "platform/graphics/CairoContext.h"
#include "platform/graphics/Screen.h"
#include "platform/host/SessionPlayer.h"
#include "platform/ui/NavigationController.h"

#include <SDL.h>
#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <cstring>
#include <string>

namespace platform {

namespace {

// The window manager's frame around the window, in pixels.
struct Frame {
    // Zero on every side means no frame is known, which is why open compares with Frame{}.
    int top = 0, left = 0, bottom = 0, right = 0;
    friend bool operator==(const Frame&, const Frame&) = default;
};

Frame frameOf(SDL_Window* window) {
    Frame frame;
    // On failure all four sides go back to zero rather than staying half filled, so a failed query
    // reads as no frame.
    if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) {
        return Frame{};
    }
    return frame;
}

// The window's scale, size and place for a screen of `points` on a display: centred in the room
// the display leaves for windows (no place when the display cannot say what that is). A window
// larger than the room (a scale asked for by hand) keeps its top left corner, and so its
// navigation bar, on the display.
struct Placement {
    WindowScale scale;
    std::optional<int> x, y;
    int width = 0, height = 0;
};

// The room is the usable area less the frame. For example, with usable bounds at x 0 and 1920
// pixels wide, no frame and a window 1000 pixels wide, x = 0 + 0 + (1920 - 1000) / 2 = 460.
Placement placement(int display, Size points, std::optional<double> requested, const Frame& frame) {
    SDL_Rect usable{0, 0, 0, 0};
    // When the display cannot report its bounds the room is zero or less, so x and y stay unset.
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) {
        usable = SDL_Rect{0, 0, 0, 0};
    }
    const int roomWidth = usable.w - frame.left - frame.right;
    const int roomHeight = usable.h - frame.top - frame.bottom;
    Placement result;
    result.scale = WindowScale::choose(
        points, Size{static_cast<double>(roomWidth), static_cast<double>(roomHeight)}, requested);
    result.width = result.scale.pixelWidth(points);
    result.height = result.scale.pixelHeight(points);
    if (roomWidth > 0 && roomHeight > 0) {
        // std::max keeps a window wider than the room at the room's left edge instead of pushing
        // it off the display; the integer division drops an odd pixel.
        result.x = usable.x + frame.left + std::max(0, (roomWidth - result.width) / 2);
        result.y = usable.y + frame.top + std::max(0, (roomHeight - result.height) / 2);
    }
    return result;
}

} // namespace

// Nothing of SDL is touched here; the window exists only after open succeeds.
SdlHost::SdlHost(Launcher& launcher, std::optional<double> requestedScale)
    : launcher_(launcher), requestedScale_(requestedScale) {}

SdlHost::~SdlHost() {
    // The touch dispatcher goes first, then the SDL window; SDL_Quit runs only if SDL_Init
    // succeeded in open.
    touches_.reset();
    if (sdlWindow_) {
        SDL_DestroyWindow(sdlWindow_);
    }
    if (sdlStarted_) {
        SDL_Quit();
    }
}

bool SdlHost::open(std::string& error) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display to open a window on (") + SDL_GetError() + ")";
        return false;
    }
    // Set right after the init succeeds, so the destructor still calls SDL_Quit when open fails
    // further on.
    sdlStarted_ = true;
    // With no desktop SDL falls back to drivers that show nothing to anybody; a window there
    // would wait forever. Such a driver is used only when asked for by name.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // Any driver passes once SDL_VIDEODRIVER is set at all, whatever its value.
    if (driver != "x11" && driver != "wayland" && !SDL_getenv("SDL_VIDEODRIVER")) {
        error = "no display to open a window on (SDL chose the video driver \"" + driver + "\")";
        return false;
    }
    const Size points = mainScreen().bounds.size;
    // The first placement uses display 0 and no frame, since there is no window yet to ask about
    // either.
    const Placement first = placement(0, points, requestedScale_, Frame{});
    scale_ = first.scale;
    // With no room known, SDL centres the window itself.
    sdlWindow_ = SDL_CreateWindow("Zavontile", first.x.value_or(SDL_WINDOWPOS_CENTERED),
                                  first.y.value_or(SDL_WINDOWPOS_CENTERED), first.width, first.height,
                                  SDL_WINDOW_SHOWN);
    if (!sdlWindow_) {
        error = std::string("cannot open a window (") + SDL_GetError() + ")";
        return false;
    }
    // The frame a window manager puts around the window is known once it shows: fit again with it.
    if (frameOf(sdlWindow_) != Frame{}) {
        fitToDisplay();
    }
    // The first screen is drawn before open returns, so the window shows it before any event
    // arrives.
    present();
    return true;
}

void SdlHost::fitToDisplay() {
    // A negative display index, which SDL gives on error, falls back to display 0.
    const Placement fitted = placement(std::max(0, SDL_GetWindowDisplayIndex(sdlWindow_)),
                                       mainScreen().bounds.size, requestedScale_, frameOf(sdlWindow_));
    scale_ = fitted.scale;
    SDL_SetWindowSize(sdlWindow_, fitted.width, fitted.height);
    // The window is moved only when the room is known; otherwise it stays where it is and only its
    // size changes.
    if (fitted.x && fitted.y) {
        SDL_SetWindowPosition(sdlWindow_, *fitted.x, *fitted.y);
    }
}

void SdlHost::relaunch(const std::string& device) {
    // Clearing touchWindow_ makes the next handleEvent build a dispatcher for the new window even
    // if it happens to sit at the old window's address.
    touches_.reset();
    touchWindow_ = nullptr;
    launcher_.relaunch(device);
    // Before open, or after open failed, only the launcher starts over.
    if (sdlWindow_) {
        fitToDisplay();
        present();
    }
}

void SdlHost::present() {
    if (!sdlWindow_) {
        return;
    }
    Window& shown = window();
    shown.layoutIfNeeded();
    const Size size = shown.bounds().size;
    // The image has pixelsPerPoint pixels for each point of the window's bounds.
    ImageSurface image(size, scale_.pixelsPerPoint);
    GraphicsContext& context = image.context();
    // The white fill lies under the hierarchy, so any area no view paints shows white.
    context.setFillColor(Color::whiteColor());
    context.fillRect(shown.bounds());
    shown.drawHierarchy(context);
    // The flush puts cairo's pending drawing into the pixel data before SDL reads it.
    cairo_surface_flush(image.surface());

    SDL_Surface* target = SDL_GetWindowSurface(sdlWindow_);
    if (!target) {
        return;
    }
    // This SDL surface only points at cairo's pixels, so it is freed here, before the image is
    // destroyed at the end of the function.
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
        cairo_image_surface_get_data(image.surface()), image.pixelWidth(), image.pixelHeight(), 32,
        cairo_image_surface_get_stride(image.surface()), SDL_PIXELFORMAT_ARGB8888);
    if (source) {
        SDL_BlitSurface(source, nullptr, target, nullptr);
        SDL_FreeSurface(source);
    }
    // The window is updated even when the wrapping surface could not be made.
    SDL_UpdateWindowSurface(sdlWindow_);
}

// Returns whether the event may have changed what is shown, which tells pumpEvents to draw again.
bool SdlHost::handleEvent(const void* raw) {
    const SDL_Event& event = *static_cast<const SDL_Event*>(raw);
    Window& shown = window();
    // The dispatcher is rebuilt whenever the launcher's window is not the one it was made for, as
    // after a relaunch.
    if (touchWindow_ != &shown) {
        touches_ = std::make_unique<TouchDispatch>(shown);
        touchWindow_ = &shown;
    }
    switch (event.type) {
    case SDL_QUIT:
        quit_ = true;
        return true;
    case SDL_WINDOWEVENT:
        // Only an exposure or a size change asks for drawing; other window events are taken and
        // change nothing.
        return event.window.event == SDL_WINDOWEVENT_EXPOSED ||
               event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) {
            // Layout runs before touchDown so that the touch meets current frames.
            shown.layoutIfNeeded();
            // Mouse pixels become points through scale_, so a click lands on the same view at any
            // scale.
            touches_->touchDown(scale_.pointAt(event.button.x, event.button.y));
        }
        return true;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            touches_->touchUp(scale_.pointAt(event.button.x, event.button.y));
        }
        return true;
    case SDL_KEYDOWN: {
        const SDL_Keycode key = event.key.keysym.sym;
        if (key == SDLK_ESCAPE || key == SDLK_BACKSPACE) {
            // Escape and Backspace go back only when the root is a navigation controller, and a
            // touch in progress is cancelled before the pop; the key counts as handled either way.
            if (auto* navigation = dynamic_cast<NavigationController*>(shown.rootViewController())) {
                touches_->cancel();
                navigation->popViewController();
            }
            return true;
        }
        // Any other key gives nullptr, sends nothing and still asks for drawing.
        const char* action = key == SDLK_LEFT    ? "pageLeftWithSender:"
                             : key == SDLK_RIGHT ? "pageRightWithSender:"
                             : key == SDLK_UP    ? "pageUpWithSender:"
                             : key == SDLK_DOWN  ? "pageDownWithSender:"
                                                 : nullptr;
        if (action) {
            sendPagingAction(shown, action);
        }
        return true;
    }
    default:
        return false;
    }
}

void SdlHost::pumpEvents(int waitMs) {
    SDL_Event event;
    bool dirty = false;
    // Waits up to waitMs for a first event, then drains the queue without waiting; a quit stops
    // the draining and leaves the rest queued.
    if (SDL_WaitEventTimeout(&event, waitMs)) {
        dirty |= handleEvent(&event);
        while (!quit_ && SDL_PollEvent(&event)) {
            dirty |= handleEvent(&event);
        }
    }
    Window& shown = window();
    // Views that asked for display or layout are drawn even when no event came.
    if (dirty || shown.subtreeNeedsDisplay() || shown.needsLayout()) {
        present();
    }
}

void SdlHost::run() {
    while (!quit_) {
        // The 100 ms wait bounds how long a view's request for drawing waits when no event
        // arrives.
        pumpEvents(100);
    }
}

void SdlHost::stepDone() {
    present();
    // Each step is drawn, then the window handles its events for stepDelayMs, so the step stays on
    // screen for that long.
    pumpEvents(stepDelayMs_);
}

void SdlHost::touch(Point down, Point up) {
    // Without an SDL window the base class delivers the touch.
    if (!sdlWindow_) {
        SessionHost::touch(down, up);
        return;
    }
    window().layoutIfNeeded();
    const auto send = [this](Uint32 type, Point point) {
        // Points become pixels through scale_.pixelOf and are rounded to whole pixels, because SDL
        // mouse events carry integers; handleEvent turns them back into points with pointAt.
        const Point pixel = scale_.pixelOf(point);
        SDL_Event event{};
        event.button.type = type;
        event.button.windowID = SDL_GetWindowID(sdlWindow_);
        event.button.which = 0;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = static_cast<Sint32>(std::lround(pixel.x));
        event.button.y = static_cast<Sint32>(std::lround(pixel.y));
        SDL_PushEvent(&event);
    };
    // Both events are queued before either is handled, then pumpEvents(0) handles them in order
    // without waiting; a drag sends only its two ends and no motion between them.
    send(SDL_MOUSEBUTTONDOWN, down);
    send(SDL_MOUSEBUTTONUP, up);
    pumpEvents(0);
}

bool SdlHost::play(const SessionScript& script, std::ostream& out, std::string& error, int stepDelayMs) {
    stepDelayMs_ = stepDelayMs;
    SessionPlayer player(*this, out);
    for (const auto& step : script.steps) {
        // Closing the window ends the session early, and play still reports success.
        if (quit_) {
            break;
        }
        // The first step that fails stops the session and leaves its message in error.
        if (!player.playStep(step, error)) {
            return false;
        }
    }
    return true;
}

bool SdlHost::writeScreenshot(const std::string& path, std::string& error) {
    // Drawing first makes the surface read back hold the current screen.
    present();
    SDL_Surface* shown = SDL_GetWindowSurface(sdlWindow_);
    if (!shown) {
        error = std::string("cannot read the window (") + SDL_GetError() + ")";
        return false;
    }
    // Converting to one fixed 32-bit layout lets each row be copied straight into cairo's buffer.
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(shown, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!pixels) {
        error = std::string("cannot read the window (") + SDL_GetError() + ")";
        return false;
    }
    // RGB24 leaves the fourth byte of each pixel unused, so the PNG has no transparency.
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, pixels->w, pixels->h);
    cairo_surface_flush(image);
    unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    // Rows are copied one at a time because SDL's pitch and cairo's stride can differ; w * 4 bytes
    // is the pixel data of one row.
    SDL_LockSurface(pixels);
    for (int row = 0; row < pixels->h; ++row) {
        std::memcpy(data + row * stride, static_cast<unsigned char*>(pixels->pixels) + row * pixels->pitch,
                    static_cast<std::size_t>(pixels->w) * 4);
    }
    SDL_UnlockSurface(pixels);
    SDL_FreeSurface(pixels);
    // cairo is told its data changed behind its back before it encodes the PNG.
    cairo_surface_mark_dirty(image);
    const bool written = cairo_surface_write_to_png(image, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(image);
    // A file that cannot be written gives only its path, not cairo's status.
    if (!written) {
        error = "cannot write " + path;
    }
    return written;
}

} // namespace platform

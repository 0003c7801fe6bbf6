#include "platform/host/SdlHost.h"

#include "platform/graphics/CairoContext.h"
#include "platform/graphics/Screen.h"
#include "platform/host/SessionPlayer.h"
#include "platform/ui/NavigationController.h"

#include <SDL.h>
#include <cairo.h>
#include <cstring>
#include <string>

namespace platform {

SdlHost::SdlHost(Launcher& launcher) : launcher_(launcher) {}

SdlHost::~SdlHost() {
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
    sdlStarted_ = true;
    // With no desktop SDL falls back to drivers that show nothing to anybody; a window there
    // would wait forever. Such a driver is used only when asked for by name.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver != "x11" && driver != "wayland" && !SDL_getenv("SDL_VIDEODRIVER")) {
        error = "no display to open a window on (SDL chose the video driver \"" + driver + "\")";
        return false;
    }
    const Size size = mainScreen().bounds.size;
    sdlWindow_ =
        SDL_CreateWindow("Zavontile", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         static_cast<int>(size.width), static_cast<int>(size.height), SDL_WINDOW_SHOWN);
    if (!sdlWindow_) {
        error = std::string("cannot open a window (") + SDL_GetError() + ")";
        return false;
    }
    present();
    return true;
}

void SdlHost::resizeToProfile() {
    const Size size = mainScreen().bounds.size;
    SDL_SetWindowSize(sdlWindow_, static_cast<int>(size.width), static_cast<int>(size.height));
}

void SdlHost::relaunch(const std::string& device) {
    touches_.reset();
    touchWindow_ = nullptr;
    launcher_.relaunch(device);
    if (sdlWindow_) {
        resizeToProfile();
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
    ImageSurface image(size, 1);
    GraphicsContext& context = image.context();
    context.setFillColor(Color::whiteColor());
    context.fillRect(shown.bounds());
    shown.drawHierarchy(context);
    cairo_surface_flush(image.surface());

    SDL_Surface* target = SDL_GetWindowSurface(sdlWindow_);
    if (!target) {
        return;
    }
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
        cairo_image_surface_get_data(image.surface()), image.pixelWidth(), image.pixelHeight(), 32,
        cairo_image_surface_get_stride(image.surface()), SDL_PIXELFORMAT_ARGB8888);
    if (source) {
        SDL_BlitSurface(source, nullptr, target, nullptr);
        SDL_FreeSurface(source);
    }
    SDL_UpdateWindowSurface(sdlWindow_);
}

bool SdlHost::handleEvent(const void* raw) {
    const SDL_Event& event = *static_cast<const SDL_Event*>(raw);
    Window& shown = window();
    if (touchWindow_ != &shown) {
        touches_ = std::make_unique<TouchDispatch>(shown);
        touchWindow_ = &shown;
    }
    switch (event.type) {
    case SDL_QUIT:
        quit_ = true;
        return true;
    case SDL_WINDOWEVENT:
        return event.window.event == SDL_WINDOWEVENT_EXPOSED ||
               event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) {
            shown.layoutIfNeeded();
            touches_->touchDown(
                Point{static_cast<double>(event.button.x), static_cast<double>(event.button.y)});
        }
        return true;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            touches_->touchUp(
                Point{static_cast<double>(event.button.x), static_cast<double>(event.button.y)});
        }
        return true;
    case SDL_KEYDOWN: {
        const SDL_Keycode key = event.key.keysym.sym;
        if (key == SDLK_ESCAPE || key == SDLK_BACKSPACE) {
            if (auto* navigation = dynamic_cast<NavigationController*>(shown.rootViewController())) {
                touches_->cancel();
                navigation->popViewController();
            }
            return true;
        }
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
    if (SDL_WaitEventTimeout(&event, waitMs)) {
        dirty |= handleEvent(&event);
        while (!quit_ && SDL_PollEvent(&event)) {
            dirty |= handleEvent(&event);
        }
    }
    Window& shown = window();
    if (dirty || shown.subtreeNeedsDisplay() || shown.needsLayout()) {
        present();
    }
}

void SdlHost::run() {
    while (!quit_) {
        pumpEvents(100);
    }
}

void SdlHost::stepDone() {
    present();
    pumpEvents(stepDelayMs_);
}

bool SdlHost::play(const SessionScript& script, std::ostream& out, std::string& error, int stepDelayMs) {
    stepDelayMs_ = stepDelayMs;
    SessionPlayer player(*this, out);
    for (const auto& step : script.steps) {
        if (quit_) {
            break;
        }
        if (!player.playStep(step, error)) {
            return false;
        }
    }
    return true;
}

bool SdlHost::writeScreenshot(const std::string& path, std::string& error) {
    present();
    SDL_Surface* shown = SDL_GetWindowSurface(sdlWindow_);
    if (!shown) {
        error = std::string("cannot read the window (") + SDL_GetError() + ")";
        return false;
    }
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(shown, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!pixels) {
        error = std::string("cannot read the window (") + SDL_GetError() + ")";
        return false;
    }
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, pixels->w, pixels->h);
    cairo_surface_flush(image);
    unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    SDL_LockSurface(pixels);
    for (int row = 0; row < pixels->h; ++row) {
        std::memcpy(data + row * stride, static_cast<unsigned char*>(pixels->pixels) + row * pixels->pitch,
                    static_cast<std::size_t>(pixels->w) * 4);
    }
    SDL_UnlockSurface(pixels);
    SDL_FreeSurface(pixels);
    cairo_surface_mark_dirty(image);
    const bool written = cairo_surface_write_to_png(image, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(image);
    if (!written) {
        error = "cannot write " + path;
    }
    return written;
}

} // namespace platform

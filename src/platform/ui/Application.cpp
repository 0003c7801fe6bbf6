/*
 * The first application constructed becomes shared. Later ones never replace it, and only that one
 * clears the pointer when destroyed.
 */
#include "platform/ui/Application.h"

namespace platform {

namespace {
Application* running = nullptr;
}

Application::Application(std::unique_ptr<ApplicationDelegate> delegate) : delegate_(std::move(delegate)) {
    if (!running) {
        running = this;
    }
}

Application::~Application() {
    if (running == this) {
        running = nullptr;
    }
}

Application* Application::shared() {
    return running;
}

} // namespace platform

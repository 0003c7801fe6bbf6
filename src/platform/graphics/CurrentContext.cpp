#include "platform/graphics/CurrentContext.h"

#include <vector>

namespace platform {

namespace {
// Everything draws on the one main thread, so one stack serves the process.
std::vector<GraphicsContext*>& stack() {
    static std::vector<GraphicsContext*> contexts;
    return contexts;
}
} // namespace

GraphicsContext* currentContext() {
    return stack().empty() ? nullptr : stack().back();
}

void pushContext(GraphicsContext& context) {
    stack().push_back(&context);
}

void popContext() {
    if (!stack().empty()) {
        stack().pop_back();
    }
}

} // namespace platform

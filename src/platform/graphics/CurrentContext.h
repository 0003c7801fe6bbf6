#pragma once

#include "platform/graphics/GraphicsContext.h"

namespace platform {

// The context that drawing code draws into, or nullptr when no drawing is under way.
GraphicsContext* currentContext();

// Makes a context current until the matching pop; contexts nest.
void pushContext(GraphicsContext& context);
// Does nothing when the stack is empty.
void popContext();

// Makes a context current for the lifetime of the guard.
class ScopedCurrentContext {
public:
    explicit ScopedCurrentContext(GraphicsContext& context) { pushContext(context); }
    ~ScopedCurrentContext() { popContext(); }
    ScopedCurrentContext(const ScopedCurrentContext&) = delete;
    ScopedCurrentContext& operator=(const ScopedCurrentContext&) = delete;
};

// Saves the state of a context and restores it at the end of the scope.
class ScopedGState {
public:
    explicit ScopedGState(GraphicsContext& context) : context_(context) { context_.saveGState(); }
    ~ScopedGState() { context_.restoreGState(); }
    ScopedGState(const ScopedGState&) = delete;
    ScopedGState& operator=(const ScopedGState&) = delete;

private:
    GraphicsContext& context_;
};

} // namespace platform

#pragma once

#include <cstdint>

// Defaults shared by the renderers, the step writers and the solvers.
namespace algebra {

// The integer 1; read as a Style it is rational_fraction, the renderers' default style.
constexpr std::int64_t defaultOne() {
    return 1;
}

// The default of the Bool parameters whose default is false.
constexpr bool defaultFalse() {
    return false;
}

} // namespace algebra

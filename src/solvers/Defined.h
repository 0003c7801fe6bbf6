#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace solvers {

// A value an operation of this folder relies on. The rational arithmetic answers nothing only for a
// denominator 0, which every writer refuses before its first step: an absent value here is input
// outside an operation's contract, thrown as std::invalid_argument naming what was missing.
template <typename T> T definedOrThrow(std::optional<T> value, const char* what) {
    if (!value)
        throw std::invalid_argument(std::string(what) + " is undefined (a denominator 0)");
    return std::move(*value);
}

} // namespace solvers

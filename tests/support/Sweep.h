#pragma once

#include <cstddef>

// Which inputs of a sweep this build runs. A sweep builds into its folder's <folder>_sweeps
// executable: the optimised build runs every input (stride 1); the sanitized build runs one input in
// ZAVONTILE_SWEEP_STRIDE, always the same ones, so that the sanitizers watch a fixed share of every
// sweep while the whole runs where a worked solution costs a tenth as much.
#ifndef ZAVONTILE_SWEEP_STRIDE
#define ZAVONTILE_SWEEP_STRIDE 1
#endif

namespace support {

inline constexpr std::size_t kSweepStride = ZAVONTILE_SWEEP_STRIDE;

// Whether the sweep runs its input number `index` (counted from 0 in the sweep's own order).
constexpr bool sweepRuns(std::size_t index) {
    return index % kSweepStride == 0;
}

} // namespace support

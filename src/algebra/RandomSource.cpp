/*
 * Keeps one process-wide pointer to the source in force, and randomSource() hands out either that
 * source or a system-seeded default built on first need. ScopedRandomSource stores the old pointer
 * in its constructor and puts it back in its destructor, so nested guards restore the outer source
 * as each one ends. The seeded source draws from a Mersenne twister engine. The scripted source
 * reads its vector in order, one value per call.
 */
#include "algebra/RandomSource.h"

#include <stdexcept>
#include <string>

namespace algebra {

namespace {

RandomSource*& currentSource() {
    // Null means no guard is active. The pointer is function-local so that it is initialised
    // before its first use.
    static RandomSource* current = nullptr;
    return current;
}

void requireRange(std::int64_t lo, std::int64_t hi) {
    if (lo > hi)
        throw std::invalid_argument("a random range needs lo ≤ hi");
}

} // namespace

RandomSource& randomSource() {
    if (RandomSource* current = currentSource())
        return *current;
    static SeededRandomSource systemSource;
    return systemSource;
}

ScopedRandomSource::ScopedRandomSource(RandomSource& source) : previous_(currentSource()) {
    currentSource() = &source;
}

ScopedRandomSource::~ScopedRandomSource() {
    currentSource() = previous_;
}

SeededRandomSource::SeededRandomSource() {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device()};
    engine_.seed(seed);
}

SeededRandomSource::SeededRandomSource(std::uint64_t seed) : engine_(seed) {}

std::int64_t SeededRandomSource::uniformInt(std::int64_t lo, std::int64_t hi) {
    requireRange(lo, hi);
    return std::uniform_int_distribution<std::int64_t>(lo, hi)(engine_);
}

bool SeededRandomSource::uniformBool() {
    return std::bernoulli_distribution(0.5)(engine_);
}

ScriptedRandomSource::ScriptedRandomSource(std::vector<std::int64_t> values) : values_(std::move(values)) {}

std::int64_t ScriptedRandomSource::uniformInt(std::int64_t lo, std::int64_t hi) {
    requireRange(lo, hi);
    if (next_ == values_.size())
        throw std::logic_error("the scripted random source has run out of values");
    // The index moves on before the range test, so a rejected value still counts as drawn.
    const std::int64_t value = values_[next_++];
    if (value < lo || value > hi) {
        throw std::logic_error("scripted value " + std::to_string(value) + " lies outside " +
                               std::to_string(lo) + "…" + std::to_string(hi));
    }
    return value;
}

bool ScriptedRandomSource::uniformBool() {
    if (next_ == values_.size())
        throw std::logic_error("the scripted random source has run out of values");
    return values_[next_++] != 0;
}

} // namespace algebra

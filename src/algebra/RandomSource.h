#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

// The one source of randomness of the program. The process-wide source is seeded from the system;
// tests swap in a ScriptedRandomSource for a scope.
namespace algebra {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform integer of the closed range lo…hi; lo > hi throws std::invalid_argument.
    virtual std::int64_t uniformInt(std::int64_t lo, std::int64_t hi) = 0;
    virtual bool uniformBool() = 0;
};

// The source in force: the innermost ScopedRandomSource, else the system-seeded default.
RandomSource& randomSource();

// Makes source the current one for the lifetime of the guard (non-owning; guards nest).
class ScopedRandomSource {
public:
    explicit ScopedRandomSource(RandomSource& source);
    ~ScopedRandomSource();
    ScopedRandomSource(const ScopedRandomSource&) = delete;
    ScopedRandomSource& operator=(const ScopedRandomSource&) = delete;

private:
    RandomSource* previous_;
};

// Pseudo-random draws from a 64-bit Mersenne twister; seeded from the system unless given a seed.
class SeededRandomSource : public RandomSource {
public:
    SeededRandomSource();
    explicit SeededRandomSource(std::uint64_t seed);
    std::int64_t uniformInt(std::int64_t lo, std::int64_t hi) override;
    bool uniformBool() override;

private:
    std::mt19937_64 engine_;
};

// Plays back a fixed list of integers, for tests: uniformInt returns the next value (which must
// lie in the range asked for), uniformBool the next value read as 0 = false, anything else true.
// Running out of values, or a value outside the range, throws std::logic_error.
class ScriptedRandomSource : public RandomSource {
public:
    explicit ScriptedRandomSource(std::vector<std::int64_t> values);
    std::int64_t uniformInt(std::int64_t lo, std::int64_t hi) override;
    bool uniformBool() override;
    // How many values have been drawn so far.
    std::size_t drawn() const { return next_; }
    bool exhausted() const { return next_ == values_.size(); }

private:
    std::vector<std::int64_t> values_;
    std::size_t next_ = 0;
};

} // namespace algebra

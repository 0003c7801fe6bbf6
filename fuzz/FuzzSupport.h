#pragma once

// What the fuzz targets share: a check that stops the run with the failed condition (libFuzzer
// then keeps the input as a crash), and a reader that draws values from the fuzzer's bytes.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#define FUZZ_CHECK(condition)                                                                                \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);               \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (false)

namespace fuzz {

// Draws values from the input, front to back; once the bytes run out every value is zero (or
// empty), so any input is a complete, deterministic case.
class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool empty() const { return position_ >= size_; }

    std::uint8_t byte() { return position_ < size_ ? data_[position_++] : 0; }

    std::uint64_t bits64() {
        std::uint64_t value = 0;
        for (int i = 0; i < 8; ++i) {
            value = (value << 8) | byte();
        }
        return value;
    }

    std::int64_t int64() {
        const std::uint64_t value = bits64();
        std::int64_t result;
        std::memcpy(&result, &value, sizeof result);
        return result;
    }

    // A whole number in [0, bound); 0 when bound is 0.
    std::size_t below(std::size_t bound) {
        return bound == 0 ? 0 : static_cast<std::size_t>(bits32() % bound);
    }

    // Mostly small numbers, sometimes the ends of the range: where arithmetic breaks.
    std::int64_t interestingInt64() {
        switch (byte() % 8) {
        case 0:
            return int64();
        case 1:
            return INT64_MIN + static_cast<std::int64_t>(byte() % 4);
        case 2:
            return INT64_MAX - static_cast<std::int64_t>(byte() % 4);
        case 3:
            return static_cast<std::int64_t>(bits32()) - (std::int64_t{1} << 31);
        default:
            return static_cast<std::int64_t>(byte() % 41) - 20;
        }
    }

    // A text of up to `limit` bytes.
    std::string text(std::size_t limit) {
        const std::size_t length = below(limit + 1);
        std::string result;
        for (std::size_t i = 0; i < length && !empty(); ++i) {
            result += static_cast<char>(byte());
        }
        return result;
    }

    // The bytes not read yet.
    std::string_view rest() const {
        return position_ < size_
                   ? std::string_view(reinterpret_cast<const char*>(data_ + position_), size_ - position_)
                   : std::string_view();
    }

private:
    std::uint32_t bits32() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            value = (value << 8) | byte();
        }
        return value;
    }

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};

} // namespace fuzz

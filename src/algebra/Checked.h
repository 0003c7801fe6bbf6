#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>

// Checked 64-bit integer arithmetic. Every product, sum, difference, negation, absolute value and
// division of the algebra goes through these, so that a result that does not fit never becomes
// undefined behaviour: it throws OverflowError instead. That exception is the one outcome of an
// overflow; the step writers catch it and answer with a message step.
namespace algebra {

class OverflowError : public std::overflow_error {
public:
    using std::overflow_error::overflow_error;
};

[[noreturn]] void throwOverflow(const char* operation);

inline std::int64_t checkedAdd(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    if (__builtin_add_overflow(a, b, &r))
        throwOverflow("addition");
    return r;
}

inline std::int64_t checkedSub(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    if (__builtin_sub_overflow(a, b, &r))
        throwOverflow("subtraction");
    return r;
}

inline std::int64_t checkedMul(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    if (__builtin_mul_overflow(a, b, &r))
        throwOverflow("multiplication");
    return r;
}

inline std::int64_t checkedNeg(std::int64_t a) {
    std::int64_t r;
    if (__builtin_sub_overflow(std::int64_t{0}, a, &r))
        throwOverflow("negation");
    return r;
}

inline std::int64_t checkedAbs(std::int64_t a) {
    return a < 0 ? checkedNeg(a) : a;
}

// a·b when it fits, nullopt otherwise: for the callers that can answer without the product
// (a square past every 64-bit number is larger than any n it is compared with).
inline std::optional<std::int64_t> productIfFits(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    if (__builtin_mul_overflow(a, b, &r))
        return std::nullopt;
    return r;
}

// Truncating division; the one quotient that does not fit is the smallest value divided by -1.
// A zero divisor is a caller's fault and throws std::domain_error.
std::int64_t checkedDiv(std::int64_t a, std::int64_t b);

// Remainder of truncating division (the sign follows a); defined for every a and b != 0.
std::int64_t checkedMod(std::int64_t a, std::int64_t b);

// 128-bit intermediates: products and sums of two 64-bit products always fit (nearly: the
// sums are still checked), so an operation whose final value fits never fails half-way.
__extension__ typedef __int128 WideInt;

WideInt checkedWideAdd(WideInt a, WideInt b);
// The value as a 64-bit integer; OverflowError when it does not fit.
std::int64_t checkedNarrow(WideInt a);
// Non-negative greatest common divisor of two wide integers (|INT128_MIN| is never passed: the
// values are products or sums of 64-bit integers).
WideInt wideGcd(WideInt a, WideInt b);

// An unsigned exponent or count read as a signed integer.
std::int64_t checkedSigned(std::uint64_t a);

} // namespace algebra

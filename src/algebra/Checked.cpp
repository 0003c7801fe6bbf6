/*
 * Out-of-line parts of the checked arithmetic: each helper returns the exact value or throws,
 * OverflowError when a result leaves its range and std::domain_error for a zero divisor.
 */
#include "algebra/Checked.h"

#include <string>

namespace algebra {

void throwOverflow(const char* operation) {
    throw OverflowError(std::string("integer overflow in ") + operation);
}

std::int64_t checkedDiv(std::int64_t a, std::int64_t b) {
    if (b == 0)
        throw std::domain_error("integer division by zero");
    // INT64_MIN / -1 is the one quotient past INT64_MAX; going through checkedNeg makes it an
    // OverflowError instead of undefined behaviour.
    if (b == -1)
        return checkedNeg(a);
    return a / b;
}

std::int64_t checkedMod(std::int64_t a, std::int64_t b) {
    if (b == 0)
        throw std::domain_error("integer division by zero");
    // Any a % -1 is 0; answering it directly avoids INT64_MIN % -1, which is undefined.
    if (b == -1)
        return 0;
    return a % b;
}

WideInt checkedWideAdd(WideInt a, WideInt b) {
    WideInt r;
    if (__builtin_add_overflow(a, b, &r))
        throwOverflow("addition");
    return r;
}

std::int64_t checkedNarrow(WideInt a) {
    if (a < INT64_MIN || a > INT64_MAX)
        throwOverflow("a result too large for 64 bits");
    return static_cast<std::int64_t>(a);
}

WideInt wideGcd(WideInt a, WideInt b) {
    WideInt x = a < 0 ? -a : a;
    WideInt y = b < 0 ? -b : b;
    while (x != 0) {
        const WideInt r = y % x;
        y = x;
        x = r;
    }
    return y;
}

std::int64_t checkedSigned(std::uint64_t a) {
    if (a > static_cast<std::uint64_t>(INT64_MAX))
        throwOverflow("conversion to a signed integer");
    return static_cast<std::int64_t>(a);
}

} // namespace algebra

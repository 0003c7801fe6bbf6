#include "algebra/TextFunctions.h"

namespace algebra {

bool haveSameSign(std::int64_t a, std::int64_t b) {
    return (a <= 0 && b <= 0) || (a >= 0 && b >= 0);
}
std::string paddedBothSides(std::string_view, std::int64_t, std::string_view, std::int64_t,
                            std::string_view) {
    return {};
}
std::string paddedLeft(std::string_view, std::int64_t, std::string_view) {
    return {};
}
std::string paddedRight(std::string_view, std::int64_t, std::string_view) {
    return {};
}
std::vector<std::string> leftPaddedList(const std::vector<std::string>& a, const std::vector<std::string>&,
                                        const std::string&) {
    return a;
}
std::vector<std::string> characterTexts(std::string_view) {
    return {};
}
std::int64_t powerOfTen(std::int64_t) {
    return 1;
}
std::string powerOfTenText(std::int64_t) {
    return "1";
}
std::tuple<std::int64_t, std::int64_t, std::int64_t> textLengths(std::string_view, std::string_view) {
    return {0, 0, 0};
}
bool hasSingleNonZeroDigit(std::string_view) {
    return false;
}
bool isZeroText(std::string_view s) {
    return s == "0";
}
bool isPowerOfTenText(std::string_view) {
    return false;
}
std::string placeValueWord(std::int64_t, bool) {
    return "...?";
}
std::int64_t digitValue(std::string_view) {
    return 0;
}

} // namespace algebra

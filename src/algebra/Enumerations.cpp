/*
 * Converts the small enumerations to and from their raw values. Method, Style, Technique, Status,
 * Quadratic_status, TrinomialMethod, TermOrder and Quadratic_method each pair every case with its
 * text in one constant table below. rawValue passes that table to nameOf, and fromRawValue passes
 * it to lookUp, so each text is written once and serves both directions. Var and Category are
 * converted by hand instead, Var to a char and Category to its int64 number. trinomialMethod and
 * termOrder wrap fromRawValue with a fallback case for text that no table entry matches.
 */
#include "algebra/Enumerations.h"

#include "algebra/RawValueTable.h"

#include <array>
#include <utility>

namespace algebra {

namespace {

using detail::lookUp;
using detail::nameOf;

// Each array size is the entry count of its table, so it has to grow with every case added. The
// texts are matched exactly, so changing one here changes which text fromRawValue accepts.
constexpr std::array<std::pair<Method, std::string_view>, 2> methodNames{{
    {Method::standard, "standard"},
    {Method::smart, "smart"},
}};

constexpr std::array<std::pair<Style, std::string_view>, 3> styleNames{{
    {Style::fraction, "show as ¹∕₃ x"},
    {Style::rational_fraction, "show as ˣ∕₃"},
    {Style::decimal, "show as decimal"},
}};

constexpr std::array<std::pair<Technique, std::string_view>, 2> techniqueNames{{
    {Technique::balance, "balance"},
    {Technique::transpose, "transpose"},
}};

constexpr std::array<std::pair<Status, std::string_view>, 3> statusNames{{
    {Status::unique, "valid solution"},
    {Status::infinite, "TRUE, solution is all values of variable"},
    {Status::none, "FALSE, no solution"},
}};

constexpr std::array<std::pair<Quadratic_status, std::string_view>, 5> quadraticStatusNames{{
    {Quadratic_status::rational_repeated, "repeated rational solution"},
    {Quadratic_status::rational_distinct, "distinct rational solutions"},
    {Quadratic_status::irrational_repeated, "repeated irrational solution"},
    {Quadratic_status::irrational_distinct, "distinct irrational solutions"},
    {Quadratic_status::none, "no solution"},
}};

constexpr std::array<std::pair<TrinomialMethod, std::string_view>, 4> trinomialMethodNames{{
    {TrinomialMethod::grid_or_box, "grid or box"},
    {TrinomialMethod::group, "group"},
    {TrinomialMethod::guess_and_check, "guess and check"},
    {TrinomialMethod::inspection, "inspection"},
}};

constexpr std::array<std::pair<TermOrder, std::string_view>, 2> termOrderNames{{
    {TermOrder::descending, "➘"},
    {TermOrder::ascending, "➚"},
}};

constexpr std::array<std::pair<Quadratic_method, std::string_view>, 3> quadraticMethodNames{{
    {Quadratic_method::factor, "factor"},
    {Quadratic_method::formula, "formula"},
    {Quadratic_method::complete_the_square, "complete the square"},
}};

} // namespace

char rawValue(Var var) {
    // Every case of Var is listed, and x breaks out to the shared return at the end. That return
    // also answers for any value outside the three cases.
    switch (var) {
    case Var::y:
        return 'y';
    case Var::z:
        return 'z';
    case Var::x:
        break;
    }
    return 'x';
}

// Only the exact one-character texts match; "X" or " x" give nothing.
template <> std::optional<Var> fromRawValue<Var>(std::string_view raw) {
    if (raw == "x")
        return Var::x;
    if (raw == "y")
        return Var::y;
    if (raw == "z")
        return Var::z;
    return std::nullopt;
}

std::string rawValue(Method method) {
    return nameOf(methodNames, method);
}
template <> std::optional<Method> fromRawValue<Method>(std::string_view raw) {
    return lookUp(methodNames, raw);
}

std::string rawValue(TrinomialMethod method) {
    return nameOf(trinomialMethodNames, method);
}
template <> std::optional<TrinomialMethod> fromRawValue<TrinomialMethod>(std::string_view raw) {
    return lookUp(trinomialMethodNames, raw);
}
// Any text that the trinomial method table does not hold falls back to inspection rather than
// failing.
TrinomialMethod trinomialMethod(std::string_view text) {
    return fromRawValue<TrinomialMethod>(text).value_or(TrinomialMethod::inspection);
}

std::string rawValue(TermOrder order) {
    return nameOf(termOrderNames, order);
}
template <> std::optional<TermOrder> fromRawValue<TermOrder>(std::string_view raw) {
    return lookUp(termOrderNames, raw);
}
// Any marker that is not in the table falls back to ascending, so only the exact descending marker
// selects descending.
TermOrder termOrder(std::string_view marker) {
    return fromRawValue<TermOrder>(marker).value_or(TermOrder::ascending);
}

std::string rawValue(Style style) {
    return nameOf(styleNames, style);
}
template <> std::optional<Style> fromRawValue<Style>(std::string_view raw) {
    return lookUp(styleNames, raw);
}

std::string rawValue(Technique technique) {
    return nameOf(techniqueNames, technique);
}
template <> std::optional<Technique> fromRawValue<Technique>(std::string_view raw) {
    return lookUp(techniqueNames, raw);
}

std::string rawValue(Status status) {
    return nameOf(statusNames, status);
}
template <> std::optional<Status> fromRawValue<Status>(std::string_view raw) {
    return lookUp(statusNames, raw);
}

std::string rawValue(Quadratic_status status) {
    return nameOf(quadraticStatusNames, status);
}
template <> std::optional<Quadratic_status> fromRawValue<Quadratic_status>(std::string_view raw) {
    return lookUp(quadraticStatusNames, raw);
}

std::string rawValue(Quadratic_method method) {
    return nameOf(quadraticMethodNames, method);
}
template <> std::optional<Quadratic_method> fromRawValue<Quadratic_method>(std::string_view raw) {
    return lookUp(quadraticMethodNames, raw);
}

// The raw value is the enumerator's own underlying number, so error gives −1.
std::int64_t rawValue(Category category) {
    return static_cast<std::int64_t>(category);
}

template <> std::optional<Category> fromRawValue<Category>(std::int64_t raw) {
    // Exactly the five declared values −1 to 3 are accepted. Any other number, such as 4 or −2,
    // gives nothing rather than an unnamed Category.
    switch (raw) {
    case -1:
    case 0:
    case 1:
    case 2:
    case 3:
        return static_cast<Category>(raw);
    default:
        return std::nullopt;
    }
}

} // namespace algebra

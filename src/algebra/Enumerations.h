#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "algebra/Vocabulary.h"

// The small enumerations of the algebra: options of the solvers and outcomes of the tests.
// Those with raw values convert with rawValue(...) and fromRawValue<E>(...).
namespace algebra {

// Variable letters: 'x', 'y', 'z'.
enum class Var { x, y, z };
char rawValue(Var var);
// A one-character text "x", "y" or "z".
template <> std::optional<Var> fromRawValue<Var>(std::string_view raw);

// "standard", "smart".
enum class Method { standard, smart };
std::string rawValue(Method method);
template <> std::optional<Method> fromRawValue<Method>(std::string_view raw);

// "show as ¹∕₃ x", "show as ˣ∕₃", "show as decimal". The cases count 0, 1, 2 in this order, so
// that defaultOne() read as a Style is rational_fraction.
enum class Style { fraction = 0, rational_fraction = 1, decimal = 2 };
std::string rawValue(Style style);
template <> std::optional<Style> fromRawValue<Style>(std::string_view raw);

// "balance", "transpose".
enum class Technique { balance, transpose };
std::string rawValue(Technique technique);
template <> std::optional<Technique> fromRawValue<Technique>(std::string_view raw);

enum class Transpose_x_state { exclude, include, include_as_advisory };

enum class Step_exclusions { none, reduce, clear, reduce_and_clear };

// "valid solution", "TRUE, solution is all values of variable", "FALSE, no solution".
enum class Status { unique, infinite, none };
std::string rawValue(Status status);
template <> std::optional<Status> fromRawValue<Status>(std::string_view raw);

// "repeated rational solution", "distinct rational solutions", "repeated irrational solution",
// "distinct irrational solutions", "no solution".
enum class Quadratic_status {
    rational_repeated,
    rational_distinct,
    irrational_repeated,
    irrational_distinct,
    none
};
std::string rawValue(Quadratic_status status);
template <> std::optional<Quadratic_status> fromRawValue<Quadratic_status>(std::string_view raw);

// "factor", "formula", "complete the square".
enum class Quadratic_method { factor, formula, complete_the_square };
std::string rawValue(Quadratic_method method);
template <> std::optional<Quadratic_method> fromRawValue<Quadratic_method>(std::string_view raw);

// Class by degree; raw values 0, 1, 2, 3 and −1.
enum class Category : std::int64_t { constant = 0, linear = 1, quadratic = 2, cubic = 3, error = -1 };
std::int64_t rawValue(Category category);
template <> std::optional<Category> fromRawValue<Category>(std::int64_t raw);

// The methods that factorise a trinomial: "grid or box", "group", "guess and check", "inspection".
// The method travels as its text from the menus to the model; trinomialMethod reads it, and is the
// one place that knows that any other text means inspection.
enum class TrinomialMethod { grid_or_box, group, guess_and_check, inspection };
std::string rawValue(TrinomialMethod method);
template <> std::optional<TrinomialMethod> fromRawValue<TrinomialMethod>(std::string_view raw);
TrinomialMethod trinomialMethod(std::string_view text);

// The order in which a trinomial's three coefficients were typed: "➘" descending powers
// (a x² + b x + c), "➚" ascending (a + b x + c x²). termOrder reads a marker; any marker other than
// "➘" means ascending.
enum class TermOrder { descending, ascending };
std::string rawValue(TermOrder order);
template <> std::optional<TermOrder> fromRawValue<TermOrder>(std::string_view raw);
TermOrder termOrder(std::string_view marker);

enum class Quadratic_Category { monomial_a, binomial_ab, binomial_ac, trinomial };

enum class Quadratic_Factorabilty { does_not_factor, factors_but_not_over_rationals, factors };

enum class Linear_Category { monomial, binomial };

} // namespace algebra

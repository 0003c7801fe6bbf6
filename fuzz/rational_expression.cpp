// The rational expressions' derivations on arbitrary sides: any number of groups and terms,
// factors pointing anywhere with any exponent, fractions, zero denominators and coefficients at the
// ends of the 64-bit range. Each derivation answers, or refuses with the exceptions it documents
// (std::invalid_argument for a malformed side, algebra::OverflowError past 64 bits); the whole
// simplification as steps always answers a complete worked solution, and every quotient of one letter
// that it closes closes in the simplest form.

#include "SolverInput.h"

#include "DrawnForm.h"
#include "algebra/Checked.h"
#include "display/ItemFlatten.h"
#include "rational_expressions/Rational_Expression.h"
#include "rational_expressions/SideProducts.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using rational_expressions::Derivation;
using rational_expressions::Rational_Expression;

// Exponents of factors: small, or on either side of the largest one the derivations accept.
std::uint64_t factorExponent(fuzz::ByteReader& in) {
    const std::uint8_t choice = in.byte();
    if (choice < 240) {
        return choice % 4;
    }
    static const std::array<std::uint64_t, 4> edges{1024, 1025, UINT64_MAX, 64};
    return edges[choice % edges.size()];
}

// At most four groups of at most four terms, at most three factors each: every run stays fast.
algebra::Polynomial_XL side(fuzz::ByteReader& in) {
    std::vector<std::vector<algebra::Term_XL>> groups(in.byte() % 5);
    for (auto& group : groups) {
        group.resize(in.byte() % 5);
        for (auto& term : group) {
            const char variable = in.byte() % 16 == 0 ? static_cast<char>(in.byte()) : 'x';
            const std::uint8_t e = in.byte();
            const std::uint64_t exponent = e < 240 ? e % 4 : (e % 2 ? UINT64_MAX : 63);
            term.monomial =
                algebra::Monomial(fuzz::smallCoefficient(in), exponent, variable, fuzz::colour(in));
            term.factors.resize(in.byte() % 4);
            for (auto& factor : term.factors) {
                const std::uint8_t p = in.byte();
                const std::uint64_t pointer = p < 240 ? p % 5 : in.bits64();
                factor = algebra::Factor(pointer, factorExponent(in), fuzz::colour(in), fuzz::colour(in));
            }
        }
    }
    return algebra::Polynomial_XL(std::move(groups));
}

// Whether every coefficient is small enough for the root search by trial division to be quick.
bool quickToFactorise(const algebra::Polynomial_XL& polynomial) {
    constexpr std::int64_t limit = 1'000'000'000'000;
    for (const auto& group : polynomial.terms) {
        for (const auto& term : group) {
            const algebra::Rational& c = term.monomial.coefficient;
            if (c.numerator < -limit || c.numerator > limit || c.denominator < -limit ||
                c.denominator > limit) {
                return false;
            }
        }
    }
    return true;
}

// A side group by group, for the report of a failed check: "[x, 1] [2·F(0,1)]".
std::string describe(const algebra::Polynomial_XL& side) {
    std::string text;
    for (const auto& group : side.terms) {
        text += text.empty() ? "[" : " [";
        for (std::size_t i = 0; i < group.size(); ++i) {
            const algebra::Monomial& m = group[i].monomial;
            text += (i ? ", " : "") + std::to_string(m.coefficient.numerator) + "/" +
                    std::to_string(m.coefficient.denominator) +
                    (std::isalpha(static_cast<unsigned char>(m.variable)) ? m.variable : '?') + "^" +
                    std::to_string(m.exponent);
            for (const algebra::Factor& f : group[i].factors)
                text += "·F(" + std::to_string(f.pointer) + "," + std::to_string(f.exponent) + ")";
        }
        text += "]";
    }
    return text;
}

// A closed simplification ends in the simplest form, both as held and as drawn (read from the text
// alone, so that a fault the form and its drawing share still shows); the closing the steps draw is the
// one simplification() answers; each step starts from what the step before showed.
void checkClosingForm(const Rational_Expression& expression, const display::StepData& steps) {
    const std::optional<char> letter = rational_expressions::products::letterOf(expression);
    if (steps.detailComments.empty() || steps.detailComments.back() != std::vector<std::string>{"😎"} ||
        !letter)
        return;
    const auto simplification = expression.simplification();
    FUZZ_CHECK(simplification && !simplification->empty() && simplification->back().closing);
    if (const char* fault = simplification->back().after.simplestFormFault()) {
        const Rational_Expression& closed = simplification->back().after;
        std::fprintf(stderr, "closing not in the simplest form (%s): %s / %s closes %s / %s\n", fault,
                     describe(expression.poly_N).c_str(), describe(expression.poly_D).c_str(),
                     describe(closed.poly_N).c_str(), describe(closed.poly_D).c_str());
        FUZZ_CHECK(fault == nullptr);
    }
    std::vector<std::vector<std::string>> rows;
    for (const display::StepItems& step : steps.detailSteps)
        rows.push_back(display::flattenStep(step));
    const std::string chain = ratexpr_test::stepChainFault(rows);
    if (!chain.empty()) {
        std::fprintf(stderr, "steps not chained (%s): %s / %s\n", chain.c_str(),
                     describe(expression.poly_N).c_str(), describe(expression.poly_D).c_str());
        FUZZ_CHECK(chain.empty());
    }
    // The drawing is read with a letter of the alphabet as the letter; a quotient in any other byte
    // is left to the checks above.
    const char c = *letter;
    if (!rows.empty() && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) {
        const std::string closing = rows.back().empty() ? "" : rows.back().back();
        const std::string drawn = ratexpr_test::drawnFormFault(closing);
        if (!drawn.empty()) {
            std::fprintf(stderr, "closing not drawn in the simplest form (%s): %s / %s closes \"%s\"\n",
                         drawn.c_str(), describe(expression.poly_N).c_str(),
                         describe(expression.poly_D).c_str(), closing.c_str());
            FUZZ_CHECK(drawn.empty());
        }
    }
}

// A derivation answers absent, a pair, or (the closing step only) the expression alone; or it refuses
// with one of the documented exceptions.
template <typename Derive> void derive(const char* name, Derive derivation, bool closing) {
    try {
        const Derivation answer = derivation();
        if (answer) {
            bool sound = answer->size() == 2 || (closing && answer->size() == 1);
            // The after of a pair is a new expression with a black bar. (The before of the closing step
            // and of an unshared cancelling of brackets is the expression as given, bar and all.)
            if (answer->size() == 2) {
                sound = sound && answer->back().color == algebra::Color::black;
            }
            if (!sound) {
                std::fprintf(stderr, "%s: %zu entries, or a bar not black\n", name, answer->size());
            }
            FUZZ_CHECK(sound);
        }
    } catch (const std::invalid_argument&) {
    } catch (const algebra::OverflowError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ByteReader in(data, size);
    const Rational_Expression expression(side(in), side(in), fuzz::colour(in));
    const bool quick = quickToFactorise(expression.poly_N) && quickToFactorise(expression.poly_D);

    derive(
        "orderingSteps", [&] { return expression.orderingSteps(); }, false);
    derive(
        "minusOneSteps", [&] { return expression.minusOneSteps(); }, false);
    derive(
        "commonFactorSteps", [&] { return expression.commonFactorSteps(); }, false);
    derive(
        "cancelMonomialSteps", [&] { return expression.cancelMonomialSteps(); }, false);
    derive(
        "cancelBracketsSteps", [&] { return expression.cancelBracketsSteps(); }, false);
    if (quick) {
        derive(
            "factorisationSteps", [&] { return expression.factorisationSteps(); }, false);
        derive(
            "finalSteps", [&] { return expression.finalSteps(); }, true);
    }
    try {
        (void)expression.simplifiedProduct(in.byte() % 2);
    } catch (const std::invalid_argument&) {
    } catch (const algebra::OverflowError&) {
    }

    const display::StepData steps = expression.simplificationSteps();
    fuzz::checkWorkedSolution(steps, {"NA"});
    checkClosingForm(expression, steps);
    return 0;
}

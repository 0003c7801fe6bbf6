/*
 * Builds terms and polynomials for tests, prints them, and multiplies them out. A polynomial's
 * last group is its root, and each factor names another group by index. describe shows that
 * structure flat, while drawn nests each factor's group in parentheses starting from the root.
 * expand walks the same pointers to build an exponent-to-coefficient map, which expansionText
 * prints highest power first. Both recursive walks throw logic_error past depth 32, so a pointer
 * cycle fails instead of recursing forever. coloursOf and relationHolds serve colour and truth
 * checks.
 */
#include "support/AlgebraTestSupport.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace algebra_test {

using algebra::Monomial;

Term_XL term(std::int64_t coefficient, std::uint64_t exponent, std::vector<Factor> factors) {
    // A whole coefficient c becomes c/1.
    return term(Rational(coefficient, 1), exponent, std::move(factors));
}

Term_XL term(const Rational& coefficient, std::uint64_t exponent, std::vector<Factor> factors) {
    return Term_XL(Monomial(coefficient, exponent), std::move(factors));
}

// Terms built here carry no factors.
std::vector<Term_XL> group(const std::vector<std::pair<std::int64_t, std::uint64_t>>& terms) {
    std::vector<Term_XL> result;
    for (const auto& [c, e] : terms)
        result.push_back(term(c, e));
    return result;
}

// The result holds exactly one group, which is therefore its root.
Polynomial_XL single(const std::vector<std::pair<std::int64_t, std::uint64_t>>& terms) {
    return Polynomial_XL({group(terms)});
}

namespace {

// 3/4 prints as "3/4" and 5/1 as "5". The fraction is not reduced, so 2/4 stays "2/4".
std::string coefficientText(const Rational& r) {
    std::string text = std::to_string(r.numerator);
    if (r.denominator != 1)
        text += "/" + std::to_string(r.denominator);
    return text;
}

// Exponent 0 gives an empty part, so a constant prints as its coefficient alone; exponent 1 gives
// "x" and exponent 3 gives "x^3".
std::string variablePart(const Monomial& m) {
    if (m.exponent == 0)
        return "";
    std::string text(1, m.variable);
    if (m.exponent > 1)
        text += "^" + std::to_string(m.exponent);
    return text;
}

// A coefficient of 1 or -1 is dropped only when a variable follows, showUnit is off and the
// denominator is 1. So 1·x prints "x" and -1·x prints "-x", while a lone 1 prints "1" and 2/2·x
// prints "2/2x".
std::string monomialText(const Monomial& m, bool showUnit) {
    const std::string variable = variablePart(m);
    if (!variable.empty() && !showUnit && m.coefficient.denominator == 1) {
        if (m.coefficient.numerator == 1)
            return variable;
        if (m.coefficient.numerator == -1)
            return "-" + variable;
    }
    return coefficientText(m.coefficient) + variable;
}

// Terms after the first print their sign as " + " or " - " with the coefficient made positive. A
// pure-number term with factors drops a unit coefficient, so 1·(x + 1) prints "(x + 1)" and -1·(x
// + 1) prints "-(x + 1)". Each factor's exponent is written when it is not 1.
std::string groupDrawn(const Polynomial_XL& p, std::size_t index, int depth) {
    if (depth > 32)
        throw std::logic_error("factor pointers form a cycle");
    const auto& g = p.terms.at(index);
    std::string text;
    for (std::size_t i = 0; i < g.size(); ++i) {
        const Term_XL& t = g[i];
        Monomial m = t.monomial;
        if (i > 0) {
            const bool negative = m.coefficient.numerator < 0;
            text += negative ? " - " : " + ";
            if (negative)
                m.coefficient.numerator = -m.coefficient.numerator;
        }
        std::string part = monomialText(m, false);
        if (!t.factors.empty() && m.exponent == 0 && m.coefficient.denominator == 1) {
            if (m.coefficient.numerator == 1)
                part = "";
            if (m.coefficient.numerator == -1)
                part = "-";
        }
        text += part;
        for (const Factor& f : t.factors) {
            text += "(" + groupDrawn(p, static_cast<std::size_t>(f.pointer), depth + 1) + ")";
            if (f.exponent != 1)
                text += "^" + std::to_string(f.exponent);
        }
    }
    return text;
}

using Expansion = std::map<std::uint64_t, Rational>;

// Coefficients are summed per exponent, then zero entries are erased, so {1: 2} plus {1: -2} gives
// an empty map.
Expansion add(const Expansion& a, const Expansion& b) {
    Expansion result = a;
    for (const auto& [e, c] : b) {
        auto it = result.find(e);
        if (it == result.end()) {
            result[e] = c;
        } else {
            it->second = *it->second.adding(c);
        }
    }
    std::erase_if(result, [](const auto& entry) { return entry.second.numerator == 0; });
    return result;
}

// Each term starts as its reduced coefficient times x to its exponent, and a coefficient that
// reduced() yields nothing for throws. The term is then multiplied by its factor group's expansion
// f.exponent times, so a factor exponent of 0 leaves the term unchanged. The terms are summed.
Expansion groupValue(const Polynomial_XL& p, std::size_t index, int depth) {
    if (depth > 32)
        throw std::logic_error("factor pointers form a cycle");
    Expansion sum;
    for (const Term_XL& t : p.terms.at(index)) {
        const auto coefficient = t.monomial.coefficient.reduced();
        if (!coefficient)
            throw std::logic_error("undefined coefficient");
        Expansion value{{t.monomial.exponent, *coefficient}};
        for (const Factor& f : t.factors) {
            const Expansion inner = groupValue(p, static_cast<std::size_t>(f.pointer), depth + 1);
            for (std::uint64_t i = 0; i < f.exponent; ++i)
                value = multiply(value, inner);
        }
        sum = add(sum, value);
    }
    return sum;
}

} // namespace

std::string describe(const Monomial& monomial) {
    return monomialText(monomial, false);
}

std::string describe(const Term_XL& t) {
    // showUnit is on for terms with factors, so a bare coefficient of 1 still prints: "1·F(0,1)".
    std::string text = monomialText(t.monomial, !t.factors.empty());
    for (const Factor& f : t.factors) {
        text += "·F(" + std::to_string(f.pointer) + "," + std::to_string(f.exponent) + ")";
    }
    return text;
}

std::string describe(const Polynomial_XL& polynomial) {
    std::string text;
    for (const auto& g : polynomial.terms) {
        if (!text.empty())
            text += " ";
        text += "[";
        for (std::size_t i = 0; i < g.size(); ++i) {
            if (i > 0)
                text += ", ";
            text += describe(g[i]);
        }
        text += "]";
    }
    return text;
}

std::string drawn(const Polynomial_XL& polynomial) {
    if (polynomial.terms.empty())
        return "";
    // The root is the last group; an empty polynomial draws as "".
    return groupDrawn(polynomial, polynomial.terms.size() - 1, 0);
}

// Every pair of entries adds exponents and multiplies coefficients. For example, {1:1, 0:1} times
// {1:1, 0:-1} gives {2:1, 0:-1}, because the two x terms cancel and are erased.
std::map<std::uint64_t, Rational> multiply(const std::map<std::uint64_t, Rational>& a,
                                           const std::map<std::uint64_t, Rational>& b) {
    Expansion result;
    for (const auto& [e1, c1] : a) {
        for (const auto& [e2, c2] : b)
            result = add(result, Expansion{{e1 + e2, *c1.multiplied(c2)}});
    }
    return result;
}

std::map<std::uint64_t, Rational> expand(const Polynomial_XL& polynomial) {
    if (polynomial.terms.empty())
        return {};
    return groupValue(polynomial, polynomial.terms.size() - 1, 0);
}

std::string expansionText(const std::map<std::uint64_t, Rational>& expansion) {
    if (expansion.empty())
        return "0";
    std::string text;
    // Reverse map order puts the highest power first. The first term keeps its own minus; later
    // ones show their sign as the separator, so {2:2, 1:-7, 0:3} prints "2x^2 - 7x + 3".
    for (auto it = expansion.rbegin(); it != expansion.rend(); ++it) {
        Monomial m(it->second, it->first);
        if (!text.empty()) {
            text += m.coefficient.numerator < 0 ? " - " : " + ";
            m.coefficient.numerator =
                m.coefficient.numerator < 0 ? -m.coefficient.numerator : m.coefficient.numerator;
        }
        text += monomialText(m, false);
    }
    return text;
}

std::string expanded(const Polynomial_XL& polynomial) {
    return expansionText(expand(polynomial));
}

std::vector<std::string> coloursOf(const Polynomial_XL& polynomial) {
    // The set drops repeated names and sorts them; every group is visited, including those reached
    // only through factors.
    std::set<std::string> colours;
    for (const auto& g : polynomial.terms) {
        for (const Term_XL& t : g) {
            const Rational& c = t.monomial.coefficient;
            for (auto colour :
                 {c.numerator_color, c.denominator_color, c.bar_color, t.monomial.variable_color}) {
                colours.insert(algebra::rawValue(colour));
            }
            for (const Factor& f : t.factors) {
                colours.insert(algebra::rawValue(f.parenthesis_color));
                colours.insert(algebra::rawValue(f.exponent_color));
            }
        }
    }
    return {colours.begin(), colours.end()};
}

bool relationHolds(const Rational& left, algebra::Relation relation, const Rational& right) {
    switch (relation) {
    case algebra::Relation::equal_to:
        return left == right;
    case algebra::Relation::less_than:
        return left < right;
    case algebra::Relation::greater_than:
        return left > right;
    case algebra::Relation::less_than_or_equal_to:
        return left <= right;
    case algebra::Relation::greater_than_or_equal_to:
        return left >= right;
    }
    // Reached only for a value outside the listed relations.
    return false;
}

} // namespace algebra_test

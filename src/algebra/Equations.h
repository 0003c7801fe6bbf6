#pragma once

#include <cstdint>

#include "algebra/Polynomial.h"
#include "algebra/Polynomial_XL.h"
#include "algebra/Rational.h"
#include "algebra/Vocabulary.h"

namespace algebra {

struct PolyEquation {
    // An equation shown multiplied through on both sides by a whole number.
    struct PolyEquationClear;

    Polynomial LHS;
    Polynomial RHS;
    Relation relation = Relation::equal_to;
    Color relation_color = Color::black;

    PolyEquation() = default;
    PolyEquation(Polynomial LHS, Polynomial RHS, Relation relation);
    PolyEquation(Polynomial LHS, Polynomial RHS, Relation relation, Color relation_color);

    // Left sides equal, then right sides, then the same relation; the relation colour plays no part
    // and the sides are never exchanged (1 = x differs from x = 1).
    friend bool operator==(const PolyEquation& lhs, const PolyEquation& rhs);
};

struct PolyEquation::PolyEquationClear {
    std::int64_t factor = 1;
    PolyEquation equation;
    Color factor_color = Color::black;
};

struct Ext_polyEquation {
    Ext_polynomial LHS;
    Ext_polynomial RHS;
    Relation relation = Relation::equal_to;
    Color relation_color = Color::black;

    Ext_polyEquation() = default;
    Ext_polyEquation(Ext_polynomial LHS, Ext_polynomial RHS, Relation relation);
    Ext_polyEquation(Ext_polynomial LHS, Ext_polynomial RHS, Relation relation, Color relation_color);
};

struct Polynomial_Equation_XL {
    Polynomial_XL LHS;
    Polynomial_XL RHS;
    Relation relation = Relation::equal_to;
    Color relation_color = Color::black;

    Polynomial_Equation_XL() = default;
    Polynomial_Equation_XL(Polynomial_XL LHS, Polynomial_XL RHS, Relation relation);
    Polynomial_Equation_XL(Polynomial_XL LHS, Polynomial_XL RHS, Relation relation, Color relation_color);

    // Both sides recoloured, relation kept, relation_color set to color.
    Polynomial_Equation_XL recoloured(Color color) const;
};

// One solution value a + b·√c of a quadratic equation.
struct Quadratic_solution {
    Rational a{};
    Rational b{};
    std::int64_t c = 0;

    Quadratic_solution() = default;
    Quadratic_solution(const Rational& a, const Rational& b, std::int64_t c) : a(a), b(b), c(c) {}
};

} // namespace algebra

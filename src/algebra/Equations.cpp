/*
 * Builds the three equation types by moving the given sides in, compares PolyEquation values, and
 * recolours a Polynomial_Equation_XL as a whole.
 */
#include "algebra/Equations.h"

#include <utility>

namespace algebra {

// Without a colour argument, relation_color keeps its black default.
PolyEquation::PolyEquation(Polynomial LHS, Polynomial RHS, Relation relation)
    : LHS(std::move(LHS)), RHS(std::move(RHS)), relation(relation) {}

PolyEquation::PolyEquation(Polynomial LHS, Polynomial RHS, Relation relation, Color relation_color)
    : LHS(std::move(LHS)), RHS(std::move(RHS)), relation(relation), relation_color(relation_color) {}

bool operator==(const PolyEquation& lhs, const PolyEquation& rhs) {
    // Each side is compared with its own type's ==, and the right sides are only compared once the
    // left sides match.
    return lhs.LHS == rhs.LHS && lhs.RHS == rhs.RHS && lhs.relation == rhs.relation;
}

Ext_polyEquation::Ext_polyEquation(Ext_polynomial LHS, Ext_polynomial RHS, Relation relation)
    : LHS(std::move(LHS)), RHS(std::move(RHS)), relation(relation) {}

Ext_polyEquation::Ext_polyEquation(Ext_polynomial LHS, Ext_polynomial RHS, Relation relation,
                                   Color relation_color)
    : LHS(std::move(LHS)), RHS(std::move(RHS)), relation(relation), relation_color(relation_color) {}

Polynomial_Equation_XL::Polynomial_Equation_XL(Polynomial_XL LHS, Polynomial_XL RHS, Relation relation)
    : LHS(std::move(LHS)), RHS(std::move(RHS)), relation(relation) {}

Polynomial_Equation_XL::Polynomial_Equation_XL(Polynomial_XL LHS, Polynomial_XL RHS, Relation relation,
                                               Color relation_color)
    : LHS(std::move(LHS)), RHS(std::move(RHS)), relation(relation), relation_color(relation_color) {}

Polynomial_Equation_XL Polynomial_Equation_XL::recoloured(Color color) const {
    // Each side is recoloured through Polynomial_XL::recoloured, so both sides and the relation
    // come out in one colour. The equation it is called on is left unchanged.
    return Polynomial_Equation_XL(LHS.recoloured(color), RHS.recoloured(color), relation, color);
}

} // namespace algebra

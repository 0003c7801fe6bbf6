#pragma once

#include "algebra/Enumerations.h"

#include <map>
#include <string>
#include <vector>

// The twenty shapes in which a linear equation or inequality is posed, such as a(bx + c) ? d: the
// letters stand for coefficients and "?" for the relation.
namespace linear_forms {

// The groups of term texts of one side, innermost bracket first; the last group is the side as
// written. A term text is its coefficient letter followed by nothing (a constant), "x" (times x),
// "[i]" (times group i of the same side) or "x[i]" (times x and group i); a group a term points at
// is a bracket.
using TermGroups = std::vector<std::vector<std::string>>;

struct Linear_equation {
    struct Format {
        TermGroups left;
        TermGroups right;
        algebra::Var variable = algebra::Var::x;
        friend bool operator==(const Format&, const Format&) = default;
    };

    // Keyed by the template without any space ("a(bx+c)?d"). Built once on first use (safe should
    // two first uses race) and never changed.
    static const std::map<std::string, Format>& formats();
};

// The coefficient letters a to i. The catalogue and its readers work with plain characters.
enum class Coeff { a, b, c, d, e, f, g, h, i };
// 'a' … 'i'.
char rawValue(Coeff coeff);

} // namespace linear_forms

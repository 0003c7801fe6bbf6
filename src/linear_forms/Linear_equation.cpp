/*
 * Holds the template catalogue as plain data. Each key is a template with its spaces removed. Each
 * value gives the left and right sides as groups of term texts, together with the variable, which
 * is x in every entry.
 */
#include "linear_forms/Linear_equation.h"

namespace linear_forms {

// Worked example: in "a+b(cx+d(ex+f))?g" the left side has group 0 = ex+f, group 1 = cx+d[0] and
// group 2 = a+b[1]. So d multiplies group 0 and b multiplies group 1, giving brackets two deep.
const std::map<std::string, Linear_equation::Format>& Linear_equation::formats() {
    using algebra::Var;
    // Letters run a, b, c … in the order they stand in the key; brackets only on the left side,
    // each term pointing at an earlier group.
    static const std::map<std::string, Format> catalogue{
        {"a?bx", {{{"a"}}, {{"bx"}}, Var::x}},
        {"a?bx+c", {{{"a"}}, {{"bx", "c"}}, Var::x}},
        {"a?b+cx", {{{"a"}}, {{"b", "cx"}}, Var::x}},
        {"ax?b", {{{"ax"}}, {{"b"}}, Var::x}},
        {"ax?bx+c", {{{"ax"}}, {{"bx", "c"}}, Var::x}},
        {"ax?b+cx", {{{"ax"}}, {{"b", "cx"}}, Var::x}},
        {"ax+b?c", {{{"ax", "b"}}, {{"c"}}, Var::x}},
        {"ax+b?cx+d", {{{"ax", "b"}}, {{"cx", "d"}}, Var::x}},
        {"ax+b?c+dx", {{{"ax", "b"}}, {{"c", "dx"}}, Var::x}},
        {"a+bx?c", {{{"a", "bx"}}, {{"c"}}, Var::x}},
        {"a+bx?cx+d", {{{"a", "bx"}}, {{"cx", "d"}}, Var::x}},
        {"a+bx?c+dx", {{{"a", "bx"}}, {{"c", "dx"}}, Var::x}},
        {"a(bx+c)?d", {{{"bx", "c"}, {"a[0]"}}, {{"d"}}, Var::x}},
        {"a(bx+c)?dx+e", {{{"bx", "c"}, {"a[0]"}}, {{"dx", "e"}}, Var::x}},
        {"a(bx+c)?d+ex", {{{"bx", "c"}, {"a[0]"}}, {{"d", "ex"}}, Var::x}},
        {"a(b+cx)?d", {{{"b", "cx"}, {"a[0]"}}, {{"d"}}, Var::x}},
        {"a(b+cx)?dx+e", {{{"b", "cx"}, {"a[0]"}}, {{"dx", "e"}}, Var::x}},
        {"a(b+cx)?d+ex", {{{"b", "cx"}, {"a[0]"}}, {{"d", "ex"}}, Var::x}},
        {"a+b(cx+d)?ex+f", {{{"cx", "d"}, {"a", "b[0]"}}, {{"ex", "f"}}, Var::x}},
        {"a+b(cx+d(ex+f))?g", {{{"ex", "f"}, {"cx", "d[0]"}, {"a", "b[1]"}}, {{"g"}}, Var::x}},
    };
    return catalogue;
}

char rawValue(Coeff coeff) {
    // Adds the enumerator's position to 'a', so Coeff::c, at position 2, gives 'c'.
    return static_cast<char>('a' + static_cast<int>(coeff));
}

} // namespace linear_forms

/*
 * Supplies the fixed label lists for the style, method, technique and relation choices. Each list
 * is built from the enumerations' raw values in a function-local static, so every call returns a
 * reference to the same list, valid for the rest of the program.
 */
#include "linear_forms/L_menu.h"

#include "algebra/Enumerations.h"
#include "algebra/Vocabulary.h"

namespace linear_forms {

// Each label is taken from its case's raw value, so that a label always maps back to its case.
const std::vector<std::string>& L_menu::style() {
    using algebra::Style;
    static const std::vector<std::string> labels{rawValue(Style::rational_fraction),
                                                 rawValue(Style::fraction)};
    return labels;
}

const std::vector<std::string>& L_menu::method() {
    using algebra::Method;
    static const std::vector<std::string> labels{rawValue(Method::smart), rawValue(Method::standard)};
    return labels;
}

const std::vector<std::string>& L_menu::technique() {
    using algebra::Technique;
    static const std::vector<std::string> labels{rawValue(Technique::transpose),
                                                 rawValue(Technique::balance)};
    return labels;
}

const std::vector<std::string>& L_menu::relation() {
    using algebra::Relation;
    // The order here sets each relation's position in the list: equal_to comes first and
    // greater_than_or_equal_to last.
    static const std::vector<std::string> labels{
        rawValue(Relation::equal_to), rawValue(Relation::less_than), rawValue(Relation::greater_than),
        rawValue(Relation::less_than_or_equal_to), rawValue(Relation::greater_than_or_equal_to)};
    return labels;
}

} // namespace linear_forms

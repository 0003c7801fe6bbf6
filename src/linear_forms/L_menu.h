#pragma once

#include <string>
#include <vector>

namespace linear_forms {

// The labels a screen of the linear forms would offer for a model's choices. Each label is the raw
// value of the case it stands for; the two-entry lists run opposite to their enumerations' case
// order, and the style list leaves the decimal style out. Each list is built once, on first use.
struct L_menu {
    // "show as ˣ∕₃", "show as ¹∕₃ x".
    static const std::vector<std::string>& style();
    // "smart", "standard".
    static const std::vector<std::string>& method();
    // "transpose", "balance".
    static const std::vector<std::string>& technique();
    // "=", "<", ">", "≤", "≥".
    static const std::vector<std::string>& relation();
};

} // namespace linear_forms

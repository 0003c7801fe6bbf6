#pragma once

#include "algebra/Equations.h"
#include "linear_forms/LinearEquationModel.h"

#include <optional>
#include <string>

namespace linear_forms {

// The catalogue key of a template: every blank (U+0020) removed, every other character kept.
std::string catalogueKey(const std::string& format);

// The equation a model poses: its left side, its right side and its relation, in black. Absent when
// the template is not in the catalogue or a side lacks a coefficient for one of its letters.
std::optional<algebra::Ext_polyEquation> modelEquation(const LinearEquationModel& model);

} // namespace linear_forms

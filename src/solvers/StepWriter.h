#pragma once

#include "algebra/Enumerations.h"
#include "algebra/Equations.h"
#include "display/Items.h"
#include "solvers/EquationRows.h"
#include "solvers/linear/BracketedDisplay.h"

#include <functional>
#include <string>
#include <vector>

namespace solvers {

// The steps of one solver's call as they grow, written the one way every solver of this folder writes
// them. Every step but the opening, the closing and a refusal shows the running lines (the rows earlier
// steps left behind) followed by its own rows; afterwards the rows the step names join the running
// lines, so that each later step repeats the work above its own. Rows are written in the writer's
// style unless a step says otherwise; every title is one line. Nothing is kept between calls.
class StepWriter {
public:
    explicit StepWriter(algebra::Style style) : style_(style) {}

    algebra::Style style() const { return style_; }
    // The equation's row in the writer's style.
    display::DisplayItem row(const algebra::PolyEquation& equation) const;
    display::DisplayItem row(const algebra::Ext_polyEquation& equation) const;

    // Rows that later steps show above their own.
    void keep(display::DisplayItem line);
    void keep(display::StepItems lines);

    // A step of these items alone, without the running lines: the opening, the closing, a refusal.
    void addStep(display::StepItems items, std::string title);
    // The running lines followed by the step's own rows; afterwards kept joins the running lines.
    void step(display::StepItems own, std::string title, display::StepItems kept = {});
    // An equation turned into another: the rows of both under the running lines, then the row of the
    // first joins them.
    template <typename Form> void takeStep(const Form& before, const Form& after, std::string title) {
        display::DisplayItem first = row(before);
        step({first, row(after)}, std::move(title), {first});
    }
    // Several forms F1 … Fk of the equation: one row per form, then the further rows; afterwards the
    // rows of F1 … Fk−1, each as keptForm gives it (unchanged by default), join the running lines.
    template <typename Form, typename KeptForm = std::identity>
    void formsStep(const std::vector<Form>& forms, display::StepItems further, std::string title,
                   KeptForm keptForm = {}) {
        display::StepItems own;
        for (const Form& form : forms)
            own.push_back(row(form));
        appendAll(own, std::move(further));
        display::StepItems kept;
        for (std::size_t i = 0; i + 1 < forms.size(); ++i)
            kept.push_back(row(keptForm(forms[i])));
        step(std::move(own), std::move(title), std::move(kept));
    }
    // "clear fractions" or "clear decimals" (ClearingStep.h) under the running lines, which gain the
    // step's own running lines; the cleared equation is returned.
    algebra::PolyEquation clearingStep(bool highlight, const algebra::PolyEquation& equation);
    // The steps of a derivation written inside this one (the linear engine run embedded), each under
    // the running lines, their titles unchanged.
    void appendUnderRunningLines(display::StepData derivation);

    // The steps written so far (detailSteps and detailComments), taken out of the writer.
    display::StepData finished();

private:
    algebra::Style style_;
    display::StepItems runningLines_;
    display::StepData data_;
};

} // namespace solvers

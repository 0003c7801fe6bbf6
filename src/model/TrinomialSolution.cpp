#include "model/Guards.h"
#include "model/StepLines.h"
#include "model/Zavontile_Quadratic_Model.h"

#include <optional>
#include <utility>

namespace model {

using algebra::Polynomial_XL;
using display::StepData;

namespace {

const char kRecall[] = "\nfor optional final factorization\nrecall that :\n";

// When the rewritten entry factors: the bracket left to factor, its product form and, when the product
// form's negative lead goes into a bracket, that form.
struct Factored {
    Polynomial_XL bracket;
    Polynomial_XL product;
    std::optional<Polynomial_XL> negatedLead;
};

// The forms the steps show: the entry in descending powers, the same after its common factor is taken
// out, and how that factors.
struct TrinomialForms {
    bool reordered = false;
    Polynomial_XL descending;
    std::optional<algebra::Monomial> commonFactor;
    Polynomial_XL reduced;
    std::optional<Factored> factored;

    // The descending form and the reduced form are shown only when the entry is rewritten before the
    // method's steps.
    bool rewritten() const { return reordered || commonFactor.has_value(); }
};

// Each form drawn once; a line is a copy where its form is the one before it. Lines of forms that no
// step shows are empty. The last step to show a line takes it over.
struct FormLines {
    DisplayItem problem;
    DisplayItem descending;
    DisplayItem reduced;
    DisplayItem product;
    DisplayItem negatedLead;
    // What is left to factor, said at the end of each rewriting step in that step's colour.
    DisplayItem nowFactor;
};

TrinomialForms trinomialForms(const Polynomial_XL& entry, algebra::TrinomialMethod chosen) {
    TrinomialForms forms;
    forms.reordered = !entry.isDescending();
    forms.descending = forms.reordered ? entry.sortedDescending() : entry;
    forms.commonFactor = forms.descending.commonFactorTerm();
    forms.reduced = forms.commonFactor
                        ? std::move(forms.descending.extractingCommonFactor(true, Color::black)[1])
                        : forms.descending;
    if (forms.reduced.canFactorFurther()) {
        Factored factored;
        factored.product = std::move(forms.reduced.orderedFactorisation(Color::black, chosen)[1]);
        factored.bracket = algebra::singleGroup(forms.reduced.terms[0]);
        if (factored.product.canAbsorbNegativeLead())
            factored.negatedLead = factored.product.absorbingNegativeLead(Color::black);
        forms.factored = std::move(factored);
    }
    return forms;
}

FormLines formLines(const Polynomial_XL& entry, const TrinomialForms& forms) {
    FormLines lines;
    lines.problem = polynomialLine(entry);
    if (forms.rewritten()) {
        lines.descending = forms.reordered ? polynomialLine(forms.descending) : lines.problem;
        lines.reduced = forms.commonFactor ? polynomialLine(forms.reduced) : lines.descending;
    }
    if (forms.factored) {
        lines.product = polynomialLine(forms.factored->product);
        if (forms.factored->negatedLead)
            lines.negatedLead = polynomialLine(*forms.factored->negatedLead);
    }
    if (forms.rewritten()) {
        lines.nowFactor =
            joinedLine(messageItem("now factor "),
                       forms.factored ? polynomialLine(forms.factored->bracket) : lines.reduced);
    }
    return lines;
}

// The lines the later steps open with: the entry once it has been reordered.
StepItems reorderedEntryLines(const TrinomialForms& forms, const DisplayItem& problem) {
    return forms.reordered ? stepLines(problem) : StepItems{};
}

// The lines the closing step opens with: the entry once reordered, then the descending form once its
// common factor has been taken out.
StepItems runningLines(const TrinomialForms& forms, const DisplayItem& problem, DisplayItem descending) {
    StepItems running = reorderedEntryLines(forms, problem);
    if (forms.commonFactor)
        running.push_back(forms.reordered ? equalsLine(std::move(descending)) : std::move(descending));
    return running;
}

StepItems descendingStep(const TrinomialForms& forms, const FormLines& lines) {
    StepItems step = stepLines(paintedLine(lines.problem, Color::red),
                               equalsLine(paintedLine(lines.descending, Color::red)));
    appendBlankItems(step, 4);
    step.push_back(
        paintedLine(lines.nowFactor, forms.factored && !forms.commonFactor ? Color::black : Color::clear));
    return step;
}

// The last step to say what is left to factor.
StepItems commonFactorStep(const TrinomialForms& forms, FormLines& lines) {
    StepItems step = reorderedEntryLines(forms, lines.problem);
    DisplayItem descending = paintedLine(lines.descending, Color::red);
    step.push_back(forms.reordered ? equalsLine(std::move(descending)) : std::move(descending));
    step.push_back(equalsLine(paintedLine(lines.reduced, Color::red)));
    // A negative leading coefficient is why the factor taken out is negative: say so.
    const algebra::Rational& factor = forms.commonFactor->coefficient;
    if (factor.numerator < 0) {
        appendBlankItems(step, 2);
        step.push_back(
            joinedLine(unaryItem("()", display::displayItem(factor)), messageItem(" as first term has a ")));
        step.push_back(messageItem("negative coefficient"));
    }
    appendBlankItems(step, 4);
    step.push_back(paintedLine(std::move(lines.nowFactor), forms.factored ? Color::black : Color::clear));
    return step;
}

MethodSteps chosenMethodSteps(const Zavontile_Quadratic_Model& model, algebra::TrinomialMethod chosen,
                              const Factored& factored) {
    switch (chosen) {
    case algebra::TrinomialMethod::grid_or_box:
    case algebra::TrinomialMethod::group:
        return model.productSumSteps(factored.bracket, factored.product);
    case algebra::TrinomialMethod::guess_and_check:
        return model.guessAndCheckSteps(factored.bracket, factored.product);
    case algebra::TrinomialMethod::inspection:
        return model.inspectionSteps(factored.bracket, factored.product);
    }
    return {};
}

// The method's steps join the solution; a step the method left without a title gets an empty one.
void appendMethodSteps(StepData& data, MethodSteps method) {
    for (std::size_t i = 0; i < method.steps.size(); ++i) {
        data.detailSteps.push_back(std::move(method.steps[i]));
        data.detailComments.push_back(i < method.titles.size() ? std::move(method.titles[i])
                                                               : std::vector<std::string>{""});
    }
}

// After the method: the rewritten entry equals the product form, and the form with the negative lead
// taken into a bracket, recalling how that bracket turns round. The last step to show the descending
// and the reduced forms.
StepItems completionStep(const TrinomialForms& forms, FormLines& lines) {
    StepItems step = runningLines(forms, lines.problem, std::move(lines.descending));
    step.push_back(equalsLine(paintedLine(std::move(lines.reduced), Color::black)));
    step.push_back(equalsLine(paintedLine(lines.product, Color::red)));
    const Factored& factored = *forms.factored;
    if (factored.negatedLead) {
        step.push_back(equalsLine(paintedLine(lines.negatedLead, Color::red)));
        step.push_back(messageItem(kRecall));
        const auto brackets = factored.product.negatedBracketForms();
        if (brackets[0] && brackets[1] && brackets[2]) {
            step.push_back(
                joinItems("=", joinItems("=", polynomialLine(*brackets[0]), polynomialLine(*brackets[1])),
                          polynomialLine(*brackets[2])));
        }
    }
    return step;
}

// The entry and its last form, or why there is none.
StepItems answerLines(const TrinomialForms& forms, FormLines lines) {
    StepItems answer = stepLines(std::move(lines.problem));
    if (forms.factored) {
        answer.push_back(equalsLine(std::move(lines.product)));
        if (forms.factored->negatedLead)
            answer.push_back(equalsLine(std::move(lines.negatedLead)));
        return answer;
    }
    if (forms.rewritten())
        answer.push_back(equalsLine(std::move(lines.reduced)));
    appendBlankItems(answer, 2);
    answer.push_back(messageItem(forms.rewritten() ? "does not factor further" : "does not factor"));
    return answer;
}

} // namespace

StepData Zavontile_Quadratic_Model::trinomialSolution(const Polynomial_XL& p) const {
    if (!hasPlainShape(p, {2, 1, 0}))
        return trivialSolution(p);
    if (!isWithinRange(p))
        return tooLargeSolution(p);
    return guarded(p, [&] {
        const algebra::TrinomialMethod chosen = algebra::trinomialMethod(method);
        const TrinomialForms forms = trinomialForms(p, chosen);
        FormLines lines = formLines(p, forms);
        StepData data;
        data.detailParameters = {"NA"};
        addStep(data, stepLines(lines.problem), "🤔");
        if (forms.reordered)
            addStep(data, descendingStep(forms, lines), "descending powers of variable");
        if (forms.commonFactor)
            addStep(data, commonFactorStep(forms, lines), "common factor");
        if (forms.factored) {
            appendMethodSteps(data, chosenMethodSteps(*this, chosen, *forms.factored));
            if (forms.rewritten())
                addStep(data, completionStep(forms, lines), "complete the factorization");
        }
        StepItems answer = answerLines(forms, std::move(lines));
        // A trinomial that does not factor as typed is a dead end before it is the answer.
        if (!forms.factored && !forms.rewritten())
            addStep(data, answer, "😯");
        addStep(data, std::move(answer), "😎");
        return data;
    });
}

} // namespace model

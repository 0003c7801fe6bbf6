#include "model/Guards.h"
#include "model/StepLines.h"
#include "model/Zavontile_Quadratic_Model.h"

namespace model {

using algebra::Polynomial_XL;
using display::StepData;

namespace {

const char kRecall[] = "\nfor optional final factorization\nrecall that :\n";

} // namespace

StepData Zavontile_Quadratic_Model::trinomialSolution(const Polynomial_XL& p) const {
    if (!hasPlainShape(p, {2, 1, 0}))
        return trivialSolution(p);
    if (!isWithinRange(p))
        return tooLargeSolution(p);
    return guarded(p, [&] {
        const algebra::TrinomialMethod chosen = algebra::trinomialMethod(method);
        StepData data;
        data.detailParameters = {"NA"};

        // The forms the steps show: P the entry in descending powers, W after the common factor, and
        // when W factors, the bracket Q left to factor, its product form F and, when F's negative lead
        // goes into a bracket, that form N.
        const bool reordered = !p.isDescending();
        const Polynomial_XL P = reordered ? p.sortedDescending() : p;
        const auto commonFactorTerm = P.commonFactorTerm();
        const bool commonFactor = commonFactorTerm.has_value();
        const Polynomial_XL W = commonFactor ? std::move(P.extractingCommonFactor(true, Color::black)[1]) : P;
        const bool factors = W.canFactorFurther();
        Polynomial_XL Q, F;
        std::optional<Polynomial_XL> N;
        if (factors) {
            F = std::move(W.orderedFactorisation(Color::black, chosen)[1]);
            Q = algebra::singleGroup(W.terms[0]);
            if (F.canAbsorbNegativeLead())
                N = F.absorbingNegativeLead(Color::black);
        }
        // Each form is drawn once (a line is copied where its form is the one before it). P, W and the
        // bracket Q are shown only when the entry is rewritten before the method's steps.
        const bool rewritten = reordered || commonFactor;
        // The last step to show the entry or a form drawn from it takes the line over.
        DisplayItem problem = polynomialLine(p);
        DisplayItem lineP = !rewritten ? DisplayItem() : reordered ? polynomialLine(P) : problem;
        DisplayItem lineW = !rewritten ? DisplayItem() : commonFactor ? polynomialLine(W) : lineP;
        DisplayItem lineF = factors ? polynomialLine(F) : DisplayItem();
        DisplayItem lineN = N ? polynomialLine(*N) : DisplayItem();
        // What is left to factor, said at the end of each rewriting step in that step's colour.
        DisplayItem nowFactor =
            !rewritten ? DisplayItem()
                       : joinedLine(messageItem("now factor "), factors ? polynomialLine(Q) : lineW);

        addStep(data, stepLines(problem), "🤔");
        StepItems running;
        if (reordered) {
            StepItems step =
                stepLines(paintedLine(problem, Color::red), equalsLine(paintedLine(lineP, Color::red)));
            appendBlankItems(step, 4);
            step.push_back(paintedLine(nowFactor, factors && !commonFactor ? Color::black : Color::clear));
            addStep(data, std::move(step), "descending powers of variable");
            running.push_back(problem);
        }
        if (commonFactor) {
            StepItems step = running;
            DisplayItem redP = paintedLine(lineP, Color::red);
            step.push_back(reordered ? equalsLine(std::move(redP)) : std::move(redP));
            step.push_back(equalsLine(paintedLine(lineW, Color::red)));
            // A negative leading coefficient is why the factor taken out is negative: say so.
            const std::int64_t factor = commonFactorTerm->coefficient.numerator;
            if (factor < 0) {
                appendBlankItems(step, 2);
                step.push_back(
                    joinedLine(unaryItem("()", display::displayItem(commonFactorTerm->coefficient)),
                               messageItem(" as first term has a ")));
                step.push_back(messageItem("negative coefficient"));
            }
            appendBlankItems(step, 4);
            step.push_back(paintedLine(std::move(nowFactor), factors ? Color::black : Color::clear));
            addStep(data, std::move(step), "common factor");
            running.push_back(reordered ? equalsLine(std::move(lineP)) : std::move(lineP));
        }
        if (factors) {
            MethodSteps methodSteps;
            switch (chosen) {
            case algebra::TrinomialMethod::grid_or_box:
            case algebra::TrinomialMethod::group:
                methodSteps = productSumSteps(Q, F);
                break;
            case algebra::TrinomialMethod::guess_and_check:
                methodSteps = guessAndCheckSteps(Q, F);
                break;
            case algebra::TrinomialMethod::inspection:
                methodSteps = inspectionSteps(Q, F);
                break;
            }
            for (std::size_t i = 0; i < methodSteps.steps.size(); ++i) {
                data.detailSteps.push_back(std::move(methodSteps.steps[i]));
                data.detailComments.push_back(i < methodSteps.titles.size() ? std::move(methodSteps.titles[i])
                                                                            : std::vector<std::string>{""});
            }
            if (rewritten) {
                StepItems step = std::move(running);
                step.push_back(equalsLine(paintedLine(std::move(lineW), Color::black)));
                step.push_back(equalsLine(paintedLine(lineF, Color::red)));
                if (N) {
                    step.push_back(equalsLine(paintedLine(lineN, Color::red)));
                    step.push_back(messageItem(kRecall));
                    const auto forms = F.negatedBracketForms();
                    if (forms[0] && forms[1] && forms[2]) {
                        step.push_back(joinItems(
                            "=", joinItems("=", polynomialLine(*forms[0]), polynomialLine(*forms[1])),
                            polynomialLine(*forms[2])));
                    }
                }
                addStep(data, std::move(step), "complete the factorization");
            }
            StepItems answer = stepLines(std::move(problem), equalsLine(std::move(lineF)));
            if (N)
                answer.push_back(equalsLine(std::move(lineN)));
            addStep(data, std::move(answer), "😎");
        } else if (rewritten) {
            StepItems answer = stepLines(std::move(problem), equalsLine(std::move(lineW)));
            appendBlankItems(answer, 2);
            answer.push_back(messageItem("does not factor further"));
            addStep(data, std::move(answer), "😎");
        } else {
            StepItems answer = stepLines(std::move(problem));
            appendBlankItems(answer, 2);
            answer.push_back(messageItem("does not factor"));
            addStep(data, answer, "😯");
            addStep(data, std::move(answer), "😎");
        }
        return data;
    });
}

} // namespace model

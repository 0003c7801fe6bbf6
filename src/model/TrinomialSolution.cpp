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
        StepData data;
        data.detailParameters = {"NA"};
        DisplayItem problem = polynomialLine(p);

        // The forms are held where they were made; P and W name the entry itself when nothing changes.
        const bool reordered = !p.isDescending();
        const Polynomial_XL sorted = reordered ? p.sortedDescending() : Polynomial_XL();
        const Polynomial_XL& P = reordered ? sorted : p;
        const auto commonFactorTerm = P.commonFactorTerm();
        const bool commonFactor = commonFactorTerm.has_value();
        const Polynomial_XL extracted =
            commonFactor ? std::move(P.extractingCommonFactor(true, Color::black)[1]) : Polynomial_XL();
        const Polynomial_XL& W = commonFactor ? extracted : P;
        Polynomial_XL Q, F, N;
        const bool factors = W.canFactorFurther();
        bool absorbed = false;
        if (factors) {
            F = std::move(W.orderedFactorisation(Color::black, method)[1]);
            Q = algebra::singleGroup(W.terms[0]);
            if (F.canAbsorbNegativeLead()) {
                if (auto absorbedForm = F.absorbingNegativeLead(Color::black)) {
                    absorbed = true;
                    N = std::move(*absorbedForm);
                }
            }
        }
        // Each form is drawn once; the steps take copies, painted where they need another colour.
        const DisplayItem drawnP = reordered ? polynomialLine(P) : DisplayItem();
        const DisplayItem& lineP = reordered ? drawnP : problem;
        const DisplayItem drawnW = commonFactor ? polynomialLine(W) : DisplayItem();
        const DisplayItem& lineW = commonFactor ? drawnW : lineP;
        DisplayItem drawnF = factors ? polynomialLine(F) : DisplayItem();
        const DisplayItem drawnQ = factors && (reordered || commonFactor) ? polynomialLine(Q) : DisplayItem();
        const auto nowFactor = [&](Color color) {
            return paintedLine(joinedLine(messageLine("now factor "), factors ? drawnQ : lineW), color);
        };

        addStep(data, stepLines(problem), "🤔");
        StepItems running;
        if (reordered) {
            StepItems step =
                stepLines(paintedLine(problem, Color::red), equalsLine(paintedLine(lineP, Color::red)));
            appendBlanks(step, 4);
            step.push_back(nowFactor(factors && !commonFactor ? Color::black : Color::clear));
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
                appendBlanks(step, 2);
                step.push_back(joinedLine(unary("()", rationalItem(commonFactorTerm->coefficient)),
                                          messageLine(" as first term has a ")));
                step.push_back(messageLine("negative coefficient"));
            }
            appendBlanks(step, 4);
            step.push_back(nowFactor(factors ? Color::black : Color::clear));
            addStep(data, std::move(step), "common factor");
            running.push_back(reordered ? equalsLine(lineP) : lineP);
        }
        if (factors) {
            MethodSteps methodSteps;
            if (method == "grid or box" || method == "group") {
                methodSteps = productSumSteps(Q, F);
            } else if (method == "guess and check") {
                methodSteps = guessAndCheckSteps(Q, F);
            } else {
                methodSteps = inspectionSteps(Q, F);
            }
            for (std::size_t i = 0; i < methodSteps.steps.size(); ++i) {
                data.detailSteps.push_back(std::move(methodSteps.steps[i]));
                data.detailComments.push_back(i < methodSteps.titles.size() ? std::move(methodSteps.titles[i])
                                                                            : std::vector<std::string>{""});
            }
            if (reordered || commonFactor) {
                StepItems step = std::move(running);
                step.push_back(equalsLine(paintedLine(lineW, Color::black)));
                step.push_back(equalsLine(paintedLine(drawnF, Color::red)));
                if (absorbed) {
                    step.push_back(equalsLine(paintedLine(polynomialLine(N), Color::red)));
                    step.push_back(messageLine(kRecall));
                    const auto forms = F.negatedBracketForms();
                    if (forms[0] && forms[1] && forms[2]) {
                        step.push_back(
                            joined("=", joined("=", polynomialLine(*forms[0]), polynomialLine(*forms[1])),
                                   polynomialLine(*forms[2])));
                    }
                }
                addStep(data, std::move(step), "complete the factorization");
            }
            StepItems answer = stepLines(std::move(problem), equalsLine(std::move(drawnF)));
            if (absorbed)
                answer.push_back(equalsLine(N));
            addStep(data, std::move(answer), "😎");
        } else if (reordered || commonFactor) {
            StepItems answer = stepLines(problem, equalsLine(lineW));
            appendBlanks(answer, 2);
            answer.push_back(messageLine("does not factor further"));
            addStep(data, std::move(answer), "😎");
        } else {
            StepItems answer = stepLines(problem);
            appendBlanks(answer, 2);
            answer.push_back(messageLine("does not factor"));
            addStep(data, answer, "😯");
            addStep(data, std::move(answer), "😎");
        }
        return data;
    });
}

} // namespace model

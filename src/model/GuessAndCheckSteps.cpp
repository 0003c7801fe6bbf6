#include "model/Guards.h"
#include "model/TrinomialParts.h"
#include "model/Zavontile_Quadratic_Model.h"

#include "algebra/Checked.h"

namespace model {

using algebra::checkedAbs;
using algebra::checkedAdd;
using algebra::checkedMul;
using algebra::checkedNeg;
using algebra::Polynomial_XL;

namespace {

constexpr Color Red = Color::red, Blue = Color::blue, Brown = Color::brown, Black = Color::black,
                Clear = Color::clear;

// The x term the checks aim at: "(x)", "(-x)" or "(-7x)".
std::string targetText(std::int64_t b) {
    if (b == 1)
        return "(x)";
    if (b == -1)
        return "(-x)";
    return "(" + decimal(b) + "x)";
}

std::string pairText(std::int64_t first, std::int64_t second) {
    return decimal(first) + "   " + decimal(second);
}

} // namespace

MethodSteps Zavontile_Quadratic_Model::guessAndCheckSteps(const Polynomial_XL& trinomial,
                                                          const Polynomial_XL& /*factorised*/) const {
    if (!isMethodTrinomial(trinomial))
        return methodMessage(kMalformedText);
    return guardedMethod([&] {
        const TrinomialCoefficients t = trinomialCoefficients(trinomial);
        const std::int64_t a = t.a, b = t.b, c = t.c;
        const DisplayItem t1 = trinomialLine(t, Red, Black, Brown, Black, Blue, Black);
        const DisplayItem t2 = trinomialLine(t, Red, Red, Brown, Brown, Blue, Blue);
        MethodSteps result;

        StepItems signs = stepLines(t1);
        appendBlanks(signs, 2);
        signs.push_back(messageLine("coefficient of x² is (" + decimal(a) + ")", Red));
        signs.push_back(messageLine("coefficient of x is (" + decimal(b) + ")", Brown));
        signs.push_back(messageLine("constant term is (" + decimal(c) + ")", Blue));
        appendBlanks(signs, 3);
        signs.push_back(messageLine("we need two positive integers"));
        signs.push_back(
            joinedLine(messageLine("with product of "), messageLine("(" + decimal(a) + ")", Red)));
        appendBlanks(signs, 3);
        signs.push_back(messageLine("we need two integers with"));
        signs.push_back(joinedLine(messageLine("product of "), messageLine("(" + decimal(c) + ")", Blue)));
        appendBlanks(signs, 3);
        signs.push_back(joinedLine(messageLine(signWord(c), Blue), messageLine(" of "),
                                   messageLine("(" + termText(c) + ")", Blue),
                                   messageLine(c < 0 ? " means opposite signs" : " means same signs")));
        if (c > 0) {
            signs.push_back(joinedLine(messageLine(signWord(b), Brown), messageLine(" of "),
                                       messageLine("(" + termText(b) + ")", Brown),
                                       messageLine(b < 0 ? " means both negative" : " means both positive")));
        }
        addStep(result, std::move(signs), "products and signs");

        StepItems tables = stepLines(t1);
        appendBlanks(tables, 3);
        tables.push_back(messageLine("two positive integers, product (" + decimal(a) + ")", Red));
        appendBlanks(tables, 3);
        tables.push_back(messageLine("two integers, product (" + decimal(c) + ")", Blue));
        if (c < 0) {
            tables.push_back(messageLine("opposite signs", Blue));
        } else {
            tables.push_back(messageLine(b < 0 ? "both negative" : "both positive", Brown));
        }
        appendBlanks(tables, 3);
        const DisplayItem pairsOfA = factorPairsTable(a);
        const DisplayItem pairsOfC = factorPairsTable(c, false, b > 0, Blue);
        const DisplayItem swappedPairsOfC = factorPairsTable(c, true, b > 0, Blue, a == 1);
        tables.push_back(joined("=", joined("=", pairsOfA, pairsOfC, Clear), swappedPairsOfC, Clear));
        if (c < 0 && c != -1) {
            appendBlanks(tables, 2);
            tables.push_back(joinedLine(
                {messageLine("don't tabulate"), messageLine(" pairs ", Blue), messageLine(" with signs")}));
            tables.push_back(joinedLine(messageLine("swapped such as"),
                                        messageLine(" -1 and " + decimal(checkedAbs(c)) + " ", Blue),
                                        messageLine("as")));
            tables.push_back(messageLine("we check automatically"));
        }
        appendBlanks(tables, 3);
        tables.push_back(joinedLine(
            {messageLine("check each"), messageLine(" red pair ", Red), messageLine("with each")}));
        tables.push_back(joinedLine(messageLine("blue pair", Blue), messageLine(" where sensible")));
        addStep(result, std::move(tables), "build tables");

        const StepItems closing = stepLines(
            messageLine("sum the terms in x (outers and"),
            joinedLine(messageLine("and inners) until we get "), messageLine(targetText(b), Brown)));
        const auto aPairs = factorPairs(a);
        const auto cPairs = c > 0 ? factorPairs(c, b > 0) : factorPairs(c);
        const std::int64_t minusB = checkedNeg(b);
        bool found = false;
        for (const auto& pa : aPairs) {
            for (const auto& pc : cPairs) {
                const std::int64_t p0 = pa[0], p1 = pa[1], q0 = pc[0], q1 = pc[1];
                const bool symmetric = p0 == p1 || q0 == q1;
                const std::int64_t s1 = checkedAdd(checkedMul(p0, q1), checkedMul(q0, p1));
                const std::int64_t s2 = symmetric ? s1 : checkedAdd(checkedMul(p0, q0), checkedMul(q1, p1));
                StepItems step = stepLines(t2);
                appendBlanks(step, 3);
                step.push_back(joinedLine(messageLine(pairText(p0, p1), Red), messageLine("  with  "),
                                          messageLine(pairText(q0, q1), Blue),
                                          messageLine("  or  ", symmetric ? Clear : Black),
                                          messageLine(pairText(q1, q0), symmetric ? Clear : Blue)));
                appendBlanks(step, 3);
                append(step, candidateCheck(b, p0, q0, p1, q1));
                found = s1 == b;
                // The swapped pair is checked unless it gives the same sum or, with opposite signs, the
                // first sum is −b (swapping signs answers that).
                if (!found && !symmetric && (c > 0 || s1 != minusB)) {
                    appendBlanks(step, 2);
                    append(step, candidateCheck(b, p0, q1, p1, q0));
                    found = s2 == b;
                }
                if (c <= 0) {
                    if (!found && (s1 == minusB || s2 == minusB)) {
                        appendBlanks(step, 3);
                        step.push_back(joinedLine(messageLine("it may not be "),
                                                  messageLine(targetText(b), Brown),
                                                  messageLine(", but we can")));
                        step.push_back(messageLine("swap signs"));
                        appendBlanks(step, 2);
                        if (s1 == minusB) {
                            append(step, candidateCheck(b, p0, checkedNeg(q0), p1, checkedNeg(q1)));
                        } else {
                            append(step, candidateCheck(b, p0, checkedNeg(q1), p1, checkedNeg(q0)));
                        }
                        found = true;
                    } else if (!found) {
                        appendBlanks(step, 3);
                        step.push_back(joinedLine(messageLine("don't check"), messageLine(" pairs ", Blue),
                                                  messageLine("with signs")));
                        step.push_back(messageLine("swapped as we reject similarly"));
                    }
                }
                appendBlanks(step, 4);
                append(step, closing);
                addStep(result, std::move(step), "check");
                if (found)
                    return result;
            }
        }
        return result;
    });
}

} // namespace model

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

// The trinomial line of the first two steps, and the one of every check, with its variables coloured.
constexpr algebra::QuadraticColors kCoefficientColors{.a = Red, .b = Brown, .c = Blue};
constexpr algebra::QuadraticColors kTermColors{
    .a = Red, .aVariable = Red, .b = Brown, .bVariable = Brown, .c = Blue, .cVariable = Blue};

// The x term the checks aim at: "(x)", "(-x)" or "(-7x)".
std::string targetText(std::int64_t b) {
    if (b == 1)
        return "(x)";
    if (b == -1)
        return "(-x)";
    return "(" + decimalText(b) + "x)";
}

std::string pairText(std::int64_t first, std::int64_t second) {
    return decimalText(first) + "   " + decimalText(second);
}

// A pair of factors of a (p0, p1) tried with a pair of factors of c (q0, q1), in both placements:
// (p0x + q0)(p1x + q1) gives the x coefficient s1, (p0x + q1)(p1x + q0) gives s2. A symmetric try (equal
// factors in either pair) has one placement only.
struct Try {
    std::int64_t p0 = 0, p1 = 0, q0 = 0, q1 = 0;
    bool symmetric = false;
    std::int64_t s1 = 0, s2 = 0;
};

// Writes the steps of guess and check: the products and signs, the tables of factor pairs, then one
// check for each pair of a with each pair of c until a check finds b.
class GuessAndCheckWriter {
public:
    explicit GuessAndCheckWriter(const Polynomial_XL& trinomial)
        : t_(trinomialCoefficients(trinomial)), coefficientsLine_(trinomialLine(t_, kCoefficientColors)),
          termsLine_(trinomialLine(t_, kTermColors)) {}

    MethodSteps write() {
        productsAndSigns();
        buildTables();
        const auto cPairs = pairsOfC();
        for (const auto& pa : Zavontile_Quadratic_Model::factorPairs(t_.a)) {
            for (const auto& pc : cPairs) {
                if (check(tryOf(pa, pc)))
                    return std::move(result_);
            }
        }
        return std::move(result_);
    }

private:
    void productsAndSigns() {
        const std::int64_t a = t_.a, b = t_.b, c = t_.c;
        StepItems step = stepLines(coefficientsLine_);
        appendBlankItems(step, 2);
        step.push_back(messageItem("coefficient of x² is (" + decimalText(a) + ")", Red));
        step.push_back(messageItem("coefficient of x is (" + decimalText(b) + ")", Brown));
        step.push_back(messageItem("constant term is (" + decimalText(c) + ")", Blue));
        appendBlankItems(step, 3);
        step.push_back(messageItem("we need two positive integers"));
        step.push_back(
            joinedLine(messageItem("with product of "), messageItem("(" + decimalText(a) + ")", Red)));
        appendBlankItems(step, 3);
        step.push_back(messageItem("we need two integers with"));
        step.push_back(joinedLine(messageItem("product of "), messageItem("(" + decimalText(c) + ")", Blue)));
        appendBlankItems(step, 3);
        step.push_back(joinedLine(messageItem(signWord(c), Blue), messageItem(" of "),
                                  messageItem("(" + termText(c) + ")", Blue),
                                  messageItem(c < 0 ? " means opposite signs" : " means same signs")));
        if (c > 0) {
            step.push_back(joinedLine(messageItem(signWord(b), Brown), messageItem(" of "),
                                      messageItem("(" + termText(b) + ")", Brown),
                                      messageItem(b < 0 ? " means both negative" : " means both positive")));
        }
        addStep(result_, std::move(step), "products and signs");
    }

    void buildTables() {
        const std::int64_t a = t_.a, b = t_.b, c = t_.c;
        StepItems step = stepLines(std::move(coefficientsLine_));
        appendBlankItems(step, 3);
        step.push_back(messageItem("two positive integers, product (" + decimalText(a) + ")", Red));
        appendBlankItems(step, 3);
        step.push_back(messageItem("two integers, product (" + decimalText(c) + ")", Blue));
        if (c < 0) {
            step.push_back(messageItem("opposite signs", Blue));
        } else {
            step.push_back(messageItem(b < 0 ? "both negative" : "both positive", Brown));
        }
        appendBlankItems(step, 3);
        using Model = Zavontile_Quadratic_Model;
        DisplayItem pairsOfA = Model::factorPairsTable(a);
        DisplayItem pairsOfC = Model::factorPairsTable(c, {.positive = b > 0, .color = Blue});
        DisplayItem swappedPairsOfC = Model::factorPairsTable(
            c, {.reversed = true, .positive = b > 0, .color = Blue, .hideReversed = a == 1});
        step.push_back(joinItems("=", joinItems("=", std::move(pairsOfA), std::move(pairsOfC), Clear),
                                 std::move(swappedPairsOfC), Clear));
        if (c < 0 && c != -1) {
            appendBlankItems(step, 2);
            step.push_back(joinedLine(messageItem("don't tabulate"), messageItem(" pairs ", Blue),
                                      messageItem(" with signs")));
            step.push_back(joinedLine(messageItem("swapped such as"),
                                      messageItem(" -1 and " + decimalText(checkedAbs(c)) + " ", Blue),
                                      messageItem("as")));
            step.push_back(messageItem("we check automatically"));
        }
        appendBlankItems(step, 3);
        step.push_back(
            joinedLine(messageItem("check each"), messageItem(" red pair ", Red), messageItem("with each")));
        step.push_back(joinedLine(messageItem("blue pair", Blue), messageItem(" where sensible")));
        addStep(result_, std::move(step), "build tables");
    }

    // With a positive c both factors take the sign of b; with a negative c the pairs are listed once,
    // and a pair that gives −b is answered by swapping its signs.
    std::vector<std::vector<std::int64_t>> pairsOfC() const {
        return t_.c > 0 ? Zavontile_Quadratic_Model::factorPairs(t_.c, t_.b > 0)
                        : Zavontile_Quadratic_Model::factorPairs(t_.c);
    }

    static Try tryOf(const std::vector<std::int64_t>& pa, const std::vector<std::int64_t>& pc) {
        Try k{.p0 = pa[0], .p1 = pa[1], .q0 = pc[0], .q1 = pc[1]};
        k.symmetric = k.p0 == k.p1 || k.q0 == k.q1;
        k.s1 = checkedAdd(checkedMul(k.p0, k.q1), checkedMul(k.q0, k.p1));
        k.s2 = k.symmetric ? k.s1 : checkedAdd(checkedMul(k.p0, k.q0), checkedMul(k.q1, k.p1));
        return k;
    }

    // One check step; whether it found b.
    bool check(const Try& k) {
        const std::int64_t b = t_.b, c = t_.c;
        const std::int64_t minusB = checkedNeg(b);
        StepItems step = stepLines(termsLine_);
        appendBlankItems(step, 3);
        step.push_back(joinedLine(messageItem(pairText(k.p0, k.p1), Red), messageItem("  with  "),
                                  messageItem(pairText(k.q0, k.q1), Blue),
                                  messageItem("  or  ", k.symmetric ? Clear : Black),
                                  messageItem(pairText(k.q1, k.q0), k.symmetric ? Clear : Blue)));
        appendBlankItems(step, 3);
        append(step, candidateCheck({.b = b, .p = k.p0, .q = k.q0, .r = k.p1, .s = k.q1}));
        bool found = k.s1 == b;
        // The swapped pair is checked unless it gives the same sum or, with opposite signs, the first
        // sum is −b (swapping signs answers that).
        if (!found && !k.symmetric && (c > 0 || k.s1 != minusB)) {
            appendBlankItems(step, 2);
            append(step, candidateCheck({.b = b, .p = k.p0, .q = k.q1, .r = k.p1, .s = k.q0}));
            found = k.s2 == b;
        }
        if (c <= 0) {
            if (!found && (k.s1 == minusB || k.s2 == minusB)) {
                swapSigns(step, k);
                found = true;
            } else if (!found) {
                appendBlankItems(step, 3);
                step.push_back(joinedLine(messageItem("don't check"), messageItem(" pairs ", Blue),
                                          messageItem("with signs")));
                step.push_back(messageItem("swapped as we reject similarly"));
            }
        }
        appendBlankItems(step, 4);
        step.push_back(messageItem("sum the terms in x (outers and"));
        step.push_back(
            joinedLine(messageItem("and inners) until we get "), messageItem(targetText(b), Brown)));
        addStep(result_, std::move(step), "check");
        return found;
    }

    // The placement that gave −b, with both constants negated, gives b.
    void swapSigns(StepItems& step, const Try& k) const {
        const std::int64_t b = t_.b;
        appendBlankItems(step, 3);
        step.push_back(joinedLine(messageItem("it may not be "), messageItem(targetText(b), Brown),
                                  messageItem(", but we can")));
        step.push_back(messageItem("swap signs"));
        appendBlankItems(step, 2);
        const bool firstPlacement = k.s1 == checkedNeg(b);
        const std::int64_t q = checkedNeg(firstPlacement ? k.q0 : k.q1);
        const std::int64_t s = checkedNeg(firstPlacement ? k.q1 : k.q0);
        append(step, candidateCheck({.b = b, .p = k.p0, .q = q, .r = k.p1, .s = s}));
    }

    static StepItems candidateCheck(const Candidate& candidate) {
        return Zavontile_Quadratic_Model::candidateCheck(candidate);
    }

    const TrinomialCoefficients t_;
    // The trinomial line that opens the first two steps (the second takes it over), and the one that
    // opens every check.
    DisplayItem coefficientsLine_;
    const DisplayItem termsLine_;
    MethodSteps result_;
};

} // namespace

MethodSteps Zavontile_Quadratic_Model::guessAndCheckSteps(const Polynomial_XL& trinomial,
                                                          const Polynomial_XL& /*factorised*/) const {
    if (!isMethodTrinomial(trinomial))
        return methodMessage(kMalformedText);
    return guardedMethod([&] { return GuessAndCheckWriter(trinomial).write(); });
}

} // namespace model

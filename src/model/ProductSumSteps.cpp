/*
 * Writes the product-sum steps from a trinomial and its two-bracket factorisation. The constructor
 * computes the coefficients once, along with the brackets, the pair m, n and the product a·c, and
 * fills the nine box cells. write then picks a step sequence from the model's trinomial method:
 * six box steps for grid_or_box, or five grouping steps for the other methods. Both sequences
 * include product and sum and the optional tabulation. The last step of either sequence moves
 * blackLine_ out, so it must run last.
 */
#include "model/Guards.h"
#include "model/TrinomialParts.h"
#include "model/Zavontile_Quadratic_Model.h"

#include "algebra/Checked.h"
#include "display/TableItems.h"

#include <array>

namespace model {

using algebra::checkedAbs;
using algebra::checkedMul;
using algebra::Factor;
using algebra::Monomial;
using algebra::Polynomial_XL;
using algebra::Rational;
using algebra::singleGroup;
using algebra::Term_XL;

namespace {

constexpr Color R = Color::red, B = Color::blue, K = Color::black, C = Color::clear;

// Colours of the nine cells of the box (corner, top edge, left edge and the four terms) in each step.
constexpr std::array<Color, 9> kDrawTheBox{C, C, C, C, R, C, C, C, B};
constexpr std::array<Color, 9> kCompleteTheBox{C, C, C, C, K, R, C, R, K};
constexpr std::array<Color, 9> kFactorColumnsAndRows{C, K, R, K, K, R, B, B, K};
constexpr std::array<Color, 9> kReadOffTheFactors{C, R, R, R, K, K, R, K, K};

// The values both product-sum methods compute before their first step.
struct Split {
    TrinomialCoefficients t;
    Brackets k;
    std::int64_t m = 0, n = 0, product = 0;
};

Term_XL plainTerm(const Monomial& monomial) {
    return Term_XL(monomial, {});
}

class ProductSumWriter {
public:
    ProductSumWriter(const Zavontile_Quadratic_Model& model, const Polynomial_XL& trinomial,
                     const Polynomial_XL& factorised)
        : model_(model), method_(algebra::trinomialMethod(model.method)), trinomial_(trinomial),
          factorised_(factorised) {
        split_.t = trinomialCoefficients(trinomial);
        split_.k = brackets(factorised);
        // m = p·s and n = q·r, swapped so that |m| ≤ |n|, with ties keeping p·s. For (2x + 3)(x −
        // 1), m = −2, n = 3, the product is −6 = m·n and the sum is 1 = b.
        split_.m = checkedMul(split_.k.p, split_.k.s);
        split_.n = checkedMul(split_.k.q, split_.k.r);
        if (checkedAbs(split_.n) < checkedAbs(split_.m))
            std::swap(split_.m, split_.n);
        split_.product = checkedMul(split_.t.a, split_.t.c);
        const auto& first = factorised.terms[0];
        const auto& second = factorised.terms[1];
        // Only terms[0][0] and terms[0][2] are read, as the x² and constant cells.
        const auto& terms = trinomial.terms[0];
        cells_ = {Monomial(Rational(0, 1), 0, 'x'),
                  first[0].monomial,
                  first[1].monomial,
                  second[0].monomial,
                  terms[0].monomial,
                  Monomial(Rational(split_.m, 1), 1, 'x'),
                  second[1].monomial,
                  Monomial(Rational(split_.n, 1), 1, 'x'),
                  terms[2].monomial};
        // Empty colours give the plain line; it is built once, copied by factorColumnsAndRows and
        // groupAndFactor, and moved by the final step.
        blackLine_ = line({});
    }

    MethodSteps write() {
        // The cases name every method handled; only grid_or_box draws and reads the box, and the
        // others run the grouping sequence.
        switch (method_) {
        case algebra::TrinomialMethod::grid_or_box:
            drawTheBox();
            productAndSum();
            tabulate();
            completeTheBox();
            factorColumnsAndRows();
            readOffTheFactors();
            break;
        case algebra::TrinomialMethod::group:
        case algebra::TrinomialMethod::guess_and_check:
        case algebra::TrinomialMethod::inspection:
            productAndSum();
            tabulate();
            rewriteTheXTerm();
            groupAndFactor();
            factorOutCommonFactor();
            break;
        }
        return std::move(result_);
    }

private:
    DisplayItem line(const algebra::QuadraticColors& colors) const { return trinomialLine(split_.t, colors); }

    // The all-black trinomial line opens the last two steps of either method; the last step takes it
    // over.
    const DisplayItem& blackLine() const { return blackLine_; }

    DisplayItem theBox(const std::array<Color, 9>& colors) const {
        return display::boxGridItem(cells_, std::vector<Color>(colors.begin(), colors.end()), "anon");
    }

    void drawTheBox() {
        StepItems step = stepLines(line({.a = R, .aVariable = R, .c = B, .cVariable = B}));
        appendBlankItems(step, 2);
        step.push_back(theBox(kDrawTheBox));
        addStep(result_, std::move(step), "draw the box");
    }

    void productAndSum() {
        const auto& t = split_.t;
        StepItems step = stepLines(line({.a = R, .b = Color::brown, .c = B}));
        appendBlankItems(step, 2);
        step.push_back(messageItem("coefficient of x² is (" + decimalText(t.a) + ")", R));
        step.push_back(messageItem("coefficient of x is (" + decimalText(t.b) + ")", Color::brown));
        step.push_back(messageItem("constant term is (" + decimalText(t.c) + ")", B));
        appendBlankItems(step, 3);
        step.push_back(messageItem("we need two integers with :"));
        step.push_back(joinedLine(messageItem("product of "), messageItem("(" + decimalText(t.a) + ")", R),
                                  messageItem("(" + decimalText(t.c) + ")", B),
                                  messageItem(" = " + decimalText(split_.product))));
        step.push_back(
            joinedLine(messageItem("sum of "), messageItem("(" + decimalText(t.b) + ")", Color::brown)));
        appendBlankItems(step, 3);
        append(step, signReasoningLines(t.b, t.c));
        appendBlankItems(step, 3);
        append(step, productAndSumLines(split_.m, split_.n, split_.product, t.b));
        addStep(result_, std::move(step), "product and sum");
    }

    void tabulate() {
        addStep(result_, tabulateStep(model_, split_.t, split_.m, split_.n), "tabulate (optional)");
    }

    void completeTheBox() {
        const auto m = split_.m, n = split_.n, b = split_.t.b;
        StepItems step = stepLines(line({.b = R, .bVariable = R}));
        appendBlankItems(step, 2);
        // For m = −2, n = 3, b = 1 this reads "(-2) + (3) = 1 and we have".
        step.push_back(messageItem("(" + decimalText(m) + ") + (" + decimalText(n) + ") = " + decimalText(b) +
                                   " and we have"));
        step.push_back(messageItem("(" + termText(m, 1, "x", true) + ") + (" + termText(n, 1, "x", true) +
                                       ") = " + termText(b, 1, "x", false),
                                   R));
        step.push_back(theBox(kCompleteTheBox));
        appendBlankItems(step, 10);
        // The swap note is left out when m = n, since swapping equal terms changes nothing; an
        // empty message keeps the line count the same.
        step.push_back(m != n ? messageItem("can swap (" + termText(m, 1, "x", true) + ") and (" +
                                            termText(n, 1, "x", true) + ")")
                              : messageItem(""));
        addStep(result_, std::move(step), "complete the box");
    }

    void factorColumnsAndRows() {
        StepItems step = stepLines(blackLine());
        appendBlankItems(step, 2);
        step.push_back(theBox(kFactorColumnsAndRows));
        appendBlankItems(step, 2);
        step.push_back(messageItem("match red signs", R));
        appendBlankItems(step, 2);
        step.push_back(messageItem("match blue signs", B));
        // The hint appears when either bracket constant has magnitude 1, since factoring that row
        // or column leaves only ±1.
        if (checkedAbs(split_.k.q) == 1 || checkedAbs(split_.k.s) == 1) {
            step.push_back(messageItem("\nfactor out 1 or -1 appropriately\nif no other common factor"));
        }
        addStep(result_, std::move(step), "factor columns and rows");
    }

    void readOffTheFactors() {
        // Moves blackLine_ out, so no step may use blackLine() after this one.
        StepItems step =
            stepLines(std::move(blackLine_), equalsLine(trinomial_.orderedFactorisation(R, method_)[1]));
        appendBlankItems(step, 2);
        step.push_back(theBox(kReadOffTheFactors));
        addStep(result_, std::move(step), "read off the factors");
    }

    // The terms of the group method: a x², m x, n x, c; |n| x and ±c for the second pair written after
    // the sign of n; the brackets' p x, q and r x.
    Monomial termA() const { return Monomial(split_.t.aValue, 2); }
    Monomial termM() const { return Monomial(Rational(split_.m, 1), 1); }
    Monomial termN() const { return Monomial(Rational(split_.n, 1), 1); }
    Monomial termC() const { return Monomial(split_.t.cValue, 0); }
    // The second pair is written after the sign of n, so it carries |n| x, and its constant is
    // negated when n < 0.
    Monomial termNStar() const { return Monomial(Rational(checkedAbs(split_.n), 1), 1); }
    Monomial termCStar() const {
        if (split_.n >= 0)
            return termC();
        // When negated() gives no value, the integer c is negated instead.
        return Monomial(split_.t.cValue.negated().value_or(Rational(-split_.t.c, 1)), 0);
    }
    const Monomial& termP() const { return factorised_.terms[0][0].monomial; }
    const Monomial& termQ() const { return factorised_.terms[0][1].monomial; }
    const Monomial& termR() const { return factorised_.terms[1][0].monomial; }

    // These words join the two halves of a grouping line: n's sign between the paired brackets,
    // and s's sign between the two factored parts.
    std::string nSign() const { return signWord(split_.n); }
    std::string sSign() const { return signWord(split_.k.s); }

    void rewriteTheXTerm() {
        // The same line opens the step and is shown again before the swapped rewrite, so the first
        // use copies it and the second moves it.
        DisplayItem trinomial = line({.b = R, .bVariable = R});
        StepItems step = stepLines(
            trinomial, equalsLine(singleGroup({plainTerm(termA()), plainTerm(termM()).coloured(R),
                                               plainTerm(termN()).coloured(R), plainTerm(termC())})));
        appendBlankItems(step, 2);
        step.push_back(messageItem("can also have"));
        step.push_back(std::move(trinomial));
        step.push_back(equalsLine(singleGroup({plainTerm(termA()), plainTerm(termN()).coloured(R),
                                               plainTerm(termM()).coloured(R), plainTerm(termC())})));
        appendBlankItems(step, 4);
        step.push_back(messageItem("recall our choice is (" + decimalText(split_.m) + ") and (" +
                                   decimalText(split_.n) + ")"));
        addStep(result_, std::move(step), "rewrite the x term");
    }

    DisplayItem firstPair() const {
        return unaryItem("()", polynomialLine(singleGroup({plainTerm(termA()), plainTerm(termM())})));
    }
    DisplayItem secondPair() const {
        return unaryItem("()", polynomialLine(singleGroup({plainTerm(termNStar()), plainTerm(termCStar())})));
    }
    Polynomial_XL bracketPQ() const { return singleGroup({plainTerm(termP()), plainTerm(termQ())}); }
    DisplayItem sTimesBracket(Color bracketColor) const {
        return joinItems("🖇", integerItem(checkedAbs(split_.k.s)),
                         unaryItem("()", polynomialLine(bracketPQ().recoloured(bracketColor)), bracketColor));
    }

    void groupAndFactor() {
        StepItems step = stepLines(
            blackLine(),
            equalsLine(singleGroup({plainTerm(termA().recoloured(R)), plainTerm(termM().recoloured(R)),
                                    plainTerm(termN().recoloured(B)), plainTerm(termC().recoloured(B))})),
            equalsLine(joinItems(nSign(), paintedLine(firstPair(), R), paintedLine(secondPair(), B), B)));
        const Polynomial_XL rTimesBracket(
            {{plainTerm(termP()), plainTerm(termQ())}, {Term_XL(termR(), {Factor(0, 1)})}});
        DisplayItem sPart = paintedLine(joinItems("🖇", integerItem(checkedAbs(split_.k.s)),
                                                  unaryItem("()", polynomialLine(bracketPQ()))),
                                        B);
        step.push_back(
            equalsLine(joinItems(sSign(), polynomialLine(rTimesBracket.recoloured(R)), std::move(sPart), B)));
        // The hint appears only when |s| is 1, where the second part's multiplier is a bare 1.
        if (checkedAbs(split_.k.s) == 1)
            step.push_back(messageItem("\nfactor out 1 if no other\ncommon factor"));
        addStep(result_, std::move(step), "group and factor");
    }

    void factorOutCommonFactor() {
        StepItems step = stepLines(std::move(blackLine_),
                                   equalsLine(singleGroup({plainTerm(termA()), plainTerm(termM()),
                                                           plainTerm(termN()), plainTerm(termC())})),
                                   equalsLine(joinItems(nSign(), firstPair(), secondPair(), K)));
        const Polynomial_XL rTimesBracket(
            {{plainTerm(termP().recoloured(R)), plainTerm(termQ().recoloured(R))},
             {Term_XL(termR(), {Factor(0, 1, R, R)})}});
        step.push_back(equalsLine(joinItems(sSign(), polynomialLine(rTimesBracket), sTimesBracket(R), K)));
        // The final answer shows the first bracket in red times the second in black.
        DisplayItem answer = joinItems(
            "🖇", paintedLine(unaryItem("()", polynomialLine(singleGroup(factorised_.terms[0]))), R),
            unaryItem("()", polynomialLine(singleGroup(factorised_.terms[1]))), K);
        step.push_back(equalsLine(std::move(answer)));
        addStep(result_, std::move(step), "factor out common factor");
    }

    // Held by reference: the writer must not outlive the model or the two polynomials, which holds
    // for the temporary in productSumSteps.
    const Zavontile_Quadratic_Model& model_;
    const algebra::TrinomialMethod method_;
    const Polynomial_XL& trinomial_;
    const Polynomial_XL& factorised_;
    Split split_;
    std::vector<Monomial> cells_;
    MethodSteps result_;
    // Not const, because readOffTheFactors or factorOutCommonFactor moves it out.
    DisplayItem blackLine_;
};

} // namespace

MethodSteps Zavontile_Quadratic_Model::productSumSteps(const Polynomial_XL& trinomial,
                                                       const Polynomial_XL& factorised) const {
    // Input of the wrong shape gets the malformed message before any coefficient or bracket is
    // read.
    if (!isMethodTrinomial(trinomial) || !hasTwoBrackets(factorised))
        return methodMessage(kMalformedText);
    return guardedMethod([&] { return ProductSumWriter(*this, trinomial, factorised).write(); });
}

} // namespace model

/*
 * Checks and evaluates derivation rows written as text. A row has its colour marks and any leading
 * "= " removed, is cut into tokens, and is read by the Reader into a Node tree. The Rules class
 * walks that tree and returns the first fault it finds in a closing row's form (drawnFormFault).
 * valueOf turns the same tree into exact polynomial coefficients, held as reduced 64-bit fractions
 * (drawnValue), and signals overflow, division by zero or a degree past the cap by throwing
 * NoValue, which never leaves the file. stepChainFault compares only the unmarked text of rows, to
 * check that the steps follow one another.
 */
#include "DrawnForm.h"

#include <algorithm>
#include <cstddef>
#include <set>
#include <string_view>

// The text is read in two passes: a reader turns it into a tree of what is drawn (sums, a bar, products
// of numbers, the letter and brackets), then the rules are checked on that tree. Neither pass throws
// out of this file or recurses more than once per bracket level, and brackets nested past 100 levels are
// refused before the walk goes deeper.
namespace ratexpr_test {

namespace {

// Reader::factor counts open brackets in depth_ and fails the read at the 101st nested level,
// which bounds the recursion of sum and factor and of holdsBracket afterwards.
constexpr std::size_t deepestBrackets = 100;
// Cap on degrees: exact arithmetic throws NoValue past it, and Rules uses it both as the starting
// value of a sum's lowest letter power and as the value a letterPower overflow is clamped to.
constexpr std::int64_t largestDegree = 4096;

// --- Colour marks --------------------------------------------------------------------------------

// The length of a colour mark's opening "{name:" at `at`, or 0 when none starts there. Colour names are
// the raw names ("red", "light gray") or "?" for a colour the item lacks.
std::size_t markOpening(const std::string& text, std::size_t at) {
    // Reads text[at] unchecked, so callers must pass at below text.size(); withoutColourMarks
    // does.
    if (text[at] != '{')
        return 0;
    // At most 31 characters after the brace are scanned. A longer name, or any other character
    // first, leaves the brace as plain text. Example: "{red:6x}" finds ':' at at + 4 and returns
    // 5, the length of "{red:".
    for (std::size_t i = at + 1; i < text.size() && i < at + 32; ++i) {
        const char c = text[i];
        // "{:" with an empty name returns 0, so it is kept as text.
        if (c == ':')
            return i > at + 1 ? i - at + 1 : 0;
        const bool nameCharacter =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == ' ' || c == '_' || c == '-' || c == '?';
        if (!nameCharacter)
            return 0;
    }
    return 0;
}

std::string withoutLeadingEquals(std::string text) {
    // rfind at position 0 only matches a prefix, so an "= " later in the row is kept.
    if (text.rfind("= ", 0) == 0)
        text.erase(0, 2);
    return text;
}

// --- Tokens --------------------------------------------------------------------------------------

enum class Tok {
    number,
    letter,
    superscript,
    plus,
    // minus is the spaced operator between terms of a sum, while sign is a bare '-' that leads a
    // product.
    minus,
    sign,
    open,
    close,
    openGroup,
    closeGroup,
    bar,
    caret,
    end
};

struct Token {
    Tok kind = Tok::end;
    // Byte offsets into the text; the Reader copies them into Node spans, and Rules::part uses
    // those spans to quote the drawn text in messages.
    std::size_t begin = 0;
    std::size_t end = 0;
    // A number's value; a superscript's power, -1 for "..." (a power past 9 the drawing does not show).
    std::int64_t value = 0;
    char letter = 0;
};

// The spaced minus between subtracted terms, matched as bytes. A bare '-' without the spaces
// becomes a sign token instead.
constexpr std::string_view kMinus = " \u2212 ";
constexpr std::string_view kOpenGroup = "\u27e8";
constexpr std::string_view kCloseGroup = "\u27e9";

// The superscript digit at `at` and its byte length, if one starts there.
std::optional<std::pair<int, std::size_t>> superscriptAt(std::string_view text, std::size_t at) {
    // Indexed by digit value, so the index of the match is the digit itself. Each entry is several
    // UTF-8 bytes, and the returned length tells the caller how far to step.
    static const std::string_view digits[] = {"\u2070", "\u00b9", "\u00b2", "\u00b3", "\u2074",
                                              "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
    for (int d = 0; d < 10; ++d) {
        if (text.substr(at, digits[d].size()) == digits[d])
            return std::pair{d, digits[d].size()};
    }
    return std::nullopt;
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A short piece of the text from `at`, cut at a character boundary, for messages.
std::string excerpt(const std::string& text, std::size_t at) {
    if (at >= text.size())
        return "the end";
    std::size_t end = std::min(text.size(), at + 24);
    // Steps back while text[end] is a UTF-8 continuation byte (top bits 10), so the cut never
    // splits a multi-byte character; end > at stops it at the start.
    while (end < text.size() && end > at && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    // The ellipsis is added only when the excerpt was cut short.
    return "\"" + text.substr(at, end - at) + (end < text.size() ? "…\"" : "\"");
}

// The tokens of the text, or the reason it cannot be read.
std::string tokenize(const std::string& text, std::vector<Token>& tokens) {
    const std::string_view view(text);
    std::size_t i = 0;
    // The order of the checks matters: "..." is tried before the superscripts, and " + " and the
    // spaced minus before a bare '-'. A space is only read inside those operators, so "x - 1"
    // written with a spaced ASCII hyphen fails at the space as unreadable.
    while (i < text.size()) {
        Token t;
        t.begin = i;
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            std::int64_t value = 0;
            while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
                // Overflow is refused rather than wrapped. For example, 9223372036854775808 passes
                // the multiply to 9223372036854775800 and then fails on adding 8.
                if (__builtin_mul_overflow(value, 10, &value) ||
                    __builtin_add_overflow(value, text[i] - '0', &value))
                    return "unreadable: a number past 64 bits at " + excerpt(text, t.begin);
                ++i;
            }
            t.kind = Tok::number;
            t.value = value;
        } else if (isLetter(c)) {
            t.kind = Tok::letter;
            t.letter = c;
            ++i;
        } else if (view.substr(i, 3) == "...") {
            // "..." stands for a power past 9 that the drawing does not show, and is kept as -1.
            t.kind = Tok::superscript;
            t.value = -1;
            i += 3;
        } else if (superscriptAt(view, i)) {
            std::int64_t value = 0;
            // Consecutive superscript digits form one power, so two of them read as one two-digit
            // number.
            while (const auto digit = superscriptAt(view, i)) {
                if (__builtin_mul_overflow(value, 10, &value) ||
                    __builtin_add_overflow(value, digit->first, &value))
                    return "unreadable: a power past 64 bits at " + excerpt(text, t.begin);
                i += digit->second;
            }
            t.kind = Tok::superscript;
            t.value = value;
        } else if (view.substr(i, 3) == " + ") {
            t.kind = Tok::plus;
            i += 3;
        } else if (view.substr(i, kMinus.size()) == kMinus) {
            t.kind = Tok::minus;
            i += kMinus.size();
        } else if (c == '-') {
            t.kind = Tok::sign;
            ++i;
        } else if (c == '(' || c == ')' || c == '/' || c == '^') {
            t.kind = c == '(' ? Tok::open : c == ')' ? Tok::close : c == '/' ? Tok::bar : Tok::caret;
            ++i;
        } else if (view.substr(i, kOpenGroup.size()) == kOpenGroup) {
            t.kind = Tok::openGroup;
            i += kOpenGroup.size();
        } else if (view.substr(i, kCloseGroup.size()) == kCloseGroup) {
            t.kind = Tok::closeGroup;
            i += kCloseGroup.size();
        } else {
            return "unreadable: " + excerpt(text, i);
        }
        t.end = i;
        tokens.push_back(t);
    }
    // The closing end token has begin = end = text.size(), so peek() past the last token still
    // gives an offset, and excerpt reports "the end".
    Token end;
    end.begin = end.end = text.size();
    tokens.push_back(end);
    return "";
}

// --- The drawn tree ------------------------------------------------------------------------------

struct Node {
    // sum and quotient come from operators, product from juxtaposed factors, and bracket and
    // grouping from "(…)" and "⟨…⟩" respectively.
    enum class Kind { sum, quotient, product, number, letter, bracket, grouping };
    Kind kind = Kind::sum;
    std::size_t begin = 0;
    std::size_t end = 0;
    // sum: its terms; quotient: above and below the bar; product: its factors; bracket "(…)" and
    // grouping "⟨…⟩": what they hold.
    std::vector<Node> parts;
    // sum: whether each term follows " − ".
    std::vector<bool> subtracted;
    // product: led by "-".
    bool negative = false;
    // number: its value; letter: its power (-1 when drawn "...").
    std::int64_t value = 0;
    // A power "^n" written after the part.
    std::optional<std::int64_t> power;
};

// Recursive descent over the tokens. sum is quotient (("+" | "−") quotient)*; quotient is product
// ["/" product]; product is ["-"] factor+; factor is a number, a letter with an optional
// superscript, "(sum)" or "⟨sum⟩", any of them optionally followed by "^number".
class Reader {
public:
    Reader(const std::string& text, const std::vector<Token>& tokens) : text_(text), tokens_(tokens) {}

    // The whole text as one sum, or "unreadable: …".
    std::string read(Node& root) {
        if (!sum(root))
            return error_;
        if (peek().kind != Tok::end)
            return "unreadable: " + excerpt(text_, peek().begin);
        return "";
    }

private:
    const Token& peek() const { return tokens_[at_]; }
    // Never moves past the final end token, so peek() stays valid however far a failed read goes.
    const Token& take() { return tokens_[at_ < tokens_.size() - 1 ? at_++ : at_]; }

    // Each failure returns false straight up the call chain without overwriting, so error_ holds
    // the innermost message.
    bool fail(const char* what) {
        error_ = std::string("unreadable: ") + what + " at " + excerpt(text_, peek().begin);
        return false;
    }

    bool sum(Node& out) {
        out.kind = Node::Kind::sum;
        out.begin = peek().begin;
        // The first term is never subtracted; each later flag records the operator taken before
        // that term.
        bool subtracted = false;
        for (;;) {
            Node term;
            if (!quotient(term))
                return false;
            out.parts.push_back(std::move(term));
            out.subtracted.push_back(subtracted);
            if (peek().kind != Tok::plus && peek().kind != Tok::minus)
                break;
            subtracted = take().kind == Tok::minus;
        }
        out.end = out.parts.back().end;
        return true;
    }

    bool quotient(Node& out) {
        Node top;
        if (!product(top))
            return false;
        if (peek().kind != Tok::bar) {
            out = std::move(top);
            return true;
        }
        take();
        Node bottom;
        if (!product(bottom))
            return false;
        // Only one bar is read per level, so "a/b/c" is refused; a nested fraction has to sit
        // inside ⟨ ⟩ or ( ).
        if (peek().kind == Tok::bar)
            return fail("a second bar with no grouping");
        out.kind = Node::Kind::quotient;
        out.begin = top.begin;
        out.end = bottom.end;
        out.parts.push_back(std::move(top));
        out.parts.push_back(std::move(bottom));
        return true;
    }

    bool product(Node& out) {
        out.kind = Node::Kind::product;
        out.begin = peek().begin;
        // Only one leading sign is read, so "--x" fails as "a term expected".
        if (peek().kind == Tok::sign) {
            out.negative = true;
            take();
        }
        for (;;) {
            const Tok kind = peek().kind;
            // The product ends at any token that cannot start a factor, such as an operator, a bar
            // or a closing bracket.
            if (kind != Tok::number && kind != Tok::letter && kind != Tok::open && kind != Tok::openGroup)
                break;
            Node part;
            if (!factor(part))
                return false;
            out.parts.push_back(std::move(part));
        }
        if (out.parts.empty())
            return fail("a term expected");
        out.end = out.parts.back().end;
        return true;
    }

    bool factor(Node& out) {
        const Token& first = take();
        out.begin = first.begin;
        out.end = first.end;
        switch (first.kind) {
        case Tok::number:
            out.kind = Node::Kind::number;
            out.value = first.value;
            break;
        case Tok::letter:
            out.kind = Node::Kind::letter;
            out.value = 1;
            // Only a letter takes a superscript. A superscript after a number ends the product,
            // and read() then reports it as unreadable.
            if (peek().kind == Tok::superscript) {
                out.value = peek().value;
                out.end = take().end;
            }
            break;
        case Tok::open:
        case Tok::openGroup: {
            const bool bracket = first.kind == Tok::open;
            // depth_ rises on entry and falls only after a successful close; after a failure the
            // read stops anyway.
            if (++depth_ > deepestBrackets)
                return fail("brackets nested past 100 levels");
            out.kind = bracket ? Node::Kind::bracket : Node::Kind::grouping;
            Node inside;
            if (!sum(inside))
                return false;
            out.parts.push_back(std::move(inside));
            if (peek().kind != (bracket ? Tok::close : Tok::closeGroup))
                return fail(bracket ? "\")\" expected" : "\"⟩\" expected");
            out.end = take().end;
            --depth_;
            break;
        }
        default:
            return fail("a term expected");
        }
        // "^n" applies to any factor, including a letter that already has a superscript, and takes
        // whatever value the number token holds.
        if (peek().kind == Tok::caret) {
            take();
            if (peek().kind != Tok::number)
                return fail("a power expected");
            out.power = peek().value;
            out.end = take().end;
        }
        return true;
    }

    // References into readTree's locals; the Reader is a temporary that is used only within that
    // call.
    const std::string& text_;
    const std::vector<Token>& tokens_;
    std::size_t at_ = 0;
    std::size_t depth_ = 0;
    std::string error_;
};

// A sum of one term is that term, and so is a product of one factor with no sign; a grouping ⟨…⟩ with
// no power is what it holds.
const Node& unwrapped(const Node& node) {
    const Node* n = &node;
    for (;;) {
        // A product is peeled only when its single factor is a grouping. A product of a lone
        // number or letter is kept, since monomialOfProduct works on products. Example: a sum
        // holding only ⟨x + 1⟩ peels to the grouping and then to its two-term sum. A negative
        // product or a grouping with a power stops the peeling.
        if ((n->kind == Node::Kind::sum || (n->kind == Node::Kind::product && !n->negative)) &&
            n->parts.size() == 1 && n->parts.front().kind == Node::Kind::grouping)
            n = &n->parts.front();
        else if (n->kind == Node::Kind::sum && n->parts.size() == 1)
            n = &n->parts.front();
        else if (n->kind == Node::Kind::grouping && !n->power)
            n = &n->parts.front();
        else
            return *n;
    }
}

// Whether a bracket or a grouping lies anywhere inside the node (brackets nest at most 100 deep).
bool holdsBracket(const Node& node) {
    for (const Node& part : node.parts) {
        // Recursion here is bounded by the 100-level nesting limit that the Reader enforces.
        if (part.kind == Node::Kind::bracket || part.kind == Node::Kind::grouping || holdsBracket(part))
            return true;
    }
    return false;
}

// --- The rules -----------------------------------------------------------------------------------

std::int64_t gcd(std::int64_t a, std::int64_t b) {
    // Magnitudes of numbers the reader parsed, so never the most negative integer.
    a = a < 0 ? -a : a;
    b = b < 0 ? -b : b;
    // Since gcd(0, b) = |b|, folding from 0 gives the gcd of a list: gcd(gcd(0, 6), -4) = 2.
    while (b != 0) {
        const std::int64_t r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// A term c·xⁿ as drawn: [-][number][letter[power]], possibly over a number.
struct Monomial {
    std::int64_t numerator = 1;
    std::int64_t denominator = 1;
    std::int64_t power = 0; // -1: past 9, drawn "..."
    bool fraction = false;
    // Set when a 1 is drawn in front of the letter, as in "1x" or "-1x".
    bool oneDrawn = false;
};

// Accepts an optional number and then an optional letter, with no "^" on either part. Example:
// "-3x²" gives numerator -3 and power 2. "-x" gives numerator -1 with oneDrawn false. "1x" sets
// oneDrawn, because the flag is taken before the sign is applied.
std::optional<Monomial> monomialOfProduct(const Node& p) {
    if (p.kind != Node::Kind::product || p.parts.empty() || p.parts.size() > 2)
        return std::nullopt;
    Monomial m;
    std::size_t i = 0;
    if (p.parts[i].kind == Node::Kind::number) {
        if (p.parts[i].power)
            return std::nullopt;
        m.numerator = p.parts[i].value;
        ++i;
    }
    if (i < p.parts.size()) {
        if (p.parts[i].kind != Node::Kind::letter || p.parts[i].power)
            return std::nullopt;
        m.power = p.parts[i].value;
        m.oneDrawn = i == 1 && m.numerator == 1;
        ++i;
    }
    if (i != p.parts.size())
        return std::nullopt;
    if (p.negative)
        m.numerator = -m.numerator;
    return m;
}

// The whole number below a bar, or absent: [-]number.
std::optional<std::int64_t> numberBelow(const Node& bottom) {
    // Only a product "[-]n" whose number has no "^" qualifies.
    if (bottom.kind != Node::Kind::product || bottom.parts.size() != 1 ||
        bottom.parts[0].kind != Node::Kind::number || bottom.parts[0].power)
        return std::nullopt;
    return bottom.negative ? -bottom.parts[0].value : bottom.parts[0].value;
}

// A quotient counts only as a monomial product over a whole number. Example: "3x/2" gives
// numerator 3, denominator 2 and fraction true. A negative number below is kept here, and
// coefficientFault rejects it.
std::optional<Monomial> monomialOf(const Node& node) {
    const Node& n = unwrapped(node);
    if (n.kind == Node::Kind::product)
        return monomialOfProduct(n);
    if (n.kind != Node::Kind::quotient)
        return std::nullopt;
    std::optional<Monomial> m = monomialOfProduct(n.parts[0]);
    const std::optional<std::int64_t> below = numberBelow(n.parts[1]);
    if (!m || !below)
        return std::nullopt;
    m->denominator = *below;
    m->fraction = true;
    return m;
}

// What the rules need to know of a side besides its own faults.
struct Side {
    // An empty fault means the side passed; the other fields matter only in that case.
    std::string fault;
    bool zero = false; // the term 0 alone
    // The whole number every coefficient of the side multiplied out shares (absent with fractions, or
    // past 64 bits), and the lowest power of the letter it holds (a power drawn "..." counts as 10).
    std::optional<std::int64_t> content;
    std::int64_t letterPower = 0;
};

// Apart from the text it quotes, it keeps no state; each method returns the first fault found, in
// the order of its checks.
class Rules {
public:
    explicit Rules(const std::string& text) : text_(text) {}

    std::string part(const Node& n) const { return text_.substr(n.begin, n.end - n.begin); }
    std::string fault(const char* name, const Node& n) const { return std::string(name) + ": " + part(n); }

    // A coefficient's own faults: 0 below, not reduced, a denominator 1 or negative, a 1 drawn.
    std::string coefficientFault(const Monomial& m, const Node& n) const {
        // Example: "3x/0" is over 0. "4x/6" has gcd 2 and "3x/1" has denominator 1, so both are
        // not in lowest terms.
        if (m.fraction && m.denominator == 0)
            return fault("a coefficient over 0", n);
        if (m.fraction && (m.denominator < 0 || m.denominator == 1 || gcd(m.numerator, m.denominator) > 1))
            return fault("a coefficient not in lowest terms", n);
        if (m.oneDrawn)
            return fault("a coefficient 1 drawn", n);
        return "";
    }

    // A sum of at least two plain terms: in a bracket, or a side of its own.
    Side sum(const Node& s, bool inBracket) const {
        Side out;
        std::set<std::int64_t> powers;
        std::int64_t content = 0;
        bool fractions = false;
        // Starts at the cap and only falls, so it ends as the lowest letter power among the terms.
        out.letterPower = largestDegree;
        for (std::size_t i = 0; i < s.parts.size(); ++i) {
            const Node& term = s.parts[i];
            const std::optional<Monomial> m = monomialOf(term);
            if (!m) {
                // The message quotes the whole sum s, not the failing term.
                out.fault = fault(!holdsBracket(term) ? "a product inside a sum"
                                  : inBracket         ? "a bracket inside a bracket"
                                                      : "a bracket or product inside a sum",
                                  s);
                return out;
            }
            // A later term that starts with '-' sits right after a "+" or "−" operator, as in "x +
            // -1".
            if (i > 0 && term.begin < term.end && text_[term.begin] == '-') {
                out.fault = fault("two signs in a row", s);
                return out;
            }
            if (m->numerator == 0) {
                out.fault = fault("a term 0", s);
                return out;
            }
            if (std::string f = coefficientFault(*m, term); !f.empty()) {
                out.fault = std::move(f);
                return out;
            }
            fractions = fractions || m->fraction;
            // Over whole numerators only; when any term is a fraction, the fault below replaces
            // this content.
            content = gcd(content, m->numerator);
            // A power drawn "..." counts as 10, above every shown power from 0 to 9.
            out.letterPower = std::min(out.letterPower, m->power < 0 ? std::int64_t{10} : m->power);
            // Powers drawn "..." are left out of this comparison, so two such terms are not called
            // like terms. "x + 2 + 3" repeats power 0 and is refused.
            if (m->power >= 0 && !powers.insert(m->power).second) {
                out.fault = fault("like terms in a sum", s);
                return out;
            }
        }
        // Checked after the loop, so a term's own faults are reported before this one.
        if (fractions) {
            out.fault = fault(inBracket ? "a fraction inside a bracket" : "a fraction inside a side", s);
            return out;
        }
        out.content = content;
        return out;
    }

    // A bracket of a product: a sum of at least two terms with no bracket inside.
    Side bracket(const Node& b) const {
        Side out;
        const Node& inside = b.parts.front();
        // A grouping directly inside a bracket counts as nesting too.
        if (holdsBracket(inside) || inside.kind == Node::Kind::grouping) {
            out.fault = fault("a bracket inside a bracket", b);
            return out;
        }
        // A bracket without "^" has power 1 here and in product().
        if (b.power && *b.power == 0) {
            out.fault = fault("a bracket to the power 0", b);
            return out;
        }
        if (inside.parts.size() < 2) {
            out.fault = fault("a bracket of one term", b);
            return out;
        }
        return sum(inside, true);
    }

    // A product with brackets: [-][number][letter[power]](…)^n…, possibly over a whole number (then
    // `below` is set); or ⟨sum⟩ over a whole number, the product 1·(sum) drawn with its fraction.
    Side product(const Node& p, std::optional<std::int64_t> below, const Node& whole) const {
        Side out;
        std::int64_t coefficient = 1;
        std::vector<const Node*> brackets;
        // ⟨sum⟩ over a number behaves as the product 1·(sum), with coefficient 1 and no letter.
        if (p.kind == Node::Kind::grouping) {
            brackets.push_back(&p);
        } else {
            std::size_t i = 0;
            if (i < p.parts.size() && p.parts[i].kind == Node::Kind::number && !p.parts[i].power) {
                coefficient = p.parts[i].value;
                ++i;
            }
            if (i < p.parts.size() && p.parts[i].kind == Node::Kind::letter && !p.parts[i].power) {
                // A letter power drawn "..." counts as 10, as it does in sum().
                out.letterPower = p.parts[i].value < 0 ? 10 : p.parts[i].value;
                if (p.parts[i].value == 0) {
                    out.fault = fault("a power 0", whole);
                    return out;
                }
                ++i;
            }
            for (; i < p.parts.size(); ++i) {
                if (p.parts[i].kind != Node::Kind::bracket) {
                    out.fault =
                        "unreadable: a product not drawn as coefficient, letter, brackets: " + part(whole);
                    return out;
                }
                brackets.push_back(&p.parts[i]);
            }
            // Tested before the sign is applied, so both "1(x + 1)" and "-1(x + 1)" are refused.
            if (coefficient == 1 && i > 0 && p.parts[0].kind == Node::Kind::number) {
                out.fault = fault("a coefficient 1 drawn", whole);
                return out;
            }
            if (p.negative)
                coefficient = -coefficient;
        }
        if (coefficient == 0) {
            out.fault = fault("a product worth 0", whole);
            return out;
        }
        // The content starts as |coefficient| and is multiplied by each bracket's content once per
        // unit of power.
        std::optional<std::int64_t> content = coefficient < 0 ? -coefficient : coefficient;
        for (const Node* b : brackets) {
            const Side inner = bracket(*b);
            if (!inner.fault.empty()) {
                out.fault = inner.fault;
                return out;
            }
            const std::int64_t power = b->power.value_or(1);
            if (!inner.content)
                content = std::nullopt;
            // A whole number above 1 passes 64 bits within 63 factors, so the loop is short.
            for (std::int64_t k = 0; content && *inner.content > 1 && k < power; ++k) {
                std::int64_t next = 0;
                if (__builtin_mul_overflow(*content, *inner.content, &next))
                    content = std::nullopt;
                else
                    content = next;
            }
            // The lowest letter power of a bracket, times its power, is added to the product's
            // own. (x² + x)^2 adds 2 to the 1 of a leading x, giving 3. Overflow clamps the result
            // to the cap.
            std::int64_t raised = 0;
            if (__builtin_mul_overflow(inner.letterPower, power, &raised) ||
                __builtin_add_overflow(out.letterPower, raised, &out.letterPower))
                out.letterPower = largestDegree;
        }
        // Every path through a number below returns a fault, so a product over a whole number is
        // never accepted as a side.
        if (below) {
            if (*below == 0) {
                out.fault = fault("a coefficient over 0", whole);
                return out;
            }
            if (*below < 0 || *below == 1 || gcd(coefficient, *below) > 1) {
                out.fault = fault("a coefficient not in lowest terms", whole);
                return out;
            }
            // The brackets hold whole terms here (a fraction in a bracket is its fault already).
            out.fault = fault("a fraction before brackets whose terms are whole", whole);
            return out;
        }
        out.content = content;
        return out;
    }

    // One side: a sum, a term, or a product (over a whole number when it carries a fraction). A term
    // with a fraction is a fault unless the side is the whole closing.
    Side side(const Node& node, bool whole) const {
        const Node& n = unwrapped(node);
        if (n.kind == Node::Kind::sum)
            return sum(n, false);
        if (const std::optional<Monomial> m = monomialOf(n)) {
            Side out;
            // Only a lone monomial can be zero; quotient() and whole() use this flag.
            out.zero = m->numerator == 0;
            out.fault = coefficientFault(*m, n);
            if (out.fault.empty() && m->fraction && !whole)
                out.fault = fault("a fraction inside a side", n);
            // Content is the absolute numerator and is left unset for a fraction.
            if (!m->fraction)
                out.content = m->numerator < 0 ? -m->numerator : m->numerator;
            out.letterPower = m->power < 0 ? 10 : m->power;
            return out;
        }
        if (n.kind == Node::Kind::product)
            return product(n, std::nullopt, n);
        if (n.kind == Node::Kind::quotient) {
            const Node& top = n.parts[0];
            const std::optional<std::int64_t> below = numberBelow(n.parts[1]);
            // Only a product, or an ungrouped ⟨…⟩ without a power, over a whole number is checked
            // as a product with a fraction. Any other quotient inside a side is a fault.
            if (below &&
                (top.kind == Node::Kind::product || (top.kind == Node::Kind::grouping && !top.power))) {
                // ⟨x + 1⟩/2: the product 1·(x + 1) over 2, drawn as the sum it holds.
                if (top.kind == Node::Kind::product && top.parts.size() == 1 && !top.negative &&
                    top.parts[0].kind == Node::Kind::grouping && !top.parts[0].power)
                    return product(top.parts[0], below, n);
                return product(top, below, n);
            }
            Side out;
            out.fault = fault("a quotient inside a side", n);
            return out;
        }
        Side out;
        out.fault = "unreadable: " + part(n);
        return out;
    }

    // The reading with the bar as the quotient's: N above, D below.
    std::string quotient(const Node& q) const {
        // Example: "6x/4" gives sides with content 6 and 4; their gcd 2 yields "a common whole
        // number". "3x/2" has gcd 1 and the letter only above, so it passes.
        const Node& top = unwrapped(q.parts[0]);
        const Node& bottom = unwrapped(q.parts[1]);
        const Side n = side(top, false);
        if (!n.fault.empty())
            return n.fault;
        const Side d = side(bottom, false);
        if (!d.fault.empty())
            return d.fault;
        const std::string below = part(bottom);
        // Tested on the drawn text, so "-4" below is refused even though its value is read without
        // fault.
        if (!below.empty() && below[0] == '-')
            return fault("a denominator drawn with a minus sign", bottom);
        if (below == "1")
            return fault("a denominator 1 drawn", q);
        if (d.zero)
            return fault("a denominator 0", q);
        if (n.zero)
            return fault("a numerator 0 over a denominator", q);
        if (n.content && d.content && gcd(*n.content, *d.content) > 1)
            return fault("a common whole number", q);
        // Both sides holding the letter, even to different powers, leaves a power that could
        // cancel.
        if (n.letterPower > 0 && d.letterPower > 0)
            return fault("a common power of the letter", q);
        return "";
    }

    std::string whole(const Node& root) const {
        // ⟨ ⟩ group an operand of a bar or of a power, never the whole.
        const Node& term = root.parts.size() == 1 ? root.parts.front() : root;
        if (term.kind == Node::Kind::product && term.parts.size() == 1 &&
            term.parts.front().kind == Node::Kind::grouping)
            return fault("a grouping around the whole", term);
        const Node& n = unwrapped(root);
        if (n.kind != Node::Kind::quotient) {
            const Side s = side(n, true);
            if (!s.fault.empty())
                return s.fault;
            // A zero side is accepted only when drawn exactly as "0", so "-0" is refused.
            return s.zero && part(n) != "0" ? fault("a term 0", n) : "";
        }
        const std::string barFault = quotient(n);
        if (barFault.empty())
            return "";
        // The bar may be a coefficient's instead, the whole being one side over 1.
        if (!numberBelow(n.parts[1]))
            return barFault;
        Side s = side(n, true);
        if (s.fault.empty() && s.zero)
            s.fault = fault("a numerator 0 over a denominator", n);
        if (s.fault.empty())
            return "";
        return barFault.rfind("a common whole number", 0) == 0 ? s.fault : barFault;
    }

private:
    const std::string& text_;
};

// The text without colour marks and "= ", read into a tree; or the reason it cannot be.
std::string readTree(const std::string& row, std::string& text, Node& root) {
    // text is the caller's string; token and node offsets index into it, and Rules quotes from it
    // afterwards.
    text = withoutLeadingEquals(withoutColourMarks(row));
    std::vector<Token> tokens;
    if (std::string f = tokenize(text, tokens); !f.empty())
        return f;
    std::set<char> letters;
    for (const Token& t : tokens) {
        if (t.kind == Tok::letter)
            letters.insert(t.letter);
    }
    // More than one distinct letter is refused before parsing, as in "x + y".
    if (letters.size() > 1)
        return "two letters: " + text;
    return Reader(text, tokens).read(root);
}

// --- Exact values --------------------------------------------------------------------------------

// Thrown inside this file only, where a value cannot be read.
struct NoValue {};

// After normal(), d is positive and the fraction is reduced.
struct Fraction {
    std::int64_t n = 0;
    std::int64_t d = 1;
};

std::int64_t checked(bool overflowed, std::int64_t value) {
    if (overflowed)
        throw NoValue{};
    return value;
}

Fraction normal(std::int64_t n, std::int64_t d) {
    // INT64_MIN is refused, so the negation below and gcd's absolute values stay defined.
    if (d == 0 || n == INT64_MIN || d == INT64_MIN)
        throw NoValue{};
    if (d < 0) {
        n = -n;
        d = -d;
    }
    const std::int64_t g = gcd(n, d);
    return g > 1 ? Fraction{n / g, d / g} : Fraction{n, d};
}

// Computes (a.n·b.d + b.n·a.d) / (a.d·b.d) and then reduces: 1/2 + 1/3 = (3 + 2)/6 = 5/6.
Fraction add(Fraction a, Fraction b) {
    std::int64_t x = 0, y = 0, s = 0, d = 0;
    const bool o = __builtin_mul_overflow(a.n, b.d, &x) || __builtin_mul_overflow(b.n, a.d, &y) ||
                   __builtin_add_overflow(x, y, &s) || __builtin_mul_overflow(a.d, b.d, &d);
    return normal(checked(o, s), d);
}

Fraction multiply(Fraction a, Fraction b) {
    std::int64_t n = 0, d = 0;
    const bool o = __builtin_mul_overflow(a.n, b.n, &n) || __builtin_mul_overflow(a.d, b.d, &d);
    return normal(checked(o, n), d);
}

using Poly = std::vector<Fraction>;

// Index i holds the coefficient of x^i, and an empty Poly is the zero polynomial.
void trim(Poly& p) {
    while (!p.empty() && p.back().n == 0)
        p.pop_back();
}

Poly plus(Poly a, const Poly& b, bool subtract) {
    if (a.size() < b.size())
        a.resize(b.size());
    for (std::size_t i = 0; i < b.size(); ++i)
        a[i] = add(a[i], subtract ? multiply(b[i], Fraction{-1, 1}) : b[i]);
    trim(a);
    return a;
}

Poly times(const Poly& a, const Poly& b) {
    if (a.empty() || b.empty())
        return {};
    // The degree of the product is the sum of the degrees: sizes 3 and 2 give degree 3, which must
    // not pass the cap.
    if (a.size() + b.size() - 2 > static_cast<std::size_t>(largestDegree))
        throw NoValue{};
    Poly r(a.size() + b.size() - 1);
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].n == 0)
            continue;
        for (std::size_t j = 0; j < b.size(); ++j)
            r[i + j] = add(r[i + j], multiply(a[i], b[j]));
    }
    trim(r);
    return r;
}

// By repeated multiplication, so power 0 gives the constant 1, including for a zero polynomial.
Poly raised(const Poly& p, std::int64_t power) {
    if (power < 0 || power > largestDegree)
        throw NoValue{};
    Poly r{Fraction{1, 1}};
    for (std::int64_t k = 0; k < power; ++k)
        r = times(r, p);
    return r;
}

Poly valueOf(const Node& node) {
    Poly v;
    switch (node.kind) {
    case Node::Kind::number:
        v = Poly{Fraction{node.value, 1}};
        break;
    case Node::Kind::letter:
        // A letter drawn "..." has the value -1 and so has no exact value.
        if (node.value < 0 || node.value > largestDegree)
            throw NoValue{};
        v = Poly(static_cast<std::size_t>(node.value) + 1);
        v.back() = Fraction{1, 1};
        break;
    case Node::Kind::product:
        v = Poly{Fraction{node.negative ? -1 : 1, 1}};
        for (const Node& part : node.parts)
            v = times(v, valueOf(part));
        break;
    case Node::Kind::bracket:
    case Node::Kind::grouping:
        v = valueOf(node.parts.front());
        break;
    case Node::Kind::sum:
        // v starts empty, the zero polynomial, and each term is added or subtracted according to
        // its flag.
        for (std::size_t i = 0; i < node.parts.size(); ++i)
            v = plus(std::move(v), valueOf(node.parts[i]), node.subtracted[i]);
        break;
    case Node::Kind::quotient: {
        const Poly below = valueOf(node.parts[1]);
        // The part below must be a nonzero constant: a 0 below trims to an empty Poly and throws
        // here. normal(d, n) then forms the reciprocal, so "3x/2" becomes [0, 3] times [1/2],
        // which is [0, 3/2].
        if (below.size() != 1)
            throw NoValue{};
        v = times(valueOf(node.parts[0]), Poly{normal(below[0].d, below[0].n)});
        break;
    }
    }
    trim(v);
    // Any "^n" is applied after trimming, to the part's whole value.
    return node.power ? raised(v, *node.power) : v;
}

DrawnPolynomial drawn(const Poly& p) {
    DrawnPolynomial out;
    // One (numerator, denominator) pair per power, from x^0 upward.
    for (const Fraction& f : p)
        out.emplace_back(f.n, f.d);
    return out;
}

} // namespace

// Counts open marks, and a '}' is dropped only while a mark is open, so stray braces stay.
// Example: "{red:2x}(3)" becomes "2x(3)".
std::string withoutColourMarks(const std::string& text) {
    std::string out;
    std::size_t open = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (const std::size_t mark = markOpening(text, i)) {
            ++open;
            i += mark;
        } else if (text[i] == '}' && open > 0) {
            --open;
            ++i;
        } else {
            out += text[i++];
        }
    }
    return out;
}

std::string drawnFormFault(const std::string& closingRow) {
    std::string text;
    Node root;
    if (std::string f = readTree(closingRow, text, root); !f.empty())
        return f;
    // Reading faults come first; only a row that reads cleanly is checked against the form rules.
    return Rules(text).whole(root);
}

// Only reading is checked here, not the form rules. A row without a bar gets the denominator 1.
std::optional<DrawnQuotient> drawnValue(const std::string& row) {
    std::string text;
    Node root;
    if (!readTree(row, text, root).empty())
        return std::nullopt;
    try {
        const Node& n = unwrapped(root);
        if (n.kind == Node::Kind::quotient)
            return DrawnQuotient{drawn(valueOf(n.parts[0])), drawn(valueOf(n.parts[1]))};
        return DrawnQuotient{drawn(valueOf(n)), drawn(Poly{Fraction{1, 1}})};
    } catch (const NoValue&) {
        return std::nullopt;
    }
}

// steps[k][0] is the row a step starts from. An empty list passes, and the first step's first row
// is the problem.
std::string stepChainFault(const std::vector<std::vector<std::string>>& steps) {
    if (steps.empty())
        return "";
    if (steps[0].empty())
        return "the problem has no row";
    const std::string problem = withoutColourMarks(steps[0][0]);
    std::string shown = problem;
    for (std::size_t k = 1; k < steps.size(); ++k) {
        const std::vector<std::string>& rows = steps[k];
        const std::string at = "step " + std::to_string(k);
        if (rows.empty())
            return at + " has no row";
        const std::string before = withoutColourMarks(rows[0]);
        // The closing step is compared with the problem itself, not with the row shown before it.
        if (k + 1 == steps.size()) {
            if (before != problem)
                return at + " (the closing) restates \"" + before + "\", the problem being \"" + problem +
                       "\"";
            break;
        }
        if (before != shown)
            return at + " starts from \"" + before + "\", the step before showed \"" + shown + "\"";
        if (rows.size() < 2)
            return at + " has no after row";
        // The next step must start from this step's last row, with marks and any "= " removed.
        shown = withoutLeadingEquals(withoutColourMarks(rows.back()));
    }
    return "";
}

} // namespace ratexpr_test

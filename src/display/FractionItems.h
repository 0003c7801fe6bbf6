#pragma once

#include "algebra/Checked.h"
#include "algebra/Vocabulary.h"
#include "display/ItemBuilders.h"
#include "display/Items.h"

#include <cstdint>
#include <string>

namespace display {

// Numbers written the way a learner writes them. Every kind is a leaf of three rows (head, colour
// row at head + 1, tag row at head + 2); every builder returns four rows with row 0 ["start", "1"].
//
//   whole           ["whole", n]                          ["whole_color", c]            ["whole_tag", t]
//   fraction        ["fraction", num, den]                ["fraction_color", num c, den c]
//                                                                                       ["fraction_tag", t]
//   mixed_number    ["mixed_number", w, num, den]         ["mixed_number_color", w c, num c, den c]
//                                                                                       ["mixed_number_tag",
//                                                                                       t]
//   extended_fraction ["extended_fraction", op, a, b, c, d] (a op c over b op d)
//                   ["extended_fraction_color", num c, den c]                           ["extended_fraction",
//                   t]
//   fraction_cancel_numerator_and_denominator [kind, num, den, new num, new den]
//                   [kind_color, num, den, new num, new den, num stroke, den stroke]    [kind_tag, t]
//   fraction_cancel_numerator   [kind, num, den, new num]  [kind_color, num, den, new num, stroke]
//   fraction_cancel_denominator [kind, num, den, new den]  [kind_color, num, den, new den, stroke]
//
// A fraction's sign travels with its numerator; its colours are numerator-with-bar, then denominator.

DisplayItem wholeItem(std::int64_t n, algebra::Color color = defaultItemColor,
                      const std::string& tag = defaultItemTag);

// A negative denominator moves its sign to the numerator; a denominator of 0 is written as it comes.
// Throws algebra::OverflowError when that sign change does not fit (the most negative integer).
DisplayItem fractionItem(std::int64_t numerator, std::int64_t denominator,
                         algebra::Color numeratorColor = defaultItemColor,
                         algebra::Color denominatorColor = defaultItemColor,
                         const std::string& tag = defaultItemTag);

// The whole part is written with its own sign; the fraction part as in fractionItem.
DisplayItem mixedNumberItem(std::int64_t whole, std::int64_t numerator, std::int64_t denominator,
                            algebra::Color wholeColor = defaultItemColor,
                            algebra::Color numeratorColor = defaultItemColor,
                            algebra::Color denominatorColor = defaultItemColor,
                            const std::string& tag = defaultItemTag);

// A whole number when the numerator or the denominator is 0, a fraction when the whole part is 0,
// otherwise a mixed number.
DisplayItem numberItem(std::int64_t whole, std::int64_t numerator, std::int64_t denominator,
                       algebra::Color wholeColor = defaultItemColor,
                       algebra::Color numeratorColor = defaultItemColor,
                       algebra::Color denominatorColor = defaultItemColor,
                       const std::string& tag = defaultItemTag);

// a op c over b op d, written unchanged.
DisplayItem extendedFractionItem(const std::string& op, std::int64_t a, std::int64_t b, std::int64_t c,
                                 std::int64_t d, algebra::Color numeratorColor = defaultItemColor,
                                 algebra::Color denominatorColor = defaultItemColor,
                                 const std::string& tag = defaultItemTag);

DisplayItem cancelNumeratorAndDenominatorItem(std::int64_t numerator, std::int64_t denominator,
                                              std::int64_t newNumerator, std::int64_t newDenominator,
                                              algebra::Color numeratorColor = defaultItemColor,
                                              algebra::Color denominatorColor = defaultItemColor,
                                              algebra::Color newNumeratorColor = defaultItemColor,
                                              algebra::Color newDenominatorColor = defaultItemColor,
                                              algebra::Color numeratorStrokeColor = defaultItemColor,
                                              algebra::Color denominatorStrokeColor = defaultItemColor,
                                              const std::string& tag = defaultItemTag);

DisplayItem cancelNumeratorItem(std::int64_t numerator, std::int64_t denominator, std::int64_t newNumerator,
                                algebra::Color numeratorColor = defaultItemColor,
                                algebra::Color denominatorColor = defaultItemColor,
                                algebra::Color newNumeratorColor = defaultItemColor,
                                algebra::Color strokeColor = defaultItemColor,
                                const std::string& tag = defaultItemTag);

DisplayItem cancelDenominatorItem(std::int64_t numerator, std::int64_t denominator,
                                  std::int64_t newDenominator,
                                  algebra::Color numeratorColor = defaultItemColor,
                                  algebra::Color denominatorColor = defaultItemColor,
                                  algebra::Color newDenominatorColor = defaultItemColor,
                                  algebra::Color strokeColor = defaultItemColor,
                                  const std::string& tag = defaultItemTag);

// Colour setters. Each changes the first node, in row order, of a kind it handles whose tag row
// carries the tag, and leaves the item unchanged when there is none. The rows are walked from row 0
// stepping over each node by the rows it really spans: one for "start", "block" and "BLANK", four for
// "unary", "join", "box_grid" and "box_table", the row count its head row gives for "plug_in" (one
// when that count is not a positive number), three for every other kind. A node whose colour row
// does not have its kind's key and number of colours is passed over, and so is one the item reader
// cannot read (a head row short of its kind's values); nothing is read past the end.
//
//                                  whole   fraction  mixed_number
//   setNumberColor                 c       c, c      c, c, c
//   setFractionPartColor           -       c, c      kept, c, c
//   setNumeratorDenominatorColors  -       A, B      kept, A, B
//   setMixedNumberColors           -       -         w, n, d
//   setWholePartColor              c       -         c, kept, kept
//   setNumeratorColor              -       c, kept   kept, c, kept
//   setDenominatorColor            -       kept, c   kept, kept, c
// setNumeratorDenominatorColors also gives A to the numerator and B to the denominator that a reader
// sees as the result of a cancellation or extended fraction: cancel numerator and denominator: kept,
// kept, A, B, kept, kept; cancel numerator: kept, B, A, kept; cancel denominator: A, kept, B, kept;
// extended fraction: A, B. A kind marked "-" is stepped over even when it carries the tag.
void setNumberColor(DisplayItem& item, algebra::Color color, const std::string& tag);
void setFractionPartColor(DisplayItem& item, algebra::Color color, const std::string& tag);
void setNumeratorDenominatorColors(DisplayItem& item, algebra::Color numeratorColor,
                                   algebra::Color denominatorColor, const std::string& tag);
void setMixedNumberColors(DisplayItem& item, algebra::Color wholeColor, algebra::Color numeratorColor,
                          algebra::Color denominatorColor, const std::string& tag);
void setWholePartColor(DisplayItem& item, algebra::Color color, const std::string& tag);
void setNumeratorColor(DisplayItem& item, algebra::Color color, const std::string& tag);
void setDenominatorColor(DisplayItem& item, algebra::Color color, const std::string& tag);

} // namespace display

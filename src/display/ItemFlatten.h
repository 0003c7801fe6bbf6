#pragma once

#include "display/Items.h"

#include <string>
#include <vector>

// Readable text of display items, for the hosts' screen texts and for tests: the item is read from its start
// row the way the steps view reads it, and written as one line of text with the colours of non-black parts
// marked.
//
// Colours. A run of glyphs in one colour other than black is written {colour:text}, the colour being
// the raw string the item carries ("red", "light gray", "clear", "invisible", ...). Black is not
// marked. Neighbouring runs of one colour merge, together with the blanks and grouping marks between
// them, so a wholly red polynomial reads {red:(x + 2)(x − 3)}. Blanks at the ends of a run stand
// outside its braces. A colour the item does not hold (a colour row too short) is written "?".
//
// Kinds (X, L, R the text of a child; c the node's colour):
//   message, integer   the text as it is (an empty message writes nothing)
//   signed_rational    sign ("-" only; "+" writes nothing), numerator, "⁄" (U+2044, the bar), denominator
//   BLANK              nothing (a BLANK line flattens to "")
//   unary              brackets "()", "[]", "{}", "||", "(]", "[)", "[[", "]]", "][": left glyph, X,
//                      right glyph, both in c (marked {invisible:(} when the brackets are not drawn);
//                      roots "√", "√2" ... "√6": the operator in c, then ⟨X⟩; any other operator is a
//                      prefix: the operator text in c, then X ("= x + 2")
//   join "🖇"          L R side by side
//   join "^"           L^R (the "^" is a reading mark, not coloured)
//   join "/"           L/R with the "/" (the bar) in c
//   join, other op     L op R with one blank each side, op in c ("x + 2", "a ∙ b", "x = 3")
//                      An operand of "/" or "^" whose own head is a join other than "🖇" and "^" is
//                      grouped in ⟨ ⟩: ⟨x + 1⟩/3. So is a "/" join that text not beginning with a
//                      blank follows at once through juxtaposition, where a reader would take the
//                      following part into its denominator: ⟨8/7⟩(−17/12), not 8/7(−17/12).
//   font               ⟦font family: X⟧
//   block              ⟦block: X⟧
//   rational           numerator "⁄" denominator (colours 2, 4, 3; colour 1 is not drawn)
//   whole              the number
//   fraction           numerator "⁄" denominator (numerator and bar in the first colour)
//   mixed_number       whole, a blank, numerator "⁄" denominator
//   extended_fraction  ⟨a op c⟩⁄⟨b op d⟩
//   cancellations      a struck number is written ~n~ (the tildes are the stroke, in its colour)
//                      followed by the number that replaces it: ~6~3⁄~8~4, ~6~3⁄8, 6⁄~8~4
//   box_grid           box_grid[c0, c1, c2; c3, c4, c5; c6, c7, c8] (rows of three cells)
//   box_table          box_table R×C[e, e; e, e] (rows of C entries)
//   plug_in            ⟦plug_in kind⟧ (diagrams are not flattened)
//   any other kind     ⟦?key⟧, e.g. ⟦?foo⟧
// An item with no rows flattens to ⟦empty⟧. Where the item is malformed (no start row, a locator that
// is not a row before its node, a row or value missing, a node met twice) the text ⟦malformed⟧ stands
// for the part that cannot be read; flattening never reads out of range and never throws. It keeps a
// stack of its own, so no length of sum and no depth of nesting reaches the program's stack, and its
// cost grows with the item's rows.
namespace display {

std::string flattenItem(const DisplayItem& item);

// One string per line of the step, in order.
std::vector<std::string> flattenStep(const StepItems& items);

} // namespace display

#pragma once

#include "pads/CellButtons.h"
#include "pads/PadProtocols.h"
#include "platform/graphics/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

#include <cstdint>
#include <memory>
#include <string>

namespace pads {

// The entry grid: the middle section of the integer and the real-number pad. Every value of the
// five entry lists is a face (a label carrying the value's view tag and text) over a clear key
// titled with the kind letter and the tag: "M" multi-line, "O" option, "I" input, "P" polynomial,
// "F" fraction. Every polynomial cell of n values also gets an order marker at value index n: a
// cyan face reading "➘" over a key titled "P_option" and the tag.
//
// Grid rows are the rows of multiLine, options, inputs, polynomials and fractions, in that order.
// At the start the first value of multiLine, of inputs, of polynomials and of fractions and the
// chosen value of each option cell are green, the other values white. The grid gives no meaning
// to a press: it hands the pressed key to its delegate, the pad, which finds the faces by tag.
class UniversalIntegerIOView : public platform::View {
public:
    // optionsSelections: per option row and cell, the index of the value chosen at the start;
    // empty chooses value 0 of every cell.
    // The prompt lines (texts) are the pad's, not the grid's.
    explicit UniversalIntegerIOView(const EntryPadLists& lists, platform::Rect frame = {});

    // A grid is always made from its lists.
    UniversalIntegerIOView() = delete;
    explicit UniversalIntegerIOView(platform::Rect frame) = delete;

    PadDataEntryDelegate* delegate() const { return delegate_; }
    // Not owned: the pad that owns the grid.
    void setDelegate(PadDataEntryDelegate* delegate) { delegate_ = delegate; }

    // Hands the sender to the delegate unchanged; a press with no delegate is dropped.
    void keyPressed(platform::Object* sender);

    // A face: the value's text, black and centred in the system font of the size at weight 0.1,
    // shrinking to fit the width, aligned on baselines, one line, with its tag and background.
    static std::unique_ptr<platform::Label> makeLabel(const std::string& text, std::int64_t tag,
                                                      const platform::Color& background, float fontSize);

    // Places every key and face in `view` with constraints. Ordinary rows are one value high,
    // 5 points apart, with values 5 points apart inside a cell and cells 10 points apart, every
    // value as wide as the first of its row. The last `fractionRows` rows are fraction rows: a
    // cell of two values is a numerator over a denominator, of three a whole part beside a
    // numerator over a denominator. Lines without cells and cells without values add nothing.
    void layoutGrid(const ButtonRows& buttons, const LabelRows& labels, std::int64_t fractionRows,
                    platform::View& view);

private:
    PadDataEntryDelegate* delegate_ = nullptr;
};

} // namespace pads

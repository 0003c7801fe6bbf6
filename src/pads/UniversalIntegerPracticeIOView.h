#pragma once

#include "pads/CellButtons.h"
#include "pads/PadProtocols.h"
#include "platform/graphics/Color.h"
#include "platform/text/AttributedString.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pads {

// The grid of the practice pad, top to bottom: the multi-line lines (keys "M" + tag), the option
// lines ("O" + tag), one line of level faces ("L" + tag), one full-width label per example line
// (tags 6145, 6146, ...) and a large submit key "🤔". Every value is a face over a clear key, as
// in the entry grid. At the start the first multi-line value, the chosen value of each option
// cell and the first level are green, every other face white. The grid gives no meaning to a
// press: it hands the pressed key to its delegate, the pad.
class UniversalIntegerPracticeIOView : public platform::View {
public:
    // The grid reads the multi-line and option rows, the chosen options, the levels and the examples.
    explicit UniversalIntegerPracticeIOView(const PracticePadLists& lists, platform::Rect frame = {});

    // A grid is always made from its lists.
    UniversalIntegerPracticeIOView() = delete;
    explicit UniversalIntegerPracticeIOView(platform::Rect frame) = delete;

    PadDataEntryDelegate* delegate() const { return delegate_; }
    // Not owned: the pad that owns the grid.
    void setDelegate(PadDataEntryDelegate* delegate) { delegate_ = delegate; }

    // Hands the sender to the delegate unchanged; a press with no delegate is dropped.
    void keyPressed(platform::Object* sender);

    // A face: black, centred, in the regular system font of the size, shrinking to fit the width,
    // showing the attributed text, with its tag and background.
    static std::unique_ptr<platform::Label>
    makeAttributedLabel(const platform::AttributedString& attributedText, std::int64_t tag,
                        const platform::Color& background, float fontSize);

    // Places the value lines (5 points apart, values 5 and cells 10 points apart, every value as
    // wide as the first of its line), the example rows (10 points below the lines, 5 apart, full
    // width) and the submit key (5 points below, centred, twice a row's height) in the container.
    // Every row has the height of the first value of the first line. Missing lines, cells, values
    // or examples are left out of the stack.
    void layoutGrid(const ButtonRows& buttons, const LabelRows& labels,
                    const std::vector<platform::Label*>& examples, platform::Button& submit,
                    platform::View& container);

private:
    PadDataEntryDelegate* delegate_ = nullptr;
};

} // namespace pads

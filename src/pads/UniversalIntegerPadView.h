#pragma once

#include "pads/EntryPadView.h"
#include "pads/PadProtocols.h"

#include <string>
#include <vector>

namespace pads {

// The entry pad of the three problem screens: prompt lines, the entry grid and the digit keypad.
//
// Keys: a digit replaces a value reading "0" or "-0" (keeping the sign) and is otherwise appended
// while the value has fewer than maximumEntryLength() digits; "C" sets "0"; "DEL" drops the last
// character but leaves "0" (or "-0" for a negative value); "+/-" flips the sign when the data
// source allows it; "." does nothing. "🤔" hands the delegate every entry value (a value reading
// "-0" sent as "0", each polynomial cell followed by its order marker "➘" or "➚"), the chosen
// option texts and the chosen multi-line text.
class UniversalIntegerPadView : public EntryPadView {
public:
    // texts: the prompt lines; optionsSelections: per option row and cell the index of the value
    // chosen at first (empty: value 0 of every cell); the screens pass a zero frame. The first
    // value of the first non-empty list among inputs, polynomials and fractions is selected, and
    // the first multi-line value when there is one.
    explicit UniversalIntegerPadView(const EntryPadLists& lists, platform::Rect frame = {});

    // A pad is always made from its lists.
    UniversalIntegerPadView() = delete;
    explicit UniversalIntegerPadView(platform::Rect frame) = delete;

    // Not owned: the screen that owns the pad. Absent until the screen sets it.
    IntegerDataSource* dataSource() const { return dataSource_; }
    void setDataSource(IntegerDataSource* dataSource) { dataSource_ = dataSource; }
    IntegerDelegate* delegate() const { return delegate_; }
    void setDelegate(IntegerDelegate* delegate) { delegate_ = delegate; }

    // Stacks the prompt view, the grid and the keypad in the pad (the constructor does this once).
    void layoutSections(double infoRatio, double gridRatio, platform::View& info, platform::View& grid,
                        platform::View& keypad);

protected:
    std::optional<std::string> digitText(const std::string& text, const std::string& digit) override;
    std::optional<std::string> pointText(const std::string& text) override;
    bool signChangeAllowed() override;
    bool sendsNegativeZeroInputsAsZero() const override { return true; }
    void submit(const EntryList& inputs, const TextLists& options, const TextLists& multiLine) override;

private:
    IntegerDataSource* dataSource_ = nullptr;
    IntegerDelegate* delegate_ = nullptr;
};

} // namespace pads

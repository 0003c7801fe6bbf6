#pragma once

#include "pads/EntryPadView.h"
#include "pads/PadProtocols.h"

#include <string>
#include <vector>

namespace pads {

// The entry pad for decimal values: the integer pad's prompt lines, entry grid and keypad, with
// three differences in its keys. "." appends a decimal point when the value has none; a digit is
// appended while the value holds fewer than maximumEntryLength() digits, neither the sign, the
// point nor a leading zero counted; and "🤔" sends input values exactly as shown ("-0" included),
// polynomial and fraction values reading "-0" as "0".
class UniversalRealPadView : public EntryPadView {
public:
    explicit UniversalRealPadView(const EntryPadLists& lists, platform::Rect frame = {});

    // A pad is always made from its lists.
    UniversalRealPadView() = delete;
    explicit UniversalRealPadView(platform::Rect frame) = delete;

    // Not owned: the host that owns the pad. Absent until the host sets it.
    RealDataSource* dataSource() const { return dataSource_; }
    void setDataSource(RealDataSource* dataSource) { dataSource_ = dataSource; }
    RealDelegate* delegate() const { return delegate_; }
    void setDelegate(RealDelegate* delegate) { delegate_ = delegate; }

    // Stacks the prompt view, the grid and the keypad in the container (the constructor does this
    // once, with the pad as container).
    void layoutSections(platform::View& info, double infoRatio, platform::View& grid, double gridRatio,
                        platform::View& keypad, platform::View& container);

protected:
    std::optional<std::string> digitText(const std::string& text, const std::string& digit) override;
    std::optional<std::string> pointText(const std::string& text) override;
    bool signChangeAllowed() override;
    bool sendsNegativeZeroInputsAsZero() const override { return false; }
    void submit(const EntryList& inputs, const TextLists& options, const TextLists& multiLine) override;

private:
    RealDataSource* dataSource_ = nullptr;
    RealDelegate* delegate_ = nullptr;
};

} // namespace pads

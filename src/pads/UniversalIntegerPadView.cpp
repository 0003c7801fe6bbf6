/*
 * Supplies the integer pad's rules to EntryPadView. Digits follow integerDigitRule with the data
 * source's length limit, and pointText always answers nullopt. A sign change needs a data source
 * that allows it, and a submission reaches the screen only when a delegate is set.
 */
#include "pads/UniversalIntegerPadView.h"

#include "pads/EntryRules.h"

namespace pads {

UniversalIntegerPadView::UniversalIntegerPadView(const EntryPadLists& lists, platform::Rect frame)
    : EntryPadView(lists, frame) {}

void UniversalIntegerPadView::layoutSections(double infoRatio, double gridRatio, platform::View& info,
                                             platform::View& grid, platform::View& keypad) {
    // The pad itself is the container in which the three sections stack.
    stackSections(info, infoRatio, grid, gridRatio, keypad, *this);
}

std::optional<std::string> UniversalIntegerPadView::digitText(const std::string& text,
                                                              const std::string& digit) {
    // The length is asked only when it decides; without a data source nothing can be appended.
    return integerDigitRule(text, digit, [this]() -> std::optional<std::int64_t> {
        if (dataSource_ == nullptr) {
            return std::nullopt;
        }
        return dataSource_->maximumEntryLength();
    });
}

std::optional<std::string> UniversalIntegerPadView::pointText(const std::string& text) {
    (void)text;
    return std::nullopt; // whole numbers only
}

bool UniversalIntegerPadView::signChangeAllowed() {
    // Without a data source, the sign never changes.
    return dataSource_ != nullptr && dataSource_->allowsSignChange();
}

void UniversalIntegerPadView::submit(const EntryList& inputs, const TextLists& options,
                                     const TextLists& multiLine) {
    // A submission without a delegate is dropped; otherwise the lists are passed on as they are.
    if (delegate_ != nullptr) {
        delegate_->entriesSubmitted(inputs, options, multiLine);
    }
}

} // namespace pads

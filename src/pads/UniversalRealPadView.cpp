/*
 * Supplies the decimal-entry rules to the shared EntryPadView hooks. Digits go through
 * realDigitRule with the data source's maximum length, and the point goes through pointRule. Sign
 * changes are allowed only when a data source exists and allows them, and submissions go to the
 * delegate. Without a data source, digits and sign changes are refused; without a delegate,
 * submissions are dropped.
 */
#include "pads/UniversalRealPadView.h"

#include "pads/EntryRules.h"

namespace pads {

UniversalRealPadView::UniversalRealPadView(const EntryPadLists& lists, platform::Rect frame)
    : EntryPadView(lists, frame) {}

void UniversalRealPadView::layoutSections(platform::View& info, double infoRatio, platform::View& grid,
                                          double gridRatio, platform::View& keypad,
                                          platform::View& container) {
    stackSections(info, infoRatio, grid, gridRatio, keypad, container);
}

std::optional<std::string> UniversalRealPadView::digitText(const std::string& text,
                                                           const std::string& digit) {
    // The limit is asked at every digit key; without a data source the key does nothing.
    if (dataSource_ == nullptr) {
        return std::nullopt;
    }
    return realDigitRule(text, digit, dataSource_->maximumEntryLength());
}

std::optional<std::string> UniversalRealPadView::pointText(const std::string& text) {
    return pointRule(text);
}

bool UniversalRealPadView::signChangeAllowed() {
    return dataSource_ != nullptr && dataSource_->allowsSignChange();
}

void UniversalRealPadView::submit(const EntryList& inputs, const TextLists& options,
                                  const TextLists& multiLine) {
    if (delegate_ != nullptr) {
        delegate_->entriesSubmitted(inputs, options, multiLine);
    }
}

} // namespace pads

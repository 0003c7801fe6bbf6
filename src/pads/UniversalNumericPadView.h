#pragma once

#include "pads/PadProtocols.h"
#include "platform/graphics/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/View.h"

#include <memory>
#include <string>
#include <vector>

namespace pads {

// The digit keypad at the bottom of an entry pad: fifteen keys in four rows, whose titles are
// the key codes "7" "8" "9" "+/-" / "4" "5" "6" "C" / "1" "2" "3" "DEL" / "0" "." "🤔".
// It gives no meaning to any key: every press climbs the responder chain to the keypad, which
// hands the pressed key unchanged to its delegate (the pad that owns it). Rows and keys fit
// whatever size the keypad is given, with 1-point gaps between keys and between rows.
class UniversalNumericPadView : public platform::View {
public:
    // Builds the whole keypad with a zero frame; the owner places it with constraints.
    UniversalNumericPadView();
    explicit UniversalNumericPadView(platform::Rect frame);

    PadDataEntryDelegate* delegate() const { return delegate_; }
    // Not owned: the pad that owns the keypad.
    void setDelegate(PadDataEntryDelegate* delegate) { delegate_ = delegate; }

    // Hands the sender to the delegate unchanged; a press with no delegate is dropped.
    void keyPressed(platform::Object* sender);

protected:
    // Rows of keys shaped like `titles`; fontSizes and colors are read at the same indices.
    std::vector<std::vector<std::unique_ptr<platform::Button>>>
    makeKeyButtons(const std::vector<std::vector<std::string>>& titles,
                   const std::vector<std::vector<float>>& fontSizes,
                   const std::vector<std::vector<platform::Color>>& colors, const std::string& action);
    // Stacks the rows in the container, 1 point apart, all as high as the first.
    void layoutRows(const std::vector<platform::View*>& rows, platform::View& container);
    // Places the keys of one row side by side, 1 point apart, key j as wide as key 0 times widths[j].
    void layoutKeys(const std::vector<platform::Button*>& keys, const std::vector<float>& widths,
                    platform::View& row);

private:
    PadDataEntryDelegate* delegate_ = nullptr;
};

} // namespace pads

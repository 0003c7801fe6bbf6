/*
 * Builds the inspection entry screen with a three-coefficient pad and no method lists. The screen
 * names its method itself, so only the typed entries decide whether the steps screen follows.
 */
#include "screens/Zavontile_Quadratic_Inspection_abc_VC.h"

#include "screens/ScreenEntries.h"

namespace screens {

namespace {

std::unique_ptr<pads::UniversalIntegerPadView> makePad() {
    return std::make_unique<pads::UniversalIntegerPadView>(pads::EntryPadLists{
        .texts = {" ➘ ax² + bx ...  ➚ c + bx ... ", "🤔 for steps"},
        .polynomials = {{{"0", "0", "0"}}},
    });
}

} // namespace

Zavontile_Quadratic_Inspection_abc_VC::Zavontile_Quadratic_Inspection_abc_VC()
    : EntryScreen("Zavontile_Quadratic_Inspection_abc_Segue", makePad()) {}

void Zavontile_Quadratic_Inspection_abc_VC::entriesSubmitted(const pads::EntryList& inputs,
                                                             const pads::TextLists& options,
                                                             const pads::TextLists& multiLine) {
    (void)options;
    (void)multiLine;
    // The method is the literal " Inspection ", passed as written; nothing comes from the
    // multi-line choices.
    handOffTrinomial(inputs, " Inspection ");
}

} // namespace screens

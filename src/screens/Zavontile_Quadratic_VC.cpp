/*
 * Builds the trinomial entry screen from a pad of three coefficients and the method lists. A
 * submission hands the trinomial and the chosen method to the model.
 */
#include "screens/Zavontile_Quadratic_VC.h"

#include "screens/ScreenEntries.h"

namespace screens {

namespace {

std::unique_ptr<pads::UniversalIntegerPadView> makePad() {
    return std::make_unique<pads::UniversalIntegerPadView>(pads::EntryPadLists{
        .texts = {" ➘ ax² + bx ...  ➚ c + bx ... ", "🤔 for steps"},
        .polynomials = {{{"0", "0", "0"}}},
        .multiLine = {{{" grid or box ", " group "}}, {{" guess and check "}}},
    });
}

} // namespace

Zavontile_Quadratic_VC::Zavontile_Quadratic_VC() : EntryScreen("Zavontile_Quadratic_Segue", makePad()) {}

void Zavontile_Quadratic_VC::entriesSubmitted(const pads::EntryList& inputs, const pads::TextLists& options,
                                              const pads::TextLists& multiLine) {
    (void)options;
    // The trinomial and a method must both be present: the choice " group " gives the method
    // "group", and with no choice the screen stays as it is.
    handOffTrinomial(inputs, chosenMethod(multiLine));
}

} // namespace screens

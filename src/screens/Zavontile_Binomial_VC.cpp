/*
 * Builds the binomial entry screen's pad and turns a submission into a binomial that is handed to
 * the model without a method.
 */
#include "screens/Zavontile_Binomial_VC.h"

#include "screens/ScreenEntries.h"

namespace screens {

namespace {

std::unique_ptr<pads::UniversalIntegerPadView> makePad() {
    return std::make_unique<pads::UniversalIntegerPadView>(pads::EntryPadLists{
        .texts = {" ➘ descending     ➚ ascending ", "🤔 for steps"},
        .polynomials = {{{"0", "0"}}},
        .multiLine = {{{" ax² + b "}}, {{" ax² + bx ", " ax + b "}}},
    });
}

} // namespace

Zavontile_Binomial_VC::Zavontile_Binomial_VC() : EntryScreen("Zavontile_Binomial_Segue", makePad()) {}

void Zavontile_Binomial_VC::entriesSubmitted(const pads::EntryList& inputs, const pads::TextLists& options,
                                             const pads::TextLists& multiLine) {
    (void)options;
    // The chosen form text decides the exponents; with no selection there is nothing to read it
    // from, and the screen stays as it is.
    auto form = firstChoice(multiLine);
    if (!form) {
        return;
    }
    auto polynomial = binomialFromEntries(inputs, *form);
    if (!polynomial) {
        return;
    }
    // No method is passed, so the model keeps whatever method it held before.
    handOff(std::move(*polynomial));
}

} // namespace screens

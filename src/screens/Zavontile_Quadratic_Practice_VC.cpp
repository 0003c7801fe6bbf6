/*
 * Builds the practice screen: a pad with five levels, two method lists and a random trinomial
 * example. newExample draws a fresh trinomial for the chosen level. A submission goes to the model
 * together with the method chosen on the pad.
 */
#include "screens/Zavontile_Quadratic_Practice_VC.h"

#include "model/PracticeTrinomial.h"
#include "screens/ScreenEntries.h"

namespace screens {

namespace {

std::unique_ptr<pads::UniversalIntegerPracticePadView> makePad() {
    // An example is drawn at level 0 here, so the pad shows a problem before any level is picked.
    model::PracticeExample first = model::randomTrinomial(0, false);
    return std::make_unique<pads::UniversalIntegerPracticePadView>(pads::PracticePadLists{
        .texts = {"select level 😀 ...", "select method", "🤔 for steps"},
        .multiLine = {{{" grid or box ", " group "}}, {{" guess and check "}}},
        .flushOptions = model::noFlushOptions(),
        .levels = {"😀", "🙂", "😐", "🙁", "☹️"},
        .examples = pads::plainLines(first.text),
        .inputs = first.entry,
    });
}

} // namespace

Zavontile_Quadratic_Practice_VC::Zavontile_Quadratic_Practice_VC()
    : PracticeScreen("Zavontile_Quadratic_Practice_Segue", makePad()) {}

pads::Example Zavontile_Quadratic_Practice_VC::newExample(std::int64_t level, const pads::TextLists& options,
                                                          const pads::TextLists& multiLine) {
    (void)options;
    (void)multiLine;
    // The level is passed on as the pad gives it. The example's text becomes the shown lines and
    // its entry the prefilled cell.
    model::PracticeExample example = model::randomTrinomial(level, false);
    return {pads::plainLines(example.text), std::move(example.entry)};
}

void Zavontile_Quadratic_Practice_VC::entriesSubmitted(const pads::EntryList& inputs,
                                                       const pads::TextLists& options,
                                                       const pads::TextLists& multiLine) {
    (void)options;
    // chosenMethod drops the choice's outer characters, so " guess and check " becomes "guess and
    // check". With no choice, or an unreadable trinomial, nothing is handed off.
    handOffTrinomial(inputs, chosenMethod(multiLine));
}

} // namespace screens

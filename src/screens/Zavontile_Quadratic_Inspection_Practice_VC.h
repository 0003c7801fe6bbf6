#pragma once

#include "screens/PracticeScreens.h"

namespace screens {

// Random trinomials whose bracket has the leading coefficient 1, of three levels, factorised
// by inspection.
class Zavontile_Quadratic_Inspection_Practice_VC : public PracticeScreen {
public:
    Zavontile_Quadratic_Inspection_Practice_VC();

    // A new trinomial of the level (0 to 2); the options and choices play no part.
    pads::Example newExample(std::int64_t level, const pads::TextLists& options,
                             const pads::TextLists& multiLine) override;
    // Reads the example's coefficients and marker; the method is "Inspection". A submission
    // that cannot be read is ignored.
    void entriesSubmitted(const pads::EntryList& inputs, const pads::TextLists& options,
                          const pads::TextLists& multiLine) override;
};

} // namespace screens

#pragma once

#include "screens/PracticeScreens.h"

namespace screens {

// Random trinomials of five levels, factorised by the chosen method.
class Zavontile_Quadratic_Practice_VC : public PracticeScreen {
public:
    Zavontile_Quadratic_Practice_VC();

    // A new trinomial of the level (0 to 4); the options and the chosen method play no part.
    pads::Example newExample(std::int64_t level, const pads::TextLists& options,
                             const pads::TextLists& multiLine) override;
    // Reads the example's coefficients and marker and the chosen method; a submission that
    // cannot be read is ignored.
    void entriesSubmitted(const pads::EntryList& inputs, const pads::TextLists& options,
                          const pads::TextLists& multiLine) override;
};

} // namespace screens

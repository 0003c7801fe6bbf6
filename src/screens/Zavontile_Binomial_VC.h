#pragma once

#include "screens/EntryScreens.h"

namespace screens {

// Binomials in three forms, a·x² + b, a·x² + b·x and a·x + b, typed in either order of
// powers and factorised by a common factor or as a difference of squares.
class Zavontile_Binomial_VC : public EntryScreen {
public:
    Zavontile_Binomial_VC();

    // Reads the two coefficients, the order marker and the chosen form; the model's method
    // stays as it was. A submission with a coefficient that reads as no whole number is
    // ignored: the screen stays as it is.
    void entriesSubmitted(const pads::EntryList& inputs, const pads::TextLists& options,
                          const pads::TextLists& multiLine) override;
};

} // namespace screens

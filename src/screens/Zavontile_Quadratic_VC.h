#pragma once

#include "screens/EntryScreens.h"

namespace screens {

// The trinomial a·x² + b·x + c typed in either order of powers, factorised by the chosen
// method: grid or box, group, or guess and check.
class Zavontile_Quadratic_VC : public EntryScreen {
public:
    Zavontile_Quadratic_VC();

    // Reads the three coefficients and the order marker of the cell and the chosen method.
    // A submission with a coefficient that reads as no whole number, or without a method,
    // is ignored: the screen stays as it is.
    void entriesSubmitted(const pads::EntryList& inputs, const pads::TextLists& options,
                          const pads::TextLists& multiLine) override;
};

} // namespace screens

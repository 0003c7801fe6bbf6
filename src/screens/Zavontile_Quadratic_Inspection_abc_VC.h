#pragma once

#include "screens/EntryScreens.h"

namespace screens {

// The trinomial a·x² + b·x + c typed in either order of powers, factorised by inspection;
// there is no method to choose.
class Zavontile_Quadratic_Inspection_abc_VC : public EntryScreen {
public:
    Zavontile_Quadratic_Inspection_abc_VC();

    // Reads the three coefficients and the order marker; the method is " Inspection ". A
    // submission with a coefficient that reads as no whole number is ignored.
    void entriesSubmitted(const pads::EntryList& inputs, const pads::TextLists& options,
                          const pads::TextLists& multiLine) override;
};

} // namespace screens

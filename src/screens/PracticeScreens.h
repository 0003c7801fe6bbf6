#pragma once

#include "pads/UniversalIntegerPracticePadView.h"
#include "screens/MethodScreen.h"

namespace screens {

using PracticeScreen = MethodScreen<pads::UniversalIntegerPracticePadView, pads::IntegerPracticeDataSource>;

} // namespace screens

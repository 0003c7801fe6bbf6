#pragma once

#include "pads/UniversalIntegerPadView.h"
#include "screens/MethodScreen.h"

namespace screens {

using EntryScreen = MethodScreen<pads::UniversalIntegerPadView, pads::IntegerDataSource>;

} // namespace screens

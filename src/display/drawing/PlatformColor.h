#pragma once

#include "algebra/Vocabulary.h"
#include "platform/graphics/Color.h"

namespace display {

// The platform colour a display colour is drawn in: invisible and clear give the clear colour,
// every other colour the platform colour of the same name.
platform::Color uiColor(algebra::Color color);

// The colour that strokes and fills take: on our platform the same value as uiColor.
platform::Color cgColor(algebra::Color color);

} // namespace display

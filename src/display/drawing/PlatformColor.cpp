/*
 * Maps each display colour to the platform colour of the same name, with invisible and clear both
 * drawn as the clear colour; cgColor just forwards to uiColor.
 */
#include "display/drawing/PlatformColor.h"

namespace display {

platform::Color uiColor(algebra::Color color) {
    using algebra::Color;
    using P = platform::Color;
    switch (color) {
    case Color::invisible:
    case Color::clear:
        return P::clearColor();
    case Color::white:
        return P::whiteColor();
    case Color::black:
        return P::blackColor();
    case Color::light_gray:
        return P::lightGrayColor();
    case Color::gray:
        return P::grayColor();
    case Color::dark_gray:
        return P::darkGrayColor();
    case Color::red:
        return P::redColor();
    case Color::blue:
        return P::blueColor();
    case Color::green:
        return P::greenColor();
    case Color::cyan:
        return P::cyanColor();
    case Color::brown:
        return P::brownColor();
    case Color::magenta:
        return P::magentaColor();
    }
    // Reached only for a value outside the listed enumerators, such as one cast from an
    // out-of-range integer, which is then drawn black.
    return P::blackColor();
}

platform::Color cgColor(algebra::Color color) {
    return uiColor(color);
}

} // namespace display

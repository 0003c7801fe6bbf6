/*
 * Tests that display::uiColor maps each algebra colour to its named platform colour, with
 * invisible and clear both mapping to the clear colour. cgColor must give the same value as
 * uiColor for every listed colour.
 */
#include "display/drawing/PlatformColor.h"

#include <gtest/gtest.h>

using algebra::Color;
using P = platform::Color;

TEST(PlatformColor, EveryColourMapsToItsNamedPlatformColour) {
    const std::pair<Color, P> table[] = {
        {Color::invisible, P::clearColor()},
        {Color::white, P::whiteColor()},
        {Color::clear, P::clearColor()},
        {Color::black, P::blackColor()},
        {Color::light_gray, P::lightGrayColor()},
        {Color::gray, P::grayColor()},
        {Color::dark_gray, P::darkGrayColor()},
        {Color::red, P::redColor()},
        {Color::blue, P::blueColor()},
        {Color::green, P::greenColor()},
        {Color::cyan, P::cyanColor()},
        {Color::brown, P::brownColor()},
        {Color::magenta, P::magentaColor()},
    };
    for (const auto& [color, expected] : table) {
        // The raw value in the failure message identifies which colour did not match.
        EXPECT_EQ(display::uiColor(color), expected) << algebra::rawValue(color);
        EXPECT_EQ(display::cgColor(color), display::uiColor(color)) << algebra::rawValue(color);
    }
}

TEST(PlatformColor, InvisibleAndClearLeaveNoMark) {
    // invisible and clear both leave no mark, while white is a visible colour.
    EXPECT_TRUE(display::uiColor(Color::invisible).isClear());
    EXPECT_TRUE(display::cgColor(Color::clear).isClear());
    EXPECT_FALSE(display::uiColor(Color::white).isClear());
}

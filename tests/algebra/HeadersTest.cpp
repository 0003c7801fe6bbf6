/*
 * Checks that Algebra.h alone gives access to the colour raw values.
 */
#include <gtest/gtest.h>

#include "algebra/Algebra.h"

TEST(AlgebraHeaders, ColourRawValuesRoundTrip) {
    EXPECT_EQ(algebra::rawValue(algebra::Color::light_gray), "light gray");
    EXPECT_EQ(algebra::fromRawValue<algebra::Color>("dark gray"), algebra::Color::dark_gray);
}

#pragma once

#include <string>

namespace platform {

// A colour as red, green, blue and alpha components in [0, 1], compared exactly.
struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    static Color rgba(double red, double green, double blue, double alpha = 1) {
        return Color{red, green, blue, alpha};
    }
    static Color white(double white, double alpha = 1) { return Color{white, white, white, alpha}; }

    // The named colours the screens and the drawing code ask for.
    static Color clearColor() { return Color{0, 0, 0, 0}; }
    static Color whiteColor() { return Color{1, 1, 1, 1}; }
    static Color blackColor() { return Color{0, 0, 0, 1}; }
    static Color lightGrayColor() { return Color{2.0 / 3.0, 2.0 / 3.0, 2.0 / 3.0, 1}; }
    static Color grayColor() { return Color{0.5, 0.5, 0.5, 1}; }
    static Color darkGrayColor() { return Color{1.0 / 3.0, 1.0 / 3.0, 1.0 / 3.0, 1}; }
    static Color redColor() { return Color{1, 0, 0, 1}; }
    static Color greenColor() { return Color{0, 1, 0, 1}; }
    static Color blueColor() { return Color{0, 0, 1, 1}; }
    static Color cyanColor() { return Color{0, 1, 1, 1}; }
    static Color yellowColor() { return Color{1, 1, 0, 1}; }
    static Color magentaColor() { return Color{1, 0, 1, 1}; }
    static Color orangeColor() { return Color{1, 0.5, 0, 1}; }
    static Color purpleColor() { return Color{0.5, 0, 0.5, 1}; }
    static Color brownColor() { return Color{0.6, 0.4, 0.2, 1}; }

    Color withAlpha(double newAlpha) const { return Color{red, green, blue, newAlpha}; }
    // Fully transparent: drawing with it leaves no mark.
    bool isClear() const { return alpha == 0; }

    // Readable form for test messages: the colour's name when it is a named one, else rgba(...).
    std::string description() const;

    friend bool operator==(const Color&, const Color&) = default;
};

} // namespace platform

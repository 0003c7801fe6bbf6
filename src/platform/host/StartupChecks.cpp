/*
 * Checks through fontconfig, before the application starts, that text can be drawn at all and
 * which design faces are missing. checkFonts first sets fontconfig up, then lists every font with
 * its charset and looks for one that covers the digit '0'; if either step fails, it gives false
 * and a reason. Only after that does it list fonts by family for each design face, adding a
 * warning for each face that has no match. The deleter structs let unique_ptr release each
 * fontconfig pattern, object set and font set on every return path.
 */
#include "platform/host/StartupChecks.h"

#include "platform/text/FontFaces.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <string>
#include <string_view>

namespace platform {

namespace {

struct PatternFree {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct ObjectSetFree {
    void operator()(FcObjectSet* set) const { FcObjectSetDestroy(set); }
};
struct FontSetFree {
    void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};

// The fonts of the configuration pango draws with that match the pattern, with their charsets.
std::unique_ptr<FcFontSet, FontSetFree> listFonts(FcPattern* pattern) {
    // Each listed pattern carries only the family and the charset, which is all the callers read;
    // the object set is freed on return, while the caller owns the returned font set, which may be
    // null.
    std::unique_ptr<FcObjectSet, ObjectSetFree> objects(FcObjectSetBuild(FC_FAMILY, FC_CHARSET, nullptr));
    return std::unique_ptr<FcFontSet, FontSetFree>(FcFontList(nullptr, pattern, objects.get()));
}

bool hasFamily(std::string_view family) {
    // An empty pattern matches every font, so the family added below is the only filter.
    std::unique_ptr<FcPattern, PatternFree> pattern(FcPatternCreate());
    const std::string name(family);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    auto fonts = listFonts(pattern.get());
    // A list that fontconfig could not build counts as a missing family.
    return fonts && fonts->nfont > 0;
}

// Some font can draw a digit, the least every screen shows.
bool anyFontDrawsText() {
    // With nothing in the pattern, every font of the configuration is listed.
    std::unique_ptr<FcPattern, PatternFree> pattern(FcPatternCreate());
    auto fonts = listFonts(pattern.get());
    if (!fonts) {
        return false;
    }
    for (int i = 0; i < fonts->nfont; ++i) {
        FcCharSet* charset = nullptr;
        // A font whose pattern has no charset entry is skipped, not counted as drawing text.
        if (FcPatternGetCharSet(fonts->fonts[i], FC_CHARSET, 0, &charset) == FcResultMatch &&
            FcCharSetHasChar(charset, '0')) {
            return true;
        }
    }
    return false;
}

} // namespace

bool checkFonts(std::vector<std::string>& warnings, std::string& error) {
    if (!FcInit()) {
        error = "fontconfig cannot be set up, so no text can be drawn";
        return false;
    }
    // A false return leaves `warnings` as it was given, since the faces are only checked once some
    // font draws text.
    if (!anyFontDrawsText()) {
        error = "no font can draw text: fontconfig finds no usable fonts (install fonts-inter, "
                "fonts-dejavu-core and fonts-noto-color-emoji)";
        return false;
    }
    // Lines are appended to whatever the caller's vector already holds, one for each missing face.
    for (const FontFace& face : designFaces) {
        if (!hasFamily(face.family)) {
            warnings.push_back("font \"" + std::string(face.family) +
                               "\" is missing: its text is drawn in another face (install " +
                               std::string(face.package) + ")");
        }
    }
    return true;
}

} // namespace platform

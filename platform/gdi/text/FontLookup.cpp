/*
 * Turns a LOGFONT into a font file through fontconfig. Face names are first mapped through a
 * fixed, case-insensitive alias table; the resulting family, weight and slant are then matched
 * against the installed scalable fonts. The FontFile that comes back records the path and face
 * index, the family name to report, and whether bold or slant must be synthesised because the
 * matched file lacks them.
 */
#include "platform/gdi/text/FontLookup.h"

#include "platform/Exception.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

namespace fundara::platform {

namespace {

constexpr std::string_view kUserInterfaceFamily = "DejaVu Sans Condensed";

struct Alias {
    std::string_view faceName;
    std::string_view family;
};

// The keys are lower-case because lookups compare them against the lowered face name; the empty
// name also maps to the user-interface family.
constexpr std::array<Alias, 9> kAliases = {{
    {"", kUserInterfaceFamily},
    {"tahoma", kUserInterfaceFamily},
    {"ms sans serif", kUserInterfaceFamily},
    {"ms shell dlg", kUserInterfaceFamily},
    {"ms shell dlg 2", kUserInterfaceFamily},
    {"microsoft sans serif", kUserInterfaceFamily},
    {"segoe ui", kUserInterfaceFamily},
    {"system", kUserInterfaceFamily},
    {"arial", "Liberation Sans"},
}};

std::string lowered(std::string text) {
    // Characters go through unsigned char because std::tolower is undefined for negative values
    // other than EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

FcConfig* fontConfiguration() {
    // Initialised once; FcFini is registered for exit only after FcInit succeeds.
    static FcConfig* config = [] {
        if (!FcInit())
            throw Exception("The font library could not be initialised.");
        std::atexit(FcFini);
        return FcConfigGetCurrent();
    }();
    return config;
}

Pattern matchPattern(const std::string& family, int weight, bool italic) {
    Pattern request(FcPatternCreate());
    FcPatternAddString(request.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    // The weight is converted from the OpenType scale (400 normal, 700 bold) to fontconfig's own
    // scale.
    FcPatternAddInteger(request.get(), FC_WEIGHT, FcWeightFromOpenType(weight));
    FcPatternAddInteger(request.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(request.get(), FC_SCALABLE, FcTrue);
    // Both substitution steps run before FcFontMatch to fill in the defaults the match relies on;
    // the match may still return null.
    FcConfigSubstitute(fontConfiguration(), request.get(), FcMatchPattern);
    FcDefaultSubstitute(request.get());
    FcResult result = FcResultNoMatch;
    return Pattern(FcFontMatch(fontConfiguration(), request.get(), &result));
}

std::string stringOf(FcPattern* pattern, const char* key) {
    FcChar8* value = nullptr;
    // The string belongs to the pattern and is copied out; a missing key gives an empty string.
    return FcPatternGetString(pattern, key, 0, &value) == FcResultMatch ? reinterpret_cast<char*>(value) : "";
}

// A font file names its family in several ways ("DejaVu Sans" and "DejaVu Sans Condensed");
// the one asked for is the one to report.
std::string familyOf(FcPattern* pattern, const std::string& requested) {
    FcChar8* value = nullptr;
    for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &value) == FcResultMatch; ++i)
        if (lowered(reinterpret_cast<char*>(value)) == lowered(requested))
            return requested;
    return stringOf(pattern, FC_FAMILY);
}

int integerOf(FcPattern* pattern, const char* key, int fallback) {
    int value = fallback;
    // The fallback is left in place when the key is missing or holds another type.
    FcPatternGetInteger(pattern, key, 0, &value);
    return value;
}

} // namespace

std::string FamilyForFaceName(const std::string& faceName) {
    const std::string key = lowered(faceName);
    for (const Alias& alias : kAliases)
        if (alias.faceName == key)
            return std::string(alias.family);
    return faceName;
}

FontFile LookupFont(const LOGFONT& logFont) {
    // lfFaceName need not be NUL-terminated, so its length is bounded by LF_FACESIZE.
    const std::string family = FamilyForFaceName(std::string(logFont.lfFaceName, strnlen(logFont.lfFaceName, LF_FACESIZE)));
    const int weight = logFont.lfWeight == FW_DONTCARE ? int(FW_NORMAL) : int(logFont.lfWeight);
    const Pattern match = matchPattern(family, weight, logFont.lfItalic != 0);
    FontFile file;
    if (match)
        file.path = stringOf(match.get(), FC_FILE);
    if (file.path.empty())
        throw Exception("No font was found for \"" + family + "\".");
    file.index = integerOf(match.get(), FC_INDEX, 0);
    file.family = familyOf(match.get(), family);
    // Bold is synthesised only when at least 600 was asked for and the matched file is lighter
    // than demibold. Slant is synthesised only when italic was asked for and the file is upright,
    // so an italic or oblique file is not slanted again.
    file.emboldened = weight >= 600 && integerOf(match.get(), FC_WEIGHT, FC_WEIGHT_REGULAR) < FC_WEIGHT_DEMIBOLD;
    file.slanted = logFont.lfItalic && integerOf(match.get(), FC_SLANT, FC_SLANT_ROMAN) == FC_SLANT_ROMAN;
    return file;
}

} // namespace fundara::platform

/*
 * Keeps every registered picture in one list for the whole process and finds a picture by name for
 * a wanted width.
 */
#include "framework/Resources.h"

#include "platform/system/TextCase.h"

#include <cstdlib>
#include <vector>

namespace fundara::framework {

namespace {

// A function-local static, so the list exists on first use whatever the order in which other
// statics start.
std::vector<ResourcePicture>& registered() {
    static std::vector<ResourcePicture> pictures;
    return pictures;
}

} // namespace

void RegisterResources(std::span<const ResourcePicture> pictures) {
    // Entries are appended as given, so registering the same picture twice keeps both. The
    // pointers FindResource returns point into this vector, so a later call that grows it can move
    // them.
    registered().insert(registered().end(), pictures.begin(), pictures.end());
}

const ResourcePicture* FindResource(std::string_view name, int preferredWidth) {
    const ResourcePicture* best = nullptr;
    for (const ResourcePicture& picture : registered()) {
        if (!platform::EqualsIgnoringCase(picture.name, name))
            continue;
        // Strict less-than keeps the earlier entry on a tie: with widths 16 and 32 and a wanted
        // width of 24, both are 8 away and 16 wins. With 0 the narrowest picture wins.
        if (!best || std::abs(picture.width - preferredWidth) < std::abs(best->width - preferredWidth))
            best = &picture;
    }
    return best;
}

} // namespace fundara::framework

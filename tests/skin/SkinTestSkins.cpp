/*
 * Builds skin files for tests. Numbered makes a 24-bit bitmap whose pixels hold their own
 * coordinates, so pixel (3, 2) is 0x0203. AddBitmap stores a bitmap in a record set as BMP bytes.
 * WriteSkin deflates the set's record file into a SKINDATA.SK2 entry and writes it as an .ssk
 * archive in a scratch folder.
 */
#include "SkinTestSkins.h"

#include "platform/gdi/BmpCodec.h"
#include "tools/fundara-skin/SkinArchiveWriter.h"

namespace fundara::skin::test {

platform::Bitmap Numbered(int width, int height) {
    platform::Bitmap bitmap(width, height, platform::PixelFormat::Bits24);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.Set(x, y, platform::Pixel(x | (y << 8)));
    return bitmap;
}

void AddBitmap(RecordSet& set, const std::string& key, const platform::Bitmap& bitmap) {
    set.Add(key, Sk2RecordType::Bitmap, platform::EncodeBmp24(bitmap));
}

std::string WriteSkin(const ScratchFolder& folder, const RecordSet& set, const std::string& password) {
    // The counter gives each call in the test program a new file name, so skins written into the
    // same folder never overwrite each other.
    static int count = 0;
    const auto archive = tools::WriteSkinArchive(tools::DeflateEntry("SKINDATA.SK2", set.File()), password);
    return folder.Write("skin" + std::to_string(count++) + ".ssk", archive).string();
}

} // namespace fundara::skin::test

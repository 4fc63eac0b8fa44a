/*
 * Owns the loaded skin file and answers typed lookups by turning each key into its name with
 * KeyName. While nothing is loaded, every lookup falls back to -1, false or null. Load drops the
 * previous skin, prepares transparency once for the new bitmaps, and then calls the change
 * handler.
 */
#include "skin/TsuiSkinReader.h"

#include <filesystem>
#include <system_error>

namespace fundara::skin {

void TsuiSkinReader::Load(const std::string& fileName, const std::string& password) {
    // The old skin is cleared first, so if the constructor below throws, the reader is left empty
    // and not ready, and the exception skips the handler call.
    fileReader_.reset();
    ready_ = false;
    std::error_code unreadable;
    // A path that cannot be checked counts as absent through the error_code instead of throwing.
    // The handler still runs, with the reader empty.
    if (std::filesystem::exists(fileName, unreadable)) {
        fileReader_ = std::make_unique<Tsk2SkinFileReader>(fileName, password);
        Prepare();
        ready_ = true;
    }
    if (onChanged_)
        onChanged_();
}

// Pixels of the transparent colour are background in every bitmap, except in the track bar, whose
// background is painted in the form's colour once here.
void TsuiSkinReader::Prepare() {
    // The colour is read from the file just loaded, because fileReader_ is already set when
    // Prepare runs.
    const auto transparent = platform::COLORREF(GetColor(SkinColor::TransColor));
    fileReader_->SetTransparentColor(transparent);
    // The track bar also received the transparent flag above, but its pixels of that colour are
    // replaced with FormColor, so none of them drop out.
    if (platform::Bitmap* trackBar = fileReader_->FindBitmap(KeyName(SkinBitmap::TrackBar)))
        platform::ReplaceColor(*trackBar, transparent, platform::COLORREF(GetColor(SkinColor::FormColor)));
}

int32_t TsuiSkinReader::GetColor(SkinColor key) const {
    return fileReader_ ? fileReader_->GetIntegerValue(KeyName(key)) : -1;
}

int32_t TsuiSkinReader::GetInteger(SkinInteger key) const {
    return fileReader_ ? fileReader_->GetIntegerValue(KeyName(key)) : -1;
}

const platform::Bitmap* TsuiSkinReader::GetBitmap(SkinBitmap key) const {
    return fileReader_ ? fileReader_->FindBitmap(KeyName(key)) : nullptr;
}

bool TsuiSkinReader::GetFlag(SkinFlag key) const {
    return fileReader_ && fileReader_->GetFlagValue(KeyName(key));
}

} // namespace fundara::skin

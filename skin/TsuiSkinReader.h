#pragma once

#include "platform/gdi/Bitmap.h"
#include "skin/SkinKeys.h"
#include "skin/Tsk2SkinFileReader.h"

#include <functional>
#include <memory>
#include <string>

namespace fundara::skin {

// The loaded skin: typed lookups by key, answering absent keys with -1, false or no bitmap.
class TsuiSkinReader {
public:
    using ChangedHandler = std::function<void()>;

    // Loads the skin file; a file that does not exist leaves the reader empty and not ready. A
    // file that does not load throws its error and leaves the reader empty, without OnChanged.
    void Load(const std::string& fileName, const std::string& password);

    bool Ready() const { return ready_; }
    const Tsk2SkinFileReader* FileReader() const { return fileReader_.get(); }
    void SetOnChanged(ChangedHandler handler) { onChanged_ = std::move(handler); }

    int32_t GetColor(SkinColor key) const;
    int32_t GetInteger(SkinInteger key) const;
    // The reader keeps the bitmap.
    const platform::Bitmap* GetBitmap(SkinBitmap key) const;
    bool GetFlag(SkinFlag key) const;

private:
    void Prepare();

    std::unique_ptr<Tsk2SkinFileReader> fileReader_;
    bool ready_ = false;
    ChangedHandler onChanged_;
};

} // namespace fundara::skin

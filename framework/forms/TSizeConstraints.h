#pragma once

#include "framework/classes/TPersistent.h"
#include "framework/classes/TypeInfo.h"

namespace fundara::framework {

// The smallest and largest size a form may take, by program or by the user's dragging; 0 is no
// limit.
class TSizeConstraints : public TPersistent {
    FUNDARA_CLASS()
public:
    int MinWidth() const { return minWidth_; }
    void SetMinWidth(int Value) { Change(minWidth_, Value); }
    int MinHeight() const { return minHeight_; }
    void SetMinHeight(int Value) { Change(minHeight_, Value); }
    int MaxWidth() const { return maxWidth_; }
    void SetMaxWidth(int Value) { Change(maxWidth_, Value); }
    int MaxHeight() const { return maxHeight_; }
    void SetMaxHeight(int Value) { Change(maxHeight_, Value); }

    // A size brought within the limits; a maximum below the minimum gives way to it.
    int ConstrainWidth(int width) const { return Constrain(width, minWidth_, maxWidth_); }
    int ConstrainHeight(int height) const { return Constrain(height, minHeight_, maxHeight_); }

    void Assign(const TPersistent& Source) override;

    TNotifyEvent OnChange;

private:
    static int Constrain(int size, int minimum, int maximum);
    void Change(int& field, int value);

    int minWidth_ = 0;
    int minHeight_ = 0;
    int maxWidth_ = 0;
    int maxHeight_ = 0;
};

} // namespace fundara::framework

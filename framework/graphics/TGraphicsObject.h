#pragma once

#include "framework/classes/TPersistent.h"

namespace fundara::framework {

// A font, brush or pen: a set of properties behind one platform handle, made on first use and
// dropped whenever a property changes. Whoever uses it (a canvas, a control) hears of each
// change through OnChange.
class TGraphicsObject : public TPersistent {
    FUNDARA_CLASS()
public:
    TNotifyEvent OnChange;

protected:
    void Changed();
    // Drops the handle so that the next use makes one with the new properties.
    virtual void ReleaseHandle() = 0;
};

} // namespace fundara::framework

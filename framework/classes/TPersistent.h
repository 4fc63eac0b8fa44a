#pragma once

#include "framework/classes/TObject.h"

namespace fundara::framework {

// An object whose published state can be copied from another and read from a layout.
class TPersistent : public TObject {
    FUNDARA_CLASS()
public:
    // Copies the state of `Source`; a class that cannot take it throws Exception
    // ("Cannot assign a TFont to a TBrush").
    virtual void Assign(const TPersistent& Source);
};

} // namespace fundara::framework

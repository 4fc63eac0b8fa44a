#pragma once

#include "framework/classes/TSet.h"
#include "framework/classes/TypeInfo.h"
#include "platform/ApiTypes.h"

#include <functional>

namespace fundara::framework {

enum TMouseButton { mbLeft, mbRight, mbMiddle };
enum TShiftStateFlag { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftStateFlag>;
enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TAnchorKind { akLeft, akTop, akRight, akBottom };
using TAnchors = TSet<TAnchorKind>;

// What a modal form answers: the platform's dialog-box command numbers.
enum TModalResultValue {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7
};
// mrOk... as a layout names them.
const TIdentInfo& ModalResultIdents();

using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TKeyEvent = std::function<void(TObject* Sender, platform::WORD& Key, TShiftState Shift)>;
// The character is a code point; a handler that sets it to 0 swallows it.
using TKeyPressEvent = std::function<void(TObject* Sender, char32_t& Key)>;

// The modifier keys and mouse buttons held now.
TShiftState CurrentShiftState();
// The state a mouse message's key flags carry.
TShiftState ShiftStateFromMouseKeys(platform::WPARAM keys);

const TEnumInfo& AlignInfo();
const TEnumInfo& AnchorKindInfo();

} // namespace fundara::framework

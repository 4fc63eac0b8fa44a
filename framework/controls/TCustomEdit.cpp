/*
 * Wraps the platform's EDIT window as a text field. Each property is kept in a field and also sent
 * to the window whenever a handle exists. CreateParams and CreateWindowHandle apply the stored
 * values again each time the window is built. Password character and border style can only be set
 * at creation, so changing them recreates the window. Selection and clipboard calls are messages
 * to the live window. EN_CHANGE notifications arrive as CN_COMMAND and become Change and OnChange.
 */
#include "framework/controls/TCustomEdit.h"

#include "framework/classes/TClassBuilder.h"
#include "platform/Windowing.h"
#include "platform/controls/ControlStyles.h"

namespace fundara::framework {

using namespace platform;

// A function-local static built on first call; the names are listed in the order of the
// TBorderStyle values.
const TEnumInfo& BorderStyleInfo() {
    static const TEnumInfo info{"TBorderStyle", {"bsNone", "bsSingle"}};
    return info;
}

// Each published property pairs a getter with the setter that stores it and updates the window.
FUNDARA_DEFINE_CLASS(TCustomEdit, [] {
    return TClassBuilder<TCustomEdit>("TCustomEdit", &TWinControl::StaticClass())
        .Boolean("AutoSelect", &TCustomEdit::AutoSelect, &TCustomEdit::SetAutoSelect)
        .Enumeration("BorderStyle", BorderStyleInfo(), &TCustomEdit::BorderStyle,
                     &TCustomEdit::SetBorderStyle)
        .Integer("MaxLength", "Integer", &TCustomEdit::MaxLength, &TCustomEdit::SetMaxLength)
        .Boolean("ReadOnly", &TCustomEdit::ReadOnly, &TCustomEdit::SetReadOnly)
        .String("Text", &TCustomEdit::Text, &TCustomEdit::SetText, "TCaption")
        .Event("OnChange", &TCustomEdit::OnChange)
        .Build();
})

FUNDARA_DEFINE_CLASS(TEdit, [] {
    // TEdit adds nothing to TCustomEdit but being marked Creatable.
    return TClassBuilder<TEdit>("TEdit", &TCustomEdit::StaticClass()).Creatable().Build();
})

TCustomEdit::TCustomEdit(TComponent* AOwner) : TWinControl(AOwner) {
    SetBounds(0, 0, 121, 21);
    SetTabStop(true);
    SetColor(clWindow);
}

void TCustomEdit::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    Params.WinClassName = "EDIT";
    // ES_AUTOHSCROLL lets text run past the visible width. The read-only and password bits come
    // from the fields, so a recreated window keeps them.
    Params.Style |= ES_AUTOHSCROLL | (readOnly_ ? ES_READONLY : 0) | (passwordChar_ ? ES_PASSWORD : 0);
    // A single border becomes the sunken client edge.
    if (borderStyle_ == bsSingleBorder)
        Params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TCustomEdit::CreateWindowHandle() {
    TWinControl::CreateWindowHandle();
    // A new window has the default limit, so the stored one is sent after every creation. A limit
    // of 0 asks the control for its default maximum.
    SendMessage(Handle(), EM_LIMITTEXT, WPARAM(maxLength_), 0);
    if (passwordChar_)
        SendMessage(Handle(), EM_SETPASSWORDCHAR, WPARAM(passwordChar_), 0);
}

void TCustomEdit::SetMaxLength(int Value) {
    maxLength_ = Value;
    // Without a handle the value is only stored, and CreateWindowHandle applies it later.
    if (HandleAllocated())
        SendMessage(Handle(), EM_LIMITTEXT, WPARAM(Value), 0);
}

void TCustomEdit::SetReadOnly(bool Value) {
    readOnly_ = Value;
    if (HandleAllocated())
        SendMessage(Handle(), EM_SETREADONLY, Value, 0);
}

void TCustomEdit::SetPasswordChar(char32_t Value) {
    // An equal value returns early, so the window is not rebuilt for nothing.
    if (Value == passwordChar_)
        return;
    passwordChar_ = Value;
    // ES_PASSWORD is a creation style, so the window is rebuilt and picks up the new character.
    RecreateWnd();
}

void TCustomEdit::SetBorderStyle(TBorderStyle Value) {
    if (Value == borderStyle_)
        return;
    borderStyle_ = Value;
    RecreateWnd();
}

bool TCustomEdit::Modified() {
    // Reports false when no handle exists, instead of creating one.
    return HandleAllocated() && SendMessage(Handle(), EM_GETMODIFY, 0, 0) != 0;
}

void TCustomEdit::SetModified(bool Value) {
    SendMessage(Handle(), EM_SETMODIFY, Value, 0);
}

std::pair<int, int> TCustomEdit::Selection() {
    DWORD start = 0, end = 0;
    // EM_GETSEL gives an exclusive end: selecting "ell" in "hello" gives start 1 and end 4.
    SendMessage(Handle(), EM_GETSEL, WPARAM(&start), LPARAM(&end));
    return {int(start), int(end)};
}

int TCustomEdit::SelStart() {
    return Selection().first;
}

int TCustomEdit::SelLength() {
    const auto [start, end] = Selection();
    // With the example above, 4 - 1 = 3.
    return end - start;
}

void TCustomEdit::SetSelStart(int Value) {
    // The same start and end collapse the selection to a caret at Value.
    SendMessage(Handle(), EM_SETSEL, WPARAM(Value), LPARAM(Value));
}

void TCustomEdit::SetSelLength(int Value) {
    const int start = SelStart();
    // Keeps the current start: with start 2 and Value 3, characters 2 to 5 are selected.
    SendMessage(Handle(), EM_SETSEL, WPARAM(start), LPARAM(start + Value));
}

void TCustomEdit::SelectAll() {
    // A start of 0 and an end of -1 select the whole text.
    SendMessage(Handle(), EM_SETSEL, 0, -1);
}
void TCustomEdit::CopyToClipboard() {
    SendMessage(Handle(), WM_COPY, 0, 0);
}
void TCustomEdit::CutToClipboard() {
    SendMessage(Handle(), WM_CUT, 0, 0);
}
void TCustomEdit::PasteFromClipboard() {
    SendMessage(Handle(), WM_PASTE, 0, 0);
}
void TCustomEdit::Undo() {
    SendMessage(Handle(), EM_UNDO, 0, 0);
}

void TCustomEdit::Change() {
    if (OnChange)
        OnChange(this);
}

// A multi-line field keeps its selection on entry: it decides itself what entering selects.
bool TCustomEdit::HandleMessage(TMessage& Message) {
    switch (Message.Msg) {
    case CN_COMMAND:
        // Changes are ignored while streaming, so loading Text fires no OnChange. Every CN_COMMAND
        // counts as handled, not only EN_CHANGE.
        if (HIWORD(Message.WParam) == EN_CHANGE && !HasState(csLoading))
            Change();
        return true;
    case CM_ENTER: {
        // The style is read from the live window because a descendant's CreateParams may add
        // ES_MULTILINE.
        const bool multiLine = (GetWindowLong(Handle(), GWL_STYLE) & ES_MULTILINE) != 0;
        // GetKeyState is negative while the left button is down. Entering by a click therefore
        // keeps the caret where the click puts it.
        if (autoSelect_ && !multiLine && GetKeyState(VK_LBUTTON) >= 0)
            SelectAll();
        return TWinControl::HandleMessage(Message);
    }
    default:
        return TWinControl::HandleMessage(Message);
    }
}

} // namespace fundara::framework

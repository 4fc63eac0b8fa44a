/*
 * Keeps the program-wide record of its forms, the active form and the focused control. Forms
 * report their changes through the calls below, and events fire only when a value actually
 * changes.
 */
#include "framework/forms/TScreen.h"

#include "framework/classes/TClassBuilder.h"
#include "framework/controls/Cursors.h"
#include "framework/forms/TCustomForm.h"
#include "platform/Windowing.h"

#include <algorithm>

namespace fundara::framework {

using namespace platform;

FUNDARA_DEFINE_CLASS(TScreen,
                     [] { return TClassBuilder<TScreen>("TScreen", &TComponent::StaticClass()).Build(); })

TScreen* Screen() {
    // Made on first call and shared by every caller.
    static TScreen screen(nullptr);
    return &screen;
}

void TScreen::SetCursor(int Value) {
    cursor_ = Value;
    // The new cursor takes effect at once, not only at the next mouse move.
    platform::SetCursor(CursorHandle(Value));
}

TScreen::TScreen(TComponent* AOwner) : TComponent(AOwner) {}

int TScreen::Width() const {
    return GetSystemMetrics(SM_CXSCREEN);
}

int TScreen::Height() const {
    return GetSystemMetrics(SM_CYSCREEN);
}

void TScreen::AddForm(TCustomForm* form) {
    forms_.push_back(form);
}

void TScreen::RemoveForm(TCustomForm* form) {
    // Every copy of the pointer is removed.
    std::erase(forms_, form);
    if (form != activeForm_)
        return;
    activeForm_ = nullptr;
    // OnActiveControlChange fires before OnActiveFormChange here.
    SetActiveControl(nullptr);
    if (OnActiveFormChange)
        OnActiveFormChange(this);
}

void TScreen::FormActivated(TCustomForm* form) {
    if (form == activeForm_)
        return;
    activeForm_ = form;
    if (OnActiveFormChange)
        OnActiveFormChange(this);
    // OnActiveFormChange fires before the active control is updated, so its handler still sees the
    // old ActiveControl.
    SetActiveControl(form->ActiveControl());
}

// Only the active form's focus is the screen's.
void TScreen::FocusChanged(TCustomForm* form, TWinControl* control) {
    if (form == activeForm_)
        SetActiveControl(control);
}

void TScreen::ForgetControl(TWinControl* control) {
    if (control == activeControl_)
        activeControl_ = nullptr;
}

void TScreen::SetActiveControl(TWinControl* control) {
    if (control == activeControl_)
        return;
    activeControl_ = control;
    if (OnActiveControlChange)
        OnActiveControlChange(this);
}

} // namespace fundara::framework

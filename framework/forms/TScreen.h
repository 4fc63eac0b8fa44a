#pragma once

#include "framework/classes/TComponent.h"

#include <vector>

namespace fundara::framework {

class TCustomForm;
class TWinControl;

// The desktop as the program sees it: its size, the program's forms, the active one and the
// control that has the focus in it. Forms enter the list as they are made and leave it as they go.
class TScreen : public TComponent {
    FUNDARA_CLASS()
public:
    explicit TScreen(TComponent* AOwner);

    int Width() const;
    int Height() const;
    // The pointer over all the program's forms, shown at once (crHourGlass while a long job
    // runs); crDefault gives each control its own again from the next mouse move.
    int Cursor() const { return cursor_; }
    void SetCursor(int Value);

    int FormCount() const { return int(forms_.size()); }
    TCustomForm* Forms(int index) const { return forms_.at(size_t(index)); }
    TCustomForm* ActiveForm() const { return activeForm_; }
    TWinControl* ActiveControl() const { return activeControl_; }

    // Called by the forms.
    void AddForm(TCustomForm* form);
    void RemoveForm(TCustomForm* form);
    void FormActivated(TCustomForm* form);
    void FocusChanged(TCustomForm* form, TWinControl* control);
    void ForgetControl(TWinControl* control);

    TNotifyEvent OnActiveFormChange;
    TNotifyEvent OnActiveControlChange;

private:
    void SetActiveControl(TWinControl* control);

    std::vector<TCustomForm*> forms_;
    TCustomForm* activeForm_ = nullptr;
    TWinControl* activeControl_ = nullptr;
    int cursor_ = 0;
};

// The one screen object of the program.
TScreen* Screen();

} // namespace fundara::framework

#pragma once

#include "framework/controls/TWinControl.h"
#include "framework/forms/TSizeConstraints.h"
#include "framework/graphics/TIcon.h"
#include "platform/window/MessageRecords.h"

namespace fundara::framework {

class TMainMenu;

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = TSet<TBorderIcon>;
enum TPosition { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter };
enum TCloseAction { caNone, caHide, caFree, caMinimize };
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
// Multiple-document frames and children are not made by this framework: a form asking to be
// one is refused.
enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };

// A top-level window holding controls: its frame, its caption, the control that has the focus
// inside it (entering and leaving controls as the focus moves), and the dialog keys: Tab and
// Shift+Tab move through the tab order, Enter and Escape go to the default and cancel buttons
// when the focused control does not take them.
class TCustomForm : public TWinControl {
    FUNDARA_CLASS()
public:
    explicit TCustomForm(TComponent* AOwner);
    ~TCustomForm() override;

    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle Value);
    TBorderIcons BorderIcons() const { return borderIcons_; }
    void SetBorderIcons(TBorderIcons Value);
    TPosition Position() const { return position_; }
    void SetPosition(TPosition Value) { position_ = Value; }
    // The client area's size; the window is as much larger as its frame needs.
    int FormClientWidth() const { return ClientWidth(); }
    int FormClientHeight() const { return ClientHeight(); }
    void SetClientWidth(int Value);
    void SetClientHeight(int Value);
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool Value) { keyPreview_ = Value; }
    TFormStyle FormStyle() const { return formStyle_; }
    void SetFormStyle(TFormStyle Value);
    // The window's own state once it exists (the user may have minimised it), else the stored one.
    TWindowState WindowState() const;
    void SetWindowState(TWindowState Value);
    TSizeConstraints* Constraints() { return &constraints_; }
    // The screen resolution the layout was drawn at; with Scaled, a layout drawn at another one
    // is scaled to the screen's as it is loaded.
    int PixelsPerInch() const { return pixelsPerInch_; }
    void SetPixelsPerInch(int Value) { pixelsPerInch_ = Value; }
    bool Scaled() const { return scaled_; }
    void SetScaled(bool Value) { scaled_ = Value; }
    // Scroll bars appear when controls stand beyond the client area, and scroll them into view.
    bool AutoScroll() const { return autoScroll_; }
    void SetAutoScroll(bool Value);
    // How far the controls are scrolled: the client area shows this point of the whole at its top left.
    platform::POINT ScrollOffset() const { return scrollOffset_; }
    // The window's icon, big and small; while it is empty the window reports the application's.
    TIcon* Icon() { return &icon_; }

    // The menu on the form's menu bar; null for none. The form does not own it.
    TMainMenu* Menu() const { return menu_; }
    void SetMenu(TMainMenu* Value);
    // Clicks the item of the form's menus (its main menu, then the popup menus it owns) whose
    // shortcut the key makes with the modifiers; answers whether one was clicked.
    virtual bool IsShortCut(platform::WORD Key, TShiftState Shift);

    TWinControl* ActiveControl() const { return activeControl_; }
    void SetActiveControl(TWinControl* Control);
    // Called as a control inside the form receives the focus: the controls it leaves get their
    // exit, the ones it enters their enter notification.
    void SetFocusedControl(TWinControl* Control);
    // A control going away is forgotten before its window goes, so no exit reaches it.
    void ForgetControl(TWinControl* Control);

    void Show();
    void Hide() { SetVisible(false); }
    // Asks OnCloseQuery, then OnClose for what to do: hide, minimise, free, or nothing. Closing
    // the main form ends the application; closing a modal form ends its modal loop.
    void Close();
    bool CloseQuery();
    // Shows the form with every other form disabled until ModalResult is set (by a button's
    // ModalResult or by closing, which gives mrCancel); answers it with the form hidden again.
    int ShowModal();
    bool Modal() const { return modal_; }
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int Value) { modalResult_ = Value; }
    // Frees the form once the message being handled is done with: the application's loop deletes
    // it, never a procedure of its own window. The form must have been made with new.
    void Release();
    platform::RECT ClientRect() const override;

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;

protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateWindowHandle() override;
    bool HandleMessage(TMessage& Message) override;
    void Loaded() override;
    void DestroyWnd() override;
    void ControlsArranged() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    void SendIcons();
    platform::LRESULT IconFor(platform::WPARAM kind);
    void ShowMenuOnBar();
    bool MenuCommand(TMessage& Message);
    platform::SIZE FrameExtra() const;
    void FocusActiveControl();
    bool DialogKey(TMessage& Message);
    void Activated(bool active);
    void ConstrainSize(platform::MINMAXINFO& info) const;
    void ApplyConstraints();
    void ScaleToScreen();
    void UpdateScrollBars();
    void ScrollTo(platform::POINT offset);
    bool Scroll(int bar, platform::WORD request);
    // Ends the modal loop unless OnCloseQuery or OnClose keeps the form open.
    void CloseModal();

    TFormBorderStyle borderStyle_ = bsSizeable;
    TBorderIcons borderIcons_{biSystemMenu, biMinimize, biMaximize};
    TPosition position_ = poDesigned;
    bool keyPreview_ = false;
    TFormStyle formStyle_ = fsNormal;
    TWindowState windowState_ = wsNormal;
    TSizeConstraints constraints_;
    int pixelsPerInch_ = ScreenPixelsPerInch;
    bool scaled_ = true;
    bool autoScroll_ = true;
    bool updatingScrollBars_ = false;
    platform::POINT scrollOffset_{0, 0};
    bool modal_ = false;
    int modalResult_ = 0;
    int clientWidth_ = -1;
    int clientHeight_ = -1;
    TWinControl* activeControl_ = nullptr;
    TWinControl* focusedControl_ = nullptr;
    TIcon icon_;
    TIcon smallIcon_;
    TMainMenu* menu_ = nullptr;
};

class TForm : public TCustomForm {
    FUNDARA_CLASS()
public:
    using TCustomForm::TCustomForm;
};

} // namespace fundara::framework

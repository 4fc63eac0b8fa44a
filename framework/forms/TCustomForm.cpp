/*
 * Implements the top-level form on top of TWinControl: it registers the published properties,
 * turns border style, border icons and form style into window styles, keeps the client size right
 * across the frame, and scales the layout to the screen when loaded. Each form joins the
 * Application and Screen lists when it is made and leaves them in its destructor. Focus changes
 * come in through SetFocusedControl, which sends CM_EXIT and CM_ENTER along the parent chains.
 * Show, Close and ShowModal drive visibility, and ShowModal pumps Application()->HandleMessage
 * until a modal result is set. Release defers deletion through CM_RELEASE and
 * Application::FreeLater, so the form outlives the handler that is running.
 */
#include "framework/forms/TCustomForm.h"

#include "framework/SysUtils.h"
#include "framework/classes/TClassBuilder.h"
#include "framework/forms/TApplication.h"
#include "framework/forms/TScreen.h"
#include "framework/graphics/Scaling.h"
#include "framework/menus/TMainMenu.h"
#include "framework/menus/TPopupMenu.h"
#include "platform/Windowing.h"
#include "platform/window/FrameGeometry.h"

#include <algorithm>

namespace fundara::framework {

using namespace platform;

namespace {

const TEnumInfo borderStyleInfo{
    "TFormBorderStyle", {"bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow", "bsSizeToolWin"}};
const TEnumInfo borderIconInfo{"TBorderIcon", {"biSystemMenu", "biMinimize", "biMaximize", "biHelp"}};
const TEnumInfo positionInfo{
    "TPosition", {"poDesigned", "poDefault", "poDefaultPosOnly", "poDefaultSizeOnly", "poScreenCenter"}};
const TEnumInfo formStyleInfo{"TFormStyle", {"fsNormal", "fsMDIChild", "fsMDIForm", "fsStayOnTop"}};
const TEnumInfo windowStateInfo{"TWindowState", {"wsNormal", "wsMinimized", "wsMaximized"}};

// wsNormal and any value not listed fall to SW_SHOWNORMAL, which also restores a minimized or
// maximized window.
int showCommand(TWindowState state) {
    switch (state) {
    case wsMinimized:
        return SW_SHOWMINIMIZED;
    case wsMaximized:
        return SW_SHOWMAXIMIZED;
    default:
        return SW_SHOWNORMAL;
    }
}

// The controls from `control` up to (not including) `stop`, innermost first.
std::vector<TWinControl*> chainUpTo(TWinControl* control, const TControl* stop) {
    std::vector<TWinControl*> chain;
    // A null control gives an empty chain; if `stop` is not an ancestor, the chain runs to the top
    // of the parents.
    for (TWinControl* c = control; c && c != stop; c = c->Parent())
        chain.push_back(c);
    return chain;
}

} // namespace

// ClientWidth and ClientHeight are written through SetClientWidth and SetClientHeight, which store
// the value so that Loaded can apply it again once the frame's properties are read.
FUNDARA_DEFINE_CLASS(TCustomForm, [] {
    return TClassBuilder<TCustomForm>("TCustomForm", &TWinControl::StaticClass())
        .Enumeration("BorderStyle", borderStyleInfo, &TCustomForm::BorderStyle, &TCustomForm::SetBorderStyle)
        .Set("BorderIcons", borderIconInfo, "TBorderIcons", &TCustomForm::BorderIcons,
             &TCustomForm::SetBorderIcons)
        .Enumeration("Position", positionInfo, &TCustomForm::Position, &TCustomForm::SetPosition)
        .Integer("ClientWidth", "Integer", &TCustomForm::FormClientWidth, &TCustomForm::SetClientWidth)
        .Integer("ClientHeight", "Integer", &TCustomForm::FormClientHeight, &TCustomForm::SetClientHeight)
        .Boolean("KeyPreview", &TCustomForm::KeyPreview, &TCustomForm::SetKeyPreview)
        .Enumeration("FormStyle", formStyleInfo, &TCustomForm::FormStyle, &TCustomForm::SetFormStyle)
        .Enumeration("WindowState", windowStateInfo, &TCustomForm::WindowState, &TCustomForm::SetWindowState)
        .Object("Constraints", "TSizeConstraints", &TCustomForm::Constraints)
        .Object("Icon", "TIcon", &TCustomForm::Icon)
        .Component<TMainMenu>("Menu", &TCustomForm::Menu, &TCustomForm::SetMenu)
        .Integer("PixelsPerInch", "Integer", &TCustomForm::PixelsPerInch, &TCustomForm::SetPixelsPerInch)
        .Boolean("Scaled", &TCustomForm::Scaled, &TCustomForm::SetScaled)
        .Boolean("AutoScroll", &TCustomForm::AutoScroll, &TCustomForm::SetAutoScroll)
        .Event("OnCreate", &TCustomForm::OnCreate)
        .Event("OnShow", &TCustomForm::OnShow)
        .Event("OnHide", &TCustomForm::OnHide)
        .Event("OnActivate", &TCustomForm::OnActivate)
        .Event("OnDeactivate", &TCustomForm::OnDeactivate)
        .Event("OnClose", &TCustomForm::OnClose, "TCloseEvent")
        .Event("OnCloseQuery", &TCustomForm::OnCloseQuery, "TCloseQueryEvent")
        .Build();
})

FUNDARA_DEFINE_CLASS(TForm, [] {
    return TClassBuilder<TForm>("TForm", &TCustomForm::StaticClass()).Creatable().Build();
})

TCustomForm::TCustomForm(TComponent* AOwner) : TWinControl(AOwner) {
    // A form stays hidden until Show, whatever its layout says.
    SetVisible(false);
    SetColor(clBtnFace);
    SetBounds(0, 0, 320, 240);
    // A change of the limits is applied to the stored size at once, so the size obeys the limits
    // even before there is a window.
    constraints_.OnChange = [this](TObject*) { ApplyConstraints(); };
    icon_.OnChange = [this](TObject*) { SendIcons(); };
    // The first form constructed becomes the application's main form.
    Application()->AddForm(this);
    Screen()->AddForm(this);
}

TCustomForm::~TCustomForm() {
    Destroying();
    // RemoveForm also drops the form from the released list, so a form deleted directly is not
    // deleted again later. If it was the main form, MainForm becomes null.
    Screen()->RemoveForm(this);
    Application()->RemoveForm(this);
}

void TCustomForm::SetBorderStyle(TFormBorderStyle Value) {
    // The style is fixed when the window is created, so a change means a new window; setting the
    // same value keeps the current window.
    if (Value != borderStyle_) {
        borderStyle_ = Value;
        RecreateWnd();
    }
}

void TCustomForm::SetBorderIcons(TBorderIcons Value) {
    if (Value != borderIcons_) {
        borderIcons_ = Value;
        RecreateWnd();
    }
}

void TCustomForm::SetFormStyle(TFormStyle Value) {
    // The MDI styles throw before the comparison, so they are refused even when nothing would
    // change.
    if (Value == fsMDIChild || Value == fsMDIForm)
        throw EInvalidOperation("Multiple-document forms are not supported");
    if (Value != formStyle_) {
        formStyle_ = Value;
        RecreateWnd();
    }
}

TWindowState TCustomForm::WindowState() const {
    // Without a window the stored state is the answer; with one, the platform's state is, so a
    // minimize or maximize done by the user shows up here.
    if (!HandleAllocated())
        return windowState_;
    const HWND handle = const_cast<TCustomForm*>(this)->Handle(); // allocated: makes no window
    if (IsIconic(handle))
        return wsMinimized;
    return IsZoomed(handle) ? wsMaximized : wsNormal;
}

void TCustomForm::SetWindowState(TWindowState Value) {
    // The state is always stored. A hidden form or one without a window only takes it on at Show.
    windowState_ = Value;
    if (HandleAllocated() && IsWindowVisible(Handle()))
        ShowWindow(Handle(), showCommand(Value));
}

// A limit of zero leaves the platform's value. A maximum also caps the maximized size: MaxWidth
// 800 sets both ptMaxTrackSize.x and ptMaxSize.x to 800.
void TCustomForm::ConstrainSize(MINMAXINFO& info) const {
    if (constraints_.MinWidth() > 0)
        info.ptMinTrackSize.x = constraints_.MinWidth();
    if (constraints_.MinHeight() > 0)
        info.ptMinTrackSize.y = constraints_.MinHeight();
    if (constraints_.MaxWidth() > 0)
        info.ptMaxTrackSize.x = info.ptMaxSize.x = constraints_.MaxWidth();
    if (constraints_.MaxHeight() > 0)
        info.ptMaxTrackSize.y = info.ptMaxSize.y = constraints_.MaxHeight();
}

// The window keeps itself within the limits as it is sized; the stored size is brought within
// them here, so that a form without a window yet obeys them too.
void TCustomForm::ApplyConstraints() {
    const int width = constraints_.ConstrainWidth(Width());
    const int height = constraints_.ConstrainHeight(Height());
    if (width != Width() || height != Height())
        SetBounds(Left(), Top(), width, height);
}

void TCustomForm::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    // Assigning here replaces whatever style the base put in, and the border's bits are added on
    // top of WS_CLIPCHILDREN.
    Params.Style = WS_CLIPCHILDREN;
    const bool captioned = borderStyle_ != bsNone;
    if (!captioned)
        Params.Style |= WS_POPUP;
    else
        Params.Style |= WS_CAPTION;
    if (borderStyle_ == bsSizeable || borderStyle_ == bsSizeToolWin)
        Params.Style |= WS_THICKFRAME;
    if (borderStyle_ == bsDialog)
        Params.ExStyle |= WS_EX_DLGMODALFRAME;
    if (formStyle_ == fsStayOnTop)
        Params.ExStyle |= WS_EX_TOPMOST;
    // A system menu needs a caption, so bsNone never gets one.
    if (captioned && borderIcons_.Contains(biSystemMenu))
        Params.Style |= WS_SYSMENU;
    // Only bsSingle and bsSizeable frames carry minimize and maximize boxes; dialog and tool
    // windows get neither, whatever BorderIcons holds.
    const bool boxes = borderStyle_ == bsSingle || borderStyle_ == bsSizeable;
    if (boxes && borderIcons_.Contains(biMinimize))
        Params.Style |= WS_MINIMIZEBOX;
    if (boxes && borderIcons_.Contains(biMaximize))
        Params.Style |= WS_MAXIMIZEBOX;
    // Forms are top-level windows and have no parent window.
    Params.WndParent = nullptr;
    if (position_ == poScreenCenter) {
        const RECT work = CurrentHost().WorkArea();
        // Centres using the size the base filled in: with a work area 1920 wide starting at 0 and
        // a width of 320, X is (1920 - 320) / 2 = 800.
        Params.X = work.left + (work.Width() - Params.Width) / 2;
        Params.Y = work.top + (work.Height() - Params.Height) / 2;
    }
}

void TCustomForm::CreateWindowHandle() {
    TWinControl::CreateWindowHandle();
    // Icons and a menu set before the window existed reach the new window here.
    SendIcons();
    if (menu_)
        ShowMenuOnBar();
}

// The small icon is a copy of the form's icon at the caption's size.
void TCustomForm::SendIcons() {
    // The small icon is reloaded from the big icon's resource at SM_CXSMICON pixels, so each icon
    // change rebuilds it. Without a window only the icons are prepared; CreateWindowHandle sends
    // them later.
    if (icon_.Empty())
        smallIcon_.Clear();
    else
        smallIcon_.LoadFromResourceName(icon_.Resource(), GetSystemMetrics(SM_CXSMICON));
    if (!HandleAllocated())
        return;
    SendMessage(Handle(), WM_SETICON, ICON_BIG, LPARAM(icon_.Handle()));
    SendMessage(Handle(), WM_SETICON, ICON_SMALL, LPARAM(smallIcon_.Handle()));
}

// A form without an icon of its own shows the application's.
LRESULT TCustomForm::IconFor(WPARAM kind) {
    // The default handling answers first. Only when it gives nothing and the form has no icon of
    // its own does the application's big or small icon stand in.
    TMessage message{WM_GETICON, kind, 0, 0};
    DefaultHandler(message);
    if (message.Result != 0 || !icon_.Empty())
        return message.Result;
    return LRESULT(kind == ICON_BIG ? Application()->Icon()->Handle() : Application()->SmallIcon());
}

// Measures the frame, caption and menu bar without a window: a 400 by 300 probe is laid out with
// the styles CreateParams would give. If its client came out 384 by 261, the extra would be 16 by
// 39.
SIZE TCustomForm::FrameExtra() const {
    TCreateParams params;
    const_cast<TCustomForm*>(this)->CreateParams(params);
    const SIZE probe{400, 300};
    const FrameLayout layout = ComputeFrameLayout(probe, params.Style, params.ExStyle, menu_ != nullptr);
    return {probe.cx - layout.client.Width(), probe.cy - layout.client.Height()};
}

RECT TCustomForm::ClientRect() const {
    if (HandleAllocated())
        return TWinControl::ClientRect();
    // Before the window exists, the client area is the stored size minus that frame.
    const SIZE extra = FrameExtra();
    return {0, 0, Width() - extra.cx, Height() - extra.cy};
}

void TCustomForm::SetClientWidth(int Value) {
    // The requested client size is kept so that Loaded can apply it again once BorderStyle or
    // Menu, read later, have changed the frame.
    clientWidth_ = Value;
    SetWidth(Value + FrameExtra().cx);
}

void TCustomForm::SetClientHeight(int Value) {
    clientHeight_ = Value;
    SetHeight(Value + FrameExtra().cy);
}

// The frame depends on properties that may come after the client size in a layout.
void TCustomForm::Loaded() {
    TWinControl::Loaded();
    // Scaling runs before the client size is applied because ScaleToScreen rescales clientWidth_
    // and clientHeight_. A negative stored client size means none was given. OnCreate fires last,
    // with the layout complete.
    if (scaled_ && pixelsPerInch_ > 0 && pixelsPerInch_ != ScreenPixelsPerInch)
        ScaleToScreen();
    if (clientWidth_ >= 0)
        SetClientWidth(clientWidth_);
    if (clientHeight_ >= 0)
        SetClientHeight(clientHeight_);
    if (OnCreate)
        OnCreate(this);
}

// The controls, the client size and the form's font; the form stays where the layout put it.
void TCustomForm::ScaleToScreen() {
    // Scales by M/D: a layout made at 96 pixels per inch with a client width of 400, shown on a
    // 144 screen, gets MulDiv(400, 144, 96) = 600. Setting pixelsPerInch_ to M keeps a second
    // Loaded from scaling again.
    const int M = ScreenPixelsPerInch, D = pixelsPerInch_;
    ScaleControls(M, D);
    clientWidth_ = MulDiv(clientWidth_ >= 0 ? clientWidth_ : FormClientWidth(), M, D);
    clientHeight_ = MulDiv(clientHeight_ >= 0 ? clientHeight_ : FormClientHeight(), M, D);
    Font()->SetHeight(MulDiv(Font()->Height(), M, D));
    pixelsPerInch_ = M;
}

void TCustomForm::SetActiveControl(TWinControl* Control) {
    activeControl_ = Control;
    // Focus moves only while the form's window is visible and active; otherwise the stored control
    // is focused when the form is next activated, through FocusActiveControl.
    if (Control && HandleAllocated() && IsWindowVisible(Handle()) && GetActiveWindow() == Handle())
        platform::SetFocus(Control->Handle());
}

void TCustomForm::SetFocusedControl(TWinControl* Control) {
    // Repeating the current control sends no messages. Both fields change before any CM_ message,
    // so handlers already see the new focus.
    if (Control == focusedControl_)
        return;
    TWinControl* previous = focusedControl_;
    focusedControl_ = Control;
    activeControl_ = Control;
    Screen()->FocusChanged(this, Control);
    const TControl* common = this;
    // Finds the innermost ancestor shared with the old focus. From Edit1 on Panel1 to Edit2 on
    // Panel2, the common one is the form: Edit1 then Panel1 get CM_EXIT, and Panel2 then Edit2 get
    // CM_ENTER. Between two edits on one panel, only the edits hear of it. With no previous
    // control there are no exits, and every container from the form down is entered.
    for (TControl* c = Control; c; c = c->Parent())
        if (previous && (c == previous || std::ranges::count(chainUpTo(previous, this), c))) {
            common = c;
            break;
        }
    for (TWinControl* leaving : chainUpTo(previous, common))
        leaving->Perform(CM_EXIT);
    std::vector<TWinControl*> entering = chainUpTo(Control, common);
    std::reverse(entering.begin(), entering.end());
    for (TWinControl* entered : entering)
        entered->Perform(CM_ENTER);
}

void TCustomForm::FocusActiveControl() {
    // A missing or unfocusable active control is replaced by the first one FindNextControl gives
    // from the start of the tab order; when there is none, focus is left alone.
    if (!activeControl_ || !activeControl_->CanFocus())
        activeControl_ = FindNextControl(nullptr, true, true);
    if (activeControl_)
        platform::SetFocus(activeControl_->Handle());
}

void TCustomForm::Show() {
    // Handle makes the window on demand. In the normal state SW_SHOW keeps the window's current
    // placement, while a stored minimized or maximized state is applied.
    SetVisible(true);
    const HWND handle = Handle();
    ShowWindow(handle, windowState_ == wsNormal ? SW_SHOW : showCommand(windowState_));
    SetActiveWindow(handle);
    if (OnShow)
        OnShow(this);
}

bool TCustomForm::CloseQuery() {
    bool canClose = true;
    if (OnCloseQuery)
        OnCloseQuery(this, canClose);
    return canClose;
}

void TCustomForm::Close() {
    // A modal form only sets the result; the modal loop then calls CloseModal, which asks
    // OnCloseQuery and OnClose.
    if (modal_) {
        modalResult_ = mrCancel;
        return;
    }
    if (!CloseQuery())
        return;
    // The main form defaults to caFree and other forms to caHide. For the main form, any action
    // but caNone ends the application.
    TCloseAction action = Application()->MainForm() == this ? caFree : caHide;
    if (OnClose)
        OnClose(this, action);
    if (action == caNone)
        return;
    if (Application()->MainForm() == this)
        Application()->Terminate();
    else if (action == caMinimize)
        SetWindowState(wsMinimized);
    else if (action == caFree)
        Release();
    else
        Hide();
}

void TCustomForm::CloseModal() {
    // A refusal from OnCloseQuery, or caNone from OnClose, resets the result to mrNone, so the
    // modal loop goes on. Other actions change nothing, since GiveBack hides the form.
    TCloseAction action = CloseQuery() ? caHide : caNone;
    if (action != caNone && OnClose)
        OnClose(this, action);
    if (action == caNone)
        modalResult_ = mrNone;
}

int TCustomForm::ShowModal() {
    if (Visible() || modal_)
        throw EInvalidOperation("Cannot make a visible window modal");
    std::vector<HWND> disabled;
    // Only forms that were enabled are disabled and recorded, so a form disabled beforehand stays
    // disabled afterwards.
    for (TCustomForm* form : Application()->Forms())
        if (form != this && form->HandleAllocated() && IsWindowEnabled(form->Handle())) {
            EnableWindow(form->Handle(), FALSE);
            disabled.push_back(form->Handle());
        }
    modal_ = true;
    modalResult_ = mrNone;
    // The other forms come back however the loop ends, an escaping error included.
    struct GiveBack {
        TCustomForm& form;
        std::vector<HWND> disabled;
        ~GiveBack() {
            // A disabled form may have lost its window during the loop, so only windows that still
            // exist are enabled again. modal_ is cleared before Hide.
            for (HWND hwnd : disabled)
                if (IsWindow(hwnd))
                    EnableWindow(hwnd, TRUE);
            form.modal_ = false;
            form.Hide();
        }
    } giveBack{*this, std::move(disabled)};
    Show();
    while (modalResult_ == mrNone) {
        // One message at a time; after each, a result set by a handler or by Close goes through
        // CloseModal, which may reset it.
        if (!Application()->HandleMessage()) {
            // The application is ending: the loop outside must see the quit message too.
            modalResult_ = mrCancel;
            PostQuitMessage(0);
            break;
        }
        if (modalResult_ != mrNone)
            CloseModal();
    }
    // A form closed by Close or by the application ending returns mrCancel.
    return modalResult_;
}

void TCustomForm::Release() {
    // Posting instead of deleting lets the handler running now finish with the form. CM_RELEASE
    // hands it to FreeLater, which deletes it once the dispatch depth is back at zero. Handle
    // makes a window if there is none.
    PostMessage(Handle(), CM_RELEASE, 0, 0);
}

void TCustomForm::Activated(bool active) {
    if (active && OnActivate)
        OnActivate(this);
    else if (!active && OnDeactivate)
        OnDeactivate(this);
}

void TCustomForm::SetMenu(TMainMenu* Value) {
    if (Value == menu_)
        return;
    // The old menu loses its free-notification, its platform menu and its link to the window
    // before the new one is taken.
    if (menu_) {
        menu_->RemoveFreeNotification(this);
        menu_->DestroyHandle();
        menu_->SetWindow(nullptr);
    }
    menu_ = Value;
    if (menu_)
        menu_->FreeNotification(this);
    if (HandleAllocated())
        ShowMenuOnBar();
}

void TCustomForm::ShowMenuOnBar() {
    if (menu_)
        menu_->SetWindow(Handle());
    // A null menu clears the bar.
    platform::SetMenu(Handle(), menu_ ? menu_->Handle() : nullptr);
}

// The window would destroy the platform menu with itself; the menu makes its own again.
void TCustomForm::DestroyWnd() {
    if (menu_)
        menu_->DestroyHandle();
    TWinControl::DestroyWnd();
}

void TCustomForm::Notification(TComponent* AComponent, TOperation Operation) {
    TWinControl::Notification(AComponent, Operation);
    // A menu destroyed elsewhere must not stay referenced by the form.
    if (Operation == TOperation::opRemove && AComponent == menu_)
        menu_ = nullptr;
}

bool TCustomForm::IsShortCut(WORD Key, TShiftState Shift) {
    // The main menu is asked first, then each popup menu the form owns in component order; the
    // first match wins.
    if (menu_ && menu_->IsShortCut(Key, Shift))
        return true;
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto* popup = dynamic_cast<TPopupMenu*>(Components(i)); popup && popup->IsShortCut(Key, Shift))
            return true;
    return false;
}

// The menu bar posts the chosen command with no control as sender.
bool TCustomForm::MenuCommand(TMessage& Message) {
    // A nonzero LParam marks a control's notification, which the base class hands back to that
    // control. The command id is in the low word.
    if (Message.LParam != 0 || !menu_)
        return false;
    TMenuItem* item = menu_->Items()->FindCommand(UINT(Message.WParam & 0xFFFF));
    if (!item)
        return false;
    item->Click();
    return true;
}

bool TCustomForm::HandleMessage(TMessage& Message) {
    switch (Message.Msg) {
    case WM_COMMAND:
        return MenuCommand(Message) || TWinControl::HandleMessage(Message);
    case WM_MEASUREITEM:
    case WM_DRAWITEM:
        return TMenu::DispatchOwnerDraw(Message) || TWinControl::HandleMessage(Message);
    case WM_ACTIVATE:
        // Default handling runs first. A nonzero low word means activation: Screen is told and
        // focus is restored before OnActivate runs.
        DefaultHandler(Message);
        if ((Message.WParam & 0xFFFF) != 0) {
            Screen()->FormActivated(this);
            FocusActiveControl();
        }
        Activated((Message.WParam & 0xFFFF) != 0);
        return true;
    case WM_VSCROLL:
        // Without AutoScroll the scroll message is reported as unhandled.
        return autoScroll_ && Scroll(SB_VERT, LOWORD(Message.WParam));
    case WM_HSCROLL:
        return autoScroll_ && Scroll(SB_HORZ, LOWORD(Message.WParam));
    case WM_GETMINMAXINFO:
        // The platform fills in its defaults first, and the form's limits then override them.
        DefaultHandler(Message);
        ConstrainSize(*reinterpret_cast<MINMAXINFO*>(Message.LParam));
        return true;
    case CM_VISIBLECHANGED:
        TWinControl::HandleMessage(Message);
        // OnHide fires only when the form becomes hidden, a WParam of zero.
        if (!Message.WParam && OnHide)
            OnHide(this);
        return true;
    case CM_RELEASE:
        Application()->FreeLater(this);
        return true;
    case WM_GETICON:
        Message.Result = IconFor(Message.WParam);
        return true;
    case WM_SETFOCUS:
        // The form hands the focus it receives on to its active control.
        FocusActiveControl();
        return true;
    case WM_CLOSE:
        // Close runs OnCloseQuery and OnClose and picks the action; WM_CLOSE never reaches the
        // default handler.
        Close();
        return true;
    case CM_DIALOGKEY:
        return DialogKey(Message) || TWinControl::HandleMessage(Message);
    default:
        return TWinControl::HandleMessage(Message);
    }
}

bool TCustomForm::DialogKey(TMessage& Message) {
    // Only Tab without Ctrl moves the focus, backwards when Shift is down (GetKeyState is negative
    // while a key is pressed). Other keys go to the base.
    if (Message.WParam != VK_TAB || (GetKeyState(VK_CONTROL) < 0))
        return false;
    SelectNext(focusedControl_, GetKeyState(VK_SHIFT) >= 0, true);
    Message.Result = 1;
    return true;
}

void TCustomForm::ForgetControl(TWinControl* Control) {
    // Clears every reference the form and Screen hold to a control that is going away, so neither
    // keeps a dangling pointer.
    Screen()->ForgetControl(Control);
    if (Control == activeControl_)
        activeControl_ = nullptr;
    if (Control == focusedControl_)
        focusedControl_ = nullptr;
}

} // namespace fundara::framework

/*
 * Implements controls that own a platform window, made lazily by Handle and CreateHandle and tied
 * to the control by a window property. Every framework window class shares FrameworkWindowProc,
 * which finds the control and calls MainWndProc, then WindowProc and HandleMessage; what they
 * leave goes through DefaultHandler to the platform procedure saved for the class. The control
 * keeps its children in z order for painting and hit-testing, and its windowed children in a tab
 * list for focus moves. Graphic children have no window, so this window paints them and routes
 * their mouse messages and enter or leave notices to them. Keys reach the control through
 * HandleKeyboard.
 */
#include "framework/controls/TWinControl.h"

#include "framework/SysUtils.h"
#include "framework/classes/TClassBuilder.h"
#include "framework/controls/Cursors.h"
#include "framework/forms/TApplication.h"
#include "framework/forms/TCustomForm.h"
#include "framework/forms/TScreen.h"
#include "platform/Windowing.h"
#include "platform/controls/ControlStyles.h"
#include "platform/controls/OwnerDraw.h"

#include <algorithm>
#include <map>
#include <utility>

namespace fundara::framework {

using namespace platform;

namespace {

// Window property under which each window stores the pointer to its control; FindControl reads it
// back.
constexpr const char* controlProperty = "FundaraControl";

// The control whose window is being made: its window's first message binds the two.
TWinControl* creatingControl = nullptr;

// The platform procedure behind each framework window class, by class name.
std::map<std::string, WNDPROC>& classProcedures() {
    // Function-local static, so it is built on first use; entries are added per class name and
    // never removed.
    static std::map<std::string, WNDPROC> procedures;
    return procedures;
}

LPARAM makePoint(int x, int y) {
    // Packs x and y into two 16-bit halves like a mouse message's lParam: x of -3 becomes 0xFFFD
    // in the low half, which GET_X_LPARAM reads back as -3.
    return LPARAM(uint16_t(x)) | (LPARAM(uint16_t(y)) << 16);
}

bool isMouseMessage(UINT message) {
    // Relies on the client mouse messages forming one range from WM_MOUSEMOVE to WM_MBUTTONDBLCLK;
    // the wheel lies outside it and is not treated as a mouse message here.
    return message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK;
}

} // namespace

LRESULT FrameworkWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    TWinControl* control = TWinControl::FindControl(hwnd);
    // A window whose first message arrives while CreateWindowEx is still running has no property
    // yet; it is bound to the waiting control, which is cleared so no second window takes it.
    if (!control && creatingControl) {
        control = creatingControl;
        creatingControl = nullptr;
        control->Bind(hwnd);
    }
    // Windows of framework classes that belong to no control get plain default handling.
    if (!control)
        return DefWindowProc(hwnd, message, wParam, lParam);
    return control->MainWndProc(message, wParam, lParam);
}

FUNDARA_DEFINE_CLASS(TWinControl, [] {
    return TClassBuilder<TWinControl>("TWinControl", &TControl::StaticClass())
        .Integer("TabOrder", "TTabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder)
        .Boolean("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop)
        .Event("OnEnter", &TWinControl::OnEnter)
        .Event("OnExit", &TWinControl::OnExit)
        .Event("OnKeyDown", &TWinControl::OnKeyDown, "TKeyEvent")
        .Event("OnKeyUp", &TWinControl::OnKeyUp, "TKeyEvent")
        .Event("OnKeyPress", &TWinControl::OnKeyPress, "TKeyPressEvent")
        .Build();
})

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {
    // The brush that paints the background and answers control-color messages follows Color;
    // Loaded and CM_COLORCHANGED set it again.
    brush_.SetColor(Color());
}

// The control leaves its parent before its window goes, so that the focus the window gives up
// cannot come back to it.
TWinControl::~TWinControl() {
    if (TCustomForm* form = ParentForm(); form && form != static_cast<TControl*>(this))
        form->ForgetControl(this);
    // Takes the last child each time until the list is empty, so each SetParent(nullptr) must take
    // the child out of controls_ for the loop to end.
    while (!controls_.empty())
        controls_.back()->SetParent(nullptr);
    if (Parent())
        Parent()->RemoveControl(this);
    DestroyHandle();
}

TWinControl* TWinControl::FindControl(HWND handle) {
    // A null handle gives null without asking the platform.
    return handle ? static_cast<TWinControl*>(GetProp(handle, controlProperty)) : nullptr;
}

HWND TWinControl::Handle() {
    // The window is made on first use, so merely asking for the handle can create it and its
    // parents' windows.
    if (!handle_)
        CreateHandle();
    return handle_;
}

void TWinControl::CreateHandle() {
    if (handle_)
        return;
    // The parent's window must exist first, because CreateParams reads the parent's handle_ as the
    // new window's parent.
    if (Parent())
        Parent()->HandleNeeded();
    CreateWnd();
    CreateWindowHandle();
    // Windowed children are made after this window, so they have a parent window to attach to.
    for (TControl* child : controls_)
        if (auto* windowed = dynamic_cast<TWinControl*>(child))
            windowed->HandleNeeded();
}

void TWinControl::CreateParams(TCreateParams& Params) {
    // The base class's stored text, since no window exists yet to read it from.
    Params.Caption = TControl::GetText();
    Params.Style = WS_CHILD | WS_CLIPSIBLINGS;
    if (Visible())
        Params.Style |= WS_VISIBLE;
    if (!Enabled())
        Params.Style |= WS_DISABLED;
    if (tabStop_)
        Params.Style |= WS_TABSTOP;
    Params.X = Left();
    Params.Y = Top();
    Params.Width = Width();
    Params.Height = Height();
    // Reads the field, not Handle(), so that filling the parameters never creates a window.
    Params.WndParent = Parent() ? Parent()->handle_ : nullptr;
    Params.WindowClassStyle = CS_DBLCLKS;
}

// Each framework class gets a window class of its name; one built on a platform class copies
// that class and keeps its procedure for the default handling.
void TWinControl::CreateWnd() {
    TCreateParams params;
    CreateParams(params);
    const std::string className = ClassName();
    WNDCLASS existing;
    // A class name is registered once; later controls of the same class reuse the registration and
    // the saved procedure.
    if (!GetClassInfo(nullptr, className.c_str(), &existing)) {
        WNDCLASS windowClass;
        // A platform class that does not exist stops creation with an exception before anything is
        // registered.
        if (!params.WinClassName.empty() && !GetClassInfo(nullptr, params.WinClassName.c_str(), &windowClass))
            throw Exception("Unknown window class " + params.WinClassName);
        const WNDPROC platformProcedure =
            params.WinClassName.empty() ? DefWindowProcValue() : windowClass.lpfnWndProc;
        // With a platform class, windowClass keeps the fields GetClassInfo copied from it, and
        // only the procedure and name are replaced below.
        if (params.WinClassName.empty()) {
            windowClass = WNDCLASS{};
            windowClass.style = params.WindowClassStyle;
        }
        // One procedure object is made for all framework classes, on the first registration.
        static const WNDPROC shared = MakeWindowProc(FrameworkWindowProc);
        windowClass.lpfnWndProc = shared;
        windowClass.lpszClassName = className.c_str();
        RegisterClass(windowClass);
        classProcedures()[className] = platformProcedure;
    }
    defWndProc_ = classProcedures()[className];
    // creatingControl is set only around the call, so the window's first message binds to this
    // control and handle_ is already set by Bind when CreateWindowEx returns.
    creatingControl = this;
    const HWND created =
        CreateWindowEx(params.ExStyle, className.c_str(), params.Caption.c_str(), params.Style, params.X,
                       params.Y, params.Width, params.Height, params.WndParent, nullptr, nullptr, nullptr);
    creatingControl = nullptr;
    // The returned handle is only checked; handle_ was set through Bind.
    if (!created)
        throw Exception("Cannot create the window of " + Name());
}

void TWinControl::Bind(HWND hwnd) {
    handle_ = hwnd;
    SetProp(hwnd, controlProperty, this);
}

void TWinControl::CreateWindowHandle() {
    // lParam 0 sets the font without a redraw; the font-change handler passes 1 to redraw.
    SendMessage(handle_, WM_SETFONT, WPARAM(Font()->Handle()), 0);
    // Takes the bounds back from the window, since the platform may have adjusted the requested
    // size or position.
    SyncBoundsFromWindow();
}

void TWinControl::DestroyWnd() {
    DestroyWindow(handle_);
}

void TWinControl::DestroyHandle() {
    if (!handle_)
        return;
    // Children's windows go first, depth first, before the window that parents them.
    for (TControl* child : controls_)
        if (auto* windowed = dynamic_cast<TWinControl*>(child))
            windowed->DestroyHandle();
    DestroyWnd();
    // MainWndProc also clears handle_ on WM_NCDESTROY; this makes it null whichever way the window
    // went.
    handle_ = nullptr;
}

void TWinControl::RecreateWnd() {
    if (!handle_)
        return;
    // Copies the live window text into the stored text before the window goes, so CreateParams
    // gives it to the new window.
    TControl::SetText(TWinControl::GetText());
    DestroyHandle();
    CreateHandle();
}

LRESULT TWinControl::MainWndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    TMessage m{message, wParam, lParam, 0};
    // An exception from a handler is given to the application and not let out through the platform
    // procedure; the result is whatever was set before it was thrown.
    try {
        WindowProc(m);
    } catch (...) {
        Application()->HandleException(this);
    }
    // After the last message of a window, the property is removed and the control forgets the
    // handle, so a later Handle() makes a new window.
    if (message == WM_NCDESTROY) {
        RemoveProp(handle_, controlProperty);
        handle_ = nullptr;
    }
    return m.Result;
}

// The screen's cursor over everything; else, over this window's own client area, the cursor of
// the control under the mouse (a graphic child, or this control), unless it leaves the choice to
// the window's class.
bool TWinControl::SetPointer(TMessage& Message) {
    int cursor = Screen()->Cursor();
    // WParam is the window under the cursor and the low word of LParam its hit-test code; only
    // this window's own client area uses the controls' cursors.
    if (cursor == crDefault && HWND(Message.WParam) == handle_ && LOWORD(Message.LParam) == HTCLIENT) {
        POINT point;
        GetCursorPos(&point);
        // Only graphic children are looked up, since windowed children get their own WM_SETCURSOR.
        const TControl* child = ControlAtPos(ScreenToClient(point), false);
        cursor = child && child->Cursor() != crDefault ? child->Cursor() : Cursor();
    }
    // Returning false sends WM_SETCURSOR to the default handler, which lets the window class
    // choose the cursor.
    if (cursor == crDefault)
        return false;
    platform::SetCursor(CursorHandle(cursor));
    Message.Result = TRUE;
    return true;
}

void TWinControl::ChangeScale(int M, int D) {
    TControl::ChangeScale(M, D);
    ScaleControls(M, D);
}

void TWinControl::ScaleControls(int M, int D) {
    // Loops over a copy, so the loop is not disturbed if controls_ changes while the children
    // rescale.
    for (TControl* control : std::vector<TControl*>(controls_))
        control->ChangeScale(M, D);
}

void TWinControl::DefaultHandler(TMessage& Message) {
    // Without a window, the message's Result is left as it was.
    if (handle_)
        Message.Result = CallWindowProc(defWndProc_, handle_, Message.Msg, Message.WParam, Message.LParam);
}

bool TWinControl::OwnClass() const {
    // True only when there is no platform class underneath, in which case the framework paints and
    // erases the window itself.
    return defWndProc_ == DefWindowProcValue();
}

void TWinControl::InsertControl(TControl* AControl) {
    // Appended last, so the new child is on top for painting and for ControlAtPos; windowed
    // children also go last in tab order.
    controls_.push_back(AControl);
    AControl->parent_ = this;
    AControl->UpdateAnchorBase();
    AControl->RequestAlign();
    auto* windowed = dynamic_cast<TWinControl*>(AControl);
    if (windowed) {
        tabList_.push_back(windowed);
        // The child's window is made now only if this control already has one; otherwise
        // CreateHandle makes it later.
        if (handle_)
            windowed->HandleNeeded();
    }
    // While a child is loading, its parent-color and parent-font notices are skipped.
    if (!AControl->HasState(csLoading)) {
        AControl->Perform(CM_PARENTCOLORCHANGED);
        AControl->Perform(CM_PARENTFONTCHANGED);
    }
    AControl->Invalidate();
}

void TWinControl::RemoveControl(TControl* AControl) {
    // Invalidated while still a child, so the area it covered is repainted.
    AControl->Invalidate();
    std::erase(controls_, AControl);
    if (auto* windowed = dynamic_cast<TWinControl*>(AControl)) {
        std::erase(tabList_, windowed);
        windowed->DestroyHandle();
    }
    // Capture and hover pointers are cleared so neither outlives the child's membership.
    if (captureControl_ == AControl)
        captureControl_ = nullptr;
    if (hoverControl_ == AControl)
        hoverControl_ = nullptr;
    AControl->parent_ = nullptr;
    // Only aligned children change the layout of the rest when removed.
    if (AControl->Align() != alNone)
        Realign();
}

void TWinControl::MoveControlToFront(TControl* AControl) {
    std::erase(controls_, AControl);
    controls_.push_back(AControl);
    // A null insert-after handle is HWND_TOP, so the child window is raised above its siblings
    // without moving, sizing or activating it.
    if (auto* windowed = dynamic_cast<TWinControl*>(AControl); windowed && windowed->handle_)
        SetWindowPos(windowed->handle_, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    AControl->Invalidate();
}

TControl* TWinControl::ControlAtPos(POINT point, bool windowedToo) const {
    // Searches from last to first, so the topmost child wins; hidden children and, when
    // windowedToo is false, windowed ones are skipped.
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        TControl* control = *it;
        const RECT bounds = control->BoundsRect();
        const bool inside = point.x >= bounds.left && point.x < bounds.right && point.y >= bounds.top &&
                            point.y < bounds.bottom;
        if (inside && control->Visible() && (windowedToo || !dynamic_cast<TWinControl*>(control)))
            return control;
    }
    return nullptr;
}

int TWinControl::TabOrder() const {
    // A control without a parent has tab order -1; otherwise its index in the parent's tab list.
    if (!Parent())
        return -1;
    const auto& list = Parent()->tabList_;
    return int(std::find(list.begin(), list.end(), this) - list.begin());
}

// The position is kept in range, so that a layout giving every control its place in any order
// ends with each one there.
void TWinControl::SetTabOrder(int Value) {
    if (!Parent())
        return;
    auto& list = Parent()->tabList_;
    std::erase(list, this);
    // Clamped into the list: with 3 other controls, 10 becomes 3 (the end) and -1 becomes 0.
    const size_t position = size_t(std::clamp(Value, 0, int(list.size())));
    list.insert(list.begin() + long(position), this);
}

void TWinControl::GetTabOrderList(std::vector<TWinControl*>& list) const {
    // Depth first: each child comes right before its own descendants, so focus moves through a
    // container's contents before leaving it.
    for (TWinControl* child : tabList_) {
        list.push_back(child);
        child->GetTabOrderList(list);
    }
}

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool forward, bool checkTabStop) const {
    std::vector<TWinControl*> list;
    GetTabOrderList(list);
    if (list.empty())
        return nullptr;
    if (!forward)
        std::reverse(list.begin(), list.end());
    auto start = std::find(list.begin(), list.end(), current);
    // When current is not in the list, first is the last index, so step 1 wraps to index 0: with 4
    // entries, (3 + 1) % 4 = 0.
    const size_t first = start == list.end() ? list.size() - 1 : size_t(start - list.begin());
    // Each entry is tried once, with current itself last, so current is returned when it is the
    // only control that can take the focus.
    for (size_t step = 1; step <= list.size(); ++step) {
        TWinControl* candidate = list[(first + step) % list.size()];
        if (candidate->CanFocus() && (!checkTabStop || candidate->TabStop()))
            return candidate;
    }
    return nullptr;
}

void TWinControl::SelectNext(TWinControl* current, bool forward, bool checkTabStop) {
    if (TWinControl* next = FindNextControl(current, forward, checkTabStop))
        next->SetFocus();
}

bool TWinControl::CanFocus() const {
    // Walks up to the top: any hidden or disabled ancestor makes the control unable to take the
    // focus.
    for (const TControl* control = this; control; control = control->Parent())
        if (!control->Visible() || !control->Enabled())
            return false;
    return true;
}

bool TWinControl::Focused() const {
    return handle_ && GetFocus() == handle_;
}

void TWinControl::SetFocus() {
    // Inside a form, the focus goes through the form so it can track its active control; a form
    // itself, or a control with no form, focuses its window directly, creating it if needed.
    if (TCustomForm* form = ParentForm(); form && form != static_cast<TControl*>(this))
        form->SetActiveControl(this);
    else
        platform::SetFocus(Handle());
}

TCustomForm* TWinControl::ParentForm() const {
    const TControl* control = this;
    // The topmost ancestor, which is a form or yields null.
    while (control->Parent())
        control = control->Parent();
    return dynamic_cast<TCustomForm*>(const_cast<TControl*>(control));
}

RECT TWinControl::ClientRect() const {
    // Without a window the client area is the full bounds; with one it is the platform's client
    // area, which excludes borders.
    RECT client{0, 0, Width(), Height()};
    if (handle_)
        GetClientRect(handle_, &client);
    return client;
}

POINT TWinControl::ClientOrigin() const {
    if (!handle_)
        return TControl::ClientOrigin();
    POINT origin{0, 0};
    platform::ClientToScreen(handle_, &origin);
    return origin;
}

bool TWinControl::Showing() const {
    return handle_ ? IsWindowVisible(handle_) != FALSE : TControl::Showing();
}

void TWinControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    TControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    // WM_MOVE and WM_SIZE from this call read the bounds back through SyncBoundsFromWindow.
    if (handle_)
        SetWindowPos(handle_, nullptr, ALeft, ATop, AWidth, AHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    Realign();
}

std::string TWinControl::GetText() const {
    if (!handle_)
        return TControl::GetText();
    // One extra character for the terminating null; the string is then cut to the count actually
    // copied.
    std::string text(size_t(GetWindowTextLength(handle_)) + 1, '\0');
    text.resize(size_t(GetWindowText(handle_, text.data(), int(text.size()))));
    return text;
}

// Compared with the window's own text, whatever a derived class makes of it when read.
void TWinControl::SetText(const std::string& Value) {
    // An unchanged text does nothing, not even a window update.
    if (Value == TWinControl::GetText())
        return;
    if (handle_)
        SetWindowText(handle_, Value.c_str());
    StoreText(Value);
}

void TWinControl::Invalidate() {
    if (handle_)
        InvalidateRect(handle_, nullptr, TRUE);
}

void TWinControl::InvalidateArea(const RECT& rect) {
    if (handle_)
        InvalidateRect(handle_, &rect, TRUE);
}

void TWinControl::Update() {
    if (handle_)
        UpdateWindow(handle_);
}

void TWinControl::NotifyControls(UINT Msg) {
    for (TControl* child : controls_)
        child->Perform(Msg);
}

void TWinControl::Loaded() {
    TControl::Loaded();
    // The color may have been set while loading, so the brush is brought in line once all
    // properties are in.
    brush_.SetColor(Color());
    Realign();
}

bool TWinControl::HandleMessage(TMessage& Message) {
    // Reflection, keys and graphic-child mouse routing come first: a mouse message over an enabled
    // graphic child never reaches this control's own handlers.
    if (ReflectNotification(Message) || HandleKeyboard(Message) || RouteMouseToGraphicChild(Message))
        return true;
    switch (Message.Msg) {
    case WM_PAINT:
        HandlePaint(Message);
        return true;
    case WM_ERASEBKGND:
        EraseBackground(Message);
        return true;
    case WM_MOUSEMOVE:
        TrackMouse(Message);
        return TControl::HandleMessage(Message);
    case WM_SETCURSOR:
        if (!SetPointer(Message))
            DefaultHandler(Message);
        return true;
    case WM_MOUSELEAVE:
        tracking_ = false;
        // The hover pointer is cleared before the child hears CM_MOUSELEAVE, so its handler
        // already sees no hover child.
        if (hoverControl_)
            std::exchange(hoverControl_, nullptr)->Perform(CM_MOUSELEAVE);
        Perform(CM_MOUSELEAVE);
        return true;
    case WM_SETFOCUS:
        DefaultHandler(Message);
        // The form learns of the focus only after the platform has handled WM_SETFOCUS.
        if (TCustomForm* form = ParentForm(); form && form != static_cast<TControl*>(this))
            form->SetFocusedControl(this);
        return true;
    case WM_SIZE:
    case WM_MOVE:
        DefaultHandler(Message);
        SyncBoundsFromWindow();
        return true;
    case CM_ENTER:
        DoEnter();
        return true;
    case CM_EXIT:
        DoExit();
        return true;
    case CM_DIALOGCHAR:
        // The first child answering non-zero takes the character; when none does, Result holds the
        // last child's 0.
        for (TControl* child : controls_)
            if ((Message.Result = child->Perform(CM_DIALOGCHAR, Message.WParam, Message.LParam)) != 0)
                return true;
        return true;
    case CM_DIALOGKEY:
        for (TControl* child : controls_)
            if ((Message.Result = child->Perform(CM_DIALOGKEY, Message.WParam, Message.LParam)) != 0)
                return true;
        return true;
    case CM_VISIBLECHANGED:
        if (handle_)
            ShowWindow(handle_, Visible() ? SW_SHOWNA : SW_HIDE);
        return true;
    case CM_ENABLEDCHANGED:
        if (handle_)
            EnableWindow(handle_, Enabled());
        return TControl::HandleMessage(Message);
    case CM_COLORCHANGED:
        brush_.SetColor(Color());
        return TControl::HandleMessage(Message);
    case CM_FONTCHANGED:
        if (handle_)
            SendMessage(handle_, WM_SETFONT, WPARAM(Font()->Handle()), 1);
        return TControl::HandleMessage(Message);
    case CN_CTLCOLOREDIT:
    case CN_CTLCOLORSTATIC:
    case CN_CTLCOLORBTN:
    case CN_CTLCOLORLISTBOX: {
        // WParam is the child's device context; returning brush_'s handle makes the child paint
        // its background with this control's color.
        const HDC dc = HDC(Message.WParam);
        SetTextColor(dc, ColorToRGB(Font()->Color()));
        SetBkColor(dc, ColorToRGB(brush_.Color()));
        Message.Result = LRESULT(brush_.Handle());
        return true;
    }
    default:
        return TControl::HandleMessage(Message);
    }
}

// A platform child's notification goes back to the child's own control as a CN_ message.
bool TWinControl::ReflectNotification(TMessage& Message) {
    // Covers the whole range of control-color messages as well as commands, scrolls and owner
    // drawing.
    const bool fromChild = Message.Msg == WM_COMMAND || Message.Msg == WM_HSCROLL ||
                           Message.Msg == WM_VSCROLL || Message.Msg == WM_DRAWITEM ||
                           (Message.Msg >= WM_CTLCOLORMSGBOX && Message.Msg <= WM_CTLCOLORSTATIC);
    if (!fromChild)
        return false;
    // For WM_DRAWITEM LParam points to the draw data holding the item's window; for the others
    // LParam is the child's window.
    const HWND sender = Message.Msg == WM_DRAWITEM
                            ? reinterpret_cast<const DRAWITEMSTRUCT*>(Message.LParam)->hwndItem
                            : HWND(Message.LParam);
    TWinControl* child = FindControl(sender);
    // A sender that is no framework control, or this control itself, gets normal handling here.
    if (!child || child == this)
        return false;
    // Sent to the child as its own offset message, so the child's code, not the parent's, answers
    // its notification.
    Message.Result = child->Perform(CN_BASE + Message.Msg, Message.WParam, Message.LParam);
    return true;
}

void TWinControl::HandlePaint(TMessage& Message) {
    // A window built on a platform class paints itself, including whatever the framework's graphic
    // children would have drawn.
    if (!OwnClass()) {
        DefaultHandler(Message);
        return;
    }
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(handle_, &paint);
    PaintWindow(dc);
    // Graphic children are drawn after the window's own painting, in list order, so later children
    // cover earlier ones.
    PaintControls(dc);
    EndPaint(handle_, &paint);
}

void TWinControl::EraseBackground(TMessage& Message) {
    if (!OwnClass()) {
        DefaultHandler(Message);
        return;
    }
    const RECT client = ClientRect();
    FillRect(HDC(Message.WParam), &client, brush_.Handle());
    // A result of 1 tells the platform the background is already erased.
    Message.Result = 1;
}

// Graphic children paint on this window's context, each with its origin at its own top-left
// and clipped to its bounds.
void TWinControl::PaintControls(HDC dc) {
    for (TControl* control : controls_) {
        if (dynamic_cast<TWinControl*>(control) || !control->Visible())
            continue;
        const RECT bounds = control->BoundsRect();
        // Saving and restoring the context undoes the clip and origin change for each child, so
        // they do not build up.
        const int saved = SaveDC(dc);
        IntersectClipRect(dc, bounds.left, bounds.top, bounds.right, bounds.bottom);
        OffsetViewportOrgEx(dc, bounds.left, bounds.top, nullptr);
        control->Perform(WM_PAINT, WPARAM(dc), 0);
        RestoreDC(dc, saved);
    }
}

// Mouse messages over a graphic child belong to it; a press captures the mouse for it until the
// button comes up, so that a release outside it still reaches it.
bool TWinControl::RouteMouseToGraphicChild(TMessage& Message) {
    if (!isMouseMessage(Message.Msg))
        return false;
    const POINT point{GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam)};
    // A capturing child gets every mouse message even outside its bounds; otherwise the topmost
    // graphic child under the point does. A disabled target leaves the message to this control.
    TControl* target = captureControl_ ? captureControl_ : ControlAtPos(point, false);
    if (!target || !target->Enabled())
        return false;
    if (Message.Msg == WM_MOUSEMOVE)
        TrackMouse(Message);
    const bool press =
        Message.Msg == WM_LBUTTONDOWN || Message.Msg == WM_RBUTTONDOWN || Message.Msg == WM_LBUTTONDBLCLK;
    if (press) {
        captureControl_ = target;
        SetCapture(handle_);
    }
    Message.Result = target->Perform(Message.Msg, Message.WParam,
                                     makePoint(point.x - target->Left(), point.y - target->Top()));
    // Either button coming up ends the capture, even if the other is still held.
    if ((Message.Msg == WM_LBUTTONUP || Message.Msg == WM_RBUTTONUP) && captureControl_) {
        captureControl_ = nullptr;
        ReleaseCapture();
    }
    return true;
}

// Enter and leave for this control and for the graphic child under the mouse.
void TWinControl::TrackMouse(TMessage& Message) {
    // Leave tracking is set once per entry; WM_MOUSELEAVE clears tracking_, so the next move sets
    // it again and sends CM_MOUSEENTER anew.
    if (!tracking_ && handle_) {
        TRACKMOUSEEVENT track;
        track.dwFlags = TME_LEAVE;
        track.hwndTrack = handle_;
        tracking_ = TrackMouseEvent(&track) != FALSE;
        Perform(CM_MOUSEENTER);
    }
    TControl* under = ControlAtPos({GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam)}, false);
    if (under == hoverControl_)
        return;
    if (hoverControl_)
        hoverControl_->Perform(CM_MOUSELEAVE);
    hoverControl_ = under;
    if (hoverControl_)
        hoverControl_->Perform(CM_MOUSEENTER);
}

void TWinControl::SyncBoundsFromWindow() {
    if (!handle_)
        return;
    RECT window;
    GetWindowRect(handle_, &window);
    POINT topLeft{window.left, window.top};
    // A child window's position is turned into its parent's client coordinates; a top-level window
    // keeps screen coordinates.
    if (const HWND parent = GetParent(handle_); parent && (GetWindowLong(handle_, GWL_STYLE) & WS_CHILD))
        platform::ScreenToClient(parent, &topLeft);
    // The base SetBounds only records the bounds; TWinControl::SetBounds would move the window
    // again.
    TControl::SetBounds(topLeft.x, topLeft.y, window.Width(), window.Height());
    Realign();
}

// Key-downs first reach the focused control as CN_KEYDOWN from the application's loop; a key that
// is the shortcut of an item of its form's menus clicks the item and goes no further; a
// navigation key the control does not take is offered to its form as a dialog key.
bool TWinControl::HandleKeyboard(TMessage& Message) {
    switch (Message.Msg) {
    case CN_KEYDOWN: {
        const WORD key = WORD(Message.WParam);
        // A menu shortcut sets Result to 1, which ends the key's handling.
        if (TCustomForm* form = ParentForm(); form && form->IsShortCut(key, CurrentShiftState())) {
            Message.Result = 1;
            return true;
        }
        // A key the control wants is left with Result 0 and is not offered to the form.
        if (WantsKey(key))
            return true;
        if (TCustomForm* form = ParentForm())
            Message.Result = form->Perform(CM_DIALOGKEY, Message.WParam, Message.LParam);
        return true;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYUP: {
        WORD key = WORD(Message.WParam);
        const bool down = Message.Msg == WM_KEYDOWN || Message.Msg == WM_SYSKEYDOWN;
        // A handler may replace the key or set it to 0; 0 keeps it from the default handler, any
        // other value is passed on in its place.
        down ? KeyDown(key, CurrentShiftState()) : KeyUp(key, CurrentShiftState());
        if (key != 0) {
            Message.WParam = key;
            DefaultHandler(Message);
        }
        return true;
    }
    case WM_CHAR: {
        char32_t character = char32_t(Message.WParam);
        KeyPress(character);
        // Same rule for characters: a handler that sets the character to 0 consumes it.
        if (character != 0) {
            Message.WParam = WPARAM(character);
            DefaultHandler(Message);
        }
        return true;
    }
    default:
        return false;
    }
}

void TWinControl::KeyDown(WORD& Key, TShiftState Shift) {
    if (OnKeyDown)
        OnKeyDown(this, Key, Shift);
}

void TWinControl::KeyUp(WORD& Key, TShiftState Shift) {
    if (OnKeyUp)
        OnKeyUp(this, Key, Shift);
}

void TWinControl::KeyPress(char32_t& Key) {
    if (OnKeyPress)
        OnKeyPress(this, Key);
}

// Arrows move inside a control that takes characters; Tab, Enter and Escape belong to the form
// unless the control's window asks for every key, or the control asks for the key itself.
bool TWinControl::WantsKey(WORD key) {
    // A non-zero answer to CM_WANTSPECIALKEY claims the key before the dialog code is asked.
    if (Perform(CM_WANTSPECIALKEY, key) != 0)
        return true;
    const LRESULT code = Perform(WM_GETDLGCODE, key);
    switch (key) {
    case VK_TAB:
        return (code & (DLGC_WANTTAB | DLGC_WANTALLKEYS)) != 0;
    case VK_RETURN:
    case VK_ESCAPE:
        return (code & DLGC_WANTALLKEYS) != 0;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
        return (code & (DLGC_WANTARROWS | DLGC_WANTALLKEYS)) != 0;
    default:
        // Any other key belongs to the control, so it never reaches the form as a dialog key.
        return true;
    }
}

void TWinControl::DoEnter() {
    if (OnEnter)
        OnEnter(this);
}

void TWinControl::DoExit() {
    if (OnExit)
        OnExit(this);
}

} // namespace fundara::framework

/*
 * Implements the base of every control: its registered properties, its bounds and anchor base,
 * visibility, text, colour and font, and its message path. Perform wraps a message in a TMessage
 * and passes it to WindowProc, which starts as WndProc; HandleMessage takes the messages it knows
 * and DefaultHandler receives the rest. Setters announce their changes as CM_ messages through
 * Perform, so a replaced WindowProc sees them as well. Colour and font pass down the tree:
 * CM_COLORCHANGED or CM_FONTCHANGED repaints the control and tells its children, and each child
 * with ParentColor or ParentFont set copies the parent's value. Geometry and visibility changes
 * are reported to the parent, which realigns.
 */
#include "framework/controls/TControl.h"

#include "framework/SysUtils.h"
#include "framework/classes/TClassBuilder.h"
#include "framework/controls/Cursors.h"
#include "framework/controls/TWinControl.h"
#include "framework/graphics/Scaling.h"
#include "platform/Windowing.h"

namespace fundara::framework {

using namespace platform;

// Function-local statics, so each table is built once on first use; the names are listed in the
// order of the enum values they stand for.
const TEnumInfo& AlignInfo() {
    static const TEnumInfo info{"TAlign", {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"}};
    return info;
}

const TEnumInfo& AnchorKindInfo() {
    static const TEnumInfo info{"TAnchorKind", {"akLeft", "akTop", "akRight", "akBottom"}};
    return info;
}

// Mouse messages carry the buttons, Shift and Ctrl in WParam but not Alt, so Alt is read from the
// key state at the moment of handling; for example MK_LBUTTON | MK_SHIFT gives {ssShift, ssLeft}.
TShiftState ShiftStateFromMouseKeys(WPARAM keys) {
    TShiftState state;
    if (keys & MK_SHIFT)
        state.Include(ssShift);
    if (keys & MK_CONTROL)
        state.Include(ssCtrl);
    if (keys & MK_LBUTTON)
        state.Include(ssLeft);
    if (keys & MK_RBUTTON)
        state.Include(ssRight);
    if (keys & MK_MBUTTON)
        state.Include(ssMiddle);
    if (GetKeyState(VK_MENU) < 0)
        state.Include(ssAlt);
    return state;
}

// Everything is read from the key state, where a negative value means the key or button is down.
TShiftState CurrentShiftState() {
    TShiftState state;
    const std::pair<int, TShiftStateFlag> keys[] = {{VK_SHIFT, ssShift},   {VK_CONTROL, ssCtrl},
                                                    {VK_MENU, ssAlt},      {VK_LBUTTON, ssLeft},
                                                    {VK_RBUTTON, ssRight}, {VK_MBUTTON, ssMiddle}};
    for (const auto& [key, flag] : keys)
        if (GetKeyState(key) < 0)
            state.Include(flag);
    return state;
}

FUNDARA_DEFINE_CLASS(TControl, [] {
    return TClassBuilder<TControl>("TControl", &TComponent::StaticClass())
        .Integer("Left", "Integer", &TControl::Left, &TControl::SetLeft)
        .Integer("Top", "Integer", &TControl::Top, &TControl::SetTop)
        .Integer("Width", "Integer", &TControl::Width, &TControl::SetWidth)
        .Integer("Height", "Integer", &TControl::Height, &TControl::SetHeight)
        .Enumeration("Align", AlignInfo(), &TControl::Align, &TControl::SetAlign)
        .Set("Anchors", AnchorKindInfo(), "TAnchors", &TControl::Anchors, &TControl::SetAnchors)
        .String("Caption", &TControl::Caption, &TControl::SetCaption, "TCaption")
        .Integer("Color", "TColor", &TControl::Color, &TControl::SetColor, &ColorIdents())
        .Integer("Cursor", "TCursor", &TControl::Cursor, &TControl::SetCursor, &CursorIdents())
        .Boolean("Enabled", &TControl::Enabled, &TControl::SetEnabled)
        .Object("Font", "TFont", static_cast<TFont* (TControl::*)()>(&TControl::Font))
        .String("Hint", &TControl::Hint, &TControl::SetHint, "string")
        .Boolean("ParentColor", &TControl::ParentColor, &TControl::SetParentColor)
        .Boolean("ParentFont", &TControl::ParentFont, &TControl::SetParentFont)
        .Boolean("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint)
        .Boolean("ShowHint", &TControl::ShowHint, &TControl::SetShowHint)
        .Boolean("Visible", &TControl::Visible, &TControl::SetVisible)
        .Event("OnClick", &TControl::OnClick)
        .Event("OnDblClick", &TControl::OnDblClick)
        .Event("OnMouseEnter", &TControl::OnMouseEnter)
        .Event("OnMouseLeave", &TControl::OnMouseLeave)
        .Event("OnMouseDown", &TControl::OnMouseDown, "TMouseEvent")
        .Event("OnMouseUp", &TControl::OnMouseUp, "TMouseEvent")
        .Event("OnMouseMove", &TControl::OnMouseMove, "TMouseMoveEvent")
        .Build();
})

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {
    // Every message the control receives goes through this member, so a replacement installed
    // later sees all of them, the control's own CM_ announcements included.
    WindowProc = [this](TMessage& message) { WndProc(message); };
    // Any change made to the font itself ends in FontChanged, which detaches the control from its
    // parent's font.
    font_.OnChange = [this](TObject*) { FontChanged(); };
}

TControl::~TControl() {
    // A control still inside a parent is taken out of it before it goes away.
    if (parent_)
        parent_->RemoveControl(this);
}

// parent_ is not written here; only RemoveControl and InsertControl on TWinControl, a friend
// class, are called.
void TControl::SetParent(TWinControl* AParent) {
    if (AParent == parent_)
        return;
    // Making a control its own parent throws before the control is taken out of its current
    // parent.
    if (AParent == static_cast<TObject*>(this))
        throw Exception("A control cannot be its own parent");
    if (parent_)
        parent_->RemoveControl(this);
    if (AParent)
        AParent->InsertControl(this);
}

void TControl::SetParentComponent(TComponent* Value) {
    // Only a windowed control can be a parent; any other component is ignored.
    if (auto* windowed = dynamic_cast<TWinControl*>(Value))
        SetParent(windowed);
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    // Unchanged bounds return at once, with no repaint and no realign.
    if (ALeft == left_ && ATop == top_ && AWidth == width_ && AHeight == height_)
        return;
    // Invalidating before and after the change repaints both the old and the new area in the
    // parent.
    Invalidate();
    left_ = ALeft;
    top_ = ATop;
    width_ = AWidth;
    height_ = AHeight;
    BoundsChanged();
    Invalidate();
    // While the parent is aligning, the positions it assigns are neither taken as the new anchor
    // base nor allowed to start another realign.
    if (parent_ && !parent_->Aligning()) {
        UpdateAnchorBase();
        RequestAlign();
    }
}

void TControl::SetAlign(TAlign Value) {
    if (Value == align_)
        return;
    align_ = Value;
    // The parent realigns for every alignment change, a change to alNone included.
    UpdateAnchorBase();
    if (parent_)
        parent_->Realign();
}

void TControl::SetAnchors(TAnchors Value) {
    anchors_ = Value;
    // Only the anchor base is recorded; nothing is moved until the parent realigns.
    UpdateAnchorBase();
}

void TControl::UpdateAnchorBase() {
    if (!parent_)
        return;
    // For example, a control at {10, 10, 110, 35} in a 300 by 200 client remembers both; without a
    // parent nothing is recorded and anchorBaseSet_ keeps its value.
    const RECT client = parent_->ClientRect();
    anchorBounds_ = BoundsRect();
    anchorParentSize_ = {client.Width(), client.Height()};
    anchorBaseSet_ = true;
}

// Any child's move may change what its parent arranges, the extent a form scrolls over included.
void TControl::RequestAlign() {
    if (parent_)
        parent_->Realign();
}

POINT TControl::ClientOrigin() const {
    // Without a parent, Left and Top are taken as screen coordinates; with one they are added to
    // the parent's origin, so a control at (10, 20) in a parent whose origin is (100, 200) gets
    // (110, 220).
    if (!parent_)
        return {left_, top_};
    const POINT origin = parent_->ClientOrigin();
    return {origin.x + left_, origin.y + top_};
}

POINT TControl::ClientToScreen(POINT point) const {
    const POINT origin = ClientOrigin();
    return {point.x + origin.x, point.y + origin.y};
}

POINT TControl::ScreenToClient(POINT point) const {
    const POINT origin = ClientOrigin();
    return {point.x - origin.x, point.y - origin.y};
}

void TControl::SetVisible(bool Value) {
    if (Value == visible_)
        return;
    // Invalidate does nothing for a hidden control, so a control being hidden invalidates before
    // visible_ changes and one being shown after; reversing either order would leave the parent
    // unrepainted.
    if (!Value)
        Invalidate();
    visible_ = Value;
    Perform(CM_VISIBLECHANGED, WPARAM(Value));
    if (Value)
        Invalidate();
    RequestAlign();
}

bool TControl::Showing() const {
    // A control without a parent counts as showing whenever it is visible.
    return visible_ && (!parent_ || parent_->Showing());
}

void TControl::SetEnabled(bool Value) {
    if (Value == enabled_)
        return;
    enabled_ = Value;
    Perform(CM_ENABLEDCHANGED);
}

// The text is compared as this class keeps it: a derived class may read its text differently
// (a field without its prefix and suffix).
void TControl::SetText(const std::string& Value) {
    // Equal text sends no CM_TEXTCHANGED and causes no repaint.
    if (Value != TControl::GetText())
        StoreText(Value);
}

void TControl::StoreText(const std::string& Value) {
    text_ = Value;
    Perform(CM_TEXTCHANGED);
}

void TControl::SetColor(TColor Value) {
    if (Value == color_)
        return;
    color_ = Value;
    // A colour set directly ends the link to the parent's colour.
    parentColor_ = false;
    Perform(CM_COLORCHANGED);
}

void TControl::SetParentColor(bool Value) {
    if (Value == parentColor_)
        return;
    parentColor_ = Value;
    // Turning the link on copies the parent's colour at once; while loading this waits for Loaded.
    // Turning it off keeps the current colour.
    if (parent_ && Value && !HasState(csLoading))
        Perform(CM_PARENTCOLORCHANGED);
}

void TControl::ChangeScale(int M, int D) {
    // Each value becomes value * M / D; for example a width of 75 with M 120 and D 96 is 93.75,
    // which MulDiv turns into an integer.
    SetBounds(MulDiv(left_, M, D), MulDiv(top_, M, D), MulDiv(width_, M, D), MulDiv(height_, M, D));
    // A font taken from the parent is not scaled here; it follows the parent's font.
    if (!parentFont_)
        font_.SetHeight(MulDiv(font_.Height(), M, D));
}

void TControl::SetParentFont(bool Value) {
    if (Value == parentFont_)
        return;
    parentFont_ = Value;
    if (parent_ && Value && !HasState(csLoading))
        Perform(CM_PARENTFONTCHANGED);
}

bool TControl::ShowHint() const {
    // && binds tighter than ?:, so the parent's ShowHint is used only when ParentShowHint is set
    // and a parent exists, and that answer may come from the parent's parent in turn.
    return parentShowHint_ && parent_ ? parent_->ShowHint() : showHint_;
}

void TControl::SetShowHint(bool Value) {
    showHint_ = Value;
    parentShowHint_ = false;
}

void TControl::SetCursor(int Value) {
    if (Value != cursor_) {
        cursor_ = Value;
        Perform(CM_CURSORCHANGED);
    }
}

// A font set on the control itself is no longer the parent's; taking the parent's font sets
// the flag again afterwards.
void TControl::FontChanged() {
    parentFont_ = false;
    Perform(CM_FONTCHANGED);
}

void TControl::Loaded() {
    // After loading, the anchor base is taken from the loaded bounds, the parent realigns, and the
    // parent colour and font that were held back during loading are copied now.
    TComponent::Loaded();
    UpdateAnchorBase();
    if (parent_)
        parent_->Realign();
    if (parent_ && parentColor_)
        Perform(CM_PARENTCOLORCHANGED);
    if (parent_ && parentFont_)
        Perform(CM_PARENTFONTCHANGED);
}

LRESULT TControl::Perform(UINT Msg, WPARAM WParam, LPARAM LParam) {
    // Result starts at 0, and the message goes through WindowProc rather than straight to WndProc,
    // so a replaced WindowProc sees it too.
    TMessage message{Msg, WParam, LParam, 0};
    WindowProc(message);
    return message.Result;
}

void TControl::WndProc(TMessage& Message) {
    // Messages HandleMessage does not take go to DefaultHandler, which does nothing in this class.
    if (!HandleMessage(Message))
        DefaultHandler(Message);
}

void TControl::DefaultHandler(TMessage&) {}

bool TControl::HandleMessage(TMessage& Message) {
    switch (Message.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        HandleMouseButton(Message, mbLeft, true);
        return true;
    case WM_LBUTTONUP:
        HandleMouseButton(Message, mbLeft, false);
        return true;
    case WM_RBUTTONDOWN:
        HandleMouseButton(Message, mbRight, true);
        return true;
    case WM_RBUTTONUP:
        HandleMouseButton(Message, mbRight, false);
        return true;
    case WM_MOUSEMOVE:
        // The default handling runs before MouseMove reports the position.
        DefaultHandler(Message);
        MouseMove(ShiftStateFromMouseKeys(Message.WParam), GET_X_LPARAM(Message.LParam),
                  GET_Y_LPARAM(Message.LParam));
        return true;
    case CM_MOUSEENTER:
        mouseInControl_ = true;
        if (OnMouseEnter)
            OnMouseEnter(this);
        return true;
    case CM_MOUSELEAVE:
        mouseInControl_ = false;
        if (OnMouseLeave)
            OnMouseLeave(this);
        return true;
    case CM_PARENTCOLORCHANGED:
        // Perform(CM_COLORCHANGED) repaints and passes the colour on to this control's children;
        // the flag is set again afterwards.
        if (parentColor_ && parent_) {
            color_ = parent_->Color();
            Perform(CM_COLORCHANGED);
            parentColor_ = true;
        }
        return true;
    case CM_PARENTFONTCHANGED:
        if (parentFont_ && parent_) {
            // If the copy runs the font's OnChange, FontChanged clears the flag and announces the
            // change to the children; setting it back afterwards keeps the control linked to its
            // parent's font.
            font_.Assign(*parent_->Font());
            parentFont_ = true;
        }
        return true;
    // In this class NotifyControls does nothing; a control with children passes the change on to
    // them.
    case CM_COLORCHANGED:
        Invalidate();
        NotifyControls(CM_PARENTCOLORCHANGED);
        return true;
    case CM_FONTCHANGED:
        Invalidate();
        NotifyControls(CM_PARENTFONTCHANGED);
        return true;
    case CM_TEXTCHANGED:
    case CM_ENABLEDCHANGED:
        Invalidate();
        return true;
    // false makes WndProc hand the message to DefaultHandler.
    default:
        return false;
    }
}

void TControl::HandleMouseButton(TMessage& Message, TMouseButton button, bool down) {
    // The default handling runs before any of the control's own mouse events.
    DefaultHandler(Message);
    const int x = GET_X_LPARAM(Message.LParam), y = GET_Y_LPARAM(Message.LParam);
    TShiftState shift = ShiftStateFromMouseKeys(Message.WParam);
    // A double click arrives as a left press: OnDblClick runs first, then MouseDown with ssDouble
    // in the shift state.
    if (Message.Msg == WM_LBUTTONDBLCLK) {
        shift.Include(ssDouble);
        if (OnDblClick)
            OnDblClick(this);
    }
    if (down) {
        if (button == mbLeft)
            clicked_ = true;
        MouseDown(button, shift, x, y);
        return;
    }
    // A release of any button clears clicked_, so a right-button release between a left press and
    // its release cancels the click.
    const bool wasClicked = clicked_ && button == mbLeft;
    clicked_ = false;
    MouseUp(button, shift, x, y);
    const RECT client = ClientRect();
    // The right and bottom edges are exclusive; in a 75 by 25 client a release at x = 75 is
    // outside and does not click.
    if (wasClicked && ClicksOnMouseUp() && x >= client.left && x < client.right && y >= client.top &&
        y < client.bottom)
        Click();
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (OnMouseDown)
        OnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (OnMouseUp)
        OnMouseUp(this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, int X, int Y) {
    if (OnMouseMove)
        OnMouseMove(this, Shift, X, Y);
}

void TControl::Click() {
    // Only OnClick runs here; derived classes add their own steps around it.
    if (OnClick)
        OnClick(this);
}

void TControl::Invalidate() {
    // A control marks its area in the parent, so nothing happens without a parent or while it is
    // hidden.
    if (parent_ && visible_)
        parent_->InvalidateArea(BoundsRect());
}

void TControl::Update() {
    // The parent does the painting; without a parent nothing happens.
    if (parent_)
        parent_->Update();
}

void TControl::Repaint() {
    Invalidate();
    Update();
}

void TControl::BringToFront() {
    // The parent changes the order of its controls; without a parent nothing happens.
    if (parent_)
        parent_->MoveControlToFront(this);
}

} // namespace fundara::framework

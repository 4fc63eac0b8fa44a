#pragma once

#include "framework/classes/TComponent.h"
#include "framework/controls/ControlMessages.h"
#include "framework/controls/ControlTypes.h"
#include "framework/graphics/Colors.h"
#include "framework/graphics/TFont.h"

#include <functional>
#include <string>

namespace fundara::framework {

class TWinControl;

// A visible part of a form: bounds within its parent, visibility, enabled state, text, colour
// and font. Every message the control handles goes through WindowProc, a replaceable method
// that starts as the control's own WndProc: another object (a skin) may save it, put its own in
// its place and call the saved one, and putting the saved one back restores the control.
class TControl : public TComponent {
    FUNDARA_CLASS()
public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;

    TWinControl* Parent() const { return parent_; }
    virtual void SetParent(TWinControl* AParent);
    void SetParentComponent(TComponent* Value) override;

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int Value) { SetBounds(Value, top_, width_, height_); }
    void SetTop(int Value) { SetBounds(left_, Value, width_, height_); }
    void SetWidth(int Value) { SetBounds(left_, top_, Value, height_); }
    void SetHeight(int Value) { SetBounds(left_, top_, width_, Value); }
    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
    platform::RECT BoundsRect() const { return {left_, top_, left_ + width_, top_ + height_}; }
    virtual platform::RECT ClientRect() const { return {0, 0, width_, height_}; }
    int ClientWidth() const { return ClientRect().right; }
    int ClientHeight() const { return ClientRect().bottom; }
    // Where the control's (0, 0) lies on the screen.
    virtual platform::POINT ClientOrigin() const;
    platform::POINT ClientToScreen(platform::POINT point) const;
    platform::POINT ScreenToClient(platform::POINT point) const;

    bool Visible() const { return visible_; }
    void SetVisible(bool Value);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Visible, and so are all its parents.
    virtual bool Showing() const;
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool Value);

    std::string Caption() const { return GetText(); }
    void SetCaption(const std::string& Value) { SetText(Value); }
    std::string Text() const { return GetText(); }
    virtual std::string GetText() const { return text_; }
    virtual void SetText(const std::string& Value);

    TColor Color() const { return color_; }
    // Overridable, so that a control can tell the colour it is given from the colours it shows
    // for a while (a focus or error highlight) and return to the given one afterwards.
    virtual void SetColor(TColor Value);
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool Value);
    TFont* Font() { return &font_; }
    const TFont* Font() const { return &font_; }
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool Value);
    // An aligned control fills a side of its parent (or what the others leave); the parent places
    // it again whenever its own size or its aligned children change.
    TAlign Align() const { return align_; }
    void SetAlign(TAlign Value);
    // The parent's sides a control without alignment keeps its distances to when the parent's
    // size changes: both sides of a direction stretch it, neither keeps it centred.
    TAnchors Anchors() const { return anchors_; }
    void SetAnchors(TAnchors Value);
    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& Value) { hint_ = Value; }
    // With ParentShowHint the parent's ShowHint counts; setting ShowHint clears ParentShowHint.
    bool ShowHint() const;
    void SetShowHint(bool Value);
    bool ParentShowHint() const { return parentShowHint_; }
    void SetParentShowHint(bool Value) { parentShowHint_ = Value; }
    int Cursor() const { return cursor_; }
    void SetCursor(int Value);
    bool MouseInControl() const { return mouseInControl_; }

    std::function<void(TMessage&)> WindowProc;
    virtual void WndProc(TMessage& Message);
    // What happens to a message nobody handled: nothing for a plain control, the platform
    // class's own handling for a windowed one.
    virtual void DefaultHandler(TMessage& Message);
    platform::LRESULT Perform(platform::UINT Msg, platform::WPARAM WParam = 0, platform::LPARAM LParam = 0);

    virtual void Invalidate();
    virtual void Update();
    void Repaint();
    virtual void Click();
    void BringToFront();

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;

protected:
    // Handles the messages every control knows; answers false for the others.
    virtual bool HandleMessage(TMessage& Message);
    virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseMove(TShiftState Shift, int X, int Y);
    virtual void BoundsChanged() {}
    // Scales bounds and an own font by M / D, for a layout drawn at another screen resolution.
    virtual void ChangeScale(int M, int D);
    // Whether a press and release of the left button inside the control is a click; controls
    // whose platform window reports clicks itself answer false.
    virtual bool ClicksOnMouseUp() const { return true; }
    void Loaded() override;
    // Keeps the text a control without a window shows (a windowed one keeps it until its window
    // exists) and announces the change.
    void StoreText(const std::string& Value);
    // Tells the control's children of a change of their parent's colour or font.
    virtual void NotifyControls(platform::UINT Msg) { (void)Msg; }

private:
    friend class TWinControl;
    void HandleMouseButton(TMessage& Message, TMouseButton button, bool down);
    void FontChanged();
    // Remembers the bounds and the parent's client size the anchors keep distances from.
    void UpdateAnchorBase();
    void RequestAlign();

    TWinControl* parent_ = nullptr;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    std::string text_;
    TColor color_ = clWindow;
    bool parentColor_ = false;
    TFont font_;
    bool parentFont_ = true;
    TAlign align_ = alNone;
    TAnchors anchors_{akLeft, akTop};
    platform::RECT anchorBounds_{};
    platform::SIZE anchorParentSize_{};
    bool anchorBaseSet_ = false;
    std::string hint_;
    bool showHint_ = false;
    bool parentShowHint_ = true;
    int cursor_ = 0;
    bool clicked_ = false;
    bool mouseInControl_ = false;
};

} // namespace fundara::framework

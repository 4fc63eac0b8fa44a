#pragma once

#include "framework/controls/TControl.h"
#include "framework/graphics/TBrush.h"
#include "platform/window/WindowProcedure.h"

#include <string>
#include <vector>

namespace fundara::framework {

class TCustomForm;

// What a windowed control's window is made from. A control built on a platform class ("EDIT",
// "BUTTON") names it in WinClassName; the framework then makes a class of the control's own
// name that runs the control's procedure and keeps the platform class's for the default handling.
struct TCreateParams {
    std::string Caption;
    platform::DWORD Style = 0;
    platform::DWORD ExStyle = 0;
    int X = 0, Y = 0, Width = 0, Height = 0;
    platform::HWND WndParent = nullptr;
    std::string WinClassName;
    platform::UINT WindowClassStyle = 0;
};

// A control with a window of its own: made on demand, with children, tab order and the focus.
// The window runs a framework procedure that turns every message into a TMessage for WindowProc;
// notifications the window's platform children send (WM_COMMAND, WM_CTLCOLOR...) are handed back
// to the child control as CN_ messages. An exception escaping a handler is reported by the
// application and never leaves the message loop.
class TWinControl : public TControl {
    FUNDARA_CLASS()
public:
    explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;

    platform::HWND Handle();
    bool HandleAllocated() const { return handle_ != nullptr; }
    void HandleNeeded() { Handle(); }
    void RecreateWnd();
    static TWinControl* FindControl(platform::HWND handle);
    // The form the control stands on (the control itself for a form); null when it stands on none.
    TCustomForm* ParentForm() const;

    int ControlCount() const { return int(controls_.size()); }
    TControl* Controls(int index) const { return controls_.at(size_t(index)); }
    void InsertControl(TControl* AControl);
    void RemoveControl(TControl* AControl);
    void MoveControlToFront(TControl* AControl);
    // Places the aligned children in the classic order (top, bottom, left, right, client; each
    // kind in the order of their positions) and moves the anchored ones after a change of size.
    void Realign();
    bool Aligning() const { return aligning_; }
    // The visible child at a client point, graphic ones included, topmost first.
    TControl* ControlAtPos(platform::POINT point, bool windowedToo) const;

    int TabOrder() const;
    void SetTabOrder(int Value);
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool Value) { tabStop_ = Value; }
    // Every windowed control inside this one, depth first in tab order.
    void GetTabOrderList(std::vector<TWinControl*>& list) const;
    TWinControl* FindNextControl(TWinControl* current, bool forward, bool checkTabStop) const;
    void SelectNext(TWinControl* current, bool forward, bool checkTabStop);

    virtual bool CanFocus() const;
    bool Focused() const;
    virtual void SetFocus();

    TBrush* Brush() { return &brush_; }
    platform::RECT ClientRect() const override;
    platform::POINT ClientOrigin() const override;
    bool Showing() const override;
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    std::string GetText() const override;
    void SetText(const std::string& Value) override;

    void Invalidate() override;
    void InvalidateArea(const platform::RECT& rect);
    void Update() override;
    void DefaultHandler(TMessage& Message) override;

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;

protected:
    virtual void CreateParams(TCreateParams& Params);
    void ChangeScale(int M, int D) override;
    // Called once the children stand where aligning and anchoring put them.
    virtual void ControlsArranged() {}
    void ScaleControls(int M, int D);
    virtual void CreateWnd();
    // Called once the window exists; controls send their window its initial state here.
    virtual void CreateWindowHandle();
    virtual void DestroyWnd();
    bool HandleMessage(TMessage& Message) override;
    void NotifyControls(platform::UINT Msg) override;
    void Loaded() override;
    // Paints what the control's own class draws; plain windowed controls draw nothing but their
    // background and their graphic children.
    virtual void PaintWindow(platform::HDC dc) { (void)dc; }
    void PaintControls(platform::HDC dc);
    virtual void KeyDown(platform::WORD& Key, TShiftState Shift);
    virtual void KeyUp(platform::WORD& Key, TShiftState Shift);
    virtual void KeyPress(char32_t& Key);
    // Whether the control takes this navigation key itself (Tab, Enter, Escape, arrows).
    virtual bool WantsKey(platform::WORD key);
    virtual void DoEnter();
    virtual void DoExit();
    bool OwnClass() const;

private:
    friend platform::LRESULT FrameworkWindowProc(platform::HWND, platform::UINT, platform::WPARAM,
                                                 platform::LPARAM);
    platform::LRESULT MainWndProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam);
    void CreateHandle();
    void DestroyHandle();
    void Bind(platform::HWND hwnd);
    bool ReflectNotification(TMessage& Message);
    void HandlePaint(TMessage& Message);
    void EraseBackground(TMessage& Message);
    bool HandleKeyboard(TMessage& Message);
    bool RouteMouseToGraphicChild(TMessage& Message);
    void TrackMouse(TMessage& Message);
    bool SetPointer(TMessage& Message);
    void SyncBoundsFromWindow();
    void AlignControls(platform::RECT& rect);
    void AnchorControl(TControl& control);

    platform::HWND handle_ = nullptr;
    platform::WNDPROC objectProc_ = nullptr;
    platform::WNDPROC defWndProc_ = nullptr;
    std::vector<TControl*> controls_;   // bottom to top
    std::vector<TWinControl*> tabList_; // windowed children in tab order
    bool tabStop_ = false;
    TBrush brush_;
    TControl* captureControl_ = nullptr; // the graphic child the mouse was pressed on
    TControl* hoverControl_ = nullptr;   // the graphic child under the mouse
    bool tracking_ = false;
    bool aligning_ = false;
};

} // namespace fundara::framework

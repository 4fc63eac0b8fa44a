// How a TAdvEdit looks and how its look follows the focus, the mouse and its value: the focus
// steps, the borders and lines drawn over the platform edit, the hint of an empty field, the
// error underline, the flat and transparent modes and the URL look.

#include "controls/AdvEditDrawing.h"
#include "controls/AdvEditEntry.h"
#include "controls/AdvEditUrl.h"
#include "controls/AdvEditValue.h"
#include "controls/AdvEditWrites.h"
#include "controls/TAdvEdit.h"
#include "framework/controls/Cursors.h"
#include "framework/controls/THintInfo.h"
#include "framework/forms/TScreen.h"
#include "framework/graphics/TCanvas.h"
#include "platform/Gdi.h"
#include "platform/Windowing.h"
#include "platform/controls/ControlStyles.h"
#include "platform/system/Shell.h"

#include <algorithm>

namespace fundara::controls {

using namespace framework;
using namespace platform;

namespace {

// A range of the error underline that runs past the text ends this far behind it.
constexpr int markerOverhang = 4;
constexpr POINT emptyTextOrigin{2, 2};

} // namespace

void TAdvEdit::Inherited(TMessage& Message) {
    if (!TCustomEdit::HandleMessage(Message))
        DefaultHandler(Message);
}

void TAdvEdit::SetColor(TColor Value) {
    normalColor_ = Value;
    colourBeforeFlat_.reset();
    TCustomEdit::SetColor(Value);
}

// The error colours stay while the error does; a field that shows an address keeps its colour.
void TAdvEdit::FocusGained(TMessage& Message) {
    Inherited(Message);
    if (HasState(csLoading) || alignSwitching_)
        return;
    entryText_ = GetText();
    if (focusColor_ != clNone && !ErrorShown()) {
        TControl::SetColor(focusColor_);
        NudgeWidth();
    }
    if (!ErrorShown() && !showModified_ && !urlLook_) {
        normalFontColor_ = Font()->Color();
        if (focusFontColor_ != clNone)
            Font()->SetColor(focusFontColor_);
    }
    SelectOnEntry();
    if (focusLabel_ && label_)
        SetLabelBold(true);
    if (focusWidthInc_ > 0)
        SetWidth(Width() + focusWidthInc_);
    if (focusAlign_ != editAlign_ && focusAlign_ != eaDefault)
        SwitchAlignmentForFocus();
    if ((!emptyText_.empty() && GetText().empty()) || focusBorder_ || focusBorderColor_ != clNone) {
        if (BorderStyle() == bsNoBorder)
            SetTextMargins(true);
        Redraw();
    }
}

// A window made again for the focus alignment loses the focus on the way; the user has not left.
void TAdvEdit::FocusLost(TMessage& Message) {
    const bool loading = HasState(csLoading) || alignSwitching_;
    if (!loading) {
        if (!ErrorShown()) {
            TControl::SetColor(normalColor_);
            NudgeWidth();
        }
        if (!ErrorShown() && !showModified_ && !urlLook_)
            Font()->SetColor(normalFontColor_);
        if (focusLabel_ && label_)
            SetLabelBold(false);
        const TFieldChange change = LeavingField(Settings(), Content(), isModified_);
        Apply(change.Content);
        isModified_ = change.Modified;
        ValidateText(GetText());
    }
    Inherited(Message);
    if (loading || HasState(csDestroying))
        return;
    if (focusBorder_ || focusBorderColor_ != clNone)
        Redraw();
    if (focusWidthInc_ > 0)
        SetWidth(Width() - focusWidthInc_);
    RestoreAlignment();
    if ((!emptyText_.empty() && GetText().empty()) || errorMarkerLen_ > 0)
        Invalidate();
}

void TAdvEdit::SelectOnEntry() {
    if (const auto selection = EntrySelection(Settings(), Content(), AutoSelect(), showUrl_))
        SendMessage(Handle(), EM_SETSEL, WPARAM(selection->SelStart),
                    LPARAM(selection->SelStart + selection->SelLength));
}

// The window is made again with the other alignment; it takes the focus and the selection the
// field had, without counting the focus moving through the old and new windows as leaving and
// entering the field.
void TAdvEdit::SwitchAlignmentForFocus() {
    const TEditContent content = Content();
    alignBeforeFocus_ = editAlign_;
    alignSwitching_ = true;
    SetEditAlign(focusAlign_);
    platform::SetFocus(Handle());
    Apply(content);
    alignSwitching_ = false;
}

void TAdvEdit::RestoreAlignment() {
    if (alignBeforeFocus_ && focusAlign_ != eaDefault)
        SetEditAlign(*alignBeforeFocus_);
    alignBeforeFocus_.reset();
}

// The label keeps its place beside the field as bold type widens it.
void TAdvEdit::SetLabelBold(bool Value) {
    TFontStyles style = label_->Font()->Style();
    Value ? style.Include(fsBold) : style.Exclude(fsBold);
    label_->Font()->SetStyle(style);
    PlaceLabel();
}

// A change of size makes the platform paint the field's border again.
void TAdvEdit::NudgeWidth() {
    if (!laterWindows_)
        return;
    SetWidth(Width() - 1);
    SetWidth(Width() + 1);
}

// Paints the whole window again, its border too.
void TAdvEdit::Redraw() {
    if (HandleAllocated())
        SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void TAdvEdit::SetTextMargins(bool flat) {
    if (!HandleAllocated())
        return;
    const RECT client = ClientRect();
    const RECT rect = flat ? RECT{2, 4, client.right - 2, client.bottom - 4} : client;
    SendMessage(Handle(), EM_SETRECTNP, 0, LPARAM(&rect));
}

void TAdvEdit::CreateWindowHandle() {
    TCustomEdit::CreateWindowHandle();
    SetTextMargins(flat_);
}

void TAdvEdit::SetFocusBorder(bool Value) {
    focusBorder_ = Value;
    Redraw();
}

void TAdvEdit::SetFocusBorderColor(TColor Value) {
    focusBorderColor_ = Value;
    Redraw();
}

void TAdvEdit::SetDisabledColor(TColor Value) {
    disabledColor_ = Value;
    Invalidate();
}

void TAdvEdit::SetFlatLineColor(TColor Value) {
    flatLineColor_ = Value;
    Invalidate();
}

void TAdvEdit::SetFlatParentColor(bool Value) {
    flatParentColor_ = Value;
    Invalidate();
}

void TAdvEdit::SetSoftBorder(bool Value) {
    softBorder_ = Value;
    Invalidate();
}

void TAdvEdit::SetTransparent(bool Value) {
    transparent_ = Value;
    Invalidate();
}

void TAdvEdit::SetEmptyText(const std::string& Value) {
    emptyText_ = Value;
    Invalidate();
}

void TAdvEdit::SetErrorMarkerPos(int Value) {
    errorMarkerPos_ = Value;
    Invalidate();
}

void TAdvEdit::SetErrorMarkerLen(int Value) {
    errorMarkerLen_ = Value;
    Invalidate();
}

void TAdvEdit::SetFlat(bool Value) {
    if (HasState(csLoading)) {
        flat_ = Value;
        return;
    }
    if (Value == flat_)
        return;
    flat_ = Value;
    Value ? ApplyFlatLook() : RemoveFlatLook();
    Invalidate();
}

// A parent-coloured flat field is the parent's colour whenever it has no focus, so that colour
// is also the one it returns to; the colour it had comes back when it is no longer flat.
void TAdvEdit::ApplyFlatLook() {
    borderBeforeFlat_ = BorderStyle();
    if (flatParentColor_ && Parent()) {
        const TColor before = Color();
        focusColor_ = Parent()->Color();
        normalColor_ = focusColor_;
        TControl::SetColor(focusColor_);
        colourBeforeFlat_ = before;
    }
    SetBorderStyle(bsNoBorder);
    SetTextMargins(true);
}

void TAdvEdit::RemoveFlatLook() {
    if (colourBeforeFlat_)
        normalColor_ = *colourBeforeFlat_;
    colourBeforeFlat_.reset();
    TControl::SetColor(normalColor_);
    SetBorderStyle(borderBeforeFlat_);
    SetTextMargins(false);
}

// Messages of the look: painting over the platform edit, the mouse, the cursor and the colours
// the edit asks for.
bool TAdvEdit::LookMessage(TMessage& Message) {
    switch (Message.Msg) {
    case WM_PAINT:
        Inherited(Message);
        PaintOverClient();
        return true;
    case WM_NCPAINT: // the hover border outlives a repaint of the frame while the mouse stays
        Inherited(Message);
        if (focusBorder_ || focusBorderColor_ != clNone)
            DrawHoverBorder();
        return true;
    case CM_MOUSEENTER:
        MouseEntered(Message);
        return true;
    case CM_HINTSHOW:
        ShowLargeText(*reinterpret_cast<THintInfo*>(Message.LParam));
        return true;
    case CM_MOUSELEAVE:
        MouseLeft(Message);
        return true;
    case WM_SETCURSOR: // the screen's cursor (a long job's hourglass) wins over the address's hand
        if (!urlLook_ || LOWORD(Message.LParam) != HTCLIENT || Screen()->Cursor() != crDefault)
            return false;
        platform::SetCursor(CursorHandle(crHandPoint));
        Message.Result = TRUE;
        return true;
    case WM_LBUTTONDOWN: {
        const bool onAddress = urlLook_ && Focused();
        Inherited(Message);
        if (onAddress)
            OpenUrl();
        return true;
    }
    case CN_CTLCOLOREDIT:
    case CN_CTLCOLORSTATIC: {
        if (!transparent_)
            return false;
        Inherited(Message);
        const HDC dc = HDC(Message.WParam);
        PaintParentBackground(dc);
        SetBkMode(dc, TRANSPARENT);
        Message.Result = LRESULT(GetStockObject(NULL_BRUSH));
        return true;
    }
    default:
        return false;
    }
}

void TAdvEdit::PaintOverClient() {
    if (!HandleAllocated())
        return;
    const HDC dc = GetDC(Handle());
    TCanvas canvas(dc);
    const RECT client = ClientRect();
    if (flat_ && focusBorder_) {
        DrawBorder(canvas, client, BorderLook(focusBorder_, focusBorderColor_, Focused(), MouseInControl()),
                   {focusBorderColor_, Parent() ? Parent()->Color() : clBtnFace});
    } else if (flat_) {
        RECT formatting;
        SendMessage(Handle(), EM_GETRECT, 0, LPARAM(&formatting));
        DrawFlatLine(canvas, {client.right, client.bottom}, formatting, flatLineColor_, softBorder_);
    }
    if (!Focused() && !emptyText_.empty() && GetText().empty())
        DrawEmptyText(canvas);
    if (!Focused() && errorMarkerLen_ > 0)
        DrawErrorMarker(canvas);
    ReleaseDC(Handle(), dc);
    if (focusBorderColor_ != clNone)
        DrawHoverBorder();
}

// The border over the whole window, frame included.
void TAdvEdit::DrawHoverBorder() {
    const bool shown = flat_ || (focusBorder_ && MouseInControl()) || focusBorderColor_ != clNone;
    if (!shown || !HandleAllocated())
        return;
    const HDC dc = GetWindowDC(Handle());
    TCanvas canvas(dc);
    DrawBorder(canvas, {0, 0, Width(), Height()},
               BorderLook(focusBorder_, focusBorderColor_, Focused(), MouseInControl()),
               {focusBorderColor_, Parent() ? Parent()->Color() : clBtnFace});
    ReleaseDC(Handle(), dc);
}

// In the framework's default font, whatever the field's own.
void TAdvEdit::DrawEmptyText(TCanvas& canvas) {
    canvas.Font()->SetColor(clGray);
    canvas.Brush()->SetStyle(bsClear);
    canvas.TextOut(emptyTextOrigin.x, emptyTextOrigin.y, emptyText_);
}

void TAdvEdit::DrawErrorMarker(TCanvas& canvas) {
    const auto edge = [this](int character) {
        return LPARAM(SendMessage(Handle(), EM_POSFROMCHAR, WPARAM(character), 0));
    };
    const int prefix = CharacterCount(settings_.Prefix), length = CharacterCount(GetText());
    const int first = std::clamp(errorMarkerPos_, 0, length), end = errorMarkerPos_ + errorMarkerLen_;
    const LPARAM start = edge(prefix + first);
    const int right = end <= length ? GET_X_LPARAM(edge(prefix + end))
                                    : GET_X_LPARAM(edge(prefix + length)) + markerOverhang;
    canvas.Font()->Assign(*Font());
    const int top = GET_Y_LPARAM(start) + canvas.TextHeight("gh");
    canvas.Pen()->SetColor(clRed);
    canvas.Pen()->SetWidth(2);
    canvas.Polyline(ZigzagPoints(GET_X_LPARAM(start), right, top));
}

// The parent erases its background into this field's context, moved to where the field lies.
void TAdvEdit::PaintParentBackground(HDC dc) {
    if (!Parent())
        return;
    const POINT mine = ClientOrigin(), parents = Parent()->ClientOrigin();
    const int saved = SaveDC(dc);
    OffsetViewportOrgEx(dc, parents.x - mine.x, parents.y - mine.y, nullptr);
    SendMessage(Parent()->Handle(), WM_ERASEBKGND, WPARAM(dc), 0);
    RestoreDC(dc, saved);
}

// Measured in the field's font with a context that draws nowhere, as the hint is about to show.
void TAdvEdit::ShowLargeText(THintInfo& Info) {
    if (!hintShowLargeText_)
        return;
    TCanvas measure(GetDC(nullptr));
    measure.Font()->Assign(*Font());
    const int textWidth = measure.TextWidth(Text());
    ReleaseDC(nullptr, measure.Handle());
    if (textWidth <= Width())
        return;
    Info.HintStr = Text();
    RECT window;
    GetWindowRect(Handle(), &window);
    Info.HintPos = {window.left, window.top};
}

void TAdvEdit::MouseEntered(TMessage& Message) {
    if (autoFocus_ && !HasState(csDesigning) && CanFocus())
        SetFocus();
    const bool entering = !MouseInControl() && Enabled();
    Inherited(Message);
    if (entering && focusBorder_)
        DrawHoverBorder();
}

void TAdvEdit::MouseLeft(TMessage& Message) {
    const bool leaving = MouseInControl() && Enabled();
    Inherited(Message);
    if (leaving && focusBorder_)
        Redraw();
}

void TAdvEdit::SetShowURL(bool Value) {
    showUrl_ = Value;
    UpdateUrlLook();
}

void TAdvEdit::UpdateUrlLook() {
    if (HasState(csLoading))
        return;
    const bool url = showUrl_ && IsUrlText(GetText());
    if (url == urlLook_)
        return;
    urlLook_ = url;
    TFontStyles style = Font()->Style();
    url ? style.Include(fsUnderline) : style.Exclude(fsUnderline);
    Font()->SetStyle(style);
    Font()->SetColor(url ? urlColor_ : normalFontColor_);
    Invalidate();
}

void TAdvEdit::OpenUrl() {
    const std::string address = GetText();
    bool show = true;
    if (OnURLClick)
        OnURLClick(this, address, show);
    if (show)
        ShellExecuteOpen(address);
}

} // namespace fundara::controls

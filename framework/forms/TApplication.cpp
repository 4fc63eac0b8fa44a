#include "framework/forms/TApplication.h"

#include "framework/Resources.h"
#include "framework/classes/TClassBuilder.h"
#include "framework/forms/TApplicationEvents.h"
#include "framework/forms/TCustomForm.h"
#include "framework/forms/THintTracker.h"
#include "platform/Windowing.h"
#include "platform/controls/ControlStyles.h"
#include "platform/controls/MessageBox.h"
#include "platform/system/Files.h"

#include <algorithm>
#include <cctype>
#include <exception>

namespace fundara::framework {

using namespace platform;

FUNDARA_DEFINE_CLASS(TApplication, [] {
    return TClassBuilder<TApplication>("TApplication", &TComponent::StaticClass()).Build();
})

TApplication* Application() {
    static TApplication application(nullptr);
    return &application;
}

TApplication::TApplication(TComponent* AOwner)
    : TComponent(AOwner), title_(TitleFromProgramPath(ProgramFilePath())) {
    icon_.OnChange = [this](TObject*) { smallIcon_.Clear(); };
}

TApplication::~TApplication() = default;

std::string TApplication::TitleFromProgramPath(const std::string& path) {
    std::string name = path.substr(path.rfind('/') + 1);
    if (const size_t dot = name.rfind('.'); dot != std::string::npos && dot > 0)
        name.erase(dot);
    for (size_t i = 0; i < name.size(); ++i) {
        const auto ch = static_cast<unsigned char>(name[i]);
        name[i] = char(i == 0 ? std::toupper(ch) : std::tolower(ch));
    }
    return name;
}

void TApplication::AddForm(TCustomForm* form) {
    forms_.push_back(form);
    if (!mainForm_)
        mainForm_ = form;
}

// Without forms there is nothing to hint at, and the hint's windows go with the last form.
void TApplication::RemoveForm(TCustomForm* form) {
    std::erase(forms_, form);
    std::erase(released_, form);
    if (mainForm_ == form)
        mainForm_ = nullptr;
    if (forms_.empty())
        hints_.reset();
}

void TApplication::AddEvents(TApplicationEvents* events) {
    events_.push_back(events);
}

void TApplication::RemoveEvents(TApplicationEvents* events) {
    std::erase(events_, events);
}

void TApplication::Run() {
    terminated_ = false;
    if (mainForm_ && !mainForm_->Visible())
        mainForm_->Show();
    while (HandleMessage()) {
    }
}

void TApplication::ProcessMessages() {
    while (ProcessMessage(false)) {
    }
}

bool TApplication::HandleMessage() {
    return ProcessMessage(true) && !terminated_;
}

void TApplication::Terminate() {
    terminated_ = true;
    PostQuitMessage(0);
}

void TApplication::Minimize() {
    if (mainForm_)
        mainForm_->SetWindowState(wsMinimized);
}

void TApplication::Restore() {
    if (mainForm_)
        mainForm_->SetWindowState(wsNormal);
}

// A form still running its modal loop waits until the loop is over.
void TApplication::FreeReleasedForms() {
    for (TCustomForm* form : std::vector<TCustomForm*>(released_))
        if (!form->Modal())
            delete form; // its destructor takes it off the list
}

void TApplication::FreeLater(TCustomForm* form) {
    if (std::ranges::find(released_, form) == released_.end())
        released_.push_back(form);
}

// Answers whether a message was there (and, when waiting, false once the loop is over).
bool TApplication::ProcessMessage(bool wait) {
    MSG message;
    if (wait) {
        if (GetMessage(&message, nullptr, 0, 0) <= 0) {
            terminated_ = true;
            return false;
        }
    } else if (!PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) {
        return false;
    } else if (message.message == WM_QUIT) {
        terminated_ = true;
        return false;
    }
    ++dispatchDepth_;
    try {
        Hints().Observe(message);
        if (!IsHookedMessage(message) && !IsKeyMessage(message) && !IsDialogChar(message)) {
            TranslateMessage(&message);
            DispatchMessage(&message);
        }
    } catch (...) {
        HandleException(nullptr);
    }
    if (--dispatchDepth_ == 0)
        FreeReleasedForms();
    return true;
}

// A handler may free an events object, so the visit runs over a copy of the list and skips the
// ones gone meanwhile.
void TApplication::ForEachEvents(const std::function<void(TApplicationEvents&)>& visit) {
    const std::vector<TApplicationEvents*> snapshot = events_;
    for (TApplicationEvents* events : snapshot)
        if (std::ranges::find(events_, events) != events_.end())
            visit(*events);
}

bool TApplication::IsHookedMessage(MSG& message) {
    bool handled = false;
    if (OnMessage)
        OnMessage(message, handled);
    ForEachEvents([&](TApplicationEvents& events) {
        if (!handled && events.OnMessage)
            events.OnMessage(message, handled);
    });
    return handled;
}

namespace {

// The framework control a window belongs to: its own, or the nearest one above it.
TWinControl* controlOf(HWND hwnd) {
    TWinControl* control = TWinControl::FindControl(hwnd);
    while (!control && hwnd) {
        hwnd = GetParent(hwnd);
        control = TWinControl::FindControl(hwnd);
    }
    return control;
}

} // namespace

bool TApplication::IsKeyMessage(const MSG& message) {
    if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN)
        return false;
    TWinControl* control = controlOf(message.hwnd);
    return control && control->Perform(CN_KEYDOWN, message.wParam, message.lParam) != 0;
}

// Alt and a letter, or a letter typed on a button (which takes no characters), may be the
// underlined letter of a caption: the form offers it to its controls before anyone else sees it.
bool TApplication::IsDialogChar(const MSG& message) {
    if (message.message == WM_CHAR) {
        const LRESULT code = SendMessage(message.hwnd, WM_GETDLGCODE, 0, 0);
        if (!(code & DLGC_BUTTON) || (code & DLGC_WANTCHARS))
            return false;
    } else if (message.message != WM_SYSCHAR) {
        return false;
    }
    TWinControl* control = controlOf(message.hwnd);
    TCustomForm* form = control ? control->ParentForm() : nullptr;
    return form && form->Perform(CM_DIALOGCHAR, message.wParam, message.lParam) != 0;
}

THintTracker& TApplication::Hints() {
    if (!hints_)
        hints_ = std::make_unique<THintTracker>(*this);
    return *hints_;
}

void TApplication::SetShowHint(bool Value) {
    showHint_ = Value;
    if (!Value)
        CancelHint();
}

void TApplication::CancelHint() {
    if (hints_)
        hints_->CancelHint();
}

THintWindow* TApplication::HintWindow() const {
    return hints_ ? hints_->Window() : nullptr;
}

void TApplication::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation == TOperation::opRemove && hints_)
        hints_->Forget(AComponent);
}

TIcon* TApplication::Icon() {
    if (icon_.Empty() && FindResource("MAINICON"))
        icon_.LoadFromResourceName("MAINICON");
    return &icon_;
}

HICON TApplication::SmallIcon() {
    if (smallIcon_.Empty() && !Icon()->Empty())
        smallIcon_.LoadFromResourceName(icon_.Resource(), GetSystemMetrics(SM_CXSMICON));
    return smallIcon_.Handle();
}

void TApplication::HandleException(TObject* Sender) {
    std::string message = "An unknown error occurred";
    try {
        throw;
    } catch (const std::exception& error) {
        message = error.what();
    } catch (...) {
    }
    if (ReportToEvents(Sender, message))
        return;
    if (OnException)
        OnException(Sender, message);
    else
        ShowException(message);
}

// Events objects that handle exceptions take the report from the application's own handler.
bool TApplication::ReportToEvents(TObject* Sender, const std::string& message) {
    bool reported = false;
    ForEachEvents([&](TApplicationEvents& events) {
        if (events.OnException) {
            events.OnException(Sender, message);
            reported = true;
        }
    });
    return reported;
}

} // namespace fundara::framework

namespace fundara::framework {

// The standard error report: the message with a full stop, the title as caption, an error icon.
void TApplication::ShowException(const std::string& message) {
    const std::string text = message.empty() || message.back() == '.' ? message : message + ".";
    HWND owner = GetActiveWindow();
    if (!owner && mainForm_ && mainForm_->HandleAllocated())
        owner = mainForm_->Handle();
    MessageBox(owner, text.c_str(), title_.c_str(), MB_OK | MB_ICONERROR);
}

} // namespace fundara::framework

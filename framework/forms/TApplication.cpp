#include "framework/forms/TApplication.h"

#include "framework/classes/TClassBuilder.h"
#include "framework/forms/TCustomForm.h"
#include "platform/Windowing.h"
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
    : TComponent(AOwner), title_(TitleFromProgramPath(ProgramFilePath())) {}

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

void TApplication::RemoveForm(TCustomForm* form) {
    std::erase(forms_, form);
    if (mainForm_ == form)
        mainForm_ = nullptr;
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
    try {
        if (!IsKeyMessage(message)) {
            TranslateMessage(&message);
            DispatchMessage(&message);
        }
    } catch (...) {
        HandleException(nullptr);
    }
    return true;
}

bool TApplication::IsKeyMessage(const MSG& message) {
    if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN)
        return false;
    HWND hwnd = message.hwnd;
    TWinControl* control = TWinControl::FindControl(hwnd);
    while (!control && hwnd) {
        hwnd = GetParent(hwnd);
        control = TWinControl::FindControl(hwnd);
    }
    return control && control->Perform(CN_KEYDOWN, message.wParam, message.lParam) != 0;
}

void TApplication::HandleException(TObject* Sender) {
    std::string message = "An unknown error occurred";
    try {
        throw;
    } catch (const std::exception& error) {
        message = error.what();
    } catch (...) {
    }
    if (OnException)
        OnException(Sender, message);
    else
        ShowException(message);
}

} // namespace fundara::framework

namespace fundara::platform {
// Declared by the platform's message boxes.
int MessageBox(HWND owner, const char* text, const char* caption, UINT type);
} // namespace fundara::platform

namespace fundara::framework {

// The standard error report: the message with a full stop, the title as caption, an error icon.
void TApplication::ShowException(const std::string& message) {
    constexpr UINT okWithErrorIcon = 0x00000000 | 0x00000010;
    const std::string text = message.empty() || message.back() == '.' ? message : message + ".";
    HWND owner = GetActiveWindow();
    if (!owner && mainForm_ && mainForm_->HandleAllocated())
        owner = mainForm_->Handle();
    platform::MessageBox(owner, text.c_str(), title_.c_str(), okWithErrorIcon);
}

} // namespace fundara::framework

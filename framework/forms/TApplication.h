#pragma once

#include "framework/classes/TComponent.h"
#include "framework/controls/THintInfo.h"
#include "framework/graphics/TIcon.h"
#include "platform/window/MessageRecords.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fundara::framework {

class TApplicationEvents;
class TCustomForm;
class THintTracker;
class THintWindow;
class TWinControl;

using TMessageEvent = std::function<void(platform::MSG& Msg, bool& Handled)>;
using TExceptionEvent = std::function<void(TObject* Sender, const std::string& message)>;
using TShowHintEvent = std::function<void(std::string& HintStr, bool& CanShow, THintInfo& HintInfo)>;

// The program's forms and its message loop. Keys reach the focused control first as CN_KEYDOWN,
// so that the form can take Tab, Enter and Escape as dialog keys before the key is translated.
// An exception escaping an event handler is shown in the standard error report and the loop
// goes on. The loop also shows the hints of the controls the mouse rests on (see THintTracker).
class TApplication : public TComponent {
    FUNDARA_CLASS()
public:
    explicit TApplication(TComponent* AOwner);
    ~TApplication() override;

    // The program file's name without folder and extension, every letter after the first lower case.
    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& Value) { title_ = Value; }
    static std::string TitleFromProgramPath(const std::string& path);

    TCustomForm* MainForm() const { return mainForm_; }
    // The first form made becomes the main form.
    void AddForm(TCustomForm* form);
    void RemoveForm(TCustomForm* form);
    const std::vector<TCustomForm*>& Forms() const { return forms_; }
    // Deletes a released form once no message is being handled any more: not while a handler
    // of it (or a loop that handler started) is still running.
    void FreeLater(TCustomForm* form);

    void Run();
    // Handles what is waiting, then returns.
    void ProcessMessages();
    // Answers false once the loop should end.
    bool HandleMessage();
    void Terminate();
    void Minimize();
    void Restore();
    bool Terminated() const { return terminated_; }

    // Reports the exception being handled (called from inside a catch).
    void HandleException(TObject* Sender);
    void ShowException(const std::string& message);
    TExceptionEvent OnException;
    // Runs before the loop dispatches a message; Handled keeps the message from its window.
    TMessageEvent OnMessage;

    void AddEvents(TApplicationEvents* events);
    void RemoveEvents(TApplicationEvents* events);

    // Hints: whether any are shown, the pause before one appears and the time it stays (both in
    // milliseconds; a hide pause of 0 keeps it until the mouse moves off), and its background.
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool Value);
    int HintPause() const { return hintPause_; }
    void SetHintPause(int Value) { hintPause_ = Value; }
    int HintHidePause() const { return hintHidePause_; }
    void SetHintHidePause(int Value) { hintHidePause_ = Value; }
    TColor HintColor() const { return hintColor_; }
    void SetHintColor(TColor Value) { hintColor_ = Value; }
    void CancelHint();
    // The window the hints appear in; null until the first hint.
    THintWindow* HintWindow() const;
    // Runs before a hint is shown, after its control had its say; may change or cancel it.
    TShowHintEvent OnShowHint;

    // The program's icon: "MAINICON" among its pictures unless set otherwise. Forms without an
    // icon of their own show it.
    TIcon* Icon();
    // The icon at the caption's 16 by 16 pixels; null without an icon.
    platform::HICON SmallIcon();

    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    bool ProcessMessage(bool wait);
    bool IsKeyMessage(const platform::MSG& message);
    bool IsDialogChar(const platform::MSG& message);
    void FreeReleasedForms();
    bool IsHookedMessage(platform::MSG& message);
    void ForEachEvents(const std::function<void(TApplicationEvents&)>& visit);
    THintTracker& Hints();
    bool ReportToEvents(TObject* Sender, const std::string& message);

    std::string title_;
    TCustomForm* mainForm_ = nullptr;
    std::vector<TCustomForm*> forms_;
    std::vector<TCustomForm*> released_;
    int dispatchDepth_ = 0;
    std::vector<TApplicationEvents*> events_;
    bool terminated_ = false;
    bool showHint_ = true;
    int hintPause_ = 500;
    int hintHidePause_ = 2500;
    TColor hintColor_ = clInfoBk;
    std::unique_ptr<THintTracker> hints_; // made with the first message, dropped with the last form
    TIcon icon_;
    TIcon smallIcon_;
};

// The one application object of the program.
TApplication* Application();

} // namespace fundara::framework

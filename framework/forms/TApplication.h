#pragma once

#include "framework/classes/TComponent.h"
#include "platform/window/MessageRecords.h"

#include <functional>
#include <string>
#include <vector>

namespace fundara::framework {

class TApplicationEvents;
class TCustomForm;
class TWinControl;

using TMessageEvent = std::function<void(platform::MSG& Msg, bool& Handled)>;
using TExceptionEvent = std::function<void(TObject* Sender, const std::string& message)>;

// The program's forms and its message loop. Keys reach the focused control first as CN_KEYDOWN,
// so that the form can take Tab, Enter and Escape as dialog keys before the key is translated.
// An exception escaping an event handler is shown in the standard error report and the loop
// goes on.
class TApplication : public TComponent {
    FUNDARA_CLASS()
public:
    explicit TApplication(TComponent* AOwner);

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

private:
    bool ProcessMessage(bool wait);
    bool IsKeyMessage(const platform::MSG& message);
    bool IsDialogChar(const platform::MSG& message);
    bool IsHookedMessage(platform::MSG& message);
    void ForEachEvents(const std::function<void(TApplicationEvents&)>& visit);
    bool ReportToEvents(TObject* Sender, const std::string& message);

    std::string title_;
    TCustomForm* mainForm_ = nullptr;
    std::vector<TCustomForm*> forms_;
    std::vector<TCustomForm*> released_;
    int dispatchDepth_ = 0;
    std::vector<TApplicationEvents*> events_;
    bool terminated_ = false;
};

// The one application object of the program.
TApplication* Application();

} // namespace fundara::framework

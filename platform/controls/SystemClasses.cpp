#include "platform/controls/SystemClasses.h"

#include "platform/input/InputApi.h"
#include "platform/window/WindowApi.h"

#include <array>
#include <strings.h>

namespace fundara::platform {

namespace {

struct SystemClass {
    const char* name;
    LRESULT (*procedure)(HWND, UINT, WPARAM, LPARAM);
    UINT style;
    bool textCursor; // the I-beam over the client area
};

// Edits tell a double click (select a word) from two clicks; buttons take both as presses.
constexpr std::array systemClasses{
    SystemClass{"EDIT", EditProcedure, CS_DBLCLKS | CS_PARENTDC, true},
    SystemClass{"BUTTON", ButtonProcedure, CS_PARENTDC, false},
    SystemClass{"STATIC", StaticProcedure, CS_PARENTDC, false},
    SystemClass{"#32770", DialogClassProcedure, CS_SAVEBITS, false},
    SystemClass{"#32768", PopupMenuProcedure, CS_SAVEBITS, false},
};

// One procedure value per class for the life of the program, however often the desktop is reset.
WNDPROC procedureValue(size_t index) {
    static std::array<WNDPROC, systemClasses.size()> values{};
    if (!values[index])
        values[index] = MakeWindowProc(systemClasses[index].procedure);
    return values[index];
}

} // namespace

bool RegisterSystemClass(const char* name) {
    if (!name)
        return false;
    for (size_t index = 0; index < systemClasses.size(); ++index) {
        const SystemClass& systemClass = systemClasses[index];
        if (strcasecmp(systemClass.name, name) != 0)
            continue;
        WNDCLASS description;
        description.style = systemClass.style | CS_GLOBALCLASS;
        description.lpfnWndProc = procedureValue(index);
        description.hCursor = LoadCursor(nullptr, systemClass.textCursor ? IDC_IBEAM : IDC_ARROW);
        description.lpszClassName = systemClass.name;
        return RegisterClass(description) != 0;
    }
    return false;
}

} // namespace fundara::platform

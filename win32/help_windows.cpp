#include "win32/help_windows.h"

// Project
#include "session/session.h"
#include "session/view.h"
#include "session/windows/table_reading.h"
#include "session/windows/tables.h"
#include "win32/table_window.h"

namespace win32 {
namespace {

class HelpWindow : public TableWindow, public session::HelpView {
public:
    HelpWindow(const session::Window &table, HWND owner) : TableWindow(table, owner) {}

    void closeWindow() override { close(); }

protected:
    void onCommand(session::Command command, int) override { session::Session::run(command, *this); }

    // Esc is OK's where the table makes OK the cancel button too (Info),
    // and nobody's elsewhere (About).
    void onCancel() override
    {
        if (const session::Control *cancel = session::cancelButton(table()))
            onCommand(cancel->command, cancel->character);
    }
};

} // namespace

void showAbout(HWND owner)
{
    HelpWindow about(session::kAboutWindow, owner);
    about.runModal();
}

void showInfo(HWND owner)
{
    HelpWindow info(session::kInfoWindow, owner);
    info.runModal();
}

} // namespace win32

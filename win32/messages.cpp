/*
 * Shows the program's modal boxes over an owner window and turns the button pressed into an
 * answer. The two plain notices share one helper and report nothing back, while the changed-file
 * question goes through a task dialog whose button ids are mapped to session::Answer. Texts come
 * in as narrow strings and are widened just before the system call.
 */
#include "win32/messages.h"

// Std
#include <iterator>

// System
#include <commctrl.h>

// Project
#include "session/windows/window_words.h"
#include "win32/text.h"

namespace win32 {
namespace {

// The custom buttons' ids, clear of the system's IDOK to IDCONTINUE.
constexpr int kWriteAnyway = 100;
constexpr int kReload = 101;

void showBox(HWND owner, UINT icon, const std::string &text)
{
    MessageBoxW(owner, widen(text).c_str(), widen(session::programTitle()).c_str(), MB_OK | icon);
}

} // namespace

void showConfirmation(HWND owner, const std::string &text) { showBox(owner, MB_ICONINFORMATION, text); }

void showWarning(HWND owner, const std::string &text) { showBox(owner, MB_ICONWARNING, text); }

session::Answer askAboutChangedFile(HWND owner, const session::Question &question)
{
    // The button array and the config hold bare pointers into these four strings, so they must
    // live until TaskDialogIndirect returns; a temporary from widen() would leave a dangling
    // pointer.
    const std::wstring title = widen(session::programTitle());
    const std::wstring content = widen(question.text + "\n\n" + question.detail);
    const std::wstring writeAnyway = widen(question.writeAnyway);
    const std::wstring reload = widen(question.reload);
    const TASKDIALOG_BUTTON buttons[] = {{kWriteAnyway, writeAnyway.c_str()}, {kReload, reload.c_str()}};

    TASKDIALOGCONFIG config{};
    config.cbSize = sizeof config;
    config.hwndParent = owner;
    config.hInstance = GetModuleHandleW(nullptr);
    config.dwFlags = TDF_POSITION_RELATIVE_TO_WINDOW;
    config.dwCommonButtons = TDCBF_CANCEL_BUTTON;
    config.pszWindowTitle = title.c_str();
    config.pszMainIcon = TD_WARNING_ICON;
    config.pszContent = content.c_str();
    config.cButtons = static_cast<UINT>(std::size(buttons));
    config.pButtons = buttons;
    config.nDefaultButton = IDCANCEL;

    int pressed = IDCANCEL;
    // A box that could not be shown answers nothing: Cancel, which writes
    // nothing and drops nothing.
    if (FAILED(TaskDialogIndirect(&config, &pressed, nullptr, nullptr)))
        return session::Answer::Cancel;
    // An id other than the two custom ones, such as the IDCANCEL that Esc gives, ends in the
    // default case.
    switch (pressed) {
    case kWriteAnyway:
        return session::Answer::WriteAnyway;
    case kReload:
        return session::Answer::Reload;
    default:
        return session::Answer::Cancel;
    }
}

} // namespace win32

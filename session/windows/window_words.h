#pragma once

// The windows' words in the player's language: the captions and accessible
// names of the window tables, worded in their window's context, and the texts
// the windows put together when they open. Every front end shows these, so
// the Qt windows and the Win32 windows say the same in every language.

// Std
#include <cstddef>
#include <string>
#include <vector>

// Project
#include "session/windows/tables.h"

namespace session {

// The caption of every message box: "VLM WSC Save State Editor".
std::string programTitle();

// The makers' credit line, shown at the foot of the main window and in the
// About window: "© 2026 VLM Save Editor".
std::string creditLine();

// The window's caption; empty for a window without one (the splash).
std::string windowCaption(const Window &window);

// A control's caption, with %1 filled in with its number (or `openedFor`, the
// character the window was opened for, where the number is kOpenedFor);
// empty for a control without one.
std::string controlCaption(const Window &window, const Control &control, int openedFor = 0);

// A control's accessible name, filled in as its caption is; empty where the
// table gives none (a screen reader then reads the caption).
std::string accessibleName(const Window &window, const Control &control, int openedFor = 0);

// A menu's or menu entry's caption on `window`'s menu bar.
std::string menuCaption(const Window &window, const MenuEntry &entry);

// The text a label with `content` shows, made afresh at each call: the
// credit line, the About window's version and description, the Info
// window's information. Empty for any other content.
std::string contentText(Content content);

// The About window's version line: "Version: " and the program's major and
// patch numbers ("Version: 1.4" for 1.0.4); the minor number is not shown.
std::string versionText();

// The About window's description: what the program does, two spaces at its
// end, an empty line, and the thanks to the beta testers; lines joined by
// CR LF, no line break after the last.
std::string aboutDescription();

// The Info window's lines, joined by CR LF, no line break after the last:
// the hint about the maximum-experience command and the steps that carry an
// edited save state over to WSCamp.
std::string infoText();

// The pattern of the open-file dialog's filter that shows every file: "*.*"
// on Windows, where it matches every name; "*" elsewhere, where "*.*" would
// hide the names without a dot.
#ifdef _WIN32
inline constexpr const char *kAllFilesPattern = "*.*";
#else
inline constexpr const char *kAllFilesPattern = "*";
#endif
// The pattern of the save states' filter.
inline constexpr const char *kSaveStatePattern = "*.wss";

// One filter of the open-file dialog: what its list shows, and the pattern
// of the names it lets through.
struct OpenFilter {
    std::string caption;  // the name with its pattern: "WSC Save State (*.wss)"
    std::string pattern;  // "*.wss"
};

// The open-file dialog's filters in the order its list shows them: every
// file's ("All Files (*)", with kAllFilesPattern), then the save states'
// ("WSC Save State (*.wss)"), which the dialog preselects.
std::vector<OpenFilter> openFilters();
// The position in openFilters() of the filter the dialog preselects.
inline constexpr std::size_t kPreselectedOpenFilter = 1;

} // namespace session

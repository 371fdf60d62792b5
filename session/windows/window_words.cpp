/*
 * Turns the texts of the window tables, and the longer texts built here, into the player's
 * language. Each text is looked up together with a context: a table's text under its window's own,
 * the rest under fixed ones such as "program" or "open_dialog". Control captions and accessible
 * names share one path that also fills in a number, while contentText picks the builder for labels
 * whose text is not in the table. Nothing is kept between calls, so each call translates again and
 * returns its own string.
 */
#include "session/windows/window_words.h"

// Std
#include <string_view>

// Project
#include "session/words.h"

namespace session {
namespace {

const char *const kCrLf = "\r\n";

// `text` worded in `context`, with %1 filled in for the control.
std::string worded(const char *context, const char *text, const Control &control, int openedFor)
{
    // A null text gives an empty string and never reaches translate.
    if (text == nullptr)
        return {};
    std::string translated = translate(context, text);
    // With kOpenedFor in the row and openedFor 3, "%1" becomes "3"; a row with its own number
    // ignores openedFor.
    const int number = control.number == kOpenedFor ? openedFor : control.number;
    // Zero means no number, so a "%1" in the text stays as it is, also when a kOpenedFor row gets
    // the default openedFor of 0.
    if (number == 0)
        return translated;
    return fill(translated, {std::to_string(number)});
}

} // namespace

// Words the windows share belong to no one window.
std::string programTitle() { return translate("program", "VLM WSC Save State Editor"); }

std::string creditLine() { return translate("program", "© 2026 VLM Save Editor"); }

std::string windowCaption(const Window &window)
{
    return window.caption ? translate(window.context, window.caption) : std::string();
}

std::string controlCaption(const Window &window, const Control &control, int openedFor)
{
    return worded(window.context, control.caption, control, openedFor);
}

std::string accessibleName(const Window &window, const Control &control, int openedFor)
{
    return worded(window.context, control.accessibleName, control, openedFor);
}

std::string menuCaption(const Window &window, const MenuEntry &entry)
{
    return entry.caption ? translate(window.context, entry.caption) : std::string();
}

std::string contentText(Content content)
{
    switch (content) {
    case Content::CreditLine:
        return creditLine();
    case Content::Version:
        return versionText();
    case Content::Description:
        return aboutDescription();
    case Content::Information:
        return infoText();
    default:
        return {};
    }
}

std::string versionText()
{
    // Kept as players know it: major and patch, "Version: 1.4" for 1.0.4.
    return fill(translate("about_window", "Version: %1.%2"),
                {std::to_string(VLM_VERSION_MAJOR), std::to_string(VLM_VERSION_PATCH)});
}

std::string aboutDescription()
{
    // The first CR LF ends the sentence's line, the second makes the empty line.
    return translate("about_window", "This program edits the save state of VLM for the WonderSwan Color.  ") + kCrLf + kCrLf +
           translate("about_window",
                     "Many thanks to our two beta testers, who tried every button and told us what went wrong.");
}

std::string infoText()
{
    // Kept as players know it: the lines letter for letter, their grammar and double spaces included.
    const std::string lines[] = {
        translate("info_window", "Information: "),
        {},
        translate("info_window",
                  "When setting the experience to maximum you'll gain all 50 levels after the first battle you win."),
        {},
        translate("info_window", "To play save state on WSCamp:"),
        translate("info_window", "1. Edit the Cygne saved state how you like."),
        translate("info_window", "2. Run Cygne and load the state."),
        translate("info_window", "3. Save the game from within the game itself."),
        translate("info_window",
                  "4. Copy the *.sav over to your WSCamp directory with all the *.sav files are at for WSCamp."),
        translate("info_window", "5. Run WSCamp and resave the game within the game itself.  And you're done."),
    };
    std::string text;
    for (const std::string &line : lines) {
        // Compares addresses, not text, since empty lines repeat: ten entries get nine breaks.
        if (&line != &lines[0])
            text += kCrLf;
        text += line;
    }
    return text;
}

std::vector<OpenFilter> openFilters()
{
    // The order is tied to kPreselectedOpenFilter, which is 1 for the save states. Patterns are
    // filled in after translation, so caption and filter show the same one.
    return {
        {fill(translate("open_dialog", "All Files (%1)"), {kAllFilesPattern}), kAllFilesPattern},
        {fill(translate("open_dialog", "WSC Save State (%1)"), {kSaveStatePattern}), kSaveStatePattern},
    };
}

} // namespace session

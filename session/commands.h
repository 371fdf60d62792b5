#pragma once

// What a button or a menu entry of the program does. The window tables name a
// command for each control that has one; a front end hands the command to the
// session (Session::run, with the view of the window it came from), which
// decides what it does.

namespace session {

enum class Command {
    None,
    Open,           // main window: choose a file and open it
    Save,           // main window: write the character panels
    MaxGold,
    MaxSteps,
    MaxExperience,  // of the control's character
    MagicEditor,    // of the control's character: open the magic level editor
    Exit,
    About,          // show the About window
    Info,           // show the Info window
    SaveCharges,    // magic level editor: write the charges and close
    CloseWindow,    // About and Info: OK
};

} // namespace session

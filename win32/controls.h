#pragma once

// Thin value types over the standard controls the windows drive, one for each
// kind the window builder makes (window_builder.h) and the tooltip of the
// class notes, so that a window says what it does to a control (shows a
// class, checks an option) rather than which message it sends. Each holds a
// handle and owns nothing: a control belongs to its window and goes with it.

// Std
#include <cstddef>
#include <optional>
#include <string>

// System
#include <windows.h>

namespace win32 {

// Gives `control` `font` and redraws it. The control draws with the font
// from then on; whoever made the font keeps it until the control has
// another.
void setFont(HWND control, HFONT font);

// Any control of a window.
class Control {
public:
    explicit Control(HWND handle = nullptr) : m_handle(handle) {}

    HWND handle() const { return m_handle; }

    // Its text (a caption, what a field holds), whole.
    std::wstring text() const;
    // Shown and enabled: the player can reach it.
    bool isLive() const;
    // Holds text one types into (an edit control), which a move of the
    // focus into it selects whole.
    bool takesTyping() const;
    // A button one presses or picks (a push button, an option button); a
    // frame, which is a button to the system, is none.
    bool isButton() const;

protected:
    HWND m_handle;
};

// An edit control.
class TextField : public Control {
public:
    using Control::Control;

    // Puts `text` into the field whole, whatever its typing limit
    // (typing_limit.h): the limit holds what the player types and pastes,
    // never what the program shows.
    void setText(const std::wstring &text) const;
    void selectAll() const;
    // Puts the caret at `position` (in UTF-16 units), with nothing selected.
    void placeCaret(std::size_t position) const;
    // The edit control's own limit: the player types and pastes at most
    // `units` UTF-16 units (a paste is cut to fit). It never cuts a text the
    // program puts there.
    void setLengthLimit(std::size_t units) const;
    // The room, in pixels, between the field's edge and its text on the
    // left and on the right.
    void setMargins(int left, int right) const;
};

// A drop-down list to pick an entry from (a class list).
class PickList : public Control {
public:
    using Control::Control;

    // Adds `entry` at the end of the list.
    void add(const std::wstring &entry) const;
    // Shows the entry at `index`, counted from 0, as the one picked.
    void select(int index) const;
    // The entry shown as picked; empty where none is.
    std::optional<int> selected() const;
    // The list is open under its box.
    bool isDroppedDown() const;
    // The height, in pixels, of an entry in the open list.
    int itemHeight() const;
    // The height, in pixels, of the picked entry in the closed box; the box
    // is as high as that and its frame.
    int selectionHeight() const;
    void setSelectionHeight(int pixels) const;
};

// A push button, and what an option button shares with it.
class Button : public Control {
public:
    using Control::Control;

    // Presses it as a click does: its window is told it was clicked.
    void click() const;
};

// An option button (a radio button).
class OptionButton : public Button {
public:
    using Button::Button;

    void setChecked(bool checked) const;
};

// The tooltip that shows a note while the mouse rests on a control of its
// owner, whether or not that window is active.
class Tooltip {
public:
    explicit Tooltip(HWND handle = nullptr) : m_handle(handle) {}

    // Makes a tooltip over the controls of `owner`, which destroys it with
    // itself; no control has a note yet.
    static Tooltip make(HWND owner);

    HWND handle() const { return m_handle; }

    // A note longer than `pixels` wraps at word boundaries.
    void setMaxWidth(int pixels) const;
    // Shows a note over `control` (a child of the tooltip's owner) from now
    // on; an empty one, which shows nothing, until setNote.
    void add(const Control &control) const;
    void setNote(const Control &control, const std::wstring &note) const;

private:
    HWND m_handle;
};

} // namespace win32

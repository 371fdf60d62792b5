#pragma once

// What a window table is: the schema every window of the program is written
// in as data. A table holds the window's object name, caption, client size
// and kind, and for each of its controls the kind, object name, English
// caption, place and size, container, typing limit, tab position, accessible
// name, command, character and what it shows. Every front end makes its
// widgets from the tables and nothing else, so the Qt windows and the Win32
// windows hold the same controls in the same places under the same names.
// The windows' data is in main_window_table.h, magic_editor_table.h,
// help_window_tables.h and splash_table.h; tables.h gathers them.
//
// Places and sizes are in twips (1/1440 inch), relative to the client area of
// the control's container: the window's client area, or the frame it lies in.
// Kept as players know it: the windows' own unit, so every control stands
// where the program has always put it, to the twip.
// kTwipsPerInch / kLayoutDpi twips (15) make one pixel at the layout's dots
// per inch.
//
// Captions and accessible names are English source texts, marked with
// VLM_TEXT(context, text) for the catalogue; each window's words are in the
// window's own context (Window::context). A front end words them through
// window_words.h, which translates them and fills in their %1.
//
// The tables are constexpr: a character's panel is one template of rows
// (PanelRow) that the main window's table expands for each character's
// number, and the magic level editor's fields come from one loop over the
// spell levels.

// Std
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

// Project
#include "savestate/character.h"
#include "session/commands.h"

namespace session {

// ---------------------------------------------------------------------------
// Twips

inline constexpr int kTwipsPerInch = 1440;
// The dots per inch the windows are laid out for: 15 twips to the pixel.
inline constexpr int kLayoutDpi = 96;
inline constexpr int kTwipsPerPixel = kTwipsPerInch / kLayoutDpi;

// `twips` in pixels at `dpi` dots per inch, rounded to the nearest pixel,
// halves away from zero. At the layout's 96 dpi that is twips / 15.
constexpr int twipsToPixels(int twips, int dpi = kLayoutDpi)
{
    const long long scaled = static_cast<long long>(twips) * dpi;
    const long long half = kTwipsPerInch / 2;
    return static_cast<int>((scaled >= 0 ? scaled + half : scaled - half) / kTwipsPerInch);
}

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr int right() const { return left + width; }
    constexpr int bottom() const { return top + height; }
};

struct Size {
    int width = 0;
    int height = 0;
};

// ---------------------------------------------------------------------------
// Names

// An object name, kept in the table itself so the tables stay constexpr; the
// names a panel gets from its character's number ("C3HPTXT") are made here.
// Kept as players know it: the forms' names (Form2, C3HPTXT, Label10), odd
// ones included, whatever the C++ calls the control.
// Screen readers, the tests and the players' scripts meet the windows' controls
// by these names.
class ObjectName {
public:
    static constexpr std::size_t kCapacity = 23;

    constexpr ObjectName() = default;
    // Implicit, so a table row can give its name as a literal.
    // cppcheck-suppress noExplicitConstructor
    constexpr ObjectName(const char *text) { append(text); }  // NOLINT(google-explicit-constructor)
    // `prefix`, then `number` (0 to 99) in decimal, then `suffix`: "C", 3,
    // "HPTXT" gives "C3HPTXT".
    constexpr ObjectName(const char *prefix, int number, const char *suffix)
    {
        append(prefix);
        if (number < 0 || number > 99)
            std::abort();  // a table's mistake: it does not compile
        if (number >= 10)
            push(static_cast<char>('0' + number / 10));
        push(static_cast<char>('0' + number % 10));
        append(suffix);
    }

    // This name with `suffix` after it.
    constexpr ObjectName followedBy(const char *suffix) const
    {
        ObjectName longer = *this;
        longer.append(suffix);
        return longer;
    }

    constexpr std::string_view view() const { return {m_text, m_size}; }
    constexpr const char *c_str() const { return m_text; }
    constexpr bool empty() const { return m_size == 0; }

    friend constexpr bool operator==(const ObjectName &a, const ObjectName &b) { return a.view() == b.view(); }
    friend constexpr bool operator!=(const ObjectName &a, const ObjectName &b) { return !(a == b); }

private:
    constexpr void append(const char *text)
    {
        while (*text != '\0')
            push(*text++);
    }
    constexpr void push(char c)
    {
        if (m_size == kCapacity)
            std::abort();  // a name too long for the table: it does not compile
        m_text[m_size++] = c;
    }

    char m_text[kCapacity + 1]{};
    std::size_t m_size = 0;
};

// The access letter of `caption`: the character after its "&" ("&&" stands
// for a plain "&"), as a Unicode code point, with a to z given as A to Z
// (Alt+x and Alt+X are one key); 0 when the caption has none. The caption is
// UTF-8, as a translated caption may be ("Ü&ber").
constexpr char32_t accessLetter(std::string_view caption)
{
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        const auto lead = static_cast<unsigned char>(caption[i + 1]);
        if (lead < 0x80)
            return lead >= 'a' && lead <= 'z' ? static_cast<char32_t>(lead - 'a' + 'A') : static_cast<char32_t>(lead);
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        char32_t letter = lead & (length == 2 ? 0x1Fu : length == 3 ? 0x0Fu : 0x07u);
        for (std::size_t k = 1; k < length && i + 1 + k < caption.size(); ++k)
            letter = (letter << 6) | (static_cast<unsigned char>(caption[i + 1 + k]) & 0x3Fu);
        return letter;
    }
    return 0;
}

// ---------------------------------------------------------------------------
// What a control is

enum class ControlKind {
    Frame,         // a frame without a caption, holding controls of its own
    Label,         // a static text
    TextField,     // a single-line text field
    ClassList,     // a drop-down list of the classes (savestate::kClasses), pick only
    Button,
    OptionButton,  // one of an exclusive group (the frame it lies in)
    Picture,       // an Art, stretched to the control's box
    EtchedRule,    // a horizontal rule drawn as kEtchedRule says
    Timer,         // invisible; no place
};

// When a control responds.
enum class Availability {
    Always,    // from the start
    WithFile,  // once a save state is open; locked until then
    Never,     // shown greyed for good
};

enum class ButtonRole {
    None,
    Default,           // Enter presses it, wherever the focus is in the window
    DefaultAndCancel,  // Enter and Esc press it
};

// What a control shows besides its caption.
enum class Content {
    None,
    Stat,               // a value of its character: Control::stat
    ClassEntry,         // its character's class
    SpellCharge,        // a spell charge of the window's character: Control::spellCharge
    SelectedCharacter,  // its character is the selected one (the hidden group)
    CreditLine,         // creditLine()
    Version,            // versionText(), made when the window opens
    Description,        // aboutDescription(), made when the window opens
    Information,        // infoText(), made when the window opens
};

// The pictures the windows show; each front end keeps them in its own
// resources.
enum class Art {
    None,
    ProgramIcon,  // the program's icon
    About,        // the About window's picture
    Info,         // the Info window's picture
    SplashArt,    // the title art of the start-up splash
};

// The font a control's text is drawn in.
enum class Face {
    Dialog,  // the window's own font (the toolkit's dialog font)
    Credit,  // kCreditFace
};

// How a label lays out its text.
enum class TextFlow {
    Line,         // one line, centred on the box's height
    LineAtTop,    // one line at the box's top; what does not fit is cut
    WrappedAtTop, // wrapped at word boundaries, from the box's top-left; CR LF starts a new line
};

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

// The credit line's face: Verdana 13 pixels high (9.75 points at 96 dpi),
// regular weight; where Verdana is missing, the stand-in, at that height
// (the system's own substitute for Verdana is too wide for the credit's box).
struct FontFace {
    const char *family;
    int pixelHeight;
    const char *standIn;
};
inline constexpr FontFace kCreditFace{"Verdana", 13, "Liberation Sans"};

// The etched rule of the About and Info windows: a grey line one pixel high
// along the control's top, and a white line two pixels high one pixel below
// it, which starts `lightIndent` twips further in. Both run to the control's
// right end; the control is three pixels high.
struct EtchedRuleLook {
    Colour shadow;
    int shadowPixels;
    Colour light;
    int lightPixels;
    int lightIndent;  // twips
};
inline constexpr EtchedRuleLook kEtchedRule{{128, 128, 128}, 1, {255, 255, 255}, 2, 15};

// A control's %1 stands for the character the window was opened for.
inline constexpr int kOpenedFor = -1;
// A control that Tab never reaches.
inline constexpr int kNoTab = -1;

// One control of a window. Rows are made with the functions below the struct
// (frame(), label(), button() and so on) and the modifiers that follow, so a
// row names only what it sets.
struct Control {
    ControlKind kind = ControlKind::Label;
    ObjectName name;
    const char *caption = nullptr;  // VLM_TEXT-marked English, "&" before the access letter; null for none
    Rect place;                     // twips, relative to the container's client area
    ObjectName container;           // the frame it lies in; empty for the window's client area
    int typingLimit = 0;            // characters the player may type or paste; 0 for no limit
    int tabOrder = kNoTab;          // its place in the window's tab chain, from 0
    const char *accessibleName = nullptr;  // VLM_TEXT-marked English for screen readers; null: the caption
    int number = 0;                 // what %1 in caption and accessible name stands for, or kOpenedFor
    Command command = Command::None;  // what the button runs
    int character = 0;              // the character (from 1) it belongs to; 0 for none
    Content content = Content::None;
    savestate::StatField stat = savestate::StatField::Hp;  // for Content::Stat
    int spellCharge = 0;            // for Content::SpellCharge: the block index, from 0
    Art art = Art::None;            // for a Picture
    ObjectName buddy;               // a label: the control it names (and focuses)
    Availability availability = Availability::Always;
    bool startsSelected = false;    // an option button selected at start
    ButtonRole role = ButtonRole::None;
    Face face = Face::Dialog;
    TextFlow flow = TextFlow::Line;
    ObjectName clearOf;             // a label: the picture reaching into its box, which its text starts clear of

    constexpr Control in(const ObjectName &frameName) const { Control c = *this; c.container = frameName; return c; }
    constexpr Control tab(int order) const { Control c = *this; c.tabOrder = order; return c; }
    constexpr Control limit(int characters) const { Control c = *this; c.typingLimit = characters; return c; }
    constexpr Control named(const char *text) const { Control c = *this; c.accessibleName = text; return c; }
    constexpr Control numbered(int n) const { Control c = *this; c.number = n; return c; }
    constexpr Control runs(Command what) const { Control c = *this; c.command = what; return c; }
    constexpr Control of(int n) const { Control c = *this; c.character = n; return c; }
    constexpr Control showing(Content what) const { Control c = *this; c.content = what; return c; }
    // A field of a value of its character.
    constexpr Control showingStat(savestate::StatField which) const
    {
        Control c = showing(Content::Stat);
        c.stat = which;
        return c;
    }
    constexpr Control showingCharge(int index) const
    {
        Control c = showing(Content::SpellCharge);
        c.spellCharge = index;
        return c;
    }
    constexpr Control buddyOf(const ObjectName &control) const { Control c = *this; c.buddy = control; return c; }
    constexpr Control withFile() const { Control c = *this; c.availability = Availability::WithFile; return c; }
    constexpr Control never() const { Control c = *this; c.availability = Availability::Never; return c; }
    constexpr Control selected() const { Control c = *this; c.startsSelected = true; return c; }
    constexpr Control withRole(ButtonRole r) const { Control c = *this; c.role = r; return c; }
    constexpr Control inFace(Face f) const { Control c = *this; c.face = f; return c; }
    constexpr Control flowing(TextFlow f) const { Control c = *this; c.flow = f; return c; }
    constexpr Control clearOfPicture(const ObjectName &picture) const { Control c = *this; c.clearOf = picture; return c; }
};

constexpr Control makeControl(ControlKind kind, const ObjectName &name, const char *caption, Rect place)
{
    Control c;
    c.kind = kind;
    c.name = name;
    c.caption = caption;
    c.place = place;
    return c;
}
constexpr Control frame(const ObjectName &name, Rect place) { return makeControl(ControlKind::Frame, name, nullptr, place); }
constexpr Control label(const ObjectName &name, const char *caption, Rect place)
{
    return makeControl(ControlKind::Label, name, caption, place);
}
constexpr Control textField(const ObjectName &name, Rect place) { return makeControl(ControlKind::TextField, name, nullptr, place); }
constexpr Control classList(const ObjectName &name, Rect place) { return makeControl(ControlKind::ClassList, name, nullptr, place); }
constexpr Control button(const ObjectName &name, const char *caption, Rect place)
{
    return makeControl(ControlKind::Button, name, caption, place);
}
constexpr Control optionButton(const ObjectName &name, const char *caption, Rect place)
{
    return makeControl(ControlKind::OptionButton, name, caption, place);
}
constexpr Control picture(const ObjectName &name, Art art, Rect place)
{
    Control c = makeControl(ControlKind::Picture, name, nullptr, place);
    c.art = art;
    return c;
}
constexpr Control etchedRule(const ObjectName &name, Rect place) { return makeControl(ControlKind::EtchedRule, name, nullptr, place); }
constexpr Control timer(const ObjectName &name) { return makeControl(ControlKind::Timer, name, nullptr, {}); }

// A key that runs a menu entry wherever the focus is in the window.
struct Shortcut {
    bool control = false;  // with Ctrl
    char letter = 0;       // 'A' to 'Z', or 0
    int functionKey = 0;   // 1 to 12 for F1 to F12, or 0

    constexpr bool empty() const { return letter == 0 && functionKey == 0; }
};
constexpr Shortcut ctrlKey(char letter) { return {true, letter, 0}; }
constexpr Shortcut fKey(int n) { return {false, 0, n}; }

enum class MenuKind {
    Menu,       // a menu on the menu bar
    Entry,      // an entry of a menu
    Separator,  // a line between entries
};

// One menu or menu entry of the main window's menu bar, in the order shown.
struct MenuEntry {
    MenuKind kind = MenuKind::Entry;
    ObjectName name;
    const char *caption = nullptr;  // VLM_TEXT-marked English, "&" before the access letter
    ObjectName menu;                // the menu an entry lies in; empty for a menu
    Shortcut shortcut;
    Command command = Command::None;
    Availability availability = Availability::Always;

    constexpr MenuEntry withFile() const { MenuEntry e = *this; e.availability = Availability::WithFile; return e; }
    constexpr MenuEntry never() const { MenuEntry e = *this; e.availability = Availability::Never; return e; }
};

constexpr MenuEntry menu(const ObjectName &name, const char *caption)
{
    return {MenuKind::Menu, name, caption, {}, {}, Command::None, Availability::Always};
}
constexpr MenuEntry menuEntry(const ObjectName &name, const char *caption, const ObjectName &inMenu, Shortcut shortcut, Command command)
{
    return {MenuKind::Entry, name, caption, inMenu, shortcut, command, Availability::Always};
}
constexpr MenuEntry menuSeparator(const ObjectName &name, const ObjectName &inMenu)
{
    return {MenuKind::Separator, name, nullptr, inMenu, {}, Command::None, Availability::Always};
}

// A view of a table's rows.
template <typename Row>
struct Rows {
    const Row *first = nullptr;
    std::size_t count = 0;

    constexpr const Row *begin() const { return first; }
    constexpr const Row *end() const { return first + count; }
    constexpr std::size_t size() const { return count; }
    constexpr const Row &operator[](std::size_t i) const { return first[i]; }
};

template <typename Row, std::size_t N>
constexpr Rows<Row> rowsOf(const std::array<Row, N> &rows)
{
    return {rows.data(), N};
}

// ---------------------------------------------------------------------------
// What a window is

enum class WindowId { Splash, Main, MagicEditor, About, Info };

enum class WindowKind {
    MainWindow,   // fixed single border: minimise and close, no maximise, no resizing; in the task bar
    ToolWindow,   // narrow title bar with a close box only; not resizable; no task-bar entry
    FixedDialog,  // title bar with a close box only; not resizable; no task-bar entry
    Splash,       // no border, no title bar; centred on the screen; no task-bar entry
};

struct Window {
    WindowId id;
    const char *name;     // the object name
    const char *context;  // the catalogue context of the window's words
    const char *caption;  // VLM_TEXT-marked English; null for none
    Size client;          // twips; the main window's menu bar lies above it
    WindowKind kind;
    Art icon;                    // the title bar's icon; None: none at all, not the program's
    Art backdrop;                // drawn unscaled from the client area's top-left corner, cut off at its edges
    std::optional<Colour> face;  // a fixed background, whatever the desktop's scheme; none: the system's
    std::optional<Colour> text;  // a fixed colour of its texts; none: the system's
    Rows<Control> controls;      // in the order they are made: a frame before what lies in it
    Rows<MenuEntry> menu;        // the menu bar, if any
};

// ---------------------------------------------------------------------------
// A character's panel: one template of rows, one frame per character

// One row of a character's panel: a label on the left, a control on the
// right, as character 1's. The control's name is what follows the "C1" to
// "C4" prefix, and its place gives only its width and height: the panel
// stacks its rows (characterPanel() in main_window_table.h), so a row's top,
// the frame's height and all that lies below the panels follow from the rows
// above it.
struct PanelRow {
    const char *label;  // VLM_TEXT-marked English
    int labelWidth;
    Control control;
};

constexpr PanelRow panelRow(const char *label, int labelWidth, const Control &control)
{
    return {label, labelWidth, control};
}

// A control's size in a panel row: the panel puts it in place.
constexpr Rect sized(int width, int height) { return {0, 0, width, height}; }

// A character's frame, left to right in the character order.
struct PanelFrame {
    ObjectName name;
    int left;
};

// A label of one character that does not stand where the template puts it,
// by the control it names: its left and width. Its top is the row's.
struct PanelLabelPlace {
    int character;
    const char *control;
    int left;
    int width;
};

// ---------------------------------------------------------------------------
// Look-ups

// The row named `name` in `window`; null where there is none.
constexpr const Control *findControl(const Window &window, std::string_view name)
{
    for (const Control &c : window.controls) {
        // cppcheck-suppress useStlAlgorithm ; the algorithms are constexpr only from C++20
        if (c.name.view() == name)
            return &c;
    }
    return nullptr;
}

} // namespace session

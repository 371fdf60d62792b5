#pragma once

// What each of the program's five windows holds, as data: the window's object
// name, caption, client size and kind, and for each of its controls the kind,
// object name, English caption, place and size, container, typing limit, tab
// position, accessible name, command, character and what it shows. Every
// front end makes its widgets from these tables and nothing else, so the Qt
// windows and the Win32 windows hold the same controls in the same places
// under the same names.
//
// Places and sizes are in twips (1/1440 inch), relative to the client area of
// the control's container: the window's client area, or the frame it lies in.
// Fifteen twips make one pixel at the layout's 96 dots per inch.
//
// Captions and accessible names are English source texts, marked with
// VLM_TEXT(context, text) for the catalogue; each window's words are in the
// window's own context (Window::context). A front end words them through
// window_words.h, which translates them and fills in their %1.
//
// The tables are constexpr: a character's panel is one template of rows that
// characterPanel() expands for the character's number, and the magic level
// editor's sixteen fields come from one loop over the spell levels.

// Std
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

// Project
#include "savestate/character.h"
#include "savestate/spells.h"
#include "session/commands.h"
#include "session/words.h"

namespace session {

// ---------------------------------------------------------------------------
// Twips

inline constexpr int kTwipsPerInch = 1440;
// The dots per inch the windows are laid out for: 15 twips to the pixel.
inline constexpr int kLayoutDpi = 96;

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
    ClassList,     // a drop-down list of the twelve classes, pick only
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
    int character = 0;              // the character (1 to 4) it belongs to; 0 for none
    Content content = Content::None;
    savestate::StatField stat = savestate::StatField::Hp;  // for Content::Stat
    int spellCharge = 0;            // for Content::SpellCharge: the block index, 0 to 15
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
// A character's panel: one template, four characters

// One row of a character's panel: a label on the left, a control on the
// right, as character 1's. The control's name is what follows the "C1" to
// "C4" prefix; places are relative to the panel's frame.
struct PanelRow {
    const char *label;
    int labelTop;
    int labelWidth;
    Control control;
    int chainStep;  // where Tab reaches the control in the panel, from the top down; kNoTab for Magic Editor
};

inline constexpr int kPanelLabelLeft = 90;
inline constexpr int kPanelLabelHeight = 225;
inline constexpr int kPanelControlLeft = 1110;
// The controls Tab reaches in one panel (Magic Editor is chained after the
// four panels).
inline constexpr int kPanelChainLength = 9;

inline constexpr std::array<PanelRow, 10> kPanelRows{{
    {VLM_TEXT("main_window", "Class: "), 180, 1000,
     classList("Class", {kPanelControlLeft, 150, 1335, 315})
         .named(VLM_TEXT("main_window", "Character %1 class")).showing(Content::ClassEntry), 6},
    {VLM_TEXT("main_window", "HP: "), 510, 1000,
     textField("HPTXT", {kPanelControlLeft, 480, 600, 285}).limit(3)
         .named(VLM_TEXT("main_window", "Character %1 HP")).showingStat(savestate::StatField::Hp), 0},
    {VLM_TEXT("main_window", "Strength: "), 810, 1005,
     textField("StrTXT", {kPanelControlLeft, 780, 600, 285}).limit(2)
         .named(VLM_TEXT("main_window", "Character %1 strength")).showingStat(savestate::StatField::Strength), 1},
    {VLM_TEXT("main_window", "Agility: "), 1110, 1005,
     textField("AgilTXT", {kPanelControlLeft, 1080, 600, 285}).limit(2)
         .named(VLM_TEXT("main_window", "Character %1 agility")).showingStat(savestate::StatField::Agility), 2},
    // The caption's spelling is deliberate: it stays letter for letter.
    {VLM_TEXT("main_window", "Intellegence: "), 1410, 1005,
     textField("IntTXT", {kPanelControlLeft, 1380, 600, 285}).limit(2)
         .named(VLM_TEXT("main_window", "Character %1 intelligence")).showingStat(savestate::StatField::Intelligence), 3},
    {VLM_TEXT("main_window", "Vitality: "), 1710, 1005,
     textField("VitTXT", {kPanelControlLeft, 1680, 600, 285}).limit(2)
         .named(VLM_TEXT("main_window", "Character %1 vitality")).showingStat(savestate::StatField::Vitality), 4},
    {VLM_TEXT("main_window", "Luck: "), 2010, 1005,
     textField("LuckTXT", {kPanelControlLeft, 1980, 600, 285}).limit(2)
         .named(VLM_TEXT("main_window", "Character %1 luck")).showingStat(savestate::StatField::Luck), 5},
    {VLM_TEXT("main_window", "Level: "), 2310, 1005,
     textField("LvlTXT", {kPanelControlLeft, 2280, 600, 285}).limit(2)
         .named(VLM_TEXT("main_window", "Character %1 level")).showingStat(savestate::StatField::Level), 8},
    // No row shows the experience: the row holds only the button that raises it.
    {VLM_TEXT("main_window", "Experience: "), 2580, 1005,
     button("ExpMAX", VLM_TEXT("main_window", "&Max Experience"), {kPanelControlLeft, 2580, 1305, 225})
         .named(VLM_TEXT("main_window", "Character %1 maximum experience")).runs(Command::MaxExperience), 7},
    {VLM_TEXT("main_window", "Magic: "), 2820, 1005,
     button("MagicE", VLM_TEXT("main_window", "Magic Editor"), {kPanelControlLeft, 2820, 1305, 255})
         .named(VLM_TEXT("main_window", "Character %1 magic editor")).runs(Command::MagicEditor), kNoTab},
}};

// A character's frame, left to right in the character order 1 to 4. Tab runs
// down character 1's panel and back up the others'.
struct PanelFrame {
    ObjectName name;
    int left;
    bool chainRunsUp;
};
inline constexpr std::array<PanelFrame, savestate::kCharacterCount> kPanelFrames{{
    {"Frame2", 120, false},
    {"Frame4", 2730, true},
    {"Frame5", 5340, true},
    {"Frame6", 7950, true},
}};
inline constexpr int kPanelFrameTop = 0;
inline constexpr int kPanelFrameWidth = 2505;
inline constexpr int kPanelFrameHeight = 3135;

// The labels of one character that do not stand where the template puts
// them, by the control they name.
struct PanelLabelPlace {
    int character;
    const char *control;
    Rect place;
};
inline constexpr std::array<PanelLabelPlace, 1> kPanelLabelExceptions{{
    {1, "Class", {120, 180, 1005, kPanelLabelHeight}},
}};

// Panel rows per character: the frame, then a label and a control per row.
inline constexpr std::size_t kPanelControlCount = 1 + 2 * kPanelRows.size();

// Character n's panel (1 to 4): its frame, then each row's label and
// control, named with the C1 to C4 prefix and placed in the frame. The
// labels are the control's name plus "Label". Tab positions count from the
// window's first: character n's nine come after those of the characters
// before it; each Magic Editor button comes after all four panels.
constexpr std::array<Control, kPanelControlCount> characterPanel(int n)
{
    const PanelFrame &where = kPanelFrames[static_cast<std::size_t>(n - 1)];
    std::array<Control, kPanelControlCount> rows{};
    std::size_t i = 0;
    rows[i++] = frame(where.name, {where.left, kPanelFrameTop, kPanelFrameWidth, kPanelFrameHeight})
                    .named(VLM_TEXT("main_window", "Character %1")).numbered(n).of(n);
    for (const PanelRow &row : kPanelRows) {
        const ObjectName controlName("C", n, row.control.name.c_str());
        Rect labelPlace{kPanelLabelLeft, row.labelTop, row.labelWidth, kPanelLabelHeight};
        for (const PanelLabelPlace &exception : kPanelLabelExceptions) {
            if (exception.character == n && row.control.name.view() == exception.control)
                // cppcheck-suppress useStlAlgorithm ; the algorithms are constexpr only from C++20
                labelPlace = exception.place;
        }
        rows[i++] = label(controlName.followedBy("Label"), row.label, labelPlace).in(where.name).buddyOf(controlName);
        Control control = row.control.in(where.name).numbered(n).of(n).withFile();
        control.name = controlName;
        if (row.chainStep == kNoTab)
            control.tabOrder = savestate::kCharacterCount * kPanelChainLength + n - 1;
        else
            control.tabOrder = (n - 1) * kPanelChainLength +
                               (where.chainRunsUp ? kPanelChainLength - 1 - row.chainStep : row.chainStep);
        rows[i++] = control;
    }
    return rows;
}

// ---------------------------------------------------------------------------
// The main window, Form2

// Tab reaches the four panels, then the four Magic Editor buttons, then the
// command row from right to left.
inline constexpr int kCommandRowTab = savestate::kCharacterCount * (kPanelChainLength + 1);

inline constexpr std::array<Control, 10> kMainWindowOwnControls{{
    label("Label10", nullptr, {120, 3210, 2400, 195}).showing(Content::CreditLine).inFace(Face::Credit),
    button("MaxStepsCMD", VLM_TEXT("main_window", "Max &Steps"), {6000, 3240, 1125, 255})
        .named(VLM_TEXT("main_window", "Maximum steps")).runs(Command::MaxSteps).withFile().tab(kCommandRowTab + 3),
    button("MaxGPCMD", VLM_TEXT("main_window", "Max &GP"), {7110, 3240, 1125, 255})
        .named(VLM_TEXT("main_window", "Maximum gold")).runs(Command::MaxGold).withFile().tab(kCommandRowTab + 2),
    button("OpenCMD", VLM_TEXT("main_window", "&Open"), {8220, 3240, 1125, 255})
        .named(VLM_TEXT("main_window", "Open")).runs(Command::Open).tab(kCommandRowTab + 1),
    button("Save", VLM_TEXT("main_window", "&Save"), {9330, 3240, 1125, 255})
        .named(VLM_TEXT("main_window", "Save")).runs(Command::Save).withFile().tab(kCommandRowTab),
    // The selected character: program state, not a control. The frame lies
    // below the client area, which cannot be enlarged, and its buttons never
    // respond, so the player neither sees nor changes it.
    frame("Frame1", {3270, 4290, 1305, 1095}),
    optionButton("C1", VLM_TEXT("main_window", "Character %1"), {90, 180, 1155, 195})
        .in("Frame1").numbered(1).of(1).showing(Content::SelectedCharacter).never().selected(),
    optionButton("C2", VLM_TEXT("main_window", "Character %1"), {90, 390, 1155, 195})
        .in("Frame1").numbered(2).of(2).showing(Content::SelectedCharacter).never(),
    optionButton("C3", VLM_TEXT("main_window", "Character %1"), {90, 600, 1155, 195})
        .in("Frame1").numbered(3).of(3).showing(Content::SelectedCharacter).never(),
    optionButton("C4", VLM_TEXT("main_window", "Character %1"), {90, 810, 1155, 195})
        .in("Frame1").numbered(4).of(4).showing(Content::SelectedCharacter).never(),
}};

// The four panels, then the credit, the command row and the hidden group.
constexpr std::array<Control, savestate::kCharacterCount * kPanelControlCount + kMainWindowOwnControls.size()>
mainWindowControls()
{
    std::array<Control, savestate::kCharacterCount * kPanelControlCount + kMainWindowOwnControls.size()> rows{};
    std::size_t i = 0;
    for (int n = 1; n <= savestate::kCharacterCount; ++n) {
        for (const Control &c : characterPanel(n))
            rows[i++] = c;
    }
    for (const Control &c : kMainWindowOwnControls)
        rows[i++] = c;
    return rows;
}
inline constexpr auto kMainWindowControls = mainWindowControls();

// The shortcuts act wherever the focus is in the window, text fields
// included; a greyed entry's shortcut does nothing. Options has no entries
// and nothing ever enables it.
inline constexpr std::array<MenuEntry, 9> kMainWindowMenu{{
    menu("mnuFile", VLM_TEXT("main_window", "&File")),
    menuEntry("mnuOpen", VLM_TEXT("main_window", "&Open"), "mnuFile", ctrlKey('O'), Command::Open),
    menuEntry("mnuSave", VLM_TEXT("main_window", "&Save"), "mnuFile", ctrlKey('S'), Command::Save).withFile(),
    menuSeparator("mnuDmy1", "mnuFile"),
    menuEntry("mnuExit", VLM_TEXT("main_window", "E&xit"), "mnuFile", ctrlKey('X'), Command::Exit),
    menu("mnuOptions", VLM_TEXT("main_window", "&Options")).never(),
    menu("mnuHelp", VLM_TEXT("main_window", "&Help")),
    menuEntry("muAbout", VLM_TEXT("main_window", "&About"), "mnuHelp", fKey(1), Command::About),
    menuEntry("mnuInfo", VLM_TEXT("main_window", "&Info"), "mnuHelp", fKey(2), Command::Info),
}};

inline constexpr Window kMainWindow{
    WindowId::Main, "Form2", "main_window", VLM_TEXT("main_window", "Velmora WSC Save State Editor"),
    {10560, 3600}, WindowKind::MainWindow, Art::ProgramIcon, Art::None, std::nullopt, std::nullopt,
    rowsOf(kMainWindowControls), rowsOf(kMainWindowMenu)};

// ---------------------------------------------------------------------------
// The magic level editor, Form4

// One spell level's row in Frame1. The labels sit a little lower than the
// fields, and the slashes do not all line up with the level labels.
struct SpellLevelRow {
    int fieldTop;
    int levelLabelTop;
    int slashTop;
};
inline constexpr std::array<SpellLevelRow, savestate::kSpellLevels> kSpellLevelRows{{
    {180, 240, 240}, {510, 570, 540}, {810, 870, 870}, {1110, 1170, 1140},
    {1410, 1470, 1470}, {1710, 1770, 1740}, {2010, 2070, 2070}, {2310, 2370, 2340},
}};
inline constexpr int kSpellFieldLeftA = 510;
inline constexpr int kSpellFieldLeftB = 1020;
inline constexpr int kSpellFieldWidth = 350;
inline constexpr int kSpellFieldHeight = 285;
inline constexpr int kLevelLabelLeft = 150;
inline constexpr int kLevelLabelWidth = 330;
inline constexpr int kSlashLeft = 840;
inline constexpr int kSlashWidth = 165;
inline constexpr int kSpellLabelHeight = 195;
// Label9 to Label16 name the levels; Label1 to Label8 are the slashes.
inline constexpr int kFirstLevelLabel = 9;

inline constexpr std::size_t kMagicEditorControlCount = 1 + 4 * savestate::kSpellLevels + 1;

// Frame1; per spell level its label, the slash, field a and field b; Save.
// Tab runs Lv1a, Lv1b, Lv2a and on to Lv8b, then Save.
constexpr std::array<Control, kMagicEditorControlCount> magicEditorControls()
{
    std::array<Control, kMagicEditorControlCount> rows{};
    std::size_t i = 0;
    rows[i++] = frame("Frame1", {60, -30, 1485, 2715});
    for (int level = 1; level <= savestate::kSpellLevels; ++level) {
        const SpellLevelRow &row = kSpellLevelRows[static_cast<std::size_t>(level - 1)];
        const ObjectName fieldA("Lv", level, "a");
        rows[i++] = label(ObjectName("Label", kFirstLevelLabel + level - 1, ""), VLM_TEXT("magic_editor", "LV%1:"),
                          {kLevelLabelLeft, row.levelLabelTop, kLevelLabelWidth, kSpellLabelHeight})
                        .in("Frame1").numbered(level).buddyOf(fieldA);
        // A sign, the same in every language: not in the catalogue.
        rows[i++] = label(ObjectName("Label", level, ""), " / ", {kSlashLeft, row.slashTop, kSlashWidth, kSpellLabelHeight})
                        .in("Frame1");
        rows[i++] = textField(fieldA, {kSpellFieldLeftA, row.fieldTop, kSpellFieldWidth, kSpellFieldHeight})
                        .in("Frame1").limit(1).tab(2 * (level - 1))
                        .named(VLM_TEXT("magic_editor", "Spell level %1, first value")).numbered(level)
                        .showingCharge(savestate::spellIndex(level, false));
        rows[i++] = textField(ObjectName("Lv", level, "b"), {kSpellFieldLeftB, row.fieldTop, kSpellFieldWidth, kSpellFieldHeight})
                        .in("Frame1").limit(1).tab(2 * (level - 1) + 1)
                        .named(VLM_TEXT("magic_editor", "Spell level %1, second value")).numbered(level)
                        .showingCharge(savestate::spellIndex(level, true));
    }
    rows[i++] = button("Command1", VLM_TEXT("magic_editor", "&Save"), {1620, 60, 855, 285})
                    .named(VLM_TEXT("magic_editor", "Save spell charges of character %1")).numbered(kOpenedFor)
                    .runs(Command::SaveCharges).withRole(ButtonRole::Default).tab(savestate::kSpellChargeCount);
    return rows;
}
inline constexpr auto kMagicEditorControls = magicEditorControls();

inline constexpr Window kMagicEditor{
    WindowId::MagicEditor, "Form4", "magic_editor", VLM_TEXT("magic_editor", "Magic Level Editor"),
    {2535, 2745}, WindowKind::ToolWindow, Art::None, Art::None, std::nullopt, std::nullopt,
    rowsOf(kMagicEditorControls), {}};

// ---------------------------------------------------------------------------
// The About and Info windows, frmAbout and frmAbout1

// Both windows' face: the light grey of a classic dialog, which the etched
// rule and the black texts are drawn for, so a dark desktop scheme cannot put
// black text on a dark window.
inline constexpr Colour kHelpWindowFace{240, 240, 240};
inline constexpr Colour kHelpWindowText{0, 0, 0};
// Both windows' rule runs from here to the same right end.
inline constexpr int kHelpRuleLeft = 90;
inline constexpr int kHelpRuleRight = 5654;
inline constexpr int kHelpRuleHeight = 45;  // three pixels: the grey line and the white one below it

inline constexpr std::array<Control, 8> kAboutWindowControls{{
    picture("Image1", Art::About, {30, 120, 960, 960}),
    label("lblTitle", VLM_TEXT("about_window", "Velmora WSC Save State Editor"), {1050, 240, 3885, 480})
        .flowing(TextFlow::WrappedAtTop),
    label("lblVersion", nullptr, {1050, 780, 3885, 225}).showing(Content::Version).flowing(TextFlow::WrappedAtTop),
    label("lblDescription", nullptr, {1050, 1125, 3885, 1170}).showing(Content::Description)
        .flowing(TextFlow::WrappedAtTop),
    // One line that only just fits its box: wrapped, its last word would drop
    // out of sight.
    label("Label10", nullptr, {3270, 2220, 2400, 195}).showing(Content::CreditLine).inFace(Face::Credit)
        .flowing(TextFlow::LineAtTop),
    etchedRule("Line1", {kHelpRuleLeft, 2445, kHelpRuleRight - kHelpRuleLeft, kHelpRuleHeight}),
    label("lblDisclaimer", VLM_TEXT("about_window", "Note: This editor edits the SAVE STATE ONLY.  It does not edit the save file."),
          {255, 2625, 3870, 825})
        .flowing(TextFlow::WrappedAtTop),
    // Esc does not close the About window; the close box does.
    button("cmdOK", VLM_TEXT("about_window", "OK"), {4260, 3075, 1245, 345})
        .runs(Command::CloseWindow).withRole(ButtonRole::Default).tab(0),
}};

inline constexpr Window kAboutWindow{
    WindowId::About, "frmAbout", "about_window", VLM_TEXT("about_window", "About"),
    {5730, 3555}, WindowKind::FixedDialog, Art::ProgramIcon, Art::None, kHelpWindowFace, kHelpWindowText,
    rowsOf(kAboutWindowControls), {}};

inline constexpr std::array<Control, 5> kInfoWindowControls{{
    picture("Image1", Art::Info, {120, 150, 960, 960}),
    // The picture reaches into this box; the text starts clear of it.
    label("lblInfo", nullptr, {1050, 150, 4455, 2610}).showing(Content::Information)
        .flowing(TextFlow::WrappedAtTop).clearOfPicture("Image1"),
    etchedRule("Line1", {kHelpRuleLeft, 2805, kHelpRuleRight - kHelpRuleLeft, kHelpRuleHeight}),
    label("lblDisclaimer", VLM_TEXT("info_window", "Warning: Don't spit into the wind."), {120, 2910, 3870, 255})
        .flowing(TextFlow::WrappedAtTop),
    button("cmdOK", VLM_TEXT("info_window", "OK"), {4260, 3060, 1260, 345})
        .runs(Command::CloseWindow).withRole(ButtonRole::DefaultAndCancel).tab(0),
}};

inline constexpr Window kInfoWindow{
    WindowId::Info, "frmAbout1", "info_window", VLM_TEXT("info_window", "Info"),
    {5730, 3555}, WindowKind::FixedDialog, Art::ProgramIcon, Art::None, kHelpWindowFace, kHelpWindowText,
    rowsOf(kInfoWindowControls), {}};

// ---------------------------------------------------------------------------
// The start-up splash, Form1

// The title art is larger than the window and covers it whole; the grey only
// shows while the art is not drawn yet.
inline constexpr std::array<Control, 1> kSplashControls{{timer("Timer1")}};
// Timer1 ticks every millisecond from the moment the splash is made.
inline constexpr int kSplashTimerInterval = 1;
// Its first tick keeps the splash up this long, the windows responsive, then
// the main window takes its place.
inline constexpr int kSplashSeconds = 1;

inline constexpr Window kSplash{
    WindowId::Splash, "Form1", "splash", nullptr,
    {3120, 2280}, WindowKind::Splash, Art::None, Art::SplashArt, Colour{192, 192, 192}, std::nullopt,
    rowsOf(kSplashControls), {}};

// ---------------------------------------------------------------------------
// Look-ups

inline constexpr std::array<const Window *, 5> kWindows{{&kSplash, &kMainWindow, &kMagicEditor, &kAboutWindow, &kInfoWindow}};

constexpr const Window &windowTable(WindowId id)
{
    for (const Window *w : kWindows) {
        // cppcheck-suppress useStlAlgorithm ; the algorithms are constexpr only from C++20
        if (w->id == id)
            return *w;
    }
    std::abort();  // every id has a table
}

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

// The main window's text field of character n's `stat`.
constexpr const Control &statField(int n, savestate::StatField stat)
{
    for (const Control &c : kMainWindowControls) {
        // cppcheck-suppress useStlAlgorithm ; the algorithms are constexpr only from C++20
        if (c.character == n && c.content == Content::Stat && c.stat == stat)
            return c;
    }
    std::abort();  // every character has every stat
}

// The magic level editor's field of the spell charge with block index `index`.
constexpr const Control &chargeField(int index)
{
    for (const Control &c : kMagicEditorControls) {
        // cppcheck-suppress useStlAlgorithm ; the algorithms are constexpr only from C++20
        if (c.content == Content::SpellCharge && c.spellCharge == index)
            return c;
    }
    std::abort();  // every index 0 to 15 has a field
}

} // namespace session

// The window tables: the facts a slipped row or a wrong expansion would
// break, checked for every window at once. What the windows look like on the
// screen is the window tests' business; here, the tables themselves.

// Std
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

// Project
#include "savestate/character.h"
#include "savestate/spells.h"
#include "session/error_words.h"
#include "session/windows/table_reading.h"
#include "session/windows/tables.h"
#include "session/windows/window_words.h"
#include "session/words.h"

// GoogleTest
#include <gtest/gtest.h>

namespace {

using namespace session;

std::string str(const ObjectName &name) { return std::string(name.view()); }

const Control *container(const Window &window, const Control &control)
{
    return control.container.empty() ? nullptr : findControl(window, control.container.view());
}

class EveryWindow : public ::testing::TestWithParam<const Window *> {};

INSTANTIATE_TEST_SUITE_P(Tables, EveryWindow, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<const Window *> &param) { return std::string(param.param->name); });

TEST_P(EveryWindow, NamesAreUniqueAndNotEmpty)
{
    const Window &window = *GetParam();
    std::set<std::string> names;
    for (const Control &c : window.controls) {
        EXPECT_FALSE(c.name.empty());
        EXPECT_TRUE(names.insert(str(c.name)).second) << c.name.view();
    }
    for (const MenuEntry &e : window.menu)
        EXPECT_TRUE(names.insert(str(e.name)).second) << e.name.view();
}

// A control lies in a frame made before it, inside the frame's box or the
// client area. Two frames stick out by design: the main window's hidden group
// lies wholly below the client area, out of the player's sight, and the magic
// level editor's frame starts a little above the client area.
TEST_P(EveryWindow, EveryControlLiesInsideItsContainer)
{
    const Window &window = *GetParam();
    for (std::size_t i = 0; i < window.controls.size(); ++i) {
        const Control &c = window.controls[i];
        if (c.kind == ControlKind::Timer)
            continue;
        const std::string where = std::string(window.name) + " " + str(c.name);
        Size room = window.client;
        if (!c.container.empty()) {
            const Control *frame = container(window, c);
            ASSERT_NE(frame, nullptr) << where;
            EXPECT_EQ(frame->kind, ControlKind::Frame) << where;
            EXPECT_LT(frame - window.controls.begin(), static_cast<std::ptrdiff_t>(i)) << where << " comes before its frame";
            room = {frame->place.width, frame->place.height};
        }
        if (where == "Form2 Frame1") {
            EXPECT_GE(c.place.top, window.client.height) << "the selected-character group must stay out of sight";
            continue;
        }
        if (where == "Form4 Frame1") {
            EXPECT_EQ(c.place.top, -30);
            continue;
        }
        EXPECT_GT(c.place.width, 0) << where;
        EXPECT_GT(c.place.height, 0) << where;
        EXPECT_GE(c.place.left, 0) << where;
        EXPECT_GE(c.place.top, 0) << where;
        EXPECT_LE(c.place.right(), room.width) << where;
        EXPECT_LE(c.place.bottom(), room.height) << where;
    }
}

// Tab reaches every control that can take the focus, each once, in an order
// without gaps; nothing else is in the chain.
TEST_P(EveryWindow, TabOrderIsAPermutation)
{
    const Window &window = *GetParam();
    std::vector<int> orders;
    for (const Control &c : window.controls) {
        const bool takesFocus = c.kind == ControlKind::TextField || c.kind == ControlKind::ClassList || c.kind == ControlKind::Button;
        EXPECT_EQ(takesFocus, c.tabOrder != kNoTab) << window.name << " " << c.name.view();
        if (c.tabOrder != kNoTab)
            orders.push_back(c.tabOrder);
    }
    std::sort(orders.begin(), orders.end());
    for (std::size_t i = 0; i < orders.size(); ++i)
        ASSERT_EQ(orders[i], static_cast<int>(i)) << window.name;
}

// Buttons share an access letter only where the design has them share it:
// "&Save" and "Max &Steps", and every character's "&Max Experience".
TEST_P(EveryWindow, SharedAccessLettersAreTheDesignedOnes)
{
    const Window &window = *GetParam();
    std::map<char32_t, std::set<std::string>> claims;
    for (const Control &c : window.controls) {
        if (c.caption != nullptr && accessLetter(c.caption) != 0)
            claims[accessLetter(c.caption)].insert(str(c.name));
    }
    std::map<char32_t, std::set<std::string>> shared;
    for (const auto &[letter, names] : claims) {
        if (names.size() > 1)
            shared[letter] = names;
    }
    std::map<char32_t, std::set<std::string>> designed;
    if (window.id == WindowId::Main)
        designed = {{U'S', {"Save", "MaxStepsCMD"}}, {U'M', {"C1ExpMAX", "C2ExpMAX", "C3ExpMAX", "C4ExpMAX"}}};
    EXPECT_EQ(shared, designed);
}

TEST_P(EveryWindow, ButtonsRunACommandAndDialogsHaveOneDefault)
{
    const Window &window = *GetParam();
    int defaults = 0;
    for (const Control &c : window.controls) {
        if (c.kind == ControlKind::Button) {
            EXPECT_NE(c.command, Command::None) << c.name.view();
        } else {
            EXPECT_EQ(c.command, Command::None) << c.name.view();
        }
        defaults += c.role != ButtonRole::None;
    }
    EXPECT_EQ(defaults, window.kind == WindowKind::ToolWindow || window.kind == WindowKind::FixedDialog ? 1 : 0);
}

// What Enter and Esc press in each window, as both front ends take it from
// its table: Save in the magic level editor, where Esc does nothing; OK in
// About and Info, and Esc OK in Info alone; nothing in the main window and
// the splash.
TEST(EnterAndEsc, PressTheButtonsTheTablesGiveThem)
{
    struct Case {
        const Window *window;
        Command enter;
        Command esc;
    };
    const Case cases[] = {
        {&kMainWindow, Command::None, Command::None},
        {&kMagicEditor, Command::SaveCharges, Command::None},
        {&kAboutWindow, Command::CloseWindow, Command::None},
        {&kInfoWindow, Command::CloseWindow, Command::CloseWindow},
        {&kSplash, Command::None, Command::None},
    };
    const auto commandOf = [](const Control *row) { return row ? row->command : Command::None; };
    for (const Case &c : cases) {
        EXPECT_EQ(commandOf(defaultButton(*c.window)), c.enter) << c.window->name;
        EXPECT_EQ(commandOf(cancelButton(*c.window)), c.esc) << c.window->name;
    }
}

// Every text field and class list is named for screen readers (the buddy
// label alone would name every character's HP field "HP:"), and each name is
// unique in its window once its %1 is filled in.
TEST_P(EveryWindow, FieldsHaveUniqueAccessibleNames)
{
    const Window &window = *GetParam();
    std::set<std::string> names;
    for (const Control &c : window.controls) {
        if (c.kind != ControlKind::TextField && c.kind != ControlKind::ClassList)
            continue;
        const std::string name = accessibleName(window, c);
        EXPECT_FALSE(name.empty()) << c.name.view();
        EXPECT_TRUE(names.insert(name).second) << name;
    }
}

TEST(MainWindowMenu, EveryMenuHasItsOwnLettersAndEveryEntryAKey)
{
    std::map<std::string, std::set<char32_t>> letters;  // by menu; "" is the menu bar
    std::set<std::string> menus;
    std::set<std::pair<int, int>> shortcuts;
    for (const MenuEntry &e : kMainWindow.menu) {
        if (e.kind == MenuKind::Separator)
            continue;
        EXPECT_NE(accessLetter(e.caption), 0u) << e.name.view();
        EXPECT_TRUE(letters[str(e.menu)].insert(accessLetter(e.caption)).second) << e.name.view();
        if (e.kind == MenuKind::Menu) {
            EXPECT_TRUE(e.menu.empty());
            menus.insert(str(e.name));
            continue;
        }
        EXPECT_EQ(menus.count(str(e.menu)), 1u) << e.name.view() << " lies in no menu before it";
        EXPECT_NE(e.command, Command::None) << e.name.view();
        EXPECT_FALSE(e.shortcut.empty()) << e.name.view();
        EXPECT_TRUE(shortcuts.insert({e.shortcut.letter, e.shortcut.functionKey}).second) << e.name.view();
    }
}

// The controls an open file unlocks are the panels' (each its value fields,
// class list and two buttons) and the command row but Open; the only menu
// entry among them is File > Save.
TEST(MainWindowTable, TheControlsAnOpenFileUnlocks)
{
    std::map<int, int> perCharacter;
    std::set<std::string> others;
    int count = 0;
    for (const Control &c : kMainWindow.controls) {
        if (c.availability != Availability::WithFile)
            continue;
        ++count;
        if (c.character != 0)
            ++perCharacter[c.character];
        else
            others.insert(str(c.name));
    }
    const int perPanel = savestate::kStatCount + 3;
    EXPECT_EQ(count, savestate::kCharacterCount * perPanel + 3);
    EXPECT_EQ(perCharacter, (std::map<int, int>{{1, perPanel}, {2, perPanel}, {3, perPanel}, {4, perPanel}}));
    EXPECT_EQ(others, (std::set<std::string>{"MaxGPCMD", "MaxStepsCMD", "Save"}));

    std::set<std::string> entries;
    for (const MenuEntry &e : kMainWindow.menu) {
        if (e.availability == Availability::WithFile)
            entries.insert(str(e.name));
    }
    EXPECT_EQ(entries, std::set<std::string>{"mnuSave"});

    for (const Window *w : kWindows) {
        if (w->id == WindowId::Main)
            continue;
        for (const Control &c : w->controls)
            EXPECT_EQ(c.availability, Availability::Always) << w->name << " " << c.name.view();
    }
}

// Each character's panel is the one template: its controls carry the
// character's number and lie in its frame; every stat has one field, with
// HP's wider limit; the labels name the controls beside them; and the labels
// stand where character 1's do, but for the one the design moves.
TEST(CharacterPanels, EachIsTheTemplateForItsCharacter)
{
    const auto first = characterPanel(1);
    for (int n = 1; n <= savestate::kCharacterCount; ++n) {
        const auto panel = characterPanel(n);
        const Control &frame = panel[0];
        EXPECT_EQ(frame.kind, ControlKind::Frame);
        EXPECT_EQ(frame.character, n);
        const std::string prefix = "C" + std::to_string(n);
        std::map<savestate::StatField, int> limits;
        int classLists = 0;
        std::set<Command> commands;
        for (std::size_t i = 1; i < panel.size(); ++i) {
            const Control &c = panel[i];
            EXPECT_EQ(c.container, frame.name) << c.name.view();
            EXPECT_EQ(c.name.view().substr(0, prefix.size()), prefix) << c.name.view();
            EXPECT_TRUE(c.kind == ControlKind::Label || c.character == n) << c.name.view();
            if (c.content == Content::Stat) {
                EXPECT_TRUE(limits.emplace(c.stat, c.typingLimit).second) << c.name.view();
            }
            classLists += c.content == Content::ClassEntry;
            if (c.command != Command::None)
                commands.insert(c.command);
            if (c.kind == ControlKind::Label) {
                const auto buddy = std::find_if(panel.begin(), panel.end(), [&c](const Control &o) { return o.name == c.buddy; });
                ASSERT_NE(buddy, panel.end()) << c.name.view();
                EXPECT_EQ(c.name, buddy->name.followedBy("Label"));
                // Characters 2 to 4 have their labels where character 1 has
                // them, except its class label, which sits further in and is
                // wider.
                const Control &ones = first[i];
                const bool moved = n > 1 && buddy->content == Content::ClassEntry;
                EXPECT_EQ(ones.place.left != c.place.left || ones.place.width != c.place.width, moved) << c.name.view();
                EXPECT_EQ(ones.place.top, c.place.top);
            }
        }
        EXPECT_EQ(limits.size(), static_cast<std::size_t>(savestate::kStatCount));
        for (const auto &[stat, limit] : limits)
            EXPECT_EQ(limit, stat == savestate::StatField::Hp ? 3 : 2);
        EXPECT_EQ(classLists, 1);
        EXPECT_EQ(commands, (std::set<Command>{Command::MaxExperience, Command::MagicEditor}));
    }
}

// The spell fields: each block index once, the field's name telling
// its level and value (Lv3a is level 3's first value), one character each;
// each level's label names its first field.
TEST(MagicEditorTable, OneFieldPerCharge)
{
    std::set<int> indexes;
    for (const Control &c : kMagicEditor.controls) {
        if (c.kind == ControlKind::Label && c.buddy.empty())
            continue;
        if (c.kind == ControlKind::Label) {
            const Control *field = findControl(kMagicEditor, c.buddy.view());
            ASSERT_NE(field, nullptr);
            EXPECT_EQ(field->spellCharge, savestate::spellIndex(c.number, false)) << c.name.view();
            continue;
        }
        if (c.kind != ControlKind::TextField)
            continue;
        ASSERT_EQ(c.content, Content::SpellCharge);
        EXPECT_TRUE(indexes.insert(c.spellCharge).second) << c.name.view();
        const std::string expected = "Lv" + std::to_string(c.number) + (c.spellCharge >= savestate::kSpellLevels ? "b" : "a");
        EXPECT_EQ(c.name.view(), expected);
        EXPECT_EQ(c.spellCharge, savestate::spellIndex(c.number, c.spellCharge >= savestate::kSpellLevels));
        EXPECT_EQ(c.typingLimit, 1);
    }
    EXPECT_EQ(indexes.size(), static_cast<std::size_t>(savestate::kSpellChargeCount));
}

// A screen reader names a charge's field as a message names the charge.
TEST(MagicEditorTable, AFieldIsNamedAsMessagesNameItsCharge)
{
    for (int index = 0; index < savestate::kSpellChargeCount; ++index)
        EXPECT_EQ(accessibleName(kMagicEditor, chargeField(index)), chargeName(index)) << index;
}

TEST(AccessLetter, IsTheCharacterAfterTheAmpersand)
{
    const struct {
        const char *caption;
        char32_t letter;
    } cases[] = {
        {"&Save", U'S'},
        {"Max &Steps", U'S'},
        {"E&xit", U'X'},  // one key, whatever the case
        {"Magic Editor", 0},
        {"", 0},
        {"Trailing &", 0},
        {"Fish && Chips", 0},
        {"Fish && &Chips", U'C'},
        {"\xC3\x96&ffnen", U'F'},       // "Ö&ffnen"
        {"&\xC3\x9C" "ber", U'\u00DC'},  // "&Über"
        {"&3", U'3'},
    };
    for (const auto &c : cases)
        EXPECT_EQ(accessLetter(c.caption), c.letter) << c.caption;
}

TEST(TwipsToPixels, RoundsHalvesAwayFromZero)
{
    const struct {
        int twips;
        int dpi;
        int pixels;
    } cases[] = {
        {0, 96, 0},     {7, 96, 0},       {8, 96, 1},     {15, 96, 1},      {22, 96, 1},  {23, 96, 2},
        {-7, 96, 0},    {-8, 96, -1},     {-30, 96, -2},  {10560, 96, 704}, {3600, 96, 240},
        {5, 144, 1},    {-5, 144, -1},    {4, 144, 0},    {15, 192, 2},     {2535, 120, 211},
        {2147483, 1440, 2147483},  // no overflow on a large DPI
    };
    for (const auto &c : cases)
        EXPECT_EQ(twipsToPixels(c.twips, c.dpi), c.pixels) << c.twips << " twips at " << c.dpi << " dpi";
}

// A translator that shows where each text was looked up.
class Wording : public ::testing::Test {
protected:
    void SetUp() override
    {
        setTranslator([](const char *context, const char *source) {
            if (std::string(source) == "Character %1 HP")
                return std::string("Figur %1 LP");
            return "[" + std::string(context) + "|" + source + "]";
        });
    }
    void TearDown() override { setTranslator({}); }
};

// Each window's words are looked up in the window's own context, and %1 is
// filled in after translation: with the control's number, or the character
// the window was opened for.
TEST_F(Wording, WordsComeFromTheirWindowsContextAndAreFilledAfterTranslation)
{
    EXPECT_EQ(windowCaption(kInfoWindow), "[info_window|Info]");
    EXPECT_EQ(windowCaption(kSplash), "");
    EXPECT_EQ(accessibleName(kMainWindow, statField(3, savestate::StatField::Hp)), "Figur 3 LP");
    EXPECT_EQ(controlCaption(kMainWindow, *findControl(kMainWindow, "C2")), "[main_window|Character 2]");
    EXPECT_EQ(accessibleName(kMagicEditor, *findControl(kMagicEditor, "Command1"), 4),
              "[magic_editor|Save spell charges of character 4]");
    EXPECT_EQ(controlCaption(kMagicEditor, *findControl(kMagicEditor, "Label12")), "[magic_editor|LV4:]");
    EXPECT_EQ(menuCaption(kMainWindow, kMainWindow.menu[0]), "[main_window|&File]");
    EXPECT_EQ(programTitle(), "[program|VLM WSC Save State Editor]");
    EXPECT_EQ(contentText(Content::CreditLine), creditLine());
}

// The texts put together when a window opens: each line worded on its own in
// its window's context, the lines joined by CR LF, empty lines left empty.
TEST_F(Wording, OpeningTextsAreJoinedFromWordedLines)
{
    EXPECT_EQ(aboutDescription(),
              "[about_window|This program edits the save state of VLM for the WonderSwan Color.  ]\r\n\r\n"
              "[about_window|Many thanks to our two beta testers, who tried every button and told us what went wrong.]");
    const std::string info = infoText();
    EXPECT_EQ(info.substr(0, info.find("\r\n")), "[info_window|Information: ]");
    EXPECT_NE(info.find("]\r\n\r\n[info_window|To play save state on WSCamp:]\r\n[info_window|1. "), std::string::npos);
    EXPECT_NE(info.substr(info.size() - 2), "\r\n");
    EXPECT_EQ(versionText().rfind("[about_window|Version: ", 0), 0u);
}

// The open-file dialog's filters: each caption is worded first and then
// given the pattern its filter lets through, so caption and pattern cannot
// disagree in any language; the save states' filter is the preselected one.
TEST_F(Wording, OpenFiltersNameThePatternsTheyLetThrough)
{
    const std::vector<OpenFilter> filters = openFilters();
    ASSERT_EQ(filters.size(), 2u);
    EXPECT_EQ(filters[0].caption, std::string("[open_dialog|All Files (") + kAllFilesPattern + ")]");
    EXPECT_EQ(filters[0].pattern, kAllFilesPattern);
    ASSERT_LT(kPreselectedOpenFilter, filters.size());
    EXPECT_EQ(filters[kPreselectedOpenFilter].caption, "[open_dialog|WSC Save State (*.wss)]");
    EXPECT_EQ(filters[kPreselectedOpenFilter].pattern, "*.wss");
}

} // namespace

// The program's behaviour through the session, with views a test drives:
// open, save, the maximums, the changed-file question, the focus after a
// refusal, the magic level editor's rules and what is unlocked when. Files are
// real; every expected byte comes from the hand-worked layout.

// Std
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>

// System
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>

// Project
#include "fake_views.h"
#include "edited_party.h"
#include "fixture.h"
#include "hand_layout.h"
#include "session/session.h"

// GoogleTest
#include <gtest/gtest.h>

using namespace testing_support;
using savestate::StatField;
using session::Answer;
using Kind = Said::Kind;

namespace {

// The session on a save state of its own, started as a window starts it, with
// the open-file dialog answering the file's path.
struct Desk {
    explicit Desk(const Bytes &bytes = partyImage(),
                  savestate::SaveState::Opener opener = savestate::openFileForEditing)
        : path(dir.file("party.wss")), session(view, std::move(opener))
    {
        writeFile(path, bytes);
        view.path = path;
        session.start();
    }

    Bytes bytes() const { return readFile(path); }
    std::string quoted() const { return "\"" + path + "\""; }

    TempDir dir;
    std::string path;
    FakeMainView view;
    session::Session session;
};

const std::string kChangedQuestion =
    "This file has changed since it was opened. Its party may differ from what you see.";
const std::string kReplacedQuestion =
    "This file's path now leads to a different file: it was replaced, or saved anew under this name, since it was "
    "opened. Write Anyway writes into that other file; its party may differ from what you see.";
const std::string kGoneQuestion =
    "This file was deleted since it was opened. Write Anyway and Reload need a file at this path again; Cancel keeps "
    "your values in the window.";
const std::string kNoFile = "No save state is open. Use Open to choose one first.";

std::vector<Said> one(Kind kind, const std::string &text) { return {Said{kind, text, {}}}; }

TEST(Session, StartsWithEmptyLockedPanelsAndCharacterOne)
{
    Desk d;
    for (const FakeMainView::Panel &p : d.view.panels) {
        EXPECT_EQ(p.classEntry, 0);  // Fighter
        for (const std::string &text : p.texts)
            EXPECT_EQ(text, "");
        EXPECT_EQ(p.note, "");
    }
    EXPECT_FALSE(d.view.editing);
    EXPECT_EQ(d.view.selected, 1);
    EXPECT_FALSE(d.session.isOpen());
    EXPECT_TRUE(d.view.said.empty());
}

TEST(Session, OpenShowsTheFilesPartyAndUnlocks)
{
    Desk d;
    d.session.open();
    EXPECT_EQ(d.view.askedForPath, 1);
    EXPECT_TRUE(d.view.said.empty());
    EXPECT_TRUE(d.view.editing);
    EXPECT_EQ(d.session.path(), d.path);

    const FakeMainView::Panel &first = d.view.panel(1);
    EXPECT_EQ(first.classEntry, 0);
    const std::array<std::string, savestate::kStatCount> firstTexts = {"-1000", "1", "2", "3", "4", "5", "255"};
    EXPECT_EQ(first.texts, firstTexts);  // HP to luck, then level: long values shown whole
    EXPECT_EQ(d.view.panel(2).classEntry, 7);  // Ninja
    EXPECT_EQ(d.view.text(2, StatField::Hp), "10000");
    EXPECT_EQ(d.view.text(3, StatField::Vitality), std::to_string(rampByte(hand::kVitality.of(3))));
    EXPECT_EQ(d.view.panel(4).classEntry, 11);  // Black Wizard
    EXPECT_EQ(d.view.text(4, StatField::Hp), "-1");
    // Code 7 has no entry: the list keeps its selection, and a note says why.
    EXPECT_EQ(d.view.panel(3).classEntry, 0);
    EXPECT_EQ(d.view.panel(3).note,
              "This file holds class code 7, which has no name here. Saving keeps it unless you pick a class.");
    EXPECT_EQ(d.view.panel(1).note, "");

    // Opening the same file again reads it again: edits not saved are lost.
    d.view.text(1, StatField::Level) = "7";
    d.session.open();
    EXPECT_EQ(d.view.text(1, StatField::Level), "255");
}

TEST(Session, ACancelledOpenChangesNothing)
{
    Desk d;
    d.view.path.reset();
    d.session.open();
    EXPECT_FALSE(d.session.isOpen());
    EXPECT_FALSE(d.view.editing);
    EXPECT_TRUE(d.view.said.empty());

    d.view.path = d.path;
    d.session.open();
    d.view.text(1, StatField::Level) = "9";
    d.view.path.reset();
    d.session.open();
    EXPECT_TRUE(d.session.isOpen());
    EXPECT_EQ(d.view.text(1, StatField::Level), "9");  // not read again
}

// The party image after a Save with character 2 picked as a Knight (code 8)
// and typed to level 20: every save also writes each HP into its second copy.
Bytes savedWithCharacter2AKnightOfLevel20()
{
    Bytes saved = partyImage();
    patchHpCopies(saved);
    patch(saved, hand::kLevel.of(2), {20});
    patch(saved, hand::kClassCode.of(2), {8});
    return saved;
}

// Open is all or nothing: a refused open, whatever its cause, says why and
// leaves the file open before, its panels with the player's edits, its class
// notes and the version they came from, so the next Save writes the edits
// into that file without a question.
TEST(Session, ARefusedOpenChangesNothing)
{
    TempDir other;
    auto faults = std::make_shared<Faults>();
    // Files the system refuses, as it refuses one another program holds or
    // one the player may not write.
    std::string held = other.file("held.wss");
    std::string locked = other.file("locked.wss");
    writeFile(held, partyImage());
    writeFile(locked, partyImage());
    const std::map<std::string, savestate::Error> refusals = {
        {held, savestate::fileError(savestate::Cause::HeldByAnotherProgram, held)},
        {locked, savestate::fileError(savestate::Cause::NoReadWritePermission, locked, EACCES)},
    };
    const auto quoted = [](const std::string &path) { return "\"" + path + "\""; };
    const struct {
        const char *what;
        std::function<std::string()> make;  // the path the player picks
        std::string said;                   // with %1 for that path, quoted
        bool failReads = false;
    } rows[] = {
        {"a folder", [&] { std::filesystem::create_directory(other.file("a-folder")); return other.file("a-folder"); },
         "Could not open %1: it is a folder, not a save-state file."},
        {"a missing path", [&] { return other.file("missing.wss"); },
         "Could not open %1: No such file or directory."},
        {"a pipe", [&] { ::mkfifo(other.file("pipe.wss").c_str(), 0600); return other.file("pipe.wss"); },
         "Could not open %1: it is a pipe, not a save-state file."},
        {"a file of the system's own", [] { return std::string("/proc/self/status"); },
         "Could not open %1: it lies on proc, a file system through which the system shows its own state and "
         "settings; it is not a save-state file."},
        {"an empty file", [&] { writeFile(other.file("empty.wss"), {}); return other.file("empty.wss"); },
         "%1 is too short to be a save state: it is 0 bytes long, and the editor needs at least 3272 bytes. "
         "Nothing was written."},
        {"a file one byte too short", [&] { writeFile(other.file("short.wss"), ramp(3271)); return other.file("short.wss"); },
         "%1 is too short to be a save state: it is 3271 bytes long, and the editor needs at least 3272 bytes. "
         "Nothing was written."},
        {"another emulator's gzip state",
         [&] {
             Bytes packed = ramp();
             patch(packed, 0, {0x1F, 0x8B, 0x08});
             writeFile(other.file("state.gz"), packed);
             return other.file("state.gz");
         },
         "Could not open %1: it is a gzip file, compressed or packed, not a save state as Cygne writes it. The "
         "editor reads only Cygne's uncompressed .wss save states. Nothing was written."},
        {"a file that cannot be read", [&] { writeFile(other.file("bad-disk.wss"), partyImage()); return other.file("bad-disk.wss"); },
         "Could not read %1: Input/output error.", true},
        {"a file another program holds", [&] { return held; },
         "Could not open %1: another program has the file open and does not share it. Nothing was written. Close "
         "the file in that program and try again."},
        {"a file the player may not write", [&] { return locked; },
         "Could not open %1: the editor opens only files you may both read and write, and this file's permissions "
         "do not allow that. To edit it, allow reading and writing for yourself in its permissions (Properties in "
         "the file manager, or chmod u+rw)."},
        {"an empty name", [] { return std::string(); }, "Could not open %1: no file name was given."},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        const savestate::SaveState::Opener faulty = faultyOpener(faults);
        Desk d(partyImage(), [&](const std::string &path) -> savestate::Result<std::unique_ptr<savestate::FileAccess>> {
            if (const auto refused = refusals.find(path); refused != refusals.end())
                return refused->second;
            return faulty(path);
        });
        d.session.open();
        d.view.text(2, StatField::Level) = "20";  // edits not saved yet
        d.view.panel(2).classEntry = 6;           // Knight, picked by the player
        d.session.classPicked(2);
        const std::string note = d.view.panel(3).note;
        ASSERT_NE(note, "");
        const std::array<FakeMainView::Panel, savestate::kCharacterCount> panels = d.view.panels;

        const std::string path = row.make();
        if (path.rfind("/proc/", 0) == 0 && !std::filesystem::exists(path))
            continue;
        faults->failReads = row.failReads;
        d.view.path = path;
        d.session.open();
        faults->failReads = false;
        std::string said = row.said;
        said.replace(said.find("%1"), 2, quoted(path));
        EXPECT_EQ(d.view.take(), one(Kind::Warning, said));
        EXPECT_TRUE(d.session.isOpen());
        EXPECT_EQ(d.session.path(), d.path);
        EXPECT_TRUE(d.view.editing);
        for (int n = 1; n <= 4; ++n) {
            EXPECT_EQ(d.view.panel(n).texts, panels[std::size_t(n - 1)].texts) << "character " << n;
            EXPECT_EQ(d.view.panel(n).classEntry, panels[std::size_t(n - 1)].classEntry) << "character " << n;
            EXPECT_EQ(d.view.panel(n).note, panels[std::size_t(n - 1)].note) << "character " << n;
        }

        // The edits go into the file open before, as if nothing had happened.
        d.session.save();
        EXPECT_EQ(d.view.take(), one(Kind::Confirmation, "Saved"));
        EXPECT_EQ(d.bytes(), savedWithCharacter2AKnightOfLevel20());
    }
    EXPECT_FALSE(std::filesystem::exists(other.file("missing.wss")));
    EXPECT_EQ(readFile(other.file("empty.wss")), Bytes{});
}

TEST(Session, SaveWritesEveryPanelAndConfirms)
{
    Desk d;
    d.session.open();
    d.view.text(2, StatField::Level) = "20";
    d.view.text(4, StatField::Hp) = "-5";
    d.view.panel(2).classEntry = 6;  // Knight, picked by the player
    d.session.classPicked(2);
    d.session.save();
    EXPECT_EQ(d.view.take(), one(Kind::Confirmation, "Saved"));

    // The long values 255 and -1000 went back unchanged; only the edits and
    // the second HP copies differ, so gold, steps and every other byte are
    // proven untouched.
    Bytes expected = savedWithCharacter2AKnightOfLevel20();
    patch(expected, hand::kHpSecond.of(4), {0xFB, 0xFF, 0xFB, 0xFF});
    EXPECT_EQ(d.bytes(), expected);
}

TEST(Session, TheMaximumsWriteAndConfirm)
{
    const std::string experience =
        "Maxed out Experience.  You'll gain all the levels you have left until you hit level 99.";
    const struct {
        const char *what;
        std::function<void(session::Session &)> command;
        std::string confirmation;
        std::size_t offset;
        Bytes bytes;
    } rows[] = {
        {"gold", [](session::Session &s) { s.maxGold(); }, "Saved GP @ 983039", hand::kGold, {0xFF, 0xFF, 0x0E}},
        {"steps", [](session::Session &s) { s.maxSteps(); }, "Saved Steps @ 9961471", hand::kStepCounter,
         {0xFF, 0xFF, 0x97}},
        {"experience 1", [](session::Session &s) { s.maxExperience(1); }, experience, hand::kExperience.of(1),
         {0xFF, 0xFF, 0xFF}},
        {"experience 4", [](session::Session &s) { s.run(session::Command::MaxExperience, 4); }, experience,
         hand::kExperience.of(4), {0xFF, 0xFF, 0xFF}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        Desk d;
        d.session.open();
        d.view.text(1, StatField::Level) = "3";  // an edit a maximum must not save
        Bytes expected = partyImage();
        patch(expected, row.offset, row.bytes);
        for (int run = 0; run < 2; ++run) {
            row.command(d.session);
            EXPECT_EQ(d.view.take(), one(Kind::Confirmation, row.confirmation));
            EXPECT_EQ(d.bytes(), expected);
        }
        EXPECT_EQ(d.view.text(1, StatField::Level), "3");
    }
}

TEST(Session, AnOutOfRangeValueWritesNothingAndTakesTheFocus)
{
    Desk d;
    d.session.open();
    d.view.text(1, StatField::Level) = "1";  // character 1 has an edit too
    d.view.text(3, StatField::Strength) = "-1";
    d.session.save();
    EXPECT_EQ(d.view.take(),
              one(Kind::Warning, "Character 3, Strength: \"-1\" is out of range. Enter a whole number from 0 to "
                                 "255. Nothing was saved."));
    ASSERT_TRUE(d.view.focused);
    EXPECT_EQ(*d.view.focused, std::make_pair(3, StatField::Strength));
    EXPECT_EQ(d.bytes(), partyImage());
}

TEST(Session, AFailedWriteSaysWhatBecameOfTheFile)
{
    const struct {
        const char *what;
        std::function<void(session::Session &)> command;
    } rows[] = {
        {"save", [](session::Session &s) { s.save(); }},
        {"gold", [](session::Session &s) { s.maxGold(); }},
        {"experience 4", [](session::Session &s) { s.maxExperience(4); }},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        auto faults = std::make_shared<Faults>();
        faults->failingWrite = 1;  // the command's one write; half its bytes land first
        Desk d(partyImage(), faultyOpener(faults));
        d.session.open();
        d.view.text(2, StatField::Level) = "20";
        row.command(d.session);
        EXPECT_EQ(d.view.take(), one(Kind::Warning, "Could not write to " + d.quoted() +
                                                        ": No space left on device. Nothing was changed."));
        EXPECT_FALSE(d.view.focused);
        EXPECT_EQ(d.bytes(), partyImage());
    }
}

// A write fails and so does putting the earlier bytes back: the file holds
// part of the editor's own save. The next command asks about that, not about
// another program; Write Anyway then writes what the window shows.
TEST(Session, AFailedPutBackIsAskedAboutAsTheEditorsOwnWrite)
{
    auto faults = std::make_shared<Faults>();
    faults->failingWrite = 1;
    faults->failPutBack = true;
    Desk d(partyImage(), faultyOpener(faults));
    d.session.open();
    d.view.text(2, StatField::Level) = "20";
    d.session.save();
    EXPECT_EQ(d.view.take(), one(Kind::Warning, "Could not write to " + d.quoted() +
                                                    ": No space left on device. Could not put back the earlier bytes "
                                                    "of " + d.quoted() + ": No space left on device."));
    const Bytes left = d.bytes();
    ASSERT_NE(left, partyImage());

    d.view.answer = [&faults](const session::Question &) {
        faults->failPutBack = false;  // the disk has room again
        return Answer::WriteAnyway;
    };
    d.session.save();
    EXPECT_EQ(d.view.take(),
              (std::vector<Said>{{Kind::Question,
                                  "This file still holds part of the editor's own earlier write, which failed and "
                                  "could not be undone; no other program changed it. Write Anyway writes what you "
                                  "see into it; Reload shows what it holds now.",
                                  {}},
                                 {Kind::Confirmation, "Saved", {}}}));
    Bytes expected = partyImage();
    patchHpCopies(expected);
    patch(expected, hand::kLevel.of(2), {20});
    EXPECT_EQ(d.bytes(), expected);
}

// Under a file-size limit (ulimit -f) the system would end the program at the
// write; the write fails instead, and the player is told why.
TEST(Session, AFileSizeLimitIsAFailedWrite)
{
    Desk d;
    d.session.open();
    rlimit was {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &was), 0);
    rlimit small = was;
    small.rlim_cur = 2048;  // every byte the editor writes lies beyond it
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    d.session.maxGold();
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &was), 0);
    EXPECT_EQ(d.view.take(),
              one(Kind::Warning, "Could not write to " + d.quoted() + ": File too large. Nothing was changed."));
    EXPECT_EQ(d.bytes(), partyImage());
}

TEST(Session, AClassCodeWithoutANameSurvivesUnlessPicked)
{
    Desk d;
    d.session.open();
    d.session.save();
    EXPECT_EQ(d.bytes()[hand::kClassCode.of(3)], 7);

    // A pick wins, even of the entry already shown; the note goes with it.
    d.session.classPicked(3);
    EXPECT_EQ(d.view.panel(3).note, "");
    d.session.save();
    EXPECT_EQ(d.bytes()[hand::kClassCode.of(3)], 0);
}

// What another program does to the file while the editor has it open.
enum class Change { Rewritten, TimePutBack, Replaced, Deleted };

// The emulator saves a new state: character 1 is level 77 there.
Bytes newerState()
{
    Bytes newer = partyImage();
    patch(newer, hand::kLevel.of(1), {77});
    return newer;
}

void change(Change how, const std::string &path)
{
    switch (how) {
    case Change::Deleted:
        std::filesystem::remove(path);
        break;
    case Change::TimePutBack: {
        // Rewritten at the same length, then its modification time set back,
        // as cp -p, rsync -t, tar and touch -r do.
        struct stat was {};
        ASSERT_EQ(::stat(path.c_str(), &was), 0);
        writeFile(path, newerState());
        const timespec times[2] = {was.st_atim, was.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
        break;
    }
    case Change::Rewritten:
        writeFile(path, newerState());
        break;
    case Change::Replaced:
        // Saved anew, then renamed over the old file.
        writeFile(path + ".new", newerState());
        std::filesystem::rename(path + ".new", path);
        break;
    }
}

TEST(Session, TheChangedFileQuestionAndItsAnswers)
{
    const Change changes[] = {Change::Rewritten, Change::TimePutBack, Change::Replaced, Change::Deleted};
    const char *changeNames[] = {"rewritten", "time put back", "replaced", "deleted"};
    const Answer answers[] = {Answer::WriteAnyway, Answer::Reload, Answer::Cancel};
    const char *answerNames[] = {"write anyway", "reload", "cancel"};
    for (const Change how : changes) {
        for (const Answer answer : answers) {
            SCOPED_TRACE(std::string(changeNames[int(how)]) + ", " + answerNames[int(answer)]);
            Desk d;
            d.session.open();
            d.view.text(1, StatField::Strength) = "42";  // an edit not saved yet
            change(how, d.path);
            d.view.answer = [answer](const session::Question &) { return answer; };
            d.session.save();

            const std::vector<Said> said = d.view.take();
            ASSERT_FALSE(said.empty());
            EXPECT_EQ(said[0].kind, Kind::Question);
            EXPECT_EQ(said[0].text, how == Change::Replaced  ? kReplacedQuestion
                                    : how == Change::Deleted ? kGoneQuestion
                                                             : kChangedQuestion);
            EXPECT_EQ(said[0].detail, d.path);
            EXPECT_EQ(d.view.lastQuestion->writeAnyway, "&Write Anyway");
            EXPECT_EQ(d.view.lastQuestion->reload, "&Reload");

            if (how == Change::Deleted) {
                // Neither answer brings the file back; both say it is gone.
                const std::vector<Said> rest(said.begin() + 1, said.end());
                if (answer == Answer::Cancel)
                    EXPECT_TRUE(rest.empty());
                else
                    EXPECT_EQ(rest, one(Kind::Warning, "Could not open " + d.quoted() +
                                                           " again: No such file or directory."));
                EXPECT_FALSE(std::filesystem::exists(d.path));
                // Reload gave up the party it showed; Write Anyway and Cancel
                // keep the player's values, with the file still the one open,
                // so a later command asks again.
                const bool kept = answer != Answer::Reload;
                EXPECT_EQ(d.view.text(1, StatField::Strength), kept ? "42" : "");
                EXPECT_EQ(d.view.editing, kept);
                EXPECT_EQ(d.session.isOpen(), kept);
                continue;
            }
            if (answer == Answer::WriteAnyway) {
                EXPECT_EQ(std::vector<Said>(said.begin() + 1, said.end()), one(Kind::Confirmation, "Saved"));
                // The panels went into the file the player sees, over the new state.
                Bytes expected = partyImage();
                patchHpCopies(expected);
                patch(expected, hand::kStrength.of(1), {42});
                EXPECT_EQ(d.bytes(), expected);
                // Our own write is no change: the next save asks nothing.
                d.session.save();
                EXPECT_EQ(d.view.take(), one(Kind::Confirmation, "Saved"));
            } else if (answer == Answer::Reload) {
                EXPECT_EQ(said.size(), 1U);
                EXPECT_EQ(d.bytes(), newerState());
                EXPECT_EQ(d.view.text(1, StatField::Level), "77");
                EXPECT_EQ(d.view.text(1, StatField::Strength), "1");  // the edit is gone
            } else {
                EXPECT_EQ(said.size(), 1U);
                EXPECT_EQ(d.bytes(), newerState());
                EXPECT_EQ(d.view.text(1, StatField::Strength), "42");
            }
        }
    }
}

// An opener that counts the opens, so a test sees how often a file is opened.
savestate::SaveState::Opener countingOpener(int &opens)
{
    return [&opens](const std::string &path) {
        ++opens;
        return savestate::openFileForEditing(path);
    };
}

// The question about a deleted file stays up while the emulator saves the
// state anew under the same name: Reload reads the file that is back, with
// one open of its own after the command's.
TEST(Session, AFileBackBeforeReloadIsReloadedWithOneOpen)
{
    int opens = 0;
    Desk d(partyImage(), countingOpener(opens));
    d.session.open();
    std::filesystem::remove(d.path);
    d.view.answer = [&](const session::Question &) {
        writeFile(d.path, newerState());
        return Answer::Reload;
    };
    const int before = opens;
    d.session.maxGold();
    EXPECT_EQ(d.view.take(), (std::vector<Said>{{Kind::Question, kGoneQuestion, {}}}));
    EXPECT_EQ(opens, before + 2);
    EXPECT_EQ(d.view.text(1, StatField::Level), "77");
    EXPECT_EQ(d.bytes(), newerState());
}

// The file changed, the question came, and while it was up the file was
// deleted: Reload says the file is gone and makes none, and the panels no
// longer show a party of a file that is not open.
TEST(Session, ReloadAfterADeletionMakesNoFile)
{
    Desk d;
    d.session.open();
    writeFile(d.path, newerState());
    d.view.answer = [&](const session::Question &) {
        std::filesystem::remove(d.path);
        return Answer::Reload;
    };
    d.session.save();
    EXPECT_EQ(d.view.take(),
              (std::vector<Said>{{Kind::Question, kChangedQuestion, {}},
                                 {Kind::Warning, "Could not open " + d.quoted() + " again: No such file or directory.",
                                  {}}}));
    EXPECT_FALSE(std::filesystem::exists(d.path));
    EXPECT_FALSE(d.session.isOpen());
    EXPECT_FALSE(d.view.editing);
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(d.view.text(n, StatField::Level), "");
    d.session.save();
    EXPECT_EQ(d.view.take(), one(Kind::Warning, kNoFile));
}

// Reload that cannot read the file (a folder now at its path) empties and
// locks the panels, asked in the main window or in the magic level editor
// alike; the editor shows nothing either. So does Write Anyway that finds at
// the path a file no command can write: one cut short, or a packed one.
TEST(Session, AReloadThatFailsEmptiesAndLocksThePanels)
{
    const struct {
        const char *what;
        std::function<void(const std::string &path)> leave;  // what stands at the path when the player answers
        Answer answer;
        std::string said;  // with %1 for the path, quoted
    } rows[] = {
        {"a folder, Reload",
         [](const std::string &path) {
             std::filesystem::remove(path);
             std::filesystem::create_directory(path);
         },
         Answer::Reload, "Could not open %1: it is a folder, not a save-state file."},
        {"cut to nothing, Reload", [](const std::string &path) { writeFile(path, {}); }, Answer::Reload,
         "%1 is too short to be a save state: it is 0 bytes long, and the editor needs at least 3272 bytes. Nothing "
         "was written."},
        {"cut to nothing, Write Anyway", [](const std::string &path) { writeFile(path, {}); }, Answer::WriteAnyway,
         "%1 is too short to be a save state: it is 0 bytes long, and the editor needs at least 3272 bytes. Nothing "
         "was written."},
        {"packed, Write Anyway",
         [](const std::string &path) {
             Bytes packed = partyImage();
             patch(packed, 0, {0x28, 0xB5, 0x2F, 0xFD});
             writeFile(path, packed);
         },
         Answer::WriteAnyway,
         "Could not open %1: it is a Zstandard file, compressed or packed, not a save state as Cygne writes it. The "
         "editor reads only Cygne's uncompressed .wss save states. Nothing was written."},
    };
    for (const auto &row : rows) {
        for (const bool inEditor : {false, true}) {
            SCOPED_TRACE(std::string(row.what) + (inEditor ? ", in the magic level editor" : ", in the main window"));
            Desk d;
            d.session.open();
            // The emulator saves; while the question is up, something else
            // takes the file's place.
            std::optional<Bytes> left;  // what the file held once the other program was done
            const auto answer = [&d, &row, &left](const session::Question &) {
                row.leave(d.path);
                if (std::filesystem::is_regular_file(d.path))
                    left = readFile(d.path);
                return row.answer;
            };
            std::string said = row.said;
            said.replace(said.find("%1"), 2, d.quoted());
            const std::vector<Said> expected = {{Kind::Question, kChangedQuestion, {}}, {Kind::Warning, said, {}}};
            if (inEditor) {
                d.view.inMagicEditor = [&](FakeMagicView &editor) {
                    writeFile(d.path, newerState());
                    editor.answer = answer;
                    d.session.saveCharges(editor);
                };
                d.session.openMagicEditor(2);
                EXPECT_EQ(d.view.magic.take(), expected);
                EXPECT_EQ(d.view.magic.fields, savestate::SpellTexts{});
                EXPECT_FALSE(d.view.magic.closed);
            } else {
                writeFile(d.path, newerState());
                d.view.answer = answer;
                d.session.save();
                EXPECT_EQ(d.view.take(), expected);
            }
            EXPECT_FALSE(d.session.isOpen());
            EXPECT_FALSE(d.view.editing);
            EXPECT_EQ(d.view.text(1, StatField::Hp), "");
            if (left) {
                EXPECT_EQ(d.bytes(), *left) << "nothing is written into a file no command can write";
            }
            d.session.maxGold();
            EXPECT_EQ(d.view.take(), one(Kind::Warning, kNoFile));
        }
    }
}

// Written anyway, the file changes once more before the second try: that is
// said, not asked again, and nothing is written over it.
TEST(Session, WriteAnywayTriesOnce)
{
    auto faults = std::make_shared<Faults>();
    Desk d(partyImage(), faultyOpener(faults));
    d.session.open();
    writeFile(d.path, newerState());
    d.view.answer = [&](const session::Question &) {
        // Write Anyway opens the file afresh and reads it; then the emulator
        // saves once more.
        faults->afterNextRead = [&d] { writeFile(d.path, partyImage()); };
        return Answer::WriteAnyway;
    };
    d.session.maxSteps();
    EXPECT_EQ(d.view.take(), (std::vector<Said>{{Kind::Question, kChangedQuestion, {}},
                                                {Kind::Warning,
                                                 d.quoted() + " was changed by another program since the editor "
                                                              "last read it. Nothing was written.",
                                                 {}}}));
    EXPECT_EQ(d.bytes(), partyImage());
}

// Each window writes only over the version of the file its values were read
// from. The magic level editor reads the file afresh when it opens; the main
// window keeps the version its panels were read from until it reads the file
// again (Open, Reload) or writes every panel (Save, also answered Write
// Anyway). Anything else that another program changed is asked about first.
TEST(Session, AWindowWritesOnlyOverTheVersionItShows)
{
    // The emulator's newer state: character 1 is level 77 and character 3
    // has other charges.
    Bytes newer = partyImage();
    patch(newer, hand::kLevel.of(1), {77});
    patch(newer, hand::kSpellA.of(3), Bytes(16, 6));
    const auto writeAnyway = [](const session::Question &) { return Answer::WriteAnyway; };
    savestate::SpellTexts sixes;
    sixes.fill("6");
    // What the editor's Save writes: its fields with the first one set to 1.
    const auto typeOne = [](FakeMagicView &editor) { editor.fields[0] = "1"; };
    Bytes newerWithCharge = newer;
    patch(newerWithCharge, hand::kSpellA.of(3), {1});

    // The main window after the magic level editor: the emulator saves before
    // the editor opens. The editor shows the newer charges and saves over
    // them unasked; the panels still show the older party, and their Save
    // asks.
    {
        Desk d;
        d.session.open();
        writeFile(d.path, newer);
        d.view.inMagicEditor = [&](FakeMagicView &editor) {
            EXPECT_EQ(editor.fields, sixes);
            typeOne(editor);
            d.session.saveCharges(editor);
        };
        d.session.openMagicEditor(3);
        EXPECT_TRUE(d.view.magic.closed);
        EXPECT_TRUE(d.view.magic.take().empty());
        EXPECT_EQ(d.bytes(), newerWithCharge);
        d.session.save();
        EXPECT_EQ(d.view.take(), (std::vector<Said>{{Kind::Question, kChangedQuestion, {}}}));
        EXPECT_EQ(d.bytes(), newerWithCharge);  // Cancel: the emulator's party stands
    }
    // The same, the emulator saving while the editor is open: the editor
    // asks, the player writes anyway, and that answer is the editor's alone.
    {
        Desk d;
        d.session.open();
        d.view.inMagicEditor = [&](FakeMagicView &editor) {
            writeFile(d.path, newer);
            typeOne(editor);
            editor.answer = writeAnyway;
            d.session.saveCharges(editor);
        };
        d.session.openMagicEditor(3);
        EXPECT_EQ(d.view.magic.take(), (std::vector<Said>{{Kind::Question, kChangedQuestion, {}}}));
        EXPECT_TRUE(d.view.magic.closed);
        // The editor's fields as it showed them: the older charges, one typed.
        Bytes expected = newer;
        for (std::size_t i = 0; i < 16; ++i)
            expected[hand::kSpellA.of(3) + i] = i == 0 ? 1 : partyImage()[hand::kSpellA.of(3) + i];
        EXPECT_EQ(d.bytes(), expected);
        d.view.answer = writeAnyway;
        d.session.save();
        EXPECT_EQ(d.view.take(), (std::vector<Said>{{Kind::Question, kChangedQuestion, {}},
                                                    {Kind::Confirmation, "Saved", {}}}));
    }
    // The magic level editor after the main window: the panels were written
    // over the newer state; the editor then shows that state's charges, not
    // the ones the file held when the panels were read, and saves unasked.
    {
        Desk d;
        d.session.open();
        writeFile(d.path, newer);
        d.view.answer = writeAnyway;
        d.session.save();
        EXPECT_EQ(d.view.take(), (std::vector<Said>{{Kind::Question, kChangedQuestion, {}},
                                                    {Kind::Confirmation, "Saved", {}}}));
        d.view.inMagicEditor = [&](FakeMagicView &editor) {
            EXPECT_EQ(editor.fields, sixes);
            typeOne(editor);
            d.session.saveCharges(editor);
        };
        d.session.openMagicEditor(3);
        EXPECT_TRUE(d.view.magic.take().empty());
        EXPECT_EQ(d.bytes()[hand::kSpellA.of(3)], 1);
        EXPECT_EQ(d.bytes()[hand::kSpellA.of(3) + 1], 6);
        // The main window's own write over the newer state made its panels
        // the file's: its next Save asks nothing.
        d.session.save();
        EXPECT_EQ(d.view.take(), one(Kind::Confirmation, "Saved"));
    }
    // A maximum written anyway writes no panel: the panels still show the
    // older party, and the next Save asks again, until Reload shows the
    // file's.
    {
        Desk d;
        d.session.open();
        writeFile(d.path, newer);
        d.view.answer = writeAnyway;
        d.session.maxGold();
        EXPECT_EQ(d.view.take(), (std::vector<Said>{{Kind::Question, kChangedQuestion, {}},
                                                    {Kind::Confirmation, "Saved GP @ 983039", {}}}));
        d.view.answer = {};
        d.session.save();
        EXPECT_EQ(d.view.take(), (std::vector<Said>{{Kind::Question, kChangedQuestion, {}}}));
        Bytes expected = newer;
        patch(expected, hand::kGold, {0xFF, 0xFF, 0x0E});
        EXPECT_EQ(d.bytes(), expected);
        d.view.answer = [](const session::Question &) { return Answer::Reload; };
        d.session.save();
        EXPECT_EQ(d.view.text(1, StatField::Level), "77");
        d.session.save();
        EXPECT_EQ(d.view.take(), (std::vector<Said>{{Kind::Question, kChangedQuestion, {}},
                                                    {Kind::Confirmation, "Saved", {}}}));
    }
    // Nothing changed by another program: the editor's own write leaves the
    // panels up to date, and neither window asks.
    {
        Desk d;
        d.session.open();
        d.view.inMagicEditor = [&](FakeMagicView &editor) {
            typeOne(editor);
            d.session.saveCharges(editor);
        };
        d.session.openMagicEditor(3);
        d.session.save();
        EXPECT_TRUE(d.view.magic.take().empty());
        EXPECT_EQ(d.view.take(), one(Kind::Confirmation, "Saved"));
    }
}

TEST(Session, DropsTakeOneExistingFile)
{
    Desk d;
    const std::string other = d.dir.file("other.wss");
    writeFile(other, ramp());
    const struct {
        const char *what;
        std::vector<std::string> items;
        bool taken;
    } rows[] = {
        {"one file", {d.path}, true},
        {"two files", {other, d.path}, false},
        {"a folder", {d.dir.path()}, false},
        {"something that is not a local file", {""}, false},
        {"a file that does not exist", {other + ".missing"}, false},
        {"nothing", {}, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(d.session.acceptsDrop(row.items), row.taken);
    }
    d.session.drop({other, d.path});
    EXPECT_FALSE(d.session.isOpen());
    d.session.drop({d.path});
    EXPECT_TRUE(d.session.isOpen());
    EXPECT_TRUE(d.view.editing);
    EXPECT_EQ(d.view.text(1, StatField::Hp), "-1000");
    EXPECT_FALSE(std::filesystem::exists(other + ".missing"));
}

// A dropped file whose name is not UTF-8 comes as the toolkit shows its name,
// with U+FFFD: it is taken, and opens the file of that name; beside a file
// really named with U+FFFD, the drop is taken too, and says why it opens
// neither.
TEST(Session, ADroppedNameThatIsNotUtf8OpensItsOwnFile)
{
    Desk d;
    const std::string shown = d.dir.file("\xEF\xBF\xBD.wss");
    writeFile(d.dir.file("\xFF.wss"), partyImage());
    ASSERT_TRUE(d.session.acceptsDrop({shown}));
    d.session.drop({shown});
    EXPECT_TRUE(d.view.said.empty());
    EXPECT_EQ(d.session.path(), d.dir.file("\xFF.wss"));
    EXPECT_EQ(d.view.text(1, StatField::Hp), "-1000");

    d.view.text(1, StatField::Level) = "9";
    writeFile(shown, ramp());
    ASSERT_TRUE(d.session.acceptsDrop({shown}));
    d.session.drop({shown});
    EXPECT_EQ(d.view.take(),
              one(Kind::Warning, "Could not open \"" + shown +
                                     "\": its name holds characters the system cannot show, and more than one file "
                                     "in its folder reads the same, so the editor cannot tell which one you chose. "
                                     "Give the file a name of plain letters and digits, then open it again."));
    EXPECT_EQ(d.session.path(), d.dir.file("\xFF.wss"));
    EXPECT_EQ(d.view.text(1, StatField::Level), "9");
    EXPECT_EQ(readFile(shown), ramp());
}

// About and Info are shown by the view when the session asks; Exit closes
// the file, writes nothing, asks nothing and has the view end the program.
TEST(Session, TheHelpWindowsAndTheEndAreTheViewsWhenTheSessionAsks)
{
    Desk d;
    d.session.open();
    d.view.text(1, StatField::Level) = "3";
    d.session.run(session::Command::About);
    d.session.run(session::Command::Info);
    EXPECT_TRUE(d.session.isOpen());
    EXPECT_EQ(d.view.shown, (std::vector<std::string>{"About", "Info"}));
    d.session.run(session::Command::Exit);
    EXPECT_FALSE(d.session.isOpen());
    EXPECT_EQ(d.view.shown, (std::vector<std::string>{"About", "Info", "end"}));
    EXPECT_TRUE(d.view.said.empty());
    EXPECT_EQ(d.bytes(), partyImage());
}

// ---- The magic level editor ------------------------------------------

// The party file, with character 3's charges set: a 12 too, which no field
// could take by typing.
Bytes chargedImage()
{
    Bytes image = partyImage();
    patch(image, hand::kSpellA.of(3), {1, 2, 3, 4, 5, 6, 7, 8});
    patch(image, hand::kSpellB.of(3), {9, 0, 12, 0, 0, 0, 0, 0});
    return image;
}

TEST(MagicEditor, OpensWithTheStoredChargesOfItsCharacter)
{
    Desk d(chargedImage());
    d.session.open();
    d.session.run(session::Command::MagicEditor, 3);
    EXPECT_EQ(d.view.magicEditorsShown, 1);
    EXPECT_EQ(d.view.magicCharacter, 3);
    EXPECT_EQ(d.view.selected, 3);
    const savestate::SpellTexts stored = {"1", "2", "3", "4", "5", "6", "7", "8",
                                          "9", "0", "12", "0", "0", "0", "0", "0"};
    EXPECT_EQ(d.view.magic.fields, stored);
    EXPECT_TRUE(d.view.said.empty());
}

// A Save would write over values the player never saw: the editor does not
// open, and the main window says why.
TEST(MagicEditor, DoesNotOpenWhenTheChargesCannotBeRead)
{
    auto faults = std::make_shared<Faults>();
    Desk d(partyImage(), faultyOpener(faults));
    d.session.open();
    faults->failReads = true;
    d.session.openMagicEditor(2);
    EXPECT_EQ(d.view.magicEditorsShown, 0);
    EXPECT_EQ(d.view.take(), one(Kind::Warning, "Could not read " + d.quoted() + ": Input/output error."));
}

// With no file open there is nothing to protect: the editor opens empty, and
// Save fills the empty fields, says what is missing and stays open.
TEST(MagicEditor, WithNoFileOpenItOpensEmptyAndSaveSaysWhy)
{
    Desk d;
    d.view.inMagicEditor = [&](FakeMagicView &editor) {
        editor.fields[0] = "5";
        d.session.saveCharges(editor);
    };
    d.session.openMagicEditor(1);
    EXPECT_EQ(d.view.magicEditorsShown, 1);
    EXPECT_EQ(d.view.magic.take(), one(Kind::Warning, kNoFile));
    EXPECT_FALSE(d.view.magic.closed);
    EXPECT_EQ(d.view.magic.fields[0], "5");
    EXPECT_EQ(d.view.magic.fields[15], "0");
}

TEST(MagicEditor, SaveFillsEmptyFieldsWritesTheBlockAndCloses)
{
    Desk d(chargedImage());
    d.session.open();
    d.view.inMagicEditor = [&](FakeMagicView &editor) {
        editor.fields.fill("");
        editor.fields[std::size_t(savestate::spellIndex(1, false))] = "5";
        editor.fields[std::size_t(savestate::spellIndex(2, true))] = "7";
        editor.fields[std::size_t(savestate::spellIndex(3, true))] = "12";  // a stored value, kept whole
        d.session.saveCharges(editor);
    };
    d.session.openMagicEditor(3);
    EXPECT_TRUE(d.view.magic.closed);
    EXPECT_TRUE(d.view.magic.said.empty());
    EXPECT_TRUE(d.view.said.empty());
    EXPECT_EQ(d.view.magic.fields[std::size_t(savestate::spellIndex(8, true))], "0");
    Bytes expected = chargedImage();
    patch(expected, hand::kSpellA.of(3), {5, 0, 0, 0, 0, 0, 0, 0});
    patch(expected, hand::kSpellB.of(3), {0, 7, 12, 0, 0, 0, 0, 0});
    EXPECT_EQ(d.bytes(), expected);
}

// A character that draws nothing, pasted with the digits, changes nothing of
// what is saved: in a panel's field and in a spell charge's field alike, the
// field saves the number the player sees.
TEST(Session, EveryFieldSavesTheNumberItShows)
{
    const std::string rightToLeftMark = "\xE2\x80\x8F";
    const std::string noBreakSpace = "\xC2\xA0";
    Desk d(chargedImage());
    d.session.open();
    d.view.text(1, StatField::Strength) = rightToLeftMark + "5";
    d.view.text(2, StatField::Hp) = "-" + noBreakSpace + "12";
    d.session.save();
    EXPECT_EQ(d.view.take(), one(Kind::Confirmation, "Saved"));
    d.view.inMagicEditor = [&](FakeMagicView &editor) {
        editor.fields[0] = "\xE2\x80\x8B" "4";  // a zero-width space before the 4
        d.session.saveCharges(editor);
    };
    d.session.openMagicEditor(1);
    EXPECT_TRUE(d.view.magic.closed);
    Bytes expected = chargedImage();
    patchHpCopies(expected);
    patch(expected, hand::kStrength.of(1), {5});
    patch(expected, hand::kHp.of(2), {0xF4, 0xFF});
    patch(expected, hand::kHpSecond.of(2), {0xF4, 0xFF});
    patch(expected, hand::kSpellA.of(1), {4});
    EXPECT_EQ(d.bytes(), expected);
}

TEST(MagicEditor, ARefusedChargeIsSaidInTheEditorWithTheFocusOnIt)
{
    Desk d(chargedImage());
    d.session.open();
    d.view.inMagicEditor = [&](FakeMagicView &editor) {
        editor.fields[std::size_t(savestate::spellIndex(2, true))] = "-1";
        d.session.saveCharges(editor);
    };
    d.session.openMagicEditor(3);
    EXPECT_EQ(d.view.magic.take(),
              one(Kind::Warning, "Spell level 2, second value: \"-1\" is out of range. Enter a whole number from 0 "
                                 "to 255. Nothing was saved."));
    EXPECT_EQ(d.view.magic.focused, savestate::spellIndex(2, true));
    EXPECT_FALSE(d.view.magic.closed);
    EXPECT_EQ(d.bytes(), chargedImage());
}

TEST(MagicEditor, AFailedSaveKeepsTheEditorOpenWithWhatWasTyped)
{
    const struct {
        const char *what;
        std::size_t fileSize;
        int failingWrite;
        bool failFlush;
        const char *said;  // after the file's quoted name
    } rows[] = {
        {"the write fails", kRampSize, 1, false, ": No space left on device. Nothing was changed."},
        {"the flush fails", kRampSize, 0, true, ": Input/output error. The earlier bytes were put back."},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        auto faults = std::make_shared<Faults>();
        faults->failingWrite = row.failingWrite;
        faults->failFlush = row.failFlush;
        const Bytes full = chargedImage();
        const Bytes before(full.begin(), full.begin() + std::ptrdiff_t(row.fileSize));
        Desk d(before, faultyOpener(faults));
        d.session.open();
        d.view.inMagicEditor = [&](FakeMagicView &editor) {
            editor.fields[0] = "9";
            editor.fields[5] = "";
            d.session.saveCharges(editor);
        };
        d.session.openMagicEditor(3);
        const std::vector<Said> said = d.view.magic.take();
        ASSERT_EQ(said.size(), 1U);
        EXPECT_EQ(said[0].kind, Kind::Warning);
        EXPECT_NE(said[0].text.find(row.said), std::string::npos) << said[0].text;
        EXPECT_FALSE(d.view.magic.closed);
        EXPECT_EQ(d.view.magic.fields[0], "9");
        EXPECT_EQ(d.view.magic.fields[5], "0");  // the empty field shows the 0 it stands for
        EXPECT_EQ(d.bytes(), before);
    }
}

TEST(MagicEditor, TheChangedFileQuestionIsAskedInTheEditor)
{
    for (const Answer answer : {Answer::WriteAnyway, Answer::Reload, Answer::Cancel}) {
        SCOPED_TRACE(int(answer));
        Desk d(chargedImage());
        d.session.open();
        Bytes newer = chargedImage();
        patch(newer, hand::kSpellA.of(3), {4});
        patch(newer, hand::kLevel.of(1), {77});
        d.view.inMagicEditor = [&](FakeMagicView &editor) {
            writeFile(d.path, newer);
            editor.fields[1] = "8";
            editor.answer = [answer](const session::Question &) { return answer; };
            d.session.saveCharges(editor);
        };
        d.session.openMagicEditor(3);
        const std::vector<Said> said = d.view.magic.take();
        ASSERT_FALSE(said.empty());
        EXPECT_EQ(said[0].text, kChangedQuestion);
        EXPECT_TRUE(d.view.said.empty());  // all of it in the editor
        if (answer == Answer::WriteAnyway) {
            EXPECT_TRUE(d.view.magic.closed);
            Bytes expected = newer;
            patch(expected, hand::kSpellA.of(3), {1, 8, 3, 4, 5, 6, 7, 8});
            EXPECT_EQ(d.bytes(), expected);
        } else if (answer == Answer::Reload) {
            // The editor and the panels show the file as it is now.
            EXPECT_FALSE(d.view.magic.closed);
            EXPECT_EQ(d.view.magic.fields[0], "4");
            EXPECT_EQ(d.view.magic.fields[1], "2");
            EXPECT_EQ(d.view.text(1, StatField::Level), "77");
            EXPECT_EQ(d.bytes(), newer);
        } else {
            EXPECT_FALSE(d.view.magic.closed);
            EXPECT_EQ(d.view.magic.fields[1], "8");
            EXPECT_EQ(d.bytes(), newer);
        }
    }
}

// ---- The other windows' commands ---------------------------------------

// The magic level editor and the About and Info windows hand each command of
// theirs to the session as their tables name it: each window's entry does
// what its own command says, and any other command, a main window's or
// another window's, does nothing there.
TEST(WindowCommands, EachWindowDoesItsOwnCommandAndNoOther)
{
    using session::Command;
    const Command commands[] = {Command::None,     Command::Open,          Command::Save,        Command::MaxGold,
                                Command::MaxSteps, Command::MaxExperience, Command::MagicEditor, Command::Exit,
                                Command::About,    Command::Info,          Command::SaveCharges, Command::CloseWindow};
    for (const Command command : commands) {
        SCOPED_TRACE("command " + std::to_string(static_cast<int>(command)));
        Desk d(chargedImage());
        d.session.open();
        d.view.inMagicEditor = [&](FakeMagicView &editor) {
            editor.fields[std::size_t(savestate::spellIndex(1, false))] = "9";
            d.session.run(command, editor);
        };
        d.session.openMagicEditor(3);
        const bool saves = command == Command::SaveCharges;
        EXPECT_EQ(d.view.magic.closed, saves);
        Bytes expected = chargedImage();
        if (saves)
            patch(expected, hand::kSpellA.of(3), {9});
        EXPECT_EQ(d.bytes(), expected);
        EXPECT_TRUE(d.view.magic.said.empty());
        EXPECT_TRUE(d.view.said.empty());
        // Nothing of the main window's: no dialog, no other window, no end.
        EXPECT_EQ(d.view.askedForPath, 1);
        EXPECT_EQ(d.view.magicEditorsShown, 1);
        EXPECT_TRUE(d.view.shown.empty());
        EXPECT_TRUE(d.session.isOpen());

        FakeHelpView help;
        session::Session::run(command, help);
        EXPECT_EQ(help.closed, command == Command::CloseWindow ? 1 : 0);
    }
}

} // namespace

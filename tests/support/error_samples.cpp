/*
 * Builds a table of savestate::Error values by hand, each paired with a name and the exact English
 * text expected for it. errorSamples() is the way in. The helpers before it start from file(),
 * which puts kSamplePath into the error, or from savestate::outOfRangeError(), and then fill in
 * just the fields that the sample's wording draws on. They take and return errors by value, so
 * they nest: the inner call picks the cause, the outer one adds what happened afterwards. No file
 * is opened, so the path need not exist.
 */
#include "error_samples.h"

// Std
#include <cerrno>
#include <utility>

// Project
#include "savestate/character.h"
#include "savestate/spells.h"

namespace testing_support {
namespace {

using savestate::Aftermath;
using savestate::Cause;
using savestate::Error;
using savestate::FileType;

// A systemError of 0 means that no system call failed, and the expected text then quotes no system
// reason. With a number such as EACCES the expected text carries the system's own words, here
// "Permission denied".
Error file(Cause cause, int systemError = 0) { return savestate::fileError(cause, kSamplePath, systemError); }

// The cause is the same for a folder, a pipe, a socket, a device or anything else, so fileType
// alone decides which noun the sentence uses. FileType::Other has no noun of its own and reads "it
// is not a regular file".
Error notAFile(FileType type)
{
    Error error = file(Cause::NotARegularFile);
    error.fileType = type;
    return error;
}

// Adds the outcome of a failed save to an error that already has its cause, leaving the first
// failure's systemError alone. The two numbers are separate because one sentence can quote both:
// ENOSPC as systemError with EIO as putBackError reads "No space left on device" for the write and
// "Input/output error" for the put-back. Leave putBackError at 0 unless the aftermath is
// PutBackRefused.
Error after(Error error, Aftermath aftermath, int putBackError = 0)
{
    error.aftermath = aftermath;
    error.putBackError = putBackError;
    return error;
}

// The span includes both ends and counts positions from the start of the wording's own numbering:
// 3058 and 3060 read "at positions 3058 to 3060", three bytes. With first equal to last, as in
// 2977 and 2977, the expected text changes to the singular "at position 2977".
Error writtenInto(savestate::OtherBytes where, std::uint32_t first, std::uint32_t last)
{
    Error error = file(Cause::WrittenIntoWhileSaving);
    error.otherBytes = where;
    error.otherBytesAt = savestate::Span{first, last};
    return error;
}

// The order of the two lengths matters, since both are plain numbers and a swap would still
// compile. The first is what the file has, the second what it should have: TooShort with 3271 and
// 3272 reads "3271 bytes long" and "at least 3272", while CutShortWhileSaving with 3246 and 65536
// reads "was 65536 bytes long and is now 3246".
Error lengths(Cause cause, std::uint64_t found, std::uint64_t wanted)
{
    Error error = file(cause);
    error.length = {found, wanted};
    return error;
}

// Used around lengths() for a file that grew during the save. Unlike writtenInto() it sets no
// span, so the sample is told by its lengths, 65537 found against 65536 wanted, and its text names
// no positions.
Error beside(Error error)
{
    error.otherBytes = savestate::OtherBytes::BesideTheEditors;
    return error;
}

// The format is a name to be shown as it stands, so it appears unchanged in the expected sentence:
// "Zstandard" gives "it is a Zstandard file".
Error packed(const char *format)
{
    Error error = file(Cause::PackedFile);
    error.format = format;
    return error;
}

// Characters count from 1 here, as the text shows them: 4 reads "Character 4". The encoding
// decides the range quoted, S16le giving -32768 to 32767 and U8 giving 0 to 255, so it has to suit
// the field. The text is what the user typed, kept as a string because input such as "1e5" must be
// quoted back exactly.
Error panelField(int character, savestate::StatField stat, std::string text, savestate::Encoding encoding)
{
    Error error = savestate::outOfRangeError(std::move(text), encoding);
    // FieldRef takes the field as a plain int, hence the cast from the enum.
    error.field = savestate::FieldRef{character, static_cast<int>(stat)};
    return error;
}

// The index covers level and value together, so callers get it from savestate::spellIndex() and do
// not count by hand: spellIndex(3, true) is the one worded "Spell level 3, second value". The
// range is that of one unsigned byte, so "-1" falls outside it.
Error spellCharge(int index, std::string text)
{
    Error error = savestate::outOfRangeError(std::move(text), savestate::Encoding::U8);
    error.spellCharge = index;
    return error;
}

} // namespace

// The vector is built anew on each call, so a test may change its copy freely. A new form of
// message needs a row here to be covered by tests that walk this list.
std::vector<ErrorSample> errorSamples()
{
    // The path with its quotation marks, as the messages show it. Being a std::string, it also
    // lets the literals around it be joined with +.
    const std::string f = std::string("\"") + kSamplePath + "\"";
    // Made before the list because fileSystem is set on this one sample only, and a braced row has
    // no room for the assignment.
    Error onProc = file(Cause::SystemFileSystem);
    onProc.fileSystem = "proc";
    // Numbers in the texts are typed out, not computed, so changing an argument means changing its
    // sentence too. Neighbouring literals join before + applies, so a sentence split over lines
    // must carry its space inside one of the pieces.
    return {
        {"no file open", Error(Cause::NoFileOpen), "No save state is open. Use Open to choose one first."},
        {"no file name", file(Cause::NoFileName), "Could not open " + f + ": no file name was given."},
        {"names that read alike", file(Cause::NamesReadAlike),
         "Could not open " + f +
             ": its name holds characters the system cannot show, and more than one file in its folder reads the "
             "same, so the editor cannot tell which one you chose. Give the file a name of plain letters and "
             "digits, then open it again."},
        {"a folder", notAFile(FileType::Folder), "Could not open " + f + ": it is a folder, not a save-state file."},
        {"a pipe", notAFile(FileType::Pipe), "Could not open " + f + ": it is a pipe, not a save-state file."},
        {"a socket", notAFile(FileType::Socket), "Could not open " + f + ": it is a socket, not a save-state file."},
        {"a device", notAFile(FileType::Device), "Could not open " + f + ": it is a device, not a save-state file."},
        {"another file type", notAFile(FileType::Other),
         "Could not open " + f + ": it is not a regular file, not a save-state file."},
        {"on proc", onProc,
         "Could not open " + f +
             ": it lies on proc, a file system through which the system shows its own state and settings; it is not "
             "a save-state file."},
        {"a link to nothing", file(Cause::LinkToNothing),
         "Could not open " + f + ": it is a symbolic link to a file that does not exist."},
        {"swapped while opening", file(Cause::SwappedWhileOpening),
         "Could not open " + f + ": another file took its place while it was being opened; try again."},
        {"open refused", file(Cause::OpenRefused, EACCES), "Could not open " + f + ": Permission denied."},
        {"open again refused", file(Cause::OpenAgainRefused, ENOENT),
         "Could not open " + f + " again: No such file or directory."},
        {"held by another program", file(Cause::HeldByAnotherProgram),
         "Could not open " + f +
             ": another program has the file open and does not share it. Nothing was written. Close the file in "
             "that program and try again."},
        {"read-only file", file(Cause::ReadOnlyFile),
         "Could not open " + f + ": the file is marked read-only. To edit it, clear \"Read-only\" in its properties."},
        {"no read and write permission", file(Cause::NoReadWritePermission, EACCES),
         "Could not open " + f +
             ": the editor opens only files you may both read and write, and this file's permissions do not allow "
             "that. To edit it, allow reading and writing for yourself in its permissions (Properties in the file "
             "manager, or chmod u+rw)."},
        {"check refused", file(Cause::CheckRefused, EACCES), "Could not check " + f + ": Permission denied."},
        {"size refused", file(Cause::SizeRefused, EIO), "Could not find the size of " + f + ": Input/output error."},
        {"read refused", file(Cause::ReadRefused, EIO), "Could not read " + f + ": Input/output error."},
        {"write refused, nothing changed", after(file(Cause::WriteRefused, ENOSPC), Aftermath::NothingChanged),
         "Could not write to " + f + ": No space left on device. Nothing was changed."},
        {"write refused, put-back refused",
         after(file(Cause::WriteRefused, ENOSPC), Aftermath::PutBackRefused, EIO),
         "Could not write to " + f + ": No space left on device. Could not put back the earlier bytes of " + f +
             ": Input/output error."},
        {"flush refused, bytes put back", after(file(Cause::FlushRefused, EIO), Aftermath::EarlierBytesPutBack),
         "Could not make sure the disk holds the changes to " + f +
             ": Input/output error. The earlier bytes were put back."},
        {"check after the write refused", after(file(Cause::CheckRefused, EACCES), Aftermath::WrittenButUnchecked),
         "Could not check " + f +
             ": Permission denied. The changes were written, but whether the file still holds them is unknown. "
             "Open it again to see."},
        {"put-back refused", file(Cause::PutBackRefused, EROFS),
         "Could not put back the earlier bytes of " + f + ": Read-only file system."},
        {"too short", lengths(Cause::TooShort, 3271, 3272),
         f + " is too short to be a save state: it is 3271 bytes long, and the editor needs at least 3272 bytes. "
             "Nothing was written."},
        {"packed", packed("Zstandard"),
         "Could not open " + f +
             ": it is a Zstandard file, compressed or packed, not a save state as Cygne writes it. The editor reads "
             "only Cygne's uncompressed .wss save states. Nothing was written."},
        {"deleted since read", file(Cause::DeletedSinceRead),
         f + " was deleted since the editor opened it. Nothing was written."},
        {"replaced since read", file(Cause::ReplacedSinceRead),
         f + " now leads to a different file than the one the editor opened: it was replaced, or saved anew under "
             "this name. Nothing was written."},
        {"changed since read", file(Cause::ChangedSinceRead),
         f + " was changed by another program since the editor last read it. Nothing was written."},
        {"failed write left in the file", file(Cause::FailedWriteLeftInFile),
         f + " still holds part of the editor's own earlier write, which failed and could not be undone. Nothing "
             "was written."},
        {"deleted while saving", file(Cause::DeletedWhileSaving),
         f + " was deleted by another program while the editor was saving it: the changes went into a file no "
             "folder lists any more. Nothing is saved at that path."},
        {"replaced while saving", file(Cause::ReplacedWhileSaving),
         "Another program put a different file at " + f +
             " while the editor was saving it: the changes went into the file it replaced, not into the one now at "
             "that path."},
        {"cut short while saving", lengths(Cause::CutShortWhileSaving, 3246, 65536),
         "Another program cut " + f +
             " short while the editor was saving it: it was 65536 bytes long and is now 3246. Open it again to see "
             "what it holds."},
        {"written beside the save", writtenInto(savestate::OtherBytes::BesideTheEditors, 3058, 3060),
         "Another program wrote into " + f +
             " while the editor was saving it. The editor's values are all in the file; the other program changed "
             "bytes at positions 3058 to 3060, beside them, so the party may differ from what you see. Open it again "
             "to see what it holds."},
        {"written over the save", writtenInto(savestate::OtherBytes::OverTheEditors, 2977, 2977),
         "Another program wrote over part of the save in " + f +
             " while the editor was saving it, at position 2977: the file does not hold all of what was saved. Open "
             "it again to see what it holds."},
        {"made longer while saving", beside(lengths(Cause::WrittenIntoWhileSaving, 65537, 65536)),
         "Another program made " + f +
             " longer while the editor was saving it: it was 65536 bytes long and is now 65537. The editor's values "
             "are all in the file. Open it again to see what it holds."},
        {"HP out of range", panelField(4, savestate::StatField::Hp, "1e5", savestate::Encoding::S16le),
         "Character 4, HP: \"1e5\" is out of range. Enter a whole number from -32768 to 32767. Nothing was saved."},
        {"strength out of range", panelField(3, savestate::StatField::Strength, "-1", savestate::Encoding::U8),
         "Character 3, Strength: \"-1\" is out of range. Enter a whole number from 0 to 255. Nothing was saved."},
        {"intelligence out of range", panelField(1, savestate::StatField::Intelligence, "256", savestate::Encoding::U8),
         "Character 1, Intelligence: \"256\" is out of range. Enter a whole number from 0 to 255. Nothing was "
         "saved."},
        {"spell charge out of range", spellCharge(savestate::spellIndex(3, true), "-1"),
         "Spell level 3, second value: \"-1\" is out of range. Enter a whole number from 0 to 255. Nothing was "
         "saved."},
    };
}

} // namespace testing_support

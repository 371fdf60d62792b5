/*
 * Turns a savestate::Error into the sentence a message box shows. errorText switches on the cause
 * and picks a template; translate looks the template up with its placeholders still in it, and
 * fill then puts in the path, reason, lengths or field name, so the text looked up is the same for
 * every file. Causes whose wording depends on further members of the error go to helpers, and a
 * refused file operation can gain a second sentence about what became of the file. The tables are
 * constant, and the error is only read.
 */
#include "session/error_words.h"

// Std
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>

// Project
#include "savestate/spells.h"
#include "session/words.h"

namespace session {
namespace {

using savestate::Aftermath;
using savestate::Cause;
using savestate::Error;
using savestate::FileType;
using savestate::StatField;

// The context systemReason passes to translate. It has to match the first argument of the VLM_TEXT
// entries in kReasons, whose texts are looked up through a variable.
constexpr const char *kErrors = "errors";

// How a message names each value of a panel ("Character 2, Strength: ..."),
// in savestate::StatField order.
const char *const kStatNames[] = {
    VLM_TEXT("fields", "HP"),           VLM_TEXT("fields", "Strength"), VLM_TEXT("fields", "Agility"),
    VLM_TEXT("fields", "Intelligence"), VLM_TEXT("fields", "Vitality"), VLM_TEXT("fields", "Luck"),
    VLM_TEXT("fields", "Level"),
};
// This checks the number of names only. Two names in the wrong order would still compile, and
// statName would then give the wrong one.
static_assert(std::size(kStatNames) == savestate::kStatCount, "every value in savestate::kStats has its name here");

// The errors a player can meet opening or saving a file, in the C library's
// English words; any other is given as the library says it.
struct Reason {
    // The errno value that systemReason compares with.
    int number;
    // Read through the iterator find_if returns, which cppcheck does not follow.
    // cppcheck-suppress unusedStructMember
    const char *text;
};
// The search stops at the first match, so the order matters only if two names share one number on
// some system. The entries under #ifdef would not compile where the C library lacks the macro;
// there the number has no name to list.
const Reason kReasons[] = {
    {ENOENT, VLM_TEXT("errors", "No such file or directory")},
    {EACCES, VLM_TEXT("errors", "Permission denied")},
    {EPERM, VLM_TEXT("errors", "Operation not permitted")},
    {EROFS, VLM_TEXT("errors", "Read-only file system")},
    {ENOSPC, VLM_TEXT("errors", "No space left on device")},
#ifdef EDQUOT  // not every C library has it (MinGW-w64's has not)
    {EDQUOT, VLM_TEXT("errors", "Disk quota exceeded")},
#endif
    {EIO, VLM_TEXT("errors", "Input/output error")},
    {EISDIR, VLM_TEXT("errors", "Is a directory")},
    {ENOTDIR, VLM_TEXT("errors", "Not a directory")},
    {ELOOP, VLM_TEXT("errors", "Too many levels of symbolic links")},
    {ENAMETOOLONG, VLM_TEXT("errors", "File name too long")},
    {EMFILE, VLM_TEXT("errors", "Too many open files")},
    {ENFILE, VLM_TEXT("errors", "Too many open files in system")},
    {EBUSY, VLM_TEXT("errors", "Device or resource busy")},
    {ETXTBSY, VLM_TEXT("errors", "Text file busy")},
    {EFBIG, VLM_TEXT("errors", "File too large")},
#ifdef ESTALE
    {ESTALE, VLM_TEXT("errors", "Stale file handle")},
#endif
};

// Each known type gets a whole sentence of its own instead of a noun filled into a shared one, so
// a translation can fit article and grammar to it.
std::string notARegularFile(FileType type, const std::string &file)
{
    switch (type) {
    case FileType::Folder:
        return fill(translate("errors", "Could not open \"%1\": it is a folder, not a save-state file."), {file});
    case FileType::Pipe:
        return fill(translate("errors", "Could not open \"%1\": it is a pipe, not a save-state file."), {file});
    case FileType::Socket:
        return fill(translate("errors", "Could not open \"%1\": it is a socket, not a save-state file."), {file});
    case FileType::Device:
        return fill(translate("errors", "Could not open \"%1\": it is a device, not a save-state file."), {file});
    // Leaves the switch for the general sentence below, which also serves a value outside the
    // enumerators, so the function returns a text in every case.
    case FileType::Other:
        break;
    }
    return fill(translate("errors", "Could not open \"%1\": it is not a regular file, not a save-state file."), {file});
}

// The sentence after a refused step that says what became of the file,
// with its leading space; empty when there is nothing to add.
std::string aftermath(const Error &error, const std::string &file)
{
    // There is no default, so that a new Aftermath value can draw a compiler warning here. None,
    // or a number with no case, gives the empty string, which errorText can append without a
    // check.
    switch (error.aftermath) {
    case Aftermath::None:
        break;
    case Aftermath::NothingChanged:
        // The space stays outside the translated text, so a translation does not have to carry it.
        return " " + translate("errors", "Nothing was changed.");
    case Aftermath::EarlierBytesPutBack:
        return " " + translate("errors", "The earlier bytes were put back.");
    case Aftermath::PutBackRefused:
        // The reason here is putBackError, not the systemError of the step that failed first,
        // since the two can differ. A write refused with ENOSPC and a put-back refused with EIO
        // read: Could not write to "a": No space left on device. Could not put back the earlier
        // bytes of "a": Input/output error.
        return " " + fill(translate("errors", "Could not put back the earlier bytes of \"%1\": %2."),
                          {file, systemReason(error.putBackError)});
    case Aftermath::WrittenButUnchecked:
        return " " + translate("errors", "The changes were written, but whether the file still holds them is unknown. Open it "
                         "again to see.");
    }
    return {};
}

// Where another program wrote: "position 3100", "positions 3100 to 3105".
std::string positions(const savestate::Span &span)
{
    // The last position is part of the span, so equal ends mean exactly one byte.
    if (span.first == span.last)
        return fill(translate("errors", "position %1"), {std::to_string(span.first)});
    return fill(translate("errors", "positions %1 to %2"), {std::to_string(span.first), std::to_string(span.last)});
}

std::string writtenIntoWhileSaving(const Error &error, const std::string &file)
{
    // This case has to return first: otherBytesAt is empty here, and both messages below
    // dereference it.
    if (!error.otherBytesAt) {
        // Nothing among the bytes read changed: the file only grew.
        return fill(translate("errors", "Another program made \"%1\" longer while the editor was saving it: it was %2 "
                                        "bytes long and is now %3. The editor's values are all in the file. Open it "
                                        "again to see what it holds."),
                    {file, std::to_string(error.length.wanted), std::to_string(error.length.found)});
    }
    // Only BesideTheEditors lets the message say that the editor's values are all in the file. Any
    // other value falls through to the sentence that says part of the save was overwritten.
    if (error.otherBytes == savestate::OtherBytes::BesideTheEditors)
        return fill(translate("errors", "Another program wrote into \"%1\" while the editor was saving it. The editor's "
                                        "values are all in the file; the other program changed bytes at %2, beside "
                                        "them, so the party may differ from what you see. Open it again to see what it "
                                        "holds."),
                    {file, positions(*error.otherBytesAt)});
    return fill(translate("errors", "Another program wrote over part of the save in \"%1\" while the editor was saving "
                                    "it, at %2: the file does not hold all of what was saved. Open it again to see what "
                                    "it holds."),
                {file, positions(*error.otherBytesAt)});
}

std::string outOfRange(const Error &error)
{
    // The limits travel with the error, so the message states the range the text was checked
    // against and no limits are repeated here.
    const std::string lowest = std::to_string(error.range.lowest);
    const std::string highest = std::to_string(error.range.highest);
    // A set spellCharge decides the wording before the panel field is looked at; spellChargeWrites
    // sets it to the index of the text it could not use.
    if (error.spellCharge) {
        return fill(translate("errors", "%1: \"%2\" is out of range. Enter a whole number from %3 to %4. Nothing was saved."),
                    {chargeName(*error.spellCharge), error.text, lowest, highest});
    }
    // An error that carries no field gets a default FieldRef, so an empty optional is never
    // dereferenced.
    const savestate::FieldRef field = error.field.value_or(savestate::FieldRef{});
    return fill(translate("errors", "Character %1, %2: \"%3\" is out of range. Enter a whole number from %4 to %5. Nothing was "
                    "saved."),
                {std::to_string(field.character), statName(static_cast<StatField>(field.stat)), error.text, lowest,
                 highest});
}

} // namespace

// Searches kReasons and translates the text it finds; a number not listed gets strerror's words
// untranslated. The result is a string of its own, so a later call that reuses strerror's buffer
// cannot change a reason already fetched, as when errorText and aftermath each ask for one.
std::string systemReason(int errorNumber)
{
    const auto *known = std::find_if(std::begin(kReasons), std::end(kReasons),
                                     [errorNumber](const Reason &r) { return r.number == errorNumber; });
    if (known != std::end(kReasons))
        return translate(kErrors, known->text);
    // strerror is fine here because the editor reads and writes on one
    // thread only.
    return std::strerror(errorNumber);
}

std::string statName(StatField stat)
{
    // As an unsigned index, a negative number becomes a very large one, so the single comparison
    // below rejects values beyond either end of the table.
    const auto index = static_cast<std::size_t>(stat);
    return index < std::size(kStatNames) ? translate("fields", kStatNames[index]) : std::string();
}

std::string chargeName(int index)
{
    // The block holds all first values before all second ones, so comparing with kSpellLevels
    // tells which of the two the index means.
    const char *name = index < savestate::kSpellLevels ? kFirstChargeName : kSecondChargeName;
    // The remainder is the level counted from 0. Index 2 gives level 3, first value; index 10
    // gives 10 % 8 + 1 = 3, so level 3, second value.
    return fill(translate("magic_editor", name), {std::to_string(index % savestate::kSpellLevels + 1)});
}

std::string errorText(const Error &error)
{
    const std::string &file = error.path;
    // Fetched for every cause, though only the sentences about a refused system call use it; for
    // the others the value is simply dropped.
    const std::string why = systemReason(error.systemError);
    // One case per cause and no default, so a cause added to the core
    // without words here is a compiler warning.
    switch (error.cause) {
    case Cause::NoFileOpen:
        return translate("errors", "No save state is open. Use Open to choose one first.");
    case Cause::NoFileName:
        return fill(translate("errors", "Could not open \"%1\": no file name was given."), {file});
    case Cause::NamesReadAlike:
        return fill(translate("errors", "Could not open \"%1\": its name holds characters the system cannot show, and "
                                        "more than one file in its folder reads the same, so the editor cannot tell "
                                        "which one you chose. Give the file a name of plain letters and digits, then "
                                        "open it again."),
                    {file});
    case Cause::NotARegularFile:
        return notARegularFile(error.fileType, file);
    case Cause::SystemFileSystem:
        return fill(translate("errors", "Could not open \"%1\": it lies on %2, a file system through which the system shows its "
                        "own state and settings; it is not a save-state file."),
                    {file, error.fileSystem});
    case Cause::LinkToNothing:
        return fill(translate("errors", "Could not open \"%1\": it is a symbolic link to a file that does not exist."), {file});
    case Cause::SwappedWhileOpening:
        return fill(translate("errors", "Could not open \"%1\": another file took its place while it was being opened; try again."),
                    {file});
    case Cause::OpenRefused:
        return fill(translate("errors", "Could not open \"%1\": %2."), {file, why});
    case Cause::OpenAgainRefused:
        return fill(translate("errors", "Could not open \"%1\" again: %2."), {file, why});
    case Cause::HeldByAnotherProgram:
        return fill(translate("errors", "Could not open \"%1\": another program has the file open and does not share it. "
                                        "Nothing was written. Close the file in that program and try again."),
                    {file});
    case Cause::ReadOnlyFile:
        return fill(translate("errors", "Could not open \"%1\": the file is marked read-only. To edit it, clear "
                                        "\"Read-only\" in its properties."),
                    {file});
    case Cause::NoReadWritePermission:
        return fill(translate("errors", "Could not open \"%1\": the editor opens only files you may both read and "
                                        "write, and this file's permissions do not allow that. To edit it, allow "
                                        "reading and writing for yourself in its permissions (Properties in the file "
                                        "manager, or chmod u+rw)."),
                    {file});
    // The five causes from here to FlushRefused add the aftermath, because the reason alone does
    // not tell the player what state the file is in. With Aftermath::None the message ends after
    // the reason.
    case Cause::CheckRefused:
        return fill(translate("errors", "Could not check \"%1\": %2."), {file, why}) + aftermath(error, file);
    case Cause::SizeRefused:
        return fill(translate("errors", "Could not find the size of \"%1\": %2."), {file, why}) + aftermath(error, file);
    case Cause::ReadRefused:
        return fill(translate("errors", "Could not read \"%1\": %2."), {file, why}) + aftermath(error, file);
    case Cause::WriteRefused:
        return fill(translate("errors", "Could not write to \"%1\": %2."), {file, why}) + aftermath(error, file);
    case Cause::FlushRefused:
        return fill(translate("errors", "Could not make sure the disk holds the changes to \"%1\": %2."), {file, why}) +
               aftermath(error, file);
    // Here the failed put-back is the cause itself, so its reason is systemError. No aftermath
    // follows, since Aftermath::PutBackRefused would repeat this same sentence.
    case Cause::PutBackRefused:
        return fill(translate("errors", "Could not put back the earlier bytes of \"%1\": %2."), {file, why});
    case Cause::PackedFile:
        return fill(translate("errors", "Could not open \"%1\": it is a %2 file, compressed or packed, not a save state "
                                        "as Cygne writes it. The editor reads only Cygne's uncompressed .wss save "
                                        "states. Nothing was written."),
                    {file, error.format});
    // The length found comes before the one wanted, the reverse of CutShortWhileSaving: found 10
    // and wanted 20 read as 10 bytes long, needing at least 20.
    case Cause::TooShort:
        return fill(translate("errors", "\"%1\" is too short to be a save state: it is %2 bytes long, and the editor needs at least "
                        "%3 bytes. Nothing was written."),
                    {file, std::to_string(error.length.found), std::to_string(error.length.wanted)});
    // This cause and the three after it can promise that nothing was written, which the
    // WhileSaving causes below cannot.
    case Cause::DeletedSinceRead:
        return fill(translate("errors", "\"%1\" was deleted since the editor opened it. Nothing was written."), {file});
    case Cause::ReplacedSinceRead:
        return fill(translate("errors", "\"%1\" now leads to a different file than the one the editor opened: it was replaced, or "
                        "saved anew under this name. Nothing was written."),
                    {file});
    case Cause::ChangedSinceRead:
        return fill(translate("errors", "\"%1\" was changed by another program since the editor last read it. Nothing was "
                        "written."),
                    {file});
    case Cause::FailedWriteLeftInFile:
        return fill(translate("errors", "\"%1\" still holds part of the editor's own earlier write, which failed and "
                                        "could not be undone. Nothing was written."),
                    {file});
    // In the four WhileSaving causes the editor's bytes may already be in a file, so the words say
    // where the changes went or ask the player to open the file again.
    case Cause::DeletedWhileSaving:
        return fill(translate("errors", "\"%1\" was deleted by another program while the editor was saving it: the changes went "
                        "into a file no folder lists any more. Nothing is saved at that path."),
                    {file});
    case Cause::ReplacedWhileSaving:
        return fill(translate("errors", "Another program put a different file at \"%1\" while the editor was saving it: the changes "
                        "went into the file it replaced, not into the one now at that path."),
                    {file});
    // Here wanted is the earlier length and found the present one: wanted 5000 and found 1200 read
    // as was 5000 bytes long and is now 1200.
    case Cause::CutShortWhileSaving:
        return fill(translate("errors", "Another program cut \"%1\" short while the editor was saving it: it was %2 bytes long and "
                        "is now %3. Open it again to see what it holds."),
                    {file, std::to_string(error.length.wanted), std::to_string(error.length.found)});
    case Cause::WrittenIntoWhileSaving:
        return writtenIntoWhileSaving(error, file);
    case Cause::OutOfRange:
        return outOfRange(error);
    }
    // Every case above returns, so only a cause that has no case gets here, and its message is
    // empty.
    return {};
}

} // namespace session

/*
 * Turns a savestate::Error into the sentences a player reads. of() picks the wording by the
 * error's cause, passing a path that is not a regular file and a value out of range to helpers of
 * their own. For a refused check, size, read, write or flush it also appends what aftermath() says
 * became of the file. Errno values become words in reason(), which tries a table of translatable
 * texts first and the C library second. Nothing is kept between calls, and translation happens at
 * each call.
 */
#include "ui/error_text.h"

// Std
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>

// Qt
#include <QCoreApplication>
#include <QFile>

// Project
#include "savestate/character.h"
#include "ui/character_panel.h"
#include "ui/magic_editor.h"

namespace ui {

// Holds the translation context of the texts below.
class ErrorText {
    // Gives the class a tr() that looks texts up under the context ui::ErrorText. The table below
    // names the same context as a string, so changing one without the other would leave the
    // reasons untranslated.
    Q_DECLARE_TR_FUNCTIONS(ui::ErrorText)

public:
    static QString of(const savestate::Error &error);
    static QString reason(int errorNumber);

private:
    static QString notARegularFile(savestate::FileType type, const QString &file);
    static QString aftermath(const savestate::Error &error, const QString &file);
    static QString outOfRange(const savestate::Error &error);
};

namespace {

using savestate::Aftermath;
using savestate::Cause;

// The errors a player can meet opening or saving a file, in the C library's
// English words; any other is given as the library says it.
struct Reason {
    // An errno value, compared for equality; if two rows had the same number, only the first would
    // be used.
    int number;
    // Read through the iterator find_if returns, which cppcheck does not follow.
    // cppcheck-suppress unusedStructMember
    const char *text;
};
// QT_TRANSLATE_NOOP only marks a literal for the translation tools and yields it unchanged. The
// lookup waits until reason() runs, so the table does not depend on a translator being installed
// when it is built.
const Reason kReasons[] = {
    {ENOENT, QT_TRANSLATE_NOOP("ui::ErrorText", "No such file or directory")},
    {EACCES, QT_TRANSLATE_NOOP("ui::ErrorText", "Permission denied")},
    {EPERM, QT_TRANSLATE_NOOP("ui::ErrorText", "Operation not permitted")},
    {EROFS, QT_TRANSLATE_NOOP("ui::ErrorText", "Read-only file system")},
    {ENOSPC, QT_TRANSLATE_NOOP("ui::ErrorText", "No space left on device")},
    {EDQUOT, QT_TRANSLATE_NOOP("ui::ErrorText", "Disk quota exceeded")},
    {EIO, QT_TRANSLATE_NOOP("ui::ErrorText", "Input/output error")},
    {EISDIR, QT_TRANSLATE_NOOP("ui::ErrorText", "Is a directory")},
    {ENOTDIR, QT_TRANSLATE_NOOP("ui::ErrorText", "Not a directory")},
    {ELOOP, QT_TRANSLATE_NOOP("ui::ErrorText", "Too many levels of symbolic links")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("ui::ErrorText", "File name too long")},
    {EMFILE, QT_TRANSLATE_NOOP("ui::ErrorText", "Too many open files")},
    {ENFILE, QT_TRANSLATE_NOOP("ui::ErrorText", "Too many open files in system")},
    {EBUSY, QT_TRANSLATE_NOOP("ui::ErrorText", "Device or resource busy")},
    {ETXTBSY, QT_TRANSLATE_NOOP("ui::ErrorText", "Text file busy")},
    {EFBIG, QT_TRANSLATE_NOOP("ui::ErrorText", "File too large")},
    {ESTALE, QT_TRANSLATE_NOOP("ui::ErrorText", "Stale file handle")},
};

} // namespace

// ENOSPC, for example, matches its row and gives the translation of "No space left on device", or
// those English words when no translation is loaded. EINVAL has no row and takes its words from
// strerror.
QString ErrorText::reason(int errorNumber)
{
    const auto *known = std::find_if(std::begin(kReasons), std::end(kReasons),
                                     [errorNumber](const Reason &r) { return r.number == errorNumber; });
    // Without a match find_if returns the end of the table, which must not be dereferenced.
    if (known != std::end(kReasons))
        return tr(known->text);
    // strerror is fine here because the editor reads and writes on one
    // thread only.
    return QString::fromLocal8Bit(std::strerror(errorNumber));
}

QString ErrorText::of(const savestate::Error &error)
{
    // The path is held as the file system's bytes; decodeName turns them into text by Qt's rules
    // for file names.
    const QString file = QFile::decodeName(QByteArray::fromStdString(error.path));
    // Worked out for every cause before the switch, though only the sentences that quote a system
    // reason use it.
    const QString why = reason(error.systemError);
    // One case per cause and no default, so a cause added to the core
    // without words here is a compiler warning.
    switch (error.cause) {
    case Cause::NoFileOpen:
        return tr("No save state is open. Use Open to choose one first.");
    case Cause::NoFileName:
        return tr("Could not open \"%1\": no file name was given.").arg(file);
    // The file type is read for this cause alone; it chooses between the sentences of the helper.
    case Cause::NotARegularFile:
        return notARegularFile(error.fileType, file);
    case Cause::SystemFileSystem:
        // Here and below, several values go into one arg() call, which fills the markers in a
        // single pass. With chained calls, a file named "a%2.sav" would get the second value
        // inserted into its name as well.
        return tr("Could not open \"%1\": it lies on %2, a file system through which the system shows its own state "
                  "and settings; it is not a save-state file.")
            .arg(file, QString::fromStdString(error.fileSystem));
    case Cause::LinkToNothing:
        return tr("Could not open \"%1\": it is a symbolic link to a file that does not exist.").arg(file);
    case Cause::SwappedWhileOpening:
        return tr("Could not open \"%1\": another file took its place while it was being opened; try again.")
            .arg(file);
    case Cause::OpenRefused:
        return tr("Could not open \"%1\": %2.").arg(file, why);
    case Cause::OpenAgainRefused:
        return tr("Could not open \"%1\" again: %2.").arg(file, why);
    case Cause::HeldByAnotherProgram:
        return tr("Could not open \"%1\": another program has the file open and does not share it. Nothing was "
                  "written. Close the file in that program and try again.")
            .arg(file);
    case Cause::ReadOnlyFile:
        return tr("Could not open \"%1\": the file is marked read-only. To edit it, clear \"Read-only\" in its "
                  "properties.")
            .arg(file);
    case Cause::CheckRefused:
        // The aftermath is joined on after arg() has run, so a percent sign in the file name it
        // may repeat is not taken for a marker.
        return tr("Could not check \"%1\": %2.").arg(file, why) + aftermath(error, file);
    case Cause::SizeRefused:
        return tr("Could not find the size of \"%1\": %2.").arg(file, why) + aftermath(error, file);
    case Cause::ReadRefused:
        return tr("Could not read \"%1\": %2.").arg(file, why) + aftermath(error, file);
    case Cause::WriteRefused:
        return tr("Could not write to \"%1\": %2.").arg(file, why) + aftermath(error, file);
    case Cause::FlushRefused:
        return tr("Could not make sure the disk holds the changes to \"%1\": %2.").arg(file, why) +
               aftermath(error, file);
    // Here the failed restoring is itself the cause, so the sentence stands alone, without
    // aftermath().
    case Cause::PutBackRefused:
        return tr("Could not put back the earlier bytes of \"%1\": %2.").arg(file, why);
    case Cause::TooShort:
        // The length found comes first here and the length needed second: found 100 and wanted
        // 4000 read as "it is 100 bytes long, and the editor needs at least 4000 bytes".
        return tr("\"%1\" is too short to be a save state: it is %2 bytes long, and the editor needs at least %3 "
                  "bytes. Nothing was written.")
            .arg(file, QString::number(error.length.found), QString::number(error.length.wanted));
    // The three SinceRead causes report that nothing was written. The WhileSaving causes further
    // down concern a save already under way, so they tell where the changes went or what the file
    // holds.
    case Cause::DeletedSinceRead:
        return tr("\"%1\" was deleted since the editor opened it. Nothing was written.").arg(file);
    case Cause::ReplacedSinceRead:
        return tr("\"%1\" now leads to a different file than the one the editor opened: it was replaced, or saved "
                  "anew under this name. Nothing was written.")
            .arg(file);
    case Cause::ChangedSinceRead:
        return tr("\"%1\" was changed by another program since the editor last read it. Nothing was written.")
            .arg(file);
    case Cause::DeletedWhileSaving:
        return tr("\"%1\" was deleted by another program while the editor was saving it: the changes went into a "
                  "file no folder lists any more. Nothing is saved at that path.")
            .arg(file);
    case Cause::ReplacedWhileSaving:
        return tr("Another program put a different file at \"%1\" while the editor was saving it: the changes went "
                  "into the file it replaced, not into the one now at that path.")
            .arg(file);
    case Cause::CutShortWhileSaving:
        // The order is the reverse of the TooShort sentence, as wanted is the earlier length:
        // wanted 4000 and found 100 read as "it was 4000 bytes long and is now 100".
        return tr("Another program cut \"%1\" short while the editor was saving it: it was %2 bytes long and is now "
                  "%3. Open it again to see what it holds.")
            .arg(file, QString::number(error.length.wanted), QString::number(error.length.found));
    case Cause::WrittenIntoWhileSaving:
        // Only BesideTheEditors means that the saved bytes are in the file along with the foreign
        // ones; every other value gets the sentence below, which says the save did not survive.
        if (error.otherBytes == savestate::OtherBytes::BesideTheEditors)
            return tr("Another program wrote into \"%1\" while the editor was saving it: the file holds what was "
                      "saved, and beside it what the other program wrote, so its party may differ from what you "
                      "see. Open it again to see what it holds.")
                .arg(file);
        return tr("Another program wrote into \"%1\" while the editor was saving it: it does not hold what was "
                  "saved. Open it again to see what it holds.")
            .arg(file);
    case Cause::OutOfRange:
        return outOfRange(error);
    }
    // Reached only if cause holds a value outside the enumeration, since each case returns; the
    // message is then empty.
    return {};
}

QString ErrorText::notARegularFile(savestate::FileType type, const QString &file)
{
    switch (type) {
    case savestate::FileType::Folder:
        return tr("Could not open \"%1\": it is a folder, not a save-state file.").arg(file);
    case savestate::FileType::Pipe:
        return tr("Could not open \"%1\": it is a pipe, not a save-state file.").arg(file);
    case savestate::FileType::Socket:
        return tr("Could not open \"%1\": it is a socket, not a save-state file.").arg(file);
    case savestate::FileType::Device:
        return tr("Could not open \"%1\": it is a device, not a save-state file.").arg(file);
    // Leaves the switch for the general sentence below, which also serves a value that matches no
    // case.
    case savestate::FileType::Other:
        break;
    }
    return tr("Could not open \"%1\": it is not a regular file, not a save-state file.").arg(file);
}

// The sentence after a refused step that says what became of the file,
// with its leading space; empty when there is nothing to add.
QString ErrorText::aftermath(const savestate::Error &error, const QString &file)
{
    // There is no default here either; None and any unlisted value end in the empty string, which
    // adds nothing to the caller's sentence.
    switch (error.aftermath) {
    case Aftermath::None:
        break;
    case Aftermath::NothingChanged:
        return QLatin1Char(' ') + tr("Nothing was changed.");
    case Aftermath::EarlierBytesPutBack:
        return QLatin1Char(' ') + tr("The earlier bytes were put back.");
    case Aftermath::PutBackRefused:
        // Two errno values can meet in one message: the caller's sentence uses systemError, this
        // one putBackError. A write refused with ENOSPC and then a restore refused with EIO give
        // "No space left on device" in the first sentence and "Input/output error" in the second.
        return QLatin1Char(' ') + tr("Could not put back the earlier bytes of \"%1\": %2.")
                                      .arg(file, reason(error.putBackError));
    case Aftermath::WrittenButUnchecked:
        return QLatin1Char(' ') +
               tr("The changes were written, but whether the file still holds them is unknown. Open it again to "
                  "see.");
    }
    return {};
}

// Words the message for a spell charge or for a character's value. With the text "300" and a range
// of 0 to 255, both forms quote "300" and ask for a whole number from 0 to 255.
QString ErrorText::outOfRange(const savestate::Error &error)
{
    const QString text = QString::fromStdString(error.text);
    const QString lowest = QString::number(error.range.lowest);
    const QString highest = QString::number(error.range.highest);
    // A spell charge takes precedence: when it is set, error.field is not looked at.
    if (error.spellCharge) {
        return tr("%1: \"%2\" is out of range. Enter a whole number from %3 to %4. Nothing was saved.")
            .arg(MagicEditor::chargeName(*error.spellCharge), text, lowest, highest);
    }
    // value_or avoids reading an empty optional; an error that carries neither a charge nor a
    // field is worded from a default FieldRef.
    const savestate::FieldRef field = error.field.value_or(savestate::FieldRef{});
    return tr("Character %1, %2: \"%3\" is out of range. Enter a whole number from %4 to %5. Nothing was saved.")
        .arg(QString::number(field.character),
             CharacterPanel::fieldName(static_cast<savestate::StatField>(field.stat)), text, lowest, highest);
}

QString errorText(const savestate::Error &error) { return ErrorText::of(error); }

QString systemReasonText(int errorNumber) { return ErrorText::reason(errorNumber); }

} // namespace ui

// The words of every error the core reports: the English message the editor
// has always shown, the system's reason in the C library's own words, and
// file names and typed texts shown as they are, whatever characters they hold.

// Std
#include <cstring>
#include <set>

// Qt
#include <QtTest>

// Project
#include "error_samples.h"
#include "savestate/character.h"
#include "ui/error_text.h"

using testing_support::errorSamples;

class ErrorTextTest : public QObject {
    Q_OBJECT
private slots:
    void everyErrorHasItsEnglishMessage_data();
    void everyErrorHasItsEnglishMessage();
    void everyCauseIsWorded();
    void systemReasonsAreTheLibrarysWords();
    void placeholdersInNamesAndTextsStayAsTheyAre();
};

void ErrorTextTest::everyErrorHasItsEnglishMessage_data()
{
    QTest::addColumn<int>("sample");
    const auto samples = errorSamples();
    for (std::size_t i = 0; i < samples.size(); ++i)
        QTest::newRow(samples[i].name.c_str()) << int(i);
}

void ErrorTextTest::everyErrorHasItsEnglishMessage()
{
    QFETCH(int, sample);
    const auto samples = errorSamples();
    const testing_support::ErrorSample &s = samples[std::size_t(sample)];
    QCOMPARE(ui::errorText(s.error), QString::fromStdString(s.english));
}

// A cause added to the core without a sample here would go unworded unseen.
void ErrorTextTest::everyCauseIsWorded()
{
    std::set<int> sampled;
    for (const testing_support::ErrorSample &s : errorSamples())
        sampled.insert(int(s.error.cause));
    for (int cause = 0; cause <= int(savestate::Cause::OutOfRange); ++cause)
        QVERIFY2(sampled.count(cause) == 1, qPrintable(QStringLiteral("no sample of cause %1").arg(cause)));
}

// Run under the C locale, the reasons the program translates itself must be
// the library's English words, and every other one the library's own.
void ErrorTextTest::systemReasonsAreTheLibrarysWords()
{
    for (int number = 1; number < 134; ++number)
        QCOMPARE(ui::systemReasonText(number), QString::fromLocal8Bit(std::strerror(number)));
}

void ErrorTextTest::placeholdersInNamesAndTextsStayAsTheyAre()
{
    savestate::Error error = savestate::fileError(savestate::Cause::OpenRefused, "/saves/50% %2 %1.wss", EACCES);
    QCOMPARE(ui::errorText(error), QStringLiteral("Could not open \"/saves/50% %2 %1.wss\": Permission denied."));

    error = savestate::fileError(savestate::Cause::CutShortWhileSaving, "/saves/%3.wss");
    error.length = {10, 20};
    QCOMPARE(ui::errorText(error), QStringLiteral("Another program cut \"/saves/%3.wss\" short while the editor was "
                                                  "saving it: it was 20 bytes long and is now 10. Open it again to "
                                                  "see what it holds."));

    savestate::Error typed(savestate::Cause::OutOfRange);
    typed.field = savestate::FieldRef{2, static_cast<int>(savestate::StatField::Level)};
    typed.text = "%5%1";
    typed.range = {0, 255};
    QCOMPARE(ui::errorText(typed), QStringLiteral("Character 2, Level: \"%5%1\" is out of range. Enter a whole "
                                                  "number from 0 to 255. Nothing was saved."));

    // A name that is not UTF-8 is shown as the file dialog shows it, not dropped.
    const std::string latin1 = "/saves/M\xfc" "ller.wss";
    error = savestate::fileError(savestate::Cause::DeletedSinceRead, latin1);
    QVERIFY(ui::errorText(error).startsWith(QLatin1Char('"') + QFile::decodeName(QByteArray::fromStdString(latin1))));
}

QTEST_GUILESS_MAIN(ErrorTextTest)
#include "error_text_test.moc"

// What each use of the open-file dialog leaves behind in the editor: the real
// main window, started as the program starts it, runs File > Open many times
// through the dialog the program uses (Qt's own where the desktop offers no
// native one, as on a bare X server), and either cancels it or chooses a save
// state in it. After chosen numbers of opens it prints the process's resident
// memory, the heap in use in all malloc arenas, and how many widgets and
// objects are alive, so a growth can be told apart from a level.
//
// Usage: open_dialog_probe cancel|choose [OPENS] [clear] [idle=SECONDS]
// Prints one line per checkpoint (before the first open; after 1, 10, 50,
// 100, 200 opens, every 200 after that, and the last; 200 is the default):
// "<opens> <RSS KiB> <heap KiB> <widgets> <objects>". With "clear", the
// toolkit's pixmap cache is emptied before each reading, which shows how much
// of a growth that cache holds. With "idle=SECONDS", the window then sits
// idle that long, with a reading every 30 seconds ("<opens>+<seconds>s ...").
// Run it with a private HOME and XDG folders: the dialog writes its history
// to ~/.config/QtProject.conf. Under heaptrack, "leaked" is what was alive
// after the last open.

// Std
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <numeric>
#include <set>
#include <string>

// Qt
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QLineEdit>
#include <QPixmapCache>
#include <QPointer>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWindow>

// Project
#include "party_file.h"
#include "ui/main_window.h"
#include "ui/startup.h"

// System
#include <malloc.h>

namespace {

long residentKib()
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.compare(0, 6, "VmRSS:") == 0)
            return std::stol(line.substr(6));
    }
    return 0;
}

// mallinfo2() sees the main arena only, and Qt's file-system threads allocate
// in arenas of their own; malloc_info() reports every arena.
long heapInUseKib()
{
    char *text = nullptr;
    std::size_t size = 0;
    FILE *out = open_memstream(&text, &size);
    if (!out)
        return -1;
    malloc_info(0, out);
    (void)std::fclose(out);
    // The totals follow the last </heap>: free chunks, mmapped chunks, and
    // what the arenas hold from the system.
    const char *totals = std::strstr(text, "</heap>");
    for (const char *next = totals; next; next = std::strstr(next + 1, "</heap>"))
        totals = next;
    const auto total = [totals](const char *tag) {
        const char *at = totals ? std::strstr(totals, tag) : nullptr;
        at = at ? std::strstr(at, " size=\"") : nullptr;
        return at ? std::strtoll(at + 7, nullptr, 10) : 0LL;
    };
    const long long inUse = total("<system type=\"current\"") - total("<total type=\"fast\"") -
                            total("<total type=\"rest\"") + total("<total type=\"mmap\"");
    std::free(text);
    return static_cast<long>(inUse / 1024);
}

long liveObjects(const QApplication &app)
{
    const QWidgetList tops = QApplication::topLevelWidgets();
    return std::accumulate(tops.begin(), tops.end(), static_cast<long>(app.findChildren<QObject *>().size()),
                           [](long count, const QWidget *top) {
                               return count + 1 + static_cast<long>(top->findChildren<QObject *>().size());
                           });
}

// A whole positive number, or 0.
int positive(const char *text)
{
    char *end = nullptr;
    const long value = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && value > 0 && value <= 1000000 ? static_cast<int>(value) : 0;
}

// Lets what the dialog left (deferred deletes, its file-system thread) finish
// before memory is read.
void settle()
{
    const QDeadlineTimer until(300);
    while (!until.hasExpired()) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velmora-save-editor"));
    ui::prepareApplication(app);
    const bool choose = argc > 1 && std::strcmp(argv[1], "choose") == 0;
    bool usage = argc < 2 || (!choose && std::strcmp(argv[1], "cancel") != 0);
    int opens = 200;
    bool clearPixmaps = false;
    int idleSeconds = 0;
    for (int i = 2; i < argc && !usage; ++i) {
        if (std::strcmp(argv[i], "clear") == 0)
            clearPixmaps = true;
        else if (std::strncmp(argv[i], "idle=", 5) == 0)
            usage = (idleSeconds = positive(argv[i] + 5)) == 0;
        else
            usage = (opens = positive(argv[i])) == 0;
    }
    if (usage) {
        (void)std::fputs("usage: open_dialog_probe cancel|choose [OPENS] [clear] [idle=SECONDS]\n", stderr);
        return 2;
    }

    // The dialog lists the folder it starts in; both runs list the same one,
    // which holds the save state a player chooses.
    QTemporaryDir folder;
    if (!folder.isValid() || !QDir::setCurrent(folder.path()))
        return 2;
    (void)setenv("TMPDIR", qPrintable(folder.path()), 1);
    const QString party = QString::fromStdString(makePartyFile("party.wss"));

    ui::MainWindow window;
    window.show();

    // Answers the dialog once it is on screen and has listed its folder, as
    // a player would: Cancel, or the file's name typed and Open.
    QPointer<QFileDialog> seen;
    int ticksOpen = 0;
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (dialog != seen) {
            seen = dialog;
            ticksOpen = 0;
        }
        if (!dialog->windowHandle() || !dialog->windowHandle()->isExposed() || ++ticksOpen < 10)
            return;
        if (!choose) {
            dialog->reject();
            return;
        }
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!name) {
            (void)std::fputs("the dialog has no file-name field; is it a native one?\n", stderr);
            std::exit(1);
        }
        name->setText(party);
        static_cast<QDialog *>(dialog)->accept();  // as its Open button does
    });
    answer.start();

    const auto report = [&](const QString &when) {
        if (clearPixmaps)
            QPixmapCache::clear();
        settle();
        std::printf("%s %ld %ld %lld %ld\n", qPrintable(when), residentKib(), heapInUseKib(),
                    static_cast<long long>(QApplication::allWidgets().size()), liveObjects(app));
        (void)std::fflush(stdout);
    };
    const std::set<int> checkpoints = {1, 10, 50, 100, opens};
    report(QStringLiteral("0"));
    for (int n = 1; n <= opens; ++n) {
        window.session().run(session::Command::Open);
        if (choose && !window.session().isOpen()) {
            (void)std::fprintf(stderr, "open %d did not open %s\n", n, qPrintable(party));
            return 1;
        }
        if (checkpoints.count(n) != 0 || n % 200 == 0)
            report(QString::number(n));
    }
    answer.stop();
    for (int idle = 30; idle <= idleSeconds; idle += 30) {
        QEventLoop wait;
        QTimer::singleShot(30000, &wait, &QEventLoop::quit);
        wait.exec();
        report(QStringLiteral("%1+%2s").arg(opens).arg(idle));
    }
    // Ends without tearing anything down, so that what a heap profiler
    // reports as leaked is what was alive after the last open.
    folder.remove();
    (void)std::fflush(stdout);
    std::_Exit(0);
}

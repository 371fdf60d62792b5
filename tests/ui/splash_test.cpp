// The start-up splash and its one-second wait, offscreen.

// Qt
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

// Project
#include "window_harness.h"
#include "ui/splash.h"
#include "ui/main_window.h"
#include "ui/look.h"

namespace {

// Watches every widget's Show event and notes each showing of a main window,
// with whether the splash was on screen at that moment.
class MainWindowShows : public QObject {
public:
    explicit MainWindowShows(const QWidget &splash) : m_splash(splash) { qApp->installEventFilter(this); }
    ~MainWindowShows() override { qApp->removeEventFilter(this); }

    int count = 0;
    bool splashVisibleAtShow = false;
    qint64 msAfterStart = -1;
    QElapsedTimer sinceStart;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<ui::MainWindow *>(watched)) {
            ++count;
            splashVisibleAtShow = splashVisibleAtShow || m_splash.isVisible();
            msAfterStart = sinceStart.elapsed();
        }
        return false;
    }

private:
    const QWidget &m_splash;
};

// Counts the rounds of event handling: each time the thread's event
// dispatcher wakes, or goes to sleep waiting for an event. A wait that polls
// makes hundreds of thousands of rounds a second; one that sleeps makes one
// for each event that comes.
class DispatcherRounds {
public:
    DispatcherRounds()
    {
        QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
        m_awake = QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, [this] { ++count; });
        m_asleep = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [this] { ++count; });
    }
    ~DispatcherRounds()
    {
        QObject::disconnect(m_awake);
        QObject::disconnect(m_asleep);
    }
    DispatcherRounds(const DispatcherRounds &) = delete;
    DispatcherRounds &operator=(const DispatcherRounds &) = delete;

    int count = 0;

private:
    QMetaObject::Connection m_awake;
    QMetaObject::Connection m_asleep;
};

// Fewer rounds than this in a second with a few events means the wait slept.
constexpr int kSleepingRounds = 100;

} // namespace

class SplashTest : public QObject {
    Q_OBJECT
private slots:
    void timeOutHandlesEventsOnlyWhileWaiting();
    void timeOutSleepsUntilAnEventComes();
    void window();
    void startUpRunsOnce();
};

void SplashTest::timeOutHandlesEventsOnlyWhileWaiting()
{
    ui::Splash splash;
    splash.timer()->stop();
    bool handled = false;
    QTimer pending;  // an event waiting to be handled
    pending.setSingleShot(true);
    connect(&pending, &QTimer::timeout, this, [&] { handled = true; });
    pending.start(0);

    splash.waitFor(0);
    splash.waitFor(-0.5);
    QVERIFY(!handled);

    // With the program's own clock: no earlier than a second, measured here.
    QElapsedTimer measured;
    measured.start();
    splash.waitFor(1);
    QVERIFY(measured.elapsed() >= 1000);
    QVERIFY(handled);
}

// The wait sleeps: it wakes for each event that comes and handles it, and
// goes on waiting until the second is up.
void SplashTest::timeOutSleepsUntilAnEventComes()
{
    ui::Splash splash;
    splash.timer()->stop();
    int handled = 0;
    QTimer comes;  // events that come during the wait
    comes.setInterval(200);
    connect(&comes, &QTimer::timeout, this, [&] { ++handled; });
    comes.start();

    QElapsedTimer measured;
    measured.start();
    DispatcherRounds rounds;
    splash.waitFor(1);
    QVERIFY(measured.elapsed() >= 1000);
    QVERIFY2(handled >= 1, "no event was handled during the wait");
    QVERIFY2(rounds.count < kSleepingRounds, qPrintable(QStringLiteral("the wait polled: %1 rounds of event handling "
                                                                       "for %2 events").arg(rounds.count).arg(handled)));
}

void SplashTest::window()
{
    ui::Splash splash;
    splash.timer()->stop();
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));

    QVERIFY(splash.windowFlags().testFlag(Qt::SplashScreen));
    QVERIFY(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(!splash.testAttribute(Qt::WA_QuitOnClose));
    const QSize client = testing_support::handClientSize(QStringLiteral("Form1"));
    QCOMPARE(splash.size(), client);
    QCOMPARE(splash.geometry().center(), splash.screen()->availableGeometry().center());

    // The art, unscaled from the top-left corner and cut off by the window.
    const QImage art = QImage(QStringLiteral(":/splash.bmp")).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(art.size(), QSize(219, 215));
    const QImage shown = splash.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, art.copy(QRect(QPoint(0, 0), client)));
}

void SplashTest::startUpRunsOnce()
{
    auto splash = std::make_unique<ui::Splash>();
    MainWindowShows shows(*splash);
    shows.sinceStart.start();
    QSignalSpy ticks(splash->timer(), &QTimer::timeout);
    QVERIFY(splash->timer()->isActive());
    QCOMPARE(splash->timer()->interval(), 1);
    auto rounds = std::make_unique<DispatcherRounds>();
    splash->show();

    QTRY_VERIFY_WITH_TIMEOUT(splash->mainWindow() && splash->mainWindow()->isVisible(), 5000);
    // The second went by asleep, the main window made during it.
    QVERIFY2(rounds->count < kSleepingRounds, qPrintable(QStringLiteral("the splash's wait polled: %1 rounds of event "
                                                                        "handling").arg(rounds->count)));
    rounds.reset();
    QCOMPARE(shows.count, 1);
    QVERIFY(!shows.splashVisibleAtShow);
    QVERIFY(shows.msAfterStart >= 1000);
    QVERIFY(!splash->isVisible());
    QVERIFY(!splash->timer()->isActive());

    // No tick after the one that ran, and running the handler again does nothing.
    const int ticksSoFar = int(ticks.count());
    QTest::qWait(50);
    QCOMPARE(int(ticks.count()), ticksSoFar);
    ui::MainWindow *main = splash->mainWindow();
    splash->startUp();
    QCOMPARE(shows.count, 1);
    QCOMPARE(splash->mainWindow(), main);
    QVERIFY(!splash->isVisible());
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ui::applyProgramLook(app);
    SplashTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "splash_test.moc"

// The start-up splash and its one-second wait, offscreen.

// Qt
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

} // namespace

class SplashTest : public QObject {
    Q_OBJECT
private slots:
    void timeOutReadsTheClock_data();
    void timeOutReadsTheClock();
    void timeOutHandlesEventsOnlyWhileWaiting();
    void window();
    void startUpRunsOnce();
};

void SplashTest::timeOutReadsTheClock_data()
{
    QTest::addColumn<double>("howLong");
    QTest::addColumn<double>("step");      // how far the clock moves between readings
    QTest::addColumn<int>("readings");     // including the start reading
    QTest::addColumn<int>("eventRounds");
    QTest::newRow("0 seconds") << 0.0 << 0.25 << 2 << 0;
    QTest::newRow("a negative time") << -1.0 << 0.25 << 2 << 0;
    // 0.25, 0.5 and 0.75 are short of a second; 1.0 is the first reading that is not.
    QTest::newRow("1 second, exact quarters") << 1.0 << 0.25 << 5 << 3;
    QTest::newRow("1 second, clock overshoots") << 1.0 << 0.4 << 4 << 2;
}

void SplashTest::timeOutReadsTheClock()
{
    QFETCH(double, howLong);
    QFETCH(double, step);
    QFETCH(int, readings);
    QFETCH(int, eventRounds);
    ui::Splash splash;
    splash.timer()->stop();
    // A clock far from zero, so nothing depends on where it starts.
    double now = 86399.5;
    int read = 0;
    int rounds = 0;
    splash.setClock([&] { return now += read++ == 0 ? 0.0 : step; });
    splash.setEventPump([&] { ++rounds; });

    splash.waitFor(howLong);
    QCOMPARE(read, readings);
    QCOMPARE(rounds, eventRounds);
}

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
    splash->show();

    QTRY_VERIFY_WITH_TIMEOUT(splash->mainWindow() && splash->mainWindow()->isVisible(), 5000);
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

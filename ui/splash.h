#pragma once

// Std
#include <functional>
#include <memory>

// Qt
#include <QDeadlineTimer>
#include <QPixmap>
#include <QWidget>

class QTimer;

namespace ui {

class MainWindow;

// The start-up splash: a borderless window of title art, centred on the
// screen, with no task-bar entry. Its timer fires at once; the first tick
// waits one second with the windows kept responsive, closes the splash and
// shows the main window, which the splash creates and owns: hidden, during
// the wait, once the art is on screen. A splash lives
// as long as the program does (main() keeps it), so the main window with it.
class Splash : public QWidget {
    Q_OBJECT
public:
    explicit Splash(QWidget *parent = nullptr);
    ~Splash() override;

    // The timer's tick: stop the timer, make the main window once the splash has
    // drawn its art, wait until one second has passed since the tick, close
    // the splash, show the main window. Its work runs once per splash,
    // however often it is called.
    void startUp();
    // Returns once at least `seconds` seconds have passed since the call,
    // handling the window events that come meanwhile and asleep between
    // them. Returns at once, handling nothing, when `seconds` is 0 or less.
    void waitFor(double seconds);

    QTimer *timer() const { return m_timer; }
    // The main window, once the tick has made it; null before.
    MainWindow *mainWindow() const { return m_main.get(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Handles the window events as they come, asleep between them, until
    // `end` has passed or, before that, `done` says the wait is over; `done`
    // is asked before each round. Returns at once, handling nothing, when
    // `end` has passed already.
    void waitUntil(const QDeadlineTimer &end, const std::function<bool()> &done);

    QPixmap m_picture;
    QTimer *m_timer = nullptr;
    bool m_started = false;
    bool m_painted = false;
    std::unique_ptr<MainWindow> m_main;
};

} // namespace ui

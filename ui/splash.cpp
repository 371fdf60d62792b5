#include "ui/splash.h"

// Std
#include <chrono>

// Qt
#include <QCoreApplication>
#include <QEventLoop>
#include <QPainter>
#include <QScreen>
#include <QTimer>

// Project
#include "session/windows/tables.h"
#include "ui/main_window.h"
#include "ui/pictures.h"
#include "ui/window_builder.h"

namespace ui {

Splash::Splash(QWidget *parent) : QWidget(parent)
{
    applyWindowTable(this, session::kSplash);
    // Closing the splash must not end the program: the main window follows.
    setAttribute(Qt::WA_QuitOnClose, false);
    m_picture = QPixmap(pictureResource(session::kSplash.backdrop));

    m_timer = new QTimer(this);
    for (const session::Control &row : session::kSplash.controls) {
        if (row.kind == session::ControlKind::Timer)
            m_timer->setObjectName(QString::fromLatin1(row.name.c_str()));
    }
    m_timer->setInterval(session::kSplashTimerInterval);
    connect(m_timer, &QTimer::timeout, this, &Splash::startUp);
    m_timer->start();
}

Splash::~Splash() = default;

void Splash::startUp()
{
    // Ticks keep falling due while the wait handles events: stopping the
    // timer first, and the flag, keep them from starting this again.
    if (m_started)
        return;
    m_started = true;
    m_timer->stop();

    // The wait counts from here. The art goes on screen first; then the main
    // window is made, hidden, in the wait's time rather than after it.
    const QDeadlineTimer end(std::chrono::seconds(session::kSplashSeconds), Qt::PreciseTimer);
    waitUntil(end, [this] { return m_painted; });
    if (!m_main)
        m_main = std::make_unique<MainWindow>();
    waitFor(std::chrono::duration<double>(std::chrono::nanoseconds(end.remainingTimeNSecs())).count());
    close();
    m_main->show();
}

void Splash::waitFor(double seconds)
{
    const auto wait = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds));
    waitUntil(QDeadlineTimer(wait, Qt::PreciseTimer), [] { return false; });
}

void Splash::waitUntil(const QDeadlineTimer &end, const std::function<bool()> &done)
{
    // Wakes the wait when the time is up, if no event has woken it before.
    // Set each round for what is left, and a millisecond more, so that it
    // never rings a moment early with nothing left to wake the wait.
    QTimer alarm;
    alarm.setSingleShot(true);
    alarm.setTimerType(Qt::PreciseTimer);
    while (!end.hasExpired() && !done()) {
        alarm.start(std::chrono::milliseconds(end.remainingTime() + 1));
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}

void Splash::paintEvent(QPaintEvent *)
{
    // Unscaled from the top-left corner; the window cuts off the rest.
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
    m_painted = true;
}

void Splash::showEvent(QShowEvent *event)
{
    if (const QScreen *shown = screen()) {
        QRect centred(QPoint(), size());
        centred.moveCenter(shown->availableGeometry().center());
        move(centred.topLeft());
    }
    QWidget::showEvent(event);
}

} // namespace ui

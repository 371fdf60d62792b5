#pragma once

// Std
#include <utility>

// Qt
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QPaintDevice>

// Project
#include "session/windows/schema.h"

class QApplication;
class QWidget;

namespace ui {

// The style every window of the program is drawn with, and the font of the
// boxes whose size follows their text (message boxes, the file dialog) until
// the desktop's theme names its own.
void applyProgramLook(QApplication &app);

// The font the fixed windows are laid out for: Liberation Sans, 10 pixels
// high (7.75 points at 96 dpi). Sized in pixels, as the windows are, so no
// font DPI makes it outgrow its boxes.
QFont programFont();

// Gives a window laid out in fixed pixels the program's font as its own, so
// that neither a platform theme's font nor the desktop's font DPI changes what
// fits in it. Call it on each such window before its controls are placed.
void holdProgramLook(QWidget *window);

// The credit line's face as the window tables keep it (session::kCreditFace):
// Verdana 13 pixels high (9.75 pt at 96 dpi) where Verdana exists; elsewhere
// Liberation Sans at that size, as the system's own stand-in for Verdana is
// too wide for the box. In pixels, like the box, whatever the font DPI.
QFont creditFont();

// A control in a fixed window whose style sizes some of its own parts by the
// font DPI (a combo box's arrow, a radio button's mark). Measured at the
// layout's DPI, those parts stay the size the box was drawn for instead of
// growing into the text. Under high-DPI scaling the DPI seen here is the
// layout's anyway, and the whole window scales.
template <typename Control>
class AtLayoutDpi : public Control {
public:
    template <typename... Args>
    explicit AtLayoutDpi(Args &&...args) : Control(std::forward<Args>(args)...)
    {
        // The base took its font's measure while it was being built, before
        // the DPI below applied. A widget measures its font again when told
        // that its screen changed.
        QEvent screenChanged(QEvent::ScreenChangeInternal);
        QCoreApplication::sendEvent(this, &screenChanged);
    }

protected:
    int metric(QPaintDevice::PaintDeviceMetric m) const override
    {
        if (m == QPaintDevice::PdmDpiX || m == QPaintDevice::PdmDpiY)
            return session::kLayoutDpi;
        return Control::metric(m);
    }
};

} // namespace ui

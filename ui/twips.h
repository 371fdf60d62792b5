#pragma once

// The windows are laid out in twips (1/1440 inch). session::kTwipsPerPixel
// twips make one device-independent pixel; Qt scales those to the screen
// itself, so nothing here looks at the screen's resolution.

// Qt
#include <QRect>
#include <QString>

// Project
#include "session/windows/tables.h"

namespace ui {

// Rounds to the nearest pixel, halves away from zero.
using session::twipsToPixels;

constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

constexpr QRect twipsRect(const session::Rect &twips) { return twipsRect(twips.left, twips.top, twips.width, twips.height); }

// Names a control and puts it at `geometry` (made with twipsRect).
template <typename Widget>
Widget *placed(Widget *widget, const QString &name, const QRect &geometry)
{
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}

static_assert(twipsToPixels(10560) == 704 && twipsToPixels(3600) == 240);
static_assert(twipsToPixels(-30) == -2);

} // namespace ui

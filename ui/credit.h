#pragma once

// The makers' credit line, shown at the foot of the main window and in the
// About window: the same words in the same face in both places.

// Qt
#include <QFont>
#include <QString>

namespace ui {

QString creditLine();

// The credit's face as the window tables keep it (session::kCreditFace):
// Verdana 13 pixels high (9.75 pt at 96 dpi) where Verdana exists; elsewhere
// Liberation Sans at that size, as the system's own stand-in for Verdana is
// too wide for the box. In pixels, like the box, whatever the font DPI.
QFont creditFont();

} // namespace ui

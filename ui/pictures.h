#pragma once

// Qt
#include <QString>

// Project
#include "session/windows/tables.h"

namespace ui {

// Makes the program's pictures (":/icon.png", ":/about.png", ":/info.png",
// ":/splash.bmp") available; the windows that show them call it first. Safe
// to call any number of times.
void loadPictures();

// The resource path of a picture the window tables name; empty for
// session::Art::None.
QString pictureResource(session::Art art);

} // namespace ui

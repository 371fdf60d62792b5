#pragma once

namespace ui {

// Makes the program's pictures (":/icon.png", ":/about.png", ":/info.png",
// ":/splash.bmp") available; the windows that show them call it first. Safe
// to call any number of times.
void loadPictures();

} // namespace ui

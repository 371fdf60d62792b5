#include "ui/pictures.h"

// Qt
#include <QtGlobal>

// The pictures are compiled into this static library; naming their
// initialiser here keeps the linker from dropping them. It has to stand
// outside any namespace.
static void initResources() { Q_INIT_RESOURCE(resources); }

namespace ui {

void loadPictures()
{
    static const bool loaded = (initResources(), true);
    (void)loaded;
}

QString pictureResource(session::Art art)
{
    switch (art) {
    case session::Art::ProgramIcon:
        return QStringLiteral(":/icon.png");
    case session::Art::About:
        return QStringLiteral(":/about.png");
    case session::Art::Info:
        return QStringLiteral(":/info.png");
    case session::Art::SplashArt:
        return QStringLiteral(":/splash.bmp");
    case session::Art::None:
        break;
    }
    return {};
}

} // namespace ui

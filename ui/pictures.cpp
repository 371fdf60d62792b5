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

} // namespace ui

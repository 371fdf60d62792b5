#include "ui/startup.h"

// Qt
#include <QApplication>

// Project
#include "ui/access_keys.h"
#include "ui/look.h"
#include "ui/translation.h"

namespace ui {

void prepareApplication(QApplication &app)
{
    applyProgramLook(app);
    installAccessKeys(app);
    // The system's language where we ship it, English otherwise.
    installTranslations(app);
}

} // namespace ui

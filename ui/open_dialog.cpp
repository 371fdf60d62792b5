/*
 * Offers the session's filter captions in a modal file dialog and returns the single path accepted
 * there, or nothing.
 */
#include "ui/open_dialog.h"

// Qt
#include <QFileDialog>
#include <QStringList>

// Project
#include "session/windows/tables.h"
#include "session/windows/window_words.h"

namespace ui {

std::optional<QString> askForSaveState(QWidget *parent, bool nativeDialog)
{
    QStringList filters;
    for (const session::OpenFilter &filter : session::openFilters())
        filters.append(QString::fromStdString(filter.caption));
    QFileDialog dialog(parent);
    dialog.setObjectName(QString::fromLatin1(session::kOpenDialogName));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog, !nativeDialog);
    dialog.setNameFilters(filters);
    // The preselected filter is an index into session::openFilters(), so the captions must stay in
    // that order, with none skipped.
    dialog.selectNameFilter(filters.at(static_cast<qsizetype>(session::kPreselectedOpenFilter)));
    // An accepted dialog with an empty selection counts as cancelled, which keeps constFirst() off
    // an empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace ui

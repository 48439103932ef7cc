/*
 * Sets up a QFileDialog from the caller's options, lets Run show it, and turns its answer into a
 * string and a success flag. An empty list from Run stands for a cancelled dialog, and both public
 * functions decide their result by that.
 */
#include "controls/helpers/Dialogs.h"

#include "common/lib/Lib.h"
#include "controls/base/Application.h"
#include "platform/Text.h"

#include <QFileDialog>

namespace korvale {

namespace {

using enum TOpenOption;

/// "Besedilo|*.txt;*.csv" becomes "Besedilo (*.txt *.csv)".
QStringList NameFilters(const QString& filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    for (qsizetype index = 0; index < parts.size(); index += 2) {
        // A last description without a mask serves as its own mask: "*.csv" alone becomes "*.csv
        // (*.csv)". An empty part, as after a closing bar, yields no masks and is skipped.
        QStringList masks = parts.value(index + 1, parts[index]).split(u';', Qt::SkipEmptyParts);
        std::ranges::replace(masks, u"*.*"_s, u"*"_s); // Qt would insist on the full stop.
        if (!masks.isEmpty())
            filters.append(u"%1 (%2)"_s.arg(Trim(parts[index].section(u'(', 0, 0)), masks.join(u' ')));
    }
    return filters;
}

QFileDialog::FileMode FileModeOf(TOpenOptions options)
{
    // Multiple selection is tested first and wins: ExistingFiles already demands that the files
    // exist.
    if (options.testFlag(ofAllowMultiSelect))
        return QFileDialog::ExistingFiles;
    return options.testFlag(ofFileMustExist) ? QFileDialog::ExistingFile : QFileDialog::AnyFile;
}

/// The chosen files; none when cancelled.
QStringList Run(QFileDialog& dialog, const QString& fileName)
{
    if (!IsBlank(fileName))
        dialog.selectFile(fileName);
    QStringList files = dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
    for (QString& file : files)
        file = QDir::toNativeSeparators(file);
    return files;
}

} // namespace

TnvDialogs& TnvLib::Dialogs()
{
    return FDialogs.Get();
}

bool TnvDialogs::OpenFile(QString& fileName, const TnvFileOpenOptions& options)
{
    // A widget cannot be constructed before the application object, so this precedes the dialog.
    EnsureApplication();
    QFileDialog dialog;
    if (!IsBlank(options.InitialDir))
        dialog.setDirectory(options.InitialDir);
    if (!IsBlank(options.Filter))
        dialog.setNameFilters(NameFilters(options.Filter));
    dialog.setFileMode(FileModeOf(options.OpenOptions));
    dialog.setOption(QFileDialog::DontResolveSymlinks, options.OpenOptions.testFlag(ofNoDereferenceLinks));

    const QStringList files = Run(dialog, fileName);
    if (!files.isEmpty())
        fileName = files.join(u',');
    return !files.isEmpty();
}

bool TnvDialogs::Save(QString& fileName, const QString& extension)
{
    EnsureApplication();
    QFileDialog dialog;
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (!IsBlank(extension))
        dialog.setDefaultSuffix(extension);

    // The old name is passed to Run as the suggestion before the result replaces it.
    fileName = Run(dialog, fileName).value(0);
    return !fileName.isEmpty();
}

} // namespace korvale

#include "ui/filechoicedialog.h"

#include "files/pathchecks.h"
#include "ui/formwidgets.h"

#include <QAbstractItemView>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QStringList>

namespace vantorel {

namespace {

// `path` (FileNameToQString) as Qt's dialogs list it: each byte that is not
// UTF-8 as U+FFFD.
QString AsQtListsIt(const QString& path)
{
    return QFile::decodeName(QByteArray::fromStdString(FileNameBytes(path)));
}

// The path the user picked, which Qt gives with U+FFFD for each byte of a
// name that it could not decode: each part of the path that holds U+FFFD and
// does not exist as written is replaced by the one entry of its folder that
// Qt lists that way, so that the path opens, and a save replaces exactly the
// file chosen. A part no entry matches, or several do, stays as written.
QString RecoveredPath(const QString& chosen)
{
    constexpr QChar kReplacement(0xFFFD);
    if (!chosen.contains(kReplacement) || PathExists(FileNameBytes(chosen))) {
        return chosen;
    }
    const QStringList parts = chosen.split(QLatin1Char('/'));
    QString recovered;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        const QString prefix = i == 0 ? QString() : recovered + QLatin1Char('/');
        if (!part.contains(kReplacement) || PathExists(FileNameBytes(prefix + part))) {
            recovered = prefix + part;
            continue;
        }
        std::string folder = ".";
        if (i > 0) {
            folder = recovered.isEmpty() ? std::string("/") : FileNameBytes(recovered);
        }
        QString match;
        int matches = 0;
        for (const std::string& name : FolderEntryNames(folder)) {
            if (QFile::decodeName(QByteArray::fromStdString(name)) == part) {
                match = FileNameToQString(name);
                ++matches;
            }
        }
        recovered = prefix + (matches == 1 ? match : part);
    }
    return recovered;
}

} // namespace

FileChoiceDialog::FileChoiceDialog(QWidget* parent, const QString& caption, Refusal refusal)
    : QFileDialog(parent, caption), m_refusal(std::move(refusal))
{
}

void FileChoiceDialog::proposeFile(const QString& path)
{
    // As the dialog lists it, so that it names the same entry.
    selectFile(AsQtListsIt(path));
}

QString FileChoiceDialog::selectedPath() const
{
    return RecoveredPath(selectedFiles().value(0));
}

QString FileChoiceDialog::refusal() const
{
    const QString path = selectedPath();
    return m_refusal && !path.isEmpty() && !IsFolder(FileNameBytes(path)) ? m_refusal(path) : QString();
}

bool FileChoiceDialog::mayReplace()
{
    // Qt asks itself about the name as it lists it; a name whose bytes are
    // not UTF-8 names no file there, so the question is asked here, in Qt's
    // words.
    const QString listed = selectedFiles().value(0);
    const QString path = selectedPath();
    if (acceptMode() != AcceptSave || testOption(DontConfirmOverwrite) || path == listed ||
        !PathExists(FileNameBytes(path)) || IsFolder(FileNameBytes(path))) {
        return true;
    }
    const QString question =
        QFileDialog::tr("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(listed).fileName());
    return QMessageBox::warning(this, windowTitle(), question, QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No) == QMessageBox::Yes;
}

void FileChoiceDialog::accept()
{
    // The platform's own dialog is closed already: choose() warns and opens
    // it again.
    if (!testAttribute(Qt::WA_DontShowOnScreen)) {
        if (const QString why = refusal(); !why.isEmpty()) {
            ShowWarningBox(this, why);
            forgetSelection();
            return;
        }
        if (!mayReplace()) {
            return;
        }
    }
    QFileDialog::accept();
}

void FileChoiceDialog::forgetSelection()
{
    // The lists' selection wins over the name typed, so a name typed next
    // would not count while the refused file is still selected there.
    for (const QString& list : {QStringLiteral("listView"), QStringLiteral("treeView")}) {
        if (auto* view = findChild<QAbstractItemView*>(list)) {
            view->clearSelection();
        }
    }
    if (auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
        name->setFocus();
        name->selectAll();
    }
}

QString FileChoiceDialog::choose()
{
    while (exec() == QDialog::Accepted) {
        const QString why = refusal();
        if (why.isEmpty()) {
            return selectedPath();
        }
        ShowWarningBox(parentWidget(), why);
    }
    return {};
}

QString RefuseReadOnly(const QString& path)
{
    if (!IsReadOnlyFile(FileNameBytes(path))) {
        return {};
    }
    return QCoreApplication::translate("vantorel::FileChoiceDialog",
                                       "%1 is read-only, so it cannot be replaced. Choose another name.")
        .arg(ShownPath(path));
}

} // namespace vantorel

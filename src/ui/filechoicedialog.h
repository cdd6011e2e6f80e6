#pragma once

#include <QFileDialog>
#include <QString>

#include <functional>

namespace vantorel {

// A file dialog that gives the name chosen as the system's bytes
// (FileNameToQString), so that a file whose name is not UTF-8 opens and is
// replaced exactly, and that refuses the names its owner says may not be
// chosen: at once, before any question about replacing the file, a warning
// says why and the dialog stays open for another name. The platform's own
// dialog closes before the program hears the name; then the warning follows
// and the dialog opens again.
//
//   FileChoiceDialog dialog(window, tr("Export Sheet"), RefuseReadOnly);
//   const QString path = dialog.choose();
class FileChoiceDialog final : public QFileDialog {
  public:
    // Why `path` may not be chosen, for people to read; empty when it may.
    using Refusal = std::function<QString(const QString& path)>;

    FileChoiceDialog(QWidget* parent, const QString& caption, Refusal refusal = {});

    // Offers `path` (FileNameToQString), selected, as the dialog lists it.
    void proposeFile(const QString& path);

    // Shows the dialog until a name is chosen that is not refused; gives that
    // name, or empty when the user cancels.
    QString choose();

  protected:
    // Refuses a name before QFileDialog would ask whether to replace the file.
    void accept() override;

  private:
    // The name selected, with its bytes as the system has them.
    QString selectedPath() const;
    // Why the selected name is refused; empty when it is not.
    QString refusal() const;
    // Whether the user lets a save replace the file selected, when its name
    // is one Qt could not decode (Qt asks about every other name itself).
    bool mayReplace();
    // After a refusal: nothing selected in the lists, the name box ready for
    // another name.
    void forgetSelection();

    Refusal m_refusal;
};

// A refusal: the file is read-only (no write permission for anyone), which
// no save replaces.
QString RefuseReadOnly(const QString& path);

} // namespace vantorel

#include "ui/programstart.h"

#include "ui/characterwindows.h"
#include "ui/documentcommands.h"
#include "ui/language.h"
#include "ui/mainwindow.h"
#include "ui/recoverykeeper.h"
#include "ui/singleprogram.h"

#include <QApplication>
#include <QTimer>

namespace vantorel {

MainWindow* StartWindows(CharacterWindows& windows, SingleProgram& single, const QString& file)
{
    Language::StartUp();
    windows.setKeepsRecoveryCopies(true);
    QObject::connect(&single, &SingleProgram::filesHandedOver, &windows, &CharacterWindows::openHandedOver);
    single.listen();
    MainWindow* first = windows.open();
    // Message boxes and dialogs carry the program's icon too.
    QApplication::setWindowIcon(first->windowIcon());
    // Once the window is up, so that the question and a warning about the
    // file open over it.
    QTimer::singleShot(0, first, [first, file] {
        if (auto* keeper = first->Document().findChild<RecoveryKeeper*>()) {
            first->Commands().offerRecovery(*keeper);
        }
        if (!file.isEmpty()) {
            first->Commands().loadFile(file);
        }
    });
    return first;
}

} // namespace vantorel

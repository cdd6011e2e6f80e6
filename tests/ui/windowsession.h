#pragma once

// Opening and closing the main window around each GUI test of it.

#include "modalscript.h"
#include "ui/mainwindow.h"

#include <QStringList>
#include <QtTest>

#include <memory>

// Makes `window` a new main window, on the catalogue of the working
// directory, shown on screen, and starts `modals` answering its modal
// windows. False when the window never showed.
[[nodiscard]] inline bool OpenWindow(std::unique_ptr<vantorel::MainWindow>& window, ModalScript& modals)
{
    window = std::make_unique<vantorel::MainWindow>();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) {
        return false;
    }
    modals.start();
    return true;
}

// Stops `modals` and closes `window`. Gives what did not go as the test
// scripted: every modal window that nobody expected, and a line when an
// expected one never opened; empty when all went to plan.
[[nodiscard]] inline QStringList CloseWindow(std::unique_ptr<vantorel::MainWindow>& window,
                                             ModalScript& modals)
{
    modals.stop();
    window.reset();
    QStringList faults = modals.unexpected();
    if (!modals.done()) {
        faults << QStringLiteral("an expected modal window never opened");
    }
    return faults;
}

#pragma once

// Opening and closing the main window around each GUI test of it.

#include "modalscript.h"
#include "ui/mainwindow.h"
#include "ui/specialform.h"
#include "windowlookup.h"

#include <QAction>
#include <QStringList>
#include <QTabWidget>
#include <QtTest>

#include <functional>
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

// Opens the specialization dialog of `window` as a player does (the Skills
// tab's first skill raised to level 1, a click on its name), hands it to
// `look` while it is open, closes it, undoes the raise and shows the first
// tab again. False when it did not open.
[[nodiscard]] inline bool VisitSpecialForm(vantorel::MainWindow& window, ModalScript& modals,
                                           const std::function<void(vantorel::SpecialForm&)>& look)
{
    auto* tabs = FindNamed<QTabWidget>(&window, QStringLiteral("SSTab1"));
    tabs->setCurrentIndex(1);
    bool seen = false;
    modals.expect([&seen, &look](QWidget* modal) {
        if (auto* form = qobject_cast<vantorel::SpecialForm*>(modal)) {
            seen = true;
            look(*form);
        }
        modal->close();
    });
    QTest::mouseClick(FindNamed<QWidget>(&window, Indexed("MilitarySkillUp", 1)), Qt::LeftButton);
    QTest::mouseClick(FindNamed<QWidget>(&window, Indexed("SkillLabel", 1)), Qt::LeftButton);
    const bool answered = QTest::qWaitFor([&modals] { return modals.done(); });
    FindNamed<QAction>(&window, QStringLiteral("Undo"))->trigger();
    tabs->setCurrentIndex(0);
    return answered && seen;
}

/*
 * Drives the Specialization dialog, SpecialForm, through its object names as a user would: clicks
 * on Add, Remove and Close, typing in the name list, and the window's close control. SetValues or
 * SetVisit load a skill with a count and optional names, and GetValues or GetVisit read back what
 * the dialog holds. The caption echoes the count after every change, and the count stays within 0
 * to 32767, the range of an int16_t. The dialog is modal, so tests that run it through exec() or
 * WindowFeedback act on it from a zero-delay timer that fires inside its event loop.
 */
#include "layoutfaults.h"
#include "ui/specialform.h"
#include "ui/windowfeedback.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <cstdint>
#include <string>
#include <vector>

using Names = std::vector<std::string>;
// Lets QTest data columns and QFETCH carry a list of names.
Q_DECLARE_METATYPE(Names)

class SpecialFormTest final : public QObject {
    Q_OBJECT

  private slots:
    void window_isSmallFixedModalTool();
    void opening_focusesCloseAndHasNoDefaultButton();
    void layout_noTextCutAndNoOverlap();
    void costLine_saysThePriceUnderTheCaption();
    void buttons_countAndRetitle_data();
    void buttons_countAndRetitle();
    void closing_keepsTheCount_data();
    void closing_keepsTheCount();
    void secondVisit_startsFromItsOwnValues();
    void names_followTheLinesInTheOrderAdded_data();
    void names_followTheLinesInTheOrderAdded();
    void nameList_growsToAFewLinesThenScrolls();
    void windowFeedback_givesTheNamesBack();

  private:
    // Looked up by object name on each call. It returns null if the form has no such child.
    static QTableWidget* names(const vantorel::SpecialForm& form)
    {
        return form.findChild<QTableWidget*>(QStringLiteral("SpecializationNames"));
    }
    // Types `text` into line `line` of the name list as a user does, and
    // presses Enter to keep it.
    static void typeName(const vantorel::SpecialForm& form, int line, const QString& text)
    {
        QTableWidget* list = names(form);
        list->setCurrentCell(line, 0);
        list->edit(list->model()->index(line, 0));
        // The open editor is the QLineEdit inside the view's viewport.
        auto* editor = list->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        // Ctrl+A selects whatever the line already held, so the typed text replaces it instead of
        // joining it.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, text);
        // Return commits the edit to the item.
        QTest::keyClick(editor, Qt::Key_Return);
        // The view keeps what was typed once the event loop turns.
        QTRY_VERIFY(list->item(line, 0) != nullptr && list->item(line, 0)->text() == text);
    }
    // Clicks "Remove Specialization"; a question that opens is answered
    // `answer`, and `asked` tells whether one did.
    static void removeAnswering(const vantorel::SpecialForm& form, QMessageBox::StandardButton answer,
                                bool* asked)
    {
        *asked = false;
        // The timer is queued before the click because a question box runs its own event loop, and
        // the click does not return until the box is answered. The box, if one opens, is found as
        // the active modal widget. If none is up, nothing is clicked and `asked` stays false.
        QTimer::singleShot(0, [answer, asked] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                *asked = true;
                box->button(answer)->click();
            }
        });
        QTest::mouseClick(button(form, "RemoveButton"), Qt::LeftButton);
    }
    static QPushButton* button(const vantorel::SpecialForm& form, const char* name)
    {
        return form.findChild<QPushButton*>(QLatin1String(name));
    }
    // Label1 is the caption, which reads "Specializations for <skill>: <count>".
    static QString titleLine(const vantorel::SpecialForm& form)
    {
        return form.findChild<QLabel*>(QStringLiteral("Label1"))->text();
    }
};

void SpecialFormTest::window_isSmallFixedModalTool()
{
    vantorel::SpecialForm form;
    QCOMPARE(form.objectName(), QStringLiteral("SpecialForm"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Specialization"));
    QVERIFY(form.isModal());
    // A tool window stays out of the task bar.
    QCOMPARE(form.windowType(), Qt::Tool);
    QVERIFY(form.windowFlags() & Qt::WindowCloseButtonHint);
    // The window has a close control only, with no minimise or maximise.
    QVERIFY(!(form.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // Minimum and maximum are both 265 by 120, so the dialog cannot be resized.
    QCOMPARE(form.minimumSize(), QSize(265, 120));
    QCOMPARE(form.maximumSize(), QSize(265, 120));
}

void SpecialFormTest::opening_focusesCloseAndHasNoDefaultButton()
{
    QWidget owner;
    owner.resize(400, 300);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    // The form is owned by `owner`, which is shown first so the form has something to centre on.
    vantorel::SpecialForm form(&owner);
    form.SetValues("Melee", 0);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // Centred over its owner.
    const QPoint offCentre = form.geometry().center() - owner.geometry().center();
    // The centres may differ by at most 2 pixels, summed across x and y.
    QVERIFY2(offCentre.manhattanLength() <= 2,
             qPrintable(QDebug::toString(form.geometry()) + QStringLiteral(" over ") +
                        QDebug::toString(owner.geometry())));

    // Focus starts on Close, and Tab then goes to Remove and then Add.
    QCOMPARE(form.focusWidget(), button(form, "CloseButton"));
    QWidget* next = button(form, "CloseButton")->nextInFocusChain();
    QCOMPARE(next, button(form, "RemoveButton"));
    QCOMPARE(next->nextInFocusChain(), button(form, "AddButton"));

    // No button is default or auto-default, so Return on a focused button clicks none of them.
    for (const char* name : {"CloseButton", "RemoveButton", "AddButton"}) {
        QVERIFY2(!button(form, name)->isDefault(), name);
        QVERIFY2(!button(form, name)->autoDefault(), name);
    }
    // Enter on the dialog must neither add, remove nor close.
    QTest::keyClick(form.focusWidget(), Qt::Key_Return);
    QVERIFY(form.isVisible());
    // The count is still 0, so Add did not fire either.
    QCOMPARE(form.GetValues(), int16_t{0});
}

void SpecialFormTest::layout_noTextCutAndNoOverlap()
{
    vantorel::SpecialForm form;
    // The largest count gives the longest caption the layout must fit.
    form.SetValues("Hand-to-Hand", 32767);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QStringList faults = layoutfaults::LayoutFaults(&form);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));

    // Remove on the left, Add beside it on the right, Close below between them.
    const QRect remove = button(form, "RemoveButton")->geometry();
    const QRect add = button(form, "AddButton")->geometry();
    const QRect close = button(form, "CloseButton")->geometry();
    QVERIFY(remove.right() < add.left());
    QCOMPARE(remove.top(), add.top());
    QVERIFY(close.top() > remove.bottom());
    // Close sits on the form's centre line, to within 1 pixel.
    QVERIFY(qAbs(close.center().x() - form.rect().center().x()) <= 1);
}

void SpecialFormTest::costLine_saysThePriceUnderTheCaption()
{
    vantorel::SpecialForm form;
    form.SetValues("Melee", 0);
    const auto* cost = form.findChild<QLabel*>(QStringLiteral("CostLine"));
    QVERIFY(cost);
    QCOMPARE(cost->text(), QStringLiteral("Each specialization costs 5 skill points"));
    // Between the caption and the buttons, inside the dialog's fixed size.
    const QRect caption = form.findChild<QLabel*>(QStringLiteral("Label1"))->geometry();
    QVERIFY(cost->geometry().top() > caption.bottom());
    QVERIFY(cost->geometry().bottom() < button(form, "RemoveButton")->geometry().top());
    QVERIFY(form.rect().contains(cost->geometry()));
}

void SpecialFormTest::buttons_countAndRetitle_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("clicks"); // A for Add, R for Remove
    QTest::addColumn<int>("count");

    QTest::newRow("three adds from 0") << 0 << "AAA" << 3;
    QTest::newRow("remove at 0 stays 0") << 0 << "R" << 0;
    // The count goes from 1 to 0, and the second Remove keeps it at 0, never below.
    QTest::newRow("remove from 1 twice stops at 0") << 1 << "RR" << 0;
    // 2 + 1 − 1 + 1 = 3.
    QTest::newRow("add and remove cancel") << 2 << "ARA" << 3;
    // 32767 is the top of int16_t, and Add there leaves the count as it is instead of wrapping.
    QTest::newRow("add at the 16-bit top holds") << 32767 << "A" << 32767;
}

void SpecialFormTest::buttons_countAndRetitle()
{
    QFETCH(int, start);
    QFETCH(QString, clicks);
    QFETCH(int, count);

    vantorel::SpecialForm form;
    form.SetValues("Melee", static_cast<int16_t>(start));
    // The caption follows the count when values are loaded and again after every click.
    QCOMPARE(titleLine(form), QStringLiteral("Specializations for Melee: %1").arg(start));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    for (QChar c : clicks) {
        // Any letter other than A counts as Remove.
        QTest::mouseClick(button(form, c == QLatin1Char('A') ? "AddButton" : "RemoveButton"), Qt::LeftButton);
    }
    QCOMPARE(form.GetValues(), static_cast<int16_t>(count));
    QCOMPARE(titleLine(form), QStringLiteral("Specializations for Melee: %1").arg(count));
}

void SpecialFormTest::closing_keepsTheCount_data()
{
    QTest::addColumn<bool>("byCloseControl");
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<int>("count");

    QTest::newRow("Close at once") << false << "" << 2;
    QTest::newRow("close control at once") << true << "" << 2;
    QTest::newRow("Close after an add") << false << "A" << 3;
    // Stealth starts at 2, and one Remove leaves 1. That count is kept even though the close
    // control ended the dialog.
    QTest::newRow("close control after a remove") << true << "R" << 1;
}

void SpecialFormTest::closing_keepsTheCount()
{
    QFETCH(bool, byCloseControl);
    QFETCH(QString, clicks);
    QFETCH(int, count);

    vantorel::SpecialForm form;
    form.SetValues("Stealth", 2);
    bool answered = false;
    // exec() blocks, so the clicks run from this timer. It fires inside the dialog's own loop,
    // with `form` as its context.
    QTimer::singleShot(0, &form, [&] {
        // True only if the timer ran while the form was the modal window, that is, inside exec().
        answered = QApplication::activeModalWidget() == &form;
        for (QChar c : clicks) {
            QTest::mouseClick(button(form, c == QLatin1Char('A') ? "AddButton" : "RemoveButton"),
                              Qt::LeftButton);
        }
        if (byCloseControl) {
            // close() stands in for the window's close control.
            form.close();
        } else {
            QTest::mouseClick(button(form, "CloseButton"), Qt::LeftButton);
        }
    });
    form.exec();
    QVERIFY(answered);
    QVERIFY(!form.isVisible());
    QCOMPARE(form.GetValues(), static_cast<int16_t>(count));
}

void SpecialFormTest::secondVisit_startsFromItsOwnValues()
{
    vantorel::SpecialForm form;
    form.SetValues("Melee", 1);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(button(form, "AddButton"), Qt::LeftButton);
    form.close();

    // A new skill and count replace what the first visit left: Melee ended at 2, yet Stealth
    // starts at 0.
    form.SetValues("Stealth", 0);
    QCOMPARE(titleLine(form), QStringLiteral("Specializations for Stealth: 0"));
    QCOMPARE(form.GetValues(), int16_t{0});
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Showing the dialog again puts focus back on Close.
    QCOMPARE(form.focusWidget(), button(form, "CloseButton"));
}

// ------------------------------------------------------------------ names

void SpecialFormTest::names_followTheLinesInTheOrderAdded_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<Names>("start");
    // Each step: "add", "name N text" (line N from 1), "remove" (answered
    // Yes when asked), "keep" (a remove answered No).
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("countAfter");
    QTest::addColumn<Names>("namesAfter");
    QTest::addColumn<int>("questions");

    // Two adds give two empty lines, and each is then named in turn.
    QTest::newRow("named in the order added")
        << 0 << Names{} << QStringList{"add", "name 1 Rapier", "add", "name 2 Sabre"} << 2
        << Names{"Rapier", "Sabre"} << 0;
    // With no names given and none typed, the names come back empty rather than as three blank
    // strings.
    QTest::newRow("a count without names stays without")
        << 2 << Names{} << QStringList{"add"} << 3 << Names{} << 0;
    QTest::newRow("an unnamed line between named ones")
        << 1 << Names{"Rapier"} << QStringList{"add", "add", "name 3 Foil"} << 3
        << Names{"Rapier", "", "Foil"} << 0;
    // Only the last line is removed. It has no name, so no question is asked.
    QTest::newRow("removing an unnamed last line asks nothing")
        << 2 << Names{"Rapier"} << QStringList{"remove"} << 1 << Names{"Rapier"} << 0;
    QTest::newRow("removing a named last line asks, Yes removes")
        << 2 << Names{"Rapier", "Sabre"} << QStringList{"remove"} << 1 << Names{"Rapier"} << 1;
    // Answering No keeps both the line and the count.
    QTest::newRow("removing a named last line asks, No keeps it")
        << 2 << Names{"Rapier", "Sabre"} << QStringList{"keep"} << 2 << Names{"Rapier", "Sabre"} << 1;
    // Names are stored as typed, with no markup taken out or escaped.
    QTest::newRow("markup and ampersands as typed")
        << 1 << Names{} << QStringList{"name 1 <b>Sabre</b> & \"Foil\""} << 1
        << Names{"<b>Sabre</b> & \"Foil\""} << 0;
    // Start names beyond the count of 1 are dropped.
    QTest::newRow("names past the count are not shown nor given back")
        << 1 << Names{"Rapier", "Sabre"} << QStringList{} << 1 << Names{"Rapier"} << 0;
}

void SpecialFormTest::names_followTheLinesInTheOrderAdded()
{
    QFETCH(int, count);
    QFETCH(Names, start);
    QFETCH(QStringList, steps);
    QFETCH(int, countAfter);
    QFETCH(Names, namesAfter);
    QFETCH(int, questions);

    vantorel::SpecialForm form;
    // SetVisit loads the count and the names together.
    form.SetVisit("Fencing", {static_cast<int16_t>(count), start});
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    int asked = 0;
    for (const QString& step : steps) {
        if (step == QLatin1String("add")) {
            QTest::mouseClick(button(form, "AddButton"), Qt::LeftButton);
        } else if (step.startsWith(QLatin1String("name "))) {
            // Steps number lines from 1, while the table counts from 0.
            const int line = step.section(QLatin1Char(' '), 1, 1).toInt() - 1;
            // section(' ', 2) takes everything after the line number, so a name may hold spaces.
            typeName(form, line, step.section(QLatin1Char(' '), 2));
        } else {
            bool question = false;
            removeAnswering(form, step == QLatin1String("keep") ? QMessageBox::No : QMessageBox::Yes,
                            &question);
            // Counts only the removes that actually asked, for comparison with `questions`.
            asked += question ? 1 : 0;
        }
    }
    QCOMPARE(asked, questions);
    const vantorel::ScreenFeedback::SpecializationVisit visit = form.GetVisit();
    QCOMPARE(visit.count, static_cast<int16_t>(countAfter));
    QCOMPARE(visit.names, namesAfter);
    // The table shows exactly countAfter rows, no more.
    QCOMPARE(names(form)->rowCount(), countAfter);
    QCOMPARE(titleLine(form), QStringLiteral("Specializations for Fencing: %1").arg(countAfter));
}

void SpecialFormTest::nameList_growsToAFewLinesThenScrolls()
{
    vantorel::SpecialForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Button places are recorded once, before any names are added, and must not move as the list
    // grows.
    const auto placesOfTheButtons = [&] {
        return QList<QRect>{button(form, "RemoveButton")->geometry(), button(form, "AddButton")->geometry(),
                            button(form, "CloseButton")->geometry()};
    };
    const QList<QRect> places = placesOfTheButtons();
    int lastHeight = 0;
    // Up to 6 lines, the dialog grows with each count but stays fixed-size, and the list sits
    // below Close.
    for (const int count : {0, 1, 2, 6}) {
        form.SetVisit("Fencing", {static_cast<int16_t>(count), {}});
        // No list is shown at a count of 0.
        QCOMPARE(names(form)->isVisible(), count > 0);
        QVERIFY2(form.height() > lastHeight, qPrintable(QString::number(count)));
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QCOMPARE(placesOfTheButtons(), places);
        lastHeight = form.height();
        if (count > 0) {
            QVERIFY(names(form)->geometry().top() > button(form, "CloseButton")->geometry().bottom());
            // One turn of the event loop lets the list lay itself out before its scroll range is
            // read. At these counts every line fits, so the range is 0.
            QTest::qWait(0);
            QCOMPARE(names(form)->verticalScrollBar()->maximum(), 0);
        }
    }
    // Past a few lines the dialog stays as it is and the list scrolls, for
    // the largest count too.
    for (const int count : {7, 40, 32767}) {
        // From 7 lines on, the height stays at the 6-line height and a scroll range appears. Even
        // at 32767 all rows are still there.
        form.SetVisit("Fencing", {static_cast<int16_t>(count), {}});
        QCOMPARE(form.height(), lastHeight);
        QTRY_VERIFY(names(form)->verticalScrollBar()->maximum() > 0);
        QCOMPARE(names(form)->rowCount(), count);
    }
    const QStringList faults = layoutfaults::LayoutFaults(&form);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    // Back to no specializations: the dialog as small as ever.
    form.SetVisit("Fencing", {0, {}});
    // At 0 the dialog returns to its fixed size of 265 by 120.
    QCOMPARE(form.size(), QSize(265, 120));
}

void SpecialFormTest::windowFeedback_givesTheNamesBack()
{
    QWidget window;
    window.resize(400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // WindowFeedback runs the dialog over `window` and returns what the dialog held when it ended.
    vantorel::WindowFeedback feedback(window);
    bool answered = false;
    QTimer::singleShot(0, &window, [&] {
        // If no SpecialForm is the active modal widget when the timer fires, nothing is done and
        // `answered` stays false.
        auto* form = qobject_cast<vantorel::SpecialForm*>(QApplication::activeModalWidget());
        if (form == nullptr) {
            return;
        }
        answered = true;
        QTest::mouseClick(button(*form, "AddButton"), Qt::LeftButton);
        // Sabre goes on index 1, the added line, while the start name Rapier stays on index 0.
        typeName(*form, 1, QStringLiteral("Sabre"));
        QTest::mouseClick(button(*form, "AddButton"), Qt::LeftButton);
        // Still typing when the window's close control ends the visit.
        QTableWidget* list = names(*form);
        list->setCurrentCell(2, 0);
        list->edit(list->model()->index(2, 0));
        QTest::keyClicks(list->viewport()->findChild<QLineEdit*>(), QStringLiteral("Foil"));
        form->close();
    });
    const vantorel::ScreenFeedback::SpecializationVisit visit =
        feedback.RunNamedSpecializationDialog("Fencing", {1, {"Rapier"}});
    QVERIFY(answered);
    QCOMPARE(visit.count, int16_t{3});
    // Foil is among the names although it was never committed, so an edit still open when the
    // dialog closes is kept.
    QCOMPARE(visit.names, (Names{"Rapier", "Sabre", "Foil"}));
}

QTEST_MAIN(SpecialFormTest)
#include "specialform_test.moc"

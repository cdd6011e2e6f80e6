#include "layoutfaults.h"
#include "ui/specialform.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <cstdint>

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

  private:
    static QPushButton* button(const vantorel::SpecialForm& form, const char* name)
    {
        return form.findChild<QPushButton*>(QLatin1String(name));
    }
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
    QVERIFY(!(form.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(form.minimumSize(), QSize(265, 120));
    QCOMPARE(form.maximumSize(), QSize(265, 120));
}

void SpecialFormTest::opening_focusesCloseAndHasNoDefaultButton()
{
    QWidget owner;
    owner.resize(400, 300);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    vantorel::SpecialForm form(&owner);
    form.SetValues("Melee", 0);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // Centred over its owner.
    const QPoint offCentre = form.geometry().center() - owner.geometry().center();
    QVERIFY2(offCentre.manhattanLength() <= 2,
             qPrintable(QDebug::toString(form.geometry()) + QStringLiteral(" over ") +
                        QDebug::toString(owner.geometry())));

    QCOMPARE(form.focusWidget(), button(form, "CloseButton"));
    QWidget* next = button(form, "CloseButton")->nextInFocusChain();
    QCOMPARE(next, button(form, "RemoveButton"));
    QCOMPARE(next->nextInFocusChain(), button(form, "AddButton"));

    for (const char* name : {"CloseButton", "RemoveButton", "AddButton"}) {
        QVERIFY2(!button(form, name)->isDefault(), name);
        QVERIFY2(!button(form, name)->autoDefault(), name);
    }
    // Enter on the dialog must neither add, remove nor close.
    QTest::keyClick(form.focusWidget(), Qt::Key_Return);
    QVERIFY(form.isVisible());
    QCOMPARE(form.GetValues(), int16_t{0});
}

void SpecialFormTest::layout_noTextCutAndNoOverlap()
{
    vantorel::SpecialForm form;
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
    QTest::newRow("remove from 1 twice stops at 0") << 1 << "RR" << 0;
    QTest::newRow("add and remove cancel") << 2 << "ARA" << 3;
    QTest::newRow("add at the 16-bit top holds") << 32767 << "A" << 32767;
}

void SpecialFormTest::buttons_countAndRetitle()
{
    QFETCH(int, start);
    QFETCH(QString, clicks);
    QFETCH(int, count);

    vantorel::SpecialForm form;
    form.SetValues("Melee", static_cast<int16_t>(start));
    QCOMPARE(titleLine(form), QStringLiteral("Specializations for Melee: %1").arg(start));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    for (QChar c : clicks) {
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
    QTimer::singleShot(0, &form, [&] {
        answered = QApplication::activeModalWidget() == &form;
        for (QChar c : clicks) {
            QTest::mouseClick(button(form, c == QLatin1Char('A') ? "AddButton" : "RemoveButton"),
                              Qt::LeftButton);
        }
        if (byCloseControl) {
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

    form.SetValues("Stealth", 0);
    QCOMPARE(titleLine(form), QStringLiteral("Specializations for Stealth: 0"));
    QCOMPARE(form.GetValues(), int16_t{0});
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.focusWidget(), button(form, "CloseButton"));
}

QTEST_MAIN(SpecialFormTest)
#include "specialform_test.moc"

// A refused click seen and read out, not only heard: the note beside the
// control, what screen readers are told, and when it goes.

#include "ui/widgets/refusalnotice.h"

#include <QAccessible>
#include <QPushButton>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// Counts the times a widget is shown.
class ShowCounter final : public QObject {
  public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        shows += event->type() == QEvent::Show ? 1 : 0;
        return false;
    }
    int shows = 0;
};

const QString kReason = QStringLiteral("Cannot raise Agility to 4: needs 9 attribute points, 5 left");

} // namespace

class RefusalNoticeTest final : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void reason_standsBesideTheControlInsideTheHost_data();
    void reason_standsBesideTheControlInsideTheHost();
    void screenReaders_meetANotificationThatAppears();
    void nextPress_endsItAndStillReachesItsTarget();
    void longerReasons_stayLonger();
    void wrappedReason_getsLinesOfEvenLength();

  private:
    std::unique_ptr<QWidget> m_host;
    QPushButton* m_top = nullptr;
    QPushButton* m_bottom = nullptr;
    QPushButton* m_right = nullptr;
    vantorel::RefusalNotice* m_notice = nullptr;
};

void RefusalNoticeTest::init()
{
    m_host = std::make_unique<QWidget>();
    m_host->resize(360, 240);
    m_top = new QPushButton(QStringLiteral("+"), m_host.get());
    m_top->setGeometry(20, 20, 17, 21);
    m_bottom = new QPushButton(QStringLiteral("+"), m_host.get());
    m_bottom->setGeometry(20, 215, 17, 21);
    m_right = new QPushButton(QStringLiteral("+"), m_host.get());
    m_right->setGeometry(335, 100, 17, 21);
    m_notice = new vantorel::RefusalNotice(m_host.get());
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
}

void RefusalNoticeTest::cleanup()
{
    m_host.reset();
}

void RefusalNoticeTest::reason_standsBesideTheControlInsideTheHost_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("side"); // below or above the control, or along the host's bottom

    QTest::newRow("room below") << "top"
                                << "below";
    QTest::newRow("no room below") << "bottom"
                                   << "above";
    QTest::newRow("at the right edge") << "right"
                                       << "below";
    QTest::newRow("no control") << ""
                                << "bottom";
}

void RefusalNoticeTest::reason_standsBesideTheControlInsideTheHost()
{
    QFETCH(QString, control);
    QFETCH(QString, side);
    QPushButton* near = control == QLatin1String("top")      ? m_top
                        : control == QLatin1String("bottom") ? m_bottom
                        : control == QLatin1String("right")  ? m_right
                                                             : nullptr;
    m_notice->showReason(kReason, near);

    QVERIFY(m_notice->isVisible());
    QCOMPARE(m_notice->text(), kReason);
    const QRect notice = m_notice->geometry();
    QVERIFY2(m_host->rect().contains(notice), qPrintable(QDebug::toString(notice)));
    if (side == QLatin1String("below")) {
        QVERIFY(notice.top() > near->geometry().bottom());
        QVERIFY(notice.top() - near->geometry().bottom() < 6);
    } else if (side == QLatin1String("above")) {
        QVERIFY(notice.bottom() < near->geometry().top());
    } else {
        QCOMPARE(notice.bottom(), m_host->rect().bottom());
    }
    // Every word can be read: the wrapped text fits the note.
    QVERIFY(m_notice->heightForWidth(m_notice->width()) <= m_notice->height());
    QVERIFY(m_notice->width() <= 300);
    // It neither takes the focus nor a click meant for what it covers.
    QCOMPARE(m_notice->focusPolicy(), Qt::NoFocus);
    QVERIFY(m_notice->testAttribute(Qt::WA_TransparentForMouseEvents));
}

void RefusalNoticeTest::screenReaders_meetANotificationThatAppears()
{
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(m_notice);
    QVERIFY(item);
    QCOMPARE(item->role(), QAccessible::Notification);

    // A notification is read out when it appears (Qt tells assistive tools as
    // it shows the widget; the offscreen platform has none to tell, so count
    // the showing). The same reason twice must be read out twice.
    ShowCounter counter;
    m_notice->installEventFilter(&counter);
    for (int k = 1; k <= 2; ++k) {
        m_notice->showReason(kReason, m_top);
        QCOMPARE(item->text(QAccessible::Name), kReason);
        QCOMPARE(counter.shows, k);
    }
}

void RefusalNoticeTest::nextPress_endsItAndStillReachesItsTarget()
{
    QSignalSpy clicks(m_right, &QPushButton::clicked);
    m_notice->showReason(kReason, m_top);
    QTest::mouseClick(m_right, Qt::LeftButton);
    QVERIFY(!m_notice->isVisible());
    QCOMPARE(clicks.count(), 1);

    m_notice->showReason(kReason, m_top);
    QVERIFY(m_notice->isVisible());
    QTest::keyClick(m_host.get(), Qt::Key_Tab);
    QVERIFY(!m_notice->isVisible());
}

// A reason too long for one line is wrapped at the narrowest width that
// needs no more lines than the widest would: no word left alone at the end.
void RefusalNoticeTest::wrappedReason_getsLinesOfEvenLength()
{
    const QString reason = kReason + QStringLiteral(", and Agility is what Fencing and Climbing need");
    m_notice->showReason(reason, m_top);

    const int width = m_notice->width();
    QVERIFY2(m_notice->heightForWidth(width) > m_notice->heightForWidth(10000), "the reason wraps");
    QCOMPARE(m_notice->heightForWidth(300), m_notice->heightForWidth(width));
    QVERIFY2(m_notice->heightForWidth(width - 8) > m_notice->heightForWidth(width),
             qPrintable(QStringLiteral("%1 px wide could be narrower").arg(width)));
}

void RefusalNoticeTest::longerReasons_stayLonger()
{
    const int shortest = vantorel::RefusalNotice::displayMilliseconds(QStringLiteral("No."));
    QVERIFY(shortest >= 2500);
    QVERIFY(vantorel::RefusalNotice::displayMilliseconds(kReason) > shortest);
    QCOMPARE(vantorel::RefusalNotice::displayMilliseconds(QString(1000, QLatin1Char('x'))), 10000);

    // Left alone, it goes by itself.
    m_notice->showReason(QStringLiteral("No."), m_top);
    QVERIFY(m_notice->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!m_notice->isVisible(), shortest + 2000);
}

QTEST_MAIN(RefusalNoticeTest)
#include "refusalnotice_test.moc"

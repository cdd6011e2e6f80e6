// The program's icon: every size a desktop asks for comes out no larger than
// asked and never blank; where a PNG of that size exists, as that PNG.

#include "ui/programicon.h"

#include <QImage>
#include <QPixmap>
#include <QtTest>

class ProgramIconTest final : public QObject {
    Q_OBJECT

  private slots:
    void sizes_data();
    void sizes();
};

void ProgramIconTest::sizes_data()
{
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("given");
    QTest::addColumn<QString>("file"); // the PNG shown as it is, if any

    QTest::newRow("the smallest file") << 16 << 16 << ":/icons/16.png";
    QTest::newRow("between two files, scaled down") << 24 << 24 << QString();
    QTest::newRow("a file's own size") << 64 << 64 << ":/icons/64.png";
    QTest::newRow("just above a file") << 65 << 65 << QString();
    QTest::newRow("the largest file") << 128 << 128 << ":/icons/128.png";
    QTest::newRow("beyond the largest, not scaled up") << 256 << 128 << ":/icons/128.png";
}

void ProgramIconTest::sizes()
{
    QFETCH(int, asked);
    QFETCH(int, given);
    QFETCH(QString, file);

    const QIcon icon = vantorel::ProgramIcon();
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.availableSizes(),
             QList<QSize>({QSize(16, 16), QSize(32, 32), QSize(64, 64), QSize(128, 128)}));
    QCOMPARE(icon.actualSize(QSize(asked, asked)), QSize(given, given));
    const QImage picture = icon.pixmap(QSize(asked, asked)).toImage();
    QCOMPARE(picture.size(), QSize(given, given));
    // The die's face is drawn in the middle, whatever the size.
    QVERIFY(qAlpha(picture.pixel(given / 2, given / 2)) > 0);
    if (!file.isEmpty()) {
        QCOMPARE(picture, QImage(file).convertToFormat(picture.format()));
    }
}

QTEST_MAIN(ProgramIconTest)
#include "programicon_test.moc"

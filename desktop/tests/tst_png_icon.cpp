// An icon read from one PNG file per size holds each size with that file's pixels, read as PNG
// even where the name would not say so.
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "desktop/png_icon.h"

class PngIconTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;

    // A square of one colour, written as PNG to a file named without the suffix.
    void write(int size, QColor colour) {
        QImage image(size, size, QImage::Format_ARGB32);
        image.fill(colour);
        QVERIFY(image.save(m_folder.filePath(QStringLiteral("icon-%1").arg(size)), "png"));
    }

private Q_SLOTS:
    void eachSizeWithItsPixels() {
        QVERIFY(m_folder.isValid());
        write(16, Qt::red);
        write(32, Qt::blue);
        const QIcon icon = desktop::pngIcon(m_folder.filePath(QStringLiteral("icon-%1")), {16, 32});
        QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}}));
        QCOMPARE(icon.pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::red));
        QCOMPARE(icon.pixmap(32).toImage().pixelColor(16, 16), QColor(Qt::blue));
    }
};

QTEST_MAIN(PngIconTest)
#include "tst_png_icon.moc"

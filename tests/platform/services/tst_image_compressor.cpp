#include "support/test_registry.h"

#include "task_outcome.h"

#include "platform/services/desktop_image_compressor.h"

#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace platform::services;

class ImageCompressorTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;

    QString writeImage(const QString& name, QSize size, bool transparent = false) {
        QImage image(size, transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        image.fill(transparent ? Qt::transparent : Qt::darkCyan);
        if (transparent) {
            QPainter painter(&image);
            painter.fillRect(0, 0, size.width() / 2, size.height(), Qt::red);
        }
        const QString path = dir_.filePath(name);
        image.save(path, "PNG");
        return path;
    }

private slots:
    void scalesDownToFitKeepingShape_data() {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("limit");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("wide photo") << QSize(1600, 1200) << QSize(800, 800) << QSize(800, 600);
        QTest::newRow("tall photo") << QSize(500, 1500) << QSize(960, 540) << QSize(180, 540);
        QTest::newRow("small stays") << QSize(400, 300) << QSize(1920, 1920) << QSize(400, 300);
        QTest::newRow("exactly the limit") << QSize(640, 360) << QSize(640, 360) << QSize(640, 360);
        QTest::newRow("one side over") << QSize(2000, 500) << QSize(1000, 1000) << QSize(1000, 250);
    }
    void scalesDownToFitKeepingShape() {
        QFETCH(QSize, source);
        QFETCH(QSize, limit);
        QFETCH(QSize, expected);
        ImageCompressRequest request;
        request.sourcePath = writeImage(QStringLiteral("in.png"), source);
        request.targetPath = dir_.filePath(QStringLiteral("out/photo.jpg"));
        request.maxWidth = limit.width();
        request.maxHeight = limit.height();

        const auto written = DesktopImageCompressor::compressNow(request);
        QCOMPARE(written, std::optional(request.targetPath));
        QImageReader reader(request.targetPath);
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        QCOMPARE(reader.size(), expected);
    }

    void transparencyBecomesWhite() {
        ImageCompressRequest request;
        request.sourcePath = writeImage(QStringLiteral("alpha.png"), {100, 100}, true);
        request.targetPath = dir_.filePath(QStringLiteral("alpha.jpg"));
        QVERIFY(DesktopImageCompressor::compressNow(request).has_value());
        const QImage out(request.targetPath);
        const QColor clear = out.pixelColor(90, 50);
        const QColor painted = out.pixelColor(10, 50);
        QVERIFY2(clear.lightness() > 240, qPrintable(clear.name()));
        QVERIFY2(painted.red() > 200 && painted.green() < 60, qPrintable(painted.name()));
    }

    void lowerQualityGivesSmallerFile() {
        QImage noise(400, 300, QImage::Format_RGB32);
        QRandomGenerator random(7);
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x)
                noise.setPixel(x, y, random.generate() | 0xff000000u);
        const QString source = dir_.filePath(QStringLiteral("noise.png"));
        QVERIFY(noise.save(source));

        ImageCompressRequest request{source, dir_.filePath(QStringLiteral("q10.jpg")), 10};
        QVERIFY(DesktopImageCompressor::compressNow(request).has_value());
        ImageCompressRequest better{source, dir_.filePath(QStringLiteral("q95.jpg")), 95};
        QVERIFY(DesktopImageCompressor::compressNow(better).has_value());
        QVERIFY(QFileInfo(request.targetPath).size() < QFileInfo(better.targetPath).size());
    }

    void unreadableSourceOrUnwritableTargetGivesNothing_data() {
        QTest::addColumn<bool>("goodSource");
        QTest::addColumn<bool>("goodTarget");
        QTest::newRow("missing source") << false << true;
        QTest::newRow("target under a file") << true << false;
    }
    void unreadableSourceOrUnwritableTargetGivesNothing() {
        QFETCH(bool, goodSource);
        QFETCH(bool, goodTarget);
        ImageCompressRequest request;
        request.sourcePath = goodSource ? writeImage(QStringLiteral("ok.png"), {10, 10})
                                        : dir_.filePath(QStringLiteral("none.png"));
        const QString blocker = writeImage(QStringLiteral("blocker.png"), {1, 1});
        request.targetPath = goodTarget ? dir_.filePath(QStringLiteral("t.jpg"))
                                        : blocker + QStringLiteral("/t.jpg");
        QVERIFY(!DesktopImageCompressor::compressNow(request).has_value());
    }

    void runsAsATask() {
        DesktopImageCompressor compressor;
        ImageCompressRequest request;
        request.sourcePath = writeImage(QStringLiteral("task.png"), {1200, 600});
        request.targetPath = dir_.filePath(QStringLiteral("task.jpg"));
        request.maxWidth = 600;
        request.maxHeight = 600;
        const auto outcome = testing_services::run(compressor.compressToJpeg(request));
        QVERIFY(outcome.succeeded());
        QCOMPARE(*outcome.value, std::optional(request.targetPath));
        QCOMPARE(QImageReader(request.targetPath).size(), QSize(600, 300));
    }
};

VELKORA_TEST(ImageCompressorTest)
#include "tst_image_compressor.moc"

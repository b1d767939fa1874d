/*
 * Checks how photos are shrunk, turned upright and written as JPEG files. Each test writes its own
 * source picture into a temporary folder, fills in a request and passes it to compressNow(), which
 * returns the target path, or nothing on failure. The result is then read back from disk to check
 * size, colours and metadata. Minimum and maximum bounds are tested apart because they choose the
 * scale differently. The last test runs the same work through the task interface.
 */
#include "support/test_registry.h"

#include "task_outcome.h"

#include "platform/services/desktop_image_compressor.h"

#include <QBuffer>
#include <QFile>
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
    // Shared by all tests of the class and removed with it. Data rows reuse the same file names
    // and overwrite the files of the row before.
    QTemporaryDir dir_;

    // Writes a PNG, which keeps colours exactly and can hold transparency. A transparent picture
    // gets a red left half, so one file has both painted and clear areas to check.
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

    // A JPEG whose stored picture has its upper left quarter red (the rest blue) and an Exif
    // orientation of 6: shown upright, it turns a quarter clockwise.
    QString writeRotatedJpeg(const QString& name, QSize stored) {
        QImage image(stored, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QPainter painter(&image);
        painter.fillRect(0, 0, stored.width() / 2, stored.height() / 2, Qt::red);
        // Painting has to end before the picture is encoded below.
        painter.end();
        QByteArray jpeg;
        {
            // The buffer writes into jpeg and lives only in this block, so it is closed before
            // bytes are inserted into the array.
            QBuffer buffer(&jpeg);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "JPEG", 90);
        }
        // APP1 "Exif": big-endian TIFF header, one IFD entry (0x0112 orientation, SHORT, 1, 6).
        const QByteArray tiff = QByteArray::fromHex("4d4d002a00000008"
                                                    "0001"
                                                    "011200030000000100060000"
                                                    "00000000");
        // The size is given because the text contains zero bytes; without it the array would end
        // at the first of them.
        const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
        QByteArray app1 = QByteArray::fromHex("ffe1");
        // A JPEG segment length counts its own two bytes but not the marker. Here the payload is 6
        // + 26 = 32 bytes, so the length is 34, written with the high byte first as 0 and 34.
        const int length = static_cast<int>(payload.size()) + 2;
        app1.append(static_cast<char>(length >> 8));
        app1.append(static_cast<char>(length & 0xff));
        app1.append(payload);
        jpeg.insert(2, app1); // right after the start-of-image marker
        const QString path = dir_.filePath(name);
        QFile file(path);
        // A helper that returns a path cannot use the QVERIFY macros, which return without a
        // value, so a failed write stops the whole run.
        if (!file.open(QIODevice::WriteOnly) || file.write(jpeg) != jpeg.size())
            qFatal("cannot write the rotated JPEG");
        return path;
    }

private slots:
    // Minimum bounds only shrink, keeping the aspect, until one side meets its bound.
    void minimumBoundsScaleDownOnly_data() {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QSize>("expected");
        // The larger of the two ratios decides: 1920/4000 is 0.48 and 1920/3000 is 0.64, so the
        // picture is scaled by 0.64 to 2560 x 1920. Neither side falls below its minimum.
        QTest::newRow("landscape") << QSize(4000, 3000) << QSize(1920, 1920) << QSize(2560, 1920);
        QTest::newRow("portrait") << QSize(1500, 3000) << QSize(1200, 1200) << QSize(1200, 2400);
        QTest::newRow("smaller than the bounds stays")
            << QSize(1000, 800) << QSize(1920, 1920) << QSize(1000, 800);
        // The ratios are 0.64 and 3.2. The larger is above 1 and would enlarge the picture, so it
        // is left as it is.
        QTest::newRow("one side below stays")
            << QSize(3000, 600) << QSize(1920, 1920) << QSize(3000, 600);
        QTest::newRow("exactly the bounds")
            << QSize(1920, 1920) << QSize(1920, 1920) << QSize(1920, 1920);
    }
    void minimumBoundsScaleDownOnly() {
        QFETCH(QSize, source);
        QFETCH(QSize, minimum);
        QFETCH(QSize, expected);
        ImageCompressRequest request;
        request.sourcePath = writeImage(QStringLiteral("min.png"), source);
        request.targetPath = dir_.filePath(QStringLiteral("min.jpg"));
        request.minWidth = minimum.width();
        request.minHeight = minimum.height();
        QCOMPARE(DesktopImageCompressor::compressNow(request), std::optional(request.targetPath));
        QCOMPARE(QImageReader(request.targetPath).size(), expected);
    }

    void turnsThePhotoUprightAndDropsTheTag() {
        ImageCompressRequest request;
        request.sourcePath = writeRotatedJpeg(QStringLiteral("camera.jpg"), {4000, 3000});
        // Makes sure that Qt really reads the inserted tag; otherwise the checks below would be
        // testing an ordinary photo.
        QCOMPARE(QImageReader(request.sourcePath).transformation(),
                 QImageIOHandler::TransformationRotate90);
        request.targetPath = dir_.filePath(QStringLiteral("upright.jpg"));
        request.quality = 60;
        request.minWidth = 1920;
        request.minHeight = 1920;
        QCOMPARE(DesktopImageCompressor::compressNow(request), std::optional(request.targetPath));

        QImageReader reader(request.targetPath);
        QCOMPARE(reader.transformation(), QImageIOHandler::TransformationNone);
        const QImage out = reader.read();
        QCOMPARE(out.size(), QSize(1920, 2560)); // upright 3000 x 4000 scaled by 0.64
        // The stored upper left quarter now lies upper right.
        QCOMPARE(QColor(out.pixel(1440, 640)).red() > 200, true);
        // In the 1920 x 2560 result the red quarter covers x from 960 and y up to 1280. The two
        // points are the centres of the upper quarters, far from any edge, and the limit of 200
        // leaves room for JPEG losses.
        QCOMPARE(QColor(out.pixel(480, 640)).blue() > 200, true);
        QFile written(request.targetPath);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // The pixels are already turned, so a tag left in the file would make viewers turn the
        // picture a second time.
        QVERIFY(!written.readAll().contains("Exif"));
    }

    void scalesDownToFitKeepingShape_data() {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("limit");
        QTest::addColumn<QSize>("expected");
        // With maximum bounds the smaller ratio decides, so that both sides fit: 800/1600 is 0.5
        // and 800/1200 is about 0.67, which gives 800 x 600.
        QTest::newRow("wide photo") << QSize(1600, 1200) << QSize(800, 800) << QSize(800, 600);
        QTest::newRow("tall photo") << QSize(500, 1500) << QSize(960, 540) << QSize(180, 540);
        QTest::newRow("small stays") << QSize(400, 300) << QSize(1920, 1920) << QSize(400, 300);
        QTest::newRow("exactly the limit") << QSize(640, 360) << QSize(640, 360) << QSize(640, 360);
        // One side over its limit is enough to shrink the picture, by 0.5 here. With minimum
        // bounds a picture of this shape would stay as it is.
        QTest::newRow("one side over") << QSize(2000, 500) << QSize(1000, 1000) << QSize(1000, 250);
    }
    void scalesDownToFitKeepingShape() {
        QFETCH(QSize, source);
        QFETCH(QSize, limit);
        QFETCH(QSize, expected);
        ImageCompressRequest request;
        request.sourcePath = writeImage(QStringLiteral("in.png"), source);
        // The test does not create the subfolder "out", so the compressor has to make it before
        // writing.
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
        // The source is red up to x = 50 and clear beyond. Both points lie 40 pixels from that
        // border, out of reach of JPEG blurring. JPEG has no transparency, so clear pixels need a
        // background colour.
        const QColor clear = out.pixelColor(90, 50);
        const QColor painted = out.pixelColor(10, 50);
        QVERIFY2(clear.lightness() > 240, qPrintable(clear.name()));
        QVERIFY2(painted.red() > 200 && painted.green() < 60, qPrintable(painted.name()));
    }

    void lowerQualityGivesSmallerFile() {
        QImage noise(400, 300, QImage::Format_RGB32);
        // The fixed seed gives the same picture in every run. Noise compresses badly, so the
        // quality setting makes a clear difference in file size.
        QRandomGenerator random(7);
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x)
                noise.setPixel(x, y, random.generate() | 0xff000000u);
        const QString source = dir_.filePath(QStringLiteral("noise.png"));
        QVERIFY(noise.save(source));

        // The values are assigned by position: source, target, then quality. A change in the order
        // of the request's fields would change their meaning here.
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
        // An image file stands where the target's folder would have to be, so the folder cannot be
        // made.
        const QString blocker = writeImage(QStringLiteral("blocker.png"), {1, 1});
        request.targetPath = goodTarget ? dir_.filePath(QStringLiteral("t.jpg"))
                                        : blocker + QStringLiteral("/t.jpg");
        // Both failures are reported as an empty result and not as an exception.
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
        // There are two layers here: the outer optional is filled because the task did not throw,
        // and the inner one is the compressor's own answer, which would be empty if the picture
        // could not be read or written.
        QCOMPARE(*outcome.value, std::optional(request.targetPath));
        QCOMPARE(QImageReader(request.targetPath).size(), QSize(600, 300));
    }
};

VELKORA_TEST(ImageCompressorTest)
#include "tst_image_compressor.moc"

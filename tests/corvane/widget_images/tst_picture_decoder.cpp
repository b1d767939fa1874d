// A picture from outside is decoded at the size it is shown: the aspect kept, covering or inside
// the box times the device pixel ratio, never larger than the picture itself.
#include "support/test_registry.h"

#include "corvane/utils/picture_decoder.h"

#include <QBuffer>
#include <QTest>

using corvane::PictureDecoder;

class PictureDecoderTest : public QObject {
    Q_OBJECT
private slots:
    void decodedSizes_data() {
        QTest::addColumn<QSize>("own");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<bool>("cover");
        QTest::addColumn<QSize>("decoded");
        // Covering a square box with a square picture leaves nothing over, so the result is the
        // box itself.
        QTest::newRow("square thumbnail")
            << QSize(5500, 5500) << QSize(48, 48) << 1.0 << true << QSize(48, 48);
        // The ratio is applied to the box before fitting: 48 times 2.0 gives 96 on each side.
        QTest::newRow("high density")
            << QSize(5500, 5500) << QSize(48, 48) << 2.0 << true << QSize(96, 96);
        // Covering takes the larger of the two scales, 100/4000 and 100/2000, so 0.05 gives 200 by
        // 100 and the width runs past the box.
        QTest::newRow("cover keeps the shorter side")
            << QSize(4000, 2000) << QSize(100, 100) << 1.0 << true << QSize(200, 100);
        // Containing takes the smaller scale, 0.025, which gives 100 by 50.
        QTest::newRow("contain keeps the longer side")
            << QSize(4000, 2000) << QSize(100, 100) << 1.0 << false << QSize(100, 50);
        // The box becomes 120 by 80 at ratio 2.0, which would mean enlarging 20 times; the
        // picture's own size is the upper limit.
        QTest::newRow("smaller than its box")
            << QSize(6, 4) << QSize(60, 40) << 2.0 << true << QSize(6, 4);
        // A default QSize is invalid, and that stands for no limit.
        QTest::newRow("no box") << QSize(800, 600) << QSize() << 1.0 << true << QSize(800, 600);
        // The scale is 0.001, so the height of 1 would round to 0, and an image with a zero side
        // is null.
        QTest::newRow("a sliver stays a pixel wide")
            << QSize(10000, 1) << QSize(10, 10) << 1.0 << false << QSize(10, 1);
    }
    void decodedSizes() {
        QFETCH(QSize, own);
        QFETCH(QSize, box);
        QFETCH(qreal, ratio);
        QFETCH(bool, cover);
        QFETCH(QSize, decoded);
        const auto fit = cover ? PictureDecoder::Fit::Cover : PictureDecoder::Fit::Contain;
        QCOMPARE(PictureDecoder::decodedSize(own, box, ratio, fit), decoded);
    }

    // What is decoded is the picture, at that size; bytes that are no picture give nothing.
    void decodesAtTheShownSize() {
        QImage source(640, 480, QImage::Format_RGB32);
        source.fill(Qt::darkGreen);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        // The buffer has no file name to take a format from, so the save names JPEG itself.
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(source.save(&buffer, "JPEG"));
        const QImage shown =
            PictureDecoder::decode(jpeg, QSize(64, 64), 1.0, PictureDecoder::Fit::Contain);
        // The smaller scale is 64/640 = 0.1, hence 48 for the height.
        QCOMPARE(shown.size(), QSize(64, 48));
        // This is the size of the stored picture, whatever size it was decoded at.
        QCOMPARE(PictureDecoder::pictureSize(jpeg), QSize(640, 480));
        QVERIFY(PictureDecoder::decode("no picture", QSize(64, 64), 1.0, PictureDecoder::Fit::Cover)
                    .isNull());
    }
};

VELKORA_TEST(PictureDecoderTest)
#include "tst_picture_decoder.moc"

// The cropper, offscreen: the frame dragged with the mouse and nudged with the keys, Enter
// writes the framed pixels as a JPEG of the frame's shape, Esc gives nothing and writes nothing.
#include "support/test_registry.h"

#include "corvane/utils/imageshandler/square_crop_dialog.h"
#include "platform/async/fake_clock.h"
#include "platform/async/scoped_clock.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/services/services.h"
#include "platform/ui/overlay_host.h"

#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>

#include <cmath>

using corvane::SquareCropDialog;

namespace {

// Each pixel tells where it lies: red grows to the right, green downwards.
QImage gradient() {
    // The size fixes the numbers the tests expect: the largest square is 400 and leaves 200 pixels
    // of width to share.
    QImage image(600, 400, QImage::Format_RGB32);
    // Scaled so that the last column and the last row reach 255. A level of red is thus a little
    // over two pixels wide, and a level of green about one and a half pixels high.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 255 / 599, y * 255 / 399, 90));
    return image;
}

// Stores how a crop ended in two layers: the outer optional is filled once the crop has finished,
// the inner one holds the path, or nothing if it was given up. The path is taken by value so the
// coroutine owns its copy; window and out are plain pointers and must outlive it.
QCoro::Task<> cropInto(QString path, QWidget* window, std::optional<std::optional<QString>>* out) {
    auto cropping = SquareCropDialog::crop(path, window);
    std::optional<QString> cropped = co_await cropping;
    *out = cropped;
}

// Several rounds, because handling one event can post another, and both opening the dialog and
// finishing the crop go through the event loop.
void settle() {
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

} // namespace

class SquareCropDialogTest : public QObject {
    Q_OBJECT
private:
    platform::services::FakeServices fakes;
    QString sourcePath;

    // Finished crops are written to the cache folder, so an empty list means that nothing was
    // written.
    [[nodiscard]] QStringList cacheFiles() const {
        return QDir(fakes.desktopPaths->cacheDirectory()).entryList(QDir::Files);
    }

private slots:
    void init() {
        fakes = platform::services::Services::installFakes();
        sourcePath = fakes.desktopPaths->temporaryDirectory() + QStringLiteral("/photo.png");
        // PNG is lossless, so the picture the dialog loads has exactly the pixels of gradient().
        QVERIFY(gradient().save(sourcePath, "PNG"));
    }

    void dragNudgeAndEnterGiveTheFramedPixels() {
        // Declared before the window so that both clocks outlive it: locals are destroyed in
        // reverse order.
        platform::async::FakeClock clock;
        platform::async::ScopedClock scoped(clock);
        QMainWindow window;
        auto* overlays = platform::ui::OverlayHost::install(&window);
        window.resize(480, 800);
        window.show();
        std::optional<std::optional<QString>> outcome;
        // The task is held for the rest of the test while the dialog waits for input; settle()
        // lets the dialog open.
        auto driver = cropInto(sourcePath, &window, &outcome);
        settle();
        auto* dialog = qobject_cast<SquareCropDialog*>(overlays->topModalContent());
        QVERIFY(dialog != nullptr);
        // The frame is measured in pixels of the picture, not of the screen: 600 wide less 400
        // leaves 200, so 100 on either side.
        QCOMPARE(dialog->frameRect(), QRect(100, 0, 400, 400)); // square from the start
        QCOMPARE(dialog->doneButton()->text(), QStringLiteral("Done"));
        QCOMPARE(dialog->cancelButton()->text(), QStringLiteral("Cancel"));

        // Two presses take 32 pixels off both sides, which also gives the frame room to move up
        // and down.
        QTest::keyClick(dialog, Qt::Key_Minus);
        QTest::keyClick(dialog, Qt::Key_Minus);
        const QRect shrunk = dialog->frameRect();
        QCOMPARE(shrunk.width(), 368);
        QCOMPARE(shrunk.height(), 368);

        // Drag from the frame's middle 60 screen pixels left and 10 down.
        QWidget* canvas = dialog->canvas();
        const QRectF area = dialog->imageArea();
        // Screen pixels per picture pixel. Mouse positions are on the canvas, so a picture point
        // is multiplied by this and shifted by the area's corner.
        const qreal scale = area.width() / 600.0;
        const QPoint start = (area.topLeft() + QPointF(shrunk.center()) * scale).toPoint();
        QTest::mousePress(canvas, Qt::LeftButton, {}, start);
        QTest::mouseMove(canvas, start + QPoint(-30, 5));
        QTest::mouseMove(canvas, start + QPoint(-60, 10));
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, start + QPoint(-60, 10));
        const QRect dragged = dialog->frameRect();
        // The way back divides by the scale: at 0.75, a drag of 60 screen pixels moves the frame
        // by 80 picture pixels. Two pixels of slack cover rounding to whole pixels.
        QVERIFY2(std::abs(dragged.x() - (shrunk.x() - 60 / scale)) <= 2,
                 qPrintable(QStringLiteral("x %1 from %2").arg(dragged.x()).arg(shrunk.x())));
        QVERIFY2(std::abs(dragged.y() - (shrunk.y() + 10 / scale)) <= 2,
                 qPrintable(QStringLiteral("y %1 from %2").arg(dragged.y()).arg(shrunk.y())));
        // A drag that starts in the middle moves the frame and must not resize it.
        QCOMPARE(dragged.size(), shrunk.size());

        QTest::keyClick(dialog, Qt::Key_Right);
        QTest::keyClick(dialog, Qt::Key_Up);
        const QRect frame = dialog->frameRect();
        // An arrow key moves the frame by 8 picture pixels, whatever the scale.
        QCOMPARE(frame.topLeft(), dragged.topLeft() + QPoint(8, -8));

        QTest::keyClick(dialog, Qt::Key_Return);
        settle();
        // Two separate tests tell a crop that has not finished from one that finished without a
        // file.
        QVERIFY(outcome.has_value());
        QVERIFY(outcome->has_value());
        const QString written = **outcome;
        QVERIFY(written.startsWith(fakes.desktopPaths->cacheDirectory()));
        QImageReader reader(written);
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        const QImage out = reader.read();
        // The crop is written at the picture's own resolution, not at the size shown on screen.
        QCOMPARE(out.size(), frame.size());
        const QImage original = gradient();
        // Two points near opposite corners and one inside, so a shifted or stretched crop shows in
        // at least one of them.
        for (const QPoint at : {QPoint(5, 5), QPoint(frame.width() / 2, frame.height() / 3),
                                QPoint(frame.width() - 6, frame.height() - 6)}) {
            const QRgb got = out.pixel(at);
            const QRgb want = original.pixel(frame.topLeft() + at);
            // JPEG is lossy, hence the slack of 10 levels, about 23 pixels across or 16 down. Blue
            // is the same everywhere and would tell nothing.
            QVERIFY2(std::abs(qRed(got) - qRed(want)) <= 10 &&
                         std::abs(qGreen(got) - qGreen(want)) <= 10,
                     qPrintable(QStringLiteral("at %1,%2").arg(at.x()).arg(at.y())));
        }
        QCOMPARE(overlays->modalCount(), 0);
    }

    // A document photo (a PAN card, 1.58 : 1): the frame starts square with the ratio lock off,
    // so its corner drags it to the card's shape, and the file written keeps that shape. The
    // frame is never taller than wide, nor leaves the picture.
    void aDocumentFrameTakesTheDocumentsShape() {
        platform::async::FakeClock clock;
        platform::async::ScopedClock scoped(clock);
        // 632 by 400 is exactly 1.58 : 1.
        QImage card(632, 400, QImage::Format_RGB32);
        card.fill(Qt::darkCyan);
        const QString cardPath =
            fakes.desktopPaths->temporaryDirectory() + QStringLiteral("/pan.png");
        QVERIFY(card.save(cardPath, "PNG"));
        QMainWindow window;
        auto* overlays = platform::ui::OverlayHost::install(&window);
        window.resize(480, 800);
        window.show();
        std::optional<std::optional<QString>> outcome;
        auto driver = cropInto(cardPath, &window, &outcome);
        settle();
        auto* dialog = qobject_cast<SquareCropDialog*>(overlays->topModalContent());
        QVERIFY(dialog != nullptr);
        QVERIFY(!dialog->isRatioLocked());
        // The largest square again, centred: (632 - 400) / 2 = 116.
        QCOMPARE(dialog->frameRect(), QRect(116, 0, 400, 400));

        // Moved to the left edge, then the corner dragged right past the picture's edge.
        for (int i = 0; i < 20; ++i)
            QTest::keyClick(dialog, Qt::Key_Left);
        // Twenty presses ask for 160 pixels, but the frame had only 116 to go and stops at the
        // edge.
        QCOMPARE(dialog->frameRect().x(), 0);
        QWidget* canvas = dialog->canvas();
        const QRectF area = dialog->imageArea();
        const qreal scale = area.width() / 632.0;
        // QRect::bottomRight() is the last pixel inside the frame, here (399, 399), so the press
        // lands on the corner and resizes instead of moving.
        const QPoint corner =
            (area.topLeft() + QPointF(dialog->frameRect().bottomRight()) * scale).toPoint();
        QTest::mousePress(canvas, Qt::LeftButton, {}, corner);
        QTest::mouseMove(canvas, corner + QPoint(60, 0));
        // Far more than the 232 picture pixels left on the right, so the frame has to stop at the
        // picture's edge and not follow the mouse.
        QTest::mouseMove(canvas, corner + QPoint(400, 2));
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, corner + QPoint(400, 2));
        QCOMPARE(dialog->frameRect(), QRect(0, 0, 632, 400));

        // Narrowed with Shift and the arrow, the height follows down to a square, never taller.
        for (int i = 0; i < 40; ++i)
            QTest::keyClick(dialog, Qt::Key_Left, Qt::ShiftModifier);
        // Only the rule is tested, not an exact size, so the length of a key step may change
        // without breaking this.
        QVERIFY(dialog->frameRect().height() <= dialog->frameRect().width());
        // Asking for a frame taller than wide keeps the width and cuts the height down to it: 200
        // by 300 becomes 200 by 200.
        dialog->setFrameRect(QRect(0, 0, 200, 300));
        QCOMPARE(dialog->frameRect().size(), QSize(200, 200));
        // Back to the full card, since the next step writes whatever is framed.
        dialog->setFrameRect(QRect(0, 0, 632, 400));

        QTest::keyClick(dialog, Qt::Key_Return);
        settle();
        QVERIFY(outcome.has_value() && outcome->has_value());
        const QSize written = QImageReader(**outcome).read().size();
        QCOMPARE(written, QSize(632, 400));
        QVERIFY(std::abs(written.width() / double(written.height()) - 1.58) < 0.01);
    }

    // The header cropper: the frame keeps the 375:120 shape through resizing and the written
    // file has it; the bar shows the given title.
    void lockedAspectKeepsItsShape() {
        platform::async::FakeClock clock;
        platform::async::ScopedClock scoped(clock);
        QMainWindow window;
        auto* overlays = platform::ui::OverlayHost::install(&window);
        window.resize(480, 800);
        window.show();
        std::optional<std::optional<QString>> outcome;
        // A coroutine lambda without captures: the lambda object is gone at the end of this
        // statement while the coroutine still waits for the dialog, so all it needs is passed as
        // parameters, which the coroutine keeps.
        auto driver = [](QString path, QWidget* host,
                         std::optional<std::optional<QString>>* out) -> QCoro::Task<> {
            auto cropping = SquareCropDialog::cropWithAspect(
                path, QSize(375, 120), QStringLiteral("Crop Header Image"), host);
            std::optional<QString> cropped = co_await cropping;
            *out = cropped;
        }(sourcePath, &window, &outcome);
        settle();
        auto* dialog = qobject_cast<SquareCropDialog*>(overlays->topModalContent());
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("cropTitle"))->text(),
                 QStringLiteral("Crop Header Image"));
        // Height is width * 120 / 375, so a frame 600 wide must be 192 high. One pixel of slack
        // allows for rounding to whole pixels.
        const auto shapeHolds = [](const QRect& frame) {
            return std::abs(frame.width() * 120.0 / 375.0 - frame.height()) <= 1.0;
        };
        // The widest frame of the shape, centred.
        QCOMPARE(dialog->frameRect().width(), 600);
        QVERIFY(shapeHolds(dialog->frameRect()));
        QTest::keyClick(dialog, Qt::Key_Minus);
        QTest::keyClick(dialog, Qt::Key_Minus);
        // Shows that the keys did resize the frame; otherwise the shape test after it would pass
        // without proving anything.
        QVERIFY(dialog->frameRect().width() < 600);
        QVERIFY(shapeHolds(dialog->frameRect()));
        // One large step instead of small ones, to see that the shape does not drift.
        dialog->resizeFrameBy(-200);
        QVERIFY(shapeHolds(dialog->frameRect()));
        dialog->setFrameRect(QRect(0, 0, 900, 50)); // any asked size keeps the shape
        QVERIFY(shapeHolds(dialog->frameRect()));
        // The asked width of 900 is more than the picture's 600, so the frame must be cut to fit
        // as well as keep its shape.
        QVERIFY(QRect(0, 0, 600, 400).contains(dialog->frameRect()));
        // Read before Enter, because the dialog is not to be used once the crop has finished.
        const QRect frame = dialog->frameRect();
        QTest::keyClick(dialog, Qt::Key_Return);
        settle();
        QVERIFY(outcome.has_value() && outcome->has_value());
        QCOMPARE(QImageReader(**outcome).read().size(), frame.size());
    }

    void escapeAndCancelGiveNothing_data() {
        QTest::addColumn<bool>("byKey");
        // Both ways out run through the same checks, one row for the key and one for the button.
        QTest::newRow("Esc") << true;
        QTest::newRow("Cancel") << false;
    }
    void escapeAndCancelGiveNothing() {
        QFETCH(bool, byKey);
        QMainWindow window;
        auto* overlays = platform::ui::OverlayHost::install(&window);
        window.resize(480, 800);
        window.show();
        std::optional<std::optional<QString>> outcome;
        auto driver = cropInto(sourcePath, &window, &outcome);
        settle();
        auto* dialog = qobject_cast<SquareCropDialog*>(overlays->topModalContent());
        QVERIFY(dialog != nullptr);
        // The frame is moved first, so giving up is tested with a change already made.
        QTest::keyClick(dialog, Qt::Key_Right);
        if (byKey)
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        settle();
        // Giving up still finishes the crop: the outer optional is filled and the inner one is
        // empty. A caller that waits gets its answer instead of hanging.
        QVERIFY(outcome.has_value());
        QVERIFY(!outcome->has_value());
        QVERIFY(cacheFiles().isEmpty());
        QCOMPARE(overlays->modalCount(), 0);
    }

    // Neither case gets any input from the test, so both crops must finish by themselves.
    void unreadablePictureOrNoWindowGiveNothing() {
        QMainWindow window;
        platform::ui::OverlayHost::install(&window);
        std::optional<std::optional<QString>> outcome;
        auto driver =
            cropInto(fakes.desktopPaths->temporaryDirectory() + QStringLiteral("/none.png"),
                     &window, &outcome);
        settle();
        QVERIFY(outcome.has_value() && !outcome->has_value());
        // Emptied so that the first crop's answer cannot pass for the second one's.
        outcome.reset();
        // The picture is readable this time, but no overlay host is installed on this widget, so
        // there is nowhere to show the dialog.
        QWidget bare;
        auto second = cropInto(sourcePath, &bare, &outcome);
        settle();
        QVERIFY(outcome.has_value() && !outcome->has_value());
    }
};

VELKORA_TEST(SquareCropDialogTest)
#include "tst_square_crop_dialog.moc"

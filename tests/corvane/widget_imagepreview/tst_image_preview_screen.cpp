// The image preview: which content shows, the pick limits, the screen's own compression
// ladder, the PDF pick and the edit options, and picks that end after the screen closed.
#include "support/run_task.h"
#include "support/test_registry.h"

#include "corvane/utils/imageshandler/image_pipeline.h"
#include "corvane/widget/imagepreview/image_preview_screen.h"
#include "corvane/widget/imagepreview/zoomable_image_view.h"
#include "platform/async/fake_clock.h"
#include "platform/async/scoped_clock.h"
#include "platform/nav/navigator.h"
#include "platform/nav/navigator_host.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/services/services.h"
#include "platform/ui/overlay_host.h"
#include "platform/ui/toast_bar.h"

#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using corvane::ImagePipeline;
using corvane::ImagePreviewScreen;
using platform::services::FakeCompressStep;

Q_DECLARE_METATYPE(QList<FakeCompressStep>)
Q_DECLARE_METATYPE(ImagePreviewScreen::Content)

namespace {

// processEvents() alone does not run deleteLater() deletions posted outside a running event loop,
// so they are sent explicitly. Several rounds are made because handling one event can post the
// next.
void drain() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// A small application shell: a main window with a navigator on a root page and an overlay host for
// sheets and toasts. Tests that open the preview through ImagePreviewScreen::show() need it alive
// until they end.
struct Window {
    QMainWindow window;
    platform::nav::Navigator navigator;
    platform::ui::OverlayHost* overlays = nullptr;

    Window() {
        platform::nav::RouteEntry root;
        root.name = QStringLiteral("/");
        root.page = [](const platform::nav::RouteSettings&) {
            return new QLabel(QStringLiteral("root"));
        };
        navigator.setRoutes({root});
        // ImagePreviewScreen::show() receives only its parameters, so the navigator it pushes on
        // has to be the current one.
        navigator.makeCurrent();
        navigator.pushNamed(QStringLiteral("/"));
        window.setCentralWidget(navigator.host());
        overlays = platform::ui::OverlayHost::install(&window);
        window.resize(480, 800);
        window.show();
    }
    ~Window() {
        // setCentralWidget() made the main window the owner of the host. Taking it back ends that
        // before the members are destroyed, the navigator first and the window after it. The drain
        // then runs pending deletions while both still exist.
        window.takeCentralWidget();
        drain();
    }
    // No toast and an empty toast both give an empty string, so tests can compare with QString()
    // when none is expected.
    [[nodiscard]] QString toastText() const {
        return overlays->toast() != nullptr ? overlays->toast()->text() : QString();
    }
    // Null when the current page is not a preview, which is how a test sees that the screen has
    // closed.
    [[nodiscard]] ImagePreviewScreen* screen() const {
        return qobject_cast<ImagePreviewScreen*>(navigator.currentPage());
    }
};

} // namespace

// Each test starts with new fakes, a new clock and a cropper that this object answers. Some tests
// build the screen directly, others show it in a Window and go through clicks. Files are written
// to the fake temporary folder.
class ImagePreviewScreenTest : public QObject {
    Q_OBJECT
private:
    platform::services::FakeServices fakes;
    std::unique_ptr<platform::async::FakeClock> clock;
    // It refers to the clock above, so it must go first. The member order ensures that on
    // destruction, and cleanup() keeps the same order.
    std::unique_ptr<platform::async::ScopedClock> scopedClock;
    int cropCalls = 0;
    // The cropper reads this at the moment of the call, so a test can still change it after
    // init().
    std::optional<qint64> croppedBytes; // nothing: the user cancels the crop

    // Makes a file of an exact size without picture data, which is enough where only the size
    // counts and also serves as the file that cannot be decoded. A failed write aborts the run,
    // since size checks on a missing file would mean nothing.
    QString fileOf(const QString& name, qint64 bytes) {
        const QString path = fakes.desktopPaths->temporaryDirectory() + u'/' + name;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(bytes))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // Writes a real PNG, for the tests in which the preview has to decode what it shows.
    QString picture(const QString& name) {
        const QString path = fakes.desktopPaths->temporaryDirectory() + u'/' + name;
        QImage image(120, 80, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        image.save(path, "PNG");
        return path;
    }

private slots:
    void init() {
        fakes = platform::services::Services::installFakes();
        clock = std::make_unique<platform::async::FakeClock>();
        scopedClock = std::make_unique<platform::async::ScopedClock>(*clock);
        cropCalls = 0;
        // 102400 bytes lie below the 256000 that trigger compression, so a test that does not
        // change this gets its crop back uncompressed.
        croppedBytes = 100 * 1024;
        // The cropper replaces the interactive crop. It counts its calls and returns either a file
        // of the chosen size or nothing, as a cancelled crop does.
        ImagePipeline::setCropper([this](QString) -> QCoro::Task<std::optional<QString>> {
            ++cropCalls;
            std::optional<QString> out;
            if (croppedBytes)
                out = fileOf(QStringLiteral("cropped.jpg"), *croppedBytes);
            co_return out;
        });
    }
    void cleanup() {
        // The cropper is set for the whole pipeline and captures this object, so it must not stay
        // behind after the test.
        ImagePipeline::setCropper({});
        scopedClock.reset();
        clock.reset();
    }

    void compressionLadder_data() {
        QTest::addColumn<QList<FakeCompressStep>>("script");
        QTest::addColumn<bool>("failingDocuments");
        QTest::addColumn<QList<int>>("qualities");
        QTest::addColumn<qint64>("resultBytes"); // -1: nothing
        // The ladder goes from 85 down to 15 in steps of 10, which makes eight attempts at most.
        const QList<int> all{85, 75, 65, 55, 45, 35, 25, 15};
        // 204800 bytes are under the target, so the first attempt ends the ladder.
        QTest::newRow("under the target at once") << QList{FakeCompressStep::ofBytes(200 * 1024)}
                                                  << false << QList<int>{85} << qint64(200 * 1024);
        // 250 times 1024 is 256000, and the limit itself still passes, so no second attempt
        // follows.
        QTest::newRow("250 KB exactly is under the target")
            << QList{FakeCompressStep::ofBytes(256000)} << false << QList<int>{85}
            << qint64(256000);
        // An attempt without a result is not the end; the ladder goes on to the next quality.
        QTest::newRow("nothing at 85 moves on to 75")
            << QList{FakeCompressStep::nothing(), FakeCompressStep::ofBytes(100 * 1024)} << false
            << QList<int>{85, 75} << qint64(100 * 1024);
        // A script with one step answers all eight attempts, so the last step repeats. 307200
        // bytes stay over the target each time, and the result of quality 15 is accepted all the
        // same.
        QTest::newRow("always too large ends with the last result")
            << QList{FakeCompressStep::ofBytes(300 * 1024)} << false << all << qint64(300 * 1024);
        // Seven results that are too large cover 85 to 25, and the eighth attempt gives nothing.
        // The larger results before it are not used as a fallback.
        QTest::newRow("nothing at the lowest quality")
            << (QList<FakeCompressStep>(7, FakeCompressStep::ofBytes(300 * 1024))
                << FakeCompressStep::nothing())
            << false << all << qint64(-1);
        // An exception at the last quality ends the same way as an empty answer: the caller gets
        // nothing and sees no throw.
        QTest::newRow("a throw at 15 gives nothing")
            << (QList<FakeCompressStep>(7, FakeCompressStep::ofBytes(300 * 1024))
                << FakeCompressStep::failure())
            << false << all << qint64(-1);
        // Without the folder there is no target path, so the compressor is not called at all and
        // the list of qualities stays empty.
        QTest::newRow("no documents folder")
            << QList{FakeCompressStep::ofBytes(100)} << true << QList<int>{} << qint64(-1);
    }
    void compressionLadder() {
        QFETCH(QList<FakeCompressStep>, script);
        QFETCH(bool, failingDocuments);
        QFETCH(QList<int>, qualities);
        QFETCH(qint64, resultBytes);
        fakes.imageCompressor->setScript(script);
        if (failingDocuments)
            fakes.desktopPaths->setDocumentsError(QStringLiteral("no folder"));
        const QString source = fileOf(QStringLiteral("big.jpg"), 400 * 1024);

        // runTask() gives the coroutine's result, so all compressor requests can be read on the
        // next lines.
        const auto result = testsupport::runTask(ImagePreviewScreen::compressImage(source));

        QList<int> seen;
        // The file name contains the time, which the fake clock makes predictable. All attempts
        // write to this one path, so a later quality replaces the file of the one before.
        const QString target = fakes.desktopPaths->rootDirectory() +
                               QStringLiteral("/Documents/compressed_%1.jpg").arg(clock->nowMs());
        for (const auto& request : fakes.imageCompressor->requests()) {
            seen.append(request.quality);
            QCOMPARE(request.targetPath, target);
            QCOMPARE(request.minWidth, 1920);
            QCOMPARE(request.minHeight, 1920);
        }
        QCOMPARE(seen, qualities);
        // A resultBytes of -1 stands for no result, so any value from 0 up requires a file, whose
        // size is then compared.
        QCOMPARE(result.has_value(), resultBytes >= 0);
        if (result)
            QCOMPARE(QFileInfo(*result).size(), resultBytes);
    }

    // 5000 KB is the pick limit; 250 KB after the crop decides the compression.
    void pickLimits_data() {
        QTest::addColumn<qint64>("pickedBytes");
        QTest::addColumn<qint64>("croppedSize");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<int>("crops");
        QTest::addColumn<int>("compressions");
        QTest::addColumn<bool>("changed");
        // 5000 times 1024 is 5120000, and the limit itself is accepted. The crop of 1000 bytes
        // needs no compression, hence one crop and no compressor call.
        QTest::newRow("5000 KB accepted")
            << qint64(5120000) << qint64(1000) << QString() << 1 << 0 << true;
        // One byte more is refused with a toast. The zero crops show that the size is checked
        // before the crop opens.
        QTest::newRow("5000 KB + 1 refused")
            << qint64(5120001) << qint64(1000) << ImagePreviewScreen::kTooLargeMessage << 0 << 0
            << false;
        QTest::newRow("cropped 250 KB used as is")
            << qint64(1000) << qint64(256000) << QString() << 1 << 0 << true;
        // One byte over 256000 starts the ladder. The script answers with 102400 bytes at once, so
        // there is exactly one compressor request.
        QTest::newRow("cropped 250 KB + 1 compressed")
            << qint64(1000) << qint64(256001) << QString() << 1 << 1 << true;
        // The -1 stands for a cancelled crop. It is no error: no toast appears, and the screen
        // stays unchanged.
        QTest::newRow("crop cancelled")
            << qint64(1000) << qint64(-1) << QString() << 1 << 0 << false;
    }
    // Runs a gallery pick from the picker to the callback and counts how often each stage was
    // reached, so a row shows where its pick stopped.
    void pickLimits() {
        QFETCH(qint64, pickedBytes);
        QFETCH(qint64, croppedSize);
        QFETCH(QString, toast);
        QFETCH(int, crops);
        QFETCH(int, compressions);
        QFETCH(bool, changed);
        Window w;
        if (croppedSize >= 0)
            croppedBytes = croppedSize;
        else
            croppedBytes.reset();
        fakes.imageCompressor->setScript({FakeCompressStep::ofBytes(100 * 1024)});
        QList<std::optional<QString>> received;
        ImagePreviewScreen::Params params;
        params.canEdit = true;
        params.title = QStringLiteral("Shop Front");
        params.onImageChanged = [&received](std::optional<QString> file) { received.append(file); };
        ImagePreviewScreen::show(params);
        // The events are run so that the pushed page is in place before screen() looks for it.
        drain();
        ImagePreviewScreen* screen = w.screen();
        QVERIFY(screen != nullptr);
        // The answer must be queued before takeAsset() starts, since that call asks the picker.
        fakes.filePicker->queueResult({fileOf(QStringLiteral("picked.jpg"), pickedBytes)});

        testsupport::runTask(screen->takeAsset(corvane::CustomImageSource::gallery));

        QCOMPARE(w.toastText(), toast);
        QCOMPARE(cropCalls, crops);
        QCOMPARE(fakes.imageCompressor->requests().size(), compressions);
        QCOMPARE(screen->isChanged(), changed);
        // The callback goes with the changed flag: once for an accepted pick, not at all for a
        // refused or cancelled one.
        QCOMPARE(received.size(), changed ? 1 : 0);
        // This is checked for every row, because the busy state has to end on the refused and
        // cancelled paths too.
        QVERIFY(!screen->isProcessing());
        if (changed) {
            // The caller is told the same file that the screen now holds, not the picked or an
            // intermediate one.
            QCOMPARE(received.first(), screen->heldImageFile());
            QCOMPARE(screen->content(), ImagePreviewScreen::Content::ImageFile);
        }
    }

    // The crop of 400 KB is over the 250 KB limit, so the ladder runs, and the scripted step gives
    // nothing at any quality. The user sees a toast, while the caller and the screen's state stay
    // untouched.
    void failedCompressionToasts() {
        Window w;
        croppedBytes = 400 * 1024;
        fakes.imageCompressor->setScript({FakeCompressStep::nothing()});
        ImagePreviewScreen::Params params;
        params.canEdit = true;
        bool called = false;
        params.onImageChanged = [&called](std::optional<QString>) { called = true; };
        ImagePreviewScreen::show(params);
        drain();
        // This enters after the picker, so the file given here needs no queued answer. The size
        // that decides on compression is that of the crop, not these 1000 bytes.
        testsupport::runTask(
            w.screen()->processSelectedImage(fileOf(QStringLiteral("p.jpg"), 1000)));
        QCOMPARE(w.toastText(), ImagePreviewScreen::kCompressFailedMessage);
        QVERIFY(!called);
        QVERIFY(!w.screen()->isChanged());
    }

    // The setup column only names a branch in contentTable(), which fills the parameters, because
    // the files do not exist yet when the rows are built.
    void contentTable_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<ImagePreviewScreen::Content>("content");
        QTest::addColumn<bool>("badge");
        QTest::addColumn<QString>("text"); // a label the content shows, if any
        using C = ImagePreviewScreen::Content;
        QTest::newRow("PDF file") << "pdfFile" << C::Pdf << true << QString();
        QTest::newRow("PDF bytes") << "pdfBytes" << C::Pdf << true << QString();
        // The address ends in capital letters, so the row also shows that the extension is matched
        // without regard to case.
        QTest::newRow(".PDF URL") << "pdfUrl" << C::Pdf << true << QString();
        // The PDF mark alone is not enough: without a file, bytes or address the placeholder
        // shows. Its text differs from the one for a preview that was given nothing.
        QTest::newRow("marked PDF, empty URL")
            << "markedEmpty" << C::Placeholder << false << "No image available";
        // A file that cannot be decoded keeps its content kind and its badge; the failure shows
        // only as a label in place of the picture.
        QTest::newRow("undecodable file")
            << "badFile" << C::ImageFile << true << "Failed to load image";
        QTest::newRow("image file") << "imageFile" << C::ImageFile << true << QString();
        // Image bytes carry no badge, whereas PDF bytes do.
        QTest::newRow("bytes") << "bytes" << C::ImageBytes << false << QString();
        QTest::newRow("URL") << "url" << C::ImageUrl << true << QString();
        QTest::newRow("nothing") << "nothing" << C::Placeholder << false << "Tap to add image";
    }
    void contentTable() {
        QFETCH(QString, setup);
        QFETCH(ImagePreviewScreen::Content, content);
        QFETCH(bool, badge);
        QFETCH(QString, text);
        ImagePreviewScreen::Params params;
        params.canEdit = true;
        // Every row has this date, so a missing badge comes from the kind of content and not from
        // a missing text.
        params.createdAtString = QStringLiteral("12 Mar 2025");
        if (setup == QLatin1String("pdfFile"))
            params.pdfFile = fileOf(QStringLiteral("d.pdf"), 10);
        else if (setup == QLatin1String("pdfBytes"))
            params.webPdfBytes = QByteArray("%PDF-1.4");
        else if (setup == QLatin1String("pdfUrl"))
            params.imageUrl = QStringLiteral("http://127.0.0.1:1/doc/PAN.PDF");
        else if (setup == QLatin1String("markedEmpty"))
            params.isPdf = true;
        else if (setup == QLatin1String("badFile"))
            params.imageFile = fileOf(QStringLiteral("bad.jpg"), 10);
        else if (setup == QLatin1String("imageFile"))
            params.imageFile = picture(QStringLiteral("ok.png"));
        else if (setup == QLatin1String("bytes")) {
            // The picture is written and read back, because this branch needs encoded PNG bytes
            // and not a path.
            QFile file(picture(QStringLiteral("b.png")));
            QVERIFY(file.open(QIODevice::ReadOnly));
            params.webImageBytes = file.readAll();
        } else if (setup == QLatin1String("url"))
            params.imageUrl = QStringLiteral("http://127.0.0.1:1/photo.jpg");

        ImagePreviewScreen screen(params);
        // The kind is read right after construction, before a load from an address could end, so
        // it depends on the parameters alone.
        QCOMPARE(screen.content(), content);
        QCOMPARE(screen.badgeShown(), badge);
        // Where no badge is due, the label must not exist at all, so a hidden one would fail here.
        QCOMPARE(screen.findChild<QLabel*>(QStringLiteral("imagePreviewBadge")) != nullptr, badge);
        if (!text.isEmpty()) {
            QStringList texts;
            for (auto* label : screen.findChildren<QLabel*>())
                texts.append(label->text());
            // On failure the message lists all the label texts found, which shows what the screen
            // displayed instead.
            QVERIFY2(texts.contains(text), qPrintable(texts.join(u'|')));
        }
        drain();
    }

    void editOptionsFollowAllowPdf() {
        Window w;
        ImagePreviewScreen::Params params;
        params.canEdit = true;
        params.title = QStringLiteral("PAN");
        ImagePreviewScreen::show(params);
        drain();
        // PDF picks are not allowed by default, which leaves one option. The action still opens
        // the sheet and does not go straight to the gallery.
        QCOMPARE(w.screen()->editOptions(), QStringList{QStringLiteral("Gallery")});
        QTest::mouseClick(w.screen()->actionButton(), Qt::LeftButton);
        drain();
        QWidget* sheet = w.overlays->topModalContent();
        QVERIFY(sheet != nullptr);
        QCOMPARE(sheet->findChild<QLabel*>(QStringLiteral("imagePreviewSheetTitle"))->text(),
                 QStringLiteral("Edit PAN"));
        QVERIFY(sheet->findChild<QPushButton*>(QStringLiteral("imagePreviewOption_PDF")) ==
                nullptr);
        w.overlays->closeTop();
        drain();

        params.allowPdf = true;
        // The options follow from the parameters alone, so this screen is built without being
        // pushed on the navigator.
        ImagePreviewScreen screen(params);
        QCOMPARE(screen.editOptions(),
                 (QStringList{QStringLiteral("Gallery"), QStringLiteral("PDF")}));
    }

    // Through the sheet with mouse clicks: "PDF" picks a file, the preview shows it, the
    // caller has it and the action turns into the check.
    void pickedPdfShowsAndReachesTheCaller() {
        Window w;
        ImagePreviewScreen::Params params;
        params.canEdit = true;
        params.allowPdf = true;
        // The preview starts with a picture, so the empty heldImageFile() at the end shows that
        // the PDF took its place.
        params.imageFile = picture(QStringLiteral("old.png"));
        QStringList pdfs;
        params.onPdfChanged = [&pdfs](QString file) { pdfs.append(file); };
        ImagePreviewScreen::show(params);
        drain();
        ImagePreviewScreen* screen = w.screen();
        const QString pdf = fileOf(QStringLiteral("gst.pdf"), 100);
        // The picker is asked as soon as the option is clicked, so its answer has to be waiting by
        // then.
        fakes.filePicker->queueResult({pdf});

        QTest::mouseClick(screen->actionButton(), Qt::LeftButton);
        drain();
        // The option buttons live in the overlay's sheet and not in the screen, so they are looked
        // up there, and only after a drain has let the sheet open.
        auto* option = w.overlays->topModalContent()->findChild<QPushButton*>(
            QStringLiteral("imagePreviewOption_PDF"));
        QVERIFY(option != nullptr);
        QTest::mouseClick(option, Qt::LeftButton);
        drain();

        // Choosing an option closes the sheet by itself.
        QCOMPARE(w.overlays->modalCount(), 0);
        QCOMPARE(fakes.filePicker->requests().size(), 1);
        QCOMPARE(fakes.filePicker->requests().first().allowedExtensions,
                 QStringList{QStringLiteral("pdf")});
        // Comparing the whole list also proves that the callback ran only once.
        QCOMPARE(pdfs, QStringList{pdf});
        QCOMPARE(screen->content(), ImagePreviewScreen::Content::Pdf);
        QVERIFY(!screen->heldImageFile());
        QVERIFY(screen->isChanged());
        QCOMPARE(screen->actionButton()->toolTip(), QStringLiteral("Done"));
        QCOMPARE(w.screen(), screen); // the preview stays open
    }

    // Through the sheet with mouse clicks: "Gallery" picks a photo, the caller gets the final
    // file, the preview shows it and the action turns into the check, which closes.
    void pickedPhotoReachesTheCallerThroughTheSheet() {
        Window w;
        // The sizes lead through every stage: 900 KB pass the pick limit, the 400 KB crop is over
        // 250 KB, and the first compression gives 120 KB.
        croppedBytes = 400 * 1024;
        fakes.imageCompressor->setScript({FakeCompressStep::ofBytes(120 * 1024)});
        ImagePreviewScreen::Params params;
        params.canEdit = true;
        // These bytes come first as the content, so the later ImageFile shows that the pick
        // replaced them.
        params.webImageBytes = QByteArray("not shown after the pick");
        QList<std::optional<QString>> images;
        params.onImageChanged = [&images](std::optional<QString> file) { images.append(file); };
        ImagePreviewScreen::show(params);
        drain();
        ImagePreviewScreen* screen = w.screen();
        fakes.filePicker->queueResult({fileOf(QStringLiteral("shop.jpg"), 900 * 1024)});

        QTest::mouseClick(screen->actionButton(), Qt::LeftButton);
        drain();
        auto* option = w.overlays->topModalContent()->findChild<QPushButton*>(
            QStringLiteral("imagePreviewOption_Gallery"));
        QVERIFY(option != nullptr);
        QTest::mouseClick(option, Qt::LeftButton);
        drain();

        QCOMPARE(images.size(), 1);
        QVERIFY(images.first().has_value());
        // The prefix proves that the caller gets the compressor's output and not the picked or the
        // cropped file.
        QVERIFY(QFileInfo(*images.first()).fileName().startsWith(QStringLiteral("compressed_")));
        QCOMPARE(screen->heldImageFile(), images.first());
        QCOMPARE(screen->content(), ImagePreviewScreen::Content::ImageFile);
        QCOMPARE(fakes.filePicker->requests().first().type,
                 platform::services::FilePickType::Image);
        QCOMPARE(screen->actionButton()->toolTip(), QStringLiteral("Done"));
        // The same button now closes the preview instead of opening the sheet. After the drain the
        // screen pointer must not be used any more, so the check asks the navigator, and the
        // callback count stays at 1.
        QTest::mouseClick(screen->actionButton(), Qt::LeftButton);
        drain();
        QVERIFY(w.screen() == nullptr);
        QCOMPARE(images.size(), 1);
    }

    // With only the image callback set, a picked PDF is still reported, but as an empty value: the
    // caller learns that the picture is gone and gets no path.
    void pdfWithoutItsCallbackTellsTheImageCallback() {
        Window w;
        ImagePreviewScreen::Params params;
        params.canEdit = true;
        params.allowPdf = true;
        QList<std::optional<QString>> images;
        params.onImageChanged = [&images](std::optional<QString> file) { images.append(file); };
        ImagePreviewScreen::show(params);
        drain();
        fakes.filePicker->queueResult({fileOf(QStringLiteral("x.pdf"), 10)});
        testsupport::runTask(w.screen()->takePdf());
        QCOMPARE(images.size(), 1);
        QVERIFY(!images.first().has_value());
    }

    // canEdit is left at its default here. Both ways to the sheet are checked, the action button,
    // which does not exist, and a click on the content, which does nothing.
    void notEditableHasNoActionAndIgnoresClicks() {
        Window w;
        ImagePreviewScreen::Params params;
        params.imageFile = picture(QStringLiteral("ro.png"));
        ImagePreviewScreen::show(params);
        drain();
        ImagePreviewScreen* screen = w.screen();
        QVERIFY(screen->actionButton() == nullptr);
        auto* view = screen->findChild<corvane::ZoomableImageView*>();
        QVERIFY(view != nullptr);
        QTest::mouseClick(view, Qt::LeftButton, {}, view->rect().center());
        drain();
        QCOMPARE(w.overlays->modalCount(), 0);
    }

    void clickOnTheContentOpensTheSheetAndTheWheelZooms() {
        Window w;
        ImagePreviewScreen::Params params;
        params.canEdit = true;
        params.imageFile = picture(QStringLiteral("z.png"));
        ImagePreviewScreen::show(params);
        drain();
        auto* view = w.screen()->findChild<corvane::ZoomableImageView*>();
        QVERIFY(view != nullptr);
        const QPoint centre = view->rect().center();
        // One wheel notch is 120 units. Ten notches are enough to reach the largest scale, and the
        // exact comparison shows that the zoom stops there.
        for (int i = 0; i < 10; ++i) {
            QWheelEvent wheel(centre, view->mapToGlobal(centre), {}, {0, 120}, Qt::NoButton, {},
                              Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(view, &wheel);
        }
        QCOMPARE(view->zoom(), corvane::ZoomableImageView::kMaxScale);
        QTest::keyClick(view, Qt::Key_Minus);
        QVERIFY(view->zoom() < corvane::ZoomableImageView::kMaxScale);
        // A plain click still opens the sheet while the picture is zoomed in, so zooming does not
        // take clicks away from editing.
        QTest::mouseClick(view, Qt::LeftButton, {}, centre);
        drain();
        QCOMPARE(w.overlays->modalCount(), 1);
        w.overlays->closeTop();
        drain();
    }

    // Closed while the compressor works: the pick changes nothing and calls no callback.
    void screenClosedDuringCompression() {
        croppedBytes = 400 * 1024;
        bool called = false;
        ImagePreviewScreen::Params params;
        params.canEdit = true;
        params.onImageChanged = [&called](std::optional<QString>) { called = true; };
        // A raw pointer, because the hook below deletes the screen in the middle of its own task.
        // The screen is on no navigator, so nothing else owns it.
        auto* screen = new ImagePreviewScreen(params);
        fakes.imageCompressor->setScript({FakeCompressStep::ofBytes(100 * 1024)});
        // The hook runs before the compressor answers, while processSelectedImage() is waiting for
        // it. When the task resumes, its screen is gone, so it must not touch any member from
        // there on.
        fakes.imageCompressor->setBeforeAnswer([&screen](const auto&) {
            delete screen;
            screen = nullptr;
        });
        testsupport::runTask(
            screen->processSelectedImage(fileOf(QStringLiteral("slow.jpg"), 1000)));
        // The null pointer proves that the hook ran. Without this check, a pick that never reached
        // the compressor would also leave the callback uncalled.
        QVERIFY(screen == nullptr);
        QVERIFY(!called);
    }
};

// The class has Q_OBJECT and is defined in a .cpp file, so the .moc file has to be included after
// it.
VELKORA_TEST(ImagePreviewScreenTest)
#include "tst_image_preview_screen.moc"

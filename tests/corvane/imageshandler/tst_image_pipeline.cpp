// The compression ladder with a scripted compressor: tiers by the source's size, the attempt
// loop's quality and bounds, the kept copy and the emptied attempt folder, the variants'
// toasts and size lines; and the crop's existence tests.
#include "support/run_task.h"
#include "support/test_registry.h"

#include "corvane/utils/imageshandler/image_pipeline.h"
#include "platform/async/fake_clock.h"
#include "platform/async/scoped_clock.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/services/service_errors.h"
#include "platform/services/services.h"
#include "platform/ui/overlay_host.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QTest>

using corvane::ImagePipeline;
using corvane::ImagePipelineVariant;
using platform::services::FakeCompressStep;
using platform::services::ImageCompressRequest;

// Needed so that addColumn and QFETCH can carry these two types through the data tables, which
// store each cell as a QVariant.
Q_DECLARE_METATYPE(QList<FakeCompressStep>)
Q_DECLARE_METATYPE(ImagePipelineVariant)

namespace {

// Collects the lines written to the debug console while it lives.
class DebugLines final {
public:
    // The current object is set before the handler goes in, so a message that arrives straight
    // after finds a place to go. Only one DebugLines may live at a time, since the handler knows
    // just one current object.
    DebugLines() {
        current() = this;
        previous_ = qInstallMessageHandler(&DebugLines::handle);
    }
    // The old handler goes back first and the pointer is cleared second; in the other order a
    // message in between would reach handle() with no object and be dropped.
    ~DebugLines() {
        qInstallMessageHandler(previous_);
        current() = nullptr;
    }
    DebugLines(const DebugLines&) = delete;
    DebugLines& operator=(const DebugLines&) = delete;
    // Keeps only the size lines, in the order they were written, so other debug output cannot
    // disturb an exact comparison.
    [[nodiscard]] QStringList imageLines() const {
        return lines_.filter(QStringLiteral(" IMAGE ["));
    }

private:
    // A Qt message handler is a plain function pointer with no room for user data, so the live
    // object is found through this static.
    static DebugLines*& current() {
        static DebugLines* self = nullptr;
        return self;
    }
    // Debug messages are swallowed into lines_. Warnings and worse go on to the handler that was
    // there before, so they are still reported while an object lives.
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (DebugLines* self = current(); self != nullptr && type == QtDebugMsg) {
            self->lines_.append(text);
            return;
        }
        if (DebugLines* self = current(); self != nullptr && self->previous_)
            self->previous_(type, context, text);
    }
    QtMessageHandler previous_ = nullptr;
    QStringList lines_;
};

// One compressor request cut down to the two values the ladder varies.
struct Call {
    int quality;
    int bound;
};

// Takes the bound from minWidth alone; attemptLoop compares minHeight with it separately.
QList<Call> callsOf(const QList<ImageCompressRequest>& requests) {
    QList<Call> calls;
    for (const auto& request : requests)
        calls.append({request.quality, request.minWidth});
    return calls;
}

// Turns a run of calls into one string, such as "70@1920 60@1920", so a single comparison covers
// the count, the order and both values, and a failure prints the whole ladder.
QString describe(const QList<Call>& calls) {
    QStringList parts;
    for (const Call& call : calls)
        parts.append(QStringLiteral("%1@%2").arg(call.quality).arg(call.bound));
    return parts.join(u' ');
}

} // namespace

// Drives the static functions of ImagePipeline against fake services. A test scripts the
// compressor's answers, runs the coroutine to its end and then looks at the recorded requests and
// at the files on disk.
class ImagePipelineTest : public QObject {
    Q_OBJECT
private:
    platform::services::FakeServices fakes;
    // The scoped clock is built on the fake one, so it has to go first. Members are destroyed in
    // reverse order, which keeps to this even without cleanup().
    std::unique_ptr<platform::async::FakeClock> clock;
    std::unique_ptr<platform::async::ScopedClock> scopedClock;

    [[nodiscard]] QString documents() const { return fakes.desktopPaths->documentsDirectory(); }
    // Where the attempts are expected to be written; attemptLoop holds the request paths against
    // it.
    [[nodiscard]] QString attemptFolder() const {
        return documents() + QStringLiteral("/compress_temp");
    }

    // Makes a file of an exact size with no picture in it, which is enough because the compressor
    // is scripted and the tiers look at the size. A failure ends the run with qFatal, as the
    // QVERIFY macros return without a value and cannot be used in a function that returns one.
    // Calls within a test reuse the same path.
    QString source(qint64 bytes) {
        const QString path =
            fakes.desktopPaths->temporaryDirectory() + QStringLiteral("/source.jpg");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(bytes))
            qFatal("cannot write the source");
        return path;
    }

    // Looks at the documents folder itself and not below it, so files in the attempt folder are
    // not counted.
    [[nodiscard]] QStringList keptFiles() const {
        return QDir(documents()).entryList({QStringLiteral("upload_*.jpg")}, QDir::Files);
    }
    // A folder that does not exist lists as empty too, so an empty answer means "no attempt left",
    // whether or not the folder is still there.
    [[nodiscard]] QStringList attemptFiles() const {
        return QDir(attemptFolder()).entryList(QDir::Files);
    }

    // Runs the coroutine to its end and gives its result as a plain value. Without a context there
    // is no window to show a toast in.
    std::optional<QString> compress(const QString& file,
                                    ImagePipelineVariant variant = ImagePipelineVariant::business,
                                    QWidget* context = nullptr) {
        return testsupport::runTask(ImagePipeline::compressImage(file, variant, context));
    }

private slots:
    // QTest calls this before every data row as well as every plain test, so a script or request
    // list from one row does not reach the next.
    void init() {
        fakes = platform::services::Services::installFakes();
        clock = std::make_unique<platform::async::FakeClock>();
        scopedClock = std::make_unique<platform::async::ScopedClock>(*clock);
        // A fixed number makes the kept file's name predictable: upload_, the clock's
        // milliseconds, then _4242.jpg.
        ImagePipeline::setRandomSource([] { return 4242; });
    }
    // The random source and the cropper are set through static functions and would outlive this
    // object, so both are emptied here. QTest runs this after a failed test too.
    void cleanup() {
        ImagePipeline::setRandomSource({});
        ImagePipeline::setCropper({});
        scopedClock.reset();
        clock.reset();
    }

    // The source's size picks the start and the limits; a result is accepted when it is not
    // above the tier's size, and kept when it is not above its final limit.
    void tiers_data() {
        // startQuality and startBound describe the first request only, calls is the total number
        // of requests, and kept says whether a path comes back.
        QTest::addColumn<qint64>("sourceBytes");
        QTest::addColumn<qint64>("resultBytes");
        QTest::addColumn<int>("startQuality");
        QTest::addColumn<int>("startBound");
        QTest::addColumn<int>("calls");
        QTest::addColumn<bool>("kept");

        // A KB is 1024 bytes here: 2000 KB is 2048000 and 250 KB is 256000. A source of exactly
        // 2000 KB still belongs to the lower tier and starts at 50@1800; one byte more starts at
        // 40@1600.
        QTest::newRow("2000 KB exactly: accepted at 250 KB")
            << qint64(2048000) << qint64(256000) << 50 << 1800 << 1 << true;
        // One byte above the tier's size is not accepted, so the loop asks three more times and
        // gets the same answer. The last result is kept all the same, because it is within the
        // final limit.
        QTest::newRow("2000 KB exactly: 250 KB + 1 goes on")
            << qint64(2048000) << qint64(256001) << 50 << 1800 << 4 << true;
        QTest::newRow("one byte over 2000 KB: accepted at 500 KB")
            << qint64(2048001) << qint64(512000) << 40 << 1600 << 1 << true;
        QTest::newRow("1000 KB exactly")
            << qint64(1024000) << qint64(1000) << 60 << 1920 << 1 << true;
        QTest::newRow("one byte over 1000 KB")
            << qint64(1024001) << qint64(1000) << 50 << 1800 << 1 << true;
        QTest::newRow("500 KB exactly")
            << qint64(512000) << qint64(1000) << 70 << 1920 << 1 << true;
        QTest::newRow("one byte over 500 KB")
            << qint64(512001) << qint64(1000) << 60 << 1920 << 1 << true;
        // Results that never get small enough: the last one is kept up to the final limit.
        QTest::newRow("final 300 KB kept")
            << qint64(512000) << qint64(307200) << 70 << 1920 << 6 << true;
        // 300 KB is 307200 bytes. With one byte more the loop makes the same six calls, but the
        // last result is thrown away and nothing comes back.
        QTest::newRow("final 300 KB + 1 refused")
            << qint64(512000) << qint64(307201) << 70 << 1920 << 6 << false;
        QTest::newRow("over 2000 KB: final 600 KB kept")
            << qint64(2048001) << qint64(614400) << 40 << 1600 << 3 << true;
        QTest::newRow("over 2000 KB: final 600 KB + 1 refused")
            << qint64(2048001) << qint64(614401) << 40 << 1600 << 3 << false;
    }
    void tiers() {
        QFETCH(qint64, sourceBytes);
        QFETCH(qint64, resultBytes);
        QFETCH(int, startQuality);
        QFETCH(int, startBound);
        QFETCH(int, calls);
        QFETCH(bool, kept);
        // The script has one step, and the compressor repeats its last step, so all calls of a row
        // get the same size.
        fakes.imageCompressor->setScript({FakeCompressStep::ofBytes(resultBytes)});

        const auto result = compress(source(sourceBytes));

        const auto& requests = fakes.imageCompressor->requests();
        // The count comes first: a failed QCOMPARE leaves the test, so first() is not reached on
        // an empty list.
        QCOMPARE(requests.size(), calls);
        QCOMPARE(requests.first().quality, startQuality);
        QCOMPARE(requests.first().minWidth, startBound);
        QCOMPARE(requests.first().minHeight, startBound);
        QCOMPARE(result.has_value(), kept);
        // A kept result has the size the compressor gave, the name made from the clock and the
        // random number, and no attempts left beside it.
        if (kept) {
            QCOMPARE(QFileInfo(*result).size(), resultBytes);
            QCOMPARE(QFileInfo(*result).fileName(),
                     QStringLiteral("upload_%1_4242.jpg").arg(clock->nowMs()));
            QVERIFY(attemptFiles().isEmpty());
        }
    }

    void attemptLoop_data() {
        QTest::addColumn<qint64>("sourceBytes");
        QTest::addColumn<QList<FakeCompressStep>>("script");
        QTest::addColumn<bool>("deleteSourceAfterFirstCall");
        QTest::addColumn<QString>("calls"); // quality@bound for each call
        QTest::addColumn<bool>("kept");

        // Well inside the lowest tier, so these rows start at 70@1920. The fake's answers do not
        // depend on this size, which is why a 100 KB source can "compress" to 400 KB.
        const qint64 small = 100 * 1024;
        // Each empty answer lowers the quality by 10, and the fifth one ends the loop before
        // quality 20 is tried.
        QTest::newRow("always nothing") << small << QList{FakeCompressStep::nothing()} << false
                                        << "70@1920 60@1920 50@1920 40@1920 30@1920" << false;
        // Quality falls by 10 a call down to 20, and only then do the bounds shrink, to nine
        // tenths each time and rounded: 1920, 1728, 1555, 1400, 1260, 1134. The loop ends once the
        // bound is below 1200, and 400 KB is over the final limit, so nothing is kept.
        QTest::newRow("never shrinks (900 KB source, 400 KB results)")
            << qint64(900 * 1024) << QList{FakeCompressStep::ofBytes(400 * 1024)} << false
            << "60@1920 50@1920 40@1920 30@1920 20@1920 20@1728 20@1555 20@1400 20@1260 20@1134"
            << false;
        QTest::newRow("accepted on the second call")
            << small
            << QList{FakeCompressStep::ofBytes(400 * 1024), FakeCompressStep::ofBytes(200 * 1024)}
            << false << "70@1920 60@1920" << true;
        QTest::newRow("a throwing compressor stops after five failures")
            << small << QList{FakeCompressStep::failure()} << false
            << "70@1920 60@1920 50@1920 40@1920 30@1920" << false;
        // From 40@1600 the quality drops 15 while the bound goes to nine tenths, 1440. After
        // quality 15 it climbs back to 30 with the bound at 1224, which is 0.85 of 1440, then
        // falls to 20. The fifth empty answer ends it.
        QTest::newRow("large source steps down 15 and shrinks the bounds")
            << qint64(3000 * 1024) << QList{FakeCompressStep::nothing()} << false
            << "40@1600 25@1440 15@1440 30@1224 20@1224" << false;
        // 280 KB is too large to be accepted at once, but with the source gone there is no second
        // call. It is under the final 300 KB, so it is kept.
        QTest::newRow("source deleted mid-loop keeps the last result")
            << small << QList{FakeCompressStep::ofBytes(280 * 1024)} << true << "70@1920" << true;
        // This runs one call longer than an empty answer does, down to quality 20, so a path
        // without a file is not treated in the same way as nothing.
        QTest::newRow("a returned path with no file")
            << small << QList{FakeCompressStep::missingFile()} << false
            << "70@1920 60@1920 50@1920 40@1920 30@1920 20@1920" << false;
        // At quality 20 and bounds no longer above 1200, nothing back retries at 1200 at
        // once, without the stop test, until the cap of 15 calls.
        const QString shrinking = QStringLiteral("70@1920 60@1920 50@1920 40@1920 30@1920 20@1920 "
                                                 "20@1728 20@1555 20@1400 20@1260 20@1134");
        // Ten answers of 400 KB use up the calls down to 20@1260. The eleventh, 20@1134, gets
        // nothing, and so do four retries at 1200: 11 + 4 = 15 calls.
        QTest::newRow("nothing at the smallest bounds retries at 1200 up to the cap")
            << small
            << (QList<FakeCompressStep>(10, FakeCompressStep::ofBytes(400 * 1024))
                << FakeCompressStep::nothing())
            << false << shrinking + QStringLiteral(" 20@1200 20@1200 20@1200 20@1200") << false;
        // The same road to 20@1134, but the twelfth call gives 100 KB, which is accepted and ends
        // the retries.
        QTest::newRow("a retry at 1200 accepted")
            << small
            << (QList<FakeCompressStep>(10, FakeCompressStep::ofBytes(400 * 1024))
                << FakeCompressStep::nothing() << FakeCompressStep::ofBytes(100 * 1024))
            << false << shrinking + QStringLiteral(" 20@1200") << true;
    }
    void attemptLoop() {
        QFETCH(qint64, sourceBytes);
        QFETCH(QList<FakeCompressStep>, script);
        QFETCH(bool, deleteSourceAfterFirstCall);
        QFETCH(QString, calls);
        QFETCH(bool, kept);
        const QString file = source(sourceBytes);
        fakes.imageCompressor->setScript(script);
        // The file is removed after the request is made and before the answer is given. The lambda
        // holds its own copy of the path; removing a file that is already gone does no harm.
        if (deleteSourceAfterFirstCall)
            fakes.imageCompressor->setBeforeAnswer(
                [file](const ImageCompressRequest&) { QFile::remove(file); });

        const auto result = compress(file);

        QCOMPARE(describe(callsOf(fakes.imageCompressor->requests())), calls);
        QCOMPARE(result.has_value(), kept);
        // A refused run must not leave an upload file in the documents folder, and an accepted one
        // leaves exactly one.
        QCOMPARE(keptFiles().size(), kept ? 1 : 0);
        if (kept)
            QVERIFY(attemptFiles().isEmpty());
        // The call string shows only the width, so the square bounds are tested here, along with
        // the place the attempts are written to.
        for (const auto& request : fakes.imageCompressor->requests()) {
            QCOMPARE(request.minHeight, request.minWidth);
            QVERIFY(request.targetPath.startsWith(attemptFolder() + QStringLiteral("/img_")));
        }
    }

    // The document and profile copies toast every "nothing" after the loop; the business copy
    // stays silent and writes a size line per attempt.
    void variants_data() {
        QTest::addColumn<ImagePipelineVariant>("variant");
        QTest::addColumn<QList<FakeCompressStep>>("script");
        QTest::addColumn<bool>("failingDocuments");
        QTest::addColumn<bool>("toast");
        QTest::addColumn<QStringList>("sizeLines");
        QTest::addColumn<bool>("kept");
        const auto failing = QList{FakeCompressStep::nothing()};
        // 262144 bytes are 256 KB, just over the 250 KB a first result may have, so a second call
        // is made; its 120 KB is accepted.
        const auto twoSteps =
            QList{FakeCompressStep::ofBytes(262144), FakeCompressStep::ofBytes(122880)};
        QTest::newRow("document, nothing")
            << ImagePipelineVariant::document << failing << false << true << QStringList{} << false;
        QTest::newRow("profile, nothing")
            << ImagePipelineVariant::profile << failing << false << true << QStringList{} << false;
        // The compressor would succeed here, so the failure and its toast come from the documents
        // folder alone.
        QTest::newRow("document, no documents folder")
            << ImagePipelineVariant::document << twoSteps << true << true << QStringList{} << false;
        QTest::newRow("document, success") << ImagePipelineVariant::document << twoSteps << false
                                           << false << QStringList{} << true;
        QTest::newRow("business, nothing") << ImagePipelineVariant::business << failing << false
                                           << false << QStringList{} << false;
        // Sizes are divided by 1024 twice: 262144 bytes give 256.00 KB and 0.25 MB, 122880 bytes
        // give 120.00 KB and 0.117, written as 0.12 MB. The refused first attempt gets its line
        // too.
        QTest::newRow("business, success")
            << ImagePipelineVariant::business << twoSteps << false << false
            << QStringList{QStringLiteral("\U0001F5BC\uFE0F IMAGE [AFTER COMPRESSION] \u2192 "
                                          "256.00 KB (0.25 MB) | quality=70, 1920x1920"),
                           QStringLiteral("\U0001F5BC\uFE0F IMAGE [AFTER COMPRESSION] \u2192 "
                                          "120.00 KB (0.12 MB) | quality=60, 1920x1920")}
            << true;
    }
    void variants() {
        QFETCH(ImagePipelineVariant, variant);
        QFETCH(QList<FakeCompressStep>, script);
        QFETCH(bool, failingDocuments);
        QFETCH(bool, toast);
        QFETCH(QStringList, sizeLines);
        QFETCH(bool, kept);
        QMainWindow window;
        // The toast is looked up through this host, so it has to be installed on the window that
        // is passed as the context.
        auto* overlays = platform::ui::OverlayHost::install(&window);
        window.resize(400, 600);
        window.show();
        // Written to the temporary folder, so the documents error set below does not touch it. 300
        // KB starts at 70@1920, which the expected size lines rely on.
        const QString file = source(300 * 1024);
        fakes.imageCompressor->setScript(script);
        if (failingDocuments)
            fakes.desktopPaths->setDocumentsError(QStringLiteral("no folder"));

        // Created as late as possible, so that only lines from the compression are collected.
        DebugLines lines;
        const auto result = compress(file, variant, &window);

        QCOMPARE(lines.imageLines(), sizeLines);
        // Compared before the text is read: when a toast is expected but missing, the test ends
        // here and the null pointer is not followed.
        QCOMPARE(overlays->toast() != nullptr, toast);
        if (toast)
            QCOMPARE(overlays->toast()->text(), ImagePipeline::kCompressFailedMessage);
        QCOMPARE(result.has_value(), kept);
    }

    void documentsDirectoryErrorNamesTheCause() {
        QCOMPARE(ImagePipeline::documentsDirectory(), fakes.desktopPaths->documentsDirectory());
        // From here on the folder cannot be had; the service's own text must appear after the
        // pipeline's prefix.
        fakes.desktopPaths->setDocumentsError(QStringLiteral("disk gone"));
        try {
            (void)ImagePipeline::documentsDirectory();
            QFAIL("no error");
        } catch (const platform::services::ServiceError& error) {
            QCOMPARE(error.message(),
                     QStringLiteral("Failed to get documents directory: disk gone"));
        }
    }

    void sizeLine_data() {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QString>("line");
        // 1536 bytes are 1.50 KB, and 0.0015 MB rounds to 0.00. With an empty extra the " | "
        // separator goes as well.
        QTest::newRow("no extra")
            << qint64(1536) << QString()
            << QStringLiteral("\U0001F5BC\uFE0F IMAGE [ORIGINAL] \u2192 1.50 KB (0.00 MB)");
        QTest::newRow("extra")
            << qint64(3 * 1048576) << QStringLiteral("a")
            << QStringLiteral("\U0001F5BC\uFE0F IMAGE [ORIGINAL] \u2192 3072.00 KB (3.00 MB) | a");
    }
    void sizeLine() {
        QFETCH(qint64, bytes);
        QFETCH(QString, extra);
        QFETCH(QString, line);
        DebugLines lines;
        ImagePipeline::logImageSize(bytes, QStringLiteral("ORIGINAL"), extra);
        // Comparing whole lists also proves that a single call writes a single line.
        QCOMPARE(lines.imageLines(), QStringList{line});
    }

    // The source is tested before any work is done, so the compressor is not asked at all.
    void missingSourceGivesNothingWithoutCalls() {
        const auto result =
            compress(documents() + QStringLiteral("/none.jpg"), ImagePipelineVariant::document);
        QVERIFY(!result);
        QVERIFY(fakes.imageCompressor->requests().isEmpty());
    }

    // The document copy tests that the source and the cropped file exist; the business copy
    // hands back what the cropper gave.
    void cropExistenceTests_data() {
        QTest::addColumn<ImagePipelineVariant>("variant");
        QTest::addColumn<bool>("sourceExists");
        QTest::addColumn<bool>("croppedExists");
        QTest::addColumn<bool>("cropperCalled");
        QTest::addColumn<bool>("given");
        QTest::newRow("document, both exist")
            << ImagePipelineVariant::document << true << true << true << true;
        // The cropped file exists in this row, so the empty result can only come from the missing
        // source.
        QTest::newRow("document, no source")
            << ImagePipelineVariant::document << false << true << false << false;
        QTest::newRow("document, no cropped file")
            << ImagePipelineVariant::document << true << false << true << false;
        // Neither file exists, yet the cropper is called and its path comes back untested.
        QTest::newRow("business, no source")
            << ImagePipelineVariant::business << false << false << true << true;
    }
    void cropExistenceTests() {
        QFETCH(ImagePipelineVariant, variant);
        QFETCH(bool, sourceExists);
        QFETCH(bool, croppedExists);
        QFETCH(bool, cropperCalled);
        QFETCH(bool, given);
        const QString file = sourceExists ? source(10) : documents() + QStringLiteral("/gone.jpg");
        const QString cropped =
            fakes.desktopPaths->cacheDirectory() + QStringLiteral("/cropped.jpg");
        // Opening for writing creates an empty file, which is enough for a test of existence.
        if (croppedExists) {
            QFile out(cropped);
            QVERIFY(out.open(QIODevice::WriteOnly));
        }
        bool called = false;
        // The captures live in the lambda object and not in the coroutine, so the cropper must
        // stay set until the crop has finished; cleanup() empties it only after the test. The path
        // is handed back whether or not a file was written there.
        ImagePipeline::setCropper(
            [&called, cropped](QString) -> QCoro::Task<std::optional<QString>> {
                called = true;
                std::optional<QString> out = cropped;
                co_return out;
            });
        const auto result = testsupport::runTask(ImagePipeline::cropImage(file, variant));
        QCOMPARE(called, cropperCalled);
        QCOMPARE(result.has_value(), given);
    }
};

VELKORA_TEST(ImagePipelineTest)
#include "tst_image_pipeline.moc"

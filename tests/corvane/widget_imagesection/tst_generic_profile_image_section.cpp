// The round profile photo: filling from a record, the size steps of a pick with their messages,
// deletes locally and on the server, and the circle driven with keys against the API double.
#include "image_section_fixture.h"
#include "image_section_metatypes.h"

#include "support/refused_port.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include "corvane/widget/controllers/custom_add_update_controller.h"
#include "corvane/widget/imagesection/generic_profile_image_section.h"
#include "platform/state/rx.h"

#include <QFileInfo>
#include <QImage>
#include <QVBoxLayout>

using corvane::BusinessImageApiData;
using corvane::GenericProfileImageSection;
using imagesectiontest::Env;
using testsupport::runTask;

namespace {

// Drives the profile photo section in a window with fake services and a local test server.
// PlacedProfileSection binds a section to two observable values, the picked file and the stored
// photo's address, and logs its callbacks as short words, so a test can compare both the resulting
// state and the exact order of calls. Photos arrive by loadFromApi, by a processed pick or by
// setting the values directly, and leave by clear or the delete badge. Env has to be created
// before the placed section, because the section's holder is a child of the window in Env.
BusinessImageApiData entry(std::optional<QString> id, const QString& url, const QString& status) {
    return BusinessImageApiData::fromEntry(std::move(id), url, status);
}

struct PlacedProfileSection {
    // The section is given the addresses of these two values. They are declared before the holder,
    // so they are destroyed after it and the section never outlives them.
    platform::state::Rx<std::optional<QString>> imageFile{std::nullopt};
    platform::state::Rx<QString> imageUrl{QString()};
    QStringList calls;
    // The holder has both a unique_ptr and a Qt parent. That works as long as this struct is
    // destroyed before the window: the holder then removes itself from its parent. In the other
    // order it would be deleted twice.
    std::unique_ptr<QWidget> holder;
    // Not owned here: adding it to the layout makes it a child of the holder, which deletes it.
    GenericProfileImageSection* section = nullptr;

    // The callbacks capture this and the params hold member addresses, so the object must stay
    // where it was built and not be moved.
    explicit PlacedProfileSection(QWidget* parent) {
        GenericProfileImageSection::Params params;
        params.imageFile = &imageFile;
        params.imageUrl = &imageUrl;
        params.onImageSelected = [this](const QString&) {
            calls.append(QStringLiteral("selected"));
        };
        params.onChanged = [this] { calls.append(QStringLiteral("changed")); };
        params.onWebImageChanged = [this](std::optional<QByteArray> bytes,
                                          std::optional<QString> name) {
            // Either value alone counts as set; "web:none" is logged only when both the bytes and
            // the name are absent.
            calls.append(bytes || name ? QStringLiteral("web:set") : QStringLiteral("web:none"));
        };
        holder = std::make_unique<QWidget>(parent);
        auto* layout = new QVBoxLayout(holder.get());
        section = new GenericProfileImageSection(params);
        layout->addWidget(section);
        holder->resize(300, 300);
        holder->show();
    }
};

} // namespace

class GenericProfileImageSectionTest : public QObject {
    Q_OBJECT
private slots:
    void loadFromApi_data() {
        QTest::addColumn<QList<BusinessImageApiData>>("entries");
        QTest::addColumn<QString>("url");
        QTest::newRow("status with capital and blanks")
            << QList{entry("1", "u/p.jpg", " Profile ")} << QStringLiteral("u/p.jpg");
        // The status is matched as a whole, ignoring case and outer blanks: " Profile " is
        // accepted above, while "profile photo" is not.
        QTest::newRow("the word with other text is not taken")
            << QList{entry("1", "u/p.jpg", "profile photo")} << QStringLiteral("u/old.jpg");
        QTest::newRow("a blank address before a good entry")
            << QList{entry("1", "  ", "profile"), entry("2", "u/q.jpg", "profile")}
            << QStringLiteral("u/q.jpg");
        QTest::newRow("no match keeps the photo shown")
            << QList{entry("1", "u/pan.jpg", "pan")} << QStringLiteral("u/old.jpg");
        QTest::newRow("empty list") << QList<BusinessImageApiData>() << QStringLiteral("u/old.jpg");
    }
    void loadFromApi() {
        QFETCH(QList<BusinessImageApiData>, entries);
        QFETCH(QString, url);
        Env env;
        PlacedProfileSection placed(&env.window);
        // The old address acts as a marker: if it is still there after loading, no entry was
        // taken. The check on apiImage() below relies on this too.
        placed.imageUrl.set(QStringLiteral("u/old.jpg"));
        placed.section->loadFromApi(entries);
        QCOMPARE(placed.imageUrl.get(), url);
        QCOMPARE(placed.section->apiImage().has_value(), url != QLatin1String("u/old.jpg"));
        // Filling from a record is not a user's change, so no callback may run.
        QVERIFY(placed.calls.isEmpty());
    }

    void clearTellsOnlyTheBytesOwner() {
        Env env;
        PlacedProfileSection placed(&env.window);
        placed.section->loadFromApi(QList{entry("5", "u/p.jpg", "profile")});
        placed.section->clear();
        QCOMPARE(placed.imageUrl.get(), QString());
        QVERIFY(!placed.section->apiImage().has_value());
        // Unlike a delete through the badge, which logs "web:none" and then "changed", clear()
        // does not report a change.
        QCOMPARE(placed.calls, QStringList{QStringLiteral("web:none")});
    }

    void sizes_data() {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<bool>("compressorFails");
        QTest::addColumn<int>("compressions");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("toast");
        // The upper limit is inclusive: 10000 * 1024 = 10240000 bytes pass, and one more byte is
        // refused before the compressor is asked. This size is above the 250 KB step, hence one
        // compression.
        QTest::newRow("10000 KB accepted") << qint64(10240000) << false << 1 << true << QString();
        QTest::newRow("one byte more refused")
            << qint64(10240001) << false << 0 << false << GenericProfileImageSection::kTooLarge;
        // 250 * 1024 = 256000 bytes is the largest size kept without compression; 256001 goes to
        // the compressor.
        QTest::newRow("250 KB stored as picked")
            << qint64(256000) << false << 0 << true << QString();
        QTest::newRow("one byte more compressed")
            << qint64(256001) << false << 1 << true << QString();
        // A compressor that keeps failing is asked five times before the pick is given up with a
        // message.
        QTest::newRow("compression without result") << qint64(400 * 1024) << true << 5 << false
                                                    << GenericProfileImageSection::kCompressFailed;
    }
    void sizes() {
        QFETCH(qint64, bytes);
        QFETCH(bool, compressorFails);
        QFETCH(int, compressions);
        QFETCH(bool, stored);
        QFETCH(QString, toast);
        Env env;
        if (compressorFails)
            env.fakes.imageCompressor->setFailing(true);
        else
            env.fakes.imageCompressor->setScript(
                {platform::services::FakeCompressStep::ofBytes(100 * 1024)});
        PlacedProfileSection placed(&env.window);
        const QString picked = env.fileOf(QStringLiteral("face.jpg"), bytes);
        runTask(placed.section->processSelectedImage(picked));
        QCOMPARE(int(env.fakes.imageCompressor->requests().size()), compressions);
        QCOMPARE(placed.imageFile.get().has_value(), stored);
        // Without compression the stored path must be the picked one. After a compression the path
        // is left unchecked.
        if (stored && compressions == 0)
            QCOMPARE(*placed.imageFile.get(), picked);
        QCOMPARE(env.toast(), toast);
        // A refused or failed pick must run no callback at all, not even "changed".
        const QStringList expected = stored ? QStringList{"selected", "changed"} : QStringList();
        QCOMPARE(placed.calls, expected);
        env.settle();
        QCOMPARE(env.overlays->modalCount(), 0);
    }

    void deletes_data() {
        QTest::addColumn<QString>("kind"); // local, ok, refused, http500, refusedPort, throws, noId
        QTest::addColumn<int>("requests");
        QTest::addColumn<bool>("cleared");
        QTest::addColumn<QString>("toast");
        QTest::newRow("a local pick") << "local" << 0 << true << QString();
        QTest::newRow("stored, deleted") << "ok" << 1 << true << "Image deleted successfully";
        QTest::newRow("stored, refused") << "refused" << 1 << false << "Failed to delete image";
        QTest::newRow("stored, HTTP 500")
            << "http500" << 1 << false << "Failed to delete image: Internal Server Error";
        // Nobody listens: the controller's own message, the photo stays.
        QTest::newRow("stored, refused port")
            << "refusedPort" << 0 << false << "Something went wrong. Please try again.: ";
        QTest::newRow("stored, delete throws")
            << "throws" << 0 << false << GenericProfileImageSection::kDeleteFailed;
        // The address is set without an entry, so there is no id to delete by: the photo is
        // cleared locally and no request is sent.
        QTest::newRow("stored, set by the parent without an entry")
            << "noId" << 0 << true << QString();
    }
    void deletes() {
        QFETCH(QString, kind);
        QFETCH(int, requests);
        QFETCH(bool, cleared);
        QFETCH(QString, toast);
        Env env;
        if (kind == QLatin1String("ok"))
            env.answer(QStringLiteral("user_image_delete"), R"({"success":1})");
        if (kind == QLatin1String("refused"))
            env.answer(QStringLiteral("user_image_delete"), R"({"success":0})");
        if (kind == QLatin1String("http500"))
            env.server.setAnswer(QStringLiteral("/api/user_image_delete"),
                                 testsupport::FakeAnswer::json(R"({"success":0})", 500));
        if (kind == QLatin1String("throws")) {
            // The app's controller cannot be had: the delete throws inside the section.
            platform::state::Registry::instance().lazyPut<corvane::CustomAddUpdateController>(
                [] { return nullptr; });
        }
        testsupport::RefusedPort refused;
        // Declared at function level so that the override lasts through the click and the wait;
        // inside the block below it would end at the closing brace.
        std::optional<platform::config::AppConfig::ScopedOverride> unreachable;
        if (kind == QLatin1String("refusedPort")) {
            QVERIFY(refused.port() != 0);
            unreachable.emplace(refused.baseUrl(), refused.baseUrl());
        }
        PlacedProfileSection placed(&env.window);
        // Three kinds of photo: a picked file, an address without an entry, and a stored entry
        // with id 9. The remaining rows all use the last one and differ only in how the delete is
        // answered.
        if (kind == QLatin1String("local"))
            placed.imageFile.set(env.fileOf(QStringLiteral("face.jpg"), 1024));
        else if (kind == QLatin1String("noId"))
            placed.imageUrl.set(QStringLiteral("u/p.jpg"));
        else
            placed.section->loadFromApi(QList{entry("9", "u/p.jpg", "profile")});
        QVERIFY(placed.section->deleteStop() != nullptr);
        QTest::mouseClick(placed.section->deleteStop()->child(), Qt::LeftButton);
        // Waits only where a request is expected. The exact count is compared after settling, so a
        // second request, or one in a row that expects none, fails as well.
        if (requests > 0)
            QVERIFY(env.server.waitForRequestsTo(QStringLiteral("/api/user_image_delete"), 1));
        // The message can follow the server's answer with a delay, so it is polled for. Rows
        // without a message skip this, as the poll would run into its timeout.
        if (!toast.isEmpty())
            QTRY_VERIFY(!env.toast().isEmpty());
        env.settle();
        QCOMPARE(int(env.server.requestsTo(QStringLiteral("/api/user_image_delete")).size()),
                 requests);
        QCOMPARE(!placed.section->hasPhoto(), cleared);
        // Only the start is compared in this row, because the text after the colon is not fixed by
        // the test.
        if (kind == QLatin1String("refusedPort"))
            QVERIFY2(env.toast().startsWith(toast), qPrintable(env.toast()));
        else
            QCOMPARE(env.toast(), toast);
        // A failed delete leaves the photo in place and must tell nobody.
        const QStringList expected = cleared ? QStringList{"web:none", "changed"} : QStringList();
        QCOMPARE(placed.calls, expected);
    }

    void keyboardPickAndDelete() {
        Env env;
        PlacedProfileSection placed(&env.window);
        env.window.activateWindow();
        // Without a photo there is no delete badge; it exists only once there is something to
        // remove.
        QVERIFY(placed.section->deleteStop() == nullptr);
        // A real image, since the section has to show it in a label later. Its pixels take at most
        // 64 * 64 * 4 = 16384 bytes, far below 256000, so the pick is stored uncompressed and the
        // path stays the same.
        QImage face(64, 64, QImage::Format_RGB32);
        face.fill(Qt::darkCyan);
        const QString path =
            env.fakes.desktopPaths->temporaryDirectory() + QStringLiteral("/f.png");
        QVERIFY(face.save(path, "PNG"));
        // Queued before the sheet opens, so that the result is ready when Gallery is chosen.
        env.fakes.filePicker->queueResult({path});
        placed.section->circleStop()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(placed.section->circleStop(), Qt::Key_Return);
        QVERIFY(QTest::qWaitFor([&] { return env.pickerSheet() != nullptr; }, 3000));
        QCOMPARE(env.pickerSheet()->findChild<QLabel*>(QStringLiteral("imagePickerTitle"))->text(),
                 QStringLiteral("Add Profile Photo"));
        QVERIFY(env.chooseGallery());
        QVERIFY(env.settle());
        QCOMPARE(placed.imageFile.get(), std::optional<QString>(path));
        QCOMPARE(placed.imageUrl.get(), QString());
        QCOMPARE(placed.calls, (QStringList{"selected", "changed"}));
        QVERIFY(placed.section->findChild<QLabel*>(QStringLiteral("profileLocalImage")));
        // The badge of a picked photo clears it, from the keyboard too.
        placed.section->deleteStop()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(placed.section->deleteStop(), Qt::Key_Space);
        QTRY_VERIFY(!placed.section->hasPhoto());
        // Neither picking nor clearing a local photo may contact the server.
        QVERIFY(env.server.requests().isEmpty());
    }

    void cancelledPickSaysSo() {
        Env env;
        PlacedProfileSection placed(&env.window);
        // Calls the pick step directly, without the sheet. No result was queued on the file
        // picker, which stands for a cancelled dialog and must end in a message with no photo set.
        runTask(placed.section->takeAsset(corvane::CustomImageSource::gallery));
        QCOMPARE(env.toast(), GenericProfileImageSection::kPickFailed);
        QVERIFY(!placed.section->hasPhoto());
    }
};

// The class uses Q_OBJECT inside a .cpp, so the .moc include below is required; without it the
// class's meta-object is undefined at link time.
VELKORA_TEST(GenericProfileImageSectionTest)
#include "tst_generic_profile_image_section.moc"

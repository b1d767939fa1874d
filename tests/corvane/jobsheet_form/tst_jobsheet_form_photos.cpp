// The job card form's photos: stored photos fed into a photo section that is built late (within
// the retry window or never), the files and statuses the host reads back, clearing, and the
// delete of a stored photo through the controller.
#include "support/test_registry.h"

#include "corvane/jobsheet_form/jobsheet_form_fixture.h"

#include "corvane/core/constants.h"
#include "corvane/utils/imageshandler/business_image.h"

#include <QTest>

using corvane::BusinessImage;
using corvane::GenericBusinessImageSection;
using jobformtest::FormHost;
using jobformtest::GenericJobsheetForm;
using jobformtest::GenericJobsheetFormOptions;
using jobformtest::settle;
using jobformtest::storedPhoto;

namespace {

const QString kImageDelete = QStringLiteral("garage_shop_jobcard_image_delete");

QString jsonField(const testsupport::RecordedRequest& request, const char* key) {
    const auto* value = request.json().as_object().if_contains(key);
    return value ? platform::json::anyAsText(*value) : QStringLiteral("<none>");
}

// A form whose photo section the host builds itself, later (through the shared key).
struct LateSection : FormHost {
    // The slot shared with the form: the options carry a copy of this shared pointer, so a section
    // written into it after the form is open is seen by the form too. The QPointer goes back to
    // null when the section is destroyed.
    GenericJobsheetFormOptions::ImageSectionKey key =
        std::make_shared<QPointer<GenericBusinessImageSection>>();
    // Owned here and not by the form. As a member of the derived struct it is destroyed before the
    // FormHost base.
    std::unique_ptr<GenericBusinessImageSection> section;

    // Both options are needed: the first keeps the form from building a section of its own, the
    // second tells it where one may turn up. The slot is still null when the form opens.
    GenericJobsheetForm& openWithoutSection() {
        GenericJobsheetFormOptions o = FormHost::pickers();
        o.hideImageSection = true;
        o.imageSectionKey = key;
        return open(std::move(o));
    }
    // Filling the slot comes last, once the section is fully constructed, because from then on the
    // form can find it.
    void buildSection() {
        GenericBusinessImageSection::Params params;
        params.photoLabels = QStringList{};
        section = std::make_unique<GenericBusinessImageSection>(std::move(params));
        *key = section.get();
    }
};

// A photo that has a file path, unlike the stored ones, so it is the kind that getImageFiles()
// reports.
BusinessImage picked(const QString& file) {
    BusinessImage image;
    image.file = file;
    image.status = QStringLiteral("Other Business 1");
    return image;
}

} // namespace

class JobsheetFormPhotosTest : public QObject {
    Q_OBJECT

private slots:
    void storedPhotosReachALateSectionWithinTheWindow_data() {
        QTest::addColumn<qint64>("builtAfter");
        QTest::addColumn<int>("shown");
        // Attempts at 0, 100, 300, 600, 1000 and 1500 ms after the photos arrived.
        QTest::newRow("before the second attempt") << qint64(50) << 2;
        // 1200 ms lies between the attempts at 1000 and 1500 ms, so the last attempt alone can
        // deliver these photos.
        QTest::newRow("before the last attempt") << qint64(1200) << 2;
        QTest::newRow("after the last attempt") << qint64(1600) << 0;
    }
    // The clock starts when the photos are assigned; the section is built at builtAfter and looked
    // at 2000 ms later, when the last attempt at 1500 ms is past in every row.
    void storedPhotosReachALateSectionWithinTheWindow() {
        QFETCH(qint64, builtAfter);
        QFETCH(int, shown);
        LateSection f;
        GenericJobsheetForm& form = f.openWithoutSection();
        QVERIFY(f.waitForSetup());
        f.c->jobsheetImages.assignAll({storedPhoto(1, QStringLiteral("Other Business 1")),
                                       storedPhoto(2, QStringLiteral("Other Business 2"))});
        settle();
        // Without a section the statuses read as an empty text, although two photos are already
        // waiting.
        QCOMPARE(form.getImageStatuses(), QString());
        f.advance(builtAfter);
        f.buildSection();
        f.advance(2000);
        QCOMPARE(f.section->getImageCount(), shown);
        if (shown > 0) {
            QCOMPARE(form.getImageStatuses(), QStringLiteral("Other Business 1,Other Business 2"));
            // Stored photos are no files.
            QVERIFY(form.getImageFiles().isEmpty());
        }
    }

    void neverBuiltSectionShowsAndReportsNothing() {
        LateSection f;
        GenericJobsheetForm& form = f.openWithoutSection();
        QVERIFY(f.waitForSetup());
        f.c->jobsheetImages.assignAll({storedPhoto(1, QStringLiteral("Other Business 1"))});
        // Well past the last attempt at 1500 ms, so the retries have run out with the slot still
        // null.
        f.advance(3000);
        QCOMPARE(form.getImageStatuses(), QString());
        QVERIFY(form.getImageFiles().isEmpty());
        QVERIFY(form.getWebImageFiles().isEmpty());
        // Nothing to compare here: the call has to get through with a null slot.
        form.clearImages();
    }

    // Here hideImageSection is left alone, so the form builds the section itself and puts it into
    // the key that the host passed in.
    void filesAndStatusesOfTheFormSection() {
        FormHost f;
        auto key = std::make_shared<QPointer<GenericBusinessImageSection>>();
        GenericJobsheetFormOptions o = FormHost::pickers();
        o.imageSectionKey = key;
        GenericJobsheetForm& form = f.open(std::move(o));
        // Built while its section is closed: the host reaches it from the first frame.
        QVERIFY(!form.imagesExpanded.get());
        QVERIFY(*key);
        // The form's accessor and the host's key must lead to the same object, otherwise the host
        // would read another list than the one on screen.
        QCOMPARE(form.imageSection(), key->data());
        QVERIFY((*key)->getFixedImagesList().isEmpty());
        QVERIFY(f.waitForSetup());

        f.c->jobsheetImages.assignAll({storedPhoto(1, QStringLiteral("Other Business 1"))});
        settle();
        (*key)->getOtherImagesList().add(picked(QStringLiteral("/tmp/a.jpg")));
        // Two photos are in the section, one stored and one picked, and the picked one alone has a
        // file.
        QCOMPARE(form.getImageFiles(), QStringList{QStringLiteral("/tmp/a.jpg")});
        // One label per photo, one comma, no spaces around it.
        const QString statuses = form.getImageStatuses();
        QCOMPARE(statuses.split(QLatin1Char(',')).size(), 2);
        QVERIFY2(!statuses.contains(QStringLiteral(", ")), qPrintable(statuses));

        // An emptied list clears the section.
        f.c->jobsheetImages.clear();
        settle();
        // The controller's list held just the stored photo, yet the count drops from 2 to 0: the
        // picked photo goes as well.
        QCOMPARE((*key)->getImageCount(), 0);
        QCOMPARE(form.getImageStatuses(), QString());
    }

    // The server's status decides: 1 removes the photo from the section, 0 leaves it there.
    void deletingAStoredPhoto_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("left");
        QTest::newRow("accepted") << QByteArray(R"({"status":1})") << 0;
        QTest::newRow("refused") << QByteArray(R"({"status":0,"msg":"In use"})") << 1;
    }
    void deletingAStoredPhoto() {
        QFETCH(QByteArray, answer);
        QFETCH(int, left);
        FormHost f;
        f.env.fakes.secureStore->setEntry(corvane::Constants::kAccessToken, QStringLiteral("t"));
        f.answer(kImageDelete, answer);
        GenericJobsheetForm& form = f.open();
        QVERIFY(f.waitForSetup());
        f.c->jobsheetImages.assignAll({storedPhoto(9, QStringLiteral("Other Business 1"))});
        settle();
        GenericBusinessImageSection* section = form.imageSection();
        QCOMPARE(section->getImageCount(), 1);
        // The argument is the position in the section's list, not the photo's id; the request
        // checked below must carry the id 9 that belongs to position 0.
        testsupport::runTask(section->deleteOther(0));
        settle();
        QCOMPARE(jsonField(f.last(kImageDelete), "image_id"), QStringLiteral("9"));
        QCOMPARE(section->getImageCount(), left);
    }
};

VELKORA_TEST(JobsheetFormPhotosTest)
#include "tst_jobsheet_form_photos.moc"

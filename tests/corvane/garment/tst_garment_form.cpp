// The garment form: what it sends (the field table), how it reads the answer, and the page's
// own behaviour (one request per save, only the form's page closes).
#include "support/test_registry.h"

#include "garment_fixture.h"

#include "corvane/widget/border_text_field.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/normal_button.h"
#include "support/refused_port.h"

#include <QTemporaryDir>

using namespace garmenttest;
using corvane::GarmentFormController;
using corvane::GarmentFormScreen;

namespace {

// Creates the controller without a page, so saving can be tested apart from navigation. A Fixture
// must exist first, because the controller looks at the shared lists and the API double, and the
// fixture's destructor empties the registry again.
std::shared_ptr<GarmentFormController> makeForm() {
    return platform::state::Registry::instance().put<GarmentFormController>(
        [] { return std::make_shared<GarmentFormController>(); });
}

} // namespace

// Each test builds its own Fixture, so neither requests nor toasts carry over. The first group
// drives the controller directly; the later one goes through the page and the navigator.
class GarmentFormTest : public QObject {
    Q_OBJECT

private slots:
    void blankNameSendsNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << QString();
        QTest::newRow("spaces") << QStringLiteral("   ");
    }
    void blankNameSendsNothing() {
        QFETCH(QString, name);
        Fixture f;
        const auto form = makeForm();
        form->nameController.set(name);
        QVERIFY(!testsupport::runTask(form->saveGarment()));
        settle();
        QCOMPARE(f.window->toast(), QStringLiteral("Please enter garment name"));
        // Counts requests to any endpoint, so it also shows that creating the form loaded no list.
        QCOMPARE(f.env.server.requests().size(), 0);
        QVERIFY(!form->isSaving.get());
    }

    void loadsOnlyEmptyLists() {
        Fixture f;
        // Emptied before the form exists, because the form decides what to load when it starts up.
        f.lists->colorList.clear();
        f.answer(QStringLiteral("color_list"), R"({"status":1,"data":[]})");
        const auto form = makeForm();
        settle();
        QVERIFY(f.waitForCount(QStringLiteral("color_list"), 1));
        // Service and fabric types were there already: nothing else was asked for.
        QCOMPARE(f.env.server.requests().size(), 1);
    }

    void populateForEditKeepsSelections() {
        Fixture f;
        const auto form = makeForm();
        // Chosen before the edit data arrives, so the check at the end can tell a kept selection
        // from one set by populateFormForEdit().
        form->selectedFabricType.set(f.lists->fabricTypeList.at(1));
        // A leftover pick from earlier use of the form. It has to be cleared, or saving the edit
        // would upload a picture that belongs to another garment.
        form->pickedImage.set(QStringLiteral("/tmp/old.png"));
        GarmentListEntity g = garment(7, QStringLiteral("Coat"));
        g.imageUrl = QStringLiteral("https://img.example/coat.png");
        form->populateFormForEdit(g);
        QVERIFY(form->isEditMode.get());
        QCOMPARE(form->nameController.get(), QStringLiteral("Coat"));
        // The garment has neither price nor quantity; unset values become empty text in the form.
        QCOMPARE(form->priceController.get(), QString());
        QCOMPARE(form->quantityController.get(), QString());
        QCOMPARE(form->imageUrl.get(), QStringLiteral("https://img.example/coat.png"));
        QCOMPARE(form->pickedImage.get(), QString());
        QVERIFY(form->selectedFabricType.get().has_value());
    }

    // Each row lists the exact parts expected, in sending order. The id column uses -1 for a
    // garment without id because a plain qint64 has no unset value.
    void fieldTable_data() {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<qint64>("garmentId"); // -1: none
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<bool>("chooseAll");
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QStringList>("fields");

        QTest::newRow("add, name only") << false << qint64(-1) << QString() << QString() << false
                                        << QString() << "garment_create" << QStringList{"name"};
        // Edit mode, not the id, selects the endpoint: without an id the request still goes to
        // garment_update and garment_id is left out.
        QTest::newRow("edit of a garment without id")
            << true << qint64(-1) << "120"
            << "2" << false << QString() << "garment_update"
            << QStringList{"name", "price", "quantity"};
        // The empty quantity is dropped from the request instead of being sent as blank text, and
        // " 120 " must arrive as "120".
        QTest::newRow("edit with id, trimmed price")
            << true << qint64(7) << " 120 " << QString() << false << QString() << "garment_update"
            << QStringList{"garment_id", "name", "price"};
        QTest::newRow("all drop-downs chosen")
            << false << qint64(-1) << QString() << QString() << true << QString()
            << "garment_create"
            << QStringList{"name", "service_type_id", "fabric_type_id", "color_id"};
        // The picture comes last, after the text fields, under the name "image".
        QTest::newRow("picked coat.png")
            << false << qint64(-1) << QString() << "3" << false << "coat.png"
            << "garment_create" << QStringList{"name", "quantity", "image"};
    }
    void fieldTable() {
        QFETCH(bool, edit);
        QFETCH(qint64, garmentId);
        QFETCH(QString, price);
        QFETCH(QString, quantity);
        QFETCH(bool, chooseAll);
        QFETCH(QString, picked);
        QFETCH(QString, endpoint);
        QFETCH(QStringList, fields);

        Fixture f;
        f.answer(endpoint, R"({"status":1})");
        QTemporaryDir dir;
        const auto form = makeForm();
        // Has to run before the values below are set, because populateFormForEdit() overwrites
        // name, price and quantity. The name "Old" must therefore not reach the server.
        if (edit) {
            GarmentListEntity g =
                garment(garmentId >= 0 ? std::optional<qint64>(garmentId) : std::nullopt,
                        QStringLiteral("Old"));
            // Both edit rows carry an existing picture address but expect no image part, so the
            // address alone must not be sent as a picture.
            g.imageUrl = QStringLiteral("https://img.example/old.png");
            form->populateFormForEdit(g);
        }
        form->nameController.set(QStringLiteral("  Coat "));
        form->priceController.set(price);
        form->quantityController.set(quantity);
        if (chooseAll) {
            // Positions 1, 0 and 1 give the ids 2, 4 and 9. They all differ, so a swap between the
            // three fields would be noticed.
            form->selectedServiceType.set(f.lists->serviceTypeList.at(1));
            form->selectedFabricType.set(f.lists->fabricTypeList.at(0));
            form->selectedColor.set(f.lists->colorList.at(1));
        }
        if (!picked.isEmpty()) {
            // The form uploads from a path, so the file must really exist. The temporary directory
            // lives until the end of the test and therefore outlasts the save.
            QFile file(dir.filePath(picked));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("PNGDATA");
            // Closing flushes the bytes to disk before the form reads them.
            file.close();
            form->pickedImage.set(file.fileName());
        }
        QVERIFY(testsupport::runTask(form->saveGarment()));
        QCOMPARE(f.count(endpoint), 1);
        const RecordedRequest sent = f.requestsTo(endpoint).constFirst();
        QVERIFY(sent.isMultipart());
        // An exact comparison: a missing, additional or reordered part fails the row.
        QCOMPARE(fieldNames(sent), fields);
        QCOMPARE(field(sent, QStringLiteral("name")), QStringLiteral("Coat"));
        if (fields.contains(QStringLiteral("garment_id")))
            QCOMPARE(field(sent, QStringLiteral("garment_id")), QString::number(garmentId));
        if (fields.contains(QStringLiteral("price")))
            QCOMPARE(field(sent, QStringLiteral("price")), price.trimmed());
        if (chooseAll) {
            QCOMPARE(field(sent, QStringLiteral("service_type_id")), QStringLiteral("2"));
            QCOMPARE(field(sent, QStringLiteral("fabric_type_id")), QStringLiteral("4"));
            QCOMPARE(field(sent, QStringLiteral("color_id")), QStringLiteral("9"));
        }
        // Looks for any file part, whatever its name, so the rows without a picture prove that no
        // file went out at all.
        const auto image = std::find_if(sent.parts.cbegin(), sent.parts.cend(),
                                        [](const auto& part) { return part.isFile(); });
        if (picked.isEmpty()) {
            QVERIFY(image == sent.parts.cend());
        } else {
            QVERIFY(image != sent.parts.cend());
            QCOMPARE(image->name, QStringLiteral("image"));
            // The form was given a full path, but only the last component may appear in the
            // request.
            QCOMPARE(image->fileName, picked);
            // The bytes written above are not a real PNG, so the type cannot have been read from
            // the content.
            QCOMPARE(image->contentType, QStringLiteral("image/png"));
        }
    }

    void answerTable_data() {
        QTest::addColumn<int>("http");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("toast");
        // A success without a message falls back to the form's own text; the next row shows that a
        // message from the server takes its place.
        QTest::newRow("status 1 without message") << 200 << QByteArray(R"({"status":1})") << false
                                                  << true << "Garment saved successfully";
        QTest::newRow("status 1 with message")
            << 200 << QByteArray(R"({"status":1,"message":"Saved!"})") << false << true << "Saved!";
        QTest::newRow("status 0 with message")
            << 200 << QByteArray(R"({"status":0,"message":"Duplicate"})") << false << false
            << "Duplicate";
        QTest::newRow("status 0 without message")
            << 200 << QByteArray(R"({"status":0})") << false << false << "Failed to save garment";
        // The body has a message, but for an HTTP error the toast must read "Server Error" and not
        // "boom".
        QTest::newRow("HTTP 500") << 500 << QByteArray(R"({"status":0,"message":"boom"})") << false
                                  << false << "Server Error";
        // The status and the empty body are unused in this row, because nothing is registered with
        // the fake server.
        QTest::newRow("refused port")
            << 200 << QByteArray() << true << false << "Failed to save garment";
    }
    void answerTable() {
        QFETCH(int, http);
        QFETCH(QByteArray, answer);
        QFETCH(bool, refused);
        QFETCH(bool, saved);
        QFETCH(QString, toast);
        Fixture f;
        testsupport::RefusedPort port;
        // Optional because the override takes effect as soon as it is constructed, and just the
        // refused row wants it. Being declared after the fixture and the port, it is undone before
        // either of them goes away.
        std::optional<platform::config::AppConfig::ScopedOverride> config;
        if (refused)
            config.emplace(port.baseUrl(), port.baseUrl());
        else
            f.answer(QStringLiteral("garment_create"), answer, http);
        const auto form = makeForm();
        form->nameController.set(QStringLiteral("Coat"));
        QCOMPARE(testsupport::runTask(form->saveGarment()), saved);
        settle();
        QCOMPARE(f.window->toast(), toast);
        // The flag must drop after failures as well as after success; if it stayed set, the form
        // would still count as saving.
        QVERIFY(!form->isSaving.get());
        // The controller leaves the typed name alone in every row, so after a refusal the user can
        // try again without retyping.
        QCOMPARE(form->nameController.get(), QStringLiteral("Coat"));
    }

    // ---- The page ----

    void pageTitlesFollowTheMode() {
        Fixture f;
        auto pending =
            f.window->navigator.pushNamed(QString::fromLatin1(corvane::kGarmentFormRoute));
        settle();
        auto* page = qobject_cast<GarmentFormScreen*>(f.window->navigator.currentPage());
        QVERIFY(page);
        QCOMPARE(page->saveButton()->text(), QStringLiteral("Save Garment"));
        QVERIFY(page->findChild<QWidget*>(QStringLiteral("garmentAddPhoto")));
        // Called while the page is already showing, so the checks below prove that button, title
        // and name field follow the controller and are not fixed when the page is built.
        page->controller().populateFormForEdit(garment(3, QStringLiteral("Shirt"), "40"));
        settle();
        QCOMPARE(page->saveButton()->text(), QStringLiteral("Update Garment"));
        // The title is searched for by its text, so any label on the page that reads "Edit
        // Garment" satisfies the check.
        const auto labels = page->findChildren<QLabel*>();
        QVERIFY(std::any_of(labels.cbegin(), labels.cend(), [](const QLabel* label) {
            return label->text() == QStringLiteral("Edit Garment");
        }));
        auto* name = page->findChild<corvane::BorderTextField*>(QStringLiteral("garmentNameField"));
        QVERIFY(name);
        QCOMPARE(name->text(), QStringLiteral("Shirt"));
    }

    void pictureBoxPicksOneImage() {
        Fixture f;
        auto pending =
            f.window->navigator.pushNamed(QString::fromLatin1(corvane::kGarmentFormRoute));
        settle();
        auto* page = qobject_cast<GarmentFormScreen*>(f.window->navigator.currentPage());
        QVERIFY(page);
        // Cancelled: nothing changes.
        f.env.fakes.filePicker->queueResult({});
        // The empty result queued above is what the fake picker returns for a cancelled dialog.
        auto* box = page->findChild<QWidget*>(QStringLiteral("garmentPictureBox"));
        QVERIFY(box);
        QTest::mouseClick(box, Qt::LeftButton);
        settle();
        QCOMPARE(page->controller().pickedImage.get(), QString());
        f.env.fakes.filePicker->queueResult({QStringLiteral("/pictures/coat.png")});
        // Looked up again because the page may have replaced the box since the first click.
        box = page->findChild<QWidget*>(QStringLiteral("garmentPictureBox"));
        QTest::mouseClick(box, Qt::LeftButton);
        settle();
        QCOMPARE(page->controller().pickedImage.get(), QStringLiteral("/pictures/coat.png"));
        const auto& requests = f.env.fakes.filePicker->requests();
        // Two requests show that the cancelled pick did open the dialog and did not block the next
        // one.
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.last().type, platform::services::FilePickType::Image);
        QVERIFY(!requests.last().allowMultiple);
        // The preview appears for the path alone. The test doesn't save, so the file need not
        // exist.
        QVERIFY(page->findChild<QWidget*>(QStringLiteral("garmentPickedImage")));
    }

    void twoQuickClicksSendOneRequest() {
        Fixture f;
        // Holding the answer keeps the first save unfinished while the second click arrives; an
        // immediate answer could close the page first and hide a duplicate.
        f.queueHeld(QStringLiteral("garment_create"), R"({"status":1})");
        auto pending =
            f.window->navigator.pushNamed(QString::fromLatin1(corvane::kGarmentFormRoute));
        settle();
        auto* page = qobject_cast<GarmentFormScreen*>(f.window->navigator.currentPage());
        QVERIFY(page);
        auto* name = page->findChild<corvane::BorderTextField*>(QStringLiteral("garmentNameField"));
        name->editor()->setFocus();
        QTest::keyClicks(name->editor(), QStringLiteral("Coat"));
        // Confirms that typing reached the controller, since a blank name would send nothing and
        // the wait below would fail for the wrong reason.
        QCOMPARE(page->controller().nameController.get(), QStringLiteral("Coat"));
        QTest::mouseClick(page->saveButton(), Qt::LeftButton);
        // No settle() between the clicks, so the second one lands before queued events of the
        // first have had a chance to run.
        QTest::mouseClick(page->saveButton(), Qt::LeftButton);
        QVERIFY(f.env.server.waitForHeld(QStringLiteral("/api/garment_create"), 1));
        settle();
        // Checked while the answer is held, and again after the page has closed, in case the
        // second click was merely postponed.
        QCOMPARE(f.count(QStringLiteral("garment_create")), 1);
        QVERIFY(f.env.server.releaseHeld(QStringLiteral("/api/garment_create")));
        // Depth falls from 2 to 1 when the form page closes; the route check below confirms that
        // the job card is what remains.
        QVERIFY(hometest::spinUntil([&] { return f.window->navigator.depth() == 1; }));
        settle();
        QCOMPARE(f.count(QStringLiteral("garment_create")), 1);
        QCOMPARE(f.window->navigator.currentRoute(), QStringLiteral("/garage"));
    }

    void refusedSaveKeepsThePage() {
        Fixture f;
        f.answer(QStringLiteral("garment_create"), R"({"status":0,"message":"Duplicate"})");
        auto pending =
            f.window->navigator.pushNamed(QString::fromLatin1(corvane::kGarmentFormRoute));
        settle();
        auto* page = qobject_cast<GarmentFormScreen*>(f.window->navigator.currentPage());
        page->controller().nameController.set(QStringLiteral("Coat"));
        // submit() is the page's own action, so unlike saveGarment() on a bare controller it also
        // covers whether the page closes.
        testsupport::runTask(page->submit());
        settle();
        // Job card plus form: a refused save must leave both in place.
        QCOMPARE(f.window->navigator.depth(), 2);
        QCOMPARE(f.window->toast(), QStringLiteral("Duplicate"));
    }
};

VELKORA_TEST(GarmentFormTest)

#include "tst_garment_form.moc"

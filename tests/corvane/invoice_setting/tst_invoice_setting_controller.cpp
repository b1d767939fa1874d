// The invoice layout settings: the load over the answers it meets, the save's fields (the empty
// selections kept), one save at a time, the refused save taken back, nothing sent before a
// load succeeded, custom terms, the business's logo and signature, and the header image's
// crop and compression.
#include "support/test_registry.h"

#include "invoice_setting_fixture.h"

#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"
#include "platform/services/fakes/fake_file_picker.h"
#include "platform/services/fakes/fake_image_compressor.h"

#include <QLabel>
#include <QPointer>
#include <QTest>

using corvane::InvoiceMobileHelper;
using corvane::InvoiceSettingController;
using invoicetest::Fixture;
using invoicetest::formFields;
using invoicetest::formValue;

namespace {

// Checks the settings controller by running its coroutines and comparing both its state and the
// requests it sent. Each test builds its own Fixture, changes the answers it needs, loads, acts,
// and settles before it counts saves. Flags and id lists are turned into short strings for the
// tables: the flags stand in the order header image, bank details, signature, logo, employee name,
// round off, transportation, so the defaults read "0,1,0,0,0,0,0". Held-back answers keep a load
// or save open while the test does something else.
QString flagsOf(const InvoiceSettingController& c) {
    return QStringList{c.invoiceHeaderImageCheck.get(), c.bankDetailCheck.get(),
                       c.digitalSignatureCheck.get(),   c.logoCheck.get(),
                       c.isEmployeeNameShow.get(),      c.isCheckRoundOff.get(),
                       c.isCheckTransportation.get()}
        .join(QLatin1Char(','));
}

// Keeps the list's order, and an empty list gives an empty string.
QString idsOf(const QList<qint64>& ids) {
    QStringList out;
    for (const qint64 id : ids)
        out << QString::number(id);
    return out.join(QLatin1Char(','));
}

// Restores the app's own cropper when a test ends.
struct CropperScope {
    // setCropper hands back the cropper it replaces, which is kept for the destructor.
    explicit CropperScope(InvoiceMobileHelper::Cropper cropper)
        : previous(InvoiceMobileHelper::setCropper(std::move(cropper))) {}
    // Runs also when a failed check returns early, so the static cropper does not reach the next
    // test.
    ~CropperScope() { InvoiceMobileHelper::setCropper(previous); }
    InvoiceMobileHelper::Cropper previous;
};

} // namespace

class InvoiceSettingControllerTest : public QObject {
    Q_OBJECT

private slots:
    void load_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("http");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<QString>("terms");
        QTest::addColumn<QString>("logos");
        QTest::addColumn<bool>("loaded");
        // With only an id sent, the flags keep their defaults.
        QTest::newRow("flags missing: bank details on, others off")
            << QByteArray(R"({"status":1,"invoice_setting":{"id":1}})") << 200 << "0,1,0,0,0,0,0"
            << ""
            << "" << true;
        // Blanks are trimmed, and entries that are empty or not numbers are dropped: " 3, x ,5"
        // gives 3,5 and "8,,7" gives 8,7, in the order sent.
        QTest::newRow("flags as sent, id lists with blanks and words")
            << QByteArray(R"({"status":1,"invoice_setting":{"is_check_round_off":"1",)"
                          R"("bank_detail_check":"0","logo_check":"1",)"
                          R"("invoice_term_id":" 3, x ,5","invoice_footer_logo_id":"8,,7"}})")
            << 200 << "0,0,0,1,0,1,0"
            << "3,5"
            << "8,7" << true;
        // The body turns round off on, yet the sixth flag stays 0: an answer with status 0 is not
        // applied even in part.
        QTest::newRow("status 0")
            << QByteArray(R"({"status":0,"invoice_setting":{"is_check_round_off":"1"}})") << 200
            << "0,1,0,0,0,0,0"
            << ""
            << "" << false;
        // The body claims status 1, so only the HTTP code can make this load fail.
        QTest::newRow("HTTP 500") << QByteArray(R"({"status":1,"invoice_setting":{}})") << 500
                                  << "0,1,0,0,0,0,0"
                                  << ""
                                  << "" << false;
        // An id that cannot be read fails the whole setting, not just that field.
        QTest::newRow("unreadable id")
            << QByteArray(R"({"status":1,"invoice_setting":{"id":"x"}})") << 200 << "0,1,0,0,0,0,0"
            << ""
            << "" << false;
    }
    void load() {
        QFETCH(QByteArray, answer);
        QFETCH(int, http);
        QFETCH(QString, flags);
        QFETCH(QString, terms);
        QFETCH(QString, logos);
        QFETCH(bool, loaded);
        Fixture f;
        // Replaces the fixture's default and must come before loaded(), which sends the request.
        f.env.answer(QStringLiteral("invoice_setting_list"), answer, http);
        InvoiceSettingController* c = f.loaded();
        QCOMPARE(flagsOf(*c), flags);
        QCOMPARE(idsOf(c->selectedTermIds.get()), terms);
        QCOMPARE(idsOf(c->selectedLogoIds.get()), logos);
        QCOMPARE(c->isSettingLoaded.get(), loaded);
        // Once a load has ended, exactly one of the two flags is set.
        QCOMPARE(c->settingLoadFailed.get(), !loaded);
        QVERIFY(!c->isLoading.get());
        // Terms and logos still arrive when the setting itself fails.
        QCOMPARE(c->termsList.size(), 3);
        QCOMPARE(c->footerLogos.size(), 2);
        // The registration's load and the page's load shared one request.
        QCOMPARE(f.env.requestsTo(QStringLiteral("invoice_setting_list")).size(), 1);
        // Nothing loaded: a change sends nothing.
        if (!loaded) {
            // Both ways of changing are tried, a tick and a single flag. Without a loaded setting
            // a save would send defaults over the stored values.
            c->toggleTerm(2);
            testsupport::runTask(
                c->updateSingleSetting(QStringLiteral("is_check_round_off"), QStringLiteral("1")));
            // A save goes out in a later event turn, so its absence is checked only after that
            // turn has passed.
            f.settle();
            QVERIFY(f.saves().isEmpty());
            // The tick itself is refused too, not just the save.
            QVERIFY(c->selectedTermIds.isEmpty());
        }
    }

    void refreshDuringLoadSendsNothingMore() {
        Fixture f;
        // Holding one of the answers keeps the first load open until the test lets it go.
        f.env.server.setAnswer(QStringLiteral("/api/invoice_terms_and_condition_list"),
                               testsupport::FakeAnswer::json(invoicetest::kTerms).heldBack());
        f.c = f.register_();
        auto first = f.c->refresh();
        QVERIFY(
            f.env.server.waitForHeld(QStringLiteral("/api/invoice_terms_and_condition_list"), 1));
        // Shows that the first load is still under way, without which the second refresh would
        // prove nothing.
        QVERIFY(f.c->isLoading.get());
        testsupport::runTask(f.c->refresh()); // returns at once
        f.env.server.releaseHeld(QStringLiteral("/api/invoice_terms_and_condition_list"));
        testsupport::runTask(std::move(first));
        // One request for each of the two lists, although registration and two refreshes asked for
        // a load.
        QCOMPARE(f.env.requestsTo(QStringLiteral("invoice_terms_and_condition_list")).size(), 1);
        QCOMPARE(f.env.requestsTo(QStringLiteral("invoice_setting_list")).size(), 1);
        QVERIFY(!f.c->isLoading.get());
    }

    void saveSendsTheWholeStateAsForm() {
        Fixture f;
        InvoiceSettingController* c = f.loaded();
        // A value that is neither "0" nor "1" is sent as "0", as the last expected field shows.
        c->isCheckTransportation.set(QStringLiteral("abc"));
        // The emptied selection must still be sent, as a field with no value; left out, it would
        // not tell the server that the term was unticked.
        c->selectedTermIds.clear(); // the only term unticked
        testsupport::runTask(
            c->updateSingleSetting(QStringLiteral("is_check_round_off"), QStringLiteral("1")));
        QCOMPARE(f.saves().size(), 1);
        const auto save = f.saves().first();
        QVERIFY(save.header("content-type").startsWith("application/x-www-form-urlencoded"));
        // Compares order as well as content, since formFields keeps the order sent. Only round off
        // was passed to the call; the other fields come from the controller's state.
        const QList<std::pair<QString, QString>> expected{{"invoice_term_id", ""},
                                                          {"invoice_footer_logo_id", ""},
                                                          {"invoice_header_image_check", "0"},
                                                          {"bank_detail_check", "1"},
                                                          {"digital_signature_check", "0"},
                                                          {"logo_check", "0"},
                                                          {"is_employee_name_show", "0"},
                                                          {"is_check_round_off", "1"},
                                                          {"is_check_transportation", "0"}};
        QCOMPARE(formFields(save), expected);
    }

    void oneSaveAtATime() {
        Fixture f;
        InvoiceSettingController* c = f.loaded();
        // This answer stays set for later requests, so the second save is held as well and needs
        // its own release.
        f.env.server.setAnswer(QStringLiteral("/api/invoice_setting_update"),
                               testsupport::FakeAnswer::json(R"({"status":1})").heldBack());
        c->toggleTerm(2);
        QVERIFY(f.env.server.waitForHeld(QStringLiteral("/api/invoice_setting_update"), 1));
        // Both changes come while the first save is open and must wait for it.
        c->toggleTerm(3);
        c->toggleLogo(7);
        f.settle();
        QCOMPARE(f.saves().size(), 1);
        // The first save holds only what was ticked when it went out: the loaded term 1 and the
        // new term 2.
        QCOMPARE(formValue(f.saves().first(), "invoice_term_id"), QStringLiteral("1,2"));
        f.env.server.releaseHeld(QStringLiteral("/api/invoice_setting_update"));
        // The first save has been released, so the one now held is the second, which starts
        // without further action from the test.
        QVERIFY(f.env.server.waitForHeld(QStringLiteral("/api/invoice_setting_update"), 1));
        f.env.server.releaseHeld(QStringLiteral("/api/invoice_setting_update"));
        f.settle();
        // Three ticks make two saves: the two that waited are sent together, each with its latest
        // state, as terms 1,2,3 and logo 7.
        QCOMPARE(f.saves().size(), 2);
        QCOMPARE(formValue(f.saves().at(1), "invoice_term_id"), QStringLiteral("1,2,3"));
        QCOMPARE(formValue(f.saves().at(1), "invoice_footer_logo_id"), QStringLiteral("7"));
    }

    void refusedSaveIsTakenBack_data() {
        // Either a JSON body or one of the words "500" and "port", which the test turns into a way
        // of failing.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("toast");
        QTest::newRow("status 0 with message") << R"({"status":0,"message":"Plan expired"})"
                                               << "Error: Plan expired";
        QTest::newRow("HTTP 500") << "500"
                                  << "Error: Failed to save settings";
        // No answer arrives at all, and the toast is the same general text as for HTTP 500.
        QTest::newRow("refused port") << "port"
                                      << "Error: Failed to save settings";
    }
    void refusedSaveIsTakenBack() {
        QFETCH(QString, answer);
        QFETCH(QString, toast);
        Fixture f;
        InvoiceSettingController* c = f.loaded();
        f.env.server.setAnswer(QStringLiteral("/api/invoice_setting_update"),
                               testsupport::FakeAnswer::json(R"({"status":1})").heldBack());
        // One accepted save, then the refused one with a change queued behind it.
        c->toggleLogo(8);
        QVERIFY(f.env.server.waitForHeld(QStringLiteral("/api/invoice_setting_update"), 1));
        f.env.server.releaseHeld(QStringLiteral("/api/invoice_setting_update"));
        f.settle();
        QCOMPARE(f.saves().size(), 1);

        // Optional, so that only the port row changes the base address and the change can be
        // lifted before the test ends.
        std::optional<platform::config::AppConfig::ScopedOverride> closed;
        if (answer == QLatin1String("port"))
            closed.emplace(QStringLiteral("http://127.0.0.1:1"));
        else if (answer == QLatin1String("500"))
            f.env.answer(QStringLiteral("invoice_setting_update"), R"({"status":1})", 500);
        else
            f.env.answer(QStringLiteral("invoice_setting_update"), answer.toUtf8());
        // The flag is set before the call, so there is a visible change that the refusal has to
        // take back.
        c->isCheckRoundOff.set(QStringLiteral("1"));
        auto refused =
            c->updateSingleSetting(QStringLiteral("is_check_round_off"), QStringLiteral("1"));
        c->toggleTerm(3); // queued behind the refused save, dropped with it
        testsupport::runTask(std::move(refused));
        f.settle();
        // Back to the last accepted state: round off 0, term 1 without the queued 3, and logo 8.
        QCOMPARE(c->isCheckRoundOff.get(), QStringLiteral("0"));
        QCOMPARE(idsOf(c->selectedTermIds.get()), QStringLiteral("1"));
        QCOMPARE(idsOf(c->selectedLogoIds.get()), QStringLiteral("8"));
        QCOMPARE(f.window.toast(), toast);
        closed.reset();
        // In the port row the refused save never reaches the double, so only the accepted one is
        // counted. In the others the refused save is the second, and the dropped change does not
        // make a third.
        QCOMPARE(f.saves().size(), answer == QLatin1String("port") ? 1 : 2);
    }

    void addTerm_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("pageOpen");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("saves");
        // The empty answer also tells the test to expect no request.
        QTest::newRow("blanks only") << "   " << QByteArray() << true
                                     << "Validation: Please enter terms and conditions text."
                                     << "1" << 0;
        // The reply carries no id, so the new term is found by its text in the reloaded list:
        // "Cash only" has id 3, which joins the loaded 1 as "1,3" and is saved once.
        QTest::newRow("accepted, the first equal term ticked and saved")
            << "  Cash only " << QByteArray(R"({"status":1})") << true
            << "Success: Terms added successfully."
            << "1,3" << 1;
        QTest::newRow("status 0 without message")
            << "Cash only" << QByteArray(R"({"status":0})") << true << "Error: Failed to add terms."
            << "1" << 0;
        // The server refuses with a message, but with its page gone no toast is shown.
        QTest::newRow("page closed before the answer")
            << "Cash only" << QByteArray(R"({"status":0,"message":"No"})") << false << ""
            << "1" << 0;
    }
    void addTerm() {
        QFETCH(QString, typed);
        QFETCH(QByteArray, answer);
        QFETCH(bool, pageOpen);
        QFETCH(QString, toast);
        QFETCH(QString, selected);
        QFETCH(int, saves);
        Fixture f;
        InvoiceSettingController* c = f.loaded();
        if (!answer.isEmpty())
            f.env.answer(QStringLiteral("invoice_terms_and_condition_add"), answer);
        c->termController.setText(typed);
        auto* page = new QLabel(QStringLiteral("page"), &f.window.window);
        // The pointer turns null when the page is deleted, which is how the running coroutine can
        // notice.
        QPointer<QWidget> context(page);
        auto adding = c->addTerm(context);
        // Deleted after the call has started and before the event loop delivers the answer.
        if (!pageOpen)
            delete page;
        testsupport::runTask(std::move(adding));
        f.settle();
        QCOMPARE(f.window.toast(), toast);
        QCOMPARE(idsOf(c->selectedTermIds.get()), selected);
        QCOMPARE(f.saves().size(), saves);
        const auto sent = f.env.requestsTo(QStringLiteral("invoice_terms_and_condition_add"));
        QCOMPARE(sent.size(), answer.isEmpty() ? 0 : 1);
        // The text is sent without its outer blanks.
        if (!sent.isEmpty())
            QCOMPARE(hometest::textOf(sent.first(), "terms_and_conditions"), typed.trimmed());
        if (saves > 0)
            QCOMPARE(formValue(f.saves().first(), "invoice_term_id"), selected);
        // Holds for each row, the early validation stop and the closed page included; a flag left
        // on would block further adding.
        QVERIFY(!c->isAddingTerm.get());
        // Null if the page was deleted above, and deleting null does nothing.
        delete context.data();
    }

    void businessImages_data() {
        QTest::addColumn<QByteArray>("images");
        QTest::addColumn<QString>("logo");
        QTest::addColumn<QString>("signature");
        // The first three rows spell the same status with a blank, an underscore and a slash, and
        // each must be taken as the signature.
        QTest::newRow("spelled with a blank")
            << QByteArray(R"([{"status":"Digital Signature","image_url":"img/s.png"}])") << ""
            << "img/s.png";
        QTest::newRow("underscore")
            << QByteArray(R"([{"status":"digital_signature","image_url":"img/s.png"}])") << ""
            << "img/s.png";
        QTest::newRow("slash") << QByteArray(
                                      R"([{"status":"Digital/Signature","image_url":"img/s.png"}])")
                               << ""
                               << "img/s.png";
        // Letter case does not matter. The second logo replaces the first, the third has no
        // address and leaves img/2.png in place, and "Card/Board" counts as neither logo nor
        // signature.
        QTest::newRow("a later logo wins, one without address skipped")
            << QByteArray(
                   R"([{"status":"Logo","image_url":"img/1.png"},)"
                   R"({"status":"logo","image_url":"img/2.png"},)"
                   R"({"status":"LOGO","image_url":""},{"status":"Card/Board","image_url":"img/c.png"}])")
            << "img/2.png"
            << "";
    }
    void businessImages() {
        QFETCH(QByteArray, images);
        QFETCH(QString, logo);
        QFETCH(QString, signature);
        Fixture f;
        f.env.answer(QStringLiteral("getprofile"), invoicetest::profileWithImages(images));
        // The stored setting names neither switch: each image found turns its switch on.
        f.env.answer(QStringLiteral("invoice_setting_list"),
                     R"({"status":1,"invoice_setting":{"id":1}})");
        InvoiceSettingController* c = f.loaded();
        QCOMPARE(c->businessLogoUrl.get(), logo);
        QCOMPARE(c->digitalSignatureUrl.get(), signature);
        // The switch follows the image: on when an address was found, off otherwise.
        QCOMPARE(c->logoCheck.get(), logo.isEmpty() ? QStringLiteral("0") : QStringLiteral("1"));
        QCOMPARE(c->digitalSignatureCheck.get(),
                 signature.isEmpty() ? QStringLiteral("0") : QStringLiteral("1"));
        f.settle();
        QVERIFY(f.saves().isEmpty()); // switched on by default, not saved
    }

    void businessImagesWaitForALoadingProfile() {
        Fixture f;
        InvoiceSettingController* c = f.loaded();
        // The load has already registered this profile controller, so find returns the one the
        // settings use.
        auto profile =
            platform::state::Registry::instance().find<corvane::ProfileDetailController>();
        // Set by hand to imitate a profile load that is still running when the images are asked
        // for.
        profile->isLoading.set(true);
        auto fetching = c->fetchBusinessImages();
        // Three waiting periods pass. Events are processed before each step so that the coroutine
        // has begun its next wait when the clock moves.
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            f.env.clock.advance(InvoiceSettingController::kProfileWaitMs);
        }
        // Still empty, because the fetch has not gone on with the old profile.
        QVERIFY(c->businessLogoUrl.get().isEmpty());
        f.env.answer(
            QStringLiteral("getprofile"),
            invoicetest::profileWithImages(R"([{"status":"logo","image_url":"img/l.png"}])"));
        // Forced, so that the profile is fetched again and picks up the new logo.
        auto reload = profile->fetchUserProfile({.force = true, .skipCategoryData = true});
        // Raised again once the reload has begun and lowered by hand after it has ended, so the
        // test decides when the wait may finish.
        profile->isLoading.set(true);
        testsupport::runTask(std::move(reload));
        profile->isLoading.set(false);
        // The fetch looks at the flag again only when its current wait ends, so one more step is
        // needed.
        f.env.clock.advance(InvoiceSettingController::kProfileWaitMs);
        testsupport::runTask(std::move(fetching));
        QCOMPARE(c->businessLogoUrl.get(), QStringLiteral("img/l.png"));
    }

    void headerImage_data() {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<bool>("cropped");
        QTest::addColumn<QString>("compressor");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<bool>("recompressed");
        // The limit is 250 x 1024 = 256000 bytes and is inclusive: this size goes unchanged, while
        // 256001 is compressed.
        QTest::newRow("exactly 250 KB: unchanged")
            << qint64(256000) << true << "copy" << true << false;
        QTest::newRow("one byte more: recompressed")
            << qint64(256001) << true << "copy" << true << true;
        // Nothing is saved and the compressor is not asked.
        QTest::newRow("crop cancelled") << qint64(1000) << false << "copy" << false << false;
        // A missing result stops the upload, whereas a throw in the next row falls back to the
        // cropped file.
        QTest::newRow("compressor gives no file")
            << qint64(300000) << true << "nothing" << false << true;
        QTest::newRow("compressor throws: the crop goes as it is")
            << qint64(300000) << true << "throw" << true << true;
    }
    void headerImage() {
        QFETCH(qint64, bytes);
        QFETCH(bool, cropped);
        QFETCH(QString, compressor);
        QFETCH(bool, sent);
        QFETCH(bool, recompressed);
        Fixture f;
        QTemporaryDir dir;
        // The picked file is only 10 bytes, so a compression in these rows can come only from the
        // size of the crop.
        const QString picked = invoicetest::fileOfSize(dir, QStringLiteral("photo.jpg"), 10);
        const QString crop = invoicetest::fileOfSize(dir, QStringLiteral("crop.jpg"), bytes);
        // An empty optional stands for a cancelled crop. The captures live in the lambda object,
        // not in the coroutine, so the cropper has to stay installed until the pick has finished.
        CropperScope cropper([crop, cropped](QString) -> QCoro::Task<std::optional<QString>> {
            std::optional<QString> out;
            if (cropped)
                out = crop;
            co_return out;
        });
        using Step = platform::services::FakeCompressStep;
        // Scripts a single step, which goes unused in rows that never reach the compressor.
        f.env.fakes.imageCompressor->setScript(
            {compressor == QLatin1String("nothing") ? Step::nothing()
             : compressor == QLatin1String("throw") ? Step::failure()
                                                    : Step::copy()});
        f.env.fakes.filePicker->queueResult({picked});
        InvoiceSettingController* c = f.loaded();
        testsupport::runTask(c->pickHeaderImage());
        f.settle();
        // Counts the attempt, so the rows with no result and with a throw expect 1 as well.
        QCOMPARE(f.env.fakes.imageCompressor->requests().size(), recompressed ? 1 : 0);
        if (recompressed) {
            const auto& request = f.env.fakes.imageCompressor->requests().first();
            QCOMPARE(request.quality, 70);
            // The suffix is added to the full name, extension included: crop.jpg becomes
            // crop.jpg_compressed.jpg.
            QCOMPARE(request.targetPath, QFileInfo(crop).absoluteFilePath() + "_compressed.jpg");
        }
        QCOMPARE(f.saves().size(), sent ? 1 : 0);
        // The picked image and its switch change only together with a save; a cancelled crop or
        // failed compression leaves both as loaded.
        QCOMPARE(c->pickedHeaderImage.get().has_value(), sent);
        QCOMPARE(c->invoiceHeaderImageCheck.get(),
                 sent ? QStringLiteral("1") : QStringLiteral("0"));
        if (!sent)
            return;
        const auto save = f.saves().first();
        QString fileField;
        QString check;
        // A save with an image goes out as multipart, so formValue cannot read it, and the parts
        // are searched for the file and the switch.
        for (const auto& part : save.parts) {
            if (part.isFile())
                fileField = part.name;
            else if (part.name == QLatin1String("invoice_header_image_check"))
                check = part.text();
        }
        QCOMPARE(fileField, QStringLiteral("invoice_header_image"));
        QCOMPARE(check, QStringLiteral("1"));
        QCOMPARE(c->headerImageUrl.get(), QString()); // the upload leaves the stored address
    }
};

VELKORA_TEST(InvoiceSettingControllerTest)
#include "tst_invoice_setting_controller.moc"

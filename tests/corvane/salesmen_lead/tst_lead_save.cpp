// The two lead saves: the multipart request's fields in order (trimmed, empty ones left out),
// the documents and photos, what each answer leads to, one request per press and no KYC
// number in the log.
#include "lead_fixture.h"

#include "corvane/utils/app_navigation.h"
#include "support/log_capture.h"
#include "support/refused_port.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace leadtest;
using customertest::settle;
using customertest::spinUntil;
using testsupport::RecordedRequest;

namespace {

const QString kWithOtp = QStringLiteral("garage_shop_add_update_business_profile");
const QString kWithoutOtp = QStringLiteral("garage_shop_add_update_with_out_otp");
const QString kLeadList = QStringLiteral("garage_shop_with_out_otp_list");

// Files on disk for photos and documents.
struct Files {
    QTemporaryDir dir;
    QString make(const QString& name) {
        const QString path = dir.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("content of " + name.toUtf8());
        return path;
    }
};

QStringList fieldNames(const RecordedRequest& request) {
    QStringList names;
    for (const auto& part : request.parts)
        if (!part.isFile())
            names.append(part.name);
    return names;
}

QStringList fileParts(const RecordedRequest& request) {
    QStringList parts;
    for (const auto& part : request.parts)
        if (part.isFile())
            parts.append(part.name + QLatin1Char('=') + part.fileName);
    return parts;
}

// The passing lead with every field filled, as an edit.
void fillEverything(Home& home) {
    fillPassingLead(home);
    home.gstNumberController->setText(QStringLiteral("24AAAAA0000A1Z5"));
    home.businessAddressController->setText(QStringLiteral("12 Ring Road"));
    home.businessCity.set(QStringLiteral("Ahmedabad"));
    home.businessState.set(QStringLiteral("Gujarat"));
    home.businessCountry.set(QStringLiteral("India"));
    home.businessLatitude.set(QStringLiteral("23.0330"));
    home.businessLongitude.set(QStringLiteral("72.5600"));
    const auto india = corvane::CountryList::byIsoCode(QStringLiteral("IN"));
    home.businessPhoneCountry.set(india);
    home.businessPhone2Country.set(corvane::CountryList::byIsoCode(QStringLiteral("AE")));
    home.businessPhone3Country.set(india);
    home.businessPhoneController->setText(QStringLiteral("9876500001"));
    home.businessPhone2Controller->setText(QStringLiteral("501234567"));
    home.businessPhone3Controller->setText(QStringLiteral("9876500003"));
    home.businessEmailController->setText(QStringLiteral("desk@patel.example"));
    home.websiteController->setText(QStringLiteral("patel.example"));
    home.aboutBusinessController->setText(QStringLiteral("Cars since 1990"));
    home.aadharNumberController->setText(QStringLiteral("123456789012"));
    home.panNumberController->setText(QStringLiteral("ABCDE1234F"));
    home.drivingLicenceNumberController->setText(QStringLiteral("GJ0120200001"));
    home.lightBillNumberController->setText(QStringLiteral("LB7788"));
    home.createJobsheetController->setText(QStringLiteral("2"));
    home.setFollowUpDateTime(QDateTime(QDate(2025, 3, 4), QTime(15, 30)));
}

void answerReloads(Environment& env) {
    env.answer(kAdd, salesmentest::garages(2));
    env.answer(kNearMe, salesmentest::kEmptyPage);
    env.answer(kLeadList, salesmentest::kEmptyPage);
}

void save(Home& home, bool withOtp, QStringList photos = {}, QString statuses = {},
          QString userId = QStringLiteral("501")) {
    testsupport::runTask(withOtp ? home.updateBusinessProfile(photos, statuses, userId)
                                 : home.updateWithoutOtpProfile(photos, statuses, userId));
}

} // namespace

class LeadSaveTest : public QObject {
    Q_OBJECT

private slots:
    // Every field of each path, in order; the OTP path names the owner by "user_id" only.
    void everyFieldInOrder_data() {
        QTest::addColumn<bool>("withOtp");
        QTest::newRow("with OTP") << true;
        QTest::newRow("without OTP") << false;
    }
    void everyFieldInOrder() {
        QFETCH(bool, withOtp);
        Environment env;
        env.answer(withOtp ? kWithOtp : kWithoutOtp, R"json({"status":0,"message":"kept"})json");
        auto home =
            salesmentest::placedController(QStringLiteral("23.02"), QStringLiteral("72.57"));
        fillEverything(*home);
        save(*home, withOtp, {}, QStringLiteral("Board,Inside"));
        const RecordedRequest request = env.requestsTo(withOtp ? kWithOtp : kWithoutOtp).first();
        QStringList expected = {"user_id", "username"};
        if (!withOtp)
            expected << "phoneno"
                     << "countryCode"
                     << "email";
        expected << "business_name"
                 << "category_id"
                 << "sub_category_id"
                 << "service_id"
                 << "gst_number"
                 << "business_location"
                 << "business_address"
                 << "business_city"
                 << "business_state"
                 << "business_country"
                 << "business_latitude"
                 << "business_longitude"
                 << "business_countrycode"
                 << "business_phoneno"
                 << "business_countrycode2"
                 << "business_phoneno2"
                 << "business_countrycode3"
                 << "business_phoneno3"
                 << "business_email"
                 << "website"
                 << "about_business"
                 << "call_status_id"
                 << "remark"
                 << "follow_up_date"
                 << "aadhar_number"
                 << "pan_number"
                 << "driving_licence_number"
                 << "light_bill_number"
                 << "create_jobsheet"
                 << "bussiness_image_status";
        QCOMPARE(fieldNames(request), expected);
        QCOMPARE(request.field("user_id"), QStringLiteral("501"));
        QCOMPARE(request.field("category_id"), QStringLiteral("1"));
        QCOMPARE(request.field("sub_category_id"), QStringLiteral("11"));
        QCOMPARE(request.field("service_id"), QStringLiteral("12"));
        QCOMPARE(request.field("call_status_id"), QStringLiteral("3"));
        QCOMPARE(request.field("business_countrycode2"), QStringLiteral("+971"));
        // The lead's own position, not the salesman's.
        QCOMPARE(request.field("business_latitude"), QStringLiteral("23.0330"));
        QCOMPARE(request.field("business_longitude"), QStringLiteral("72.5600"));
        QCOMPARE(request.field("follow_up_date"), QStringLiteral("2025-03-04T15:30:00.000"));
        QCOMPARE(request.field("bussiness_image_status"), QStringLiteral("Board,Inside"));
        if (!withOtp) {
            QCOMPARE(request.field("phoneno"), QStringLiteral("9800000501"));
            QCOMPARE(request.field("countryCode"), QStringLiteral("+91"));
            QCOMPARE(request.field("email"), QStringLiteral("ravi@patel.example"));
        }
        QCOMPARE(env.app->toastText(), QStringLiteral("kept"));
        QVERIFY(!home->isSaving.get());
    }

    // What is left out and how values are written.
    void fieldRows_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("absent");
        QTest::addColumn<QStringList>("present"); // "key=value"
        QTest::newRow("new lead") << "new" << QStringList{"user_id"} << QStringList{};
        QTest::newRow("phone 1 empty")
            << "phone1" << QStringList{"business_countrycode", "business_phoneno"}
            << QStringList{"business_countrycode2=+91"};
        QTest::newRow("phones 2 and 3 empty")
            << "phones23" << QStringList{"business_phoneno2", "business_phoneno3"}
            << QStringList{"business_countrycode2=+91", "business_countrycode3=+91",
                           "business_countrycode=+91"};
        QTest::newRow("values with blanks")
            << "blanks" << QStringList{"website"}
            << QStringList{"business_name=Patel Motors", "remark=Spoke to the owner"};
        QTest::newRow("no follow-up picked, no photo labels")
            << "nodate" << QStringList{"follow_up_date", "bussiness_image_status"} << QStringList{};
        QTest::newRow("loaded Aadhaar and licence sent back unchanged")
            << "loaded" << QStringList{}
            << QStringList{"aadhar_number=12345", "driving_licence_number=GJ0123456"};
    }
    void fieldRows() {
        QFETCH(QString, change);
        QFETCH(QStringList, absent);
        QFETCH(QStringList, present);
        Environment env;
        env.answer(kWithoutOtp, R"json({"status":0,"message":"kept"})json");
        auto home = salesmentest::placedController();
        fillPassingLead(*home);
        const auto india = corvane::CountryList::byIsoCode(QStringLiteral("IN"));
        for (auto* country : {&home->businessPhoneCountry, &home->businessPhone2Country,
                              &home->businessPhone3Country})
            country->set(india);
        home->businessPhoneController->setText(QStringLiteral("9876500001"));
        home->businessPhone2Controller->setText(QStringLiteral("9876500002"));
        home->businessPhone3Controller->setText(QStringLiteral("9876500003"));
        QString userId = QStringLiteral("501");
        QString statuses = QStringLiteral("Board");
        if (change == QLatin1String("new"))
            userId.clear();
        else if (change == QLatin1String("phone1"))
            home->businessPhoneController->clear();
        else if (change == QLatin1String("phones23")) {
            home->businessPhone2Controller->clear();
            home->businessPhone3Controller->setText(QStringLiteral("   "));
        } else if (change == QLatin1String("blanks")) {
            home->businessNameController->setText(QStringLiteral("  Patel Motors "));
            home->remarkController->setText(QStringLiteral(" Spoke to the owner\n"));
            home->websiteController->setText(QStringLiteral("   "));
        } else if (change == QLatin1String("nodate")) {
            statuses.clear();
        } else if (change == QLatin1String("loaded")) {
            home->aadharNumberController->setText(QStringLiteral("12345"));
            home->drivingLicenceNumberController->setText(QStringLiteral("GJ0123456"));
        }
        save(*home, false, {}, statuses, userId);
        QCOMPARE(env.countOf(kWithoutOtp), 1);
        const RecordedRequest request = env.requestsTo(kWithoutOtp).first();
        for (const QString& key : absent)
            QVERIFY2(!request.part(key), qPrintable(key));
        for (const QString& entry : present) {
            const QString key = entry.section(QLatin1Char('='), 0, 0);
            QCOMPARE(request.field(key), entry.section(QLatin1Char('='), 1));
        }
    }

    // Documents under their own fields (the PDF over the image of a kind), photos under
    // "bussiness_image[]" with or without documents, and a file gone from the disk skipped.
    void files_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("PAN PDF and image") << "pan" << QStringList{"pan_image=pan.pdf"};
        QTest::newRow("photos without documents")
            << "photos"
            << QStringList{"bussiness_image[]=board.jpg", "bussiness_image[]=inside.jpg"};
        QTest::newRow("photos with documents")
            << "both"
            << QStringList{"bussiness_image[]=board.jpg", "bussiness_image[]=inside.jpg",
                           "aadhar_image=aadhar.jpg", "gst_image=gst.pdf"};
        QTest::newRow("a vanished file")
            << "vanished" << QStringList{"bussiness_image[]=board.jpg", "gst_image=gst.pdf"};
    }
    void files() {
        QFETCH(QString, change);
        QFETCH(QStringList, expected);
        Environment env;
        env.answer(kWithOtp, R"json({"status":0,"message":"kept"})json");
        Files files;
        auto home = salesmentest::placedController();
        fillPassingLead(*home);
        QStringList photos;
        if (change == QLatin1String("pan")) {
            home->setPanImage(files.make(QStringLiteral("pan.jpg")));
            home->panPdf.set(files.make(QStringLiteral("pan.pdf"))); // both picked
        } else {
            photos = {files.make(QStringLiteral("board.jpg")),
                      change == QLatin1String("vanished")
                          ? files.dir.filePath(QStringLiteral("gone.jpg"))
                          : files.make(QStringLiteral("inside.jpg"))};
        }
        if (change == QLatin1String("both"))
            home->setAadharImage(files.make(QStringLiteral("aadhar.jpg")));
        if (change == QLatin1String("both") || change == QLatin1String("vanished"))
            home->setGstPdf(files.make(QStringLiteral("gst.pdf")));
        if (change == QLatin1String("vanished"))
            home->setPanImage(files.dir.filePath(QStringLiteral("gone-too.jpg")));
        save(*home, true, photos, QStringLiteral("Board,Inside"));
        QCOMPARE(env.countOf(kWithOtp), 1);
        QCOMPARE(fileParts(env.requestsTo(kWithOtp).first()), expected);
    }

    // What each answer leads to: a success empties the form, reloads the lists (answered
    // before the form hands over) and hands over to the registered callback; a refusal keeps
    // the form.
    void answers_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("httpStatus"); // 0: refused connection
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("saved");
        QTest::newRow("status 1 without message")
            << QByteArray(R"json({"status":1})json") << 200 << "Business profile updated" << true;
        QTest::newRow("status 0 with message")
            << QByteArray(R"json({"status":0,"message":"Business name is required"})json") << 200
            << "Business name is required" << false;
        QTest::newRow("HTTP 500 with a JSON body")
            << QByteArray(R"json({"status":1,"message":"odd"})json") << 500
            << "Failed to update business profile" << false;
        QTest::newRow("refused connection")
            << QByteArray() << 0 << "Error updating business profile" << false;
    }
    void answers() {
        QFETCH(QByteArray, answer);
        QFETCH(int, httpStatus);
        QFETCH(QString, toast);
        QFETCH(bool, saved);
        Environment env;
        answerReloads(env);
        if (httpStatus != 0)
            env.answer(kWithOtp, answer, httpStatus);
        std::optional<testsupport::RefusedPort> refused;
        std::optional<platform::config::AppConfig::ScopedOverride> offline;
        if (httpStatus == 0) {
            refused.emplace();
            offline.emplace(refused->baseUrl());
        }
        auto home = salesmentest::placedController();
        fillPassingLead(*home);
        int listRowsWhenHandedOver = -1;
        QString handedOverId;
        home->onLeadSaved = [&](QString garageId) -> QCoro::Task<> {
            listRowsWhenHandedOver = int(home->addGarageList.size());
            handedOverId = garageId;
            co_return;
        };
        save(*home, true, {}, {}, QStringLiteral("501"));
        QCOMPARE(env.app->toastText(), toast);
        QVERIFY(!home->isSaving.get());
        QCOMPARE(home->businessNameController->text().isEmpty(), saved);
        if (saved) {
            QCOMPARE(listRowsWhenHandedOver, 2);
            QCOMPARE(handedOverId, QStringLiteral("501"));
        } else {
            QCOMPARE(listRowsWhenHandedOver, -1);
        }
    }

    // Without a registered callback a saved lead closes the form with true.
    void savedLeadClosesTheForm() {
        Environment env;
        answerReloads(env);
        env.answer(kWithoutOtp, R"json({"status":1,"message":"Saved"})json");
        auto home = salesmentest::placedController();
        fillPassingLead(*home);
        std::optional<QVariant> closedWith;
        // The salesman's page below, the lead form above it.
        auto below = corvane::AppNavigation::toNamed(QStringLiteral("/"));
        settle();
        auto waiting = [](std::optional<QVariant>& out) -> QCoro::Task<> {
            auto opening = corvane::AppNavigation::toNamed(QStringLiteral("/salesmen"));
            out = co_await std::move(opening);
        }(closedWith);
        settle();
        save(*home, false, {}, {}, QString());
        QVERIFY(spinUntil([&] { return closedWith.has_value(); }));
        QCOMPARE(closedWith->toBool(), true);
        QCOMPARE(env.app->toastText(), QStringLiteral("Saved"));
    }

    // Two presses while the first save runs send one request.
    void twoPressesOneRequest() {
        Environment env;
        answerReloads(env);
        env.queueHeld(kWithoutOtp, R"json({"status":0,"message":"kept"})json");
        auto home = salesmentest::placedController();
        fillPassingLead(*home);
        Started first = start(home->updateWithoutOtpProfile({}, {}, QString()));
        QVERIFY(home->isSaving.get());
        Started second = start(home->updateWithoutOtpProfile({}, {}, QString()));
        QVERIFY(*second.done);
        QVERIFY(env.waitForHeld(kWithoutOtp));
        QVERIFY(env.release(kWithoutOtp));
        QVERIFY(spinUntil([&] { return *first.done; }));
        QCOMPARE(env.countOf(kWithoutOtp), 1);
        QVERIFY(!home->isSaving.get());
        // A failed check lets the flag down as well.
        home->businessNameController->clear();
        save(*home, false);
        QVERIFY(!home->isSaving.get());
        QCOMPARE(env.countOf(kWithoutOtp), 1);
    }

    // No log line holds a KYC number, loaded or typed.
    void noKycNumberInTheLog() {
        Environment env;
        env.answer(kWithoutOtp, R"json({"status":0,"message":"kept"})json");
        auto home = salesmentest::placedController();
        fillEverything(*home);
        testsupport::LogCapture log;
        save(*home, false);
        QVERIFY(log.joined().contains(QStringLiteral("Fields to send: ")));
        const QString all = log.joined();
        for (const char* secret : {"123456789012", "ABCDE1234F", "GJ0120200001", "LB7788"})
            QVERIFY2(!all.contains(QLatin1String(secret)), secret);
    }
};

VELKORA_TEST(LeadSaveTest)
#include "tst_lead_save.moc"

// The stand-in's endpoints of the "Dashboard" menus: the contact data without an envelope, the
// role switch, which the user's next "user_login_type" reflects, the privacy policy and terms
// (open without sign-in, read by the app's own page models) and the referral points.
#include "support/test_registry.h"

#include "signed_in_standin.h"

#include "corvane/models/entity/get_all_profile_entity.h"
#include "corvane/models/entity/privacy_policy_entity.h"
#include "corvane/models/entity/reffral_point_list_entity.h"
#include "corvane/models/entity/terms_entity.h"
#include "corvane/widget/controllers/referral_service.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include <QTest>

using platform::json::JsonObject;
using standintest::SignedInStandin;
using standintest::textAt;

class StandinMenusTest : public QObject {
    Q_OBJECT
private slots:
    void contactUs() {
        SignedInStandin s;
        s.signInGarage(QStringLiteral("9123456701"));
        const JsonObject answer = s.client->post(QStringLiteral("contact_us"));
        // This answer has no "status" key at all, so success can be seen only from the data
        // itself.
        QVERIFY(!answer.contains("status"));
        const JsonObject office = answer.at("office_helpline").as_object();
        // The keys are labels with spaces and capitals and have to match letter for letter.
        QVERIFY(!textAt(office, "Contact Phone").isEmpty());
        QVERIFY(!textAt(office, "Whatsapp No").isEmpty());
        QVERIFY(!textAt(office, "Opening Hours").isEmpty());
        QCOMPARE(textAt(answer.at("user").as_object(), "phoneno"), QStringLiteral("9123456701"));
    }

    // Each row names the role asked for and whether the switch is accepted.
    void switchRoles_data() {
        QTest::addColumn<QString>("requested");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("to the customer side") << "customer" << true;
        QTest::newRow("back to the shop") << "shop" << true;
        QTest::newRow("unknown role") << "admin" << false;
    }
    void switchRoles() {
        QFETCH(QString, requested);
        QFETCH(bool, accepted);
        SignedInStandin s;
        s.signInGarage(QStringLiteral("9123456702"));
        JsonObject body;
        body["login_type"] = platform::json::Json(requested.toStdString());
        const JsonObject answer = s.client->post(QStringLiteral("switch_to_customer"), body);
        QCOMPARE(standintest::intAt(answer, "status"), accepted ? 1 : 0);
        const auto user = s.server.store().row(
            QStringLiteral("SELECT login_type FROM users WHERE id = ?"), {s.me});
        // The row has to be checked before it is read, since the next line dereferences it.
        QVERIFY(user);
        const QString stored = user->value(QStringLiteral("login_type")).toString();
        // A refused switch has to leave the stored role as it was. The checks after this block
        // hold only for an accepted one.
        if (!accepted) {
            QCOMPARE(stored, QStringLiteral("garage"));
            return;
        }
        QCOMPARE(textAt(answer, "login_type"), requested);
        // Every row starts from a new garage account, so the previous role is "garage" in the row
        // that asks for "shop" too.
        QCOMPARE(textAt(answer, "previous_type"), QStringLiteral("garage"));
        QCOMPARE(stored, requested);
    }

    // Both pages answer before sign-in, with a styled text, links and a date the page formats.
    void legalPagesWithoutSignIn() {
        // No sign-in is made here on purpose of the test: both pages have to answer a client that
        // has no session.
        SignedInStandin s;
        const auto privacy = corvane::PrivacyPolicyEntity::fromJson(
            s.client->post(QStringLiteral("privacy-policy")));
        const auto terms =
            corvane::TermsEntity::fromJson(s.client->post(QStringLiteral("terms-conditions")));
        // Both data parts are optional and are dereferenced below, so this check has to come
        // first.
        QVERIFY(privacy.data && terms.data);
        QCOMPARE(privacy.data->pageTitle, QStringLiteral("Privacy Policy"));
        QCOMPARE(terms.data->pageTitle, QStringLiteral("Terms & Conditions"));
        for (const auto& html : {*privacy.data->longDescription, *terms.data->longDescription}) {
            QVERIFY(html.contains(QStringLiteral("<h2>")));
            QVERIFY(html.contains(QStringLiteral("href=\"mailto:")));
        }
        // Only the date is fixed, up to the "T"; the time of day may vary.
        QVERIFY(privacy.data->updatedAt->startsWith(QStringLiteral("2026-11-20T")));
        QVERIFY(!privacy.data->metaDescription->isEmpty());
    }

    // The points list needs a session; the signed-in business's profile carries the referral
    // link the app cuts its own code out of.
    void referralPointsAndCode() {
        SignedInStandin s;
        // The same request is made before and after sign-in, so the refusal can come only from the
        // missing session.
        QCOMPARE(
            standintest::intAt(s.client->post(QStringLiteral("referral_point_list")), "status"), 0);
        s.signInGarage(QStringLiteral("9123456703"));
        const auto points = corvane::ReffralPointListEntity::fromJson(
            s.client->post(QStringLiteral("referral_point_list")));
        QVERIFY(points.referralPointList);
        QStringList types;
        // The number and order of the points do not matter, only that each row is complete and
        // both kinds occur. A row without a kind is collected as an empty string and matches
        // neither.
        for (const auto& row : *points.referralPointList) {
            QVERIFY(row.createdDate && row.referralUserName && row.points);
            types << row.pointType.value_or(QString());
        }
        QVERIFY(types.contains(QStringLiteral("Earned")));
        QVERIFY(types.contains(QStringLiteral("Pending")));

        const auto profile =
            corvane::GetAllProfileEntity::fromJson(s.client->post(QStringLiteral("getprofile")));
        QVERIFY(profile.profile && profile.profile->referralLink);
        // The app's own helper cuts the code out of the link, so link format and helper are tested
        // together. A user with id 12 would have to get "VK12".
        QCOMPARE(corvane::ReferralService::extractCodeFromLink(*profile.profile->referralLink),
                 QStringLiteral("VK%1").arg(s.me));
    }

    // A message of the "Contact Us" form is kept; one without text or with a bad address is
    // refused and nothing is kept.
    void contactMessages_data() {
        // A message of blanks alone counts as no text, and an address whose domain has no dot
        // counts as bad.
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("kept");
        QTest::newRow("kept") << "ravi@example.com"
                              << "Please call me" << true;
        QTest::newRow("no text") << "ravi@example.com"
                                 << "  " << false;
        QTest::newRow("bad address") << "ravi@example"
                                     << "Hello" << false;
    }
    void contactMessages() {
        QFETCH(QString, email);
        QFETCH(QString, message);
        QFETCH(bool, kept);
        SignedInStandin s;
        s.signInGarage(QStringLiteral("9123456704"));
        JsonObject body;
        body["feedback_type"] = "Support";
        body["name"] = "Ravi";
        body["email"] = platform::json::Json(email.toStdString());
        body["message"] = platform::json::Json(message.toStdString());
        const JsonObject answer = s.client->post(QStringLiteral("contact_us_store"), body);
        QCOMPARE(standintest::intAt(answer, "status"), kept ? 1 : 0);
        if (kept)
            QCOMPARE(textAt(answer, "message"), QStringLiteral("Message sent successfully"));
        // The table is looked up in sqlite_master first, because counting the rows of a table that
        // does not exist is an SQL error. No table counts as 0 messages, so a refused row passes
        // whether or not the table was made.
        const qint64 stored =
            s.server.store().number(QStringLiteral(
                "SELECT count(*) FROM sqlite_master WHERE name = 'contact_messages'")) > 0
                ? s.server.store().number(QStringLiteral("SELECT count(*) FROM contact_messages"))
                : 0;
        // The whole table is counted without a filter, which works because each row starts with a
        // new store.
        QCOMPARE(stored, kept ? 1 : 0);
    }
};

VELKORA_TEST(StandinMenusTest)
#include "tst_standin_menus.moc"

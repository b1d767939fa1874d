// The contact verification of the people an owner adds: a partner's mobile number and e-mail
// proved by the codes the stand-in prints, the partner joining "partner_list" (paged and
// searched), wrong codes and strangers refused, and the change endpoints acting on a partner
// when "user_id" names one while the owner's own change still works.
#include "support/test_registry.h"

#include "signed_in_standin.h"

#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "platform/json/text_forms.h"

#include <QTest>

using platform::json::Json;
using platform::json::JsonObject;
using platform::json::toJsonString;
using standintest::intAt;
using standintest::SignedInStandin;
using standintest::textAt;

namespace {

// Wraps the verification endpoints so that a test reads as a sequence of steps for one signed-in
// owner. The steps are tied together by lastCode, which holds the newest code: sending another one
// replaces it, so a code must be used or copied before the next is sent.
struct OwnerFixture : SignedInStandin {
    OwnerFixture() { signIn(QStringLiteral("9123456783")); }

    JsonObject post(const char* endpoint, const JsonObject& body) {
        return client->post(QString::fromLatin1(endpoint), body);
    }

    // Sends the mobile code for `phone`; gives the person's id.
    qint64 sendMobile(const QString& phone) {
        // The answer already carries the person's id although the number is not proved yet; the
        // later steps need that id to say whom they are about.
        JsonObject body;
        body["countryCode"] = "+91";
        body["phoneno"] = toJsonString(phone);
        const JsonObject answer = post("send_resend_otp", body);
        return intAt(answer, "user_id");
    }
    // The phone is sent again beside the id and the code, and the role tells the endpoint what
    // kind of person is being verified.
    JsonObject verifyMobile(qint64 person, const QString& phone, const QString& code,
                            const char* role = "partner") {
        JsonObject body;
        body["countryCode"] = "+91";
        body["phoneno"] = toJsonString(phone);
        body["user_id"] = person;
        body["otp"] = toJsonString(code);
        body["is_verify"] = role;
        return post("verify_phone", body);
    }
    // Serves both halves of the e-mail proof. Without a code the body asks for one to be sent;
    // with a code it also carries "otp" and "is_verify" and becomes the check. The name travels
    // with both.
    JsonObject emailStep(const char* endpoint, qint64 person, const QString& name,
                         const QString& email, const QString& code = {}) {
        JsonObject body;
        body["user_id"] = person;
        body["username"] = toJsonString(name);
        body["email"] = toJsonString(email);
        if (!code.isEmpty()) {
            body["otp"] = toJsonString(code);
            body["is_verify"] = "partner";
        }
        return post(endpoint, body);
    }
    // A partner verified all the way; gives its id.
    qint64 addPartner(const QString& phone, const QString& name, const QString& email) {
        // The order matters: lastCode is the mobile code after the first step and the e-mail code
        // after the third. The answers are not checked here, so a step that fails shows up later
        // in the calling test.
        const qint64 person = sendMobile(phone);
        verifyMobile(person, phone, lastCode);
        emailStep("send_resend_email_otp", person, name, email);
        emailStep("verify_email", person, name, email, lastCode);
        return person;
    }
    // Leaves the "search" key out when there is nothing to search for. The rows are copied into
    // the list, so they stay valid after the answer is gone.
    QList<JsonObject> partners(qint64 page, const QString& search = {}) {
        JsonObject body;
        body["page"] = page;
        if (!search.isEmpty())
            body["search"] = toJsonString(search);
        QList<JsonObject> out;
        const JsonObject answer = post("partner_list", body);
        for (const Json& row : answer.at("partners").as_array())
            out.append(row.as_object());
        return out;
    }
};

} // namespace

class StandinContactVerificationTest : public QObject {
    Q_OBJECT

private slots:
    // Follows one partner from an unproved number to a complete record and looks at the list after
    // each stage, because a partner appears there before everything about them is proved.
    void partnerIsAddedStepByStep() {
        OwnerFixture f;
        const qint64 person = f.sendMobile(u"9876500001"_qs);
        QVERIFY(person > 0);
        QCOMPARE(f.lastCode.size(), 4);
        // Not listed before its number is proved.
        QVERIFY(f.partners(1).isEmpty());

        // Picks a code that is sure to be wrong: "0000", or "1111" in the one case where "0000"
        // was really sent.
        const QString wrong = f.lastCode == QLatin1String("0000") ? u"1111"_qs : u"0000"_qs;
        // The wrong code is tried before the right one, so this also shows that a failed attempt
        // does not use up the real code.
        QCOMPARE(intAt(f.verifyMobile(person, u"9876500001"_qs, wrong), "status"), 0);
        const JsonObject mobile = f.verifyMobile(person, u"9876500001"_qs, f.lastCode);
        QCOMPARE(intAt(mobile, "status"), 1);
        // Proving the number keeps the id given when the code was sent; no second person is
        // created.
        QCOMPARE(intAt(mobile, "user_id"), person);
        QCOMPARE(intAt(mobile, "verify_email"), 0);
        QVERIFY(mobile.at("user").is_object());
        QList<JsonObject> listed = f.partners(1);
        QCOMPARE(listed.size(), 1);
        // The mobile proof alone is enough to be listed, but register_status stays 0 until the
        // e-mail is proved as well.
        QCOMPARE(intAt(listed.at(0), "verify_sms"), 1);
        QCOMPARE(intAt(listed.at(0), "register_status"), 0);

        QCOMPARE(intAt(f.emailStep("send_resend_email_otp", person, u"Ravi Kumar"_qs,
                                   u"ravi@example.com"_qs),
                       "status"),
                 1);
        // lastCode now holds the e-mail code, since the send just above replaced the mobile one.
        const JsonObject email = f.emailStep("verify_email", person, u"Ravi Kumar"_qs,
                                             u"ravi@example.com"_qs, f.lastCode);
        QCOMPARE(intAt(email, "status"), 1);
        QCOMPARE(textAt(email.at("user").as_object(), "username"), u"Ravi Kumar"_qs);
        listed = f.partners(1);
        QCOMPARE(listed.size(), 1);
        // The mobile steps never sent a name, so the one listed here came in with the e-mail
        // steps.
        QCOMPARE(textAt(listed.at(0), "username"), u"Ravi Kumar"_qs);
        QCOMPARE(textAt(listed.at(0), "email"), u"ravi@example.com"_qs);
        QCOMPARE(textAt(listed.at(0), "countryCode"), u"+91"_qs);
        QCOMPARE(intAt(listed.at(0), "verify_email"), 1);
        QCOMPARE(intAt(listed.at(0), "register_status"), 1);
    }

    void refusals_data() {
        QTest::addColumn<QString>("case_");
        QTest::newRow("e-mail code for a stranger") << u"stranger"_qs;
        QTest::newRow("e-mail code with the wrong address") << u"address"_qs;
        QTest::newRow("own number as a partner") << u"own"_qs;
        QTest::newRow("change of a stranger's number") << u"change"_qs;
    }
    // Each case ends in status 0 and differs in what is wrong. The last branch takes the "change"
    // case.
    void refusals() {
        QFETCH(QString, case_);
        OwnerFixture f;
        if (case_ == u"stranger"_qs) {
            // Written straight into the users table with no row linking it to the owner, so the
            // person exists but is not one of the owner's.
            const qint64 stranger = f.server.store().insert(
                QStringLiteral("INSERT INTO users (phone, country_code, created_at)"
                               " VALUES ('9000000009', '+91', '2024-01-01 00:00:00')"));
            QCOMPARE(
                intAt(f.emailStep("send_resend_email_otp", stranger, u"X"_qs, u"x@example.com"_qs),
                      "status"),
                0);
        } else if (case_ == u"address"_qs) {
            // Everything is right here except the address: the code is the one just sent, but it
            // counts only for the address it was sent to.
            const qint64 person = f.sendMobile(u"9876500002"_qs);
            f.verifyMobile(person, u"9876500002"_qs, f.lastCode);
            f.emailStep("send_resend_email_otp", person, u"Asha"_qs, u"asha@example.com"_qs);
            QCOMPARE(intAt(f.emailStep("verify_email", person, u"Asha"_qs, u"other@example.com"_qs,
                                       f.lastCode),
                           "status"),
                     0);
        } else if (case_ == u"own"_qs) {
            // This is the number the fixture signed in with, so the owner is asking to add
            // themselves.
            JsonObject body;
            body["countryCode"] = "+91";
            body["phoneno"] = "9123456783";
            QCOMPARE(intAt(f.post("send_resend_otp", body), "status"), 0);
        } else {
            const qint64 stranger = f.server.store().insert(
                QStringLiteral("INSERT INTO users (phone, country_code, created_at)"
                               " VALUES ('9000000008', '+91', '2024-01-01 00:00:00')"));
            JsonObject body;
            body["countryCode"] = "+91";
            // Nobody holds this number, so the refusal cannot come from a number already taken; it
            // has to come from the stranger's id.
            body["phoneno"] = "9000000007";
            body["user_id"] = stranger;
            QCOMPARE(intAt(f.post("change_mobile", body), "status"), 0);
            // Checks the table as well as the answer, since a refused change must not have written
            // the new number.
            QCOMPARE(f.server.store().number(
                         QStringLiteral("SELECT count(*) FROM users WHERE phone = '9000000007'")),
                     qint64(0));
        }
    }

    // A partner's number and e-mail change through the profile's endpoints with its id.
    void partnerContactsChange() {
        OwnerFixture f;
        const qint64 person = f.addPartner(u"9876500003"_qs, u"Meena"_qs, u"meena@example.com"_qs);
        JsonObject change;
        change["countryCode"] = "+91";
        change["phoneno"] = "9876500004";
        change["user_id"] = person;
        QCOMPARE(intAt(f.post("change_mobile", change), "status"), 1);
        // Starts from a copy of the change request, so the number and the person in both requests
        // are sure to agree.
        JsonObject verify = change;
        verify["otp"] = toJsonString(f.lastCode);
        verify["is_verify"] = "partner";
        QCOMPARE(intAt(f.post("verify_mobile_otp", verify), "status"), 1);
        QCOMPARE(f.emailStep("change_email", person, u"Meena R"_qs, u"meena.r@example.com"_qs)
                     .at("status")
                     .to_number<qint64>(),
                 1);
        QCOMPARE(intAt(f.emailStep("verify_email_otp", person, u"Meena R"_qs,
                                   u"meena.r@example.com"_qs, f.lastCode),
                       "status"),
                 1);
        const QList<JsonObject> listed = f.partners(1);
        // Still one row with the same partner: the change edits the existing person instead of
        // adding another.
        QCOMPARE(listed.size(), 1);
        QCOMPARE(textAt(listed.at(0), "phoneno"), u"9876500004"_qs);
        QCOMPARE(textAt(listed.at(0), "email"), u"meena.r@example.com"_qs);
        QCOMPARE(textAt(listed.at(0), "username"), u"Meena R"_qs);
        // The owner's own number stayed.
        QCOMPARE(f.server.store().number(
                     QStringLiteral("SELECT count(*) FROM users WHERE phone = '9123456783'")),
                 qint64(1));
    }

    // The counts follow from 23 partners at ten to a page: 10, 10, 3, then nothing. "Partner 1"
    // matches number 1 and numbers 10 to 19, eleven in all, which gives 10 on the first page and 1
    // on the second.
    void partnersPageAndSearch_data() {
        QTest::addColumn<qint64>("page");
        QTest::addColumn<QString>("search");
        QTest::addColumn<int>("count");
        QTest::newRow("page 1") << qint64(1) << QString() << 10;
        QTest::newRow("page 3") << qint64(3) << QString() << 3;
        QTest::newRow("page 4") << qint64(4) << QString() << 0;
        QTest::newRow("search by name") << qint64(1) << u"Partner 1"_qs << 10;
        QTest::newRow("search, page 2") << qint64(2) << u"Partner 1"_qs << 1;
        QTest::newRow("search by number") << qint64(1) << u"9800000022"_qs << 1;
    }
    void partnersPageAndSearch() {
        QFETCH(qint64, page);
        QFETCH(QString, search);
        QFETCH(int, count);
        OwnerFixture f;
        f.partners(1); // makes the table
        for (int i = 1; i <= 23; ++i) {
            // The number is padded to two digits so that each phone has ten: 7 gives 9800000007
            // and 22 gives 9800000022, the one searched for. The mobile is marked as proved, as
            // partners with an unproved number are not listed.
            const qint64 person = f.server.store().insert(
                QStringLiteral("INSERT INTO users (phone, country_code, username, verify_sms,"
                               " created_at) VALUES (?, '+91', ?, 1, '2024-01-01 00:00:00')"),
                {QStringLiteral("98000000%1").arg(i, 2, 10, QLatin1Char('0')),
                 QStringLiteral("Partner %1").arg(i)});
            // A user becomes a partner through this row, which ties the person to the signed-in
            // owner.
            f.server.store().exec(QStringLiteral("INSERT INTO partners (owner_id, user_id,"
                                                 " created_at) VALUES (?, ?, '')"),
                                  {f.me, person});
        }
        QCOMPARE(f.partners(page, search).size(), count);
    }
};

VELKORA_TEST(StandinContactVerificationTest)
#include "tst_standin_contact_verification.moc"

// The stand-in's own profile endpoints: the user profile save with its documents, which the
// next "getprofile" carries, and the change of the own mobile number and e-mail address by a
// code printed on the console; and the deletion of the account with its sessions.
#include "support/test_registry.h"

#include "signed_in_standin.h"

#include "standin/staff_endpoints.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include <QTest>

using platform::json::JsonObject;
using standintest::intAt;
using standintest::SignedInStandin;
using standintest::StandinClient;
using standintest::textAt;

namespace {

// Asks the server anew on each call, so the result shows what was stored and not what a save
// answered.
JsonObject profileOf(SignedInStandin& s) {
    return s.client->post(QStringLiteral("getprofile")).at("profile").as_object();
}

QString stepOf(StandinClient& who) {
    return textAt(who.post(QStringLiteral("user_registration_step")), "registration_step");
}

} // namespace

class StandinProfileTest : public QObject {
    Q_OBJECT
private slots:
    void aSavedProfileComesBackWithItsDocuments() {
        SignedInStandin s;
        s.signInGarage(QStringLiteral("9123456711"));
        // Both files travel under the same field name, and user_image_status tells them apart by
        // position: "profile,aadhar" makes me.jpg the profile photo and aadhar.pdf the document.
        // The two lists have to keep the same order and length.
        const JsonObject saved = s.client->multipart(
            QStringLiteral("update_user_profile"),
            {{QStringLiteral("username"), QStringLiteral("Ravi Kumar")},
             {QStringLiteral("location"), QStringLiteral("Baner, Pune")},
             {QStringLiteral("city"), QStringLiteral("Pune")},
             {QStringLiteral("aadhar_number"), QStringLiteral("123456789012")},
             {QStringLiteral("birthday_date"), QStringLiteral("1990-08-15")},
             {QStringLiteral("user_image_status"), QStringLiteral("profile,aadhar")}},
            {{QStringLiteral("user_image[]"), QStringLiteral("me.jpg"), QByteArray("jpeg")},
             {QStringLiteral("user_image[]"), QStringLiteral("aadhar.pdf"), QByteArray("pdf")}});
        QCOMPARE(intAt(saved, "status"), 1);

        // A second save leaves out what it does not send and replaces the photo.
        s.client->multipart(
            QStringLiteral("update_user_profile"),
            {{QStringLiteral("city"), QStringLiteral("Mumbai")},
             {QStringLiteral("user_image_status"), QStringLiteral("profile")}},
            {{QStringLiteral("user_image[]"), QStringLiteral("me2.jpg"), QByteArray("jpeg2")}});

        // Read once after both saves, so it shows them merged: the city is from the second, the
        // other details from the first.
        const JsonObject profile = profileOf(s);
        QCOMPARE(textAt(profile, "username"), QStringLiteral("Ravi Kumar"));
        // The user name stands on the profile itself, while the other personal details are nested
        // one level down.
        const JsonObject personal = profile.at("other_profile_data").as_object();
        QCOMPARE(textAt(personal, "location"), QStringLiteral("Baner, Pune"));
        QCOMPARE(textAt(personal, "city"), QStringLiteral("Mumbai"));
        QCOMPARE(textAt(personal, "aadhar_number"), QStringLiteral("123456789012"));
        QCOMPARE(textAt(personal, "birthday_date"), QStringLiteral("1990-08-15"));
        QStringList statuses;
        for (const auto& image : personal.at("user_images").as_array()) {
            const JsonObject entry = image.as_object();
            statuses.append(textAt(entry, "status"));
            int httpStatus = 0;
            const QString url = textAt(entry, "image_url");
            // The link is cut to start at "/uploads/", because the client is given a path on its
            // server. Fetching it shows that the file behind each entry can really be read, not
            // just that it is listed.
            s.client->get(url.mid(url.indexOf(QStringLiteral("/uploads/"))), &httpStatus);
            QCOMPARE(httpStatus, 200);
        }
        // Two entries and not three: the second photo took the place of the first, and the
        // document that was not sent again stayed. The comparison also fixes the order, with the
        // document ahead of the photo.
        QCOMPARE(statuses, (QStringList{"aadhar", "profile"}));
        // The business part of the profile is present although both saves were personal.
        QVERIFY(profile.at("bussiness_profile_data").as_object().contains("business_services"));
    }

    // An employee or salesman at step 3 completes the registration with a save of the personal
    // profile that leaves the form's required details (user name and location) stored, whether
    // in one save or across two; the step then reads 4, also at the next sign-in. A save that
    // leaves the location out keeps step 3.
    void aPersonalProfileSaveCompletesTheStep_data() {
        // Each string in saves is one request, written as "name=value" fields joined by "|"; the
        // test below takes it apart. Two strings mean two requests in a row.
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QStringList>("saves");
        QTest::addColumn<QString>("step");
        const QString garageEmployee = QString::fromLatin1(standin::kSeededGarageEmployeePhone);
        const QString shopEmployee = QString::fromLatin1(standin::kSeededShopEmployeePhone);
        const QString salesman = QStringLiteral("9000000006");
        // Three users with three rows each give nine cases. The name stays a plain C string, which
        // the "%s" of addRow needs.
        for (const auto& [who, phone] : {std::pair{"garage employee", garageEmployee},
                                         {"shop employee", shopEmployee},
                                         {"salesman at step 3", salesman}}) {
            QTest::addRow("%s, name and location", who)
                << phone << QStringList{"username=Ramesh K|location=Baner, Pune"} << "4";
            QTest::addRow("%s, no location", who)
                << phone << QStringList{"username=Ramesh K|city=Pune"} << "3";
            // Neither save sends a user name, so reaching step 4 relies on one already stored for
            // the user. The first save alone leaves the location out; the second supplies it.
            QTest::addRow("%s, the location in a second save", who)
                << phone << QStringList{"city=Pune", "location=Kothrud, Pune"} << "4";
        }
    }
    void aPersonalProfileSaveCompletesTheStep() {
        QFETCH(QString, phone);
        QFETCH(QStringList, saves);
        QFETCH(QString, step);
        SignedInStandin s;
        // The employees' businesses: a garage and a shop.
        s.signInGarage(QStringLiteral("9123456713"));
        auto shop = s.signedInClient(QStringLiteral("9123456714"));
        // Turns the second account into a shop by writing its row directly, so the phone number in
        // the statement has to match the sign-in above. Both businesses are set up before the
        // employee or salesman signs in.
        s.server.store().exec(QStringLiteral("UPDATE users SET login_type = 'shop', category_id"
                                             " = 2, verify_email = 1, business_name = 'Owner"
                                             " Shop' WHERE phone = '9123456714'"));
        auto user = s.signedInClient(phone);
        QVERIFY(!user->token.isEmpty());
        // The starting step is checked so that a final "4" proves a change and a final "3" proves
        // that nothing moved.
        QCOMPARE(stepOf(*user), QStringLiteral("3"));
        for (const QString& save : saves) {
            QList<QPair<QString, QString>> fields;
            // The value is all that follows the first "=", and fields part only at "|", so
            // "location=Baner, Pune" gives "location" and "Baner, Pune" with its comma kept.
            for (const QString& field : save.split(QLatin1Char('|')))
                fields.append(
                    {field.section(QLatin1Char('='), 0, 0), field.section(QLatin1Char('='), 1)});
            const JsonObject saved =
                user->multipart(QStringLiteral("update_user_profile"), fields, {});
            // A save that does not complete the step is still answered as a success, so the
            // message is the same in all rows and only the step tells them apart.
            QCOMPARE(textAt(saved, "message"), QStringLiteral("Profile updated successfully"));
        }
        QCOMPARE(stepOf(*user), step);
        // A second sign-in gets a client of its own, which shows that the step is kept with the
        // user and not with the session.
        auto again = s.signedInClient(phone);
        QCOMPARE(stepOf(*again), step);
    }

    // An owner's personal profile is not his registration: his step waits for the business.
    void anOwnersPersonalProfileLeavesTheStep() {
        SignedInStandin s;
        s.signInGarage(QStringLiteral("9123456715"));
        QCOMPARE(stepOf(*s.client), QStringLiteral("3"));
        // The same two details take an employee from step 3 to step 4, so the difference lies in
        // the kind of login and not in what was sent.
        s.client->multipart(QStringLiteral("update_user_profile"),
                            {{QStringLiteral("username"), QStringLiteral("Ravi Kumar")},
                             {QStringLiteral("location"), QStringLiteral("Baner, Pune")}},
                            {});
        QCOMPARE(stepOf(*s.client), QStringLiteral("3"));
    }

    void theMobileNumberChangesByCode() {
        SignedInStandin s;
        s.signInGarage(QStringLiteral("9123456712"));
        JsonObject send;
        send["phoneno"] = "9123456799";
        send["countryCode"] = "+91";
        QCOMPARE(intAt(s.client->post(QStringLiteral("change_mobile"), send), "status"), 1);
        // The request above is what brings the code, so lastCode may be read only after it.
        QCOMPARE(s.lastCode.size(), 4);

        JsonObject wrong = send;
        // Picks a code that is sure to differ: "1111" if the real one happens to be "0000",
        // otherwise "0000".
        wrong["otp"] = s.lastCode == QLatin1String("0000") ? "1111" : "0000";
        QCOMPARE(intAt(s.client->post(QStringLiteral("verify_mobile_otp"), wrong), "status"), 0);
        JsonObject right = send;
        right["otp"] = platform::json::toJsonString(s.lastCode);
        // Sent after the wrong attempt on purpose: one failed try must not use up the code. The
        // number is sent again along with it, just as in the first request.
        QCOMPARE(intAt(s.client->post(QStringLiteral("verify_mobile_otp"), right), "status"), 1);
        QCOMPARE(textAt(profileOf(s), "phoneno"), QStringLiteral("9123456799"));

        // Another user's number is refused.
        const auto other = s.signedInClient(QStringLiteral("9123456713"));
        // The first user holds this number since the change above, so the order of the two halves
        // matters. The refusal comes at the first step, before a code is entered.
        JsonObject taken;
        taken["phoneno"] = "9123456799";
        taken["countryCode"] = "+91";
        QCOMPARE(intAt(other->post(QStringLiteral("change_mobile"), taken), "status"), 0);
    }

    void theEmailChangesByCode() {
        SignedInStandin s;
        s.signInGarage(QStringLiteral("9123456714"));
        JsonObject send;
        send["email"] = "old@example.in";
        send["new_email"] = "new@example.in";
        QCOMPARE(intAt(s.client->post(QStringLiteral("change_email"), send), "status"), 1);
        // The confirmation repeats both addresses and adds the code; the same body is posted a
        // second time at the end.
        JsonObject verify = send;
        verify["otp"] = platform::json::toJsonString(s.lastCode);
        QCOMPARE(intAt(s.client->post(QStringLiteral("verify_email_otp"), verify), "status"), 1);
        const JsonObject profile = profileOf(s);
        QCOMPARE(textAt(profile, "email"), QStringLiteral("new@example.in"));
        // Confirming the code also marks the new address as verified, with no further step.
        QCOMPARE(intAt(profile, "verify_email"), 1);
        // The code is used up.
        QCOMPARE(intAt(s.client->post(QStringLiteral("verify_email_otp"), verify), "status"), 0);
    }

    void aDeletedAccountLosesItsSessions() {
        SignedInStandin s;
        s.signInGarage(QStringLiteral("9123456716"));
        // Nothing but the session says which account is meant, as the request carries no body.
        const JsonObject answer = s.client->post(QStringLiteral("deletemyaccount"));
        // This endpoint answers with a boolean "success" where the others above use a number in
        // "status". Its presence is tested first, so a refusal fails the check without a read of
        // an absent key.
        QVERIFY(answer.contains("success") && answer.at("success").as_bool());
        QVERIFY(!textAt(answer, "message").isEmpty());
        // The token no longer opens anything.
        QVERIFY(!s.client->post(QStringLiteral("getprofile")).contains("profile"));
        // A refused deletion is recognised by the absence of "success", not by a false value in
        // it.
        QVERIFY(!s.client->post(QStringLiteral("deletemyaccount")).contains("success"));
    }
};

VELKORA_TEST(StandinProfileTest)

#include "tst_standin_profile.moc"

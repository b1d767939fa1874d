// The stand-in's user settings: the next-service defaults laid over the profile setting and
// kept per business, with an unlisted month refused; the notification preferences, all on at
// first, kept per user, and a body missing any of the keys refused.
#include "support/test_registry.h"

#include "signed_in_standin.h"

#include "corvane/models/entity/notification_setting_entity.h"
#include "corvane/models/entity/profile_setting_list_entity.h"

#include <QTest>

using platform::json::JsonObject;
using standintest::intAt;
using standintest::SignedInStandin;

namespace {

// Both values are sent as text. A null km leaves its key out of the body, which is how a test says
// "do not touch the distance"; the month is always sent, even when it is empty.
JsonObject reminderBody(const char* km, const char* month) {
    JsonObject out;
    if (km)
        out["reminder_km"] = km;
    out["reminder_month_id"] = month;
    return out;
}

// Builds a body with all ten keys the update asks for. Customer review is the one value a caller
// picks, so a stored change can be told from the other preferences, which stay at 1. is_mute is
// the text "false" while the rest are numbers.
JsonObject notificationBody(int customerReview) {
    JsonObject out;
    for (const char* key : {"job_card", "employee_notification", "business_profile_like"})
        out[key] = 1;
    out["customer_review"] = customerReview;
    out["is_mute"] = "false";
    for (const char* key : {"all_mute", "job_card_mute", "customer_review_mute",
                            "employee_notification_mute", "business_profile_like_mute"})
        out[key] = 0;
    return out;
}

// Every call posts the list request again, so a test sees what the server holds now and not an
// earlier copy. An answer without a setting becomes a default-constructed one, so callers need not
// unwrap it.
corvane::ProfileSettingListProfileSetting settingOf(SignedInStandin& s) {
    const auto answer = corvane::ProfileSettingListEntity::fromJson(
        s.client->post(QStringLiteral("profile_setting_list")));
    return answer.profileSetting.value_or(corvane::ProfileSettingListProfileSetting{});
}

// Reads the preferences afresh in the same way as settingOf, with default-constructed data when
// the answer holds none.
corvane::NotificationSettingData notificationsOf(SignedInStandin& s) {
    const auto answer = corvane::NotificationSettingEntity::fromJson(
        s.client->post(QStringLiteral("notification_setting_list")));
    return answer.notification.value_or(corvane::NotificationSettingData{});
}

} // namespace

class StandinUserSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void reminderDefaultsKeptPerBusiness() {
        SignedInStandin s;
        s.signInGarage(QStringLiteral("9123456911"));
        // A new business has no month yet. Checking this first shows that the values read later
        // come from the update.
        QVERIFY(!settingOf(s).reminderMonthId);
        QCOMPARE(intAt(s.client->post(QStringLiteral("profile_setting_update"),
                                      reminderBody("5000", "2")),
                       "status"),
                 1);
        // The update sent the texts "5000" and "2"; they come back as the numbers 5000 and 2.
        QCOMPARE(settingOf(s).reminderKm, 5000);
        QCOMPARE(settingOf(s).reminderMonthId, 2);
        // The import switches of the profile setting stay as they were.
        QCOMPARE(settingOf(s).isCustomerImport, false);
        // Only a month: the distance stays.
        QCOMPARE(intAt(s.client->post(QStringLiteral("profile_setting_update"),
                                      reminderBody(nullptr, "1")),
                       "status"),
                 1);
        // The second body had no reminder_km key, so 5000 from the first update must survive while
        // the month goes from 2 to 1. An update that cleared absent keys would fail here.
        QCOMPARE(settingOf(s).reminderKm, 5000);
        QCOMPARE(settingOf(s).reminderMonthId, 1);

        SignedInStandin other;
        other.signInGarage(QStringLiteral("9123456912"));
        QVERIFY(!settingOf(other).reminderKm);
    }

    // Each row breaks one thing and keeps the other value good, so the refusal can be put down to
    // that one thing. An empty QByteArray still gives a non-null pointer, so "no month" sends an
    // empty text, not a body without the key.
    void reminderRefusals_data() {
        QTest::addColumn<QByteArray>("km");
        QTest::addColumn<QByteArray>("month");
        QTest::newRow("unlisted month") << QByteArray("5000") << QByteArray("99");
        QTest::newRow("no month") << QByteArray("5000") << QByteArray("");
        QTest::newRow("distance not a number") << QByteArray("far") << QByteArray("2");
    }
    void reminderRefusals() {
        QFETCH(QByteArray, km);
        QFETCH(QByteArray, month);
        SignedInStandin s;
        s.signInGarage(QStringLiteral("9123456913"));
        QCOMPARE(intAt(s.client->post(QStringLiteral("profile_setting_update"),
                                      reminderBody(km.constData(), month.constData())),
                       "status"),
                 0);
        // A refused body must leave nothing behind. In the "far" row the month 2 is itself a
        // listed one, so a server that stored the month before checking the distance would be
        // caught here.
        QVERIFY(!settingOf(s).reminderMonthId);
    }

    void notificationsKeptPerUser() {
        SignedInStandin s;
        s.signInGarage(QStringLiteral("9123456914"));
        // Before any update the preference reads 1 and the mute reads 0, so the 0 checked after
        // the update is a real change.
        QCOMPARE(notificationsOf(s).customerReview, 1);
        QCOMPARE(notificationsOf(s).allMute, 0);
        QCOMPARE(intAt(s.client->post(QStringLiteral("notification_setting_update"),
                                      notificationBody(0)),
                       "status"),
                 1);
        QCOMPARE(notificationsOf(s).customerReview, 0);
        // Job card was sent as 1 in the same body, so this shows that the review's 0 did not spill
        // over to its neighbour.
        QCOMPARE(notificationsOf(s).jobCard, 1);

        SignedInStandin other;
        other.signInGarage(QStringLiteral("9123456915"));
        QCOMPARE(notificationsOf(other).customerReview, 1);
    }

    void notificationBodyWithoutEveryKeyRefused() {
        SignedInStandin s;
        s.signInGarage(QStringLiteral("9123456916"));
        // The body carries a review of 0 on purpose: the stored value starts at 1, so a refused
        // body that was saved after all would show in the last check.
        JsonObject body = notificationBody(0);
        body.erase("business_profile_like_mute");
        QCOMPARE(
            intAt(s.client->post(QStringLiteral("notification_setting_update"), body), "status"),
            0);
        // The body is built anew so that is_mute is the one key missing this time, not the second
        // of two.
        body = notificationBody(0);
        body.erase("is_mute");
        QCOMPARE(
            intAt(s.client->post(QStringLiteral("notification_setting_update"), body), "status"),
            0);
        // One read after both refusals is enough, since either body would have turned the 1 into
        // 0.
        QCOMPARE(notificationsOf(s).customerReview, 1);
    }
};

VELKORA_TEST(StandinUserSettingsTest)
#include "tst_standin_user_settings.moc"

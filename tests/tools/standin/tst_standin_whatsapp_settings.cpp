// The stand-in's WhatsApp message settings: the offered statuses and reminder days with their
// groups' words, the sample templates of every preview the settings page offers, the whole set
// kept per business, and a body missing a key or with a value of the wrong kind refused.
#include "support/test_registry.h"

#include "signed_in_standin.h"

#include "corvane/models/entity/whatsapp_setting_entity.h"
#include "corvane/widget/screen/settings/controllers/whatsapp_setting_controller.h"
#include "standin/whatsapp_setting_endpoints.h"

#include <QTest>

using corvane::WhatsAppSettingController;
using platform::json::JsonObject;
using standintest::intAt;
using standintest::SignedInStandin;

namespace {

// Reads the settings through the app's own entity and sends updates as raw JSON, so the tests
// check the reader and the endpoint together. The usual path is to sign in, read the settings,
// feed their lists into `fullBody`, post that and read again. The payment received flag is the
// marker throughout: it starts at 0 and the body sends 1, so a later read tells whether an update
// was stored.
corvane::WhatsAppSettingEntity settingsOf(SignedInStandin& s) {
    return corvane::WhatsAppSettingEntity::fromJson(
        s.client->post(QStringLiteral("whatsapp_setting_list")));
}

// A full update: the stored lists echoed with `payment` as the payment received flag.
JsonObject fullBody(const corvane::WhatsAppSettingData& data, int payment) {
    // A list missing from the entity becomes an empty array, so its key is still sent and the body
    // stays complete.
    const auto list = [](const std::optional<QList<platform::json::Json>>& items) {
        boost::json::array out;
        for (const auto& item : items.value_or(QList<platform::json::Json>{}))
            out.push_back(item);
        return out;
    };
    JsonObject body;
    body["whatsapp_status_type"] = "specific";
    body["whatsapp_selected_statuses"] = list(data.whatsappSelectedStatuses);
    body["whatsapp_service_reminder"] = 1;
    body["whatsapp_service_reminder_days"] = list(data.whatsappServiceReminderDays);
    body["service_repeat_reminder_every_day"] = 5;
    body["due_payment_reminder"] = 1;
    body["due_send_first_reminder"] = 2;
    body["due_repeat_reminder_every"] = 4;
    // The flags these tests do not follow are sent as 0 rather than left out, because a missing
    // key is refused.
    for (const char* key : {"appointment", "order", "order_after_received", "order_after_dispatch",
                            "order_after_delivery", "inquiry_received", "inquiry_status_update",
                            "puc_reminder", "insurance_reminder"})
        body[key] = 0;
    body["payment_received"] = payment;
    body["puc_reminder_days"] = list(data.pucReminderDays);
    body["puc_repeat_reminder_every_day"] = 0;
    body["insurance_reminder_days"] = list(data.insuranceReminderDays);
    body["insurance_repeat_reminder_every_day"] = 0;
    return body;
}

} // namespace

// Each test signs in under a phone number of its own and reads the settings before it changes
// them.
class StandinWhatsAppSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void listOffersStatusesDaysAndTemplates() {
        SignedInStandin s;
        s.signInGarage(QStringLiteral("9123456931"));
        const auto answer = settingsOf(s);
        QCOMPARE(answer.status, 1);
        // QVERIFY leaves the test when it fails, so the dereferences below are not reached without
        // a setting.
        QVERIFY(answer.whatsappSetting);
        const auto statuses = WhatsAppSettingController::readSelection(
            *answer.whatsappSetting->whatsappSelectedStatuses);
        QVERIFY(statuses.offered.contains(QStringLiteral("Ready")));
        QVERIFY(statuses.offered.contains(QStringLiteral("Estimate Given")));
        // Each reminder offers days for both groups of the page.
        for (const auto& days : {answer.whatsappSetting->whatsappServiceReminderDays,
                                 answer.whatsappSetting->pucReminderDays,
                                 answer.whatsappSetting->insuranceReminderDays}) {
            // Joining the labels lets one substring check cover the whole list. The bar between
            // them keeps "Same Day" from matching across the end of one label and the start of the
            // next.
            const QStringList offered = WhatsAppSettingController::readSelection(*days).offered;
            QVERIFY(offered.join(u'|').contains(QLatin1String("Before")));
            QVERIFY(offered.join(u'|').contains(QLatin1String("Same Day")));
            QVERIFY(offered.join(u'|').contains(QLatin1String("After")));
        }
        QStringList names;
        for (const auto& t : answer.sampleTemplates.value_or(QList<corvane::SampleTemplate>{})) {
            names << t.templateName.value_or(QString());
            QVERIFY(!t.bodySamples.value_or(QList<QString>{}).isEmpty());
        }
        // Only the presence of these names is checked, so further sample templates do not fail the
        // test. The name doubles as the failure message and shows which one is absent.
        for (const char* name : {"vehicle_service_status_update", "vehicle_service_reminder",
                                 "payment_reminder", "appointment_confirm", "payment_received01",
                                 "inquiry_received", "inquiry_status_update",
                                 "vehicle_ready_for_pickup", "vehicle_delivered_successfully"})
            QVERIFY2(names.contains(QLatin1String(name)), name);
    }

    void updateKeptPerBusiness() {
        SignedInStandin s;
        s.signInGarage(QStringLiteral("9123456932"));
        // `auto` without a reference copies the setting out of the temporary answer; a reference
        // here would dangle after this line.
        const auto before = *settingsOf(s).whatsappSetting;
        QCOMPARE(before.paymentReceived, 0);
        QCOMPARE(
            intAt(s.client->post(QStringLiteral("whatsapp_setting_update"), fullBody(before, 1)),
                  "status"),
            1);
        // Read again from the server, since the update's own answer is only checked for its
        // status. The values 5 and 2 are those `fullBody` sends.
        const auto after = *settingsOf(s).whatsappSetting;
        QCOMPARE(after.paymentReceived, 1);
        QCOMPARE(after.whatsappStatusType, QStringLiteral("specific"));
        QCOMPARE(after.serviceRepeatReminderEveryDay, 5);
        QCOMPARE(after.dueSendFirstReminder, 2);

        SignedInStandin other;
        other.signInGarage(QStringLiteral("9123456933"));
        QCOMPARE(settingsOf(other).whatsappSetting->paymentReceived, 0);
    }

    // Qt Test pairs this with the test of the same name without `_data` and runs that test once
    // per row. The missing-key rows come from the endpoint's own key list, so a key added there
    // gets its row by itself, but `fullBody` must then send it too.
    void updateRefusesAnIncompleteBody_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("remove"); // else a value of the wrong kind
        for (const QString& key : standin::WhatsAppSettingEndpoints::updateKeys())
            QTest::newRow(qPrintable(QStringLiteral("missing ") + key)) << key << true;
        QTest::newRow("list as text") << "puc_reminder_days" << false;
        QTest::newRow("flag as text") << "order" << false;
        QTest::newRow("unknown status type") << "whatsapp_status_type" << false;
    }
    void updateRefusesAnIncompleteBody() {
        QFETCH(QString, key);
        QFETCH(bool, remove);
        SignedInStandin s;
        s.signInGarage(QStringLiteral("9123456934"));
        // Starts from a complete body so that the one key spoiled below is the only reason to
        // refuse it.
        JsonObject body = fullBody(*settingsOf(s).whatsappSetting, 1);
        // The text "none" is the wrong kind for a list or a flag. For the status type it is the
        // right kind but not a known value.
        if (remove)
            body.erase(key.toStdString());
        else
            body[key.toStdString()] = "none";
        const JsonObject answer = s.client->post(QStringLiteral("whatsapp_setting_update"), body);
        QCOMPARE(intAt(answer, "status"), 0);
        // The message has to name the key, which shows that the refusal was for the spoiled key
        // and not for something else in the body.
        QVERIFY(standintest::textAt(answer, "message").contains(key));
        QCOMPARE(settingsOf(s).whatsappSetting->paymentReceived, 0);
    }
};

// The class has Q_OBJECT in a .cpp, so the moc output must be included after it or its meta-object
// is missing at link time.
VELKORA_TEST(StandinWhatsAppSettingsTest)
#include "tst_standin_whatsapp_settings.moc"

// Profile, notification, WhatsApp and voucher-number settings: where the records are found in
// the answer, the lenient rules and defaults, and the strict ones that fail the read.
#include "corvane/models/entity/notification_setting_entity.h"
#include "corvane/models/entity/profile_setting_list_entity.h"
#include "corvane/models/entity/voucher_number_setting_list_entity.h"
#include "corvane/models/entity/whatsapp_setting_entity.h"
#include "corvane/models/profile/model_checks.h"
#include "platform/json/json_storage.h"
#include "support/test_registry.h"

#include <QTest>

namespace json = platform::json;
using corvane::NotificationSettingEntity;
using corvane::ProfileSettingListEntity;
using corvane::ProfileSettingListProfileSetting;
using corvane::SampleTemplate;
using corvane::VoucherNumberSettingData;
using corvane::VoucherNumberSettingListEntity;
using corvane::WhatsAppSettingData;
using corvane::WhatsAppSettingEntity;
using modelchecks::object;
using modelchecks::written;
using modelchecks::writtenKey;

class SettingsTest : public QObject {
    Q_OBJECT

private slots:
    // --- profile settings ---------------------------------------------------------------

    void profileSettingFound_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("id");
        QTest::newRow("inside data")
            << QByteArray(R"({"status":1,"data":{"profile_setting":{"id":3}}})") << "3";
        QTest::newRow("top level")
            << QByteArray(R"({"status":1,"profile_setting":{"id":3}})") << "3";
        QTest::newRow("flat in data")
            << QByteArray(R"({"status":1,"data":{"id":3,"is_vehicle_import":"1"}})") << "3";
        QTest::newRow("flat, marked by a null switch")
            << QByteArray(R"({"id":4,"is_product_import":null})") << "4";
        QTest::newRow("flat, unmarked switch")
            << QByteArray(R"({"status":1,"data":{"id":3,"is_service_import":1}})") << "none";
        QTest::newRow("record of another kind")
            << QByteArray(R"({"status":1,"profile_setting":"on"})") << "none";
        QTest::newRow("data of another kind, record at the top")
            << QByteArray(R"({"data":[1],"profile_setting":{"id":8}})") << "8";
        QTest::newRow("top level ignored when data is an object")
            << QByteArray(R"({"data":{},"profile_setting":{"id":8}})") << "none";
    }

    void profileSettingFound() {
        QFETCH(QByteArray, input);
        QFETCH(QString, id);
        const ProfileSettingListEntity answer = ProfileSettingListEntity::fromJson(object(input));
        const QString found = answer.profileSetting
                                  ? QString::number(answer.profileSetting->id.value_or(-1))
                                  : QStringLiteral("none");
        QCOMPARE(found, id);
    }

    void profileSettingWrittenUnderItsKey() {
        const auto answer = ProfileSettingListEntity::fromJson(
            object(R"({"message":"ok","status":1,"data":{"is_vehicle_import":"1"}})"));
        QCOMPARE(modelchecks::keysOf(answer.toJson()),
                 QStringList({"status", "profile_setting", "message"}));
        QCOMPARE(answer.toString(),
                 QStringLiteral(
                     R"({"status":1,"profile_setting":{"id":null,"profile_id":null,)"
                     R"("reminder_month_id":null,"reminder_km":null,"is_customer_import":false,)"
                     R"("is_vehicle_import":true,"is_complaint_import":false,)"
                     R"("is_service_import":false,"is_product_import":false,)"
                     R"("customer_import_on_at":"","vehicle_import_on_at":"",)"
                     R"("complaint_import_on_at":"","service_import_on_at":"",)"
                     R"("product_import_on_at":"","created_at":"","updated_at":"",)"
                     R"("deleted_at":null},"message":"ok"})"));
        QCOMPARE(written<ProfileSettingListEntity>(R"({"status":"1"})"),
                 QStringLiteral("fail status"));
    }

    void importSwitch_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("on");
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("null") << QByteArray("null") << false;
        QTest::newRow("true") << QByteArray("true") << true;
        QTest::newRow("one") << QByteArray("1") << true;
        QTest::newRow("one as text") << QByteArray(R"("1")") << true;
        QTest::newRow("YES with blanks") << QByteArray(R"("  YES ")") << true;
        QTest::newRow("Active") << QByteArray(R"("Active")") << true;
        QTest::newRow("two") << QByteArray("2") << false;
        QTest::newRow("one as a real") << QByteArray("1.0") << false;
        QTest::newRow("on") << QByteArray(R"("on")") << false;
        QTest::newRow("list") << QByteArray("[1]") << false;
    }

    void importSwitch() {
        QFETCH(QByteArray, value);
        QFETCH(bool, on);
        const QByteArray input =
            value.isEmpty() ? QByteArray("{}") : R"({"is_customer_import":)" + value + "}";
        const auto setting = ProfileSettingListProfileSetting::fromJson(object(input));
        QCOMPARE(setting.isCustomerImport, on);
    }

    void reminderNumbers_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("km");
        QTest::newRow("text") << QByteArray(R"("5000")") << "5000";
        QTest::newRow("real") << QByteArray("5000.9") << "5000";
        QTest::newRow("hex text") << QByteArray(R"("0x10")") << "16";
        QTest::newRow("letters after digits") << QByteArray(R"("5000km")") << "null";
        QTest::newRow("flag") << QByteArray("true") << "null";
    }

    void reminderNumbers() {
        QFETCH(QByteArray, value);
        QFETCH(QString, km);
        QCOMPARE(writtenKey<ProfileSettingListProfileSetting>(R"({"reminder_km":)" + value + "}",
                                                              "reminder_km"),
                 km);
    }

    // --- notification settings -----------------------------------------------------------

    void notificationValues_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("jobCard");
        QTest::newRow("text") << QByteArray(R"({"notification":{"job_card":"1"}})") << "1";
        QTest::newRow("real") << QByteArray(R"({"notification":{"job_card":1.0}})") << "null";
        QTest::newRow("flag") << QByteArray(R"({"notification":{"job_card":true}})") << "null";
        QTest::newRow("missing record") << QByteArray(R"({"notification":null})") << "none";
        QTest::newRow("record of another kind")
            << QByteArray(R"({"notification":[]})") << "fail notification";
        QTest::newRow("message of another kind")
            << QByteArray(R"({"message":5})") << "fail message";
        QTest::newRow("unkept time stamp of another kind")
            << QByteArray(R"({"notification":{"job_card":1,"updated_at":5}})")
            << "fail notification.updated_at";
        QTest::newRow("deleted time stamp of another kind")
            << QByteArray(R"({"notification":{"deleted_at":{}}})")
            << "fail notification.deleted_at";
        QTest::newRow("created time stamp of another kind")
            << QByteArray(R"({"notification":{"created_at":1}})") << "fail notification.created_at";
    }

    void notificationValues() {
        QFETCH(QByteArray, input);
        QFETCH(QString, jobCard);
        QString outcome;
        try {
            const auto answer = NotificationSettingEntity::fromJson(object(input));
            outcome = !answer.notification ? QStringLiteral("none")
                      : answer.notification->jobCard
                          ? QString::number(*answer.notification->jobCard)
                          : QStringLiteral("null");
        } catch (const json::ModelTypeError& error) {
            outcome = modelchecks::failure(error);
        }
        QCOMPARE(outcome, jobCard);
    }

    void notificationStatusAsText() {
        const auto answer = NotificationSettingEntity::fromJson(object(R"({"status":"1"})"));
        QCOMPARE(answer.status, 1);
        QCOMPARE(answer.toString(), QStringLiteral("Instance of 'NotificationSettingEntity'"));
    }

    // --- WhatsApp settings ---------------------------------------------------------------

    void whatsAppRecordFound_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("statusType");
        QTest::addColumn<int>("templates");
        QTest::newRow("inside data")
            << QByteArray(
                   R"({"status":1,"data":{"whatsapp_setting":{"whatsapp_status_type":"specific"},)"
                   R"("sample_templates":[{"id":1}]}})")
            << "specific" << 1;
        QTest::newRow("under setting")
            << QByteArray(
                   R"({"status":1,"setting":{"status_type":"all"},"sample_templates":[{},{}]})")
            << "all" << 2;
        QTest::newRow("flat in data")
            << QByteArray(R"({"status":1,"data":{"whatsapp_status_type":"specific","order":"1"}})")
            << "specific" << -1;
        QTest::newRow("templates beside data are not found")
            << QByteArray(R"({"data":{"setting":{}},"sample_templates":[{}]})") << "all" << -1;
        QTest::newRow("setting of another kind passed over")
            << QByteArray(
                   R"({"whatsapp_setting":"x","setting":{"whatsapp_status_type":"specific"}})")
            << "specific" << -1;
        QTest::newRow("no record")
            << QByteArray(R"({"status":1,"data":{"order":1}})") << "none" << -1;
    }

    void whatsAppRecordFound() {
        QFETCH(QByteArray, input);
        QFETCH(QString, statusType);
        QFETCH(int, templates);
        const auto answer = WhatsAppSettingEntity::fromJson(object(input));
        QCOMPARE(answer.whatsappSetting ? answer.whatsappSetting->whatsappStatusType.value_or("?")
                                        : QStringLiteral("none"),
                 statusType);
        QCOMPARE(answer.sampleTemplates ? int(answer.sampleTemplates->size()) : -1, templates);
        QVERIFY(!answer.toJson().contains("sample_templates"));
    }

    void whatsAppFlatRecordReadsItsKeys() {
        const auto answer = WhatsAppSettingEntity::fromJson(
            object(R"({"status":1,"data":{"whatsapp_status_type":"specific","order":"1"}})"));
        QCOMPARE(answer.whatsappSetting->order, 1);
        QCOMPARE(modelchecks::keysOf(answer.toJson()),
                 QStringList({"status", "whatsapp_setting", "message"}));
    }

    void whatsAppNumbers_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("repeat missing") << QByteArray("{}") << "service_repeat_reminder_every_day"
                                        << "1";
        QTest::newRow("repeat zero") << QByteArray(R"({"service_repeat_reminder_every_day":0})")
                                     << "service_repeat_reminder_every_day"
                                     << "0";
        QTest::newRow("repeat text") << QByteArray(R"({"service_repeat_reminder_every_day":"3"})")
                                     << "service_repeat_reminder_every_day"
                                     << "3";
        QTest::newRow("repeat real") << QByteArray(R"({"service_repeat_reminder_every_day":2.7})")
                                     << "service_repeat_reminder_every_day"
                                     << "2";
        QTest::newRow("repeat word") << QByteArray(R"({"service_repeat_reminder_every_day":"two"})")
                                     << "service_repeat_reminder_every_day"
                                     << "1";
        QTest::newRow("reminder missing") << QByteArray("{}") << "whatsapp_service_reminder"
                                          << "0";
        QTest::newRow("reminder from the short key")
            << QByteArray(R"({"service_reminder":"1"})") << "whatsapp_service_reminder"
            << "1";
        QTest::newRow("reminder unreadable")
            << QByteArray(R"({"whatsapp_service_reminder":"yes"})") << "whatsapp_service_reminder"
            << "null";
        QTest::newRow("due reminder missing") << QByteArray("{}") << "due_payment_reminder"
                                              << "0";
        QTest::newRow("first due reminder missing") << QByteArray("{}") << "due_send_first_reminder"
                                                    << "1";
        QTest::newRow("status type missing") << QByteArray("{}") << "whatsapp_status_type"
                                             << R"("all")";
        QTest::newRow("user id from profile id") << QByteArray(R"({"profile_id":7})") << "user_id"
                                                 << "7";
        QTest::newRow("profile id from user id") << QByteArray(R"({"user_id":9})") << "profile_id"
                                                 << "9";
        QTest::newRow("key with a trailing blank")
            << QByteArray(R"({"due_payment_reminder ":1})") << "due_payment_reminder"
            << "1";
        QTest::newRow("key with blanks between words")
            << QByteArray(R"({"due payment reminder":1})") << "due_payment_reminder"
            << "0";
        QTest::newRow("created missing") << QByteArray("{}") << "created_at"
                                         << R"("")";
        QTest::newRow("statuses as text")
            << QByteArray("{\"whatsapp_selected_statuses\":\"[{\\\"Open\\\":true}]\"}")
            << "whatsapp_selected_statuses"
            << R"([{"Open":true}])";
        QTest::newRow("statuses as text of an object")
            << QByteArray("{\"whatsapp_selected_statuses\":\"{\\\"Open\\\":true}\"}")
            << "whatsapp_selected_statuses"
            << "null";
        QTest::newRow("statuses as text that is no JSON")
            << QByteArray(R"({"whatsapp_selected_statuses":"Open, Closed"})")
            << "whatsapp_selected_statuses"
            << "null";
        QTest::newRow("days as sent")
            << QByteArray(R"({"puc_reminder_days":[{"7 days before":true},3]})")
            << "puc_reminder_days"
            << R"([{"7 days before":true},3])";
        QTest::newRow("days of another kind")
            << QByteArray(R"({"insurance_reminder_days":5})") << "insurance_reminder_days"
            << "null";
    }

    void whatsAppNumbers() {
        QFETCH(QByteArray, input);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QCOMPARE(writtenKey<WhatsAppSettingData>(input, key.toUtf8().constData()), value);
    }

    // Option lists, sent as lists or as texts holding one, are the record's own copies: the
    // record holds neither the answer's arena nor that of a decoded text.
    void whatsAppOptionListsOutliveTheAnswer() {
        const QByteArray input =
            "{\"whatsapp_selected_statuses\":\"[{\\\"Open and in process\\\":true}]\","
            "\"puc_reminder_days\":[{\"7 days before the date\":true},3]}";
        const std::size_t arenas = json::liveParseArenas();
        const WhatsAppSettingData record = WhatsAppSettingData::fromJson(object(input));
        QCOMPARE(json::liveParseArenas(), arenas);
        const json::JsonObject out = record.toJson();
        QCOMPARE(json::compactJson(out.at("whatsapp_selected_statuses")),
                 QStringLiteral(R"([{"Open and in process":true}])"));
        QCOMPARE(json::compactJson(out.at("puc_reminder_days")),
                 QStringLiteral(R"([{"7 days before the date":true},3])"));
    }

    void whatsAppWrittenKeys() {
        const QStringList keys = modelchecks::writtenKeys<WhatsAppSettingData>();
        QCOMPARE(keys.size(), 27);
        QCOMPARE(keys.first(), QStringLiteral("id"));
        QCOMPARE(keys.mid(3, 4),
                 QStringList({"whatsapp_status_type", "whatsapp_selected_statuses",
                              "whatsapp_service_reminder", "whatsapp_service_reminder_days"}));
        QCOMPARE(keys.last(), QStringLiteral("updated_at"));
    }

    void whatsAppFailures_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("status text") << QByteArray(R"({"status":"1"})") << "fail status";
        QTest::newRow("template no object")
            << QByteArray(R"({"sample_templates":[{},"x"]})") << "fail sample_templates[1]";
        QTest::newRow("template id real")
            << QByteArray(R"({"data":{"sample_templates":[{"id":12.0}]}})")
            << "fail data.sample_templates[0].id";
        QTest::newRow("samples not all texts")
            << QByteArray(R"({"sample_templates":[{"body_samples":["a",1]}]})")
            << "fail sample_templates[0].body_samples[1]";
        QTest::newRow("settings never fail")
            << QByteArray(R"({"setting":{"id":{},"order":[],"created_at":5}})") << "ok";
    }

    void whatsAppFailures() {
        QFETCH(QByteArray, input);
        QFETCH(QString, outcome);
        const QString result = written<WhatsAppSettingEntity>(input);
        QCOMPARE(result.startsWith(QLatin1String("fail")) ? result : QStringLiteral("ok"), outcome);
    }

    void sampleTemplate() {
        const auto answer = WhatsAppSettingEntity::fromJson(
            object(R"({"sample_templates":[{"id":"12","template_name ":"Job card ready",)"
                   R"("template_body":"Hi {{1}}","body_samples":["Ravi"]},{"id":null}]})"));
        QCOMPARE(answer.sampleTemplates->size(), 2);
        const SampleTemplate& first = answer.sampleTemplates->at(0);
        QCOMPARE(first.id, 12);
        QCOMPARE(first.templateName, QStringLiteral("Job card ready"));
        QCOMPARE(first.bodySamples, QList<QString>({"Ravi"}));
        QVERIFY(!answer.sampleTemplates->at(1).id);
        QVERIFY(!answer.sampleTemplates->at(1).bodySamples);
    }

    // --- voucher numbers -----------------------------------------------------------------

    void voucherRows_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("no list") << QByteArray(R"({"status":1,"message":"ok"})")
                                 << R"({"status":1,"message":"ok"})";
        QTest::newRow("null list") << QByteArray(R"({"voucher_number_settings":null})")
                                   << R"({"status":null,"message":null})";
        QTest::newRow("empty list")
            << QByteArray(R"({"voucher_number_settings":[]})")
            << R"({"status":null,"message":null,"voucher_number_settings":[]})";
        QTest::newRow("list of another kind")
            << QByteArray(R"({"voucher_number_settings":{}})") << "fail voucher_number_settings";
        QTest::newRow("null element") << QByteArray(R"({"voucher_number_settings":[null]})")
                                      << "fail voucher_number_settings[0]";
        QTest::newRow("real start number")
            << QByteArray(R"({"voucher_number_settings":[{"start_number":5.0}]})")
            << "fail voucher_number_settings[0].start_number";
        QTest::newRow("text start number")
            << QByteArray(R"({"voucher_number_settings":[{"start_number":"5"}]})")
            << "fail voucher_number_settings[0].start_number";
        QTest::newRow("number prefix")
            << QByteArray(R"({"voucher_number_settings":[{"prefix":12}]})")
            << "fail voucher_number_settings[0].prefix";
        QTest::newRow("flag switch")
            << QByteArray(R"({"voucher_number_settings":[{"show_prefix":true}]})")
            << "fail voucher_number_settings[0].show_prefix";
        QTest::newRow("editable as one")
            << QByteArray(R"({"voucher_number_settings":[{"show_voucher_number_editable":1}]})")
            << "fail voucher_number_settings[0].show_voucher_number_editable";
        QTest::newRow("status real") << QByteArray(R"({"status":1.0})") << "fail status";
    }

    void voucherRows() {
        QFETCH(QByteArray, input);
        QFETCH(QString, outcome);
        QCOMPARE(written<VoucherNumberSettingListEntity>(input), outcome);
    }

    void voucherRowWritten() {
        const auto row = VoucherNumberSettingData::fromJson(object(
            R"({"profile_id":57,"voucher_type":"Sales","prefix":"INV","show_voucher_number_lable":"Bill No",)"
            R"("show_voucher_number_editable":false,"cheque_date":"off"})"));
        QVERIFY(!row.id);
        QCOMPARE(
            json::compactJson(row.toJson()),
            QStringLiteral(R"({"id":null,"profile_id":57,"voucher_type":"Sales","prefix":"INV",)"
                           R"("start_number":null,"last_number":null,"show_prefix":null,)"
                           R"("show_year":null,"show_voucher_number":null,)"
                           R"("show_voucher_number_lable":"Bill No",)"
                           R"("show_voucher_number_editable":false,)"
                           R"("show_document_number_date":null,"cheque_number":null,)"
                           R"("cheque_date":"off"})"));
        QCOMPARE(row.toString(), QStringLiteral("Instance of 'VoucherNumberSettingData'"));
    }
};

VELKORA_TEST(SettingsTest)
#include "tst_settings.moc"

// The campaign records: the list answer's strict status and message, its paging and summary,
// a row's strict id, loose texts and whole-number counts, and both written back.
#include "corvane/whatsapp_integration/models/whatsapp_campaign_entity.h"
#include "platform/json/json.h"
#include "platform/json/model_type_error.h"
#include "platform/json/text_forms.h"
#include "support/test_registry.h"

#include <QTest>

using corvane::WhatsAppCampaignData;
using corvane::WhatsAppCampaignListEntity;
using platform::json::parseJsonObject;

namespace {

// Stands for a ModelTypeError in the expected column. It can't be mistaken for an accepted answer,
// since describe() texts start with "status=".
const QString kRefused = QStringLiteral("refused");

// Both overloads print an empty optional as "none", so a field that holds the text "none" would
// look the same as a missing one.
QString opt(const std::optional<qint64>& value) {
    return value ? QString::number(*value) : QStringLiteral("none");
}
QString opt(const std::optional<QString>& value) {
    return value ? *value : QStringLiteral("none");
}

// Flattens the entity into one line so that a single comparison covers it. Two kinds of absence
// stay apart: no summary prints "no" while a summary without a total prints "none", and no data
// prints "none" while an empty list prints "[]".
QString describe(const WhatsAppCampaignListEntity& e) {
    QStringList rows;
    // value_or returns a list by value, and the loop keeps that copy alive until it ends.
    for (const WhatsAppCampaignData& d : e.data.value_or(QList<WhatsAppCampaignData>()))
        rows.append(QStringList{opt(d.id), opt(d.campaignTitle), opt(d.templateId), opt(d.status),
                                opt(d.totalTarget), opt(d.totalSent), opt(d.totalFailed)}
                        .join(QLatin1Char('/')));
    // The five texts go in with one arg() call, which replaces the markers in a single pass. With
    // chained calls a "%3" inside a message would be taken for a marker.
    return QStringLiteral("status=%1 message=%2 pages=%3 summary=%4 rows=%5")
        .arg(opt(e.status), opt(e.message), opt(e.totalPage),
             e.summary ? opt(e.summary->total) : QStringLiteral("no"),
             e.data ? QLatin1Char('[') + rows.join(QLatin1Char(',')) + QLatin1Char(']')
                    : QStringLiteral("none"));
}

// Turns only a ModelTypeError into "refused"; any other exception leaves the function and is not
// counted as a refusal.
QString read(const QByteArray& json) {
    try {
        return describe(WhatsAppCampaignListEntity::fromJson(parseJsonObject(json)));
    } catch (const platform::json::ModelTypeError&) {
        return kRefused;
    }
}

} // namespace

class CampaignRecordsTest : public QObject {
    Q_OBJECT
private slots:
    void listAnswer_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("kept");
        // A status that is present wins over "success", here 1 over 0. The missing total_page
        // reads as 1.
        QTest::newRow("status first") << QByteArray(R"({"status":1,"success":0})")
                                      << "status=1 message=none pages=1 summary=no rows=none";
        // A null status counts as absent, so 200 is taken from "success".
        QTest::newRow("success when status null")
            << QByteArray(R"({"status":null,"success":200,"message":"ok"})")
            << "status=200 message=ok pages=1 summary=no rows=none";
        // The fallback is as strict as status itself: true is not turned into 1.
        QTest::newRow("success a boolean") << QByteArray(R"({"success":true})") << kRefused;
        QTest::newRow("status as text") << QByteArray(R"({"status":"1"})") << kRefused;
        QTest::newRow("message a number") << QByteArray(R"({"status":1,"message":2})") << kRefused;
        QTest::newRow("pages as text") << QByteArray(R"({"status":1,"total_page":"3"})")
                                       << "status=1 message=none pages=3 summary=no rows=none";
        // Text that is no number gives an empty page count, not the 1 used when the key is
        // missing, and the answer is still accepted.
        QTest::newRow("pages no number") << QByteArray(R"({"status":1,"total_page":"x"})")
                                         << "status=1 message=none pages=none summary=no rows=none";
        QTest::newRow("summary") << QByteArray(R"({"status":1,"summary":{"total":4},"data":[]})")
                                 << "status=1 message=none pages=1 summary=4 rows=[]";
        // In the first row the number 12 becomes the title "12" and the text "8" the count 8, but
        // the decimal 1.0 is dropped. In the second row a null id is accepted, and true and "x"
        // leave their counts empty.
        QTest::newRow("counts from integer, text, decimal, flag")
            << QByteArray(
                   R"({"status":1,"data":[{"id":7,"campaign_title":12,"template_id":5,)"
                   R"("status":"Running","total_target":10,"total_sent":"8",)"
                   R"("total_failed":1.0},{"id":null,"total_target":true,"total_sent":"x"}]})")
            << "status=1 message=none pages=1 summary=no rows=[7/12/5/Running/10/8/none,none/none/"
               "none/none/none/none/none]";
        // The id takes no text, unlike total_sent, where "8" is read. One bad id refuses the whole
        // answer, not just its row.
        QTest::newRow("id as text")
            << QByteArray(R"({"status":1,"data":[{"id":"7"}]})") << kRefused;
        QTest::newRow("id a decimal")
            << QByteArray(R"({"status":1,"data":[{"id":7.5}]})") << kRefused;
        QTest::newRow("row no object") << QByteArray(R"({"status":1,"data":[1]})") << kRefused;
    }
    void listAnswer() {
        QFETCH(QByteArray, json);
        QFETCH(QString, kept);
        QCOMPARE(read(json), kept);
    }

    // Reads an answer and writes it again. total_page and summary are read but do not come back,
    // fields missing from a row return as null, and the text "4" returns as the number 4.
    void writtenBack() {
        const auto answer = WhatsAppCampaignListEntity::fromJson(parseJsonObject(QByteArray(
            R"({"status":1,"message":"ok","total_page":2,"summary":{"sent":1},)"
            R"("data":[{"id":3,"campaign_title":"Diwali","total_sent":"4","status":"pause"}]})")));
        // The comparison is on the compact text, so it fixes the order of the keys as well as
        // their values.
        QCOMPARE(
            platform::json::compactJson(answer.toJson()),
            QStringLiteral(
                R"({"status":1,"message":"ok","data":[{"id":3,"campaign_title":"Diwali",)"
                R"("template_name":null,"template_id":null,"status":"pause","schedule_at":null,)"
                R"("schedule_type":null,"total_target":null,"total_sent":4,"total_failed":null,)"
                R"("company_brand":null,"vehicle_type":null,"fuel_type":null,"gear_type":null,)"
                R"("customer_group_id":null,"customer_type":null,"direct_contact":null,)"
                R"("created_at":null}]})"));
        // Without data the "data" key is left out, while a missing message is still written as
        // null.
        const auto bare =
            WhatsAppCampaignListEntity::fromJson(parseJsonObject(QByteArray(R"({"status":0})")));
        QCOMPARE(platform::json::compactJson(bare.toJson()),
                 QStringLiteral(R"({"status":0,"message":null})"));
    }
};

VELKORA_TEST(CampaignRecordsTest)
#include "tst_campaign_records.moc"

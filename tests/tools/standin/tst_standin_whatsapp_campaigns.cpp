// The stand-in's campaigns: the seeded campaigns read by the app's model, pause and start, a
// campaign for later waiting as pending, one sent now completed with a log row per customer of
// its audience, and the refusals (a completed campaign toggled, a template not approved, a
// schedule in another form).
#include "support/test_registry.h"

#include "signed_in_standin.h"
#include "whatsapp_customers.h"

#include "corvane/whatsapp_integration/models/whatsapp_campaign_entity.h"
#include "corvane/whatsapp_integration/models/whatsapp_template_list_entity.h"
#include "standin/standin_store.h"

#include <QTest>

using corvane::WhatsAppCampaignData;
using corvane::WhatsAppCampaignListEntity;
using platform::json::JsonObject;
using standintest::addCustomer;
using standintest::intAt;
using standintest::SignedInStandin;

namespace {

QList<WhatsAppCampaignData> campaignsOf(SignedInStandin& s) {
    return WhatsAppCampaignListEntity::fromJson(s.client->post(QStringLiteral("campaign_list")))
        .data.value_or(QList<WhatsAppCampaignData>());
}

// Title to status.
QMap<QString, QString> campaignStatuses(SignedInStandin& s) {
    QMap<QString, QString> out;
    for (const WhatsAppCampaignData& c : campaignsOf(s))
        out.insert(c.campaignTitle.value_or(QString()), c.status.value_or(QString()));
    return out;
}

qint64 campaignIdOf(SignedInStandin& s, const QString& title) {
    for (const WhatsAppCampaignData& c : campaignsOf(s))
        if (c.campaignTitle == title)
            return c.id.value_or(0);
    return 0;
}

qint64 templateId(SignedInStandin& s, const char* status) {
    const auto list = corvane::WhatsAppTemplateListResponse::fromJson(
        s.client->post(QStringLiteral("whatsapp_template_list")));
    for (const auto& t : list.data.value_or(QList<corvane::WhatsAppTemplateListItem>()))
        if (t.templateStatus == QLatin1String(status))
            return t.id.value_or(0);
    return 0;
}

JsonObject createBody(SignedInStandin& s, const char* title, const char* type) {
    JsonObject body;
    body["campaign_title"] = title;
    body["template_id"] = QString::number(templateId(s, "APPROVED")).toStdString();
    body["customer_type"] = "customer";
    body["schedule_type"] = type;
    return body;
}

int logRows(SignedInStandin& s) {
    return int(
        s.server.store()
            .rows(QStringLiteral("SELECT id FROM whatsapp_message_logs WHERE owner_id = ?"), {s.me})
            .size());
}

} // namespace

class StandinWhatsAppCampaignsTest : public QObject {
    Q_OBJECT
private slots:
    void seededAndToggled() {
        SignedInStandin s;
        s.signInDemoGarage(QStringLiteral("9123457101"));
        QCOMPARE(campaignStatuses(s), (QMap<QString, QString>{{"Monsoon check-up", "completed"},
                                                              {"Diwali offer", "running"},
                                                              {"Service week", "paused"},
                                                              {"New year greetings", "pending"}}));
        JsonObject pause;
        pause["campaign_id"] = campaignIdOf(s, QStringLiteral("Diwali offer"));
        pause["status"] = "pause";
        QCOMPARE(intAt(s.client->post(QStringLiteral("whatsapp_campaign_status_update"), pause),
                       "status"),
                 1);
        JsonObject start;
        start["campaign_id"] = campaignIdOf(s, QStringLiteral("New year greetings"));
        start["status"] = "start";
        s.client->post(QStringLiteral("whatsapp_campaign_status_update"), start);
        const auto after = campaignStatuses(s);
        QCOMPARE(after.value(QStringLiteral("Diwali offer")), QStringLiteral("paused"));
        QCOMPARE(after.value(QStringLiteral("New year greetings")), QStringLiteral("running"));
    }

    void createdForLaterOrNow() {
        SignedInStandin s;
        s.signInDemoGarage(QStringLiteral("9123457102"));
        const qint64 a = addCustomer(s, "Meera", "9820011111");
        addCustomer(s, "Arjun", "9820022222");
        JsonObject later = createBody(s, "Spring", "later");
        later["schedule_at"] = "2025-03-07 21:05:00";
        QCOMPARE(intAt(s.client->post(QStringLiteral("campaign_create"), later), "status"), 1);
        QCOMPARE(campaignStatuses(s).value(QStringLiteral("Spring")), QStringLiteral("pending"));
        QCOMPARE(logRows(s), 0);
        // Sent now to every customer, then to one chosen customer.
        QCOMPARE(intAt(s.client->post(QStringLiteral("campaign_create"),
                                      createBody(s, "Everyone", "now")),
                       "status"),
                 1);
        QCOMPARE(campaignStatuses(s).value(QStringLiteral("Everyone")),
                 QStringLiteral("completed"));
        QCOMPARE(logRows(s), 2);
        JsonObject one = createBody(s, "Just Meera", "now");
        one["direct_contact"] = QString::number(a).toStdString();
        s.client->post(QStringLiteral("campaign_create"), one);
        QCOMPARE(logRows(s), 3);
        for (const WhatsAppCampaignData& c : campaignsOf(s))
            if (c.campaignTitle == QLatin1String("Just Meera")) {
                QCOMPARE(c.totalTarget, 1);
                QCOMPARE(c.directContact, QString::number(a));
            }
    }

    void refusals_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("completed toggled") << 0;
        QTest::newRow("template not approved") << 1;
        QTest::newRow("schedule in another form") << 2;
        QTest::newRow("unknown schedule type") << 3;
    }
    void refusals() {
        QFETCH(int, kind);
        SignedInStandin s;
        s.signInDemoGarage(QStringLiteral("9123457103"));
        addCustomer(s, "Meera", "9820011111");
        const auto before = campaignStatuses(s);
        JsonObject answer;
        if (kind == 0) {
            JsonObject body;
            body["campaign_id"] = campaignIdOf(s, QStringLiteral("Monsoon check-up"));
            body["status"] = "start";
            answer = s.client->post(QStringLiteral("whatsapp_campaign_status_update"), body);
        } else {
            JsonObject body = createBody(s, "Bad", kind == 3 ? "soon" : "later");
            if (kind == 1)
                body["template_id"] = QString::number(templateId(s, "PENDING")).toStdString();
            body["schedule_at"] = kind == 2 ? "07-03-2025 09:05 PM" : "2025-03-07 21:05:00";
            answer = s.client->post(QStringLiteral("campaign_create"), body);
        }
        QCOMPARE(intAt(answer, "status"), 0);
        QCOMPARE(campaignStatuses(s), before);
        QCOMPARE(logRows(s), 0);
    }
};

VELKORA_TEST(StandinWhatsAppCampaignsTest)
#include "tst_standin_whatsapp_campaigns.moc"

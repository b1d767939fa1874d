// The stand-in's campaigns: the seeded campaigns read by the app's model, pause and start, a
// campaign for later waiting as pending, one sent now completed with a log row per customer of
// its audience and a report of its own, the seeded campaigns' messages counted alike by their
// rows, reports, the summaries and the dashboard, and the refusals (a completed campaign
// toggled, a template not approved, a schedule in another form).
#include "support/test_registry.h"

#include "signed_in_standin.h"
#include "whatsapp_customers.h"

#include "corvane/whatsapp_integration/models/whatsapp_campaign_entity.h"
#include "corvane/whatsapp_integration/models/whatsapp_template_list_entity.h"
#include "corvane/whatsapp_integration/models/whatsapp_template_report_entity.h"
#include "standin/standin_store.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using corvane::WhatsAppCampaignData;
using corvane::WhatsAppCampaignListEntity;
using platform::json::JsonObject;
using standintest::addCustomer;
using standintest::intAt;
using standintest::SignedInStandin;

namespace {

// Posts campaign_list afresh on each call, so a caller sees the state after its last request. An
// answer without data becomes an empty list, which callers loop over without a check.
QList<WhatsAppCampaignData> campaignsOf(SignedInStandin& s) {
    return WhatsAppCampaignListEntity::fromJson(s.client->post(QStringLiteral("campaign_list")))
        .data.value_or(QList<WhatsAppCampaignData>());
}

// Title to status.
QMap<QString, QString> campaignStatuses(SignedInStandin& s) {
    // A QMap is ordered by its keys, so comparing two of these maps ignores the order of the list.
    // A title used twice would keep just the later status, so the tests give each campaign a title
    // of its own.
    QMap<QString, QString> out;
    for (const WhatsAppCampaignData& c : campaignsOf(s))
        out.insert(c.campaignTitle.value_or(QString()), c.status.value_or(QString()));
    return out;
}

// Finds an id by its title through a new campaign_list request. The first match wins, and 0 means
// that no campaign has the title or that the match carried no id.
qint64 campaignIdOf(SignedInStandin& s, const QString& title) {
    for (const WhatsAppCampaignData& c : campaignsOf(s))
        if (c.campaignTitle == title)
            return c.id.value_or(0);
    return 0;
}

// Returns the first listed template with exactly this status, or 0 when there is none. Repeated
// calls with "APPROVED" therefore pick the same template as long as the list keeps its order,
// which the reopened database test relies on.
qint64 templateId(SignedInStandin& s, const char* status) {
    const auto list = corvane::WhatsAppTemplateListResponse::fromJson(
        s.client->post(QStringLiteral("whatsapp_template_list")));
    for (const auto& t : list.data.value_or(QList<corvane::WhatsAppTemplateListItem>()))
        if (t.templateStatus == QLatin1String(status))
            return t.id.value_or(0);
    return 0;
}

// Builds a campaign_create body that names no single customer, so its audience is all customers.
// The caller adds schedule_at for a "later" campaign, direct_contact to narrow the audience to one
// customer, or overwrites a field to make the request refusable.
JsonObject createBody(SignedInStandin& s, const char* title, const char* type) {
    JsonObject body;
    body["campaign_title"] = title;
    body["template_id"] = QString::number(templateId(s, "APPROVED")).toStdString();
    body["customer_type"] = "customer";
    body["schedule_type"] = type;
    return body;
}

// Counts the rows in the store itself instead of asking an endpoint, so the number doesn't depend
// on the reports under test. It covers s.me's messages of all campaigns together, which is why
// tests compare it with an earlier count.
int logRows(SignedInStandin& s) {
    return int(
        s.server.store()
            .rows(QStringLiteral("SELECT id FROM whatsapp_message_logs WHERE owner_id = ?"), {s.me})
            .size());
}

// Asks for the report by campaign_id. The same endpoint also takes a template_id, as the older
// database test does, and then answers for the template's own messages instead.
corvane::WhatsAppTemplateReportResponse reportOf(SignedInStandin& s, qint64 campaignId) {
    JsonObject which;
    which["campaign_id"] = QString::number(campaignId).toStdString();
    return corvane::WhatsAppTemplateReportResponse::fromJson(
        s.client->post(QStringLiteral("whatsapp_template_campaign_user_report_list"), which));
}

// The names of a report's recipients, in its order.
QStringList recipientsOf(const corvane::WhatsAppTemplateReportResponse& report) {
    QStringList names;
    for (const auto& row : report.data.value_or(QList<corvane::WhatsAppTemplateReportData>()))
        names << row.username.value_or(QString());
    return names;
}

} // namespace

// Qt Test runs each private slot as a test of its own, except refusals_data, which supplies the
// rows for refusals. Each test signs in with a different phone number, so keep a new test's number
// distinct too.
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
        // The request takes the verbs "pause" and "start", while the list answers with the states
        // "paused" and "running".
        JsonObject pause;
        pause["campaign_id"] = campaignIdOf(s, QStringLiteral("Diwali offer"));
        pause["status"] = "pause";
        QCOMPARE(intAt(s.client->post(QStringLiteral("whatsapp_campaign_status_update"), pause),
                       "status"),
                 1);
        // Start also works on a campaign that is still pending and moves it straight to running.
        // Its answer isn't compared here; the list read afterwards shows the effect.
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
        // Meera's id is kept because direct_contact below names a customer by id. Meera is added
        // before Arjun, the order in which the report of "Everyone" is expected to list them.
        const qint64 a = addCustomer(s, "Meera", "9820011111");
        addCustomer(s, "Arjun", "9820022222");
        JsonObject later = createBody(s, "Spring", "later");
        later["schedule_at"] = "2025-03-07 21:05:00";
        // The seeded campaigns' messages are logged already.
        const int seeded = logRows(s);
        // Status 1 marks an accepted request, and 0 a refused one.
        QCOMPARE(intAt(s.client->post(QStringLiteral("campaign_create"), later), "status"), 1);
        QCOMPARE(campaignStatuses(s).value(QStringLiteral("Spring")), QStringLiteral("pending"));
        // A pending campaign has sent nothing, so the log must not have grown yet.
        QCOMPARE(logRows(s), seeded);
        // Sent now to every customer, then to one chosen customer.
        QCOMPARE(intAt(s.client->post(QStringLiteral("campaign_create"),
                                      createBody(s, "Everyone", "now")),
                       "status"),
                 1);
        QCOMPARE(campaignStatuses(s).value(QStringLiteral("Everyone")),
                 QStringLiteral("completed"));
        // One row for each of the two customers. The campaign to Meera alone then adds one more,
        // hence seeded + 3 below.
        QCOMPARE(logRows(s), seeded + 2);
        JsonObject one = createBody(s, "Just Meera", "now");
        one["direct_contact"] = QString::number(a).toStdString();
        s.client->post(QStringLiteral("campaign_create"), one);
        QCOMPARE(logRows(s), seeded + 3);
        for (const WhatsAppCampaignData& c : campaignsOf(s))
            if (c.campaignTitle == QLatin1String("Just Meera")) {
                QCOMPARE(c.totalTarget, 1);
                QCOMPARE(c.totalSent, 1);
                QCOMPARE(c.directContact, QString::number(a));
            }
        // Each campaign's report lists its own messages, not the others' of its template.
        QCOMPARE(recipientsOf(reportOf(s, campaignIdOf(s, QStringLiteral("Just Meera")))),
                 QStringList({QStringLiteral("Meera")}));
        QCOMPARE(recipientsOf(reportOf(s, campaignIdOf(s, QStringLiteral("Everyone")))),
                 QStringList({QStringLiteral("Meera"), QStringLiteral("Arjun")}));
        // The waiting campaign may share its template with the two sent ones, yet its report must
        // stay empty.
        QCOMPARE(recipientsOf(reportOf(s, campaignIdOf(s, QStringLiteral("Spring")))),
                 QStringList());
    }

    // The seeded campaigns' messages are in the log: each campaign's row, its report and the
    // list's summary count them, a failed message at no charge; the dashboard and the template
    // list count them with the rest of the log.
    void seededMessagesCountedAlike() {
        SignedInStandin s;
        s.signInDemoGarage(QStringLiteral("9123457104"));
        const QList<WhatsAppCampaignData> campaigns = campaignsOf(s);
        qint64 sent = 0;
        qint64 failed = 0;
        for (const WhatsAppCampaignData& c : campaigns) {
            const auto report = reportOf(s, c.id.value_or(0));
            // The lines below dereference the summary, so the test has to stop here if the report
            // came without one.
            QVERIFY(report.summary.has_value());
            QCOMPARE(report.summary->sent, c.totalSent);
            QCOMPARE(report.summary->failed, c.totalFailed);
            QCOMPARE(report.summary->total, *c.totalSent + *c.totalFailed);
            // The report holds a row for each failed message as well as each sent one. For
            // "Monsoon check-up" that makes 38 + 2 = 40 rows.
            QCOMPARE(qint64(report.data->size()), *report.summary->total);
            QCOMPARE(report.summary->failedChargeText, std::optional<QString>("0.00"));
            // Charges are compared in whole paise, so no rounding can creep in: 38 sent messages
            // give 38 * 35 = 1330 paise, shown as 13.30.
            QCOMPARE(report.summary->totalCharge.paise(), *c.totalSent * 35);
            sent += *c.totalSent;
            failed += *c.totalFailed;
        }
        // The loop only proves that rows and reports agree with each other. These fixed totals
        // also catch a change that shifts both sides alike, and they have to be updated whenever
        // the seeded campaigns change.
        QCOMPARE(sent, 114);
        QCOMPARE(failed, 5);
        // "Monsoon check-up": 38 sent at 0.35 each, 2 failed for nothing.
        const auto monsoon = reportOf(s, campaignIdOf(s, QStringLiteral("Monsoon check-up")));
        QCOMPARE(monsoon.summary->totalChargeText, std::optional<QString>("13.30"));
        // The failed messages come at the end of the report, so its last row is one that carries
        // an error text.
        QCOMPARE(monsoon.data->last().errorInfo,
                 std::optional<QString>(QStringLiteral("Message undeliverable")));

        const auto listed =
            WhatsAppCampaignListEntity::fromJson(s.client->post(QStringLiteral("campaign_list")));
        QCOMPARE(listed.summary->sent, sent);
        QCOMPARE(listed.summary->failed, failed);
        // 114 sent messages at 35 paise are 3990 paise, and the 5 failed ones add nothing.
        QCOMPARE(listed.summary->totalChargeText, std::optional<QString>("39.90"));
        // Without dates the dashboard covers the whole log, so it must reach the same 119 messages
        // as the campaigns do together.
        const JsonObject dashboard = s.client->post(QStringLiteral("whatsapp_dashboard_report"));
        QCOMPARE(intAt(dashboard, "sent"), sent);
        QCOMPARE(intAt(dashboard, "failed"), failed);
        QCOMPARE(intAt(dashboard, "total"), sent + failed);
        QCOMPARE(standintest::textAt(dashboard, "failed_charge"), QStringLiteral("0.00"));
        QCOMPARE(standintest::textAt(dashboard, "total_charge"), QStringLiteral("39.90"));
        const auto templates = corvane::WhatsAppTemplateListResponse::fromJson(
            s.client->post(QStringLiteral("whatsapp_template_list")));
        QCOMPARE(templates.summary, listed.summary);
        // The last 30 days hold the running and the paused campaigns' messages, not the
        // completed one's of 40 days ago.
        JsonObject month;
        // Both ends of the range count, so going back 29 days from today gives 30 days. Of the 119
        // messages, the 40 of "Monsoon check-up" fall outside it, leaving 79. The server's own
        // today is used, so that the range and the seeded dates follow one clock.
        month["start_date"] = s.server.today().addDays(-29).toString(Qt::ISODate).toStdString();
        month["end_date"] = s.server.today().toString(Qt::ISODate).toStdString();
        QCOMPARE(intAt(s.client->post(QStringLiteral("whatsapp_dashboard_report"), month), "total"),
                 qint64(64 + 3 + 12));
    }

    // A database an older stand-in wrote: a log without the campaign column, no messages of the
    // seeded campaigns, and a campaign sent at once whose messages no campaign names. Opened
    // again, every campaign keeps its totals, and the messages sent at once are the campaign's,
    // not its template's own.
    void anOlderDatabaseKeepsItsCampaignTotals() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("standin.sqlite"));
        const QString phone = QStringLiteral("9123457105");
        QMap<QString, QPair<qint64, qint64>> totals;
        {
            SignedInStandin s(path);
            s.signInDemoGarage(phone);
            addCustomer(s, "Meera", "9820011111");
            addCustomer(s, "Arjun", "9820022222");
            s.client->post(QStringLiteral("campaign_create"), createBody(s, "Everyone", "now"));
            for (const WhatsAppCampaignData& c : campaignsOf(s))
                totals.insert(*c.campaignTitle, {*c.totalSent, *c.totalFailed});
        }
        QCOMPARE(totals.value(QStringLiteral("Everyone")), (QPair<qint64, qint64>(2, 0)));
        {
            QSqlDatabase older = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                           QStringLiteral("older-standin"));
            older.setDatabaseName(path);
            QVERIFY(older.open());
            QSqlQuery query(older);
            // The order matters: the delete picks its rows by campaign_id, so it has to run before
            // that column is dropped. The two rows of "Everyone" stay in the log, now without any
            // link to their campaign.
            for (const char* statement :
                 {"DELETE FROM whatsapp_message_logs WHERE campaign_id IN (SELECT id FROM"
                  " whatsapp_campaigns WHERE campaign_title <> 'Everyone')",
                  "ALTER TABLE whatsapp_message_logs DROP COLUMN campaign_id"})
                QVERIFY2(query.exec(QString::fromLatin1(statement)),
                         qPrintable(query.lastError().text()));
            query.finish();
            older.close();
        }
        // Qt wants no QSqlDatabase or QSqlQuery object left on a connection when it is removed, so
        // this stands after the block that held both.
        QSqlDatabase::removeDatabase(QStringLiteral("older-standin"));
        SignedInStandin again(path);
        again.signIn(phone);
        QMap<QString, QPair<qint64, qint64>> reopened;
        for (const WhatsAppCampaignData& c : campaignsOf(again))
            reopened.insert(*c.campaignTitle, {*c.totalSent, *c.totalFailed});
        // Covers the seeded campaigns, whose rows were deleted, as well as "Everyone", whose two
        // rows lost their link.
        QCOMPARE(reopened, totals);
        QCOMPARE(recipientsOf(reportOf(again, campaignIdOf(again, QStringLiteral("Everyone")))),
                 QStringList({QStringLiteral("Meera"), QStringLiteral("Arjun")}));
        // This asks by template, using the same lookup that createBody used for "Everyone". An
        // empty list shows that both messages went back to the campaign and weren't taken for
        // messages sent from the template directly.
        JsonObject own;
        own["template_id"] = QString::number(templateId(again, "APPROVED")).toStdString();
        const auto templateReport = corvane::WhatsAppTemplateReportResponse::fromJson(
            again.client->post(QStringLiteral("whatsapp_template_campaign_user_report_list"), own));
        QCOMPARE(recipientsOf(templateReport), QStringList());
    }

    // Each row breaks one thing and keeps the rest of the request valid, so a refusal points to
    // that one rule.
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
        // Both snapshots are taken after the customer is added and before the request, so any
        // difference at the end comes from the request itself.
        const auto before = campaignStatuses(s);
        const int logged = logRows(s);
        JsonObject answer;
        if (kind == 0) {
            JsonObject body;
            body["campaign_id"] = campaignIdOf(s, QStringLiteral("Monsoon check-up"));
            body["status"] = "start";
            answer = s.client->post(QStringLiteral("whatsapp_campaign_status_update"), body);
        } else {
            // Kind 3 gets the unknown type "soon" with a well-formed time. Kinds 1 and 2 stay
            // "later", and just one of them changes the template or the form of the time.
            JsonObject body = createBody(s, "Bad", kind == 3 ? "soon" : "later");
            if (kind == 1)
                body["template_id"] = QString::number(templateId(s, "PENDING")).toStdString();
            body["schedule_at"] = kind == 2 ? "07-03-2025 09:05 PM" : "2025-03-07 21:05:00";
            answer = s.client->post(QStringLiteral("campaign_create"), body);
        }
        // A refusal has to leave no trace: besides status 0, no campaign is added or changes its
        // status, and no message is logged.
        QCOMPARE(intAt(answer, "status"), 0);
        QCOMPARE(campaignStatuses(s), before);
        QCOMPARE(logRows(s), logged);
    }
};

// The class has Q_OBJECT inside a .cpp file, so the generated .moc is included after it; without
// that its meta-object code would be missing at link time.
VELKORA_TEST(StandinWhatsAppCampaignsTest)
#include "tst_standin_whatsapp_campaigns.moc"

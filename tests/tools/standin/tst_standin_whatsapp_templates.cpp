// The stand-in's message templates: the seeded approved, pending and rejected templates read by
// the app's list reader, a save waiting for review until a sync approves it, the search and
// the paging, a send that writes one log row per customer and shows in the summary, and the
// refusals (a name the form would not let through, a template not approved, a stranger's
// customer).
#include "support/test_registry.h"

#include "signed_in_standin.h"
#include "whatsapp_customers.h"

#include "corvane/whatsapp_integration/models/whatsapp_message_log_entity.h"
#include "corvane/whatsapp_integration/models/whatsapp_template_entity.h"
#include "corvane/whatsapp_integration/models/whatsapp_template_list_entity.h"
#include "corvane/whatsapp_integration/models/whatsapp_template_report_entity.h"
#include "standin/standin_store.h"

#include <QTest>

using corvane::WhatsAppTemplateListItem;
using corvane::WhatsAppTemplateListResponse;
using platform::json::JsonObject;
using standintest::addCustomer;
using standintest::intAt;
using standintest::SignedInStandin;

namespace {

// Drives the template endpoints with raw JSON and reads the answers through the app's entities.
// Templates are found by name: `templateIdOf` turns a name from a fresh list into the id that
// updates, deletes, reports and sends need. Tests that send add their customers to the store
// first, then post the customer ids with the id of the approved template. The results are checked
// in the list, the report, the message log or the store itself. Many expected counts rest on the
// three seeded templates and on a page of ten.
WhatsAppTemplateListResponse listTemplates(SignedInStandin& s, const JsonObject& body = {}) {
    return WhatsAppTemplateListResponse::fromJson(
        s.client->post(QStringLiteral("whatsapp_template_list"), body));
}

// Name to status of every listed template.
QMap<QString, QString> templateStatuses(const WhatsAppTemplateListResponse& list) {
    // Keyed by name, so the order of the list is lost and templates sharing a name count as one.
    // It covers only the page that was listed.
    QMap<QString, QString> out;
    for (const WhatsAppTemplateListItem& t : list.data.value_or(QList<WhatsAppTemplateListItem>()))
        out.insert(t.templateName.value_or(QString()), t.templateStatus.value_or(QString()));
    return out;
}

// Gives 0 when no template on the listed page has the name, or when the one found carries no id.
// An item without a name never matches, as an empty optional is not equal to a string.
qint64 templateIdOf(const WhatsAppTemplateListResponse& list, const QString& name) {
    for (const WhatsAppTemplateListItem& t : list.data.value_or(QList<WhatsAppTemplateListItem>()))
        if (t.templateName == name)
            return t.id.value_or(0);
    return 0;
}

// A valid body for a create; for an update the caller adds `id`. The text has one placeholder,
// {{1}}, and so one sample and one parameter: a body with more placeholders needs both lists
// extended to match.
JsonObject saveBody(const char* name) {
    JsonObject body;
    body["template_name"] = name;
    body["category"] = "UTILITY";
    body["language_code"] = "en";
    body["template_body"] = "Hi {{1}}, your car is ready.";
    body["body_samples"] = boost::json::array{"Ravi"};
    body["parameters"] = boost::json::array{"customer_name"};
    body["button_parameters"] = boost::json::array{};
    body["message_buttons"] = boost::json::array{};
    return body;
}

} // namespace

class StandinWhatsAppTemplatesTest : public QObject {
    Q_OBJECT
private slots:
    void seededTemplatesReadByTheApp() {
        SignedInStandin s;
        s.signInDemoGarage(QStringLiteral("9123457001"));
        const auto list = listTemplates(s);
        QCOMPARE(list.status, 1);
        QCOMPARE(list.totalPage, 1);
        QVERIFY(list.summary.has_value());
        // Compares the whole map, so a fourth seeded template fails here. `searchAndPages` and
        // `refusals` also count on exactly three, and the sends rely on `service_reminder` being
        // approved.
        QCOMPARE(templateStatuses(list), (QMap<QString, QString>{{"service_reminder", "APPROVED"},
                                                                 {"festive_offer", "PENDING"},
                                                                 {"bill_ready", "REJECTED"}}));
        for (const WhatsAppTemplateListItem& t : *list.data) {
            QVERIFY(t.messageButtons.has_value() && !t.messageButtons->isEmpty());
            QVERIFY(!t.bodySamples.isEmpty());
            QVERIFY(t.isDelete);
        }
    }

    void saveWaitsForReviewUntilSynced() {
        SignedInStandin s;
        s.signInDemoGarage(QStringLiteral("9123457002"));
        const auto created = corvane::WhatsAppTemplateEntity::fromJson(
            s.client->post(QStringLiteral("whatsapp_template_create"), saveBody("car_ready")));
        QCOMPARE(created.status, 1);
        QCOMPARE(templateStatuses(listTemplates(s)).value(QStringLiteral("car_ready")),
                 QStringLiteral("PENDING"));
        // An update of the rejected one sends it for review again.
        JsonObject update = saveBody("bill_ready_v2");
        // The id is looked up under the old name, before the update renames the template.
        // Afterwards `bill_ready` is no longer listed and the lookup would give 0.
        update["id"] = templateIdOf(listTemplates(s), QStringLiteral("bill_ready"));
        QCOMPARE(
            intAt(s.client->post(QStringLiteral("whatsapp_template_update"), update), "status"), 1);
        QCOMPARE(templateStatuses(listTemplates(s)).value(QStringLiteral("bill_ready_v2")),
                 QStringLiteral("PENDING"));
        // One sync approves everything that waits: the new template, the renamed one and the
        // seeded `festive_offer`, which this test never touched.
        QCOMPARE(intAt(s.client->post(QStringLiteral("whatsapp_template_sync")), "status"), 1);
        const auto synced = templateStatuses(listTemplates(s));
        QCOMPARE(synced.value(QStringLiteral("car_ready")), QStringLiteral("APPROVED"));
        QCOMPARE(synced.value(QStringLiteral("festive_offer")), QStringLiteral("APPROVED"));
        QCOMPARE(synced.value(QStringLiteral("bill_ready_v2")), QStringLiteral("APPROVED"));
        // A delete takes it off the list.
        JsonObject gone;
        // The id has to be fetched while the template is still listed.
        gone["id"] = templateIdOf(listTemplates(s), QStringLiteral("car_ready"));
        // The delete is judged by `success`, where the create, update and sync above are judged by
        // `status`.
        QCOMPARE(intAt(s.client->post(QStringLiteral("whatsapp_template_delete"), gone), "success"),
                 1);
        QVERIFY(!templateStatuses(listTemplates(s)).contains(QStringLiteral("car_ready")));
    }

    void searchAndPages() {
        SignedInStandin s;
        s.signInDemoGarage(QStringLiteral("9123457003"));
        // The answers are not checked here, but a refused save would show in the count below. Nine
        // saved and three seeded templates make twelve: ten on the first page and two on the
        // second.
        for (int i = 0; i < 9; ++i)
            s.client->post(QStringLiteral("whatsapp_template_create"),
                           saveBody(QStringLiteral("promo_%1").arg(i).toUtf8().constData()));
        JsonObject second;
        second["page"] = 2;
        const auto page2 = listTemplates(s, second);
        QCOMPARE(page2.totalPage, 2);
        QCOMPARE(page2.data->size(), 2);
        JsonObject search;
        // Written in capitals to show that the search ignores case. Of the nine saved names only
        // `promo_3` contains it, so exactly one key is expected.
        search["search"] = "PROMO_3";
        QCOMPARE(templateStatuses(listTemplates(s, search)).keys(), QStringList({"promo_3"}));
    }

    // The report of a template lists the messages it was sent with, not those the seeded
    // campaigns sent with it; a sync moves each one step on.
    void reportFollowsTheLogAndSyncMovesTheStates() {
        SignedInStandin s;
        s.signInDemoGarage(QStringLiteral("9123457006"));
        const qint64 a = addCustomer(s, "Meera", "9820011111");
        const qint64 b = addCustomer(s, "Arjun", "9820022222");
        const QString id =
            QString::number(templateIdOf(listTemplates(s), QStringLiteral("service_reminder")));
        JsonObject send;
        // Several customers go into one string with commas between the ids, for example "7,8", and
        // not into a JSON array.
        send["customer_id"] = QStringLiteral("%1,%2").arg(a).arg(b).toStdString();
        send["template_id"] = id.toStdString();
        s.client->post(QStringLiteral("user_whatsapp_template_send_msg"), send);
        JsonObject which;
        which["template_id"] = id.toStdString();
        // Posts anew on each call, so the checks after a sync see the moved states and not an
        // earlier answer.
        const auto report = [&s, &which] {
            return corvane::WhatsAppTemplateReportResponse::fromJson(s.client->post(
                QStringLiteral("whatsapp_template_campaign_user_report_list"), which));
        };
        const auto before = report();
        // The expected values are wrapped in optionals because QCOMPARE wants the same type on
        // both sides. An absent field then fails the comparison instead of being dereferenced.
        QCOMPARE(before.success, std::optional<qint64>(1));
        QCOMPARE(before.data->size(), 2);
        QCOMPARE(before.data->at(0).username, std::optional<QString>(QStringLiteral("Meera")));
        QCOMPARE(before.data->at(0).status, std::optional<QString>(QStringLiteral("sent")));
        QCOMPARE(before.summary->sent, std::optional<qint64>(2));
        // Two messages at 0.35 each; the charge arrives as text with two decimals.
        QCOMPARE(before.summary->sentChargeText, std::optional<QString>(QStringLiteral("0.70")));
        // The first sync takes both messages from sent to delivered, the second from delivered to
        // read. Each is one step, so a single sync must not reach read.
        QCOMPARE(intAt(s.client->post(QStringLiteral("whatsapp_template_user_sync_status"), which),
                       "status"),
                 1);
        QCOMPARE(report().data->at(1).status, std::optional<QString>(QStringLiteral("delivered")));
        s.client->post(QStringLiteral("whatsapp_template_user_sync_status"), which);
        QCOMPARE(report().summary->read, std::optional<qint64>(2));
    }

    void sendWritesOneLogRowPerCustomer() {
        SignedInStandin s;
        s.signInDemoGarage(QStringLiteral("9123457004"));
        const qint64 a = addCustomer(s, "Meera", "9820011111");
        const qint64 b = addCustomer(s, "Arjun", "9820022222");
        const auto list = listTemplates(s);
        // Taken before the send, because the seeded campaigns already count in the summary; the
        // checks at the end look only at the growth.
        const auto before = *list.summary;
        JsonObject send;
        send["customer_id"] = QStringLiteral("%1,%2").arg(a).arg(b).toStdString();
        send["template_id"] =
            QString::number(templateIdOf(list, QStringLiteral("service_reminder"))).toStdString();
        QCOMPARE(intAt(s.client->post(QStringLiteral("user_whatsapp_template_send_msg"), send),
                       "status"),
                 1);
        // Read straight from the store to check what was written, not how an endpoint presents it.
        // The null campaign id leaves out the seeded campaigns' rows, and ordering by id puts
        // Meera, the first id in the send, before Arjun.
        const auto rows = s.server.store().rows(
            QStringLiteral("SELECT send_number, message, status FROM whatsapp_message_logs WHERE"
                           " owner_id = ? AND campaign_id IS NULL ORDER BY id"),
            {s.me});
        QCOMPARE(rows.size(), 2);
        // The number is the country code without its plus, followed by the phone: "+91" and
        // "9820011111" give "919820011111".
        QCOMPARE(rows.at(0).value(QStringLiteral("send_number")).toString(),
                 QStringLiteral("919820011111"));
        // The stored message is the finished text with the placeholders filled in. The name is the
        // customer's; the registration number does not come from the customer row, as
        // `addCustomer` stores none.
        QCOMPARE(rows.at(1).value(QStringLiteral("message")).toString(),
                 QStringLiteral("Dear Arjun, your vehicle MH12AB1234 is due for service. Reply to "
                                "book a slot."));
        // The summary counts them with the seeded campaigns' messages.
        const auto summary = *listTemplates(s).summary;
        QCOMPARE(summary.sent, *before.sent + 2);
        QCOMPARE(summary.total, *before.total + 2);
        // The charges are subtracted before formatting, so the seeded messages' cost drops out and
        // 2 x 0.35 remains.
        QCOMPARE((summary.totalCharge - before.totalCharge).toFixed2(), QStringLiteral("0.70"));
    }

    // The day's two sends; but for the rows that name their own days, each filter is asked for
    // the test's today (the seeded campaigns' messages are of earlier days).
    void messageLogFilters_data() {
        QTest::addColumn<QString>("filters");
        QTest::addColumn<int>("rows");
        QTest::newRow("none") << "{}" << 2;
        // The status filter takes several values separated by commas. Both messages have just been
        // sent and not synced, so they match through "sent", while "read" alone in the next row
        // finds nothing.
        QTest::newRow("status sent or read") << R"({"status":"read,sent"})" << 2;
        QTest::newRow("status read") << R"({"status":"read"})" << 0;
        QTest::newRow("outgoing") << R"({"type":"outgoing"})" << 2;
        QTest::newRow("incoming") << R"({"type":"incoming"})" << 0;
        // Part of the name is enough: "service" finds `service_reminder`.
        QTest::newRow("template name") << R"({"template_name":"service"})" << 2;
        // Only Arjun's number, 9820022222, contains these digits.
        QTest::newRow("search by number") << R"({"search":"22222"})" << 1;
        QTest::newRow("a past range")
            << R"({"start_date":"2020-01-01","end_date":"2020-01-31"})" << 0;
        // Both messages fit on the first page, so the second is empty but still answered as a
        // success.
        QTest::newRow("a page past the end") << R"({"page":2})" << 0;
        // The TODAY marks are filled in by the test, since the server's date is not known here.
        // More messages than fit may lie in the range; the 10 is the size of a full page.
        QTest::newRow("the seeded campaigns' days: a full page")
            << R"({"start_date":"TODAY-45","end_date":"TODAY-1"})" << 10;
    }
    void messageLogFilters() {
        QFETCH(QString, filters);
        QFETCH(int, rows);
        SignedInStandin s;
        s.signInDemoGarage(QStringLiteral("9123457006"));
        const qint64 a = addCustomer(s, "Meera", "9820011111");
        const qint64 b = addCustomer(s, "Arjun", "9820022222");
        JsonObject send;
        send["customer_id"] = QStringLiteral("%1,%2").arg(a).arg(b).toStdString();
        send["template_id"] =
            QString::number(templateIdOf(listTemplates(s), QStringLiteral("service_reminder")))
                .toStdString();
        s.client->post(QStringLiteral("user_whatsapp_template_send_msg"), send);
        // The server's own date, so that the filter and the logged messages agree on which day it
        // is.
        const QDate today = s.server.today();
        // Plain text replacement. A new mark that begins with "TODAY-1", such as "TODAY-10", would
        // have to be replaced before the "TODAY-1" line, or that line would cut into it.
        filters.replace(QLatin1String("TODAY-45"), today.addDays(-45).toString(Qt::ISODate));
        filters.replace(QLatin1String("TODAY-1"), today.addDays(-1).toString(Qt::ISODate));
        JsonObject body = platform::json::parseJsonObject(filters.toStdString());
        // `start_date` decides for both ends: a row that names only `end_date` would have it
        // overwritten with today. The default keeps the seeded campaigns' messages out, so a row
        // without dates counts just the two sends.
        if (!body.contains("start_date")) {
            body["start_date"] = today.toString(Qt::ISODate).toStdString();
            body["end_date"] = today.toString(Qt::ISODate).toStdString();
        }
        const auto answer = corvane::WhatsAppMessageLogListEntity::fromJson(
            s.client->post(QStringLiteral("whatsapp_message_log_list"), body));
        QCOMPARE(answer.success, 1);
        const auto logs =
            answer.data->data->messageLogs.value_or(QList<corvane::WhatsAppMessageLogItem>());
        QCOMPARE(logs.size(), rows);
        // `first()` must not be called on an empty list, and several rows expect none.
        if (rows > 0) {
            QCOMPARE(logs.first().templateCategory, QStringLiteral("UTILITY"));
            QVERIFY(logs.first().dateTime->endsWith(QLatin1String(" am")) ||
                    logs.first().dateTime->endsWith(QLatin1String(" pm")));
        }
    }

    // Capital words in the bodies stand for ids known only once the garage is signed in; the test
    // fills them in. The id 99999 is used directly as one that belongs to none of this garage's
    // templates or customers.
    void refusals_data() {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QString>("body");
        QTest::newRow("name with capitals")
            << "whatsapp_template_create"
            << R"({"template_name":"Car Ready","template_body":"Hi"})";
        QTest::newRow("a name that exists")
            << "whatsapp_template_create"
            << R"({"template_name":"bill_ready","template_body":"Hi"})";
        QTest::newRow("no body") << "whatsapp_template_create"
                                 << R"({"template_name":"x"})";
        QTest::newRow("unknown template")
            << "whatsapp_template_update"
            << R"({"id":99999,"template_name":"x","template_body":"b"})";
        // Customer and template both exist here, so the template's pending state is the only
        // ground for refusing.
        QTest::newRow("pending template sent")
            << "user_whatsapp_template_send_msg"
            << R"({"customer_id":"CUSTOMER","template_id":"PENDING"})";
        QTest::newRow("a stranger's customer")
            << "user_whatsapp_template_send_msg"
            << R"({"customer_id":"99999","template_id":"APPROVED"})";
    }
    void refusals() {
        QFETCH(QString, endpoint);
        QFETCH(QString, body);
        SignedInStandin s;
        s.signInDemoGarage(QStringLiteral("9123457005"));
        const auto list = listTemplates(s);
        const qint64 customer = addCustomer(s, "Meera", "9820011111");
        QString filled = body;
        // The replacement is case sensitive, so the key `customer_id` stays as it is. The customer
        // id keeps its quotes while the template marks are replaced together with theirs: with
        // customer 7 and template 2 the body becomes {"customer_id":"7","template_id":2}.
        filled.replace(QLatin1String("CUSTOMER"), QString::number(customer));
        filled.replace(QLatin1String("\"PENDING\""),
                       QString::number(templateIdOf(list, QStringLiteral("festive_offer"))));
        filled.replace(QLatin1String("\"APPROVED\""),
                       QString::number(templateIdOf(list, QStringLiteral("service_reminder"))));
        const JsonObject answer =
            s.client->post(endpoint, platform::json::parseJsonObject(filled.toStdString()));
        QCOMPARE(intAt(answer, "status"), 0);
        // Run for every row, whichever endpoint refused: the list still shows three names, and
        // below, no message was logged outside the seeded campaigns.
        QCOMPARE(templateStatuses(listTemplates(s)).size(), 3);
        QVERIFY(s.server.store()
                    .rows(QStringLiteral("SELECT id FROM whatsapp_message_logs WHERE campaign_id"
                                         " IS NULL"))
                    .isEmpty());
    }
};

VELKORA_TEST(StandinWhatsAppTemplatesTest)
#include "tst_standin_whatsapp_templates.moc"

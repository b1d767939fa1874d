// The stand-in's payment delete on a job card: the payment is gone from the detail and the due
// grows back; an unknown job card or payment, or a request without ids, is refused and changes
// nothing.
#include "support/test_registry.h"

#include "answer_helpers.h"
#include "signed_in_standin.h"
#include "standin_client.h"

#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "platform/json/text_forms.h"

#include <QTest>

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;
using standin::StandinServer;
using standintest::fields;
using standintest::StandinClient;
using standintest::textAt;

namespace {

const QString kDelete = QStringLiteral("garage_shop_jobcard_payment_delete");

// A signed-in garage with one job card: a service of 1000 and an advance of 300.
struct JobCardPaymentsFixture {
    // Members are destroyed in reverse order, so the client goes first, then the server, and the
    // clock last. The server keeps a pointer to the clock, which therefore has to be declared
    // before it.
    platform::async::FakeClock clock{standintest::standinStart()};
    StandinServer server{{.databasePath = QStringLiteral(":memory:"),
                          .filesFolder = {},
                          .printConsole = false,
                          .clock = &clock}};
    // The newest sign-in code, filled by the server's codeSent signal. It is empty until "step1"
    // has been posted.
    QString lastCode;
    std::unique_ptr<StandinClient> client;
    QString jobsheet;

    // Signs up by phone, marks the account as a demo business and creates the card. The signal is
    // connected before the first request, because otherwise the code sent during "step1" would be
    // missed.
    JobCardPaymentsFixture() {
        QObject::connect(&server, &StandinServer::codeSent,
                         [this](const QString&, const QString& code) { lastCode = code; });
        QString error;
        // A failed start ends the run with qFatal: a QVERIFY here would only leave the
        // constructor, and the test would go on with a half-built fixture.
        if (!server.start(0, &error))
            qFatal("stand-in did not start: %s", qPrintable(error));
        client = std::make_unique<StandinClient>(server.baseUrl());
        JsonObject phone = fields({{"phoneno", QStringLiteral("9123456782")}});
        phone["countryCode"] = "+91";
        client->post(QStringLiteral("step1"), phone);
        // The same body is posted again with the code added, so the phone number and country code
        // match those of "step1".
        phone["otp"] = platform::json::toJsonString(lastCode);
        const JsonObject verified = client->post(QStringLiteral("verifyphone"), phone);
        client->token =
            textAt(platform::json::find(verified, "user_data")->as_object(), "userToken");
        // A demo business, whose catalogue holds the shared service 1.
        server.markDemoBusiness(server.store().number(QStringLiteral("SELECT max(id) FROM users")));
        JsonObject service = fields({{"service_id", QStringLiteral("1")}});
        service["price"] = 1000;
        // One request creates both the card and its advance. The services travel as JSON text
        // inside a form field, while the payment is given in plain fields.
        const JsonObject created = client->multipart(
            QStringLiteral("garage_shop_jobcard_create"),
            {{QStringLiteral("jobsheet_service"), platform::json::compactJson(JsonArray{service})},
             {QStringLiteral("payment_amount"), QStringLiteral("300")},
             {QStringLiteral("payment_by"), QStringLiteral("Cash")}},
            {});
        if (textAt(created, "status") != QLatin1String("1"))
            qFatal("job card not created: %s", qPrintable(textAt(created, "message")));
        jobsheet = textAt(platform::json::find(created, "garage_jobsheet")->as_object(), "id");
    }

    // Asks the list endpoint for this one card and takes the first row without a check, so the
    // card has to exist.
    JsonObject detail() {
        const JsonObject answer = client->post(QStringLiteral("garage_shop_jobcard_list"),
                                               fields({{"jobsheet_id", jobsheet}}));
        return platform::json::find(answer, "data")->as_array()[0].as_object();
    }
    // Reads the card from the server on each call, so a call after a delete shows the new state. A
    // missing list counts as no payments.
    QStringList advanceIds() {
        QStringList ids;
        const JsonObject card = detail();
        const Json* list = platform::json::find(card, "jobsheet_advance_payments");
        if (list && list->is_array())
            for (const Json& payment : list->as_array())
                ids << textAt(payment.as_object(), "id");
        return ids;
    }
};

} // namespace

class StandinJobCardPaymentsTest : public QObject {
    Q_OBJECT

private slots:
    void deleteRemovesThePayment() {
        JobCardPaymentsFixture f;
        const QStringList ids = f.advanceIds();
        QCOMPARE(ids.size(), 1);
        // The due has to be read before the delete. It is later compared only for a difference,
        // not against a fixed amount.
        const QString dueBefore = textAt(f.detail(), "due_amount");
        const JsonObject answer =
            f.client->post(kDelete, fields({{"jobsheet_id", f.jobsheet}, {"payment_id", ids[0]}}));
        QCOMPARE(textAt(answer, "status"), QStringLiteral("1"));
        QVERIFY(f.advanceIds().isEmpty());
        QVERIFY(textAt(f.detail(), "due_amount") != dueBefore);
    }

    // "own" stands for the fixture's real id, which is known only once the card exists. An empty
    // text leaves the key out of the request, and anything else is sent as it is.
    void refusals_data() {
        QTest::addColumn<QString>("jobsheet");
        QTest::addColumn<QString>("payment");
        QTest::newRow("unknown payment") << "own"
                                         << "9999";
        QTest::newRow("unknown job card") << "9999"
                                          << "own";
        QTest::newRow("no job card id") << ""
                                        << "own";
        QTest::newRow("no payment id") << "own"
                                       << "";
    }
    void refusals() {
        QFETCH(QString, jobsheet);
        QFETCH(QString, payment);
        JobCardPaymentsFixture f;
        // value(0) gives an empty string if the card has no payment. The last comparison then
        // still fails, since an empty list is not a list holding one empty string.
        const QString own = f.advanceIds().value(0);
        JsonObject body;
        if (!jobsheet.isEmpty())
            body["jobsheet_id"] = platform::json::toJsonString(
                jobsheet == QLatin1String("own") ? f.jobsheet : jobsheet);
        if (!payment.isEmpty())
            body["payment_id"] =
                platform::json::toJsonString(payment == QLatin1String("own") ? own : payment);
        const JsonObject answer = f.client->post(kDelete, body);
        QCOMPARE(textAt(answer, "status"), QStringLiteral("0"));
        QCOMPARE(f.advanceIds(), QStringList{own});
    }
};

// Qt Test finds the slots through the class's meta-object. The .moc include below supplies it, as
// a Q_OBJECT class defined in a .cpp file needs.
VELKORA_TEST(StandinJobCardPaymentsTest)
#include "tst_standin_job_card_payments.moc"

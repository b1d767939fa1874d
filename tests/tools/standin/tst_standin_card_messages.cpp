/*
 * Checks the message texts that direct_whatsapp_send_message composes for an inquiry, a job card's
 * status and an amount due, and that it refuses what it can't compose. The data rows name a record
 * by a word; composedText builds a fresh fixture, turns the word into that fixture's row id and
 * posts it with the type and, if there is one, the status. Names, card number and amounts in the
 * expected texts come from the rows the fixture inserts, so the two have to change together.
 */
#include "support/test_registry.h"

#include "signed_in_standin.h"

#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include <QTest>

using platform::json::JsonObject;
using standin::StandinServer;
using standintest::SignedInStandin;
using standintest::textAt;

namespace {

// A signed-in business "Auto Hub" with a customer, that customer's job card JC-0007 of
// Rs. 1500.50 with Rs. 500 paid, and a job card of another business.
struct CardMessagesFixture : SignedInStandin {
    // The constructor fills these three ids from its inserts. Zero means "no record" in
    // composedText, so an id left at 0 would be posted as an empty one.
    qint64 customer = 0;
    qint64 jobCard = 0;
    qint64 othersJobCard = 0;

    CardMessagesFixture() {
        signIn(QStringLiteral("9123456785"));
        auto& store = server.store();
        const QString now = server.nowText();
        // The business name appears in the composed texts, so it is set on the user row that `me`
        // identifies.
        store.exec(QStringLiteral("UPDATE users SET business_name = 'Auto Hub' WHERE id = ?"),
                   {me});
        customer = store.insert(QStringLiteral("INSERT INTO customers (owner_id, name, phone,"
                                               " created_at) VALUES (?, 'Asha', '9800000001', ?)"),
                                {me, now});
        // One statement serves both cards, so they differ only in owner and number. The number is
        // bound as a plain 7 and appears in the messages as JC-0007.
        const QString card = QStringLiteral(
            "INSERT INTO job_cards (owner_id, number, customer_id, status, final_total_paise,"
            " created_at, updated_at) VALUES (?, ?, ?, 'Pending', 150050, ?, ?)");
        jobCard = store.insert(card, {me, 7, customer, now, now});
        // Same customer as the card above but another owner, so only the ownership can cause the
        // refusal.
        othersJobCard = store.insert(card, {me + 1000, 8, customer, now, now});
        // 150050 less 50000 leaves 100050 paise, the Rs. 1000.50 of the due amount row. A sum cut
        // to whole rupees would lose the 50 paise.
        store.insert(QStringLiteral("INSERT INTO payments (job_card_id, payment_type,"
                                    " amount_paise) VALUES (?, 'Received Payment', 50000)"),
                     {jobCard});
    }
};

} // namespace

class StandinCardMessagesTest : public QObject {
    Q_OBJECT
private slots:
    void composedText_data() {
        QTest::addColumn<QString>("type");
        // A word, not an id: the ids exist only once a fixture is built, which happens later, for
        // each row.
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("success");
        QTest::addColumn<QString>("text");
        QTest::newRow("inquiry names the customer")
            << "inquiry"
            << "customer"
            << ""
            << "1"
            << "Hello Asha, thank you for contacting Auto Hub. How can we help you?";
        // The stored status is Pending, so "Delivered" in the text must come from the request.
        QTest::newRow("job card with the status asked")
            << "jobcard"
            << "job"
            << "Delivered"
            << "1"
            << "Dear Asha, your job card JC-0007 at Auto Hub is now Delivered.";
        QTest::newRow("job card without a status keeps its own")
            << "jobcard"
            << "job"
            << ""
            << "1"
            << "Dear Asha, your job card JC-0007 at Auto Hub is now Pending.";
        QTest::newRow("due amount keeps the paise")
            << "due_payment_jobcard"
            << "job"
            << ""
            << "1"
            << "Dear Asha, Rs. 1000.50 is due on your job card JC-0007 at Auto Hub.";
        QTest::newRow("another business's job card") << "jobcard"
                                                     << "others"
                                                     << ""
                                                     << "0"
                                                     << "";
        // The customer is a valid one, which leaves the type as the only reason to refuse.
        QTest::newRow("unknown type") << "birthday"
                                      << "customer"
                                      << ""
                                      << "0"
                                      << "";
        QTest::newRow("no id") << "inquiry"
                               << "none"
                               << ""
                               << "0"
                               << "";
    }
    void composedText() {
        QFETCH(QString, type);
        QFETCH(QString, record);
        QFETCH(QString, status);
        CardMessagesFixture f;
        // Any word other than these three gives 0, so a misspelt record in a data row would
        // quietly test the case without an id.
        const qint64 id = record == u"customer" ? f.customer
                          : record == u"job"    ? f.jobCard
                          : record == u"others" ? f.othersJobCard
                                                : 0;
        JsonObject body;
        // With no record the key is still sent, holding an empty text.
        body["id"] = id == 0 ? std::string() : std::to_string(id);
        body["type"] = type.toStdString();
        // An empty status leaves the key out altogether, so those rows cover a request without the
        // field.
        if (!status.isEmpty())
            body["status"] = status.toStdString();
        const JsonObject answer =
            f.client->post(QStringLiteral("direct_whatsapp_send_message"), body);
        // QTEST compares with the current data row's column of the given name, so "success" and
        // "text" need no QFETCH.
        QTEST(textAt(answer, "success"), "success");
        QTEST(textAt(answer, "send_wp_messge"), "text");
        // A refusal has to give a reason in "message"; its wording is left open.
        if (textAt(answer, "success") != u"1")
            QVERIFY(!textAt(answer, "message").isEmpty());
    }
};

VELKORA_TEST(StandinCardMessagesTest)
#include "tst_standin_card_messages.moc"

// Saving a journal through "journal_add" / "journal_update" and loading one through
// "journal_list": the body as the server reads it, the answers and failures the user is told of,
// one save at a time.
#include "corvane/account_entry/voucher_fixture.h"

#include "corvane/widget/screen/account/controllers/vouchers/journal_entry_controller.h"
#include "support/log_capture.h"
#include "support/refused_port.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using vouchertest::Fixture;

namespace {

// A journal line reuses the fields of an item line: the account's id travels in quantity and the
// amount in rate. In the body below, a "Dr" line with 7.0 and 500 becomes party_user_id 7 with a
// debit_amount of 500.0.
AccountingEntryItem journalLine(const char* type, const char* name, std::optional<double> account,
                                double amount) {
    AccountingEntryItem line;
    line.itemType = QString::fromLatin1(type);
    line.itemName = QString::fromLatin1(name);
    line.quantity = account;
    line.rate = amount;
    return line;
}

// A journal that passes its checks: one debit and one credit of 500 each. The reset has to come
// first, since it clears the remark and puts two blank lines in place of the items; the values set
// after it are what gets saved.
std::shared_ptr<JournalEntryController> filledJournal(Fixture& f) {
    const auto c = f.make<JournalEntryController>("Journal");
    c->resetForm(true);
    c->voucherDate.set(QDateTime(QDate(2025, 4, 7), QTime(10, 0)));
    c->voucherNumberController->setText("JV-7");
    c->remarkController->setText("Rent");
    c->items.assignAll({journalLine("Dr", "Rent", 7.0, 500), journalLine("Cr", "Cash", 9.0, 500)});
    return c;
}

} // namespace

class JournalSaveTest : public QObject {
    Q_OBJECT

private slots:
    void newJournalBody() {
        Fixture f;
        const auto c = filledJournal(f);
        // Needed for voucher_number to be sent. The update test leaves it off, and its body lacks
        // the key although the number's text is set.
        c->showVoucherNumber.set(true);
        f.env.answer("journal_add", R"({"status":1,"message":"Journal saved"})");
        QVERIFY(testsupport::runTask(c->saveEntry(std::nullopt)));
        const auto requests = f.env.requestsTo("journal_add");
        QCOMPARE(requests.size(), 1);
        // Compared as text, so the order of the keys and the form of the numbers count too: the
        // side that holds the amount is written 500.0, the other a plain 0.
        QCOMPARE(QString::fromUtf8(requests.at(0).body),
                 QString("{\"voucher_type\":\"Journal Entry\",\"voucher_date\":\"2025-04-07\","
                         "\"voucher_number\":\"JV-7\",\"remark\":\"Rent\",\"items\":["
                         "{\"party_user_id\":7,\"entry_type\":\"debit\",\"debit_amount\":500.0,"
                         "\"credit_amount\":0},"
                         "{\"party_user_id\":9,\"entry_type\":\"credit\",\"debit_amount\":0,"
                         "\"credit_amount\":500.0}]}"));
        QVERIFY(!c->isLoading.get());
        // The toast may show only after the save has returned, so this waits for it.
        QTRY_COMPARE(f.env.app->toastText(), QString("Journal saved"));
        QCOMPARE(f.env.app->toastKind(), QString("success"));
    }

    void editSendsTheUpdateWithItsIdFirst() {
        Fixture f;
        const auto c = filledJournal(f);
        // Adds doc_number and doc_date to the body; the new journal above goes without them.
        c->showDocumentFields.set(true);
        c->docNumberController->setText("D-1");
        c->docDate.set(QDateTime(QDate(2025, 4, 8), QTime()));
        f.env.answer("journal_update", R"({"status":1})");
        AccountingEntryData stored;
        // The id makes the save an update: it goes to "journal_update" and leads the body as
        // journal_id.
        stored.id = 12;
        QVERIFY(testsupport::runTask(c->saveEntry(stored)));
        QCOMPARE(f.env.countOf("journal_add"), 0);
        const auto requests = f.env.requestsTo("journal_update");
        QCOMPARE(requests.size(), 1);
        QCOMPARE(customertest::keysOf(requests.at(0)),
                 (QStringList{"journal_id", "voucher_type", "voucher_date", "doc_number",
                              "doc_date", "remark", "items"}));
        QCOMPARE(customertest::valueOf(requests.at(0), "journal_id"), QString("12"));
        QCOMPARE(customertest::valueOf(requests.at(0), "doc_date"), QString("2025-04-08"));
        // The answer had no message, so the user gets the default text.
        QTRY_COMPARE(f.env.app->toastText(), QString("Saved successfully"));
    }

    void refusals_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("http");
        QTest::addColumn<QString>("toast");
        QTest::newRow("status 0 with its message")
            << QByteArray(R"({"status":0,"message":"Debit and credit differ"})") << 200
            << "Debit and credit differ";
        // A refusal without a message still tells the user something.
        QTest::newRow("status 0 without message")
            << QByteArray(R"({"status":0})") << 200 << "Failed to save";
        // The body's "boom" must not reach the user: with an HTTP error this save shows no toast
        // and just returns false.
        QTest::newRow("HTTP 500 says nothing")
            << QByteArray(R"({"status":0,"message":"boom"})") << 500 << "";
    }
    void refusals() {
        QFETCH(QByteArray, answer);
        QFETCH(int, http);
        QFETCH(QString, toast);
        Fixture f;
        const auto c = filledJournal(f);
        f.env.answer("journal_add", answer, http);
        QVERIFY(!testsupport::runTask(c->saveEntry(std::nullopt)));
        QVERIFY(!c->isLoading.get());
        QTRY_COMPARE(f.env.app->toastText(), toast);
    }

    void refusedConnection() {
        Fixture f;
        const auto c = filledJournal(f);
        // The override points the app at a port that refuses connections and lasts until the end
        // of the test. The log is captured before the save, so that the line written by the
        // failure is caught.
        testsupport::RefusedPort refused;
        platform::config::AppConfig::ScopedOverride offline(refused.baseUrl());
        testsupport::LogCapture log;
        QVERIFY(!testsupport::runTask(c->saveEntry(std::nullopt)));
        QVERIFY(!c->isLoading.get());
        QCOMPARE(f.env.app->toastText(), QString("Something went wrong. Please check logs."));
        QVERIFY(!log.withStart("Error during entry submit: ").isEmpty());
    }

    void oneSaveAtATime() {
        Fixture f;
        const auto c = filledJournal(f);
        // The answer is held back, which keeps the first save in flight while the second is tried.
        f.env.queueHeld("journal_add", R"({"status":1})");
        auto first = c->saveEntry(std::nullopt);
        // Waits until the first request has arrived; from here on isLoading is what turns the
        // second save away.
        QVERIFY(f.env.waitForHeld("journal_add"));
        QVERIFY(c->isLoading.get());
        QVERIFY(!testsupport::runTask(c->saveEntry(std::nullopt)));
        // Released only after the second save has returned false, so that refusal cannot come from
        // the first save's answer.
        QVERIFY(f.env.release("journal_add"));
        QVERIFY(testsupport::runTask(std::move(first)));
        // Counted after both saves are over: the second one sent nothing.
        QCOMPARE(f.env.countOf("journal_add"), 1);
    }

    // A journal that fails its checks is not sent: the server never sees an unbalanced one.
    void aFailingJournalIsNotSent() {
        Fixture f;
        const auto c = filledJournal(f);
        // One hundredth apart is enough to count as unbalanced.
        c->items.assignAll(
            {journalLine("Dr", "Rent", 7.0, 500), journalLine("Cr", "Cash", 9.0, 499.99)});
        QVERIFY(!testsupport::runTask(c->saveEntry(std::nullopt)));
        QVERIFY(c->journalMismatchError.get());
        QCOMPARE(f.env.countOf("journal_add"), 0);
    }

    void details_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<qint64>("id"); // 0: none
        // Two vouchers are listed and the first is taken.
        QTest::newRow("first voucher")
            << QByteArray(R"({"status":1,"data":[{"id":12,"voucher_number":"JV-12"},{"id":13}]})")
            << qint64(12);
        // The data is ignored when the status is 0, even though it holds a voucher.
        QTest::newRow("status 0") << QByteArray(R"({"status":0,"data":[{"id":12}]})") << qint64(0);
        QTest::newRow("empty data") << QByteArray(R"({"status":1,"data":[]})") << qint64(0);
    }
    void details() {
        QFETCH(QByteArray, answer);
        QFETCH(qint64, id);
        Fixture f;
        const auto c = f.make<JournalEntryController>("Journal");
        f.env.answer("journal_list", answer);
        const std::optional<AccountingEntryData> found =
            testsupport::runTask(c->fetchEntryDetails(12));
        QCOMPARE(QString::fromUtf8(f.env.requestsTo("journal_list").at(0).body),
                 QString("{\"journal_id\":12}"));
        // No voucher reads as 0 and a voucher without an id as -1, so the two cannot be mistaken
        // for each other.
        QCOMPARE(found.has_value() ? found->id.value_or(-1) : 0, id);
        QVERIFY(!c->isLoading.get());
    }
};

VELKORA_TEST(JournalSaveTest)
#include "tst_journal_save.moc"

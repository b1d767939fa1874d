// The voucher numbering records' controller against the API double: the fetch over its
// answers, the save's body (a cleared prefix kept), each answer of a save with its toast and
// what follows it, saves of one record one at a time with the latest values, and a fetch asked
// for during a fetch run once after it.
#include "support/test_registry.h"

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/widget/controllers/invoice_sequence_helper.h"
#include "corvane/widget/screen/settings/voucher_number_setting/controllers/voucher_number_setting_controller.h"
#include "support/fake_answer.h"
#include "support/run_task.h"

#include <QLabel>
#include <QTest>

using corvane::VoucherNumberSettingController;
using corvane::VoucherSettingUpdate;

namespace {

// Two records, so that a later fetch leaving 0 rows can be told from one that keeps the 2 loaded
// before. The bank record has no start_number and still counts as a row.
const QByteArray kSalesAndBankSettings =
    R"({"status":1,"voucher_number_settings":[)"
    R"({"id":1,"voucher_type":"sales_invoice","prefix":"INV","start_number":1},)"
    R"({"id":2,"voucher_type":"bank_voucher","prefix":"BV"}]})";

// Members are destroyed in reverse order, so the fixture's hold on the controller goes first, then
// the window, and the API double last.
struct Fixture {
    hometest::ApiEnvironment env;
    hometest::AppWindow window;
    std::shared_ptr<VoucherNumberSettingController> c;

    // Both answers are in place before make(), because putting the controller into the registry is
    // enough to start its first fetch.
    Fixture() {
        env.answer(QStringLiteral("voucher_number_setting_list"), kSalesAndBankSettings);
        env.answer(QStringLiteral("voucher_number_setting_update"),
                   R"({"status":1,"message":"Saved."})");
    }
    // Meant to be called once per fixture, before anything else reads the list: the wait below
    // needs exactly one list request, so an earlier one would keep it from being met.
    VoucherNumberSettingController* make() {
        c = platform::state::Registry::instance().put<VoucherNumberSettingController>(
            [] { return std::make_shared<VoucherNumberSettingController>(); });
        // Both conditions are needed. isLoading alone may still be false before the fetch has
        // begun, and the request count alone is met while the answer is still on its way.
        hometest::spinUntil([this] {
            return env.requestsTo(QStringLiteral("voucher_number_setting_list")).size() == 1 &&
                   !c->isLoading.get();
        });
        // The raw pointer stays valid for as long as the fixture lives, since c shares ownership.
        return c.get();
    }
    // Holds the saves since the fixture was built, oldest first, so at(1) is the second save of a
    // test.
    [[nodiscard]] QList<testsupport::RecordedRequest> saves() const {
        return env.requestsTo(QStringLiteral("voucher_number_setting_update"));
    }
};

// The number a new sales voucher is given, the settings read as the voucher form reads them;
// empty when they could not be read.
QString newSalesVoucherNumber() {
    // Stands in for a text widget: SequenceTextField::of is given an object with text() and
    // setText(), so no real field is needed to catch the number.
    struct Text {
        QString value;
        [[nodiscard]] QString text() const { return value; }
        void setText(const QString& text) { value = text; }
    } invoice, voucher;
    platform::state::Rx<bool> invoiceFilled{false}, active{false}, document{false}, shown{false},
        voucherFilled{false};
    platform::state::Rx<QString> prefix, suffix, label;
    // Filled by position. Several neighbours are of the same type Rx<bool>, so two of them swapped
    // would still compile and only the behaviour would change.
    corvane::SequenceTargets targets{corvane::SequenceTextField::of(invoice),
                                     invoiceFilled,
                                     false,
                                     active,
                                     prefix,
                                     suffix,
                                     document,
                                     shown,
                                     corvane::SequenceTextField::of(voucher),
                                     label,
                                     voucherFilled};
    // The task is run to its end here, while the locals that the targets were built from are still
    // alive; the number arrives through invoice.setText.
    testsupport::runTask(corvane::InvoiceSequenceHelper::fetchAndApplySequence(
        targets, QStringLiteral("sales_invoice")));
    return invoice.value;
}

// Show year is "disable" rather than "on" or "off", so a test can see that this third state
// reaches the request unchanged. The designated initialisers must follow the order in which the
// struct declares its fields.
VoucherSettingUpdate update(qint64 id, const QString& prefix, qint64 start = 7) {
    return {.id = id,
            .prefix = prefix,
            .startNumber = start,
            .showPrefix = QStringLiteral("on"),
            .showYear = QStringLiteral("disable"),
            .showVoucherNumber = QStringLiteral("on"),
            .showDocumentNumberDate = QStringLiteral("off"),
            .chequeNumber = QStringLiteral("off"),
            .chequeDate = QStringLiteral("off")};
}

} // namespace

class VoucherNumberSettingControllerTest : public QObject {
    Q_OBJECT

private slots:
    // Each row is the answer to a second fetch, made when two records are already loaded: 0 rows
    // means the list was emptied, 2 that it holds two records.
    void fetch_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("http");
        QTest::addColumn<int>("rows");
        QTest::newRow("status 1 with records") << kSalesAndBankSettings << 200 << 2;
        QTest::newRow("status 0 empties") << QByteArray(R"({"status":0})") << 200 << 0;
        QTest::newRow("no array empties") << QByteArray(R"({"status":1})") << 200 << 0;
        // The body is the good one with two records, so only the HTTP status can be what empties
        // the list.
        QTest::newRow("HTTP 500 empties") << kSalesAndBankSettings << 500 << 0;
        // The status is a string here, not a number. That counts as an answer that can't be read,
        // not as a refusal like status 0, and the two records loaded before stay.
        QTest::newRow("unreadable keeps") << QByteArray(R"({"status":"1"})") << 200 << 2;
    }
    void fetch() {
        QFETCH(QByteArray, answer);
        QFETCH(int, http);
        QFETCH(int, rows);
        Fixture f;
        VoucherNumberSettingController* c = f.make();
        // Without two records to start from, the rows expecting 0 would pass even if nothing had
        // been emptied.
        QCOMPARE(c->voucherSettings.size(), 2);
        f.env.answer(QStringLiteral("voucher_number_setting_list"), answer, http);
        testsupport::runTask(c->refreshData());
        QCOMPARE(c->voucherSettings.size(), rows);
        // Checked for each row: a failed or unreadable answer must end the loading state too.
        QVERIFY(!c->isLoading.get());
    }

    void saveBodyKeepsAClearedPrefix() {
        Fixture f;
        VoucherNumberSettingController* c = f.make();
        // QString() is a null string, the hardest case of a cleared prefix: it must go out as an
        // empty value, not be left out of the body.
        QVERIFY(testsupport::runTask(c->updateVoucherSetting(update(1, QString()))));
        QCOMPARE(f.saves().size(), 1);
        const auto save = f.saves().first();
        // List equality covers length and order, so a missing, extra or moved key fails the test.
        QCOMPARE(hometest::keysOf(save),
                 QStringList({"voucher_number_setting_id", "prefix", "start_number", "show_prefix",
                              "show_year", "show_voucher_number", "show_document_number_date",
                              "cheque_number", "cheque_date"}));
        // The id and the start number are integers in the update but travel as JSON strings, 1 as
        // "1" and 7 as "7"; the quotes are part of the compared text.
        QCOMPARE(hometest::valueOf(save, "voucher_number_setting_id"), QStringLiteral("\"1\""));
        QCOMPARE(hometest::valueOf(save, "prefix"), QStringLiteral("\"\""));
        QCOMPARE(hometest::valueOf(save, "start_number"), QStringLiteral("\"7\""));
        QCOMPARE(hometest::valueOf(save, "show_year"), QStringLiteral("\"disable\""));
    }

    void saveAnswers_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("toast");
        // List requests over the whole test: 1 is the fetch made on registration, 2 adds the
        // reload that follows an accepted save.
        QTest::addColumn<int>("fetches");
        QTest::newRow("accepted") << R"({"status":1,"message":"Saved."})" << true
                                  << "Success: Saved." << 2;
        QTest::newRow("accepted without message")
            << R"({"status":1})" << true << "Success: Setting updated successfully." << 2;
        QTest::newRow("refused") << R"({"status":0,"message":"Start too low"})" << false
                                 << "Error: Start too low" << 1;
        QTest::newRow("refused without message")
            << R"({"status":0})" << false << "Error: Failed to update setting." << 1;
        // "500" here and "port" below are markers, not bodies; saveAnswers() turns them into a
        // server error and an address where nothing is expected to answer.
        QTest::newRow("HTTP 500") << "500" << false << "Error: Failed to update setting." << 1;
        QTest::newRow("refused port")
            << "port" << false << "Error: An error occurred. Please try again." << 1;
    }
    void saveAnswers() {
        QFETCH(QString, answer);
        QFETCH(bool, accepted);
        QFETCH(QString, toast);
        QFETCH(int, fetches);
        Fixture f;
        VoucherNumberSettingController* c = f.make();
        // Optional, so that the address is overridden for the "port" row alone, and set after
        // make(), whose first fetch still has to reach the double.
        std::optional<platform::config::AppConfig::ScopedOverride> closed;
        if (answer == QLatin1String("port"))
            closed.emplace(QStringLiteral("http://127.0.0.1:1"));
        else if (answer == QLatin1String("500"))
            f.env.answer(QStringLiteral("voucher_number_setting_update"), R"({"status":1})", 500);
        else
            f.env.answer(QStringLiteral("voucher_number_setting_update"), answer.toUtf8());
        // A loaded sequence cache: emptied by an accepted save only.
        f.env.answer(QStringLiteral("voucher_number_setting_list"), kSalesAndBankSettings);
        // The save gets this label through a QPointer, which turns null if the widget is
        // destroyed. As a child of the window it is also freed when a failed check returns before
        // the delete below.
        auto* page = new QLabel(QStringLiteral("page"), &f.window.window);
        QCOMPARE(testsupport::runTask(c->updateVoucherSetting(update(1, QStringLiteral("SI")),
                                                              QPointer<QWidget>(page))),
                 accepted);
        // Ends the override before the remaining checks; reset() does nothing for the rows that
        // never set it.
        closed.reset();
        QCOMPARE(f.window.toast(), toast);
        QCOMPARE(f.env.requestsTo(QStringLiteral("voucher_number_setting_list")).size(), fetches);
        delete page;
    }

    void acceptedSaveEmptiesTheSequenceCache() {
        Fixture f;
        // Replaces the fixture's answer before make(). The record has neither prefix nor start
        // number, so the expected voucher number is the bare "001".
        f.env.answer(QStringLiteral("voucher_number_setting_list"),
                     R"({"status":1,"voucher_number_settings":[{"id":1,)"
                     R"("voucher_type":"sales_invoice","show_voucher_number":"on"}]})");
        VoucherNumberSettingController* c = f.make();
        QCOMPARE(newSalesVoucherNumber(), QStringLiteral("001"));
        const qsizetype before =
            f.env.requestsTo(QStringLiteral("voucher_number_setting_list")).size();
        // The same number again without a new list request: the second read was served from the
        // cache.
        QCOMPARE(newSalesVoucherNumber(), QStringLiteral("001"));
        QCOMPARE(f.env.requestsTo(QStringLiteral("voucher_number_setting_list")).size(), before);
        QVERIFY(testsupport::runTask(c->updateVoucherSetting(update(1, QStringLiteral("SI")))));
        // Counted anew after the save, because an accepted save reloads the list itself. Measured
        // against `before`, that reload would be mistaken for the cache being filled again.
        const qsizetype afterSave =
            f.env.requestsTo(QStringLiteral("voucher_number_setting_list")).size();
        QCOMPARE(newSalesVoucherNumber(), QStringLiteral("001"));
        QCOMPARE(f.env.requestsTo(QStringLiteral("voucher_number_setting_list")).size(),
                 afterSave + 1);
        // The cache is reached through a static call and isn't part of the fixture, so it is
        // emptied here to keep this test's record out of later tests.
        corvane::InvoiceSequenceHelper::clearCache();
    }

    void savesOfOneRecordRunOneAtATime() {
        Fixture f;
        VoucherNumberSettingController* c = f.make();
        // Held-back answers keep a save in flight until it is released, which lets the test ask
        // for more saves at a known moment.
        f.env.server.setAnswer(QStringLiteral("/api/voucher_number_setting_update"),
                               testsupport::FakeAnswer::json(R"({"status":1})").heldBack());
        auto first = c->updateVoucherSetting(update(1, QStringLiteral("A")));
        QVERIFY(f.env.server.waitForHeld(QStringLiteral("/api/voucher_number_setting_update"), 1));
        auto second = c->updateVoucherSetting(update(1, QStringLiteral("B")));
        auto third = c->updateVoucherSetting(update(1, QStringLiteral("C")));
        // Gives a wrongly sent second save the time to reach the server; without the round trip a
        // count of 1 could just mean that it had not arrived yet.
        QVERIFY(f.env.server.roundTrip());
        QCOMPARE(f.saves().size(), 1);
        f.env.server.releaseHeld(QStringLiteral("/api/voucher_number_setting_update"));
        // Releasing A lets the waiting save go out, and it is held in turn. B and C share this one
        // request.
        QVERIFY(f.env.server.waitForHeld(QStringLiteral("/api/voucher_number_setting_update"), 1));
        f.env.server.releaseHeld(QStringLiteral("/api/voucher_number_setting_update"));
        // All three tasks are run to their end, also that of B, whose values were replaced by C's
        // and never got a request of their own.
        testsupport::runTask(std::move(first));
        testsupport::runTask(std::move(second));
        testsupport::runTask(std::move(third));
        QCOMPARE(f.saves().size(), 2);
        QCOMPARE(hometest::valueOf(f.saves().at(1), "prefix"), QStringLiteral("\"C\""));
    }

    void refreshDuringAFetchRunsOnceAfterIt() {
        Fixture f;
        VoucherNumberSettingController* c = f.make();
        // Set after make(), so the first fetch is answered at once and only the refreshes are
        // held.
        f.env.server.setAnswer(QStringLiteral("/api/voucher_number_setting_list"),
                               testsupport::FakeAnswer::json(kSalesAndBankSettings).heldBack());
        auto first = c->refreshData();
        QVERIFY(f.env.server.waitForHeld(QStringLiteral("/api/voucher_number_setting_list"), 1));
        auto second = c->refreshData();
        auto third = c->refreshData();
        f.env.server.releaseHeld(QStringLiteral("/api/voucher_number_setting_list"));
        // The follow-up fetch starts only once the first is answered, so a second held request
        // shows up here after the release.
        QVERIFY(f.env.server.waitForHeld(QStringLiteral("/api/voucher_number_setting_list"), 1));
        f.env.server.releaseHeld(QStringLiteral("/api/voucher_number_setting_list"));
        testsupport::runTask(std::move(first));
        testsupport::runTask(std::move(second));
        testsupport::runTask(std::move(third));
        // The registration's fetch, the refresh, and one more for the two asked meanwhile.
        QCOMPARE(f.env.requestsTo(QStringLiteral("voucher_number_setting_list")).size(), 3);
    }
};

// The test class is declared in a .cpp file, so its moc output has to be included after it;
// Q_OBJECT and the private slots depend on that.
VELKORA_TEST(VoucherNumberSettingControllerTest)
#include "tst_voucher_number_setting_controller.moc"

// Voucher numbering: the next number from a numbering setting on the fake clock, the number read
// out of a voucher number, applying a setting to a new and an edited voucher, and the settings
// cache (one load for concurrent callers, failed loads retried, emptied on demand and at logout).
#include "voucher_numbering_metatypes.h"

#include "support/test_registry.h"

#include "corvane/card_actions/card_action_fixture.h"

#include "corvane/models/entity/voucher_number_setting_data.h"
#include "corvane/utils/logout_cleanup.h"
#include "corvane/widget/controllers/invoice_sequence_helper.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/registry.h"
#include "platform/state/rx.h"
#include "support/log_capture.h"
#include "support/run_task.h"

#include <QTest>

using corvane::InvoiceSequenceHelper;
using corvane::SequenceTargets;
using corvane::SequenceTextField;
using corvane::TextEditingController;
using corvane::VoucherNumberSettingData;
using platform::state::Rx;
using testsupport::FakeAnswer;

// The macro has to stand at global scope, outside the unnamed namespace, and before the data
// tables that use the type as a column.
Q_DECLARE_METATYPE(std::optional<qint64>)

namespace {

using Opt = std::optional<QString>;
using OptInt = std::optional<qint64>;
const QString kPath = QStringLiteral("/api/voucher_number_setting_list");

QDateTime day(int year, int month, int date) {
    return QDateTime(QDate(year, month, date), QTime(10, 0));
}

// The fields of a voucher form as the entry controller holds them.
struct Form {
    TextEditingController invoiceNumber;
    TextEditingController voucherNumber;
    Rx<bool> invoiceFilled{false};
    Rx<bool> voucherFilled{false};
    Rx<bool> sequenceActive{false};
    Rx<QString> prefix;
    Rx<QString> suffix;
    Rx<bool> showDocument{false};
    Rx<bool> showVoucherNumber{false};
    // This starting text is what numberingOff() expects to find again when the setting brings an
    // empty label.
    Rx<QString> label{QStringLiteral("Voucher Number")};

    // The targets write back into this Form, so the Form must outlive the task that uses them. The
    // initialisers are matched by position and several share the type Rx<bool>, so two swapped
    // flags would still compile.
    SequenceTargets targets(bool edit) {
        return SequenceTargets{SequenceTextField::of(invoiceNumber),
                               invoiceFilled,
                               edit,
                               sequenceActive,
                               prefix,
                               suffix,
                               showDocument,
                               showVoucherNumber,
                               SequenceTextField::of(voucherNumber),
                               label,
                               voucherFilled};
    }
};

// The rows are pasted unchanged between the brackets, so a caller with several rows puts the
// commas in itself. A status other than 1 builds the answer of a failed load.
QByteArray settingsAnswer(const QByteArray& rows, int status = 1) {
    return "{\"status\":" + QByteArray::number(status) +
           ",\"message\":\"ok\",\"voucher_number_settings\":[" + rows + "]}";
}

// On 15 March 2026 this row gives "INV-", "042" and "-25/26": the null prefix falls back to INV,
// last_number 41 plus 1 is 42, and the year is shown. The spaces around the type and in " ON "
// check that both are trimmed, and the capitals that switches ignore case.
const QByteArray kSales =
    R"({"voucher_type":" sales_invoice ","prefix":null,"start_number":null,"last_number":41,)"
    R"("show_prefix":"on","show_year":" ON ","show_voucher_number":"on",)"
    R"("show_voucher_number_lable":"Bill No","show_document_number_date":"on"})";
// Prefix and year are on and last_number is 3, so only the "off" in show_voucher_number keeps this
// row from producing a number.
const QByteArray kJournalOff =
    R"({"voucher_type":"journal_voucher","prefix":"JV","start_number":1,"last_number":3,)"
    R"("show_prefix":"on","show_year":"on","show_voucher_number":"off",)"
    R"("show_voucher_number_lable":"","show_document_number_date":"off"})";

// The type is taken by value because the coroutine can be suspended after the caller's temporary
// string is gone. The flag behind done must outlive the task, and it turns true only once the
// setting has been applied or the attempt has ended without one.
QCoro::Task<> applyAndMark(SequenceTargets targets, QString type, bool* done) {
    auto applying = InvoiceSequenceHelper::fetchAndApplySequence(targets, type);
    co_await std::move(applying);
    *done = true;
}

} // namespace

class InvoiceSequenceTest : public QObject {
    Q_OBJECT
private:
    // Built anew for each test function and data row, so queued answers, recorded requests and the
    // clock do not carry over.
    std::unique_ptr<cardtest::Environment> env;

    // Runs the task to its end, so the caller can check the form on the next line. Tests that need
    // two applies in flight at once use applyAndMark() instead.
    void apply(Form& form, bool edit, const QString& type = QStringLiteral("sales_invoice")) {
        testsupport::runTask(
            InvoiceSequenceHelper::fetchAndApplySequence(form.targets(edit), type));
    }
    // Counts the settings requests of the current test only, as the API double is replaced in
    // init().
    int loads() const { return int(env->api.requestsTo(kPath).size()); }

private slots:
    // Qt Test calls this before each test function and each data row. The date lies in the
    // financial year 25/26, which the expected suffixes rely on, and the load counts need a start
    // with no settings left over from an earlier test.
    void init() {
        env = std::make_unique<cardtest::Environment>();
        env->clock.setDateTime(day(2026, 3, 15));
        platform::state::Registry::instance().removeAll();
    }
    // The registry is emptied while the environment still exists, so registered objects are not
    // left pointing at a destroyed clock or API double.
    void cleanup() {
        platform::state::Registry::instance().removeAll();
        env.reset();
    }

    // The expected sequence is the largest of 1, start, last + 1 and current, padded to three
    // digits. Current takes part as it is, without adding 1.
    void nextNumber_data() {
        QTest::addColumn<Opt>("showNumber");
        QTest::addColumn<Opt>("prefix");
        QTest::addColumn<Opt>("showPrefix");
        QTest::addColumn<Opt>("showYear");
        QTest::addColumn<OptInt>("start");
        QTest::addColumn<OptInt>("last");
        QTest::addColumn<qint64>("current");
        QTest::addColumn<QDateTime>("today");
        QTest::addColumn<QString>("number"); // prefix|sequence|suffix, or "" when off
        const Opt on = QStringLiteral("on");
        const OptInt none;
        const QDateTime march = day(2026, 3, 15);
        // Numbering that is off yields no parts at all, although prefix, year and last number are
        // set.
        QTest::newRow("numbering off") << Opt(u"off"_qs) << Opt(u"INV"_qs) << on << on << OptInt(1)
                                       << OptInt(5) << qint64(0) << march << "";
        // A missing switch counts as off.
        QTest::newRow("numbering missing") << Opt() << Opt(u"INV"_qs) << on << on << OptInt(1)
                                           << OptInt(5) << qint64(0) << march << "";
        // With nothing to count from, the sequence starts at 1, and a null prefix becomes INV.
        QTest::newRow("start and last null")
            << on << Opt() << on << on << none << none << qint64(0) << march << "INV-|001|-25/26";
        // Last + 1 is 42 and current is 120, so 120 is used and not 121.
        QTest::newRow("current above last + 1") << on << Opt() << on << on << none << OptInt(41)
                                                << qint64(120) << march << "INV-|120|-25/26";
        // The candidates are 50, 7 + 1 = 8 and 3, so start wins. The prefix is trimmed before the
        // dash is added.
        QTest::newRow("start above the rest")
            << on << Opt(u" BL "_qs) << on << on << OptInt(50) << OptInt(7) << qint64(3) << march
            << "BL-|050|-25/26";
        // Three digits are a minimum width: 1233 + 1 gives 1234 and nothing is cut off.
        QTest::newRow("sequence above 999") << on << Opt(u"S"_qs) << on << Opt(u"off"_qs) << none
                                            << OptInt(1233) << qint64(0) << march << "S-|1234|";
        // A prefix that is present but blank differs from a null one: it does not fall back to
        // INV, and no lone dash is left in front of the number.
        QTest::newRow("empty prefix shown") << on << Opt(u"  "_qs) << on << on << none << none
                                            << qint64(0) << march << "|001|-25/26";
        // Any text other than "on", here "no", hides the prefix.
        QTest::newRow("prefix hidden") << on << Opt(u"INV"_qs) << Opt(u"no"_qs) << on << none
                                       << none << qint64(0) << march << "|001|-25/26";
        QTest::newRow("year off") << on << Opt(u"INV"_qs) << on << Opt() << none << none
                                  << qint64(0) << march << "INV-|001|";
        // The financial year turns on 1 April, so this day in 2026 already belongs to 26/27.
        QTest::newRow("1 April starts the next year")
            << on << Opt(u"INV"_qs) << on << on << none << none << qint64(0) << day(2026, 4, 1)
            << "INV-|001|-26/27";
        // The last day of the old year, one day before the row above.
        QTest::newRow("31 March") << on << Opt(u"INV"_qs) << on << on << none << none << qint64(0)
                                  << day(2026, 3, 31) << "INV-|001|-25/26";
        // January to March belong to the year that began the previous April, so January 2027 is
        // still 26/27. The switch " On" also checks trimming and case.
        QTest::newRow("January") << on << Opt(u"INV"_qs) << on << Opt(u" On"_qs) << none << none
                                 << qint64(0) << day(2027, 1, 9) << "INV-|001|-26/27";
    }
    void nextNumber() {
        QFETCH(Opt, showNumber);
        QFETCH(Opt, prefix);
        QFETCH(Opt, showPrefix);
        QFETCH(Opt, showYear);
        QFETCH(OptInt, start);
        QFETCH(OptInt, last);
        QFETCH(qint64, current);
        QFETCH(QDateTime, today);
        QFETCH(QString, number);
        // Replaces the date set in init(). It must happen before the call below, since the year
        // suffix is worked out from the clock and is not passed in.
        env->clock.setDateTime(today);
        VoucherNumberSettingData setting;
        setting.showVoucherNumber = showNumber;
        setting.prefix = prefix;
        setting.showPrefix = showPrefix;
        setting.showYear = showYear;
        setting.startNumber = start;
        setting.lastNumber = last;
        const auto parts = InvoiceSequenceHelper::getNextSequencePartsFromSetting(setting, current);
        // An empty expectation means that the whole result is empty, not that its three values are
        // blank.
        if (number.isEmpty()) {
            QVERIFY(parts.isEmpty());
            return;
        }
        // The bars show which part each dash belongs to: "INV-|001" and "INV|-001" would look the
        // same if simply joined. A hidden part appears as nothing between or after the bars.
        QCOMPARE(parts.value(u"prefix"_qs) + u'|' + parts.value(u"sequence"_qs) + u'|' +
                     parts.value(u"suffix"_qs),
                 number);
    }

    // A number is either the whole trimmed text, if it is all digits, or the first run of digits
    // that follows a dash and ends at another dash or at the end of the text. When there is none
    // the result is 0, which never wins in the next-number calculation because the lowest sequence
    // is 1.
    void currentNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("number");
        QTest::newRow("empty") << "" << qint64(0);
        QTest::newRow("digits only") << " 12 " << qint64(12);
        QTest::newRow("after a dash at the end") << "INV-5" << qint64(5);
        // The digits follow a letter and not a dash, so they do not count.
        QTest::newRow("letters before the digits") << "A12" << qint64(0);
        QTest::newRow("between dashes") << "INV-12-B" << qint64(12);
        // The text is not all digits and has no dash, so neither 2024 nor 25 is taken.
        QTest::newRow("slash ends no run") << "2024/25" << qint64(0);
        QTest::newRow("first run wins") << "X-7-Y-8" << qint64(7);
        // 120 stands between two dashes and comes first; the year part after it is not reached.
        QTest::newRow("full number") << "INV-120-25/26" << qint64(120);
    }
    void currentNumber() {
        QFETCH(QString, text);
        QFETCH(qint64, number);
        QCOMPARE(InvoiceSequenceHelper::currentNumberOf(text), number);
    }

    // The text fields receive only the bare sequence, while prefix and suffix go to their own
    // values. Last number 41 therefore shows as "042" in both fields, with "INV-" and "-25/26"
    // beside it.
    void newVoucherGetsTheNextNumber() {
        env->api.setAnswer(kPath, FakeAnswer::json(settingsAnswer(kSales)));
        Form form;
        apply(form, false);
        QCOMPARE(form.invoiceNumber.text(), u"042"_qs);
        QCOMPARE(form.voucherNumber.text(), u"042"_qs);
        // Both filled flags are set for a new voucher; editedVoucher() checks that they stay false
        // when editing.
        QVERIFY(form.invoiceFilled());
        QVERIFY(form.voucherFilled());
        QVERIFY(form.sequenceActive());
        QCOMPARE(form.prefix(), u"INV-"_qs);
        QCOMPARE(form.suffix(), u"-25/26"_qs);
        QCOMPARE(form.label(), u"Bill No"_qs);
        QVERIFY(form.showDocument());
        QVERIFY(form.showVoucherNumber());
        // The request carries no body of its own.
        QCOMPARE(env->api.lastRequest().method, u"POST"_qs);
    }

    void newVoucherKeepsALargerTypedNumber() {
        env->api.setAnswer(kPath, FakeAnswer::json(settingsAnswer(kSales)));
        Form form;
        // Only one of the two fields holds a number. Its 120 is read out of the full text, beats
        // 41 + 1 = 42, and is then written to both fields without prefix and suffix.
        form.voucherNumber.setText(u"INV-120-25/26"_qs);
        apply(form, false);
        QCOMPARE(form.invoiceNumber.text(), u"120"_qs);
        QCOMPARE(form.voucherNumber.text(), u"120"_qs);
    }

    // An edited voucher keeps its own number. The current "INV-" and "-25/26" are stripped only if
    // each non-empty field carries both with something in between; otherwise neither field changes
    // and the sequence stays inactive.
    void editedVoucher_data() {
        QTest::addColumn<QString>("invoice");
        QTest::addColumn<QString>("voucher");
        QTest::addColumn<QString>("invoiceAfter");
        QTest::addColumn<QString>("voucherAfter");
        QTest::addColumn<bool>("active");
        QTest::newRow("current prefix and suffix") << "INV-007-25/26"
                                                   << "INV-007-25/26"
                                                   << "007"
                                                   << "007" << true;
        // An empty field does not prevent the stripping of the other one and is not filled with a
        // number.
        QTest::newRow("one field empty") << "INV-007-25/26"
                                         << ""
                                         << "007"
                                         << "" << true;
        // The prefix fits but "-24/25" is not the suffix of the clock's year, so a voucher from
        // last year keeps its full number.
        QTest::newRow("last year's suffix") << "INV-007-24/25"
                                            << "INV-007-24/25"
                                            << "INV-007-24/25"
                                            << "INV-007-24/25" << false;
        QTest::newRow("numbered before the prefix changed") << "BILL-007-25/26"
                                                            << "BILL-007-25/26"
                                                            << "BILL-007-25/26"
                                                            << "BILL-007-25/26" << false;
        // The invoice number alone would fit, but the plain "7" does not, and the two fields are
        // treated together.
        QTest::newRow("one field of another shape") << "INV-007-25/26"
                                                    << "7"
                                                    << "INV-007-25/26"
                                                    << "7" << false;
        // The text begins with "INV-" and ends with "-25/26", but both claim the same dash: 4 + 6
        // characters are needed and the text has 9. No sequence lies between them, so it must stay
        // whole.
        QTest::newRow("prefix and suffix overlap") << "INV-25/26"
                                                   << "INV-25/26"
                                                   << "INV-25/26"
                                                   << "INV-25/26" << false;
    }
    // The answer would give a new voucher 042, so a result of 007 shows that the voucher's own
    // number was kept.
    void editedVoucher() {
        QFETCH(QString, invoice);
        QFETCH(QString, voucher);
        QFETCH(QString, invoiceAfter);
        QFETCH(QString, voucherAfter);
        QFETCH(bool, active);
        env->api.setAnswer(kPath, FakeAnswer::json(settingsAnswer(kSales)));
        Form form;
        form.invoiceNumber.setText(invoice);
        form.voucherNumber.setText(voucher);
        apply(form, true);
        QCOMPARE(form.invoiceNumber.text(), invoiceAfter);
        QCOMPARE(form.voucherNumber.text(), voucherAfter);
        QCOMPARE(form.sequenceActive(), active);
        // Nothing was filled in from the setting, even where the prefix and suffix were stripped.
        QVERIFY(!form.invoiceFilled());
        QVERIFY(!form.voucherFilled());
        // The switches of the setting apply either way.
        QVERIFY(form.showVoucherNumber());
    }

    // With numbering off, a new voucher has its fields cleared, while an edited one keeps the
    // number it was saved with. The sales row comes first in the answer, so the test also shows
    // that the row is chosen by type.
    void numberingOff() {
        env->api.setAnswer(kPath, FakeAnswer::json(settingsAnswer(kSales + "," + kJournalOff)));
        Form fresh;
        fresh.invoiceNumber.setText(u"9"_qs);
        fresh.voucherNumber.setText(u"9"_qs);
        // The requested type is trimmed as well, just as the type in a row is.
        apply(fresh, false, u" journal_voucher "_qs);
        QCOMPARE(fresh.invoiceNumber.text(), QString());
        QCOMPARE(fresh.voucherNumber.text(), QString());
        QVERIFY(!fresh.sequenceActive());
        QCOMPARE(fresh.label(), u"Voucher Number"_qs); // an empty label keeps the default

        // The same setting applied to an existing voucher: "JV-3" must survive, since clearing it
        // would lose the stored number.
        Form edited;
        edited.invoiceNumber.setText(u"JV-3"_qs);
        edited.voucherNumber.setText(u"JV-3"_qs);
        apply(edited, true, u"journal_voucher"_qs);
        QCOMPARE(edited.invoiceNumber.text(), u"JV-3"_qs);
        QCOMPARE(edited.voucherNumber.text(), u"JV-3"_qs);
    }

    // The second column separates a call that returns before loading from one that loads the
    // settings and then finds no matching row.
    void unknownOrEmptyTypeChangesNothing_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("requests");
        // An empty type ends the call before the settings are fetched.
        QTest::newRow("empty type sends nothing") << "" << 0;
        QTest::newRow("no such setting") << "cash_voucher" << 1;
        // Unlike the on/off switches, types must match in case, so the sales row is not found.
        QTest::newRow("type compared with case") << "SALES_INVOICE" << 1;
    }
    void unknownOrEmptyTypeChangesNothing() {
        QFETCH(QString, type);
        QFETCH(int, requests);
        env->api.setAnswer(kPath, FakeAnswer::json(settingsAnswer(kSales)));
        Form form;
        // This value would be replaced by 042 or cleared if a setting were applied, so finding it
        // unchanged shows that nothing was touched.
        form.invoiceNumber.setText(u"5"_qs);
        apply(form, false, type);
        QCOMPARE(form.invoiceNumber.text(), u"5"_qs);
        QVERIFY(!form.showVoucherNumber());
        QCOMPARE(loads(), requests);
    }

    // The held answer keeps the first load open while the second apply starts. The second sends no
    // request of its own but looks again at each poll interval on the fake clock, which moves only
    // when the test advances it.
    void concurrentAppliesSendOneRequest() {
        env->api.setAnswer(kPath, FakeAnswer::json(settingsAnswer(kSales)).heldBack());
        Form first;
        Form second;
        bool firstDone = false;
        bool secondDone = false;
        platform::async::fireAndForget(
            applyAndMark(first.targets(false), u"sales_invoice"_qs, &firstDone));
        platform::async::fireAndForget(
            applyAndMark(second.targets(false), u"sales_invoice"_qs, &secondDone));
        QVERIFY(env->api.waitForHeld(kPath, 1));
        // This poll falls while the answer is still held, so the second caller has to wait for
        // another round.
        env->clock.advance(InvoiceSequenceHelper::kPollIntervalMs);
        QVERIFY(env->api.releaseHeld(kPath));
        QTRY_VERIFY(firstDone);
        // The settings are loaded by now, but the second caller notices only at its next poll, so
        // the clock has to move once more.
        env->clock.advance(InvoiceSequenceHelper::kPollIntervalMs);
        QTRY_VERIFY(secondDone);
        // Applying a setting reserves nothing: both forms show 042, because both work from last
        // number 41.
        QCOMPARE(first.invoiceNumber.text(), u"042"_qs);
        QCOMPARE(second.invoiceNumber.text(), u"042"_qs);
        QCOMPARE(loads(), 1);
    }

    // The waiting caller stops after kMaxPolls polls and leaves its form as it was. The caller
    // that sent the request has no such limit and still applies the answer when it comes.
    void waiterGivesUpAfterThreeSeconds() {
        env->api.setAnswer(kPath, FakeAnswer::json(settingsAnswer(kSales)).heldBack());
        Form first;
        Form second;
        bool firstDone = false;
        bool secondDone = false;
        platform::async::fireAndForget(
            applyAndMark(first.targets(false), u"sales_invoice"_qs, &firstDone));
        platform::async::fireAndForget(
            applyAndMark(second.targets(false), u"sales_invoice"_qs, &secondDone));
        QVERIFY(env->api.waitForHeld(kPath, 1));
        for (int poll = 0; poll < InvoiceSequenceHelper::kMaxPolls; ++poll) {
            // Checked before each advance, so giving up even one poll early fails the test.
            QVERIFY(!secondDone);
            env->clock.advance(InvoiceSequenceHelper::kPollIntervalMs);
            // Lets the waiter act on this tick and begin its next wait before the clock moves
            // again.
            QCoreApplication::processEvents();
        }
        QTRY_VERIFY(secondDone);
        QCOMPARE(second.invoiceNumber.text(), QString());
        QVERIFY(!second.sequenceActive());
        // The first task still writes to the form and flag on this stack frame, so it has to
        // finish before the function returns.
        QVERIFY(env->api.releaseHeld(kPath));
        QTRY_VERIFY(firstDone);
        QCOMPARE(first.invoiceNumber.text(), u"042"_qs);
    }

    // Three ways to fail, each with the other signs in order: status 0 with a usable row, HTTP 500
    // with a good body, and status 1 without the list.
    void failedLoadIsRetried_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("httpStatus");
        QTest::newRow("status 0") << settingsAnswer(kSales, 0) << 200;
        QTest::newRow("HTTP 500") << settingsAnswer(kSales) << 500;
        QTest::newRow("no list") << QByteArray(R"({"status":1})") << 200;
    }
    void failedLoadIsRetried() {
        QFETCH(QByteArray, body);
        QFETCH(int, httpStatus);
        // The answers are used in order, so the first apply meets the failure and the second gets
        // the good settings.
        env->api.queueAnswers(
            kPath, {FakeAnswer::json(body, httpStatus), FakeAnswer::json(settingsAnswer(kSales))});
        Form form;
        // A failed load raises nothing to the caller; the form simply stays empty and the sequence
        // inactive.
        apply(form, false);
        QCOMPARE(form.invoiceNumber.text(), QString());
        QVERIFY(!form.sequenceActive());
        apply(form, false);
        QCOMPARE(form.invoiceNumber.text(), u"042"_qs);
        // Two requests show that the failure was not kept as a result. A cached empty list would
        // have left the count at 1.
        QCOMPARE(loads(), 2);
    }

    // The load count is the evidence here: it stays at 1 for a repeated apply and rises by one
    // after each way of emptying the cache.
    void loadedSettingsAreReused() {
        env->api.setAnswer(kPath, FakeAnswer::json(settingsAnswer(kSales)));
        Form form;
        apply(form, false);
        apply(form, false);
        QCOMPARE(loads(), 1);

        // A settings update empties the cache.
        InvoiceSequenceHelper::clearCache();
        // The form already holds 042 from the earlier applies, which equals 41 + 1, so the number
        // does not move on; only the load count matters here.
        apply(form, false);
        QCOMPARE(loads(), 2);

        // So does the logout clean-up: the next business loads its own settings.
        corvane::LogoutCleanup::run(platform::state::Registry::instance());
        // The new answer differs in prefix, last number and year, so settings kept from before the
        // logout would show up as "INV-" and "042" in the checks below.
        env->api.setAnswer(kPath, FakeAnswer::json(settingsAnswer(
                                      R"({"voucher_type":"sales_invoice","prefix":"B2",)"
                                      R"("last_number":0,"show_prefix":"on","show_year":"off",)"
                                      R"("show_voucher_number":"on"})")));
        // A fresh form is needed, because the old one still holds 042 and that would outrank 0 + 1
        // = 1.
        Form next;
        apply(next, false);
        QCOMPARE(loads(), 3);
        QCOMPARE(next.prefix(), u"B2-"_qs);
        QCOMPARE(next.invoiceNumber.text(), u"001"_qs);
    }
};

// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header; it has to follow the class definition.
VELKORA_TEST(InvoiceSequenceTest)
#include "tst_invoice_sequence.moc"

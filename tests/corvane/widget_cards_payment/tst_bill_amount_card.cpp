/*
 * Checks BillAmountCard against a FakeBillSource: which rows it lists, what amounts they show, and
 * what its edit and delete buttons do. A test fills the source first and then builds a Card, which
 * pushes the widget onto the fixture's navigator and lets pending work finish, so rows are read
 * from a card that is already on its page. Edits and deletes run on to the fixture's fake server,
 * so an answer has to be registered before the click that needs it. The outcome is then read from
 * the recorded request and from the source's fetchedIds, which hold the job card ids that were
 * reloaded.
 */
#include "support/test_registry.h"

#include "fake_bill_source.h"

#include "corvane/widget_payment/payment_dialog_support.h"

#include "corvane/widget/border_text_field.h"
#include "corvane/widget/cards/payment/bill_amount_card.h"
#include "corvane/widget/cards/payment/discount_edit_row.h"
#include "corvane/widget/cards/payment/round_off_edit_row.h"
#include "corvane/widget/cards/payment/transport_edit_row.h"
#include "corvane/widget/custom_logout_dialog.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/normal_button.h"
#include "platform/number/amount.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QTest>

using billtest::FakeBillSource;
using corvane::BillAmountCard;
using paytest::Fixture;
using testsupport::FakeAnswer;

namespace {

// Both names go bare to f.env.answer and f.env.requestsTo, while calls made directly on
// f.env.server take the whole path, which is why deleteDiscount puts /api/ in front.
const QString kUpdate = QStringLiteral("garage_shop_jobcard_payment_update");
const QString kDelete = QStringLiteral("garage_shop_jobcard_payment_delete");

// Gives both settings the same text, so a data row cannot switch transportation and round-off
// separately. The word "absent" is never stored: it leaves the source as constructed, which the
// card treats differently from "0" for round-off.
void settings(FakeBillSource& source, const QString& value) {
    if (value == QLatin1String("absent"))
        return;
    source.transportationSetting = value;
    source.roundOffSetting = value;
}

// A ready job sheet with a GST split and a bill of 1180.50.
std::shared_ptr<FakeBillSource> jobSheet() {
    // The parts add up: 1000.50 taxable + 90 SGST + 90 CGST = 1180.50, the same as the
    // tax-inclusive and final totals, so no round-off is hidden in the bill. Edit mode and loaded
    // details are left to the tests that need payment lines.
    auto s = std::make_shared<FakeBillSource>();
    s->total = billtest::money(1180.5);
    s->dueAmount = billtest::money(680.5);
    s->withTax.set(billtest::money(1180.5));
    s->taxableJob.set(billtest::money(1000.5));
    s->sgstJob.set(billtest::money(90));
    s->cgstJob.set(billtest::money(90));
    s->finalTotal.set(billtest::money(1180.5));
    return s;
}

// The card on a page of the fixture's window (its dialogs and toasts open there).
struct Card {
    // Handed to the navigator as a page; Card itself never deletes it.
    BillAmountCard* card;
    // Payment ids in the order the card reported them through its delete callback.
    QStringList deleted;

    Card(Fixture& f, std::shared_ptr<FakeBillSource> source,
         std::optional<QString> id = std::nullopt) {
        // The delete callback captures this, so a Card must stay where it was built, neither
        // copied nor moved, for as long as its delete buttons are clicked.
        card = new BillAmountCard(
            std::move(source), std::move(id), [this](const QString& pid) { deleted.append(pid); },
            [](double v) { return platform::number::fixed2(v); });
        // The local copy lets the page builder capture the widget itself and not this Card. The
        // builder returns that one existing widget, so the page on screen and the card under test
        // are the same object.
        BillAmountCard* page = card;
        f.w.navigator.push([page](const platform::nav::RouteSettings&) { return page; },
                           QStringLiteral("BillCard"));
        // Pending work has to finish here, or a first redraw could still be waiting when a test
        // takes redrawCount as its starting point.
        paytest::settle();
    }
};

// A missing key and a value that is not a string both give an empty text. An id sent as the number
// 77 would therefore fail a comparison with "77", and an empty result means only that no string
// was sent.
QString text(const boost::json::value* value) {
    return value && value->is_string() ? QString::fromStdString(std::string(value->as_string()))
                                       : QString();
}

} // namespace

// Qt Test calls a slot once for each row of its _data partner. The slots build their own Fixture,
// source and Card, so nothing set in one row reaches the next.
class BillAmountCardTest : public QObject {
    Q_OBJECT
private slots:
    void rows_data() {
        QTest::addColumn<bool>("voucher");
        QTest::addColumn<double>("total");
        QTest::addColumn<bool>("ready");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("gst"); // job: option|type; voucher: on|type
        QTest::addColumn<double>("roundOff");
        QTest::addColumn<bool>("details");
        QTest::addColumn<QString>("labels");
        QTest::addColumn<bool>("discountEditor");
        // The tax block of a bill with an SGST and CGST split, shared as a prefix. Labels are
        // joined with "|" in display order, so a row in the wrong place fails just like a missing
        // one.
        const QString tax =
            QStringLiteral("Basic Amount|State Tax (SGST)|Central Tax (CGST)|Total Tax|");
        QTest::newRow("ready job sheet, settings on")
            << false << 1180.5 << true << "1"
            << "With GST|GST" << 0.0 << true
            << tax + "Transportation|Discount|Round Off|Total Bill Amount|Pending Payment" << true;
        // A zero total drops transportation, discount and round-off even though the settings are
        // on. The tax rows stay, because their amounts are set apart from the total.
        QTest::newRow("T = 0") << false << 0.0 << true << "1"
                               << "With GST|GST" << 0.0 << true
                               << tax + "Total Bill Amount|Pending Payment" << false;
        // Same labels as for a zero total, this time with a bill of 1180.50, so the ready flag
        // alone is enough to remove the three adjustment rows of a job sheet.
        QTest::newRow("not ready")
            << false << 1180.5 << false << "1"
            << "With GST|GST" << 0.0 << true << tax + "Total Bill Amount|Pending Payment" << false;
        // SGST and CGST still hold 90 each here, but the IGST type keeps them off the card, and
        // with no IGST amount there is no split row at all between Basic Amount and Total Tax.
        QTest::newRow("IGST type with IGST 0")
            << false << 1180.5 << true << "1"
            << "With GST|IGST" << 0.0 << true
            << "Basic Amount|Total Tax|Transportation|Discount|Round Off|Total Bill "
               "Amount|Pending Payment"
            << true;
        QTest::newRow("without GST") << false << 1180.5 << true << "1"
                                     << "Without GST|GST" << 0.0 << true
                                     << "Transportation|Discount|Round Off|Total Bill "
                                        "Amount|Pending Payment"
                                     << true;
        // The two settings fall back in opposite directions: without a value, transportation is
        // left out while round-off is shown.
        QTest::newRow("settings absent: no transport, round-off on")
            << false << 1180.5 << true << "absent"
            << "With GST|GST" << 0.0 << true
            << tax + "Discount|Round Off|Total Bill Amount|Pending Payment" << true;
        // A round-off of 0.50 already on the bill keeps its row visible although the setting is
        // off; the next case has 0.00 and loses the row.
        QTest::newRow("settings off, kept round-off")
            << false << 1180.5 << true << "0"
            << "With GST|GST" << 0.5 << true
            << tax + "Discount|Round Off|Total Bill Amount|Pending Payment" << true;
        QTest::newRow("settings off, no round-off")
            << false << 1180.5 << true << "0"
            << "With GST|GST" << 0.0 << true << tax + "Discount|Total Bill Amount|Pending Payment"
            << true;
        // Without edit mode and a loaded job card the discount is still listed, but as plain text
        // in place of the editor.
        QTest::newRow("not details: fixed discount line")
            << false << 1180.5 << true << "0"
            << "With GST|GST" << 0.0 << false << tax + "Discount|Total Bill Amount|Pending Payment"
            << false;
        // Ready is false and no details are loaded, yet the adjustment rows and the discount
        // editor are there, so a voucher depends on neither. It also has no Pending Payment row.
        QTest::newRow("voucher with GST") << true << 1180.5 << false << "1"
                                          << "on|GST" << 0.0 << false
                                          << tax + "Transportation|Discount|Round Off|Total Bill "
                                                   "Amount"
                                          << true;
        QTest::newRow("voucher IGST") << true << 1180.5 << false << "0"
                                      << "on|IGST" << 0.0 << false
                                      << "Basic Amount|Integrated Tax (IGST)|Total "
                                         "Tax|Discount|Total Bill Amount"
                                      << true;
        // The tax amounts are filled in for this case too, so it is the voucher's GST setting, and
        // not zero amounts, that removes the tax rows.
        QTest::newRow("voucher without GST")
            << true << 1180.5 << false << "0"
            << "off|GST" << 0.0 << false << "Discount|Total Bill Amount" << true;
    }
    void rows() {
        QFETCH(bool, voucher);
        QFETCH(double, total);
        QFETCH(bool, ready);
        QFETCH(QString, setting);
        QFETCH(QString, gst);
        QFETCH(double, roundOff);
        QFETCH(bool, details);
        QFETCH(QString, labels);
        QFETCH(bool, discountEditor);
        Fixture f;
        auto s = std::make_shared<FakeBillSource>(voucher);
        settings(*s, setting);
        s->total = billtest::money(total);
        s->ready = ready;
        s->roundOff.set(billtest::money(roundOff));
        s->finalTotal.set(billtest::money(total));
        // Splits for example "With GST|IGST" into "With GST" and "IGST". For a voucher the first
        // part is "on" or "off".
        const QString first = gst.section(QLatin1Char('|'), 0, 0);
        const QString type = gst.section(QLatin1Char('|'), 1, 1);
        if (voucher) {
            s->voucherTotal.set(billtest::money(total));
            s->gstSetting = first == QLatin1String("on");
            // 100050 paise are 1000.50 rupees, which with 180 of tax gives the 1180.50 used as the
            // total.
            s->taxable.set(platform::number::Money::fromPaise(100050));
            // The tax sits either in IGST as 180 or in SGST and CGST as 90 each, so the total tax
            // of 180 set below holds for both types.
            s->igst.set(platform::number::Money::rupees(type == QLatin1String("IGST") ? 180 : 0));
            s->sgst.set(platform::number::Money::rupees(type == QLatin1String("GST") ? 90 : 0));
            s->cgst.set(platform::number::Money::rupees(type == QLatin1String("GST") ? 90 : 0));
            s->tax.set(platform::number::Money::rupees(180));
            s->gst.set(type);
        } else {
            s->gstOption = first;
            s->taxableJob.set(billtest::money(1000.5));
            s->sgstJob.set(billtest::money(90));
            s->cgstJob.set(billtest::money(90));
            s->invoiceType.set(type);
        }
        // Edit mode and a loaded job card are switched together; no case here has one without the
        // other.
        if (details) {
            s->editMode.set(true);
            s->details.assignAll({billtest::jobCard(77, 1180.5)});
        }
        Card c(f, s);
        QCOMPARE(c.card->rowLabels().join(QLatin1Char('|')), labels);
        // isHidden reads the row's own hidden state and not whether the window is on screen. The
        // row is dereferenced in every case, so discountRow() must return a widget even when the
        // card does not show it.
        QCOMPARE(!c.card->discountRow()->isHidden(), discountEditor);
        // Reached by the "not details" case, where the label exists without the editor and the
        // fixed line shows a dash before the zero amount.
        if (labels.contains(QLatin1String("Discount")) && !discountEditor) {
            QCOMPARE(c.card->valueOf(QStringLiteral("Discount")), QStringLiteral("— ₹0.00"));
        }
    }

    // A final total of 0 is ambiguous, and the source's total decides what it means. With a total
    // of 500 the bill really came down to 0; with a total of 0 nothing was computed, so the loaded
    // job card's 800.25 is shown, or 0 when there is none.
    void totalBill_data() {
        QTest::addColumn<double>("finalTotal");
        QTest::addColumn<double>("total");
        QTest::addColumn<bool>("details");
        QTest::addColumn<QString>("shown");
        QTest::newRow("computed final") << 1250.5 << 1250.5 << true << "₹1250.50";
        QTest::newRow("fully discounted bill shows 0") << 0.0 << 500.0 << true << "₹0.00";
        QTest::newRow("nothing computed: the loaded bill") << 0.0 << 0.0 << true << "₹800.25";
        QTest::newRow("nothing computed, new sheet") << 0.0 << 0.0 << false << "₹0.00";
    }
    void totalBill() {
        QFETCH(double, finalTotal);
        QFETCH(double, total);
        QFETCH(bool, details);
        QFETCH(QString, shown);
        Fixture f;
        auto s = std::make_shared<FakeBillSource>();
        s->total = billtest::money(total);
        s->finalTotal.set(billtest::money(finalTotal));
        // Deliberately unrelated to the other amounts: Pending Payment has to show 12.50 in every
        // case, whichever source the total bill falls back to.
        s->dueAmount = billtest::money(12.5);
        if (details) {
            s->editMode.set(true);
            s->details.assignAll({billtest::jobCard(77, 800.25)});
        }
        Card c(f, s);
        QCOMPARE(c.card->valueOf(QStringLiteral("Total Bill Amount")), shown);
        QCOMPARE(c.card->valueOf(QStringLiteral("Pending Payment")), QStringLiteral("₹12.50"));
    }

    void paymentLines_data() {
        QTest::addColumn<bool>("delivered");
        QTest::addColumn<bool>("locked");
        QTest::newRow("editable") << false << false;
        QTest::newRow("delivered") << true << false;
        QTest::newRow("locked") << false << true;
    }
    void paymentLines() {
        QFETCH(bool, delivered);
        QFETCH(bool, locked);
        Fixture f;
        auto s = jobSheet();
        s->editMode.set(true);
        s->details.assignAll({billtest::jobCard(77, 1180.5)});
        // The second advance has neither amount nor bank, so its label carries no brackets and its
        // value reads ₹0.00.
        s->advances.assignAll(
            {billtest::advance(1, 500.5, QStringLiteral("HDFC")), billtest::advance(2, {}, {})});
        s->received.assignAll({billtest::receivedPayment(3, 200, QString())});
        s->discounts.assignAll({billtest::discountPayment(4, 50)});
        s->delivered = delivered;
        s->disabled.set(locked);
        Card c(f, s);
        const QStringList labels = c.card->rowLabels();
        // Takes the labels after Pending Payment. The numbers count within each kind and are not
        // ids: the received payment has id 3 but is labelled "Received 1". Were Pending Payment
        // missing, indexOf would give -1 and the whole list would be compared, which fails.
        QCOMPARE(labels.mid(labels.indexOf(QStringLiteral("Pending Payment")) + 1),
                 QStringList({"Advance 1 (HDFC)", "Advance 2", "Received 1", "Discount 1"}));
        QCOMPARE(c.card->valueOf(QStringLiteral("Advance 1 (HDFC)")), QStringLiteral("₹500.50"));
        QCOMPARE(c.card->valueOf(QStringLiteral("Advance 2")), QStringLiteral("₹0.00"));
        const bool editable = !delivered && !locked;
        // Button indexes run through all payment lines in display order: 0 and 1 are the advances,
        // 2 the received payment, 3 the discount. A delivered or locked job sheet has no button on
        // any of them.
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(c.card->editButton(i) != nullptr, editable);
            QCOMPARE(c.card->deleteButton(i) != nullptr, editable);
        }
        if (editable) {
            QTest::mouseClick(c.card->deleteButton(2), Qt::LeftButton);
            QCOMPARE(c.deleted, QStringList({"3"}));
        }
    }

    // Several changes in one turn redraw the card once.
    void redrawsOncePerTurn() {
        Fixture f;
        auto s = jobSheet();
        Card c(f, s);
        // Compared as a difference, since building and showing the card may already have caused
        // redraws.
        const int before = c.card->redrawCount();
        s->finalTotal.set(billtest::money(99));
        s->roundOff.set(billtest::money(0.4));
        s->transport.setText(QStringLiteral("5"));
        s->recalculateRoundOff();
        // Still unchanged after four changes: the redraw is deferred, not run inside the setters.
        // The single redraw that follows must show the latest value, 99.00.
        QCOMPARE(c.card->redrawCount(), before);
        paytest::settle();
        QCOMPARE(c.card->redrawCount(), before + 1);
        QCOMPARE(c.card->valueOf(QStringLiteral("Total Bill Amount")), QStringLiteral("₹99.00"));
    }

    // Typing in the discount editor keeps the focus and caret through the redraws it causes.
    void typingSurvivesRedraws() {
        Fixture f;
        auto s = jobSheet();
        s->editMode.set(true);
        s->details.assignAll({billtest::jobCard(77, 1180.5)});
        Card c(f, s);
        // The same pointer is typed into again after a redraw, so the card must keep its discount
        // row and may not rebuild it.
        auto* edit = c.card->discountRow()->findChild<corvane::FormattedLineEdit*>();
        QVERIFY(edit);
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("1"));
        paytest::settle();
        // The redraw caused by "1" has run by now. With the caret kept after the 1 the text
        // becomes 12.5; a caret thrown back to the start would give 2.51.
        QTest::keyClicks(edit, QStringLiteral("2.5"));
        paytest::settle();
        QCOMPARE(s->discount.text(), QStringLiteral("12.5"));
        QCOMPARE(s->receiveOrPending.get(), QStringLiteral("received"));
    }

    void missingJobsheetId_data() {
        QTest::addColumn<bool>("withCallback");
        QTest::newRow("through onErrorMessage") << true;
        QTest::newRow("as a toast") << false;
    }
    // A payment line of a job card without an id: its edit opens nothing and says why.
    void missingJobsheetId() {
        QFETCH(bool, withCallback);
        Fixture f;
        auto s = jobSheet();
        s->editMode.set(true);
        s->details.assignAll({billtest::jobCard({}, 1180.5)});
        s->advances.assignAll({billtest::advance(5, 10.0, {})});
        QStringList errors;
        // With onError left unset the card has to fall back to a toast in the fixture's window.
        if (withCallback)
            s->onError = [&errors](const QString& m, QWidget*) { errors.append(m); };
        Card c(f, s);
        QVERIFY(c.card->editButton(0));
        QTest::mouseClick(c.card->editButton(0), Qt::LeftButton);
        paytest::settle();
        QCOMPARE(f.w.overlays->modalCount(), 0);
        if (withCallback) {
            // Comparing the whole list also proves that the message is reported once.
            QCOMPARE(errors, QStringList({"Jobsheet ID not found"}));
        } else {
            // A missing toast is turned into an empty text, so the test fails with a readable
            // comparison and does not dereference null.
            QCOMPARE(f.w.overlays->toast() ? f.w.overlays->toast()->text() : QString(),
                     QStringLiteral("Jobsheet ID not found"));
        }
    }

    // The job card a discount's delete goes to: the card's own id, else the first loaded job
    // card's, else (the details gone while the confirmation was open) the selected one.
    void resolveJobsheetId_data() {
        QTest::addColumn<QString>("given");   // "": none
        QTest::addColumn<QString>("details"); // "77", "no id", or "gone" once asked
        QTest::addColumn<QString>("used");    // "": none found
        QTest::newRow("the card's id first") << "12"
                                             << "77"
                                             << "12";
        QTest::newRow("the loaded job card") << ""
                                             << "77"
                                             << "77";
        QTest::newRow("details gone: the selected one") << ""
                                                        << "gone"
                                                        << "31";
        QTest::newRow("a loaded job card without id") << ""
                                                      << "no id"
                                                      << "";
    }
    void resolveJobsheetId() {
        QFETCH(QString, given);
        QFETCH(QString, details);
        QFETCH(QString, used);
        Fixture f;
        auto s = jobSheet();
        // Set in every case, so the case without an id also proves that a loaded job card blocks
        // the fallback to the selected one: it ends in an error and does not use 31.
        s->selectedId.set(QStringLiteral("31"));
        s->editMode.set(true);
        s->details.assignAll({billtest::jobCard(
            details == QLatin1String("no id") ? std::nullopt : std::optional<qint64>(77), 1180.5)});
        s->discounts.assignAll({billtest::discountPayment(9, 50)});
        QStringList errors;
        s->onError = [&errors](const QString& m, QWidget*) { errors.append(m); };
        f.env.answer(kDelete, R"({"status":1,"message":"Deleted"})");
        // An empty column becomes nullopt, so the card sees no id at all and not an empty one.
        Card c(f, s, given.isEmpty() ? std::nullopt : std::optional<QString>(given));
        QTest::mouseClick(c.card->deleteButton(0), Qt::LeftButton);
        paytest::settle();
        auto* confirm = qobject_cast<corvane::CustomLogoutDialog*>(f.w.overlays->topModalContent());
        QVERIFY(confirm);
        // The details vanish after the dialog opened, so an expected 31 shows that the id is
        // looked up on confirming, not on opening. The dialog must also survive the redraw this
        // causes, as it is clicked next.
        if (details == QLatin1String("gone")) {
            s->details.assignAll({});
            paytest::settle();
        }
        QTest::mouseClick(confirm->confirmButton(), Qt::LeftButton);
        QTRY_COMPARE(f.w.overlays->modalCount(), 0);
        if (used.isEmpty()) {
            QCOMPARE(errors, QStringList({"Jobsheet ID not found"}));
            // The exchange with the server comes before the count, so that zero requests is not
            // merely the result of looking too early.
            QVERIFY(f.env.server.roundTrip());
            QCOMPARE(f.env.requestsTo(kDelete).size(), 0);
            return;
        }
        QTRY_COMPARE(s->fetchedIds, QStringList({used}));
        QCOMPARE(f.env.requestsTo(kDelete).size(), 1);
        const auto body = f.env.requestsTo(kDelete).first().jsonBody->as_object();
        QCOMPARE(text(body.if_contains("jobsheet_id")), used);
    }

    // Edit through the dialog: the update carries the kind and, for a discount, the amount as
    // the discount amount; a refusal keeps the dialog and reloads nothing.
    void editPayment_data() {
        // Index among the payment lines: advances are listed before discounts, so 0 is the advance
        // and 1 the discount.
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("status");
        QTest::newRow("discount saved") << 1 << "Discount Payment" << 1;
        QTest::newRow("advance saved") << 0 << "Advance Payment" << 1;
        QTest::newRow("refused") << 1 << "Discount Payment" << 0;
    }
    void editPayment() {
        QFETCH(int, line);
        QFETCH(QString, kind);
        QFETCH(int, status);
        Fixture f;
        // The one account carries the same bank name as the advance below. The source gets this
        // customer controller through its customers field, which must be set before the dialog
        // opens.
        f.c->cashBankList.assignAll(paytest::accounts({{2, "HDFC", "hdfc", "", "Bank"}}));
        auto s = jobSheet();
        s->customers = f.c;
        s->editMode.set(true);
        s->details.assignAll({billtest::jobCard(77, 1180.5)});
        s->advances.assignAll({billtest::advance(8, 500.5, QStringLiteral("HDFC"))});
        s->discounts.assignAll({billtest::discountPayment(9, 50)});
        // A refusal is an answer whose JSON status is 0; its request is sent and recorded like
        // that of a successful edit.
        f.env.answer(kUpdate, status == 1 ? R"({"status":1,"message":"Updated"})"
                                          : R"({"status":0,"message":"Not allowed"})");
        Card c(f, s);
        QTest::mouseClick(c.card->editButton(line), Qt::LeftButton);
        paytest::settle();
        auto* dialog = qobject_cast<corvane::PaymentEditDialog*>(f.w.overlays->topModalContent());
        QVERIFY(dialog);
        QCOMPARE(dialog->titleLabel()->text(), QStringLiteral("Edit ") + kind);
        // The field holds the bare number, 500.5, where the card's own line would show ₹500.50.
        QCOMPARE(dialog->amountField()->text(),
                 line == 0 ? QStringLiteral("500.5") : QStringLiteral("50"));
        auto* amount = dialog->amountField()->editor();
        amount->setFocus();
        // The old amount must go first, or the typed digits would be added to it. Key events are
        // used so that the input passes through the field's own handling.
        amount->selectAll();
        QTest::keyClick(amount, Qt::Key_Backspace);
        QTest::keyClicks(amount, QStringLiteral("60.5"));
        QTest::mouseClick(dialog->updateButton(), Qt::LeftButton);
        QTRY_COMPARE(f.env.requestsTo(kUpdate).size(), 1);
        paytest::settle();
        const auto body = f.env.requestsTo(kUpdate).first().jsonBody->as_object();
        QCOMPARE(text(body.if_contains("payment_type")), kind);
        QCOMPARE(text(body.if_contains("payment_amount")).isEmpty(), false);
        QCOMPARE(text(body.if_contains("jobsheet_id")), QStringLiteral("77"));
        // For an advance the expected text is empty, which text() returns both for a missing key
        // and for a null.
        QCOMPARE(text(body.if_contains("discount_amount")),
                 kind.startsWith(QLatin1String("Discount")) ? QStringLiteral("60.5") : QString());
        // The recorded date goes back with the edit.
        QVERIFY(!text(body.if_contains("payment_date")).isEmpty());
        if (status == 1) {
            // Reload and closing are waited for separately, so the test does not depend on which
            // comes first.
            QTRY_COMPARE(s->fetchedIds, QStringList({"77"}));
            QTRY_COMPARE(f.w.overlays->modalCount(), 0);
        } else {
            QVERIFY(s->fetchedIds.isEmpty());
            QCOMPARE(f.w.overlays->modalCount(), 1);
            // The dialog is still open after the refusal, and its button reads Update, ready for
            // another attempt.
            QCOMPARE(dialog->updateButton()->text(), QStringLiteral("Update"));
        }
    }

    // Delete discount: a refusal closes the confirmation without a reload; a second click
    // while the delete runs sends nothing.
    void deleteDiscount() {
        Fixture f;
        auto s = jobSheet();
        s->editMode.set(true);
        s->details.assignAll({billtest::jobCard(77, 1180.5)});
        s->discounts.assignAll({billtest::discountPayment(9, 50)});
        // The answer is held back so that the delete is still running when the second click
        // arrives.
        f.env.server.setAnswer(QStringLiteral("/api/") + kDelete,
                               FakeAnswer::json(R"({"status":0,"message":"No"})").heldBack());
        Card c(f, s);
        QTest::mouseClick(c.card->deleteButton(0), Qt::LeftButton);
        paytest::settle();
        auto* confirm = qobject_cast<corvane::CustomLogoutDialog*>(f.w.overlays->topModalContent());
        QVERIFY(confirm);
        QCOMPARE(confirm->confirmButton()->text(), QStringLiteral("Delete"));
        // Not closed by a click outside.
        QTest::mouseClick(f.w.overlays->topLayer(), Qt::LeftButton, {}, QPoint(2, 2));
        paytest::settle();
        QCOMPARE(f.w.overlays->modalCount(), 1);
        QTest::mouseClick(confirm->confirmButton(), Qt::LeftButton);
        QTest::mouseClick(confirm->confirmButton(), Qt::LeftButton);
        // One request is waiting at the server; letting pending work finish before the release
        // gives a wrongly sent second one the chance to show up in the count below.
        QVERIFY(f.env.server.waitForHeld(QStringLiteral("/api/") + kDelete, 1));
        paytest::settle();
        f.env.server.releaseHeld(QStringLiteral("/api/") + kDelete);
        QTRY_COMPARE(f.w.overlays->modalCount(), 0);
        QCOMPARE(f.env.requestsTo(kDelete).size(), 1);
        const auto body = f.env.requestsTo(kDelete).first().jsonBody->as_object();
        QCOMPARE(text(body.if_contains("payment_id")), QStringLiteral("9"));
        QVERIFY(s->fetchedIds.isEmpty());

        // The lock is reached through a static call and so is not part of this Fixture. It is
        // cleared before the same test asks for a second dialog.
        corvane::AppDialogHelper::resetLock();
        f.env.answer(kDelete, R"({"status":1,"message":"Deleted"})");
        QTest::mouseClick(c.card->deleteButton(0), Qt::LeftButton);
        paytest::settle();
        // The first confirmation has closed, so its pointer must not be used again; the new dialog
        // is fetched from the overlays.
        confirm = qobject_cast<corvane::CustomLogoutDialog*>(f.w.overlays->topModalContent());
        QVERIFY(confirm);
        QTest::mouseClick(confirm->confirmButton(), Qt::LeftButton);
        QTRY_COMPARE(s->fetchedIds, QStringList({"77"}));
        QTRY_COMPARE(f.w.overlays->modalCount(), 0);
    }
};

// The .moc include that follows is needed because a Q_OBJECT class is defined in a source file;
// without it the class's meta-object code would be missing at link time.
VELKORA_TEST(BillAmountCardTest)
#include "tst_bill_amount_card.moc"

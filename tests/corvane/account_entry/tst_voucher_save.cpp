// Saving the vouchers of every kind but the journal: the keys each body carries and their order
// on the wire, the value forms, the purchase's supplier creation and invoice-type correction,
// refused saves and failed requests, and one save at a time.
#include "corvane/account_entry/voucher_fixture.h"

#include "support/log_capture.h"
#include "support/refused_port.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QTest>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

using namespace corvane;
using platform::number::Money;
using vouchertest::complete;
using vouchertest::completeCashBank;
using vouchertest::Fixture;
using vouchertest::money;
using vouchertest::pick;

namespace {

// The eleven amount keys in wire order. New entries and updates put this block in different
// places, before or after the remark, so the rows below write TOTALS where it belongs.
const QString kTotals =
    QStringLiteral("taxable_amount,sgst_amount,cgst_amount,igst_amount,total_tax,total_amount,"
                   "is_check_round_off,round_off_amount,transportation_amount,discount_amount,"
                   "final_total_amount");

// Works on a copy, as QString::replace changes its string in place. A pattern without TOTALS comes
// back unchanged. In bodyKeys() the fetched column of the same name hides this function.
QString keys(const QString& pattern) {
    QString text = pattern;
    return text.replace(QLatin1String("TOTALS"), kTotals);
}

// The endpoints of a kind: create and update.
std::pair<QString, QString> endpointsOf(const QString& kind) {
    if (kind == "Sales")
        return {"sale_add", "sale_update"};
    if (kind == "Purchase")
        return {"purchase_add", "purchase_update"};
    if (kind == "Estimate/Sales Order")
        return {"estimate_sale_add", "estimate_sale_update"};
    if (kind == "Purchase Order")
        return {"estimate_purchase_add", "estimate_purchase_update"};
    if (kind == "Credit Note")
        return {"credit_note_add", "credit_note_update"};
    if (kind == "Debit Note")
        return {"debit_note_add", "debit_note_update"};
    if (kind == "GstExpense")
        return {"gst_expense_add", "gst_expense_update"};
    if (kind == "Expense")
        return {"expense_add", "expense_update"};
    if (kind == "Bank")
        return {"bank_add", "bank_update"};
    // Cash ends up here, and so does a name not listed above, so a new kind needs its own line
    // before this one.
    return {"cash_add", "cash_update"};
}

// Builds a form that passes the save's checks and fills the optional texts as well. Empty values
// are left off the wire, so without these texts a missing voucher or document key could not be
// told from one held back by its show flag.
std::shared_ptr<GenericEntryController> filled(Fixture& f, const QString& kind) {
    std::shared_ptr<GenericEntryController> c;
    if (kind == "Cash" || kind == "Bank")
        c = completeCashBank(f, kind);
    else
        c = complete(f, kind);
    c->remarkController->setText("Thanks");
    c->voucherNumberController->setText("CB-1");
    c->docNumberController->setText("D-1");
    c->originalBillNumberController->setText("OB-1");
    return c;
}

// Just the id is set, which is enough for saveEntry to treat the call as an update; the values
// under test come from the form.
AccountingEntryData stored(qint64 id) {
    AccountingEntryData entry;
    entry.id = id;
    return entry;
}

// The one request a save sent to `endpoint`.
testsupport::RecordedRequest sentTo(Fixture& f, const QString& endpoint) {
    // With no request at all, value(0) gives a default-made one instead of reading past the end,
    // so the test fails at its comparison with the warning as a hint. With several, the first is
    // returned.
    const auto requests = f.env.requestsTo(endpoint);
    if (requests.size() != 1)
        qWarning() << endpoint << "received" << requests.size() << "requests";
    return requests.value(0);
}

// The body builders of the kinds, for values a complete form never sends.
template <typename Kind>
class BodyOf : public Kind {
public:
    using GenericEntryController::expenseSaveBody;
    using GenericEntryController::noteSaveBody;
    using Kind::Kind;
};

// "<absent>" keeps a missing key apart from one with an empty text, which matters for
// expense_account_id in a note. Texts come back without quotes, other values as their JSON.
QString textAt(const boost::json::object& body, const char* key) {
    const auto* value = body.if_contains(key);
    if (value == nullptr)
        return QStringLiteral("<absent>");
    return value->is_string() ? QString::fromStdString(std::string(value->as_string()))
                              : QString::fromStdString(boost::json::serialize(*value));
}

} // namespace

// The usual path through a test: a helper fills a form, an answer is set for the endpoint,
// saveEntry runs to its end, and the recorded request is read back. saveEntry gives true for an
// accepted save and false for one that was refused, failed or never sent.
class VoucherSaveTest : public QObject {
    Q_OBJECT

private slots:
    // The keys on the wire, in order, per kind, create or update and the two show flags (a key
    // whose value is empty never leaves the app).
    void bodyKeys_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("update");
        QTest::addColumn<bool>("flags");     // both show flags on
        QTest::addColumn<qint64>("vehicle"); // 0: none
        QTest::addColumn<QString>("keys");
        // The voucher and document texts are typed in, yet none of their keys goes out: on a new
        // sale the two flags decide. Without a vehicle there is no vehicle key either.
        QTest::newRow("new sale, flags off, no vehicle")
            << "Sales" << false << false << qint64(0)
            << keys("payment_type,party_user_id,invoice_type,inv_number,inv_date,TOTALS,remark,"
                    "items");
        QTest::newRow("new sale, flags on, vehicle 12")
            << "Sales" << false << true << qint64(12)
            << keys("payment_type,party_user_id,vehicle_id,invoice_type,inv_number,inv_date,"
                    "voucher_date,voucher_number,doc_number,doc_date,TOTALS,remark,items");
        // On a sale update the flags hold nothing back: voucher and document keys go out with both
        // switched off. The remark also moves in front of the totals, so create and update each
        // need their own order.
        QTest::newRow("sale update, flags off")
            << "Sales" << true << false << qint64(12)
            << keys("sale_id,payment_type,party_user_id,vehicle_id,invoice_type,inv_number,"
                    "inv_date,voucher_date,voucher_number,doc_number,doc_date,remark,TOTALS,"
                    "items");
        // Vehicle 12 is set here too, but a purchase has no vehicle_id key; of the kinds tested
        // with a vehicle, just the sale sends it.
        QTest::newRow("new purchase, flags on")
            << "Purchase" << false << true << qint64(12)
            << keys("payment_type,party_user_id,invoice_type,inv_number,inv_date,voucher_date,"
                    "voucher_number,doc_number,doc_date,TOTALS,remark,items");
        QTest::newRow("purchase update")
            << "Purchase" << true << false << qint64(0)
            << keys("purchase_id,payment_type,party_user_id,invoice_type,inv_number,inv_date,"
                    "voucher_date,voucher_number,doc_number,doc_date,remark,TOTALS,items");
        QTest::newRow("new order, flags on: no document keys")
            << "Estimate/Sales Order" << false << true << qint64(12)
            << keys("payment_type,party_user_id,invoice_type,inv_number,inv_date,voucher_date,"
                    "voucher_number,TOTALS,remark,items");
        // An order's id goes out as sale_id, the key a sale uses, and a purchase order shares
        // purchase_id with a purchase. The endpoint is what keeps them apart.
        QTest::newRow("order update")
            << "Estimate/Sales Order" << true << true << qint64(0)
            << keys("sale_id,payment_type,party_user_id,invoice_type,inv_number,inv_date,"
                    "voucher_date,voucher_number,remark,TOTALS,items");
        QTest::newRow("purchase order update")
            << "Purchase Order" << true << false << qint64(0)
            << keys("purchase_id,payment_type,party_user_id,invoice_type,inv_number,inv_date,"
                    "voucher_date,voucher_number,remark,TOTALS,items");
        // The number and document keys wait for their flags, but cn_date does not. entry_type goes
        // with a new note and is missing from the update below.
        QTest::newRow("new credit note, flags off: its date still goes")
            << "Credit Note" << false << false << qint64(0)
            << keys("party_user_id,entry_type,payment_type,invoice_type,effect_on,cn_date,"
                    "original_bill_date,original_bill_number,TOTALS,remark,expense_account_id,"
                    "items");
        QTest::newRow("credit note update, flags off")
            << "Credit Note" << true << false << qint64(0)
            << keys("credit_note_id,party_user_id,payment_type,invoice_type,effect_on,cn_date,"
                    "cn_number,doc_date,doc_number,original_bill_date,original_bill_number,"
                    "remark,expense_account_id,TOTALS,items");
        // Same order as a credit note, with dn_ in place of cn_ in the keys for the note's date
        // and number.
        QTest::newRow("new debit note, flags on")
            << "Debit Note" << false << true << qint64(0)
            << keys("party_user_id,entry_type,payment_type,invoice_type,effect_on,dn_date,"
                    "dn_number,doc_date,doc_number,original_bill_date,original_bill_number,"
                    "TOTALS,remark,expense_account_id,items");
        QTest::newRow("new GST expense, flags on")
            << "GstExpense" << false << true << qint64(0)
            << keys("payment_type,party_user_id,invoice_type,inv_number,inv_date,voucher_date,"
                    "voucher_number,doc_number,doc_date,TOTALS,remark,expense_account_id,items");
        // Unlike a sale or purchase update, this one obeys the flags: switched off, they keep the
        // voucher and document keys away. payment_type and invoice_type, sent with a new entry,
        // are left out as well.
        QTest::newRow("GST expense update, flags off")
            << "GstExpense" << true << false << qint64(0)
            << keys("gst_expense_id,party_user_id,inv_number,inv_date,remark,TOTALS,"
                    "expense_account_id,items");
        // A plain expense has neither lines nor the block of totals; a single total_amount, taken
        // from the form's amount field, takes their place.
        QTest::newRow("new expense, flags off")
            << "Expense" << false << false << qint64(0)
            << "party_user_id,expense_account_id,entry_type,inv_number,inv_date,total_amount,"
               "remark";
        QTest::newRow("expense update, flags on")
            << "Expense" << true << true << qint64(0)
            << "expense_voucher_id,party_user_id,expense_account_id,entry_type,inv_number,"
               "inv_date,voucher_date,voucher_number,doc_number,doc_date,total_amount,remark";
        QTest::newRow("new cash entry, flags off: its date still goes")
            << "Cash" << false << false << qint64(0)
            << "cash_bank_account_id,payment_receipt_type,opposite_account_id,entry_date,amount,"
               "check_dd_date,remark";
        // The entry's own id comes last here, while the other updates in this table open with it.
        // The number's key also differs: voucher_number_manual.
        QTest::newRow("bank update, flags on")
            << "Bank" << true << true << qint64(0)
            << "cash_bank_account_id,payment_receipt_type,opposite_account_id,"
               "voucher_number_manual,entry_date,amount,doc_number,doc_date,check_dd_date,remark,"
               "cash_bank_voucher_id";
    }
    void bodyKeys() {
        QFETCH(QString, kind);
        QFETCH(bool, update);
        QFETCH(bool, flags);
        QFETCH(qint64, vehicle);
        QFETCH(QString, keys);
        Fixture f;
        const auto c = filled(f, kind);
        c->showVoucherNumber.set(flags);
        c->showDocumentFields.set(flags);
        if (vehicle != 0)
            c->selectedVehicleId.set(vehicle);
        const auto [add, change] = endpointsOf(kind);
        const QString endpoint = update ? change : add;
        f.env.answer(endpoint, R"({"status":1,"message":"Saved"})");
        // A stored entry makes saveEntry update, an empty optional makes it create. The id 31 is
        // then looked for in the body.
        QVERIFY(
            testsupport::runTask(c->saveEntry(update ? std::optional(stored(31)) : std::nullopt)));
        const auto request = sentTo(f, endpoint);
        QCOMPARE(customertest::keysOf(request).join(','), keys);
        // Whatever a kind calls its id key, it is the first key of an update, so it is taken from
        // the body. Cash and bank open with cash_bank_account_id instead, and for them the id is
        // read from cash_bank_voucher_id.
        if (update) {
            const QString idKey = customertest::keysOf(request).first();
            QCOMPARE(customertest::valueOf(request, idKey == "cash_bank_account_id"
                                                        ? "cash_bank_voucher_id"
                                                        : idKey.toLatin1().constData()),
                     QString("31"));
        }
        if (vehicle != 0 && kind == "Sales")
            QCOMPARE(customertest::valueOf(request, "vehicle_id"), QString("12"));
        if (kind == "Purchase") {
            // A saved purchase reloads the purchase list from page 1.
            QVERIFY(f.env.waitFor("purchase_list", 1));
            QCOMPARE(customertest::valueOf(f.env.requestsTo("purchase_list").at(0), "page"),
                     QString("1"));
        } else {
            // Not asked of a purchase, whose list reload has just gone out and may still be
            // loading.
            QVERIFY(!c->isLoading.get());
        }
        // The toast may appear after saveEntry has returned, so the check keeps trying for a
        // while.
        QTRY_COMPARE(f.env.app->toastText(), QString("Saved"));
        QCOMPARE(f.env.app->toastKind(), QString("success"));
    }

    // A sale of a service and a product, byte for byte.
    void saleBytes() {
        // Comparing the raw text also pins how numbers are written, which a parsed body would
        // hide: the entry's own amounts are text, while those inside items are JSON numbers, whole
        // ones with a decimal as in 100.0.
        Fixture f;
        const auto c = complete(f, "Sales");
        // The text holds the item's kind, name, price, quantity and tax rate, then plus for tax on
        // top of the price. This one comes out as goods with rate 250.0 and quantity 2.0; the 2 in
        // front is its type_id and 8708 its hsn_code.
        pick(*c->serviceSelectionController, 2, "p|Brake Pad|250|2|18|plus", "8708");
        c->selectedVehicleId.set(12);
        // The blanks are trimmed and the rest is sent as typed, so 25.5 gets no second decimal,
        // while the computed total it enters does: 600 + 108 + 25.5 is written 733.50.
        c->transportationAmountController->setText(" 25.5 ");
        c->remarkController->setText("Thanks");
        f.env.answer("sale_add", R"({"status":1})");
        QVERIFY(testsupport::runTask(c->saveEntry(std::nullopt)));
        // 100 at 18 % and 2 x 250 at 18 %, exclusive "GST": 600 taxable, 54 + 54 tax, 25.5
        // transport.
        QCOMPARE(
            QString::fromUtf8(sentTo(f, "sale_add").body),
            QString(R"({"payment_type":"Cash","party_user_id":"5","vehicle_id":"12",)"
                    R"("invoice_type":"GST","inv_number":"INV-1","inv_date":"2025-03-15",)"
                    R"("taxable_amount":"600.00","sgst_amount":"54.00","cgst_amount":"54.00",)"
                    R"("igst_amount":"0.00","total_tax":"108.00","total_amount":"733.50",)"
                    R"("is_check_round_off":"0","round_off_amount":"0.00",)"
                    R"("transportation_amount":"25.5","discount_amount":"0",)"
                    R"("final_total_amount":"733.50","remark":"Thanks","items":[)"
                    R"({"item_name":"Wash","hsn_code":"9987","gst_tax":"18","quantity":1.0,)"
                    R"("rate":100.0,"taxable_amount":100.0,"sgst_percentage":9.0,)"
                    R"("cgst_percentage":9.0,"igst_percentage":0.0,"sgst_amount":9.0,)"
                    R"("cgst_amount":9.0,"igst_amount":0.0,"total_amount":118.0,)"
                    R"("item_type":"service","type_id":1},)"
                    R"({"item_name":"Brake Pad","hsn_code":"8708","gst_tax":"18","quantity":2.0,)"
                    R"("rate":250.0,"taxable_amount":500.0,"sgst_percentage":9.0,)"
                    R"("cgst_percentage":9.0,"igst_percentage":0.0,"sgst_amount":45.0,)"
                    R"("cgst_amount":45.0,"igst_amount":0.0,"total_amount":590.0,)"
                    R"("item_type":"goods","type_id":2}]})"));
        // The answer holds no message, so the app's own text is shown.
        QTRY_COMPARE(f.env.app->toastText(), QString("Entry saved successfully"));
    }

    // A credit note raised as the return of sales invoice 57, byte for byte: the return keys
    // come last.
    void creditNoteReturnBytes() {
        // The form comes from complete() and not from filled(), so the note number, document
        // number, bill number and remark are not typed in, and their keys are missing below.
        Fixture f;
        const auto c = complete(f, "Credit Note");
        // These values add the return keys at the end of the body. For the source type
        // sales_invoice the source id is sent twice: as source_entry_id and again as
        // sales_invoice_id.
        c->isReturnFlow.set(true);
        c->returnType.set("sale_return");
        c->sourceEntryType.set("sales_invoice");
        c->sourceEntryId.set(57);
        // Set a day before the form's bill date so the body shows which date goes where: cn_date
        // is the 14th, original_bill_date stays the 15th.
        c->voucherDate.set(QDateTime(QDate(2025, 3, 14), QTime(9, 0)));
        f.env.answer("credit_note_add", R"({"status":1})");
        QVERIFY(testsupport::runTask(c->saveEntry(std::nullopt)));
        const QString body = QString::fromUtf8(sentTo(f, "credit_note_add").body);
        QCOMPARE(
            body,
            QString(R"({"party_user_id":"5","entry_type":"Credit Note","payment_type":"Cash",)"
                    R"("invoice_type":"GST","effect_on":"Increase Sales","cn_date":"2025-03-14",)"
                    R"("original_bill_date":"2025-03-15","taxable_amount":"100.00",)"
                    R"("sgst_amount":"9.00","cgst_amount":"9.00","igst_amount":"0.00",)"
                    R"("total_tax":"18.00","total_amount":"118.00","is_check_round_off":"0",)"
                    R"("round_off_amount":"0.00","transportation_amount":"0",)"
                    R"("discount_amount":"0","final_total_amount":"118.00",)"
                    R"("expense_account_id":"40","items":[)"
                    R"({"item_name":"Wash","hsn_code":"9987","gst_tax":"18","quantity":1.0,)"
                    R"("rate":100.0,"taxable_amount":100.0,"sgst_percentage":9.0,)"
                    R"("cgst_percentage":9.0,"igst_percentage":0.0,"sgst_amount":9.0,)"
                    R"("cgst_amount":9.0,"igst_amount":0.0,"total_amount":118.0,)"
                    R"("item_type":"service","type_id":1}],)"
                    R"("is_return_flow":1,"return_type":"sale_return",)"
                    R"("source_entry_type":"sales_invoice","source_entry_id":"57",)"
                    R"("sales_invoice_id":"57"})"));
    }

    // The counterpart of the credit note's return: for the source type purchase_entry the repeated
    // id is called purchase_entry_id. Just the tail of the body is compared, as the keys before it
    // belong to bodyKeys().
    void debitNoteReturnEndsWithThePurchase() {
        Fixture f;
        const auto c = complete(f, "Debit Note");
        c->isReturnFlow.set(true);
        c->returnType.set("purchase_return");
        c->sourceEntryType.set("purchase_entry");
        c->sourceEntryId.set(64);
        f.env.answer("debit_note_add", R"({"status":1})");
        QVERIFY(testsupport::runTask(c->saveEntry(std::nullopt)));
        const QStringList sent = customertest::keysOf(sentTo(f, "debit_note_add"));
        QCOMPARE(sent.mid(sent.size() - 5),
                 (QStringList{"is_return_flow", "return_type", "source_entry_type",
                              "source_entry_id", "purchase_entry_id"}));
        QCOMPARE(customertest::valueOf(sentTo(f, "debit_note_add"), "purchase_entry_id"),
                 QString("64"));
    }

    // The value forms: engine amounts with two decimals from their exact values, typed amounts
    // trimmed or "0", the expense total as typed.
    void valueForms_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("item"); // picked instead of the complete form's service
        QTest::addColumn<QString>("transport");
        QTest::addColumn<bool>("roundOff");
        QTest::addColumn<QString>("amount");       // an expense's total field
        QTest::addColumn<QStringList>("expected"); // "key=value"
        // An empty typed amount goes out as "0", whereas a computed amount of zero is written
        // "0.00".
        QTest::newRow("blank transport")
            << "Sales"
            << ""
            << "" << false << "" << QStringList{"transportation_amount=0", "discount_amount=0"};
        QTest::newRow("transport with blanks")
            << "Sales"
            << ""
            << " 25.5 " << false << ""
            << QStringList{"transportation_amount=25.5", "total_amount=143.50"};
        QTest::newRow("a total of 1000.5")
            << "Sales"
            << "s|Big|1000.5|1|0|plus"
            << "" << false << "" << QStringList{"total_amount=1000.50"};
        // 1000.14 is rounded to 1000.00, and what is sent is the amount added to get there:
        // 1000.00 - 1000.14 = -0.14.
        QTest::newRow("round-off -0.14")
            << "Sales"
            << "s|Big|1000.14|1|0|plus"
            << "" << true << ""
            << QStringList{"round_off_amount=-0.14", "final_total_amount=1000.00",
                           "is_check_round_off=1"};
        // Each half is 9 % of 150.50, which is 13.545 and rounds up to 13.55. The total tax is the
        // sum of the rounded halves, 27.10; 18 % in one step would give 27.09. The total follows
        // as 150.50 + 27.10 = 177.60.
        QTest::newRow("half a paisa")
            << "Sales"
            << "s|Tune|150.50|1|18|plus"
            << "" << false << ""
            << QStringList{"taxable_amount=150.50", "sgst_amount=13.55", "cgst_amount=13.55",
                           "igst_amount=0.00",      "total_tax=27.10",   "total_amount=177.60"};
        QTest::newRow("expense 250 as typed, with its remark")
            << "Expense"
            << ""
            << "" << false << "250" << QStringList{"total_amount=250", "remark=Thanks"};
    }
    void valueForms() {
        QFETCH(QString, kind);
        QFETCH(QString, item);
        QFETCH(QString, transport);
        QFETCH(bool, roundOff);
        QFETCH(QString, amount);
        QFETCH(QStringList, expected);
        Fixture f;
        const auto c = complete(f, kind);
        // An empty item keeps the form's own service. Otherwise the selection is cleared first, or
        // the amounts would be those of two lines.
        if (!item.isEmpty()) {
            c->serviceSelectionController->selectedServices.clear();
            pick(*c->serviceSelectionController, 5, item, "9987");
        }
        c->transportationAmountController->setText(transport);
        c->isRoundOff.set(roundOff);
        c->remarkController->setText("Thanks");
        if (!amount.isEmpty())
            c->amountController->setText(amount);
        const QString endpoint = endpointsOf(kind).first;
        f.env.answer(endpoint, R"({"status":1})");
        QVERIFY(testsupport::runTask(c->saveEntry(std::nullopt)));
        const auto request = sentTo(f, endpoint);
        // The name before the first "=" is looked up and put back in front of the value, so a
        // failure shows the key along with both values.
        for (const QString& pair : expected)
            QCOMPARE(pair.section('=', 0, 0) + '=' +
                         customertest::valueOf(request, qPrintable(pair.section('=', 0, 0))),
                     pair);
    }

    // Values a complete form never sends, read from the body builders: a note without payment
    // type or expense account, an expense with an empty total.
    void bodiesOfIncompleteForms() {
        Fixture f;
        // BodyOf makes the two body builders callable from here, so they can run on a form that
        // was just reset and has not passed the save's checks.
        const auto note = f.make<BodyOf<CreditNoteController>>("Credit Note");
        note->resetForm(true);
        // A new note without lines. "Debit" is filled in for the missing payment type. The empty
        // expense_account_id is still in the builder's object; keys with an empty value are
        // dropped later, before the request leaves the app.
        const boost::json::object noteBody = note->noteSaveBody(std::nullopt, {});
        QCOMPARE(textAt(noteBody, "payment_type"), QString("Debit"));
        QCOMPARE(textAt(noteBody, "expense_account_id"), QString(""));
        const auto expense = f.make<BodyOf<ExpenseController>>("Expense");
        expense->resetForm(true);
        // An empty total becomes 0.00, with decimals, while a typed 250 goes out as it is.
        QCOMPARE(textAt(expense->expenseSaveBody(std::nullopt), "total_amount"), QString("0.00"));
    }

    // A purchase whose stored totals carry tax is never sent as untaxed.
    void invoiceTypeCorrection_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("igst");
        QTest::addColumn<QString>("tax");
        QTest::addColumn<QString>("sent");
        // For "Without GST" the stored amounts decide in this order: IGST above 0 gives IGST;
        // failing that, a total tax above 0 gives GST; with neither, the choice is kept.
        QTest::newRow("IGST above 0") << "Without GST"
                                      << "18.00"
                                      << "18.00"
                                      << "IGST";
        QTest::newRow("GST halves") << "Without GST"
                                    << "0.00"
                                    << "18.00"
                                    << "GST";
        QTest::newRow("no tax keeps the choice") << "Without GST"
                                                 << "0.00"
                                                 << "0.00"
                                                 << "Without GST";
        QTest::newRow("a chosen GST stays") << "GST"
                                            << "0.00"
                                            << "18.00"
                                            << "GST";
    }
    void invoiceTypeCorrection() {
        QFETCH(QString, type);
        QFETCH(QString, igst);
        QFETCH(QString, tax);
        QFETCH(QString, sent);
        Fixture f;
        const auto c = complete(f, "Purchase");
        AccountingEntryData entry = stored(44);
        entry.igstAmount = igst;
        entry.totalTax = tax;
        entry.totalAmount = QStringLiteral("118.00");
        // Edit mode, the stored entry and itemsChanged off make calculateTotals() take the stored
        // totals instead of working them out from the lines. The flag is cleared after complete()
        // has filled the form and before the totals are asked for.
        c->isEditMode.set(true);
        c->editingEntry = entry;
        c->itemsChanged.set(false);
        c->invoiceType.set(type);
        c->calculateTotals();
        // Makes sure the stored tax was really taken over; otherwise the rows could be testing
        // totals computed from the form's line and not the correction.
        QCOMPARE(c->totalTax.get(), *Money::fromText(tax));
        f.env.answer("purchase_update", R"({"status":1})");
        QVERIFY(testsupport::runTask(c->saveEntry(entry)));
        QCOMPARE(customertest::valueOf(sentTo(f, "purchase_update"), "invoice_type"), sent);
        // The form holds the corrected type after the save, so it agrees with what was sent.
        QCOMPARE(c->invoiceType.get(), std::optional<QString>(sent));
    }

    // The supplier of an imported bill is created first, then the purchase carries its new id.
    void supplierCreatedFirst_data() {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("company");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("companyName");
        QTest::addColumn<QString>("id");
        // Dropping all but the digits leaves 919876543210; the leading 91 is then cut off, which
        // gives the ten digits expected.
        QTest::newRow("12 digits, customer.id")
            << "+91 98765-43210"
            << "Ravi"
            << "Acme Parts" << QByteArray(R"({"status":1,"customer":{"id":77}})") << "9876543210"
            << "Ravi"
            << "Acme Parts"
            << "77";
        // Ten digits are left alone. Without a company the user's name serves for both names, and
        // the new id is accepted as text under user_id.
        QTest::newRow("10 digits, customer.user_id as text")
            << "9876543210"
            << "Ravi"
            << "" << QByteArray(R"({"status":1,"customer":{"user_id":"78"}})") << "9876543210"
            << "Ravi"
            << "Ravi"
            << "78";
        // Eleven digits starting with 91 lose it too, which leaves the nine digits 876543210.
        // Without a user name the company fills the name, and the id is found under data instead
        // of customer.
        QTest::newRow("11 digits lose 91, data.id")
            << "91876543210"
            << ""
            << "Acme Parts" << QByteArray(R"({"status":1,"data":{"id":79}})") << "876543210"
            << "Acme Parts"
            << "Acme Parts"
            << "79";
        // With nothing to go by, the name becomes "Party", while the company and both phone values
        // stay empty.
        QTest::newRow("no names") << ""
                                  << ""
                                  << "" << QByteArray(R"({"status":1,"customer":{"id":80}})") << ""
                                  << "Party"
                                  << ""
                                  << "80";
    }
    void supplierCreatedFirst() {
        QFETCH(QString, phone);
        QFETCH(QString, user);
        QFETCH(QString, company);
        QFETCH(QByteArray, answer);
        QFETCH(QString, mobile);
        QFETCH(QString, name);
        QFETCH(QString, companyName);
        QFETCH(QString, id);
        Fixture f;
        const auto c = complete(f, "Purchase");
        CustomerListData supplier;
        // A blank column leaves the field unset instead of giving it an empty text, so the
        // fallbacks are tried on missing values.
        if (!phone.isEmpty())
            supplier.phoneno = phone;
        if (!user.isEmpty())
            supplier.username = user;
        if (!company.isEmpty())
            supplier.companyName = company;
        supplier.gstNumber = QStringLiteral("24ABCDE1234F1Z5");
        // This supplier has no id, and that is what makes the save create it first.
        c->selectedParty.set(supplier);
        c->invoiceType.set(QStringLiteral("GST"));
        f.env.answer("customer_add_update", answer);
        f.env.answer("purchase_add", R"({"status":1})");
        QVERIFY(testsupport::runTask(c->saveEntry(std::nullopt)));
        const QList<testsupport::RecordedRequest> order = f.env.server->requests();
        // At least two and not exactly two, since the accepted purchase also reloads its list.
        QVERIFY(order.size() >= 2);
        QVERIFY(order.at(0).path.endsWith("customer_add_update"));
        QVERIFY(order.at(1).path.endsWith("purchase_add"));
        const auto created = order.at(0);
        QCOMPARE(customertest::valueOf(created, "type"), QString("vendor"));
        QCOMPARE(customertest::valueOf(created, "mobile_number"), mobile);
        QCOMPARE(customertest::valueOf(created, "business_phoneno"), mobile);
        QCOMPARE(customertest::valueOf(created, "name"), name);
        QCOMPARE(customertest::valueOf(created, "company_name"), companyName);
        QCOMPARE(customertest::valueOf(created, "country_code"), QString("+91"));
        QCOMPARE(customertest::valueOf(created, "gst_number"), QString("24ABCDE1234F1Z5"));
        QCOMPARE(customertest::valueOf(sentTo(f, "purchase_add"), "party_user_id"), id);
        // The new id is stored in the chosen party, which is why the second save below can send a
        // purchase without creating the supplier again.
        QCOMPARE(c->selectedParty.get()->id, std::optional<qint64>(id.toLongLong()));
        // A second save creates nothing; the supplier is listed once.
        QVERIFY(testsupport::runTask(c->saveEntry(std::nullopt)));
        QCOMPARE(f.env.countOf("customer_add_update"), 1);
        QCOMPARE(f.env.countOf("purchase_add"), 2);
        QCOMPARE(f.parties->accountCustomerList.size(), 1);
    }

    void supplierRefusedStopsThePurchase() {
        Fixture f;
        const auto c = complete(f, "Purchase");
        CustomerListData supplier;
        supplier.companyName = QStringLiteral("Acme Parts");
        c->selectedParty.set(supplier);
        c->invoiceType.set(QStringLiteral("GST"));
        f.env.answer("customer_add_update", R"({"status":0,"message":"Mobile taken"})");
        QVERIFY(!testsupport::runTask(c->saveEntry(std::nullopt)));
        QCOMPARE(f.env.countOf("purchase_add"), 0);
        // What is shown is the form's own party message and not the server's "Mobile taken". The
        // party stays chosen but has no id, so the form still holds a supplier that is to be
        // created.
        QCOMPARE(f.env.app->toastText(), QString("Please select a valid party / customer."));
        QVERIFY(!c->isLoading.get());
        QVERIFY(!c->selectedParty.get()->id.has_value());
    }

    // A refused save: a duplicate number under its field, anything else a toast; nothing typed
    // is lost.
    void refusals_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("field"); // "voucher", "invoice" or "" (a toast)
        QTest::addColumn<QString>("toast");
        // A message about a number already in use goes to a field. "invoice" in the text picks the
        // invoice number; without it the voucher number is marked, even for the bare "duplicate"
        // below.
        QTest::newRow("voucher number already exists")
            << QByteArray(R"({"status":0,"message":"Voucher number already exists"})") << "voucher"
            << "";
        QTest::newRow("invoice number already taken")
            << QByteArray(R"({"status":0,"message":"Invoice number already taken"})") << "invoice"
            << "";
        QTest::newRow("duplicate invoice no")
            << QByteArray(R"({"status":0,"message":"Duplicate invoice no"})") << "invoice"
            << "";
        QTest::newRow("duplicate receipt")
            << QByteArray(R"({"status":0,"message":"Duplicate receipt"})") << "voucher"
            << "";
        QTest::newRow("only duplicate")
            << QByteArray(R"({"status":0,"message":"duplicate"})") << "voucher"
            << "";
        QTest::newRow("a plain refusal")
            << QByteArray(R"({"status":0,"message":"Party is blocked"})") << ""
            << "Party is blocked";
        QTest::newRow("no message") << QByteArray(R"({"status":0})") << ""
                                    << "An error occurred";
        // Success is the number 1. The text "1" counts as a refusal: saveEntry gives false
        // although the toast says "Saved".
        QTest::newRow("status 1 as text") << QByteArray(R"({"status":"1","message":"Saved"})") << ""
                                          << "Saved";
    }
    void refusals() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, field);
        QFETCH(QString, toast);
        Fixture f;
        const auto c = complete(f, "Sales");
        // Parsed here to get the message that has to stand under the field word for word. For the
        // row without a message this is "<absent>", which goes unused as that row expects a toast.
        const boost::json::object parsed = boost::json::parse(answer.toStdString()).as_object();
        const QString message = textAt(parsed, "message");
        f.env.answer("sale_add", answer);
        QVERIFY(!testsupport::runTask(c->saveEntry(std::nullopt)));
        QVERIFY(!c->isLoading.get());
        QTRY_COMPARE(f.env.app->toastText(), toast);
        // Both flags and both texts are checked in each row, so an error under the wrong field
        // fails just like a missing one.
        QCOMPARE(c->voucherNumberError.get(), field == "voucher");
        QCOMPARE(c->voucherNumberErrorText.get(), field == "voucher" ? message : QString());
        QCOMPARE(c->invNumberError.get(), field == "invoice");
        QCOMPARE(c->invNumberErrorText.get(), field == "invoice" ? message : QString());
        QCOMPARE(c->invNumberController->text(), QString("INV-1"));
        QVERIFY(c->selectedParty.get().has_value());
    }

    // Without a connection: false, the failure told, the kind's log line, the form as typed.
    void refusedConnection_data() {
        // The names in the log lines are not always the kind names: an order logs as "Estimate
        // Sales", GstExpense as "GST Expense" and a bank voucher as "CashBank".
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("log");
        QTest::newRow("sale") << "Sales"
                              << "Error saving Sales entry: ";
        QTest::newRow("order") << "Estimate/Sales Order"
                               << "Error saving Estimate Sales entry: ";
        QTest::newRow("purchase order") << "Purchase Order"
                                        << "Error saving Purchase Order entry: ";
        QTest::newRow("credit note") << "Credit Note"
                                     << "Error saving Credit Note entry: ";
        QTest::newRow("GST expense") << "GstExpense"
                                     << "Error saving GST Expense entry: ";
        QTest::newRow("expense") << "Expense"
                                 << "Error saving Expense entry: ";
        QTest::newRow("bank") << "Bank"
                              << "Error saving CashBank entry: ";
    }
    void refusedConnection() {
        QFETCH(QString, kind);
        QFETCH(QString, log);
        Fixture f;
        const auto c = filled(f, kind);
        testsupport::RefusedPort refused;
        // Held in an optional so that reset() can end the override in the middle of the test, and
        // the second save reaches the fake server again.
        std::optional<platform::config::AppConfig::ScopedOverride> offline;
        offline.emplace(refused.baseUrl());
        testsupport::LogCapture capture;
        QVERIFY(!testsupport::runTask(c->saveEntry(std::nullopt)));
        QVERIFY(!c->isLoading.get());
        QCOMPARE(f.env.app->toastKind(), QString("error"));
        QVERIFY(!f.env.app->toastText().isEmpty());
        // Exactly one line: a failed save is logged once, under its own kind.
        QCOMPARE(capture.withStart(log).size(), 1);
        QCOMPARE(c->remarkController->text(), QString("Thanks"));
        QVERIFY(c->selectedParty.get().has_value());
        // The slot is free again: a later save goes out.
        offline.reset();
        const QString endpoint = endpointsOf(kind).first;
        f.env.answer(endpoint, R"({"status":1})");
        QVERIFY(testsupport::runTask(c->saveEntry(std::nullopt)));
    }

    // A second press while a save runs sends nothing.
    void oneSaveAtATime_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("sale") << "Sales";
        QTest::newRow("debit note") << "Debit Note";
        QTest::newRow("cash") << "Cash";
    }
    void oneSaveAtATime() {
        QFETCH(QString, kind);
        Fixture f;
        const auto c = filled(f, kind);
        const QString endpoint = endpointsOf(kind).first;
        f.env.queueHeld(endpoint, R"({"status":1})");
        // Started but not run to its end, as it would wait for an answer that is released further
        // down.
        auto first = c->saveEntry(std::nullopt);
        // The first save has to be at the server before the second begins; then the second's false
        // can be put down to the running save.
        QVERIFY(f.env.waitForHeld(endpoint));
        QVERIFY(c->isLoading.get());
        // This call ends while the first is still held, so it is turned away and does not queue up
        // behind it.
        QVERIFY(!testsupport::runTask(c->saveEntry(std::nullopt)));
        QVERIFY(f.env.release(endpoint));
        QVERIFY(testsupport::runTask(std::move(first)));
        QCOMPARE(f.env.countOf(endpoint), 1);
    }

    // Totals an edit changed without a recompute are sent recomputed with the lines.
    void totalsAgreeWithTheLines() {
        Fixture f;
        const auto c = complete(f, "Sales");
        QCOMPARE(c->totalAmount.get(), money("118.00"));
        // Puts another price field behind service 1 without a call to calculateTotals(), so the
        // controller still holds the totals for 118.00 when the save begins.
        c->serviceSelectionController->priceControllers.insert(
            1, std::make_shared<TextEditingController>("200"));
        c->transportationAmountController->setText("50");
        f.env.answer("sale_add", R"({"status":1})");
        QVERIFY(testsupport::runTask(c->saveEntry(std::nullopt)));
        const auto request = sentTo(f, "sale_add");
        // 200 plus 36 tax plus 50 transport makes 286. The rate inside the line must be 200 too,
        // or the lines and the totals of one body would disagree.
        QCOMPARE(customertest::valueOf(request, "taxable_amount"), QString("200.00"));
        QCOMPARE(customertest::valueOf(request, "total_amount"), QString("286.00"));
        const boost::json::object body = customertest::bodyOf(request);
        QCOMPARE(body.at("items").as_array().at(0).as_object().at("rate").to_number<double>(),
                 200.0);
    }

    // A cash voucher's date goes out also while its number row is hidden.
    void cashEntryDate() {
        Fixture f;
        const auto c = filled(f, "Cash");
        // The voucher date goes out as entry_date, cut to the day: 18:30 is dropped.
        c->voucherDate.set(QDateTime(QDate(2024, 7, 9), QTime(18, 30)));
        c->showVoucherNumber.set(false);
        f.env.answer("cash_add", R"({"status":1,"message":"Cash saved"})");
        QVERIFY(testsupport::runTask(c->saveEntry(std::nullopt)));
        QCOMPARE(customertest::valueOf(sentTo(f, "cash_add"), "entry_date"), QString("2024-07-09"));
        // Shown before the save returned.
        QCOMPARE(f.env.app->toastText(), QString("Cash saved"));
    }

    // A form that fails its checks sends nothing.
    void failingFormsSendNothing_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("sale") << "Sales";
        QTest::newRow("purchase") << "Purchase";
        QTest::newRow("credit note") << "Credit Note";
        QTest::newRow("GST expense") << "GstExpense";
        QTest::newRow("expense") << "Expense";
        QTest::newRow("cash") << "Cash";
    }
    void failingFormsSendNothing() {
        QFETCH(QString, kind);
        Fixture f;
        const auto c = filled(f, kind);
        // The party is taken from a form that is otherwise complete, so its absence is the one
        // reason for the refusal.
        c->selectedParty.set(std::nullopt);
        QVERIFY(!testsupport::runTask(c->saveEntry(std::nullopt)));
        QVERIFY(!c->isLoading.get());
        // Counts requests to any endpoint, so neither a save nor a list reload may have gone out.
        QCOMPARE(f.env.server->requests().size(), 0);
        // The slot is free: the corrected form goes out.
        c->selectedParty.set(vouchertest::party(QStringLiteral("Gujarat")));
        c->invoiceType.set(QStringLiteral("GST"));
        f.env.answer(endpointsOf(kind).first, R"({"status":1})");
        QVERIFY(testsupport::runTask(c->saveEntry(std::nullopt)));
    }

    // A saved purchase ends the import state and reloads the purchase list.
    void savedPurchaseEndsTheImport() {
        Fixture f;
        const auto c = f.make<PurchaseEntryController>("Purchase");
        c->resetForm(true);
        // The extracted data holds just an invoice number, so the party, the payment type and the
        // service are added by hand below.
        c->applyPdfExtractedPurchaseData(boost::json::object{{"invoice_no", "B-9"}});
        c->paymentType.set(QStringLiteral("Debit"));
        c->selectedParty.set(vouchertest::party(QStringLiteral("Gujarat")));
        c->invoiceType.set(QStringLiteral("GST"));
        c->invNumberController->setText("B-9");
        pick(*c->serviceSelectionController, 1, "s|Wash|100|1|18|plus", "9987");
        // Both flags are switched on right before the save, after the steps that fill the form, so
        // finding them off afterwards is the work of the save.
        c->isPdfImport.set(true);
        c->itemsChanged.set(true);
        f.env.answer("purchase_add", R"({"status":1})");
        QVERIFY(testsupport::runTask(c->saveEntry(std::nullopt)));
        QVERIFY(!c->isPdfImport.get());
        QVERIFY(!c->itemsChanged.get());
        // The stored extract goes along with the two flags, so nothing of this bill is left behind
        // in them for the next entry.
        QVERIFY(!c->pdfExtractedData.has_value());
    }
};

VELKORA_TEST(VoucherSaveTest)
#include "tst_voucher_save.moc"

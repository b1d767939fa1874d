// The stand-in's vouchers: the numbering settings every voucher type reads, the journals kept
// in paise, refused when their debit and credit differ, and the vouchers of the other kinds with
// their lines, refused without a party or with a number their kind already has.
#include "support/test_registry.h"

#include "signed_in_standin.h"

#include "standin/standin_store.h"

#include "corvane/models/entity/voucher_number_setting_list_entity.h"
#include "corvane/widget/screen/account/models/accounting_entry_entity.h"

#include <QTest>

using platform::json::JsonObject;
using standintest::SignedInStandin;

namespace {

// A voucher of the kind as its form sends it, naming `party` and the cash account `cash`.
JsonObject voucherBody(const QString& stem, const char* number, qint64 party, qint64 cash);

// Signs in and looks up the accounts that vouchers refer to, so a test can build a valid voucher
// of any kind by its stem. The body builder is declared above because voucher() uses it before its
// definition, further down.
struct VouchersFixture : SignedInStandin {
    VouchersFixture() {
        signIn(QStringLiteral("9123456785"));
        // A customer is created first, because vouchers need a party. The saved row comes back
        // under "customer", and its id becomes the party.
        const JsonObject customer = post("customer_add_update", JsonObject{{"name", "Asha Rao"}});
        party = standintest::intAt(customer.at("customer").as_object(), "id");
        // The cash account is not created here; the business already has it. It is found by its
        // name because its id is chosen by the server.
        const JsonObject accounts =
            post("customer_list", JsonObject{{"type", "cash_bank"}, {"page", 1}});
        for (const auto& row : accounts.at("data").as_array())
            if (standintest::textAt(row.as_object(), "username") == QLatin1String("Cash"))
                cash = standintest::intAt(row.as_object(), "id");
        // The expense account is looked up the same way, in the wider list of customers and
        // accounts.
        const JsonObject all =
            post("customer_list", JsonObject{{"type", "account_customer"}, {"page", 1}});
        for (const auto& row : all.at("data").as_array())
            if (standintest::textAt(row.as_object(), "username") ==
                QLatin1String("Office Expenses"))
                expense = standintest::intAt(row.as_object(), "id");
    }

    // The business's accounts the vouchers name: a customer, the cash account, an expense
    // account.
    qint64 party = 0;
    // An id stays 0 when no row of that name was found, and the vouchers that name the account
    // would then carry 0.
    qint64 cash = 0;
    qint64 expense = 0;

    // Adds the expense account for the two expense kinds and leaves the other bodies as they are.
    // A null number sends no voucher number, so tests that do not care about numbers cannot clash
    // over them.
    JsonObject voucher(const QString& stem, const char* number = nullptr) const {
        JsonObject body = voucherBody(stem, number, party, cash);
        if (stem == QLatin1String("expense") || stem == QLatin1String("gst_expense"))
            body["expense_account_id"] = std::to_string(expense);
        return body;
    }

    // Takes endpoint names written as literals; the overload below takes those put together from a
    // stem, such as stem + "_add".
    JsonObject post(const char* endpoint, JsonObject body = {}) {
        return client->post(QString::fromLatin1(endpoint), body);
    }
    JsonObject post(const QString& endpoint, JsonObject body = {}) {
        return client->post(endpoint, body);
    }
};

// There are two shapes of body. Cash and bank vouchers move one amount between two accounts; the
// other kinds name a party and carry item lines with tax. Amounts are in rupees, mostly as text,
// while the line's quantity and amounts are numbers.
JsonObject voucherBody(const QString& stem, const char* number, qint64 party, qint64 cash) {
    JsonObject body;
    if (stem == QLatin1String("cash") || stem == QLatin1String("bank")) {
        body = JsonObject{{"cash_bank_account_id", std::to_string(cash)},
                          {"payment_receipt_type", "Receipt"},
                          {"opposite_account_id", std::to_string(party)},
                          {"entry_date", "2025-04-07"},
                          {"amount", "250.50"}};
        // The number has another key here than in the other kinds, which use "inv_number". Without
        // a number the key is left out.
        if (number != nullptr)
            body["voucher_number_manual"] = number;
        return body;
    }
    // The amounts belong together: 9% of 150.50 is 13.545, rounded to 13.55 for each half of the
    // tax, which makes 27.10. With the 150.50 that is 177.60, and 0.40 of rounding gives 178.00.
    // Tests below expect these sums, so a change to one amount has to be carried through.
    body = JsonObject{{"payment_type", "Cash"},
                      {"party_user_id", std::to_string(party)},
                      {"invoice_type", "GST"},
                      {"inv_date", "2025-04-07"},
                      {"taxable_amount", "150.50"},
                      {"sgst_amount", "13.55"},
                      {"cgst_amount", "13.55"},
                      {"total_tax", "27.10"},
                      {"total_amount", "177.60"},
                      {"round_off_amount", "0.40"},
                      {"final_total_amount", "178.00"},
                      {"items", platform::json::JsonArray{JsonObject{{"item_name", "Tune"},
                                                                     {"gst_tax", "18"},
                                                                     {"quantity", 1.0},
                                                                     {"rate", 150.5},
                                                                     {"total_amount", 177.6},
                                                                     {"item_type", "service"}}}}};
    if (number != nullptr)
        body["inv_number"] = number;
    return body;
}

// A stem serves three times: it starts the endpoint names, picks the body's shape and is the kind
// stored with the voucher. A new kind belongs in this list and, when its id key is irregular, in
// idKeyOf as well.
const QStringList kStems{"sale",        "purchase",   "estimate_sale", "estimate_purchase",
                         "credit_note", "debit_note", "gst_expense",   "expense",
                         "cash",        "bank"};

// Gives the key under which an update expects the voucher's id. Estimates share the key of the
// real sale or purchase, and cash and bank share one too. What is left follows the rule, so
// "credit_note" gives "credit_note_id".
QString idKeyOf(const QString& stem) {
    if (stem == "sale" || stem == "estimate_sale")
        return QStringLiteral("sale_id");
    if (stem == "purchase" || stem == "estimate_purchase")
        return QStringLiteral("purchase_id");
    if (stem == "expense")
        return QStringLiteral("expense_voucher_id");
    if (stem == "cash" || stem == "bank")
        return QStringLiteral("cash_bank_voucher_id");
    return stem + QStringLiteral("_id");
}

} // namespace

// Every test builds its own VouchersFixture. The counts over the whole vouchers table depend on
// that table holding nothing from another test.
class StandinVouchersTest : public QObject {
    Q_OBJECT
private slots:
    void numberSettingsOfEveryVoucherType() {
        VouchersFixture f;
        const auto settings = corvane::VoucherNumberSettingListEntity::fromJson(
            f.post("voucher_number_setting_list"));
        // The status is checked before the loop, because an answer without settings would run the
        // loop zero times.
        QCOMPARE(settings.status, std::optional<qint64>(1));
        QStringList types;
        for (const corvane::VoucherNumberSettingData& setting :
             settings.voucherNumberSettings.value_or(QList<corvane::VoucherNumberSettingData>{})) {
            types << setting.voucherType.value_or(QString());
            // A fresh business has a start of 1 and a last number of 0 for each type, so no
            // voucher has been numbered yet.
            QCOMPARE(setting.startNumber, std::optional<qint64>(1));
            QCOMPARE(setting.lastNumber, std::optional<qint64>(0));
            QCOMPARE(setting.showVoucherNumber, std::optional<QString>("on"));
            QVERIFY(!setting.prefix.value_or(QString()).isEmpty());
        }
        // The whole list is compared, order included, so adding, removing or moving a type needs a
        // change here.
        QCOMPARE(types,
                 (QStringList{"sales_invoice", "purchase_voucher", "sales_order_performa_eastimate",
                              "purchase_order", "cash_voucher", "bank_voucher", "journal_voucher",
                              "expense_voucher", "gst_expense_voucher", "credit_note_with_stock",
                              "credit_note_without_stock", "debit_note_with_stock",
                              "debit_note_without_stock", "gst_expenses", "inquiry_reference_no"}));
    }

    void journalsAreKeptAndBalanced() {
        VouchersFixture f;
        // Builds one journal line. A line has both a debit and a credit amount, and the side it is
        // not on is sent as 0.
        const auto line = [](const char* side, std::int64_t account, double debit, double credit) {
            return platform::json::Json(JsonObject{{"party_user_id", account},
                                                   {"entry_type", side},
                                                   {"debit_amount", debit},
                                                   {"credit_amount", credit}});
        };
        // The debit is 500.50 and the credit 300, so the two sides differ by 200.50 and the
        // journal has to be refused.
        JsonObject unbalanced{
            {"voucher_type", "Journal Entry"},
            {"voucher_date", "2025-04-07"},
            {"items", platform::json::JsonArray{line("debit", f.cash, 500.5, 0),
                                                line("credit", f.party, 0, 300)}}};
        const JsonObject refused = f.post("journal_add", unbalanced);
        QCOMPARE(standintest::intAt(refused, "status"), 0);
        QVERIFY(!standintest::textAt(refused, "message").isEmpty());

        // The copy changes nothing but the items, so the uneven amounts are the one possible cause
        // of the refusal above.
        JsonObject balanced = unbalanced;
        balanced["items"] = platform::json::JsonArray{line("debit", f.cash, 500.5, 0),
                                                      line("credit", f.party, 0, 500.5)};
        const JsonObject added = f.post("journal_add", balanced);
        QCOMPARE(standintest::intAt(added, "status"), 1);
        const qint64 id = standintest::intAt(added, "journal_id");

        // The update sends the complete journal again together with its id, not just the remark
        // that changed.
        balanced["journal_id"] = id;
        balanced["remark"] = "Rent";
        QCOMPARE(standintest::intAt(f.post("journal_update", balanced), "status"), 1);
        const JsonObject listed = f.post("journal_list", JsonObject{{"journal_id", id}});
        const auto entity = corvane::AccountingEntryEntity::fromJson(listed);
        QVERIFY(entity.data && entity.data->size() == 1);
        const corvane::AccountingEntryData& journal = entity.data->first();
        QCOMPARE(journal.remark, std::optional<QString>("Rent"));
        // The lines come back in the order they were sent. What went in as "debit" is read as
        // "Dr", and the separate debit and credit amounts become one rate, 500.5 on both lines.
        QCOMPARE(journal.items->size(), 2);
        QCOMPARE(journal.items->at(0).itemType, std::optional<QString>("Dr"));
        QCOMPARE(journal.items->at(0).rate, std::optional<double>(500.5));
        QCOMPARE(journal.items->at(1).rate, std::optional<double>(500.5));
    }

    // Every kind is added with its lines in paise and updated by its id key; an unknown id is
    // refused.
    void vouchersOfEveryKindAreKept() {
        VouchersFixture f;
        for (const QString& stem : kStems) {
            // No number is sent, and the stem alone decides the endpoint and the body, so every
            // kind goes through the same steps.
            const JsonObject added = f.post(stem + "_add", f.voucher(stem));
            QCOMPARE(standintest::intAt(added, "status"), 1);
            const qint64 id = standintest::intAt(added, "id");
            // All kinds share this loop, so the stem is printed to show which one failed.
            QVERIFY2(id > 0, qPrintable(stem));
            JsonObject changed = f.voucher(stem);
            // Keys and values of a JsonObject are standard strings, hence the conversions. The
            // rest of the body is a full voucher again.
            changed[idKeyOf(stem).toStdString()] = QString::number(id).toStdString();
            changed["remark"] = "Edited";
            QCOMPARE(standintest::intAt(f.post(stem + "_update", changed), "status"), 1);
            // The body was accepted a moment ago and differs now by its id alone, so the refusal
            // is about the unknown id.
            changed[idKeyOf(stem).toStdString()] = "999999";
            QCOMPARE(standintest::intAt(f.post(stem + "_update", changed), "status"), 0);
            // The row is read from the store, past the endpoints, to check what is really kept. It
            // is read after the refused update, so it also shows that "Edited" survived.
            const auto row =
                f.server.store().row(QStringLiteral("SELECT * FROM vouchers WHERE id = ?"), {id});
            QVERIFY(row);
            QCOMPARE(row->value("kind").toString(), stem);
            QCOMPARE(row->value("remark").toString(), QString("Edited"));
            const bool cashBank = stem == "cash" || stem == "bank";
            // Paise are hundredths of a rupee: 177.60 is kept as 17760 and the rounded 178.00 as
            // 17800. A cash or bank voucher has the single amount 250.50, kept as 25050 in both
            // columns.
            QCOMPARE(row->value("total_paise").toLongLong(), cashBank ? 25050 : 17760);
            QCOMPARE(row->value("final_paise").toLongLong(), cashBank ? 25050 : 17800);
            // The voucher was added with one line and updated with one line, and still has one. An
            // update that appended its lines would leave two. Cash and bank vouchers have none.
            QCOMPARE(f.server.store().number(
                         QStringLiteral("SELECT count(*) FROM voucher_lines WHERE voucher_id = ?"),
                         {id}),
                     cashBank ? 0 : 1);
        }
        // Whichever line comes first will do, because every line in the table was built from the
        // same item: a rate of 150.50 and a total of 177.60.
        const auto line = f.server.store().row(
            QStringLiteral("SELECT rate_paise, total_paise FROM voucher_lines LIMIT 1"));
        QCOMPARE(line->value("rate_paise").toLongLong(), 15050);
        QCOMPARE(line->value("total_paise").toLongLong(), 17760);
    }

    // What slips past the app is refused with status 0 and a message.
    void refusals() {
        VouchersFixture f;
        // The voucher is complete apart from the key taken out, so the missing party is what gets
        // it refused.
        JsonObject noParty = f.voucher("sale");
        noParty.erase("party_user_id");
        const JsonObject refused = f.post("sale_add", noParty);
        QCOMPARE(standintest::intAt(refused, "status"), 0);
        QVERIFY(!standintest::textAt(refused, "message").isEmpty());
        // Cash vouchers have no party_user_id; the account they cannot do without is the cash or
        // bank account.
        JsonObject noAccount = f.voucher("cash");
        noAccount.erase("cash_bank_account_id");
        QCOMPARE(standintest::intAt(f.post("cash_add", noAccount), "status"), 0);

        // A number is a kind's own: the same kind refuses it again, another kind takes it.
        const JsonObject first = f.post("purchase_add", f.voucher("purchase", "PV-7"));
        QCOMPARE(standintest::intAt(first, "status"), 1);
        // The same body once more, with the same number and the same kind.
        const JsonObject again = f.post("purchase_add", f.voucher("purchase", "PV-7"));
        QCOMPARE(standintest::intAt(again, "status"), 0);
        QCOMPARE(standintest::textAt(again, "message"), QString("Voucher number already exists"));
        QCOMPARE(standintest::intAt(f.post("sale_add", f.voucher("sale", "PV-7")), "status"), 1);
        // An update keeps its own number.
        JsonObject kept = f.voucher("purchase", "PV-7");
        // The number PV-7 is already taken by this very voucher, so the check for duplicates has
        // to leave out the row being updated. Otherwise no numbered voucher could be edited.
        kept["purchase_id"] = standintest::intAt(first, "id");
        QCOMPARE(standintest::intAt(f.post("purchase_update", kept), "status"), 1);
        // Two vouchers remain, the first purchase and the sale with the same number. The three
        // refused ones left no row.
        QCOMPARE(f.server.store().number(QStringLiteral("SELECT count(*) FROM vouchers")), 2);
    }

    // The lists: pages of 10 of the kind's vouchers with the search and the dates, "total_page"
    // and the totals of the whole filtered list; one voucher by its id; a delete.
    void listsPageSearchAndDelete() {
        VouchersFixture f;
        for (int i = 1; i <= 12; ++i) {
            // The text behind qPrintable lives until the end of the statement, and the body has
            // been built by then.
            JsonObject body = f.voucher("sale", qPrintable(QStringLiteral("SI-%1").arg(i)));
            // Six invoices fall on each date and a single one has the tyre remark, which gives the
            // date filter and the search different results to find.
            body["inv_date"] = i <= 6 ? "2025-04-01" : "2025-04-20";
            body["remark"] = i == 3 ? "tyre change" : "wash";
            QCOMPARE(standintest::intAt(f.post("sale_add", body), "status"), 1);
        }
        // One purchase is added beside the sales. If the sales list did not filter by kind, the
        // totals below would be too high.
        f.post("purchase_add", f.voucher("purchase"));
        const auto page1 = corvane::AccountingEntryEntity::fromJson(
            f.post("sale_list", JsonObject{{"page", "1"}}));
        QCOMPARE(page1.data->size(), 10);
        // Twelve invoices in pages of 10 make 2 pages.
        QCOMPARE(page1.totalPage, std::optional<qint64>(2));
        // The total is 12 x 177.60 = 2131.20 and the SGST 12 x 13.55 = 162.60. A sum over the
        // first page alone would give 1776.00.
        QCOMPARE(page1.totalAmount, std::optional<QString>("2131.20"));
        QCOMPARE(page1.totalSgstAmount, std::optional<QString>("162.60"));
        const auto page2 = corvane::AccountingEntryEntity::fromJson(
            f.post("sale_list", JsonObject{{"page", "2"}}));
        QCOMPARE(page2.data->size(), 2);
        const auto searched = corvane::AccountingEntryEntity::fromJson(
            f.post("sale_list", JsonObject{{"page", "1"}, {"search", "tyre"}}));
        QCOMPARE(searched.data->size(), 1);
        QCOMPARE(searched.data->first().remark, std::optional<QString>("tyre change"));
        const auto dated = corvane::AccountingEntryEntity::fromJson(f.post(
            "sale_list", JsonObject{{"start_date", "2025-04-15"}, {"end_date", "2025-04-30"}}));
        // Six invoices are dated 20 April, inside the range, and 6 x 177.60 = 1065.60, so the
        // total follows the filter too.
        QCOMPARE(dated.data->size(), 6);
        QCOMPARE(dated.totalAmount, std::optional<QString>("1065.60"));

        // The id is taken from the first page, so it certainly belongs to a sale. It serves the
        // single read, the foreign list and both deletions below.
        const qint64 id = page1.data->first().id.value_or(0);
        const auto one =
            corvane::AccountingEntryEntity::fromJson(f.post("sale_list", JsonObject{{"id", id}}));
        QCOMPARE(one.data->size(), 1);
        QCOMPARE(one.data->first().items->size(), 1);
        // The store keeps the rate as 15050 paise; the list has to turn it back into 150.5.
        QCOMPARE(one.data->first().items->first().rate, std::optional<double>(150.5));
        // Another kind's list does not know it; a delete of the wrong type is refused.
        QVERIFY(corvane::AccountingEntryEntity::fromJson(
                    f.post("purchase_list", JsonObject{{"id", id}}))
                    .data->isEmpty());
        // The wrong type is tried while the voucher still exists. After the proper deletion the id
        // would be unknown and the refusal would say nothing about the type.
        QCOMPARE(standintest::intAt(f.post("account_entry_delete",
                                           JsonObject{{"entry_id", id}, {"type", "purchase"}}),
                                    "status"),
                 0);
        QCOMPARE(standintest::intAt(
                     f.post("account_entry_delete", JsonObject{{"entry_id", id}, {"type", "sale"}}),
                     "status"),
                 1);
        // The first page would still hold 10 rows after the deletion, so the total count is
        // checked: 12 - 1 = 11.
        QCOMPARE(
            corvane::AccountingEntryEntity::fromJson(f.post("sale_list", JsonObject{{"page", "1"}}))
                .totalCount,
            std::optional<qint64>(11));
        // Cash and bank are deleted as one type.
        const qint64 cash = standintest::intAt(f.post("cash_add", f.voucher("cash")), "id");
        // The voucher was added as "cash", yet the type to delete it by is "cash_bank", not its
        // stem.
        QCOMPARE(standintest::intAt(f.post("account_entry_delete",
                                           JsonObject{{"entry_id", cash}, {"type", "cash_bank"}}),
                                    "status"),
                 1);
    }

    // A return note takes its lines back from the bill it returns: what it took is listed on
    // the bill's lines, and a note asking for more than is still open is refused.
    void returnsTakeBackOpenQuantities() {
        VouchersFixture f;
        // The bill's two lines differ in how they can be found again: Pads carry a type_id, Wash
        // has nothing but its name. Pads also have a fractional quantity, 2.5, so that parts of it
        // can be returned.
        JsonObject sale = f.voucher("sale", "SI-1");
        sale["items"] = platform::json::JsonArray{JsonObject{{"item_name", "Pads"},
                                                             {"quantity", 2.5},
                                                             {"rate", 300.0},
                                                             {"item_type", "goods"},
                                                             {"type_id", 7}},
                                                  JsonObject{{"item_name", "Wash"},
                                                             {"quantity", 1.0},
                                                             {"rate", 150.0},
                                                             {"item_type", "service"}}};
        const qint64 saleId = standintest::intAt(f.post("sale_add", sale), "id");
        // Posts a credit note that returns the given quantities, each a pair of item name and
        // quantity, from the bill with the id in source, and hands back the server's answer.
        const auto note = [&f](std::initializer_list<std::pair<const char*, double>> lines,
                               qint64 source) {
            JsonObject body = f.voucher("credit_note");
            platform::json::JsonArray items;
            for (const auto& [name, quantity] : lines) {
                JsonObject item{{"item_name", name},
                                {"quantity", quantity},
                                {"rate", 300.0},
                                {"item_type", "goods"}};
                // The names are wrapped so that the text is compared and not the pointers. Pads
                // get the same type_id as on the bill; other items go without one.
                if (QLatin1String(name) == QLatin1String("Pads"))
                    item["type_id"] = 7;
                items.push_back(std::move(item));
            }
            body["items"] = std::move(items);
            // These fields turn an ordinary credit note into a return and tie it to its bill. The
            // bill's id is sent under two keys, and both have to name the same bill.
            body["is_return_flow"] = 1;
            body["return_type"] = "sale_return";
            body["source_entry_type"] = "sales_invoice";
            body["source_entry_id"] = QString::number(source).toStdString();
            body["sales_invoice_id"] = QString::number(source).toStdString();
            return f.post("credit_note_add", body);
        };
        // Reads the bill again and shows per line what has been returned so far, with "-" for a
        // line that has no such quantity at all.
        const auto returned = [&f, saleId] {
            QStringList shown;
            const auto one = corvane::AccountingEntryEntity::fromJson(
                f.post("sale_list", JsonObject{{"id", saleId}}));
            for (const auto& line : *one.data->first().items)
                shown << (line.alreadyReturnedQuantity
                              ? QString::number(*line.alreadyReturnedQuantity)
                              : QStringLiteral("-"));
            return shown;
        };
        // Before any note the quantity is absent, which differs from a returned 0.
        QCOMPARE(returned(), (QStringList{"-", "-"}));

        const JsonObject first = note({{"Pads", 1.2}}, saleId);
        QCOMPARE(standintest::intAt(first, "status"), 1);
        // Pads are at 1.2 of 2.5 now, and Wash is untouched.
        QCOMPARE(returned(), (QStringList{"1.2", "-"}));
        // 1.3 is open: a thousandth more is refused, nothing of the note is kept.
        const JsonObject over = note({{"Pads", 1.301}}, saleId);
        QCOMPARE(standintest::intAt(over, "status"), 0);
        QVERIFY(!standintest::textAt(over, "message").isEmpty());
        // The figures are the same as before the refused note, so its quantity was not added.
        QCOMPARE(returned(), (QStringList{"1.2", "-"}));
        // The rest of both lines, the service found by its name.
        QCOMPARE(standintest::intAt(note({{"Pads", 1.3}, {"Wash", 1.0}}, saleId), "status"), 1);
        // 1.2 and 1.3 add up to 2.5, exactly what was sold: taking the last open bit is allowed,
        // going beyond it is not.
        QCOMPARE(returned(), (QStringList{"2.5", "1"}));
        // Wash was sold once and has been returned once, so nothing of it is open any more.
        QCOMPARE(standintest::intAt(note({{"Wash", 1.0}}, saleId), "status"), 0);
        // A line the bill does not hold, and a bill that is not there, are refused.
        QCOMPARE(standintest::intAt(note({{"Oil", 1.0}}, saleId), "status"), 0);
        // Pads have nothing open either by now, but here the id is far beyond the few vouchers of
        // this test, so no bill is found.
        QCOMPARE(standintest::intAt(note({{"Pads", 1.0}}, saleId + 100), "status"), 0);
        // A deleted note gives its quantities back.
        QCOMPARE(standintest::intAt(f.post("account_entry_delete",
                                           JsonObject{{"entry_id", standintest::intAt(first, "id")},
                                                      {"type", "credit_note"}}),
                                    "status"),
                 1);
        // The first note took 1.2 Pads, so 2.5 - 1.2 = 1.3 stay returned. Wash came back with the
        // second note, which still stands.
        QCOMPARE(returned(), (QStringList{"1.3", "1"}));
    }

    // Journals come in pages of 10 with the search, and the sums of the whole filtered list.
    void journalPages() {
        VouchersFixture f;
        for (int i = 1; i <= 11; ++i) {
            // A quarter is exact in binary, so these multiples carry no rounding error and both
            // sides of each journal are equal.
            const double amount = 100.25 * i;
            // Both lines name the cash account, which is enough to balance a journal. The flag
            // decides on which side the amount goes, and the other side gets 0.
            const auto line = [amount, &f](const char* side, bool debit) {
                return platform::json::Json(JsonObject{{"party_user_id", f.cash},
                                                       {"entry_type", side},
                                                       {"debit_amount", debit ? amount : 0.0},
                                                       {"credit_amount", debit ? 0.0 : amount}});
            };
            // The fourth journal alone is dated in May, so the date filter at the end has one
            // journal to find.
            JsonObject journal{
                {"voucher_type", "Journal Entry"},
                {"voucher_date", i == 4 ? "2025-05-02" : "2025-04-07"},
                {"voucher_number", QStringLiteral("JV-%1").arg(i).toStdString()},
                {"items", platform::json::JsonArray{line("debit", true), line("credit", false)}}};
            QCOMPARE(standintest::intAt(f.post("journal_add", journal), "status"), 1);
        }
        const JsonObject first = f.post("journal_list", JsonObject{{"page", 1}});
        QCOMPARE(corvane::AccountingEntryEntity::fromJson(first).data->size(), 10);
        // Eleven journals in pages of 10 make 2 pages, the second with a single row.
        QCOMPARE(standintest::intAt(first, "total_page"), 2);
        // The numbers 1 to 11 add up to 66, and 66 x 100.25 = 6616.50. That includes the journal
        // on the second page.
        QCOMPARE(standintest::textAt(first, "total_debit_amount"), QString("6616.50"));
        QCOMPARE(corvane::AccountingEntryEntity::fromJson(
                     f.post("journal_list", JsonObject{{"page", 2}}))
                     .data->size(),
                 1);
        // "JV-11" is part of no other number here, whereas "JV-1" is also the start of JV-10 and
        // JV-11.
        const JsonObject found = f.post("journal_list", JsonObject{{"search", "JV-11"}});
        QCOMPARE(corvane::AccountingEntryEntity::fromJson(found).data->size(), 1);
        const JsonObject may = f.post(
            "journal_list", JsonObject{{"start_date", "2025-05-01"}, {"end_date", "2025-05-31"}});
        // The May journal is the fourth: 4 x 100.25 = 401.00. In a balanced journal the credit
        // equals the debit, so either total would do.
        QCOMPARE(standintest::textAt(may, "total_credit_amount"), QString("401.00"));
    }

    // Seeding fills the first garage with sales invoices, purchases and cash entries (beside
    // the books' own: the parts bought and the suppliers paid).
    void seedingFillsLongLists() {
        VouchersFixture f;
        QString error;
        // The seeding reports its trouble through error, and that text is printed if it fails.
        QVERIFY2(f.server.seedJobCards(3, &error), qPrintable(error));
        standin::StandinStore& store = f.server.store();
        // The remark picks out the vouchers made to fill the lists. Three were asked for, and
        // three of each of these kinds must be there; without the remark the books' own entries
        // would be counted as well.
        for (const char* kind : {"sale", "purchase", "cash"})
            QCOMPARE(store.number(QStringLiteral("SELECT count(*) FROM vouchers WHERE kind = ? AND"
                                                 " remark = 'Seeded'"),
                                  {QString::fromLatin1(kind)}),
                     3);
        // This count leaves the remark out, so it covers every voucher in the table: all of them
        // have to belong to one and the same owner.
        QCOMPARE(store.number(QStringLiteral("SELECT count(DISTINCT owner_id) FROM vouchers")), 1);
    }

    // The supplier of an imported bill is created as a party of its own.
    void vendorPartyIsCreated() {
        VouchersFixture f;
        // The same endpoint that saves customers takes the supplier, told apart by the type
        // "vendor".
        const JsonObject created =
            f.post("customer_add_update", JsonObject{{"type", "vendor"},
                                                     {"name", "Acme Parts"},
                                                     {"company_name", "Acme Parts"},
                                                     {"countryCode", "+91"},
                                                     {"mobile_number", "9876543210"},
                                                     {"gst_number", "24ABCDE1234F1Z5"}});
        QCOMPARE(standintest::intAt(created, "status"), 1);
        // A reference into the answer, which stays valid because created is a local that outlives
        // it.
        const auto& customer = created.at("customer").as_object();
        // The id has to be a JSON integer above 0, not a number written as text.
        QVERIFY(customer.at("id").as_int64() > 0);
    }
};

VELKORA_TEST(StandinVouchersTest)
#include "tst_standin_vouchers.moc"

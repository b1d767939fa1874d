// One voucher: the fields derived from several keys (date, party name, total, entry type), the
// number rules, the journal's party text and its exact total, the stored vehicle, and what a
// written voucher reads back as.
#include "corvane/models/model_support/model_test_support.h"
#include "corvane/widget/screen/account/models/accounting_entry_data.h"
#include "support/test_registry.h"

#include <QTest>

namespace json = platform::json;
using corvane::AccountingEntryData;
using modeltest::object;
using modeltest::writtenAt;

class AccountingEntryDataTest final : public QObject {
    Q_OBJECT

private slots:
    // Rows name one key of the written voucher and its JSON text, so "99.5" in quotes and 99.5
    // without them are different results.
    void writtenFields_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("written");

        // The date and its 1970 placeholder.
        QTest::newRow("1970 date hides every alias")
            << R"({"date": "1970-01-01", "voucher_date": "2024-05-02"})"
            << "date"
            << "null";
        // The input is the same as in the row above. The placeholder clears the derived date, but
        // "voucher_date" is also a field of its own and keeps its value.
        QTest::newRow("1970 date keeps the voucher date")
            << R"({"date": "1970-01-01", "voucher_date": "2024-05-02"})"
            << "voucher_date"
            << "\"2024-05-02\"";
        // The shown entry date comes before "date", and its day-first form of the placeholder is
        // recognised too. The result is null; the valid date behind it is not used.
        QTest::newRow("1970 shown entry date hides a valid date")
            << R"({"date": "2024-05-02", "entry_date_show": "01-01-1970"})"
            << "date"
            << "null";
        // The credit note date is found before "created_at" is looked at, so the "x" there does no
        // harm.
        QTest::newRow("credit note date") << R"({"cn_date": "2024-06-01", "created_at": "x"})"
                                          << "date"
                                          << "\"2024-06-01\"";
        // The creation time is written as it came, with its time of day, and is not shortened to a
        // date.
        QTest::newRow("creation time before the voucher date")
            << R"({"created_at": "2024-06-03 10:00", "voucher_date": "2024-06-01"})"
            << "date"
            << "\"2024-06-03 10:00\"";

        // Numbers.
        QTest::newRow("id number") << R"({"id": 17})"
                                   << "id"
                                   << "17";
        // Number text is accepted for the voucher's id and written as a number without quotes.
        QTest::newRow("id text") << R"({"id": "17"})"
                                 << "id"
                                 << "17";
        // An id with a decimal point is dropped even when its value is whole, both as a number and
        // as text. It becomes null and raises no error.
        QTest::newRow("id whole decimal") << R"({"id": 17.0})"
                                          << "id"
                                          << "null";
        QTest::newRow("id whole decimal text") << R"({"id": "17.0"})"
                                               << "id"
                                               << "null";
        QTest::newRow("round-off absent") << R"({})"
                                          << "round_off_amount"
                                          << "0.0";
        // Null counts as absent here, so the default 0.0 applies in both cases.
        QTest::newRow("round-off null") << R"({"round_off_amount": null})"
                                        << "round_off_amount"
                                        << "0.0";
        // A value that is present but unreadable does not get the default. It is written as null,
        // which keeps "not given" apart from "not understood".
        QTest::newRow("round-off not a number") << R"({"round_off_amount": "abc"})"
                                                << "round_off_amount"
                                                << "null";
        QTest::newRow("round-off text") << R"({"round_off_amount": "12.5"})"
                                        << "round_off_amount"
                                        << "12.5";
        // This default is an integer, so it is written as 0 and not as 0.0 like the amounts.
        QTest::newRow("round-off check absent") << R"({})"
                                                << "is_check_round_off"
                                                << "0";
        QTest::newRow("discount absent") << R"({})"
                                         << "discount_amount"
                                         << "0.0";
        // Amounts are decimals, so a whole 1500 gains ".0" when written.
        QTest::newRow("final total as a whole number") << R"({"final_total_amount": 1500})"
                                                       << "final_total_amount"
                                                       << "1500.0";

        // The stored vehicle is read back.
        QTest::newRow("vehicle id number") << R"({"vehicle_id": 42})"
                                           << "vehicle_id"
                                           << "42";
        QTest::newRow("vehicle id text") << R"({"vehicle_id": "42"})"
                                         << "vehicle_id"
                                         << "42";

        // The entry type falls back on the cash or bank account's name.
        QTest::newRow("entry type from the account")
            << R"({"cash_bank_account_detail": {"id": 3, "name": "HDFC Current"}})"
            << "entry_type"
            << "\"HDFC Current\"";
        // The account's name is a fallback, used when the voucher states no entry type itself.
        QTest::newRow("own entry type wins")
            << R"({"entry_type": "Receipt", "cash_bank_account_detail": {"name": "HDFC"}})"
            << "entry_type"
            << "\"Receipt\"";
        // The grand total is taken before "amount", and the total is held as text, so the number
        // 99.5 is written in quotes.
        QTest::newRow("total from the grand total") << R"({"grand_total": 99.5, "amount": 1})"
                                                    << "total_amount"
                                                    << "\"99.5\"";
        // The text "x" is no object and is passed over. The opposite account is then tried before
        // the party account, so id 2 wins although id 1 stands first in the input. The party name
        // searches these two in the reverse order, so the two chains must not be merged.
        QTest::newRow("party detail: first object in its own order")
            << R"({"party_detail": "x", "party_account_detail": {"id": 1},)"
               R"( "opposite_account_detail": {"id": 2}})"
            << "party_detail.id"
            << "2";
    }

    void writtenFields() {
        QFETCH(QString, input);
        QFETCH(QString, key);
        const json::JsonObject written = AccountingEntryData::fromJson(object(input)).toJson();
        // A dotted key reaches one level down: "party_detail.id" is split into the detail's key
        // and the key to look up inside it.
        if (key.contains(QLatin1Char('.'))) {
            const json::Json* detail =
                json::find(written, key.section(QLatin1Char('.'), 0, 0).toStdString());
            // This guards the get_object call below, as the pointer may be null and the value may
            // be something other than an object.
            QVERIFY(detail && detail->is_object());
            QTEST(writtenAt(detail->get_object(), key.section(QLatin1Char('.'), 1)), "written");
        } else {
            QTEST(writtenAt(written, key), "written");
        }
    }

    void partyName_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("name");

        // Surrounding spaces are removed before the name is used, and before it is tested for
        // being blank or a placeholder.
        QTest::newRow("party company trimmed")
            << R"({"party_detail": {"company_name": "  Ravi Motors "}})"
            << "Ravi Motors";
        // The placeholder "unnamed customer" is matched after trimming and without regard to case,
        // so this company name is rejected and the search goes on to the user name.
        QTest::newRow("unnamed customer in any case falls to the user name")
            << R"({"party_detail": {"company_name": " UNNAMED customer ", "username": "Ravi"}})"
            << "Ravi";
        // The party account's company is taken first, whatever the order of the keys in the input.
        QTest::newRow("party account before opposite account")
            << R"({"opposite_account_detail": {"company_name": "B"},)"
               R"( "party_account_detail": {"company_name": "A"}})"
            << "A";
        // The search goes level by level, not detail by detail: company names of the details, then
        // the voucher's own company name, and only after that the details' user names.
        QTest::newRow("own company before the details' people")
            << R"({"party_detail": {"username": "U"}, "company_name": "C"})"
            << "C";
        QTest::newRow("detail name when its user name is absent")
            << R"({"expense_account_detail": {"name": "Fuel"}})"
            << "Fuel";
        // Presence chooses between the two keys. A blank user name is still present, so "N" is not
        // tried, and being blank it yields nothing, which sends the search on to "party_name".
        QTest::newRow("detail user name present but blank: the name is not tried")
            << R"({"party_detail": {"username": " ", "name": "N"}, "party_name": "P"})"
            << "P";
        // The placeholder test belongs to company names. A stated party name is trimmed and then
        // accepted, even when it reads "unnamed customer".
        QTest::newRow("stated party name trimmed, no placeholder test")
            << R"({"party_name": "  unnamed customer  "})"
            << "unnamed customer";
        QTest::newRow("supplier name untrimmed") << R"({"supplier_name": " S ", "username": "U"})"
                                                 << " S ";
        // Being present is enough for the supplier name: empty text ends the search, and the user
        // name is not reached.
        QTest::newRow("empty supplier name taken") << R"({"supplier_name": "", "username": "U"})"
                                                   << "";
        QTest::newRow("a detail that is no object is skipped")
            << R"({"party_detail": "Ravi", "customer_name": "C"})"
            << "C";
        // An empty company name does not count as a name. When the whole search finds nothing, the
        // result is "--" and not an absent value.
        QTest::newRow("nothing names a party") << R"({"party_detail": {"company_name": ""}})"
                                               << "--";

        // Journals: the lines' accounts.
        QTest::newRow("journal lines")
            << R"({"voucher_type": "Journal Entry", "party_name": "ignored", "items": [)"
               R"({"entry_type": "debit", "debit_amount": 100, "account_detail": {"id": 7, "name": "Cash"}},)"
               R"({"entry_type": "credit", "credit_amount": 100,)"
               R"( "account_detail": {"id": 9, "company_name": " Ravi Motors "}}]})"
            << "Cash, Ravi Motors";
        // Each line looks for its own name. The first rejects the placeholder company and falls
        // back on its item name, the second has nothing and adds no separator, and the third uses
        // the account's user name. Three lines thus give two names.
        QTest::newRow("journal line: placeholder company, own name, then nothing")
            << R"({"voucher_type": "journal", "items": [)"
               R"({"item_name": "Rent", "account_detail": {"company_name": "Unnamed Customer"}},)"
               R"({"item_name": ""}, {"account_detail": {"username": "Asha"}}]})"
            << "Rent, Asha";
        // A present list decides even when it is empty, so neither "item" nor the party detail is
        // read. The result is empty text, not "--". The voucher type is matched without regard to
        // case.
        QTest::newRow("journal with empty items: item and details not consulted")
            << R"({"voucher_type": "JOURNAL", "items": [], "item": [{"item_name": "X"}],)"
               R"( "party_detail": {"company_name": "P"}})"
            << "";
        // Null "items" counts as absent, so the lines are taken from "item" instead.
        QTest::newRow("journal from item when items is null")
            << R"({"voucher_type": "Journal", "items": null, "item": [{"item_name": "X"}]})"
            << "X";
        // With no list under either key, a journal falls back on the ordinary search for a party
        // name.
        QTest::newRow("journal without lines reads the candidates")
            << R"({"voucher_type": "Journal", "party_name": "P"})"
            << "P";
        // The voucher type gates the reading of lines. A sale with a named line but no party still
        // ends at "--".
        QTest::newRow("lines of a voucher that is no journal are not read")
            << R"({"voucher_type": "Sales", "items": [{"item_name": "X"}]})"
            << "--";
    }

    void partyName() {
        QFETCH(QString, input);
        // The dereference is sound only while reading sets a party name for every input, with "--"
        // as the last resort.
        QTEST(*AccountingEntryData::fromJson(object(input)).partyName, "name");
    }

    // The journal total is the exact sum of the debit amounts, in the decimal text form.
    void journalTotal_data() {
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QString>("total");

        // Numbers and number text may be mixed in one sum, and a whole result is written with
        // ".0".
        QTest::newRow("whole sum") << R"([{"debit_amount": 1000}, {"debit_amount": "500"}])"
                                   << "1500.0";
        // Adding 0.1 and 0.2 as binary doubles gives 0.30000000000000004, so this row fails if the
        // sum is ever made in floating point.
        QTest::newRow("tenths") << R"([{"debit_amount": 0.1}, {"debit_amount": 0.2}])"
                                << "0.3";
        // The amounts add up to 100.105, which is expected as 100.11: two decimals, with the half
        // going up.
        QTest::newRow("half paisa text")
            << R"([{"debit_amount": "100.005"}, {"debit_amount": 0.10}])"
            << "100.11";
        // The same amounts with number and text swapped. A double cannot hold 100.005 exactly, so
        // the number has to count as its decimal form to give the same total as the text.
        QTest::newRow("half paisa number")
            << R"([{"debit_amount": 100.005}, {"debit_amount": "0.1"}])"
            << "100.11";
        // Text that is no number, a missing debit and a null debit each add nothing and raise no
        // error.
        QTest::newRow("credit lines and unreadable amounts count 0")
            << R"([{"debit_amount": "abc"}, {"credit_amount": 50}, {"debit_amount": null}, {}])"
            << "0.0";
        // An empty list still produces a total, "0.0", and does not leave it absent.
        QTest::newRow("no lines") << "[]"
                                  << "0.0";
    }

    void journalTotal() {
        QFETCH(QString, lines);
        // The cell is a complete JSON array, set unquoted as the value of "items".
        const auto voucher = AccountingEntryData::fromJson(object(
            QStringLiteral(R"({"voucher_type": "Journal", "items": )") + lines + QLatin1Char('}')));
        QTEST(*voucher.totalAmount, "total");
    }

    void journalTotalOnlyWithoutATotalKey() {
        const auto stated = AccountingEntryData::fromJson(object(
            R"({"voucher_type": "Journal", "amount": "250", "items": [{"debit_amount": 100}]})"));
        // The stated 250 wins over the line sum of 100, and as text it is kept as given, without
        // ".0".
        QCOMPARE(*stated.totalAmount, QStringLiteral("250"));
        const auto sale =
            AccountingEntryData::fromJson(object(R"({"items": [{"debit_amount": 100}]})"));
        // Without the journal type the debit lines are not summed, so the total stays absent. Code
        // that reads it has to check first.
        QVERIFY(!sale.totalAmount);
    }

    // The Part's journal: a debit of 100 to an account with a name only, a credit of 100 to one
    // with a company name.
    void journalLines() {
        const auto journal = AccountingEntryData::fromJson(object(
            R"({"voucher_type": "Journal Entry", "items": [)"
            R"({"entry_type": "debit", "debit_amount": 100, "account_detail": {"id": 7, "name": "Cash"}},)"
            R"({"entry_type": "credit", "credit_amount": 100,)"
            R"( "account_detail": {"id": 9, "company_name": "Ravi Motors"}}]})"));
        // Only debits are summed. Adding the credit line as well would double the total to 200.0.
        QCOMPARE(*journal.totalAmount, QStringLiteral("100.0"));
        QCOMPARE(*journal.partyName, QStringLiteral("Cash, Ravi Motors"));
        QCOMPARE(int(journal.items->size()), 2);
        // The line's type is derived from its entry type: "debit" becomes "Dr" and "credit"
        // becomes "Cr".
        QCOMPARE(*journal.items->at(0).itemType, QStringLiteral("Dr"));
        QCOMPARE(*journal.items->at(1).itemType, QStringLiteral("Cr"));
        // The rate is taken from the amount on the line's own side, the debit amount for the first
        // line and the credit amount for the second.
        QCOMPARE(*journal.items->at(0).rate, 100.0);
        QCOMPARE(*journal.items->at(1).rate, 100.0);
        // The input states no quantity. The 7 is the id of the line's account, read as a decimal.
        QCOMPARE(*journal.items->at(0).quantity, 7.0);
        // A line's own name comes from its account's name, never its company name.
        QCOMPARE(*journal.items->at(0).itemName, QStringLiteral("Cash"));
        // The second account has a company name and no "name", so the line stays unnamed even
        // though the party text above uses that company name.
        QVERIFY(!journal.items->at(1).itemName);
    }

    // The voucher kind is not written: a written journal reads back as an ordinary voucher.
    void writtenJournalIsNoLongerAJournal() {
        const auto journal = AccountingEntryData::fromJson(
            object(R"({"voucher_type": "Journal", "items": [{"item_name": "", "debit_amount": 5}],)"
                   R"( "cash_bank_account_id": 4, "cash_bank_account_detail": {"name": "Cash"}})"));
        // The single line has an empty name, so the party text is present but empty.
        QCOMPARE(*journal.partyName, QString());
        QCOMPARE(*journal.totalAmount, QStringLiteral("5.0"));
        QCOMPARE(journal.cashBankAccountId, std::optional<qint64>(4));
        QCOMPARE(journal.cashBankAccountName, std::optional<QString>(QStringLiteral("Cash")));

        // Writing and reading again shows which fields survive: anything that toJson leaves out is
        // absent in the copy.
        const auto copy = AccountingEntryData::fromJson(journal.toJson());
        QVERIFY(!copy.voucherType);
        // The empty party text no longer comes from the lines; nothing else names a party.
        QCOMPARE(*copy.partyName, QStringLiteral("--"));
        // The copy is no journal, so its lines are not summed. The total survives because it was
        // written as a stated value.
        QCOMPARE(*copy.totalAmount, QStringLiteral("5.0"));
        // The cash or bank account's id, name and detail are not written, so all three are lost on
        // the way. A caller who needs them must keep the first object.
        QVERIFY(!copy.cashBankAccountId);
        QVERIFY(!copy.cashBankAccountName);
        QVERIFY(!copy.cashBankAccountDetail);
        // The entry type taken from the account was written and stays.
        QCOMPARE(*copy.entryType, QStringLiteral("Cash"));
    }

    void failures_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("path");

        QTest::newRow("items not a list") << R"({"items": {"item_name": "x"}})"
                                          << "items";
        // Both list keys are checked: "item" fails on a wrong type just as "items" does, and the
        // path names the key that was used.
        QTest::newRow("item not a list") << R"({"item": "x"})"
                                         << "item";
        QTest::newRow("line not an object") << R"({"items": [{"item_name": "a"}, 5]})"
                                            << "items[1]";
        // A line's account is strict, while a party detail of the voucher itself that is no object
        // is skipped, as the last row shows.
        QTest::newRow("line account not an object") << R"({"items": [{"account_detail": 5}]})"
                                                    << "items[0].account_detail";
        // The bank row's id must be a number. The voucher's own id accepts number text, so the two
        // must not share a rule.
        QTest::newRow("party bank row id as text")
            << R"({"party_detail": {"user_bank_detail": {"id": "4"}}})"
            << "party_detail.user_bank_detail.id";
        // The voucher's own numbers turn into null when they hold text, a list or an object, and
        // the wrong party detail is passed over. The helper reports "<no error>" when reading
        // succeeds.
        QTest::newRow("unreadable numbers do not fail")
            << R"({"id": "x", "round_off_amount": [], "vehicle_id": {}, "party_detail": 5})"
            << "<no error>";
    }

    void failures() {
        QFETCH(QString, input);
        QTEST(modeltest::failurePathOf<AccountingEntryData>(input), "path");
    }
};

VELKORA_TEST(AccountingEntryDataTest)
#include "tst_accounting_entry_data.moc"

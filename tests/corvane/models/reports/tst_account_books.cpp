// The cash, bank and journal books and the two ledgers: amounts read from numbers or texts,
// integers read strictly or leniently as each answer does, nested records written only when
// held (books) or always (ledgers), and the ledger line's display name.
#include "corvane/models/entity/account_ledger_report_entity.h"
#include "corvane/models/entity/cash_bank_report_entity.h"
#include "corvane/models/entity/journal_report_entity.h"
#include "corvane/models/entity/personal_ledger_report_entity.h"
#include "model_test_support.h"
#include "platform/json/model_builder.h"
#include "support/test_registry.h"

#include <QTest>

#include <cmath>

using namespace corvane;
using model_test::readAt;

namespace account_books_test {

// A ledger's lines as the generic table reads a list of records, row after row with its key
// order hints and text memos: the ledger reads its lines in one pass of its own, and must give
// the same lines.
struct TableReadLines {
    // linesOf reaches this member by name, as it does in PersonalLedgerReportEntity, so both
    // answer types must call it `data` and hold PersonalLedgerData lines. An empty optional and an
    // empty list are told apart there.
    std::optional<QList<PersonalLedgerData>> data{};

    // The struct has no base and spells out no functions, so the declaration of modelSpec, defined
    // just below, and the fromJson that linesOf calls both come through this macro. It pairs with
    // the VELKORA_MODEL_DEFINE_READ_ONLY line after the definition; the two have to name the same
    // type.
    VELKORA_MODEL_READ_ONLY(TableReadLines);
};

// The spec is a function-local static: it is built on the first call, and the returned reference
// stays good for the rest of the run. It names one key, "data", so other keys of an answer, such
// as "status", play no part in the comparison.
const platform::json::ModelSpec& TableReadLines::modelSpec() {
    static const platform::json::ModelSpec spec =
        platform::json::ModelBuilder<TableReadLines>("TableReadLines")
            .records(&TableReadLines::data, "data", platform::json::rules::recordListOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE_READ_ONLY(TableReadLines)

} // namespace account_books_test

namespace {

// A text with its null state: a null text and an empty one differ.
QString shown(const std::optional<QString>& text) {
    // The order of the two tests matters. A missing value must be caught before the optional is
    // dereferenced, and a null QString before the quoting below, since joining a null text with
    // quotes gives the same "" as an empty one and the difference would be lost.
    if (!text)
        return QStringLiteral("none");
    if (text->isNull())
        return QStringLiteral("null text");
    // The quotes keep real texts apart from the two markers above: a line named none shows as
    // "none" with its quotes, a missing name as the bare word.
    return QLatin1Char('"') + *text + QLatin1Char('"');
}

QString shown(const std::optional<qint64>& number) {
    return number ? QString::number(*number) : QStringLiteral("none");
}

// A number with its kind, a decimal to its last bit (and the sign of a zero).
QString shown(const std::optional<platform::json::JsonNumber>& number) {
    if (!number)
        return QStringLiteral("none");
    // The kind goes in front because the digits alone do not tell it: the integer 1180 gives "int
    // 1180", while a decimal of the same value gives "dec 1180". Without the prefix, a reader that
    // turned integers into decimals would still pass.
    if (number->isInteger())
        return QStringLiteral("int ") + QString::number(number->toInt());
    // The sign is taken with signbit, because -0.0 compares equal to 0 and a test for "less than
    // zero" would miss it. fabs then strips the sign so that it is not printed twice: -1180.5
    // becomes "dec -" followed by "1180.5". Seventeen significant digits are enough to tell any
    // two different doubles apart, so 0.1 shows as 0.10000000000000001.
    const double value = number->toDouble();
    return QStringLiteral("dec ") + (std::signbit(value) ? QStringLiteral("-") : QString()) +
           QString::number(std::fabs(value), 'g', 17);
}

// Every field of each line, one text a field, or the refusal with its path.
template <class Answer>
QStringList linesOf(const QByteArray& answer) {
    QStringList out;
    // The whole answer is read before the first line is listed, so a refusal in a later line gives
    // the single "fail" entry and none of the good lines before it. Just ModelTypeError is turned
    // into a result here; another exception would leave the function and end the test.
    try {
        const Answer read = Answer::fromJson(model_test::object(answer));
        // A missing list gets an entry of its own, while an empty one gives an empty result. A
        // reader that confused the two would therefore be noticed.
        if (!read.data)
            return {QStringLiteral("no lines")};
        for (const PersonalLedgerData& line : *read.data) {
            // The line's index comes from the number of entries already written: 0 / 10 is [0], 10
            // / 10 is [1]. This holds as long as each line adds exactly ten entries, so a field
            // added below needs the divisor raised with it.
            const QString at = QStringLiteral("[%1] ").arg(out.size() / 10);
            // Each entry is joined first and then appended, as + binds tighter than <<. The party
            // is taken from the member and written by its own toJson, because the line's toJson
            // leaves it out, as the "party not written" row of personalLedger_data shows.
            out << at + "date " + shown(line.date) << at + "name " + shown(line.name)
                << at + "voucher_type " + shown(line.voucherType)
                << at + "voucher_no " + shown(line.voucherNo)
                << at + "voucher_id " + shown(line.voucherId) << at + "id " + shown(line.id)
                << at + "debit " + shown(line.debit) << at + "credit " + shown(line.credit)
                << at + "balance " + shown(line.balance)
                << at + "account " +
                       (line.cashBankAccountDetail
                            ? platform::json::compactJson(line.cashBankAccountDetail->toJson())
                            : QStringLiteral("none"));
        }
    } catch (const platform::json::ModelTypeError& error) {
        // The full message is compared here, where readAt gives the path alone. Both readers must
        // therefore refuse the same value in the same words.
        return {QStringLiteral("fail ") + error.message()};
    }
    return out;
}

} // namespace

// Qt Test ties a slot to its rows by name: journal_data fills the table and journal runs once for
// each row. A renamed slot without its _data partner loses its rows. The column names and types
// must match what the slot fetches with QFETCH.
class AccountBooksTest : public QObject {
    Q_OBJECT

private slots:
    void cashBook_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("written");
        // A number given as a text is read as a number, and written back without its trailing
        // zero. The next row keeps an integer an integer: 1500 comes back as 1500 and not as
        // 1500.0, which is what the staff report totals write.
        QTest::newRow("total text") << QByteArray(R"({"total_amount":"1500.50"})") << "total_amount"
                                    << "1500.5";
        QTest::newRow("total integer") << QByteArray(R"({"total_amount":1500})") << "total_amount"
                                       << "1500";
        QTest::newRow("total empty text") << QByteArray(R"({"total_amount":""})") << "total_amount"
                                          << "null";
        // A flag in an amount's place is no refusal: the amount is simply null, as with an empty
        // text or a missing key. Integers and texts of the answer itself are stricter, see the
        // total_page and message rows below.
        QTest::newRow("total flag")
            << QByteArray(R"({"total_receipted":false})") << "total_receipted"
            << "null";
        QTest::newRow("total missing") << QByteArray("{}") << "total_payment"
                                       << "null";
        // Grouping commas are not understood by this book, so "1,500.50" gives null. The job sheet
        // rows of the staff reports do read such texts, so the two readings cannot be swapped.
        QTest::newRow("total with comma")
            << QByteArray(R"({"total_amount":"1,500.50"})") << "total_amount"
            << "null";
        QTest::newRow("data empty") << QByteArray(R"({"data":[]})") << "data"
                                    << "[]";
        // A list that was not sent is left out of the written object, while the empty list above
        // comes back as []. "absent" is valueAt's word for a missing key; a written null would
        // give "null" and fail this row.
        QTest::newRow("data missing not written") << QByteArray(R"({"status":1})") << "data"
                                                  << "absent";
        // The kind is checked even for an empty object: {} is not taken for an empty list. In the
        // rows expecting "fail" the read throws before valueAt runs, so the path column has no
        // effect on the result.
        QTest::newRow("data object fails") << QByteArray(R"({"data":{}})") << "data"
                                           << "fail data";
        QTest::newRow("row number fails") << QByteArray(R"({"data":[5]})") << "data"
                                          << "fail data[0]";
        // The page count is read strictly, and a text fails the whole answer. The account ledger
        // accepts "4" for its total_pages, so the two must not share one integer rule.
        QTest::newRow("page text fails") << QByteArray(R"({"total_page":"3"})") << "total_page"
                                         << "fail total_page";
        QTest::newRow("message number fails") << QByteArray(R"({"message":5})") << "message"
                                              << "fail message";
        // One account is held and the other is an explicit null. The null must count as not held
        // and its key must vanish from the row; the following row checks that a held account is
        // indeed written.
        QTest::newRow("only held accounts written")
            << QByteArray(R"({"data":[{"opposite_account_detail":{"id":3,"name":"Sanjay"},)"
                          R"("cash_bank_account_detail":null}]})")
            << "data[0].cash_bank_account_detail"
            << "absent";
        QTest::newRow("held account written")
            << QByteArray(R"({"data":[{"opposite_account_detail":{"id":3,"name":"Sanjay"}}]})")
            << "data[0].opposite_account_detail.name"
            << R"("Sanjay")";
        QTest::newRow("account as list fails")
            << QByteArray(R"({"data":[{"cash_bank_account_detail":[]}]})") << "data"
            << "fail data[0].cash_bank_account_detail";
        // Keys are matched by their exact spelling. Here the account uses countryCode, and the
        // next row shows that country_code is passed over without a failure and leaves a null. The
        // journal's account uses the snake case form.
        QTest::newRow("camel case country code")
            << QByteArray(R"({"data":[{"opposite_account_detail":{"countryCode":"+91"}}]})")
            << "data[0].opposite_account_detail.countryCode"
            << R"("+91")";
        QTest::newRow("snake case country code ignored")
            << QByteArray(R"({"data":[{"opposite_account_detail":{"country_code":"+91"}}]})")
            << "data[0].opposite_account_detail.countryCode"
            << "null";
        // Hexadecimal texts count as numbers: 0x10 is 1 * 16 + 0, so 16 is written. The voucher
        // number row after it goes the other way, turning the number 101 into the text "101".
        QTest::newRow("row amount hex text")
            << QByteArray(R"({"data":[{"amount":"0x10"}]})") << "data[0].amount"
            << "16";
        QTest::newRow("row text from number")
            << QByteArray(R"({"data":[{"voucher_number":101}]})") << "data[0].voucher_number"
            << R"("101")";
    }

    // A refusal comes back from readAt as an ordinary text, so values, missing keys and failures
    // share the one expected column and the slot needs no handling of exceptions.
    void cashBook() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, path);
        QFETCH(QString, written);
        QCOMPARE(readAt<CashBankReportEntity>(answer, path), written);
    }

    void journal_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("written");
        // Journal totals fall back to 0 where the cash and bank book gives null. The answer holds
        // nothing but a status, so the 0 can come just from the model's own default.
        QTest::newRow("missing totals are 0") << QByteArray(R"({"status":1})") << "total_debit"
                                              << "0";
        QTest::newRow("missing credit total is 0")
            << QByteArray(R"({"status":1})") << "total_credit"
            << "0";
        // The text "250" is written as the integer 250, without a decimal point. The same input
        // serves the next row, whose null credit must become 0, so that the two sides of a line
        // are seen to be read independently.
        QTest::newRow("line debit text")
            << QByteArray(R"({"data":[{"items":[{"debit_amount":"250","credit_amount":null}]}]})")
            << "data[0].items[0].debit_amount"
            << "250";
        QTest::newRow("line credit null is 0")
            << QByteArray(R"({"data":[{"items":[{"debit_amount":"250","credit_amount":null}]}]})")
            << "data[0].items[0].credit_amount"
            << "0";
        // A word that is no number falls back to 0 like a null, instead of failing the answer. A
        // reader of this model therefore cannot tell an unreadable amount from a real 0.
        QTest::newRow("line word is 0")
            << QByteArray(R"({"data":[{"items":[{"debit_amount":"n/a"}]}]})")
            << "data[0].items[0].debit_amount"
            << "0";
        QTest::newRow("voucher total decimal")
            << QByteArray(R"({"data":[{"total_debit":1250.5}]})") << "data[0].total_debit"
            << "1250.5";
        // Nested values keep their missing state even though the amounts do not: a voucher without
        // items and an item without an account write no key, neither [] nor null.
        QTest::newRow("items missing not written")
            << QByteArray(R"({"data":[{"id":4}]})") << "data[0].items"
            << "absent";
        QTest::newRow("account missing not written")
            << QByteArray(R"({"data":[{"items":[{"account_name":"Cash"}]}]})")
            << "data[0].items[0].account_detail"
            << "absent";
        QTest::newRow("snake case country code")
            << QByteArray(R"({"data":[{"items":[{"account_detail":{"country_code":"+91"}}]}]})")
            << "data[0].items[0].account_detail.country_code"
            << R"("+91")";
        // The path in the failure is built up level by level. Here the row asks for "data", yet
        // the answer is data[0].items, the place of the refused value; the next row goes down four
        // levels to the account's id, which refuses the text "3".
        QTest::newRow("items object fails") << QByteArray(R"({"data":[{"items":{}}]})") << "data"
                                            << "fail data[0].items";
        QTest::newRow("account id text fails")
            << QByteArray(R"({"data":[{"items":[{"account_detail":{"id":"3"}}]}]})") << "data"
            << "fail data[0].items[0].account_detail.id";
    }

    void journal() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, path);
        QFETCH(QString, written);
        QCOMPARE(readAt<JournalReportEntity>(answer, path), written);
    }

    // These types have no JSON text form: toString names the type and says nothing of the fields.
    // The ledger line differs and writes its fields, which ledgerTextForms checks.
    void booksHaveNoTextForm() {
        QCOMPARE(CashBankReportEntity{}.toString(),
                 QStringLiteral("Instance of 'CashBankReportEntity'"));
        QCOMPARE(JournalReportItem{}.toString(), QStringLiteral("Instance of 'JournalReportItem'"));
    }

    void accountLedger_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("written");
        // Integers are read leniently in this ledger: the text "1" gives 1. The decimal 1.0 of the
        // next row is not rounded and not refused, it becomes null, although its value is whole.
        QTest::newRow("status text") << QByteArray(R"({"status":"1"})") << "status"
                                     << "1";
        QTest::newRow("status decimal") << QByteArray(R"({"status":1.0})") << "status"
                                        << "null";
        QTest::newRow("pages text") << QByteArray(R"({"total_pages":"4"})") << "total_pages"
                                    << "4";
        // This answer counts its pages under total_pages, the cash and bank book under total_page.
        // The singular key is ignored here and leaves null.
        QTest::newRow("singular page key ignored")
            << QByteArray(R"({"total_page":4})") << "total_pages"
            << "null";
        // The four opening rows share one rule: a text that is a number gives that number, while
        // an empty text, a word and a flag each give null. None of them fails the answer, and none
        // becomes 0 as in the journal.
        QTest::newRow("opening text")
            << QByteArray(R"({"data":[{"opening":"1500.75"}]})") << "data[0].opening"
            << "1500.75";
        QTest::newRow("opening empty")
            << QByteArray(R"({"data":[{"opening":""}]})") << "data[0].opening"
            << "null";
        QTest::newRow("opening word")
            << QByteArray(R"({"data":[{"opening":"N/A"}]})") << "data[0].opening"
            << "null";
        QTest::newRow("opening flag")
            << QByteArray(R"({"data":[{"opening":true}]})") << "data[0].opening"
            << "null";
        QTest::newRow("closing kept integer")
            << QByteArray(R"({"data":[{"closing":-250}]})") << "data[0].closing"
            << "-250";
        QTest::newRow("id text") << QByteArray(R"({"data":[{"id":" 12 "}]})") << "data[0].id"
                                 << "12";
        // Unlike the two books, which leave the key out, the ledger writes "data" as null when no
        // list was sent.
        QTest::newRow("no data written as null") << QByteArray(R"({"status":1})") << "data"
                                                 << "null";
        QTest::newRow("data object fails") << QByteArray(R"({"data":{}})") << "data"
                                           << "fail data";
    }

    void accountLedger() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, path);
        QFETCH(QString, written);
        QCOMPARE(readAt<AccountLedgerReportEntity>(answer, path), written);
    }

    void personalLedger_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("written");
        QTest::newRow("voucher id text")
            << QByteArray(R"({"data":[{"voucher_id":"42"}]})") << "data[0].voucher_id"
            << "42";
        // The voucher id follows a third integer rule: decimals are cut to their whole part. 42.0
        // gives 42, and the text "42.9" of the next row also gives 42 and not 43. The account
        // ledger's status gives null for a decimal.
        QTest::newRow("voucher id decimal")
            << QByteArray(R"({"data":[{"voucher_id":42.0}]})") << "data[0].voucher_id"
            << "42";
        QTest::newRow("voucher id decimal text")
            << QByteArray(R"({"data":[{"voucher_id":"42.9"}]})") << "data[0].voucher_id"
            << "42";
        QTest::newRow("voucher id empty")
            << QByteArray(R"({"data":[{"voucher_id":""}]})") << "data[0].voucher_id"
            << "null";
        QTest::newRow("voucher id blanks")
            << QByteArray(R"({"data":[{"voucher_id":"   "}]})") << "data[0].voucher_id"
            << "null";
        // NaN has no whole part to cut to, so no integer can be made of it and the read fails. An
        // empty or blank text, in the rows above, is treated as no value instead.
        QTest::newRow("voucher id NaN fails") << QByteArray(R"({"data":[{"id":"NaN"}]})") << "data"
                                              << "fail data[0].id";
        QTest::newRow("no data") << QByteArray(R"({"status":1})") << "data"
                                 << "null";
        QTest::newRow("no account") << QByteArray(R"({"status":1})") << "account"
                                    << "null";
        QTest::newRow("account list fails") << QByteArray(R"({"account":[]})") << "account"
                                            << "fail account";
        // The account comes back with the two keys it was given, in the same order and with no
        // nulls for the rest. The comparison is on compact JSON text, so an extra key would fail
        // the row.
        QTest::newRow("account written")
            << QByteArray(R"({"account":{"name":"Sanjay","city":"Pune"}})") << "account"
            << R"({"name":"Sanjay","city":"Pune"})";
        // The party is read but not written, since it serves displayName. The next row shows that
        // a party of the wrong kind is skipped and the line still read, while an account that is a
        // list fails the answer.
        QTest::newRow("party not written")
            << QByteArray(R"({"data":[{"cash_bank_account_detail":{"username":"Front Desk"}}]})")
            << "data[0].cash_bank_account_detail"
            << "absent";
        QTest::newRow("party as text ignored")
            << QByteArray(R"({"data":[{"name":"Sales","cash_bank_account_detail":"cash"}]})")
            << "data[0].name"
            << R"("Sales")";
    }

    void personalLedger() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, path);
        QFETCH(QString, written);
        QCOMPARE(readAt<PersonalLedgerReportEntity>(answer, path), written);
    }

    // The ledger's own reading of its lines against the table's, field by field, over lines of
    // every shape and lines in a row that repeat, change and drop their texts.
    void linesReadAsTheTableReadsThem_data() {
        // There is no column for an expected result: what the table reads is the expectation. A
        // row name such as "account refused" is thus a label, and a row passes whenever both
        // readers agree, be it on lines or on a refusal.
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("no data") << QByteArray(R"({"status":1})");
        QTest::newRow("data null") << QByteArray(R"({"data":null})");
        QTest::newRow("data empty") << QByteArray(R"({"data":[]})");
        QTest::newRow("data object fails") << QByteArray(R"({"data":{}})");
        QTest::newRow("data text fails") << QByteArray(R"({"data":"[]"})");
        QTest::newRow("data flag fails") << QByteArray(R"({"data":false})");
        // The first line {} is acceptable and the second is not, so the index in the message must
        // come from the position in the list. A reader that reported the first line, or none,
        // would differ from the table.
        QTest::newRow("line number fails") << QByteArray(R"({"data":[{},5]})");
        QTest::newRow("line null fails") << QByteArray(R"({"data":[{"name":"A"},null]})");
        QTest::newRow("line list fails") << QByteArray(R"({"data":[[]]})");
        QTest::newRow("every field absent") << QByteArray(R"({"data":[{}]})");
        QTest::newRow("every field null")
            << QByteArray(R"({"data":[{"date":null,"name":null,"voucher_type":null,)"
                          R"("voucher_no":null,"voucher_id":null,"id":null,"debit":null,)"
                          R"("credit":null,"balance":null,"cash_bank_account_detail":null}]})");
        QTest::newRow("every field a whole number")
            << QByteArray(R"({"data":[{"date":20240315,"name":7,"voucher_type":-1,)"
                          R"("voucher_no":0,"voucher_id":42,"id":-9,"debit":1180,"credit":0,)"
                          R"("balance":-1180,"cash_bank_account_detail":3}]})");
        // The values are picked for where two readers could part: -0.0, whose sign shown() keeps,
        // 0.1, which has no exact binary form, 42.9 and -3.7, which lose their fraction in an id,
        // and 1e21 in the place of a text.
        QTest::newRow("every field a decimal")
            << QByteArray(R"({"data":[{"date":15.5,"name":1e21,"voucher_type":-0.0,)"
                          R"("voucher_no":0.1,"voucher_id":42.9,"id":-3.7,"debit":1180.5,)"
                          R"("credit":-0.0,"balance":1e300,"cash_bank_account_detail":2.5}]})");
        // 18446744073709551615 is the largest unsigned 64-bit value, about twice what the qint64
        // ids can hold, and 1e300 is far beyond both. The two readers must deal with the overflow
        // alike.
        QTest::newRow("numbers past the signed range")
            << QByteArray(R"({"data":[{"name":18446744073709551615,)"
                          R"("voucher_id":18446744073709551615,"id":1e300,)"
                          R"("debit":18446744073709551615,"credit":-1e300}]})");
        QTest::newRow("every field a text")
            << QByteArray(R"({"data":[{"date":"15-03-2024","name":"Ravi Traders",)"
                          R"("voucher_type":"Sales Invoice","voucher_no":"INV-1",)"
                          R"("voucher_id":"42","id":" 7 ","debit":"1180.50","credit":"0",)"
                          R"("balance":"-1180.5","cash_bank_account_detail":"cash"}]})");
        QTest::newRow("texts that are no numbers")
            << QByteArray(R"({"data":[{"voucher_id":"","id":"abc","debit":"1,180",)"
                          R"("credit":"  ","balance":"12abc"}]})");
        QTest::newRow("number texts of other forms")
            << QByteArray(R"({"data":[{"voucher_id":"42.9","id":"-3.7e1","debit":"1e2",)"
                          R"("credit":"0x10","balance":"-0"}]})");
        // The names are raw bytes of the literal inside a QByteArray. Saving this file in an
        // encoding other than UTF-8 would change the answer being read.
        QTest::newRow("empty and unicode texts")
            << QByteArray(R"({"data":[{"date":"","name":"Sañjay ₹ Traders",)"
                          R"("voucher_type":"  ","voucher_no":"बिल-1"}]})");
        QTest::newRow("every field a flag")
            << QByteArray(R"({"data":[{"date":true,"name":false,"voucher_type":true,)"
                          R"("voucher_no":false,"voucher_id":true,"id":false,"debit":true,)"
                          R"("credit":false,"balance":true,"cash_bank_account_detail":true}]})");
        QTest::newRow("every field an object")
            << QByteArray(R"({"data":[{"date":{},"name":{"a":1},"voucher_type":{"b":"c"},)"
                          R"("voucher_no":{},"voucher_id":{},"id":{"id":1},"debit":{},)"
                          R"("credit":{"x":2},"balance":{},"cash_bank_account_detail":{}}]})");
        QTest::newRow("every field a list")
            << QByteArray(R"({"data":[{"date":[],"name":[1,"a"],"voucher_type":[null],)"
                          R"("voucher_no":[],"voucher_id":[1],"id":[],"debit":[1180],)"
                          R"("credit":[],"balance":["1"],"cash_bank_account_detail":[{}]}]})");
        // The keys differ from real ones by case, by an added letter or by being cut short, as
        // voucher, voucher_ids, ID and i. Just "date" is a key of the line. A reader that matched
        // by first letters or by length would pick up a wrong value here.
        QTest::newRow("unknown keys and near keys")
            << QByteArray(R"({"data":[{"Date":"x","names":"y","voucher":"z","voucher_ids":1,)"
                          R"("idx":2,"debits":3,"credits":4,"balances":5,"ID":6,"i":7,)"
                          R"("cash_bank_account":{"username":"Asha"},"date":"01-04-2024"}]})");
        // Each reader is given the same text and parses it the same way. What a repeated key comes
        // to is not stated here, just that both readers settle on the same name, debit, id and
        // party.
        QTest::newRow("keys twice") << QByteArray(
            R"({"data":[{"name":"First","debit":1,"name":"Second",)"
            R"("debit":"2.5","id":"9","id":null,"cash_bank_account_detail":)"
            R"({"username":"Asha"},"cash_bank_account_detail":{"username":"Ravi"}}]})");
        QTest::newRow("account with its profile")
            << QByteArray(R"({"data":[{"name":"Sales","cash_bank_account_detail":{"id":3,)"
                          R"("company_name":"Old","username":"Desk","profile_data":)"
                          R"({"company_name":"HDFC Bank"}}}]})");
        QTest::newRow("account refused")
            << QByteArray(R"({"data":[{"name":"A"},{"cash_bank_account_detail":{"id":"abc"}}]})");
        QTest::newRow("id NaN refused") << QByteArray(R"({"data":[{"name":"A"},{"id":"NaN"}]})");
        QTest::newRow("voucher id Infinity refused")
            << QByteArray(R"({"data":[{"voucher_id":"-Infinity"}]})");
        // Six lines follow each other so that a reader carrying a text over from the line before
        // would show it: the name is repeated, then null, then missing, then back, then changed in
        // case alone. The date turns into the number 15 for one line and the voucher number ends
        // as an empty text.
        QTest::newRow("texts repeated, changed and dropped from line to line")
            << QByteArray(R"({"data":[{"date":"15-03-2024","name":"Ravi","voucher_no":"A"},)"
                          R"({"date":"15-03-2024","name":"Ravi","voucher_no":"A"},)"
                          R"({"date":15,"name":null,"voucher_no":"B"},)"
                          R"({"date":"15-03-2024","voucher_no":"A"},)"
                          R"({"date":"16-03-2024","name":"Ravi","voucher_no":""},)"
                          R"({"date":"16-03-2024","name":"ravi","voucher_no":""}]})");
        // No line has all keys and no two share an order, so a reader that expects the next key at
        // a fixed place has to fall back without losing a value or taking one from the line
        // before.
        QTest::newRow("lines with their keys in other orders") << QByteArray(
            R"({"data":[{"debit":1,"credit":2,"balance":3,"id":4},)"
            R"({"id":5,"balance":"6","credit":7.5,"debit":null},)"
            R"({"cash_bank_account_detail":{"company_name":"Cash"},"voucher_id":8}]})");
    }

    void linesReadAsTheTableReadsThem() {
        QFETCH(QByteArray, answer);
        // When two string lists differ, Qt Test reports the first index at which they do and the
        // values there. The "[line] field" prefix from linesOf then names the field to look at.
        QCOMPARE(linesOf<PersonalLedgerReportEntity>(answer),
                 linesOf<account_books_test::TableReadLines>(answer));
    }

    void displayName_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("shown");
        // The party repeats the line's own name in another case, so it is not added. The
        // comparison ignores case, while the name is shown as the line spells it.
        QTest::newRow("same name other case")
            << QByteArray(
                   R"({"name":"Main Cash","cash_bank_account_detail":{"company_name":"MAIN CASH"}})")
            << "Main Cash";
        // An empty company name counts as missing and the user name takes its place. The party's
        // text is trimmed: " Front Desk " gives "Sales - Front Desk". The line's own name is not,
        // see the last row.
        QTest::newRow("user name when no company")
            << QByteArray(R"({"name":"Sales","cash_bank_account_detail":{"company_name":"",)"
                          R"("username":" Front Desk "}})")
            << "Sales - Front Desk";
        // The company name inside profile_data wins over the one beside it, so "Old" is not shown.
        // With the rows around it, the choice runs from the profile's company to the account's
        // own, then the user name, then the name key.
        QTest::newRow("company of the profile")
            << QByteArray(R"({"name":"Sales","cash_bank_account_detail":{"company_name":"Old",)"
                          R"("profile_data":{"company_name":"HDFC Bank"}}})")
            << "Sales - HDFC Bank";
        QTest::newRow("name key when no user name")
            << QByteArray(R"({"name":"Receipt","cash_bank_account_detail":{"name":"Petty Cash"}})")
            << "Receipt - Petty Cash";
        QTest::newRow("no name no account") << QByteArray("{}") << "No Name";
        QTest::newRow("party no object")
            << QByteArray(R"({"name":"Sales","cash_bank_account_detail":[1]})") << "Sales";
        // The two blanks before the dash are meant: " Sales " keeps its trailing blank, and the
        // separator " - " brings its own.
        QTest::newRow("name kept untrimmed")
            << QByteArray(R"({"name":" Sales ","cash_bank_account_detail":{"username":"Asha"}})")
            << " Sales  - Asha";
    }

    // The fetched variable `shown` hides the shown() helpers inside this slot. The row's text is a
    // single line and goes straight to PersonalLedgerData, without the answer around it.
    void displayName() {
        QFETCH(QByteArray, line);
        QFETCH(QString, shown);
        QCOMPARE(PersonalLedgerData::fromJson(model_test::object(line)).displayName(), shown);
    }

    void ledgerTextForms() {
        // The line is given a party and no id. In its text form the party must be missing and the
        // id must stand as null in its place. The balance shows that the value read is written,
        // not the text sent: "1500.50" becomes 1500.5. Key order counts, as whole texts are
        // compared.
        const auto line = PersonalLedgerData::fromJson(model_test::object(
            R"({"date":"05-03-2026","name":"Sales","voucher_type":"Sales Invoice",)"
            R"("voucher_no":"S-12","voucher_id":42,"debit":1500,"credit":0,"balance":"1500.50",)"
            R"("cash_bank_account_detail":{"username":"Front Desk"}})"));
        QCOMPARE(
            line.toString(),
            QStringLiteral(R"({"date":"05-03-2026","name":"Sales","voucher_type":"Sales Invoice",)"
                           R"("voucher_no":"S-12","voucher_id":42,"id":null,"debit":1500,)"
                           R"("credit":0,"balance":1500.5})"));
        QCOMPARE(AccountInfo{}.toString(), QStringLiteral("Instance of 'AccountInfo'"));
    }
};

// The class carries Q_OBJECT and is declared in a .cpp, so the moc output has to be included after
// it; without that include the class's meta-object code is not compiled and the slots cannot be
// found.
VELKORA_TEST(AccountBooksTest)
#include "tst_account_books.moc"

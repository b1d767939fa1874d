// The stand-in's quick entries: kept in paise against the business's own cash or bank account,
// listed newest first in pages of 10 with search, date and account filters, changed and
// deleted; an account of no cash or bank kind, a wrong type, amount or date is refused.
#include "support/test_registry.h"

#include "answer_helpers.h"
#include "signed_in_standin.h"

#include "corvane/widget/screen/account/models/quick_entry_entity.h"

#include <QTest>

using corvane::QuickEntryData;
using corvane::QuickEntryEntity;
using platform::json::JsonArray;
using platform::json::JsonObject;
using standintest::SignedInStandin;
using standintest::statusOf;

namespace {

// The constructor signs in and saves one customer, so a test starts with a party its entries can
// name. Signing in comes first, because the customer is posted through the signed-in client.
struct QuickEntryFixture : SignedInStandin {
    QuickEntryFixture() {
        signIn(QStringLiteral("9123456791"));
        const JsonObject customer = post("customer_add_update", {{"name", "Asha Rao"}});
        party = customer.at("customer").as_object().at("id").to_number<qint64>();
    }

    // The party every entry names: the other side of the entry in the books.
    qint64 party = 0;

    // The body is optional, so a list can be asked for without filters.
    JsonObject post(const char* endpoint, JsonObject body = {}) {
        return client->post(QString::fromLatin1(endpoint), body);
    }
    // The business's first cash or bank account (its Cash account).
    qint64 cashAccount() {
        const JsonObject accounts = post("customer_list", {{"type", "cash_bank"}});
        return accounts.at("data").as_array().at(0).as_object().at("id").to_number<qint64>();
    }
    // Builds the body of a valid entry, with ids and amounts as text. The party stays empty here
    // because a static method cannot reach the fixture's customer; named() fills it in. The day
    // stays "Sunday", which fits the default date, whatever other date is passed.
    static JsonObject entry(qint64 account, const char* amount, const char* date = "2025-04-06",
                            const char* remark = "Advance", const char* type = "Receipt") {
        return JsonObject{{"cash_bank_account_id", std::to_string(account)},
                          {"payment_receipt_type", type},
                          {"party_user_id", ""},
                          {"voucher_date", date},
                          {"voucher_day", "Sunday"},
                          {"amount", amount},
                          {"remark", remark}};
    }
    // The entry with its party.
    JsonObject named(JsonObject one) const {
        // The entry was passed by value, so the caller's own object keeps its empty party.
        one["party_user_id"] = std::to_string(party);
        return one;
    }
    // The endpoint takes a list of entries; this sends a list of one, so the answer's
    // quick_entry_id belongs to that entry.
    JsonObject add(const JsonObject& one) {
        return post("quick_entry_add", {{"entries", JsonArray{named(one)}}});
    }
    QuickEntryEntity list(JsonObject body = {}) {
        return QuickEntryEntity::fromJson(post("quick_entry_list", std::move(body)));
    }
};

} // namespace

class StandinQuickEntryTest : public QObject {
    Q_OBJECT
private slots:
    void entriesAreKeptInPaiseAndListedNewestFirst() {
        QuickEntryFixture f;
        const qint64 cash = f.cashAccount();
        QCOMPARE(statusOf(f.add(QuickEntryFixture::entry(cash, "250.50"))), 1);
        // An amount with one decimal: 0.1 rupees is 10 paise, not 1. The total is therefore 25050
        // + 10 = 25060 paise, which is answered as "250.60" with two decimals.
        QCOMPARE(statusOf(f.add(QuickEntryFixture::entry(cash, "0.1", "2025-04-07", "Tea"))), 1);
        const QuickEntryEntity page = f.list({{"page", "1"}});
        QCOMPARE(page.totalPage, std::optional<qint64>(1));
        QCOMPARE(page.totalAmount, std::optional<QString>(QStringLiteral("250.60")));
        // A missing list becomes an empty one, so the size check below fails cleanly and returns
        // before any row is read.
        const QList<QuickEntryData> rows = page.data.value_or(QList<QuickEntryData>{});
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).remark, std::optional<QString>(QStringLiteral("Tea")));
        QCOMPARE(rows.at(1).amount, std::optional<QString>(QStringLiteral("250.50")));
        QCOMPARE(rows.at(1).cashBankAccountId, std::optional<qint64>(cash));
        QCOMPARE(rows.at(1).cashBankAccountName, std::optional<QString>(QStringLiteral("Cash")));
        QCOMPARE(rows.at(1).voucherDate, std::optional<QString>(QStringLiteral("2025-04-06")));
    }

    void filtersAndPages() {
        QuickEntryFixture f;
        const qint64 cash = f.cashAccount();
        // Entries 0 to 2 fall on 31 March and the other nine on 10 April; entry 5 alone is
        // "Diesel". The counts below follow from this split.
        for (int i = 0; i < 12; ++i)
            f.add(QuickEntryFixture::entry(cash, "10", i < 3 ? "2025-03-31" : "2025-04-10",
                                           i == 5 ? "Diesel" : "Misc"));
        // Twelve entries in pages of 10 make two pages, the second holding the remaining two.
        QCOMPARE(f.list({{"page", "1"}}).totalPage, std::optional<qint64>(2));
        QCOMPARE(f.list({{"page", "2"}}).data->size(), 2);
        // A lower-case part of the remark is enough to find "Diesel".
        QCOMPARE(f.list({{"search", "dies"}}).data->size(), 1);
        // 12 entries less the 3 of March leave 9. The count covers the filtered entries, not the
        // whole book.
        QCOMPARE(f.list({{"start_date", "2025-04-01"}, {"end_date", "2025-04-30"}}).totalCount,
                 std::optional<qint64>(9));
        // An end date works without a start date, and it is inclusive: the three entries found lie
        // on the end date itself.
        QCOMPARE(f.list({{"end_date", "2025-03-31"}}).totalCount, std::optional<qint64>(3));
        // With no match the count is answered as 0 rather than left out.
        QCOMPARE(f.list({{"cash_bank_account_id", "1"}}).totalCount, std::optional<qint64>(0));
    }

    void updateAndDelete() {
        QuickEntryFixture f;
        const qint64 cash = f.cashAccount();
        const JsonObject added = f.add(QuickEntryFixture::entry(cash, "99"));
        const std::string id = std::to_string(added.at("quick_entry_id").to_number<qint64>());
        // Amount, remark and type all differ from the added entry, so the update has to replace
        // the type too, not just the figures.
        JsonObject changed =
            QuickEntryFixture::entry(cash, "120.25", "2025-04-06", "Changed", "Payment");
        // An update sends the same one-element list as an add; quick_entry_id tells which stored
        // entry it replaces.
        QCOMPARE(statusOf(f.post("quick_entry_update", {{"entries", JsonArray{f.named(changed)}},
                                                        {"quick_entry_id", id}})),
                 1);
        const QuickEntryData row = f.list().data->at(0);
        QCOMPARE(row.amount, std::optional<QString>(QStringLiteral("120.25")));
        QCOMPARE(row.paymentReceiptType, std::optional<QString>(QStringLiteral("Payment")));
        QCOMPARE(statusOf(f.post("quick_entry_delete", {{"quick_entry_id", id}})), 1);
        QVERIFY(f.list().data->isEmpty());
        // The entry is gone by now, so a second delete of the same id is refused like that of an
        // unknown one.
        QCOMPARE(statusOf(f.post("quick_entry_delete", {{"quick_entry_id", id}})), 0);
    }

    // A row's value names the field that the test below spoils. The last one, "date", is handled
    // by the final else there, so a new row needs a branch of its own before it.
    void badEntriesAreRefused_data() {
        QTest::addColumn<QString>("what");
        QTest::newRow("no cash or bank account") << "account";
        QTest::newRow("wrong type") << "type";
        QTest::newRow("zero amount") << "amount";
        QTest::newRow("no such day") << "date";
    }
    void badEntriesAreRefused() {
        QFETCH(QString, what);
        QuickEntryFixture f;
        const qint64 cash = f.cashAccount();
        // Starts from a valid entry and spoils a single field, so a refusal can be put down to
        // that field. The date used, 30 February, is well formed but does not exist.
        JsonObject one = QuickEntryFixture::entry(cash, "10");
        if (what == QLatin1String("account"))
            one["cash_bank_account_id"] = "424242";
        else if (what == QLatin1String("type"))
            one["payment_receipt_type"] = "Refund";
        else if (what == QLatin1String("amount"))
            one["amount"] = "0";
        else
            one["voucher_date"] = "2025-02-30";
        // A refusal has three parts: status 0, a message that is not empty, and nothing stored,
        // which the empty list proves.
        const JsonObject answer = f.add(one);
        QCOMPARE(statusOf(answer), 0);
        QVERIFY(!answer.at("message").as_string().empty());
        QVERIFY(f.list().data->isEmpty());
    }

    void anotherBusinessesEntryIsNotFound() {
        QuickEntryFixture f;
        const JsonObject added = f.add(QuickEntryFixture::entry(f.cashAccount(), "10"));
        const std::string id = std::to_string(added.at("quick_entry_id").to_number<qint64>());
        QuickEntryFixture other;
        // The fixture's constructor has already signed in with its usual number, so a second
        // sign-in is needed to post under a different one.
        other.signIn(QStringLiteral("9123456792"));
        QCOMPARE(statusOf(other.post("quick_entry_delete", {{"quick_entry_id", id}})), 0);
    }
};

// The .moc include after this is needed because a class with Q_OBJECT is defined in a .cpp file;
// without it the meta-object code would not be built in.
VELKORA_TEST(StandinQuickEntryTest)
#include "tst_standin_quick_entry.moc"

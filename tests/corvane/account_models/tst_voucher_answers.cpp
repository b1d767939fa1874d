// Realistic voucher answers: a sales list page (a party with a bank row, two lines), a cash list
// page and a journal detail, each read, written with its keys in order, and read back equal.
#include "corvane/models/model_support/model_test_support.h"
#include "corvane/widget/screen/account/models/accounting_entry_entity.h"
#include "support/test_registry.h"

#include <QTest>

namespace json = platform::json;
using corvane::AccountingEntryData;
using corvane::AccountingEntryEntity;
using modeltest::compact;
using modeltest::fixture;
using modeltest::keysOf;

namespace {

const QString kAnswerKeys = QStringLiteral(
    "status,message,total_page,current_page,total_count,total_taxable_amount,total_sgst_amount,"
    "total_cgst_amount,total_igst_amount,total_tax,total_amount,data");

const QString kVoucherKeys = QStringLiteral(
    "id,entry_number,date,party_name,total_amount,status,reference_number,notes,payment_type,"
    "is_check_round_off,round_off_amount,discount_amount,transportation_amount,"
    "final_total_amount,party_user_id,invoice_type,taxable_amount,sgst_amount,cgst_amount,"
    "igst_amount,total_tax,voucher_date,inv_number,inv_date,inv_date_show,remark,items,"
    "party_detail,invoice_url,invoice_download_url,effect_on,original_bill_date,"
    "original_bill_number,doc_date,doc_number,entry_type,payment_receipt_type,check_dd_number,"
    "check_dd_date,expense_account_id,expense_account_detail,vehicle_id");

// Reads the fixture, checks the written keys and that the written answer reads back the same.
AccountingEntryEntity readAndWriteBack(const char* name) {
    const AccountingEntryEntity answer = AccountingEntryEntity::fromJson(fixture(name));
    const json::JsonObject written = answer.toJson();
    [&] {
        QCOMPARE(keysOf(written), kAnswerKeys);
        for (const json::Json& voucher : written.at("data").as_array())
            QCOMPARE(keysOf(voucher.as_object()), kVoucherKeys);
        QCOMPARE(compact(AccountingEntryEntity::fromJson(written).toJson()), compact(written));
    }();
    return answer;
}

} // namespace

class VoucherAnswersTest final : public QObject {
    Q_OBJECT

private slots:
    void salesListPage() {
        const AccountingEntryEntity answer = readAndWriteBack("sales_list_page.json");
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(answer.status, std::optional<qint64>(1));
        QCOMPARE(answer.currentPage, std::optional<qint64>(1));
        QCOMPARE(*answer.totalCgstAmount, QStringLiteral("1372.88"));
        QCOMPARE(*answer.totalIgstAmount, QStringLiteral("0"));
        QCOMPARE(int(answer.data->size()), 1);
        const AccountingEntryData& sale = answer.data->front();
        QCOMPARE(sale.id, std::optional<qint64>(311));
        QCOMPARE(*sale.entryNumber, QStringLiteral("SI-0042"));
        QCOMPARE(*sale.invNumber, QStringLiteral("INV-88"));
        QCOMPARE(*sale.partyName, QStringLiteral("Patel Auto Parts"));
        QCOMPARE(*sale.totalAmount, QStringLiteral("900.00"));
        QCOMPARE(*sale.status, QStringLiteral("1"));
        QCOMPARE(sale.isCheckRoundOff, std::optional<qint64>(1));
        QCOMPARE(sale.discountAmount, std::optional<double>(0.0));
        QCOMPARE(sale.vehicleId, std::optional<qint64>(42));
        QCOMPARE(*sale.notes, QStringLiteral("Delivered with the car"));
        const auto& bank = sale.partyDetail->userBankDetail;
        QVERIFY(bank && bank->upiId && bank->upiId->is_array());
        QCOMPARE(int(sale.items->size()), 2);
        QCOMPARE(sale.items->at(0).typeId, std::optional<qint64>(17));
        QCOMPARE(sale.items->at(0).quantity, std::optional<double>(2.0));
        QCOMPARE(*sale.items->at(1).gstTax, QStringLiteral("18"));
        QCOMPARE(sale.items->at(1).typeId, std::optional<qint64>(3));
        QCOMPARE(sale.items->at(1).alreadyReturnedQuantity, std::optional<double>(0.0));
    }

    void cashListPage() {
        const AccountingEntryEntity answer = readAndWriteBack("cash_list_page.json");
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(answer.status, std::optional<qint64>(1));
        QCOMPARE(answer.totalPage, std::optional<qint64>(2));
        QCOMPARE(answer.totalCount, std::optional<qint64>(12));
        const AccountingEntryData& receipt = answer.data->at(0);
        QCOMPARE(*receipt.entryNumber, QStringLiteral("CV-7"));
        QCOMPARE(*receipt.date, QStringLiteral("06-03-2026"));
        QCOMPARE(*receipt.partyName, QStringLiteral("Ramesh Patel"));
        QCOMPARE(*receipt.totalAmount, QStringLiteral("2500"));
        QCOMPARE(receipt.partyUserId, std::optional<qint64>(57));
        QCOMPARE(receipt.partyDetail->id, std::optional<qint64>(57));
        QCOMPARE(*receipt.entryType, QStringLiteral("Cash in Hand"));
        QCOMPARE(*receipt.cashBankAccountName, QStringLiteral("Cash in Hand"));
        QCOMPARE(receipt.cashBankAccountId, std::optional<qint64>(4));
        const AccountingEntryData& payment = answer.data->at(1);
        QCOMPARE(*payment.partyName, QStringLiteral("Fuel Expenses"));
        QCOMPARE(payment.partyUserId, std::optional<qint64>(12));
        QVERIFY(!payment.expenseAccountId);
        QCOMPARE(payment.expenseAccountDetail->id, std::optional<qint64>(12));
        QCOMPARE(*payment.entryType, QStringLiteral("Payment"));
        QCOMPARE(*payment.checkDdNumber, QStringLiteral("004512"));
    }

    void journalDetail() {
        const AccountingEntryEntity answer = readAndWriteBack("journal_detail.json");
        if (QTest::currentTestFailed())
            return;
        const AccountingEntryData& journal = answer.data->front();
        QCOMPARE(*journal.partyName, QStringLiteral("Rent Expenses, HDFC Current Account"));
        QCOMPARE(*journal.totalAmount, QStringLiteral("15000.5"));
        QCOMPARE(int(journal.items->size()), 2);
        QCOMPARE(*journal.items->at(0).itemType, QStringLiteral("Dr"));
        QCOMPARE(journal.items->at(0).quantity, std::optional<double>(31.0));
        QCOMPARE(journal.items->at(1).rate, std::optional<double>(15000.5));
        QCOMPARE(journal.items->at(1).quantity, std::optional<double>(4.0));
        QVERIFY(!journal.items->at(1).isAccountValid);
    }

    void listWithoutData_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("written");
        QTest::newRow("absent") << R"({"status": 1})"
                                << "null";
        QTest::newRow("null") << R"({"status": 1, "data": null})"
                              << "null";
        QTest::newRow("empty") << R"({"status": 1, "data": []})"
                               << "[]";
    }

    void listWithoutData() {
        QFETCH(QString, input);
        QTEST(
            modeltest::writtenAt(AccountingEntryEntity::fromJson(modeltest::object(input)).toJson(),
                                 QStringLiteral("data")),
            "written");
    }

    void listFailures_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("path");
        QTest::newRow("data not a list") << R"({"data": {"id": 1}})"
                                         << "data";
        QTest::newRow("voucher not an object") << R"({"data": [{"id": 1}, "x"]})"
                                               << "data[1]";
        QTest::newRow("line account of the second voucher")
            << R"({"data": [{}, {"items": [{"account_detail": []}]}]})"
            << "data[1].items[0].account_detail";
        QTest::newRow("text status is read") << R"({"status": "1", "total_page": "x"})"
                                             << "<no error>";
    }

    void listFailures() {
        QFETCH(QString, input);
        QTEST(modeltest::failurePathOf<AccountingEntryEntity>(input), "path");
    }
};

VELKORA_TEST(VoucherAnswersTest)
#include "tst_voucher_answers.moc"

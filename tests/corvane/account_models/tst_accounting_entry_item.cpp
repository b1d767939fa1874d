// One voucher line: its type, its amount and account id taken from the journal keys, the
// editor's marks after a read, and the wire form the save requests send.
#include "corvane/account_models/shown_value.h"
#include "corvane/models/model_support/model_test_support.h"
#include "corvane/widget/screen/account/models/accounting_entry_item.h"
#include "support/test_registry.h"

#include <QTest>

namespace json = platform::json;
using accountmodeltest::kNone;
using accountmodeltest::shown;
using corvane::AccountingEntryItem;
using modeltest::object;

class AccountingEntryItemTest final : public QObject {
    Q_OBJECT

private slots:
    void lineFields_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("itemName");
        QTest::addColumn<QString>("itemType");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<bool>("accountValid");
        QTest::addColumn<bool>("amountValid");

        // The type.
        QTest::newRow("debit") << R"({"item_type": "debit"})" << kNone << "Dr" << kNone << kNone
                               << false << false;
        QTest::newRow("DR") << R"({"item_type": "DR"})" << kNone << "Dr" << kNone << kNone << false
                            << false;
        QTest::newRow("Credit") << R"({"item_type": "Credit"})" << kNone << "Cr" << kNone << kNone
                                << false << false;
        QTest::newRow("cr with its credit amount")
            << R"({"item_type": "cr", "credit_amount": "250.5"})" << kNone << "Cr"
            << "250.5" << kNone << false << true;
        QTest::newRow("goods unchanged")
            << R"({"item_type": "goods", "rate": 450})" << kNone << "goods"
            << "450.0" << kNone << false << true;
        QTest::newRow("other text unchanged") << R"({"item_type": "Service"})" << kNone << "Service"
                                              << kNone << kNone << false << false;
        QTest::newRow("entry type debit")
            << R"({"entry_type": "Debit", "debit_amount": 100})" << kNone << "Dr"
            << "100.0" << kNone << false << true;
        QTest::newRow("entry type anything else is a credit")
            << R"({"entry_type": "x", "credit_amount": 100})" << kNone << "Cr"
            << "100.0" << kNone << false << true;
        QTest::newRow("no type") << R"({"item_name": "Oil"})"
                                 << "Oil" << kNone << kNone << kNone << true << false;

        // The amount.
        QTest::newRow("rate wins over the debit amount")
            << R"({"rate": "5", "debit_amount": 9, "item_type": "Dr"})" << kNone << "Dr"
            << "5.0" << kNone << false << true;
        QTest::newRow("debit amount on a credit line is not the amount")
            << R"({"item_type": "Cr", "debit_amount": 9})" << kNone << "Cr" << kNone << kNone
            << false << false;
        QTest::newRow("zero amount is not valid")
            << R"({"item_type": "Dr", "debit_amount": 0})" << kNone << "Dr"
            << "0.0" << kNone << false << false;

        // The account.
        QTest::newRow("account id and name")
            << R"({"account_detail": {"id": 7, "name": "Cash", "username": "u"}})"
            << "Cash" << kNone << kNone << "7.0" << true << false;
        QTest::newRow("account id under account_id, user name")
            << R"({"account_detail": {"account_id": "12", "username": "Asha"}})"
            << "Asha" << kNone << kNone << "12.0" << true << false;
        QTest::newRow("empty id falls to account_id")
            << R"({"account_detail": {"id": "", "account_id": 3}})" << kNone << kNone << kNone
            << "3.0" << false << false;
        QTest::newRow("own quantity and name win")
            << R"({"quantity": "2.5", "item_name": "", "account_detail": {"id": 7, "name": "Cash"}})"
            << "" << kNone << kNone << "2.5" << false << false;
        QTest::newRow("returned quantity alias")
            << R"({"item_name": "Oil", "returned_qty": "1"})"
            << "Oil" << kNone << kNone << kNone << true << false;
    }

    void lineFields() {
        QFETCH(QString, input);
        const AccountingEntryItem line = AccountingEntryItem::fromJson(object(input));
        QTEST(shown(line.itemName), "itemName");
        QTEST(shown(line.itemType), "itemType");
        QTEST(shown(line.rate), "rate");
        QTEST(shown(line.quantity), "quantity");
        QTEST(line.isAccountValid, "accountValid");
        QTEST(line.isAmountValid, "amountValid");
        QVERIFY(!line.hasAccountError);
        QVERIFY(!line.hasAmountError);
    }

    void accountThatIsNoObject_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("path");
        QTest::newRow("without a name") << R"({"account_detail": "Cash"})"
                                        << "account_detail";
        QTest::newRow("with its own name") << R"({"item_name": "Cash", "account_detail": "Cash"})"
                                           << "<no error>";
        QTest::newRow("null account") << R"({"account_detail": null})"
                                      << "<no error>";
    }

    void accountThatIsNoObject() {
        QFETCH(QString, input);
        QTEST(modeltest::failurePathOf<AccountingEntryItem>(input), "path");
    }

    void wireForm_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("written");

        QTest::newRow("no type id, no returned quantity")
            << R"({"item_name": "Oil", "quantity": 2, "rate": "450", "type_id": 0,)"
               R"( "gst_salb": 18, "item_type": "goods"})"
            << R"({"item_name":"Oil","hsn_code":null,"gst_tax":"18","quantity":2.0,"rate":450.0,)"
               R"("taxable_amount":null,"sgst_percentage":null,"cgst_percentage":null,)"
               R"("igst_percentage":null,"sgst_amount":null,"cgst_amount":null,"igst_amount":null,)"
               R"("total_amount":null,"item_type":"goods"})";
        QTest::newRow("type id and returned quantity")
            << R"({"item_name": "Oil", "type_id": "5", "already_returned_quantity": 1,)"
               R"( "taxable_amount": "381.36", "sgst_percentage": 9, "total_amount": 450})"
            << R"({"item_name":"Oil","hsn_code":null,"gst_tax":null,"quantity":null,"rate":null,)"
               R"("already_returned_quantity":1.0,"taxable_amount":381.36,"sgst_percentage":9.0,)"
               R"("cgst_percentage":null,"igst_percentage":null,"sgst_amount":null,)"
               R"("cgst_amount":null,"igst_amount":null,"total_amount":450.0,"item_type":null,)"
               R"("type_id":5})";
        QTest::newRow("negative type id not sent") << R"({"type_id": -2})"
                                                   << R"({"item_name":null,"hsn_code":null,)"
                                                      R"("gst_tax":null,"quantity":null,)"
                                                      R"("rate":null,"taxable_amount":null,)"
                                                      R"("sgst_percentage":null,)"
                                                      R"("cgst_percentage":null,)"
                                                      R"("igst_percentage":null,)"
                                                      R"("sgst_amount":null,"cgst_amount":null,)"
                                                      R"("igst_amount":null,"total_amount":null,)"
                                                      R"("item_type":null})";
    }

    void wireForm() {
        QFETCH(QString, input);
        QTEST(modeltest::compact(AccountingEntryItem::fromJson(object(input)).toJson()), "written");
    }

    // A line built in code keeps the marks its builder gave it; they are never sent.
    void builtLineKeepsItsMarks() {
        AccountingEntryItem line{.itemType = QStringLiteral("Dr")};
        line.hasAccountError = true;
        line.hasAmountError = true;
        const json::JsonObject written = line.toJson();
        QVERIFY(!json::find(written, "has_account_error"));
        const AccountingEntryItem copy = AccountingEntryItem::fromJson(written);
        QVERIFY(!copy.hasAccountError);
        QCOMPARE(*copy.itemType, QStringLiteral("Dr"));
    }
};

VELKORA_TEST(AccountingEntryItemTest)
#include "tst_accounting_entry_item.moc"

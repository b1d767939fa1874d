// The voucher setting entry: a voucher kind resolved to its numbering setting (the first rule
// that applies decides), the setting types that name the same voucher, and the settings page
// opened with its arguments, the caller told when it closes.
#include "voucher_numbering_metatypes.h"

#include "support/test_registry.h"

#include "corvane/logout/app_window_fixture.h"

#include "corvane/utils/app_navigation.h"
#include "corvane/utils/helper/voucher_setting_entry_helper.h"
#include "platform/async/fire_and_forget.h"

#include <QLabel>
#include <QTest>

using corvane::VoucherSettingEntryConfig;
using corvane::VoucherSettingEntryHelper;

Q_DECLARE_METATYPE(std::optional<bool>)

namespace {

using Opt = std::optional<QString>;
using OptBool = std::optional<bool>;

} // namespace

class VoucherSettingEntryTest : public QObject {
    Q_OBJECT
private slots:
    void config_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<OptBool>("withStock");
        QTest::addColumn<Opt>("payment");
        QTest::addColumn<Opt>("setting");
        QTest::addColumn<QString>("expected"); // entry|setting|title, or "" for none
        const OptBool none;
        const Opt no;
        const QString salesRow = u"Sales|sales_invoice|Sales Invoice Voucher Setting"_qs;
        const QString purchaseRow =
            u"Purchase|purchase_voucher|Purchase Invoice Voucher Setting"_qs;
        const QString estimateRow =
            u"Estimate/Sales Order|sales_order_performa_eastimate|Estimate/Sales Order Voucher "
            "Setting"_qs;
        const QString cashRow = u"Cash|cash_voucher|Cash Voucher Setting"_qs;
        const QString bankRow = u"Bank|bank_voucher|Bank Voucher Setting"_qs;
        QTest::newRow("estimate setting beats the sales entry")
            << "Estimate/Sales Order" << none << no << Opt(u"sales_order_performa_eastimate"_qs)
            << estimateRow;
        QTest::newRow("purchase order setting beats the purchase entry")
            << "Purchase Order" << none << no << Opt(u" purchase_order "_qs)
            << u"Purchase Order|purchase_order|Purchase Order Voucher Setting"_qs;
        QTest::newRow("sales by setting")
            << "x" << none << no << Opt(u"sales_invoice"_qs) << salesRow;
        QTest::newRow("sales by entry") << " SALES " << none << no << no << salesRow;
        QTest::newRow("entry containing sales") << "Estimate Sales" << none << no << no << salesRow;
        QTest::newRow("purchase invoice setting")
            << "x" << none << no << Opt(u"purchase_invoice"_qs) << purchaseRow;
        QTest::newRow("entry containing purchase")
            << "Purchase Order" << none << no << no << purchaseRow;
        QTest::newRow("cash by entry") << "Cash" << none << no << no << cashRow;
        QTest::newRow("bank by setting") << "x" << none << no << Opt(u"bank_voucher"_qs) << bankRow;
        QTest::newRow("CashBank, cash payment")
            << "CashBank" << none << Opt(u"Cash"_qs) << Opt(u"cash_voucher"_qs) << cashRow;
        QTest::newRow("CashBank, cash payment, no setting")
            << "CashBank" << none << Opt(u"CASH"_qs) << no << cashRow;
        QTest::newRow("CashBank, other payment")
            << "CashBank" << none << Opt(u"UPI"_qs) << no << bankRow;
        QTest::newRow("CashBank, no payment") << "cashbank" << none << no << no << bankRow;
        QTest::newRow("journal") << "Journal" << none << no << no
                                 << u"Journal|journal_voucher|Journal Voucher Setting"_qs;
        QTest::newRow("gst expense by word")
            << "Gst Expenses" << none << no << no
            << u"GstExpense|gst_expense_voucher|GST Expenses Voucher Setting"_qs;
        QTest::newRow("credit with stock")
            << "Credit Note" << OptBool(true) << no << no
            << u"CreditNoteWithStock|credit_note_with_stock|Credit Note With Stock Voucher "
               "Setting"_qs;
        QTest::newRow("credit, stock unknown")
            << "credit" << none << no << no
            << u"CreditNoteWithoutStock|credit_note_without_stock|Credit Note Without Stock "
               "Voucher Setting"_qs;
        QTest::newRow("credit entry with stock comes before the without-stock setting")
            << "Credit" << OptBool(true) << no << Opt(u"credit_note_without_stock"_qs)
            << u"CreditNoteWithStock|credit_note_with_stock|Credit Note With Stock Voucher "
               "Setting"_qs;
        QTest::newRow("without-stock setting, no credit entry")
            << "Note" << OptBool(true) << no << Opt(u"credit_note_without_stock"_qs)
            << u"CreditNoteWithoutStock|credit_note_without_stock|Credit Note Without Stock "
               "Voucher Setting"_qs;
        QTest::newRow("debit with stock")
            << "DebitNote" << OptBool(true) << no << no
            << u"DebitNoteWithStock|debit_note_with_stock|Debit Note With Stock Voucher "
               "Setting"_qs;
        QTest::newRow("debit without stock")
            << "DebitNote" << OptBool(false) << no << no
            << u"DebitNoteWithoutStock|debit_note_without_stock|Debit Note Without Stock "
               "Voucher Setting"_qs;
        QTest::newRow("estimate by word") << "My Estimate" << none << no << no << estimateRow;
        QTest::newRow("order by word") << "Work order" << none << no << no << estimateRow;
        QTest::newRow("expense with its own setting")
            << " Expense " << none << no << Opt(u"expense_voucher"_qs)
            << u"Expense|expense_voucher|Voucher Setting"_qs;
        QTest::newRow("unresolved with a known alias setting")
            << "Other" << none << no << Opt(u"gst_expenses"_qs)
            << u"Other|gst_expenses|GST Expenses Voucher Setting"_qs;
        QTest::newRow("unresolved, no setting") << "Expense" << none << no << no << "";
        QTest::newRow("unresolved, blank setting")
            << "Expense" << none << no << Opt(u"  "_qs) << "";
    }
    void config() {
        QFETCH(QString, entry);
        QFETCH(OptBool, withStock);
        QFETCH(Opt, payment);
        QFETCH(Opt, setting);
        QFETCH(QString, expected);
        const auto config =
            VoucherSettingEntryHelper::getConfig(entry, withStock, payment, setting);
        if (expected.isEmpty()) {
            QVERIFY(!config);
            return;
        }
        QVERIFY(config);
        QCOMPARE(config->entryType + u'|' + config->voucherType + u'|' + config->title, expected);
    }

    // The page title of an entry no rule names, by its setting type: a known type's or
    // alias's title, matched exactly, else the plain one.
    void titles_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("title");
        QTest::newRow("purchase_invoice") << "purchase_invoice"
                                          << "Purchase Invoice Voucher Setting";
        QTest::newRow("cash") << "cash"
                              << "Cash Voucher Setting";
        QTest::newRow("purchase_order") << "purchase_order"
                                        << "Purchase Order Voucher Setting";
        QTest::newRow("Cash: not the alias") << "Cash"
                                             << "Voucher Setting";
    }
    void titles() {
        QFETCH(QString, setting);
        QFETCH(QString, title);
        const auto config =
            VoucherSettingEntryHelper::getConfig(u"Other"_qs, std::nullopt, std::nullopt, setting);
        QVERIFY(config);
        QCOMPARE(config->title, title);
    }

    void typeMatch_data() {
        QTest::addColumn<Opt>("setting");
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<bool>("match");
        QTest::newRow("missing setting type") << Opt() << "cash" << false;
        QTest::newRow("same, blanks and case")
            << Opt(u" Sales_Invoice "_qs) << "sales_invoice" << true;
        QTest::newRow("cash with blanks -> cash_voucher")
            << Opt(u" Cash "_qs) << "cash_voucher" << true;
        QTest::newRow("cash_voucher -> cash") << Opt(u"cash_voucher"_qs) << "cash" << true;
        QTest::newRow("purchase_invoice -> purchase_voucher")
            << Opt(u"purchase_invoice"_qs) << "purchase_voucher" << true;
        QTest::newRow("purchase_voucher -> purchase_invoice")
            << Opt(u"purchase_voucher"_qs) << "purchase_invoice" << true;
        QTest::newRow("bank both ways") << Opt(u"bank"_qs) << "bank_voucher" << true;
        QTest::newRow("journal both ways") << Opt(u"journal_voucher"_qs) << "journal" << true;
        QTest::newRow("gst expenses") << Opt(u"gst_expenses"_qs) << "gst_expense_voucher" << true;
        QTest::newRow("gst expenses reversed")
            << Opt(u"gst_expense_voucher"_qs) << "gst_expenses" << true;
        QTest::newRow("sales is no estimate")
            << Opt(u"sales_invoice"_qs) << "sales_order_performa_eastimate" << false;
        QTest::newRow("cash is no bank") << Opt(u"cash"_qs) << "bank" << false;
    }
    void typeMatch() {
        QFETCH(Opt, setting);
        QFETCH(QString, wanted);
        QFETCH(bool, match);
        QCOMPARE(VoucherSettingEntryHelper::isVoucherTypeMatch(setting, wanted), match);
    }

    void openPushesTheSettingsPageAndReportsItsClose() {
        QList<QVariantMap> pushed;
        platform::nav::RouteEntry page;
        page.name = VoucherSettingEntryHelper::kRoute;
        page.page = [&pushed](const platform::nav::RouteSettings& settings) {
            pushed.append(settings.arguments.toMap());
            return new QLabel(settings.name);
        };
        logouttest::AppWindow app({page});
        QVERIFY(app.navigator.pushNamed(u"/"_qs));
        const auto config = *VoucherSettingEntryHelper::getConfig(u"Sales"_qs);
        int returned = 0;
        platform::async::fireAndForget(
            VoucherSettingEntryHelper::openVoucherSetting(config, [&returned] { ++returned; }));
        platform::async::fireAndForget(
            VoucherSettingEntryHelper::openVoucherSetting(config, [&returned] { ++returned; }));
        // A second copy of the page opens over the first.
        QTRY_COMPARE(pushed.size(), 2);
        const QVariantMap expected{{u"voucher_type"_qs, u"sales_invoice"_qs},
                                   {u"title"_qs, u"Sales Invoice Voucher Setting"_qs},
                                   {u"entry_type"_qs, u"Sales"_qs},
                                   {u"source"_qs, u"entry_form"_qs}};
        QCOMPARE(pushed.first(), expected);
        QCOMPARE(returned, 0);
        QVERIFY(corvane::AppNavigation::back());
        QTRY_COMPARE(returned, 1);
        QVERIFY(corvane::AppNavigation::back());
        QTRY_COMPARE(returned, 2);
    }
};

VELKORA_TEST(VoucherSettingEntryTest)
#include "tst_voucher_setting_entry.moc"

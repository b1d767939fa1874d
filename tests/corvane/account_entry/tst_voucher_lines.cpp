// A voucher's lines: the copy of the picked items into item lines (matched by item type and
// picker id), the lines a save sends, the journal's row fields and the removal of a row.
#include "corvane/account_entry/voucher_fixture.h"

#include "corvane/widget/screen/account/controllers/vouchers/journal_entry_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/sales_entry_controller.h"
#include "platform/json/text_forms.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using vouchertest::fixed;
using vouchertest::Fixture;
using vouchertest::money;

namespace {

// The lines as "name:type:id:taxable:total", in order.
QStringList linesOf(const GenericEntryController& c) {
    // A missing name or type shows as "?" and a missing id as -1, so a line that never got its id
    // cannot pass for one that did.
    QStringList out;
    for (const AccountingEntryItem& line : c.items.get()) {
        out << QStringLiteral("%1:%2:%3:%4:%5")
                   .arg(line.itemName.value_or("?"), line.itemType.value_or("?"))
                   .arg(line.typeId.value_or(-1))
                   .arg(fixed(line.taxableAmount), fixed(line.totalAmount));
    }
    return out;
}

} // namespace

// Qt Test runs each private slot as a case, and a slot ending in _data supplies the rows for the
// case it is named after. A case builds its own Fixture, so no voucher state carries over. The
// sales cases change the picker's lists and then read the voucher's lines without a sync call in
// between: adding or removing a pick must update the lines by itself. The journal cases fill the
// lines and row fields directly.
class VoucherLinesTest : public QObject {
    Q_OBJECT

private slots:
    // Both products share a name and a type, so the id alone tells their lines apart. Each line is
    // taxed at its own product's rate: 100 at 18 gives 118, 300 at 12 gives 336, and the voucher
    // total is 118 + 336 = 454.
    void twoProductsOfOneNameKeepTheirOwnLines() {
        Fixture f;
        const auto c = f.make<SalesEntryController>("Sales");
        c->invoiceType.set(QStringLiteral("GST"));
        auto& picker = *c->serviceSelectionController;
        // The maps are keyed by product id and filled before the products are added, so the rates
        // are there when the lines are made.
        picker.productGstTaxs.insert(4, "18");
        picker.productGstTaxs.insert(9, "12");
        picker.productIsGstOn.insert(4, false); // "Plus GST": GST on top
        picker.productIsGstOn.insert(9, false); // "Plus GST": GST on top
        picker.selectedVehicleProducts.add(vouchertest::product(4, "Oil Filter", 100));
        picker.selectedVehicleProducts.add(vouchertest::product(9, "Oil Filter", 300));
        QCOMPARE(linesOf(*c), (QStringList{"Oil Filter:goods:4:100.00:118.00",
                                           "Oil Filter:goods:9:300.00:336.00"}));
        QCOMPARE(c->totalAmount.get(), money("454"));
        // Removing one leaves the other's line.
        picker.selectedVehicleProducts.removeAt(0);
        // A match by name could have dropped the wrong line here; id 9 must survive with its
        // amounts unchanged.
        QCOMPARE(linesOf(*c), QStringList{"Oil Filter:goods:9:300.00:336.00"});
    }

    // Without GST the total equals the taxable amount, so the line left over reads 50.00 twice.
    void removedServiceLosesItsLine() {
        Fixture f;
        const auto c = f.make<SalesEntryController>("Sales");
        c->invoiceType.set(QStringLiteral("Without GST"));
        auto& picker = *c->serviceSelectionController;
        picker.selectedServices.add(vouchertest::service(1, "Wash", 100));
        picker.selectedServices.add(vouchertest::service(2, "Polish", 50));
        picker.selectedServices.removeAt(0);
        QCOMPARE(linesOf(*c), QStringList{"Polish:service:2:50.00:50.00"});
    }

    // Loading a stored voucher puts lines and picks in place one after the other, so for a while
    // they disagree. Between startPopulating and stopPopulating the lines are left as they are,
    // and the two are matched once at the end.
    void storedLinesMeetThePicksWhenPopulatingEnds() {
        Fixture f;
        const auto c = f.make<SalesEntryController>("Sales");
        c->invoiceType.set(QStringLiteral("Without GST"));
        auto& picker = *c->serviceSelectionController;
        AccountingEntryItem stored;
        stored.itemName = QStringLiteral("Wash");
        stored.itemType = QStringLiteral("service");
        AccountingEntryItem orphan;
        orphan.itemName = QStringLiteral("Old line");
        orphan.itemType = QStringLiteral("service");
        // No pick has id 77, so this line must be gone once populating ends.
        orphan.typeId = 77;
        c->startPopulating();
        c->items.assignAll({stored, orphan});
        picker.selectedServices.add(vouchertest::service(3, "Wash", 80));
        // Still the two assigned lines: the pick has neither appended a third nor pushed out the
        // orphan.
        QCOMPARE(c->items.size(), 2);
        c->stopPopulating();
        // The stored line without an id is matched by type and name and takes the pick's id.
        QCOMPARE(linesOf(*c), QStringList{"Wash:service:3:80.00:80.00"});
    }

    // The rate is taken from the first source that has one: chosen rate, typed text, voucher rate,
    // then "0". The HSN code is the item's own text, or else the voucher's. "-" means the entry is
    // not set at all, while an empty string means a field exists but holds no text; the "voucher
    // rate" row shows that such an empty field is passed over too.
    void textsOfALine_data() {
        QTest::addColumn<QString>("pickedRate");  // the picker's chosen rate, "-" none
        QTest::addColumn<QString>("typedRate");   // the rate field's text, "-" none
        QTest::addColumn<QString>("voucherRate"); // gstRate, "-" none
        QTest::addColumn<QString>("typedHsn");    // the item's HSN field, "-" none
        QTest::addColumn<QString>("gstTax");
        QTest::addColumn<QString>("hsn");
        QTest::newRow("chosen rate") << "18"
                                     << "12"
                                     << "5"
                                     << "9987"
                                     << "18"
                                     << "9987";
        QTest::newRow("typed rate") << "-"
                                    << "12"
                                    << "5"
                                    << "-"
                                    << "12"
                                    << "VHSN";
        QTest::newRow("voucher rate") << "-"
                                      << ""
                                      << "5"
                                      << ""
                                      << "5"
                                      << "VHSN";
        QTest::newRow("nothing: 0") << "-"
                                    << "-"
                                    << "-"
                                    << "-"
                                    << "0"
                                    << "VHSN";
    }
    void textsOfALine() {
        QFETCH(QString, pickedRate);
        QFETCH(QString, typedRate);
        QFETCH(QString, voucherRate);
        QFETCH(QString, typedHsn);
        QFETCH(QString, gstTax);
        QFETCH(QString, hsn);
        Fixture f;
        const auto c = f.make<SalesEntryController>("Sales");
        auto& picker = *c->serviceSelectionController;
        // Set for every row, so a line without its own code must come out as "VHSN".
        c->hsnCodeController->setText("VHSN");
        if (voucherRate != "-")
            c->gstRate.set(voucherRate);
        if (pickedRate != "-")
            picker.serviceGstTaxs.insert(1, pickedRate);
        if (typedRate != "-")
            picker.serviceGstTaxControllers.insert(
                1, std::make_shared<TextEditingController>(typedRate));
        if (typedHsn != "-")
            picker.serviceHsnControllers.insert(1,
                                                std::make_shared<TextEditingController>(typedHsn));
        // The pick is added last, with id 1 as in the maps above, so its line is built with every
        // source already in place.
        picker.selectedServices.add(vouchertest::service(1, "Wash", 100));
        // QCOMPARE leaves the function on failure, so at(0) below is not reached with an empty
        // list.
        QCOMPARE(c->items.size(), 1);
        QCOMPARE(c->items.at(0).gstTax, std::optional<QString>(gstTax));
        QCOMPARE(c->items.at(0).hsnCode, std::optional<QString>(hsn));
    }

    // The edited price and quantity replace the product's own: 12.5 * 1.5 = 18.75, and the list
    // price of 99 plays no part. Quantities may be fractional.
    void editedPriceAndQuantity() {
        Fixture f;
        const auto c = f.make<SalesEntryController>("Sales");
        c->invoiceType.set(QStringLiteral("Without GST"));
        auto& picker = *c->serviceSelectionController;
        picker.vehicleProductPriceControllers.insert(
            4, std::make_shared<TextEditingController>("12.5"));
        picker.vehicleProductQuantityControllers.insert(
            4, std::make_shared<platform::state::Rx<double>>(1.5));
        picker.selectedVehicleProducts.add(vouchertest::product(4, "Bolt", 99));
        // An emptied price field falls back to the list price.
        picker.priceControllers.insert(1, std::make_shared<TextEditingController>(""));
        picker.selectedServices.add(vouchertest::service(1, "Fit", 40));
        // New lines go after those already there.
        QCOMPARE(linesOf(*c),
                 (QStringList{"Bolt:goods:4:18.75:18.75", "Fit:service:1:40.00:40.00"}));
        // The line keeps quantity and unit rate apart, not just their product.
        QCOMPARE(c->items.at(0).quantity, std::optional<double>(1.5));
        QCOMPARE(c->items.at(0).rate, std::optional<double>(12.5));
    }

    // The rate is split evenly into SGST and CGST, and each half is rounded before the sum. For
    // Wash, 9% of 150.5 is 13.545, stored as 13.55, so the total is 150.5 + 13.55 + 13.55 = 177.6,
    // where 18% in one step would give 177.59. For Filter, 2 * 200 = 400, plus 24 twice, is 448.
    void linesForSave() {
        Fixture f;
        const auto c = f.make<SalesEntryController>("Sales");
        c->invoiceType.set(QStringLiteral("GST"));
        c->hsnCodeController->setText("9987");
        auto& picker = *c->serviceSelectionController;
        picker.serviceGstTaxs.insert(1, "18");
        picker.serviceIsGstOn.insert(1, false); // "Plus GST": GST on top
        picker.productGstTaxs.insert(4, "12");
        picker.productIsGstOn.insert(4, false); // "Plus GST": GST on top
        picker.vehicleProductQuantityControllers.insert(
            4, std::make_shared<platform::state::Rx<double>>(2));
        picker.selectedServices.add(vouchertest::service(1, "Wash", 150.5));
        picker.selectedVehicleProducts.add(vouchertest::product(4, "Filter", 200));
        const QList<AccountingEntryItem> lines = c->allItemsForSave();
        QStringList json;
        for (const AccountingEntryItem& line : lines)
            json << platform::json::compactJson(platform::json::Json(line.toJson()));
        // The comparison is on the text, so key order and the ".0" of whole numbers count as well
        // as the values. With no quantity field for the service, its quantity is 1.
        QCOMPARE(json.at(0),
                 QString("{\"item_name\":\"Wash\",\"hsn_code\":\"9987\",\"gst_tax\":\"18\","
                         "\"quantity\":1.0,\"rate\":150.5,\"taxable_amount\":150.5,"
                         "\"sgst_percentage\":9.0,\"cgst_percentage\":9.0,\"igst_percentage\":0.0,"
                         "\"sgst_amount\":13.55,\"cgst_amount\":13.55,\"igst_amount\":0.0,"
                         "\"total_amount\":177.6,\"item_type\":\"service\",\"type_id\":1}"));
        QCOMPARE(json.at(1),
                 QString("{\"item_name\":\"Filter\",\"hsn_code\":\"9987\",\"gst_tax\":\"12\","
                         "\"quantity\":2.0,\"rate\":200.0,\"taxable_amount\":400.0,"
                         "\"sgst_percentage\":6.0,\"cgst_percentage\":6.0,\"igst_percentage\":0.0,"
                         "\"sgst_amount\":24.0,\"cgst_amount\":24.0,\"igst_amount\":0.0,"
                         "\"total_amount\":448.0,\"item_type\":\"goods\",\"type_id\":4}"));
        // A new list: changing it leaves the voucher's lines alone.
        QCOMPARE(lines.size(), c->items.size());
    }

    // A row's field is created on the first request with the given text. A later request for that
    // row returns the same field and ignores the new text, so "Other" does not overwrite "Cash".
    // Debit and credit fields are kept apart: row 1 holds "500" in one and nothing in the other.
    void journalRowFields() {
        Fixture f;
        const auto c = f.make<JournalEntryController>("Journal");
        const auto first = c->getJournalPartyController(0, "Cash");
        QCOMPARE(first->text(), QString("Cash"));
        QCOMPARE(c->getJournalPartyController(0, "Other"), first);
        QCOMPARE(c->getJournalDebitController(1, "500")->text(), QString("500"));
        QCOMPARE(c->getJournalCreditController(1, "")->text(), QString());
    }

    // A row outside the list, past the end or negative, must change nothing.
    void deleteRow_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("names");    // the lines left
        QTest::addColumn<QStringList>("fieldsOf"); // the party fields' texts by key, in order
        QTest::newRow("first of three") << 0 << QStringList{"B", "C"} << QStringList{"B", "C"};
        QTest::newRow("middle") << 1 << QStringList{"A", "C"} << QStringList{"A", "C"};
        QTest::newRow("last") << 2 << QStringList{"A", "B"} << QStringList{"A", "B"};
        QTest::newRow("beyond the end")
            << 5 << QStringList{"A", "B", "C"} << QStringList{"A", "B", "C"};
        QTest::newRow("negative") << -1 << QStringList{"A", "B", "C"} << QStringList{"A", "B", "C"};
    }
    // Removing a row must close the gap in the lines and in all three field maps alike, or a later
    // row would show another row's texts. Removing row 0 from 0:A, 1:B, 2:C leaves 0:B, 1:C.
    void deleteRow() {
        QFETCH(int, row);
        QFETCH(QStringList, names);
        QFETCH(QStringList, fieldsOf);
        Fixture f;
        const auto c = f.make<JournalEntryController>("Journal");
        QList<AccountingEntryItem> lines;
        int k = 0;
        for (const char* name : {"A", "B", "C"}) {
            AccountingEntryItem line;
            line.itemName = QString::fromLatin1(name);
            line.itemType = k % 2 == 0 ? QStringLiteral("Dr") : QStringLiteral("Cr");
            line.rate = 10;
            lines << line;
            // All three fields of a row carry the line's name, so after the removal each text
            // shows which row it came from.
            c->getJournalPartyController(k, name);
            c->getJournalDebitController(k, name);
            c->getJournalCreditController(k, name);
            ++k;
        }
        c->items.assignAll(lines);
        // The lines have no type id, so the name "B" is what links this pick to row 1. Adding it
        // brings no fourth line: the out-of-range rows still expect just A, B and C.
        c->serviceSelectionController->selectedServices.add(vouchertest::service(8, "B", 10));
        c->deleteJournalItem(row);
        QStringList left;
        for (const AccountingEntryItem& line : c->items.get())
            left << line.itemName.value_or("?");
        QCOMPARE(left, names);
        for (const QMap<int, GenericEntryController::Field>* fields :
             {&c->journalPartyControllers, &c->journalDebitControllers,
              &c->journalCreditControllers}) {
            // The keys must run from 0 without a gap, for example 0, 1 after one removal. The
            // texts alone would not show a map left at 1:B, 2:C, since QMap iterates in key order
            // and gives B, C either way.
            QCOMPARE(fields->keys(), (QList<int>{0, 1, 2}.mid(0, fieldsOf.size())));
            QStringList texts;
            for (const GenericEntryController::Field& field : *fields)
                texts << field->text();
            QCOMPARE(texts, fieldsOf);
        }
        // The journal's picked entry of the removed name goes with it.
        QCOMPARE(c->serviceSelectionController->selectedServices.isEmpty(), row == 1);
    }
};

// Because Q_OBJECT is used in a source file, the moc output has to be included after the class;
// without it the class's meta-object code is undefined and linking fails.
VELKORA_TEST(VoucherLinesTest)
#include "tst_voucher_lines.moc"

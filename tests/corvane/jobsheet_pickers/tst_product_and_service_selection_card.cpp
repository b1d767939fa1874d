/*
 * Tests the job card's product section by driving a real controller and card together: setting
 * controller state and checking what is drawn, then clicking or typing and checking what is
 * written back. ItemCard sets up the login, the controller and the staged card, and finds the
 * card's parts by object name, so those names are part of what the tests rely on. The controller
 * is the shared state between the tests and the card, and changes to it need a settle() before the
 * widgets are looked at. CountingController adds a record of the name handler's calls, which the
 * test of the typing delay reads against a clock moved by hand.
 */
#include "support/test_registry.h"

#include "pickers_fixture.h"

#include "corvane/widget/border_text_field.h"
#include "corvane/widget/border_text_field_choice.h"
#include "corvane/widget/dropdown_popup.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/modern_suggestion_field.h"
#include "corvane/widget/screen/jobsheet/garage/ui/product_and_service_selection_card.h"
#include "corvane/widget/suggestion_overlay.h"
#include "platform/state/registry.h"

#include <QLabel>

using corvane::CustomerListData;
using corvane::CustomerListDataProductList;
using corvane::DashboardShopProductListItems;
using corvane::GenericJobsheetController;
using corvane::ProductAndServiceSelectionCard;
using pickerstest::click;
using pickerstest::one;
using pickerstest::settle;
using pickerstest::shown;

namespace {

// Records the calls the card makes to the name handler; everything else is the base's.
class CountingController final : public GenericJobsheetController {
public:
    QStringList namesTyped;
    // Records first and then passes the call on, so the base still sets the marks that the typing
    // test checks afterwards.
    void onProductNameChanged(const QString& text) override {
        namesTyped << text;
        GenericJobsheetController::onProductNameChanged(text);
    }
};

// An empty brand is left unset instead of being stored as an empty text, like a product that came
// without one.
CustomerListDataProductList owned(qint64 id, const QString& name, const QString& brand = {}) {
    CustomerListDataProductList p;
    p.productId = id;
    p.name = name;
    if (!brand.isEmpty())
        p.brandManufacturer = brand;
    return p;
}

// Returns an optional so that the result fits the Maybe columns and the controller's values
// directly. The id is optional too, for the row with a product that has none.
std::optional<DashboardShopProductListItems> item(std::optional<qint64> id, const QString& name,
                                                  const QString& manufacturer = {},
                                                  const QString& brandName = {}) {
    DashboardShopProductListItems p;
    p.id = id;
    p.name = name;
    if (!manufacturer.isEmpty())
        p.brandManufacturer = manufacturer;
    if (!brandName.isEmpty())
        p.brandName = brandName;
    return p;
}

using Maybe = std::optional<DashboardShopProductListItems>;
using OwnedList = QList<CustomerListDataProductList>;

// "id:name:brand" of each entry.
QStringList describe(const OwnedList& list) {
    // Missing parts stay visible: no id becomes -1 and no brand an empty end, as in "2:Washer:".
    // Name and brand go into one arg() call, so a percent sign in the name cannot be taken for the
    // next place marker.
    QStringList out;
    for (const auto& p : list)
        out << QStringLiteral("%1:%2:%3")
                   .arg(p.productId.value_or(-1))
                   .arg(p.name.value_or(QString()), p.brandManufacturer.value_or(QString()));
    return out;
}

// Puts the card on a stage with its controller for one test. The fixture is declared first and so
// is destroyed last, after the stage and the controller that were set up under its login.
struct ItemCard {
    jobsheettest::Fixture f;
    std::shared_ptr<CountingController> c;
    QPointer<ProductAndServiceSelectionCard> card;
    std::unique_ptr<pickerstest::Stage> stage;

    explicit ItemCard(const QString& coreBusiness = QStringLiteral("HOME APPLIANCES")) {
        f.login(QStringLiteral("shop"));
        // The controller goes through the registry rather than being made on its own, so code that
        // asks the registry for it gets the counting one.
        c = platform::state::Registry::instance().put<CountingController>(
            [] { return std::make_shared<CountingController>(); });
        c->loginType.set(QStringLiteral("shop"));
        c->coreBusiness.set(coreBusiness);
        // The card is a QPointer because this struct does not own it; should the widget be
        // deleted, the pointer turns null.
        card = new ProductAndServiceSelectionCard(c);
        stage = std::make_unique<pickerstest::Stage>(card);
    }
    // The stage is taken down before the controller reference is dropped, so the card does not
    // outlast the controller it was built on.
    ~ItemCard() {
        stage.reset();
        c.reset();
    }
    // Sets a whole new customer, replacing the products of an earlier one, and settles, so the
    // rows can be clicked right after the call.
    void customerWith(const OwnedList& products) {
        CustomerListData customer;
        customer.id = 5;
        customer.productList = products;
        c->selectedCustomer.set(customer);
        settle();
    }
    [[nodiscard]] QList<QPushButton*> rows() const {
        return shown<QPushButton>(card, QStringLiteral("productRow"));
    }
    // Returns null when no visible row has this id. The tests ask again before each click instead
    // of keeping the pointer, since a click changes the card.
    [[nodiscard]] QPushButton* row(qint64 id) const {
        for (QPushButton* r : rows()) {
            if (r->property("productId").toLongLong() == id)
                return r;
        }
        return nullptr;
    }
    // Null while the new-product form is open, which the tests use to tell the two states apart.
    [[nodiscard]] QPushButton* addButton() const {
        return one<QPushButton>(card, QStringLiteral("addNewProductButton"));
    }
    // Null when there are no products to list, as the box is not shown around an empty list.
    [[nodiscard]] QWidget* listBox() const {
        return one<QWidget>(card, QStringLiteral("productListBox"));
    }
    // The eight marks of the new-product form, in a fixed order.
    [[nodiscard]] QList<bool> marks() const {
        // Kept in one list so that a test can compare all of them at once with eight times false.
        return {c->productNameError().get(),
                c->productNameSuccess().get(),
                c->brandNameError().get(),
                c->brandNameSuccess().get(),
                c->skuCodeError.get(),
                c->skuCodeSuccess.get(),
                c->productDescriptionError.get(),
                c->productDescriptionSuccess.get()};
    }
};

} // namespace

class ProductAndServiceSelectionCardTest : public QObject {
    Q_OBJECT

private slots:
    // "loaded" and "chosen" are put in front of the customer's own products unless already listed.
    // The order is chosen, loaded, then the customer's, so chosen 7 and loaded 8 before products 1
    // and 2 give 7, 8, 1, 2.
    void displayedList_data() {
        QTest::addColumn<bool>("withCustomer");
        QTest::addColumn<OwnedList>("customerProducts");
        QTest::addColumn<Maybe>("loaded");
        QTest::addColumn<Maybe>("chosen");
        QTest::addColumn<QStringList>("expected");
        const OwnedList two{owned(1, "Fridge", "Cool Co"), owned(2, "Washer")};
        QTest::newRow("no customer, nothing chosen")
            << false << OwnedList{} << Maybe{} << Maybe{} << QStringList{};
        QTest::newRow("customer without products")
            << true << OwnedList{} << Maybe{} << Maybe{} << QStringList{};
        QTest::newRow("customer's products in order")
            << true << two << Maybe{} << Maybe{} << QStringList{"1:Fridge:Cool Co", "2:Washer:"};
        QTest::newRow("loaded product missing from the list goes first")
            << true << two << item(9, "Oven", "Bake Co") << item(9, "Oven", "Bake Co")
            << QStringList{"9:Oven:Bake Co", "1:Fridge:Cool Co", "2:Washer:"};
        // Both products are already among the customer's, so nothing is added and the customer's
        // order stays, even though the chosen one differs from the loaded one.
        QTest::newRow("listed product is not repeated")
            << true << two << item(2, "Washer") << item(1, "Fridge")
            << QStringList{"1:Fridge:Cool Co", "2:Washer:"};
        // The TV has a brand name but no manufacturer, and "Vision" must still appear as its
        // brand.
        QTest::newRow("chosen goes in front of loaded")
            << true << two << item(8, "Oven") << item(7, "TV", QString(), "Vision")
            << QStringList{"7:TV:Vision", "8:Oven:", "1:Fridge:Cool Co", "2:Washer:"};
        QTest::newRow("id 0 is not added")
            << true << OwnedList{} << Maybe{} << item(0, "Zero") << QStringList{};
        // Together with the row before, this covers the ids that are refused: 0, a missing one and
        // the negative -3. Only a positive id puts a product in front.
        QTest::newRow("no id is not added")
            << true << two << item(std::nullopt, "None") << item(-3, "Negative")
            << QStringList{"1:Fridge:Cool Co", "2:Washer:"};
    }
    void displayedList() {
        QFETCH(bool, withCustomer);
        QFETCH(OwnedList, customerProducts);
        QFETCH(Maybe, loaded);
        QFETCH(Maybe, chosen);
        QFETCH(QStringList, expected);
        ItemCard t;
        if (withCustomer)
            t.customerWith(customerProducts);
        t.c->loadedProduct.set(loaded);
        t.c->selectedProduct().set(chosen);
        settle();
        // The list is computed by a static function from the controller alone, so it is checked in
        // full here, and the drawn rows are then only counted against it.
        QCOMPARE(describe(ProductAndServiceSelectionCard::displayedProducts(*t.c)), expected);
        // The screen shows the same rows, and the button while the form is closed.
        QCOMPARE(t.rows().size(), expected.size());
        QVERIFY(t.addButton());
        QCOMPARE(t.listBox() != nullptr, !expected.isEmpty());
    }

    // Loaded and chosen are the same product, 9, so it must appear once, in front of the fridge,
    // making two rows. Only the chosen row has the edit button.
    void loadedProductIsShownChosen() {
        ItemCard t;
        t.customerWith({owned(1, "Fridge")});
        t.c->loadedProduct.set(item(9, "Oven", "Bake Co"));
        t.c->selectedProduct().set(item(9, "Oven", "Bake Co"));
        settle();
        const QList<QPushButton*> rows = t.rows();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.first()->property("productId").toLongLong(), 9);
        QVERIFY(rows.first()->property("chosen").toBool());
        QVERIFY(!rows.last()->property("chosen").toBool());
        QCOMPARE(shown<QWidget>(t.card, QStringLiteral("productRowEdit")).size(), 1);
        QCOMPARE(t.listBox()->property("borderState").toString(), QStringLiteral("selected"));
    }

    // Both conditions must hold: a shop login with a business outside the product flow draws
    // nothing, and neither does a garage login with one inside it.
    void drawnOnlyInTheProductFlow_data() {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("coreBusiness");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("shop, appliances") << "shop"
                                          << "HOME APPLIANCES" << true;
        QTest::newRow("shop, mobile repair") << "shop"
                                             << "MOBILE REPAIR SHOP" << true;
        QTest::newRow("shop, laundry") << "shop"
                                       << "LAUNDRY" << false;
        QTest::newRow("garage login") << "garage"
                                      << "HOME APPLIANCES" << false;
    }
    void drawnOnlyInTheProductFlow() {
        QFETCH(QString, login);
        QFETCH(QString, coreBusiness);
        QFETCH(bool, drawn);
        ItemCard t(coreBusiness);
        // ItemCard always starts as a shop, so the login is changed on the controller afterwards
        // and the card has to react to it.
        t.c->loginType.set(login);
        settle();
        QCOMPARE(t.addButton() != nullptr, drawn);
        QCOMPARE(one<QWidget>(t.card, QStringLiteral("serviceOptionField")) != nullptr, drawn);
        // The flow follows the core business as it changes.
        t.c->loginType.set(QStringLiteral("shop"));
        // A business used in none of the rows. It brings the section back for the laundry and
        // garage rows and must keep it for the other two.
        t.c->coreBusiness.set(QStringLiteral("SOLAR SERVICE"));
        settle();
        QVERIFY(t.addButton());
    }

    void serviceDropDown() {
        ItemCard t;
        corvane::SubCategoryServiceListData repair;
        repair.id = 3;
        repair.name = QStringLiteral("Repair");
        // A service without a name is still offered, as an entry with an empty text, so entries
        // and services keep the same positions.
        corvane::SubCategoryServiceListData unnamed;
        unnamed.id = 4;
        t.c->coreServiceList.assignAll({repair, unnamed});
        // The error and the two suggestion lists are filled beforehand, so the test can see which
        // of them a choice clears and which it leaves.
        t.c->serviceOptionError.set(true);
        t.c->productSuggestions().add(*item(1, "Fridge"));
        corvane::ProductBrand brand;
        brand.brandManufacturer = QStringLiteral("Cool Co");
        t.c->brandSuggestions.add(brand);
        t.c->productNameController().setText(QStringLiteral("Fridge"));
        settle();
        auto* field = one<corvane::BorderTextField>(t.card, QStringLiteral("serviceOptionField"));
        QVERIFY(field);
        QVERIFY(field->isError());
        QStringList names;
        for (const corvane::DropdownItem& entry : *field->choice()->items())
            names << entry.name;
        QCOMPARE(names, (QStringList{"Repair", ""}));

        // A value picked with the keys: chosen, success, no error.
        field->toggleDropdown();
        settle();
        QVERIFY(field->isDropdownOpen());
        // One step down and Return take the first entry, Repair with id 3.
        QTest::keyClick(field->dropdownPanel(), Qt::Key_Down);
        QTest::keyClick(field->dropdownPanel(), Qt::Key_Return);
        settle();
        QVERIFY(t.c->selectedCoreService.get());
        QCOMPARE(t.c->selectedCoreService.get()->id, std::optional<qint64>(3));
        QVERIFY(!t.c->serviceOptionError.get());
        QVERIFY(t.c->serviceOptionSuccess.get());
        // Choosing a service keeps the suggestions; they are dropped only when the choice is taken
        // away, as checked below.
        QCOMPARE(t.c->productSuggestions().size(), qsizetype(1));
        // The field is looked up again, so the selected value is read from the one now on screen.
        field = one<corvane::BorderTextField>(t.card, QStringLiteral("serviceOptionField"));
        QCOMPARE(field->choice()->selectedValue().toLongLong(), 3);

        // No value: both suggestion lists emptied, the product fields kept.
        t.card->onServiceChanged(std::nullopt);
        settle();
        QVERIFY(!t.c->selectedCoreService.get());
        QVERIFY(t.c->productSuggestions().isEmpty());
        QVERIFY(t.c->brandSuggestions.isEmpty());
        QCOMPARE(t.c->productNameController().text(), QStringLiteral("Fridge"));
    }

    void rowClicksAndTheForm() {
        ItemCard t;
        t.customerWith({owned(1, "Fridge", "Cool Co"), owned(2, "Washer")});
        t.c->productModelController.setText(QStringLiteral("M-1"));
        t.c->productDescriptionController.setText(QStringLiteral("Noisy"));
        // With products listed the name error belongs on the list's border and the add button
        // stays normal. With an empty list it moves to the button, which a later test covers.
        t.c->productNameError().set(true);
        settle();
        QCOMPARE(t.listBox()->property("borderState").toString(), QStringLiteral("error"));
        QCOMPARE(t.addButton()->property("borderState").toString(), QStringLiteral("normal"));

        // A row: name and company filled, model and description untouched, name success.
        click(t.row(1));
        QCOMPARE(t.c->productNameController().text(), QStringLiteral("Fridge"));
        QCOMPARE(t.c->brandNameController().text(), QStringLiteral("Cool Co"));
        // The customer's product has no model or description, so the texts typed before must not
        // be wiped by the click.
        QCOMPARE(t.c->productModelController.text(), QStringLiteral("M-1"));
        QCOMPARE(t.c->productDescriptionController.text(), QStringLiteral("Noisy"));
        QVERIFY(t.c->selectedProduct().get());
        QCOMPARE(t.c->selectedProduct().get()->id, std::optional<qint64>(1));
        QVERIFY(!t.c->productNameError().get());
        QVERIFY(t.c->productNameSuccess().get());
        QVERIFY(t.row(1)->property("chosen").toBool());
        QCOMPARE(t.listBox()->property("borderState").toString(), QStringLiteral("selected"));

        // The edit button opens the form with the fields as they are.
        auto* edit = one<QPushButton>(t.card, QStringLiteral("productRowEdit"));
        QVERIFY(edit);
        click(edit);
        QVERIFY(t.c->isAddingNewProduct.get());
        QVERIFY(!t.addButton());
        QVERIFY(one<QWidget>(t.card, QStringLiteral("productForm")));
        QCOMPARE(t.c->productNameController().text(), QStringLiteral("Fridge"));

        // The chosen row again: four fields cleared, eight marks false, form closed.
        t.c->skuCodeSuccess.set(true);
        // Marks that the clicks so far did not set are turned on by hand. Without this, the
        // compare with eight times false would not show that they are cleared.
        t.c->productDescriptionSuccess.set(true);
        click(t.row(1));
        QVERIFY(!t.c->selectedProduct().get());
        QVERIFY(!t.c->isAddingNewProduct.get());
        // Clicking the chosen row takes the choice back, and unlike the first click this also
        // empties model and description.
        for (const QString& text :
             {t.c->productNameController().text(), t.c->brandNameController().text(),
              t.c->productModelController.text(), t.c->productDescriptionController.text()})
            QVERIFY(text.isEmpty());
        QCOMPARE(t.marks(), QList<bool>(8, false));
        QCOMPARE(t.listBox()->property("borderState").toString(), QStringLiteral("normal"));
    }

    void addNewProductAndBack() {
        ItemCard t;
        t.customerWith({owned(1, "Fridge", "Cool Co")});
        // A product is chosen first, so that the add button has a selection and two filled texts
        // to clear.
        click(t.row(1));
        click(t.addButton());
        QVERIFY(!t.addButton());
        QVERIFY(t.c->isAddingNewProduct.get());
        QVERIFY(!t.c->selectedProduct().get());
        QVERIFY(t.c->productNameController().text().isEmpty());
        QVERIFY(t.c->brandNameController().text().isEmpty());
        // The empty form opens with name and company already marked as errors, before anything is
        // typed, and the name field must show its mark.
        QVERIFY(t.c->productNameError().get());
        QVERIFY(t.c->brandNameError().get());
        QVERIFY(!t.c->productNameSuccess().get());
        QVERIFY(!t.c->brandNameSuccess().get());
        auto* name = one<corvane::SuggestionFieldCore>(t.card, QStringLiteral("productNameField"));
        QVERIFY(name);
        QVERIFY(name->hasError());

        click(one<QPushButton>(t.card, QStringLiteral("backToProductButton")));
        // Going back takes the two errors away with the form, so they do not end up on the add
        // button or the list.
        QVERIFY(!t.c->isAddingNewProduct.get());
        QVERIFY(!t.c->productNameError().get());
        QVERIFY(!t.c->brandNameError().get());
        QVERIFY(t.addButton());
        QVERIFY(!one<QWidget>(t.card, QStringLiteral("productForm")));
    }

    void emptyListPutsTheErrorOnTheButton() {
        ItemCard t;
        t.customerWith({});
        t.c->productNameError().set(false);
        settle();
        QCOMPARE(t.addButton()->property("borderState").toString(), QStringLiteral("normal"));
        t.c->productNameError().set(true);
        settle();
        // Without a list there is no box to carry the error, so the add button has to show it.
        QVERIFY(!t.listBox());
        QCOMPARE(t.addButton()->property("borderState").toString(), QStringLiteral("error"));
    }

    void typingTheNameCallsTheHandlerOnceAfterTheQuietTime() {
        ItemCard t;
        click(t.addButton());
        auto* name = one<corvane::SuggestionFieldCore>(t.card, QStringLiteral("productNameField"));
        QVERIFY(name);
        // Taking the focus offers suggestions for the text as it is.
        name->editor()->setFocus();
        settle();
        // Focus alone calls the handler once, with an empty text. That call is checked and then
        // cleared, so the counts below belong to the typing.
        QCOMPARE(t.c->namesTyped, QStringList{QString()});
        t.c->namesTyped.clear();
        // The keys come 200 apart, less than the quiet time, so each new key must put the call off
        // again and none of the first three may cause one.
        for (const QChar ch : QStringLiteral("sams")) {
            QTest::keyClick(name->editor(), ch.toLatin1());
            t.f.env.clock.advance(200);
        }
        settle();
        // Capitalised as typed.
        QCOMPARE(t.c->productNameController().text(), QStringLiteral("sams"));
        // The loop has already moved the clock by 200 after the last key, so this makes 499 and
        // the handler must still be silent.
        t.f.env.clock.advance(299);
        settle();
        QCOMPARE(t.c->namesTyped, QStringList{});
        // Now 500 have passed since the last key, and the single call carries the whole text
        // "sams" instead of one call for each letter.
        t.f.env.clock.advance(1);
        settle();
        QCOMPARE(t.c->namesTyped, QStringList{"sams"});
        // The handler's marks reach the field, which stays the same widget.
        QVERIFY(t.c->productNameSuccess().get());
        // Still the same widget: replacing the field when the marks change would take the cursor
        // away from someone who is typing.
        QCOMPARE(one<corvane::SuggestionFieldCore>(t.card, QStringLiteral("productNameField")),
                 name);
        QVERIFY(!name->hasError());
        // A long further wait shows that the timer fires once and does not repeat.
        t.f.env.clock.advance(2000);
        settle();
        QCOMPARE(t.c->namesTyped.size(), 1);
    }

    void formFieldsWriteTheirMarks() {
        ItemCard t;
        click(t.addButton());
        auto* model = one<corvane::BorderTextField>(t.card, QStringLiteral("productModelField"));
        auto* description =
            one<corvane::BorderTextField>(t.card, QStringLiteral("productDescriptionField"));
        QVERIFY(model && description);
        // Set by hand so that typing a description has an error to clear.
        t.c->productDescriptionError.set(true);
        model->editor()->setFocus();
        // A blank alone does not count as a model. The field then holds " X1" after the next keys,
        // and only that sets the success mark.
        QTest::keyClicks(model->editor(), QStringLiteral(" "));
        settle();
        QVERIFY(!t.c->skuCodeSuccess.get());
        QTest::keyClicks(model->editor(), QStringLiteral("X1"));
        settle();
        QVERIFY(t.c->skuCodeSuccess.get());
        QVERIFY(model->isError() == false);
        description->editor()->setFocus();
        QTest::keyClicks(description->editor(), QStringLiteral("Door"));
        settle();
        QCOMPARE(t.c->productDescriptionController.text(), QStringLiteral("Door"));
        QVERIFY(t.c->productDescriptionSuccess.get());
        QVERIFY(!t.c->productDescriptionError.get());
        QVERIFY(!description->isError());
    }
};

// As in the other two test files, the moc output is included right after the registration, since
// the test class is declared in the .cpp file.
VELKORA_TEST(ProductAndServiceSelectionCardTest)
#include "tst_product_and_service_selection_card.moc"

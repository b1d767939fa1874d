// The shop form's checks: the customer (with the automatic pick of the one cached customer
// matching the typed number), the product flow's product, the laundry flow's garment lines,
// and the refusal of a user who is not a shop user.
#include "support/test_registry.h"

#include "corvane/jobsheet/jobsheet_fixture.h"
#include "corvane/utils/country_list.h"

#include <QTest>

using corvane::CustomerListData;
using corvane::GenericJobsheetController;
using jobsheettest::Fixture;
using jobsheettest::settle;

namespace {

// The core business picks the flow whose rules apply, product or laundry, and the login can be
// changed to try a user who is refused. As in the garage form, c hides the fixture's own member.
struct ShopForm : Fixture {
    hometest::AppWindow window;
    GenericJobsheetController* c = nullptr;

    explicit ShopForm(const QString& coreBusiness, const QString& login = QStringLiteral("shop")) {
        c = &make(login);
        settle();
        // Set after settle(), so that work queued by make() cannot overwrite the business, the
        // status or the country.
        c->coreBusiness.set(coreBusiness);
        c->jobStatus.set(QStringLiteral("Created"));
        // The +91 matters to the customer lookup: it lets a typed 9876543210 match a stored
        // +919876543210.
        c->mobileCountry.set(corvane::CountryInfo{QStringLiteral("India"), QStringLiteral("IN"),
                                                  QStringLiteral("+91"), QString()});
    }
    // Fills the typed fields alone. No customer is selected by it, so a selection found later was
    // made by the check.
    void customer(const QString& mobile, const QString& name) {
        c->mobile().setText(mobile);
        c->ownerName().setText(name);
    }
    void garment(const QString& name, const QString& quantity, const QString& price,
                 bool ticked = true) {
        // The id comes from the number of lines so far, g0 and then g1, which keeps the lines of
        // one form apart. The callback does nothing because no test here listens to it.
        auto line = std::make_shared<corvane::LaundryGarmentItem>(
            QStringLiteral("g%1").arg(c->garmentItems.size()), QString(), QString(), name, 1, 0.0,
            [] {});
        line->garmentNameController.set(name);
        line->quantityController.set(quantity);
        line->priceController.set(price);
        line->isSelected.set(ticked);
        // Added last, so the list receives a line that already has its values.
        c->garmentItems.add(line);
    }
};

// Starts from the fixture's customer and replaces the two fields that matching by number and
// filling in the name depend on.
CustomerListData cached(qint64 id, const QString& phone, const QString& name) {
    CustomerListData one = jobsheettest::customer(id);
    one.phoneno = phone;
    one.username = name;
    return one;
}

const QString kProductFlow = QStringLiteral("HOME APPLIANCES");
const QString kLaundryFlow = QStringLiteral("LAUNDRY");

} // namespace

class JobsheetShopValidationTest : public QObject {
    Q_OBJECT

private slots:
    // Name and product are empty too, but the toast speaks of the mobile number, which is checked
    // first.
    void emptyMobileWhenACustomerIsRequired() {
        ShopForm f(kProductFlow);
        QVERIFY(!f.c->validateFieldsShop(true));
        QCOMPARE(f.window.toast(), QStringLiteral("Mobile number cannot be empty"));
        QVERIFY(f.c->mobileError().get());
    }

    void theOneMatchingCustomerIsPicked() {
        ShopForm f(kProductFlow);
        // The stored number has outer spaces and the country code while the typed one has neither,
        // so the match works on cleaned numbers and not on equal text.
        f.c->customerList.assignAll(
            {cached(4, QStringLiteral(" +919876543210 "), QStringLiteral("Meera Shah"))});
        // The name is left empty on purpose. The form can pass only if picking the customer fills
        // it in.
        f.customer(QStringLiteral("9876543210"), QString());
        f.c->productNameController().setText(QStringLiteral("Mixer"));
        // Kept in a variable so that the toast is compared first; if the check fails, the test
        // output then shows which rule spoke.
        const bool valid = f.c->validateFieldsShop(true);
        QCOMPARE(f.window.toast(), QString());
        QVERIFY(valid);
        QVERIFY(f.c->selectedCustomer.get().has_value());
        QCOMPARE(f.c->selectedCustomer.get()->id, std::optional<qint64>(4));
        QCOMPARE(f.c->ownerName().text(), QStringLiteral("Meera Shah"));
    }

    // Both customers match the typed number, so neither is picked. The typed name is long enough
    // and an unknown number passes elsewhere, which leaves the ambiguity as the reason for the
    // refusal.
    void twoCachedCustomersPickNone() {
        ShopForm f(kProductFlow);
        f.c->customerList.assignAll({cached(4, QStringLiteral("9876543210"), QStringLiteral("A")),
                                     cached(5, QStringLiteral("9876543210"), QStringLiteral("B"))});
        f.customer(QStringLiteral("9876543210"), QStringLiteral("Typed Name"));
        QVERIFY(!f.c->validateFieldsShop(true));
        QVERIFY(!f.c->selectedCustomer.get().has_value());
        QCOMPARE(f.window.toast(), QStringLiteral("Please select Customer Status"));
    }

    void ownerNameNeedsThreeLetters_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");
        // Four characters with the spaces but two letters without them: the length is counted
        // after trimming.
        QTest::newRow("two") << " Al " << false;
        QTest::newRow("three") << "Ali" << true;
    }
    void ownerNameNeedsThreeLetters() {
        QFETCH(QString, name);
        QFETCH(bool, valid);
        ShopForm f(kProductFlow);
        f.customer(QStringLiteral("9876543210"), name);
        // Filled in so that the product rule cannot fail the row with three letters.
        f.c->productNameController().setText(QStringLiteral("Mixer"));
        QCOMPARE(f.c->validateFieldsShop(true), valid);
        QCOMPARE(f.c->ownerNameError().get(), !valid);
        QCOMPARE(f.window.toast(),
                 valid ? QString() : QStringLiteral("Please enter customer name"));
    }

    // The customer part is valid here, so the check gets as far as the product.
    void productFlowNeedsAProduct() {
        ShopForm f(kProductFlow);
        f.customer(QStringLiteral("9876543210"), QStringLiteral("Ali"));
        QVERIFY(!f.c->validateFieldsShop(true));
        QVERIFY(f.c->productNameError().get());
        QCOMPARE(f.window.toast(), QStringLiteral("Please enter or select product name"));
    }

    // Lines: "name|quantity|price|ticked" separated by ";".
    void laundryLines_data() {
        QTest::addColumn<QString>("lines");
        QTest::addColumn<bool>("valid");
        QTest::newRow("one complete line") << "Shirt|2|30|1" << true;
        QTest::newRow("no lines") << "" << false;
        QTest::newRow("only unticked") << "Shirt|2|30|0" << false;
        // A line with quantity 0 is treated as incomplete, which leaves no complete line.
        QTest::newRow("quantity 0 does not count") << "Shirt|0|30|1" << false;
        QTest::newRow("blank name") << " |2|30|1" << false;
        QTest::newRow("blank price") << "Shirt|2| |1" << false;
        // One complete line does not make up for a ticked one that is incomplete.
        QTest::newRow("a blank line beside a complete one") << "Shirt|2|30|1;|1|10|1" << false;
        // The second line splits into an empty name, 1, an empty price and 0. Being unticked, it
        // is left out of the check.
        QTest::newRow("an unticked blank line is ignored") << "Shirt|2|30|1;|1||0" << true;
    }
    void laundryLines() {
        QFETCH(QString, lines);
        QFETCH(bool, valid);
        ShopForm f(kLaundryFlow);
        f.customer(QStringLiteral("9876543210"), QStringLiteral("Ali"));
        // Skipping empty parts turns the empty text into no lines at all. Otherwise it would give
        // one line with a single piece, and reading p[1] would go out of range.
        for (const QString& line : lines.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            // Empty pieces are kept here, so a blank name or price holds its place and the tick
            // stays at p[3].
            const QStringList p = line.split(QLatin1Char('|'));
            f.garment(p[0], p[1], p[2], p[3] == QStringLiteral("1"));
        }
        // No product name is set in this flow, and the valid rows still pass: laundry asks for
        // garments instead.
        QCOMPARE(f.c->validateFieldsShop(true), valid);
        QCOMPARE(f.c->garmentsError.get(), !valid);
        QCOMPARE(f.window.toast(),
                 valid ? QString()
                       : QStringLiteral(
                             "Please add at least one garment with item, quantity, and price."));
    }

    // The fields are empty, so any rule that ran would raise a flag or a toast. Their absence
    // shows that both calls turn back before the first rule.
    void notAShopUser() {
        ShopForm f(kProductFlow, QStringLiteral("garage"));
        QVERIFY(!f.c->validateFieldsShop(true));
        QVERIFY(!f.c->isValidationTriggered.get());
        QCOMPARE(f.window.toast(), QString());
        f.c->triggerInitialValidationShop();
        QVERIFY(!f.c->isValidationTriggered.get());
        QVERIFY(!f.c->mobileError().get());
        QVERIFY(!f.c->ownerNameError().get());
    }

    void openingTheShopFormSetsFlagsWithoutToasts() {
        ShopForm f(kProductFlow);
        f.c->email().setText(QStringLiteral("not-an-email"));
        // The three flags are raised in one go here, while the check before a save reports the
        // first problem with a toast.
        f.c->triggerInitialValidationShop();
        QVERIFY(f.c->isValidationTriggered.get());
        QVERIFY(f.c->mobileError().get());
        QVERIFY(f.c->ownerNameError().get());
        QVERIFY(f.c->emailError().get());
        QCOMPARE(f.window.toast(), QString());
    }
};

VELKORA_TEST(JobsheetShopValidationTest)
#include "tst_jobsheet_validation_shop.moc"

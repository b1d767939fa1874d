// Renders the laundry job card to gallery/laundry_*.png beside this test program: the customer
// search with its results, the garment rows, the red empty garment box, and the whole form with
// a customer and two garments.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/jobsheet_laundry/laundry_fixture.h"

#include "corvane/utils/app_theme.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/screen/jobsheet/garage/generic/laundry_jobsheet_form.h"
#include "corvane/widget/screen/jobsheet/garage/generic/widgets/laundry_customer_selection_card.h"
#include "corvane/widget/screen/jobsheet/garage/generic/widgets/laundry_garment_details_section.h"

#include <QDir>
#include <QVBoxLayout>

using gallerytest::galleryPath;
using laundrytest::garment;
using laundrytest::Laundry;

namespace {

// Adjacent literals join into one JSON array. The first customer has address parts and the second
// has none, so the results show both kinds of row. Both phone numbers start with the digits typed
// in customerResults().
const QByteArray kCustomers =
    R"([{"id":7,"username":"Asha Kulkarni","phoneno":"9876500007","flat_house_number":"12",)"
    R"("wing":"A","building_society_name":"Sunrise Towers","area":"Baner"},)"
    R"({"id":8,"username":"Ravi Kumar","phoneno":"9876500008"}])";

} // namespace

class LaundryGalleryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }

    // The answer is prepared before the typing, because the search that the typing starts must
    // find it.
    void customerResults() {
        Laundry h;
        h.answerCustomers(kCustomers);
        auto* page = new QWidget;
        auto* column = new QVBoxLayout(page);
        auto* card = new corvane::LaundryCustomerSelectionCard(h.Fixture::c);
        column->addWidget(card);
        column->addStretch(1);
        h.show(page);
        QTest::keyClicks(card->searchField()->editor(), QStringLiteral("98765"));
        // Moves the fixture's clock on by 500 so that a search held back until typing pauses can
        // start; the next line then waits for its results.
        h.advance(500);
        QVERIFY(h.waitForSearch());
        laundrytest::settle();
        QVERIFY(
            h.window.window.grab().save(galleryPath(QStringLiteral("laundry_customer_results"))));
    }

    void garmentRows() {
        Laundry h;
        auto shirt = garment(QStringLiteral("Cotton Shirt"), 2, 150);
        // The extra price is set while the shirt is still held in a variable, before it joins the
        // list, so the section is built with it. The saree gets no extra price, which gives two
        // different rows to compare.
        shirt->extraPriceController.set(QStringLiteral("20"));
        h.c->garmentItems.add(shirt);
        h.c->garmentItems.add(garment(QStringLiteral("Silk Saree"), 1, 400));
        auto* page = new QWidget;
        auto* column = new QVBoxLayout(page);
        column->addWidget(new corvane::LaundryGarmentDetailsSection(h.Fixture::c));
        column->addStretch(1);
        h.show(page);
        QVERIFY(h.window.window.grab().save(galleryPath(QStringLiteral("laundry_garment_rows"))));
    }

    void garmentEmptyError() {
        Laundry h;
        // The error flag is raised directly and no garment is added, so the empty box turns red
        // without an attempt to save the form.
        h.c->garmentsError.set(true);
        auto* page = new QWidget;
        auto* column = new QVBoxLayout(page);
        column->addWidget(new corvane::LaundryGarmentDetailsSection(h.Fixture::c));
        column->addStretch(1);
        h.show(page);
        QVERIFY(h.window.window.grab().save(
            galleryPath(QStringLiteral("laundry_garment_empty_error"))));
    }

    void wholeForm() {
        Laundry h;
        // The window is sized before the form is shown, and tall enough to picture a long form in
        // one grab.
        h.window.window.resize(700, 2200);
        corvane::LaundryJobsheetFormOptions o;
        // The options are moved into the form below, so o must not be used after that.
        o.controller = h.Fixture::c;
        auto* form = h.show(new corvane::LaundryJobsheetForm(std::move(o)));
        const auto customer =
            laundrytest::found(7, QStringLiteral("Asha Kulkarni"), QStringLiteral("9876500007"));
        // The same customer is stored in both places, since the form draws on both; the test
        // doesn't count on one updating the other.
        h.c->selectedCustomer.set(customer);
        h.cs().selectedCustomer.set(customer);
        // The text fields are filled one by one because choosing the customer in code doesn't go
        // through the search card. The name and number match customer 7.
        h.cs().mobile.setText(QStringLiteral("9876500007"));
        h.cs().areaController.setText(QStringLiteral("Baner"));
        h.cs().buildingSocietyNameController.setText(QStringLiteral("Sunrise Towers"));
        h.cs().wingController.setText(QStringLiteral("A"));
        h.cs().flatHouseNumberController.setText(QStringLiteral("12"));
        h.cs().locationController.setText(QStringLiteral("Baner, Pune, Maharashtra"));
        h.c->garmentItems.add(garment(QStringLiteral("Cotton Shirt"), 2, 150));
        h.c->garmentItems.add(garment(QStringLiteral("Silk Saree"), 1, 400));
        // Garments were added straight to the list, so the totals are brought up to date by this
        // call. It has to come after the last garment.
        h.c->recalculateTotalsPublic();
        h.c->jobStatus.set(QStringLiteral("Created"));
        laundrytest::settle(12);
        QVERIFY(form);
        QVERIFY(h.window.window.grab().save(galleryPath(QStringLiteral("laundry_job_card"))));
    }
};

VELKORA_TEST(LaundryGalleryTest)
#include "tst_laundry_gallery.moc"

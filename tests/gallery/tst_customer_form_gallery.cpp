// Renders the customer form to PNG files under gallery/ beside this test program, for people to
// look at: an add form with the inquiry block, the edit form of a loaded customer, and an
// account party in a tax group (Tax Type in place of the registration type).
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/screen_customer/customer_form_fixture.h"

#include "corvane/utils/app_theme.h"

#include <QApplication>
#include <QDir>
#include <QTest>

using gallerytest::galleryDir;

namespace {

// Draws the form widget itself, without a window around it. Events are settled first so that
// fields which have just been filled or swapped are laid out. A failed save marks the test as
// failed and returns from this helper only.
void saveCustomerForm(QWidget* widget, const QString& name) {
    custbooktest::settle();
    QVERIFY(widget->grab().save(galleryDir() + QLatin1Char('/') + name + QStringLiteral(".png")));
}

} // namespace

// Each test has its own form fixture and fills the choice lists by hand, so no request is needed
// for them. Only the edit form loads something, its customer, through a canned answer.
class CustomerFormGalleryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }
    void init() { corvane::FormValidationUX::submitAttempted().set(false); }

    void addFormWithInquiry() {
        custbooktest::FormFixture f(QStringLiteral("Add Customer & Inquiry"));
        f.c->registrationTypes.assignAll(custbooktest::fixtureTypes());
        f.lists->groupNameList.assignAll(custbooktest::fixtureGroups());
        // Five digits are typed where the loaded customer below has ten, so the number is drawn as
        // still being entered.
        f.type("customerMobileField", QStringLiteral("98765"));
        f.c->inquiryList.assignAll({QStringLiteral("OIL CHANGE"), QStringLiteral("BRAKE CHECK")});
        saveCustomerForm(f.form, QStringLiteral("customer_form_add_inquiry"));
    }

    void editFormOfALoadedCustomer() {
        // The last argument keeps the fixture from opening the form, since the answer must be set
        // first. openForm does it further down.
        custbooktest::FormFixture f(QStringLiteral("Add Customer"), std::nullopt, false);
        // The customer refers to its group and registration type by id, 2 and 1. The lists are
        // filled before it loads so that the form has entries to match them with.
        f.lists->groupNameList.assignAll(custbooktest::fixtureGroups());
        f.c->registrationTypes.assignAll(custbooktest::fixtureTypes());
        f.answer(QStringLiteral("customer_list"),
                 R"({"status":1,"data":[{"id":41,"username":"Ravi Kumar","phoneno":"9876543210",)"
                 R"("email":"ravi@example.com","company_name":"Kumar Traders","city":"Pune",)"
                 R"("state":"Maharashtra","country":"India","pin_code":"411005",)"
                 R"("group_name_id":2,"registration_type_id":1,"add_by":"business"}]})");
        // The id "41" is that of the customer in the answer above. Passing it is what makes this
        // an edit form.
        f.openForm(QStringLiteral("Add Customer"), QStringLiteral("41"));
        // Waits for the customer and then for the end of loading, up to 5 seconds each, so the
        // picture does not show a form that is still being filled.
        QVERIFY(QTest::qWaitFor([&f] { return f.c->selectedCustomer.get().has_value(); }, 5000));
        QVERIFY(QTest::qWaitFor([&f] { return !f.c->isLoading.get(); }, 5000));
        saveCustomerForm(f.form, QStringLiteral("customer_form_edit_loaded"));
    }

    void accountPartyInATaxGroup() {
        custbooktest::FormFixture f;
        f.c->partyType.set(QStringLiteral("account_customer"));
        f.lists->groupNameList.assignAll(custbooktest::fixtureGroups());
        f.c->registrationTypes.assignAll(custbooktest::fixtureTypes());
        // Goes through the handler for a tapped suggestion and does not set the group directly, so
        // whatever depends on the choice is updated as it is for a user.
        f.c->onGroupNameSuggestionTap(custbooktest::entry(5, QStringLiteral("Duties & Taxes")));
        f.s().companyNameController.setText(QStringLiteral("GST Payable"));
        // Pictures are not compared, so this check is what fails if the tax type field does not
        // appear for such a group.
        QVERIFY(f.find("taxTypeField"));
        saveCustomerForm(f.form, QStringLiteral("customer_form_account_tax_group"));
    }
};

VELKORA_TEST(CustomerFormGalleryTest)
#include "tst_customer_form_gallery.moc"

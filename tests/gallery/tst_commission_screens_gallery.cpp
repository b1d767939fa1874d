// Renders the commission screens to gallery/commission_*.png beside this test program, for
// people to check the looks: the "Manage Commission" list with one row folded out and empty, the
// per-employee form in add mode, in edit mode with two services and with the employee picker
// open, and the general commission empty, with three services and after a failed load. Each
// state also checks that every control a user can reach has a name for assistive tools.
#include "support/run_task.h"
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/commission_screens/commission_screen_fixture.h"

#include "corvane/widget/chips/employee_assign_chip.h"
#include "corvane/widget/chips/employee_assign_dialog.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/manage_commission/generic/general_manage_commission_form.h"
#include "corvane/widget/screen/manage_commission/generic/generic_manage_commission_form.h"
#include "corvane/widget/screen/manage_commission/generic/generic_manage_commission_list.h"
#include "corvane/widget/screen/manage_commission/ui/manage_commision_list.h"
#include "corvane/widget/screen/manage_commission/ui/manage_commission_form.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QDir>
#include <QLineEdit>

using gallerytest::unnamedControlsAndSliders;

namespace {

// Each test makes its own Screens fixture, sets the window size and the server's answers, opens a
// page, waits for a sign that it is ready and calls save. Saving also serves as the accessibility
// check, so a control without a name fails the test before any picture is written. Pages that need
// no arguments go through the fixture's push, while the three form tests use openForm to pass an
// employee id and the mode. Answers are set before the page opens, since it loads its data from
// then on.
QString commissionPath(const QString& name) {
    return gallerytest::galleryPath(QStringLiteral("commission_") + name);
}

// One JSON array serves both the list's unfolded row and the edit form. Its amounts are texts, and
// it includes a price of "0" and a commission with a fraction, "99.5", so that such values are
// seen in both places.
const char* kTwoServices =
    R"([{"service_id":12,"service_name":"Wash","service_price":"500","commission":"150"},
        {"service_id":57,"service_name":"Polish","service_price":"0","commission":"99.5"}])";

} // namespace

class CommissionScreensGalleryTest : public QObject {
    Q_OBJECT
private:
    static void save(commissionscreentest::Screens& s, const QString& name) {
        s.settle();
        // The short wait lets timers and other delayed changes finish after the fixture has
        // settled, so the picture does not catch a half-drawn state.
        QTest::qWait(50);
        const QStringList unnamed = unnamedControlsAndSliders(s.window.window.centralWidget());
        // The message lists the controls without a name, so a failure shows at once which ones
        // need attention.
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u", "_qs)));
        QVERIFY(s.window.window.grab().save(commissionPath(name)));
    }
    static corvane::ManageCommissionForm* openForm(commissionscreentest::Screens& s,
                                                   std::optional<QString> id, bool edit) {
        // The id and mode are captured by value, because the navigator keeps the builder and may
        // call it after this function's arguments have gone. No id together with false is add
        // mode; an id with true is edit mode.
        s.window.navigator.push(
            [id, edit](const platform::nav::RouteSettings&) {
                return new corvane::ManageCommissionForm(id, edit);
            },
            corvane::ManageCommissionForm::kPageName);
        s.settle();
        return s.current<corvane::ManageCommissionForm>();
    }

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }

    void listWithOneRowFoldedOut() {
        commissionscreentest::Screens s;
        s.window.window.resize(520, 760);
        // The row's JSON object is built in three parts: the members up to "service_commission",
        // the shared array as its value, and the closing brace.
        const QByteArray active = R"({"id":3,"username":"Ravi Kumar","countryCode":"+91",
            "phoneno":"9876543210","employee_status":"Active","job_title_name":"Mechanic",
            "service_commission":)" +
                                  QByteArray(kTwoServices) + "}";
        // The rows go from full to sparse: an active employee with services, an inactive one
        // without, and one that has neither a name nor a status. The last shows what the list puts
        // in place of missing values.
        s.env.answer(
            commissiontest::kList,
            commissiontest::listAnswer({active,
                                        R"({"id":5,"username":"Meena","countryCode":"+91",
            "phoneno":"9876500000","employee_status":"Inactive"})",
                                        R"({"id":8,"countryCode":"+91","phoneno":"9000000000"})"}));
        auto* page = s.push<corvane::ManageCommisionList>(u"/manageCommissionList"_qs);
        QTRY_COMPARE(page->list()->body()->rowCount(), 3);
        // Rows are named by employee id in text form, so "3" means the first row here and not the
        // third. All three rows are awaited first, as the row must exist before it can fold out.
        page->list()->toggleExpanded(u"3"_qs);
        save(s, u"list"_qs);
    }

    void listEmpty() {
        commissionscreentest::Screens s;
        s.window.window.resize(520, 760);
        // This test sets no list answer, so the empty state rests on what the fixture answers by
        // default.
        auto* page = s.push<corvane::ManageCommisionList>(u"/manageCommissionList"_qs);
        QTRY_COMPARE(page->list()->body()->shown(), corvane::PagedListView::Shown::Empty);
        save(s, u"list_empty"_qs);
    }

    void formAddMode() {
        commissionscreentest::Screens s;
        s.window.window.resize(520, 760);
        // The employees are loaded before the form opens, so the form can find them as soon as it
        // starts.
        s.loadEmployees(
            {commissiontest::employee(3, "Ravi Kumar"), commissiontest::employee(5, "Meena")});
        auto* page = openForm(s, std::nullopt, false);
        QTRY_VERIFY(page->form()->started());
        save(s, u"form_add"_qs);
    }

    void formEditModeWithTwoServices() {
        commissionscreentest::Screens s;
        s.window.window.resize(520, 760);
        // The same id, 3, appears in the list answer, the employee list and the call to openForm.
        // All three have to agree for the form to bring together the employee and the stored
        // commissions.
        s.env.answer(commissiontest::kList, commissiontest::listAnswer({commissiontest::employeeRow(
                                                3, "Ravi Kumar", kTwoServices)}));
        s.loadEmployees(
            {commissiontest::employee(3, "Ravi Kumar"), commissiontest::employee(5, "Meena")});
        auto* page = openForm(s, u"3"_qs, true);
        QTRY_VERIFY(page->form()->started());
        // The services card is awaited separately, because a started form need not have built it
        // yet and the picture is meant to show both services.
        QTRY_VERIFY(page->form()->servicesCard() != nullptr);
        save(s, u"form_edit"_qs);
    }

    void formWithTheEmployeePickerOpen() {
        commissionscreentest::Screens s;
        s.window.window.resize(520, 760);
        s.loadEmployees({commissiontest::employee(3, "Ravi Kumar"),
                         commissiontest::employee(5, "Meena"),
                         commissiontest::employee(8, "Arun")});
        auto* page = openForm(s, std::nullopt, false);
        QTRY_VERIFY(page->form()->started());
        corvane::EmployeeAssignChip* chip = page->form()->employeeChip();
        // The chip is checked before its pill is clicked, so a form without a chip fails here
        // instead of crashing on a null pointer.
        QVERIFY(chip != nullptr);
        commissionscreentest::click(chip->pill());
        QTRY_VERIFY(chip->dialog() != nullptr);
        // The dialog can exist before its rows do, so the test waits for both; otherwise the
        // picker might be pictured without employees.
        QTRY_VERIFY(!chip->dialog()->rows().isEmpty());
        save(s, u"form_picker"_qs);
    }

    void generalEmpty() {
        commissionscreentest::Screens s;
        s.window.window.resize(520, 760);
        auto* page = s.push<corvane::GeneralManageCommissionForm>(u"/generalCommissionList"_qs);
        // The page reports itself loaded even when there is nothing to list, so this wait works
        // without rows to count.
        QTRY_VERIFY(page->loaded());
        save(s, u"general_empty"_qs);
    }

    void generalWithThreeServices() {
        commissionscreentest::Screens s;
        s.window.window.resize(520, 760);
        // The services and their commissions come in two answers that are tied by service id: 12,
        // 57 and 60 occur in both. Wash, for instance, has its price of 500 in one and its
        // commission of 50 in the other.
        s.env.answer(commissiontest::kServices,
                     R"({"status":1,"services":[{"id":12,"name":"Wash","price":500},
                        {"id":57,"name":"Polish","price":0},{"id":60,"name":"Oil change","price":1250.5}]})");
        s.env.answer(commissiontest::kGeneralList, R"({"status":1,"service_commission":[
            {"service_id":12,"commission":50},{"service_id":57,"commission":20.5},
            {"service_id":60,"commission":125}],"product_commission":[]})");
        auto* page = s.push<corvane::GeneralManageCommissionForm>(u"/generalCommissionList"_qs);
        QTRY_VERIFY(page->loaded());
        save(s, u"general_three"_qs);
    }

    void generalLoadError() {
        commissionscreentest::Screens s;
        s.window.window.resize(520, 760);
        // The last argument is the HTTP status, so the request fails on the server's side as well
        // as in the body's status of 0.
        s.env.answer(commissiontest::kGeneralList, R"({"status":0})", 500);
        auto* page = s.push<corvane::GeneralManageCommissionForm>(u"/generalCommissionList"_qs);
        // The flag is also set after a failed load. It tells that loading has ended, not that it
        // succeeded, so the error state can be awaited in the same way as the others.
        QTRY_VERIFY(page->loaded());
        save(s, u"general_error"_qs);
    }
};

VELKORA_TEST(CommissionScreensGalleryTest)
#include "tst_commission_screens_gallery.moc"

// Renders the selection page and the sheets it shares to PNG files under gallery/ beside this
// test program, for people to look at: three tabs with picked items, the page without tabs,
// each list tab, the empty tabs, the editors in their layouts, the employee permissions sheet, the
// image picker without and with PDF, and a wrapped form.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/selection/selection_rows.h"
#include "corvane/selection/selection_test_env.h"
#include "corvane/selection/selection_toast_window.h"

#include "corvane/utils/app_theme.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/bottomsheets/generic_bottom_sheet_wrapper.h"
#include "corvane/widget/bottomsheets/generic_employee_permissions_bottom_sheet.h"
#include "corvane/widget/bottomsheets/generic_image_picker_bottomsheet.h"
#include "corvane/widget/bottomsheets/services/generic/generic_service_selection_screen.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/screen/account/controllers/account_setting_controller.h"
#include "corvane/widget/screen/employee/controllers/generic_employee_controller.h"

#include <QApplication>
#include <QDir>
#include <QFormLayout>
#include <QLineEdit>
#include <QTest>

using corvane::GenericServiceSelectionScreen;
using gallerytest::galleryDir;

namespace {

// Settles and then grabs whatever the widget shows. If saving fails, only this helper returns, so
// a caller's later steps, such as closing an open sheet, still run.
void saveSelection(QWidget* widget, const QString& name) {
    selectiontest::Env::settle();
    QVERIFY(widget->grab().save(galleryDir() + QLatin1Char('/') + name + QStringLiteral(".png")));
}

} // namespace

class SelectionScreenGalleryTest : public QObject {
    Q_OBJECT
private:
    // One environment serves all slots. init sets it up and cleanup tears it down around each test
    // and each data row, so rows and picks do not carry over.
    selectiontest::Env env;
    // Recreated for every test. cleanup destroys it before the environment, so the pages in it go
    // while the selection they use still exists.
    std::unique_ptr<selectiontest::ToastWindow> window;

    // Pushes the selection page with the chosen tabs and returns it, or null if the current page
    // is of another type; callers check for that. The tabs are numbered by what is switched on:
    // with all three, services are tab 1, but without complaints they are tab 0.
    GenericServiceSelectionScreen* push(bool complaints, bool services, bool parts,
                                        bool commission = false) {
        // Copied to a local so that the builder captures the selection itself and not a pointer to
        // this test object.
        auto selection = env.selection;
        window->navigator.push(
            [=](const platform::nav::RouteSettings&) -> QWidget* {
                return new GenericServiceSelectionScreen(complaints, services, parts, false,
                                                         commission, corvane::SelectionFlow::simple,
                                                         selection);
            },
            GenericServiceSelectionScreen::kRouteName);
        selectiontest::Env::settle();
        return qobject_cast<GenericServiceSelectionScreen*>(window->navigator.currentPage());
    }

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }
    void init() {
        QVERIFY(env.setUp());
        corvane::AppDialogHelper::resetLock();
        window = std::make_unique<selectiontest::ToastWindow>();
        window->window.resize(420, 760);
    }
    void cleanup() {
        window.reset();
        env.tearDown();
    }

    void threeTabsWithPicks() {
        // The account settings are registered, marked as fetched and given their tax flags before
        // the page is pushed, so the page finds these values from the start.
        auto settings =
            platform::state::Registry::instance().put<corvane::AccountSettingController>(
                [] { return std::make_shared<corvane::AccountSettingController>(); });
        settings->hasFetched = true;
        settings->isGst.set(1);
        settings->isSubGst.set(1);
        auto* screen = push(true, true, true);
        QVERIFY(screen);
        const auto service = selectiontest::serviceRow(10, 500.0);
        const auto part = selectiontest::partRow(20, 250.0);
        // The lists are filled before the toggles, and the same row objects are used for both, so
        // each pick refers to a row that is really listed.
        env.selection->serviceList.assignAll({service});
        env.selection->vehicleproductList.assignAll({part});
        env.selection->toggleServiceSelection(service);
        env.selection->toggleVehicleProductsSelection(part);
        screen->selectTab(1);
        saveSelection(&window->window, QStringLiteral("selection_screen_three_tabs"));
    }

    // The tab numbers hold for a page with all three tabs switched on. The plain string literals
    // are stored as QString by the test data stream, which matches the column type.
    void listTabs_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("name");
        QTest::newRow("complaints") << 0 << "selection_tab_complaints";
        QTest::newRow("services") << 1 << "selection_tab_services";
        QTest::newRow("parts") << 2 << "selection_tab_parts";
    }
    // Each list tab with rows, a favourite, a picked row (editors closed) and the badges.
    void listTabs() {
        QFETCH(int, tab);
        QFETCH(QString, name);
        auto* screen = push(true, true, true);
        QVERIFY(screen);
        env.selection->isWithGst.set(true);
        QList<corvane::ComplainListComplaints> complaints;
        QList<corvane::ServiceListVehicleService> services;
        QList<corvane::VehicleProductListVehicleProducts> parts;
        // One stock text for each of the five rows, read by index in the loop, so the two counts
        // must stay equal. The values cover plenty, zero, a fraction and no text at all.
        const QStringList stock{"12", "0", "0.5", "", "3"};
        // Row i gets ids i + 1, 10 + i and 20 + i. For i = 2 that is complaint 3, service 12 with
        // 1380 and part 22 with 470. Only row 1 is a favourite, so the favourite and the picked
        // row are different ones.
        for (int i = 0; i < 5; ++i) {
            corvane::ComplainListComplaints complaint;
            complaint.id = i + 1;
            complaint.name = QStringLiteral("ENGINE NOISE WHEN COLD START %1").arg(i + 1);
            complaint.isFavourite = i == 1 ? QStringLiteral("1") : QStringLiteral("0");
            complaints.append(complaint);
            auto service = selectiontest::serviceRow(10 + i, 1180.0 + i * 100);
            service.name = QStringLiteral("GENERAL SERVICE PACKAGE %1").arg(i + 1);
            service.gstTax = QStringLiteral("18");
            service.isFavourite = i == 1 ? QStringLiteral("1") : QStringLiteral("0");
            services.append(service);
            auto part = selectiontest::partRow(20 + i, 450.0 + i * 10);
            part.name = QStringLiteral("BRAKE PAD SET FRONT %1").arg(i + 1);
            part.gstTax = QStringLiteral("28");
            part.quantity = stock.at(i);
            part.isFavourite = i == 1 ? QStringLiteral("1") : QStringLiteral("0");
            parts.append(part);
        }
        env.selection->complainServiceList.assignAll(complaints);
        env.selection->serviceList.assignAll(services);
        env.selection->vehicleproductList.assignAll(parts);
        env.selection->toggleComplaintSelection(complaints.at(2));
        env.selection->toggleServiceSelection(services.at(2));
        env.selection->toggleVehicleProductsSelection(parts.at(2));
        // The keys are built from the ids of the picked rows, 10 + 2 and 20 + 2, and must change
        // with them. They are written after the toggles, so that false is the last value stored
        // and the editors stay closed.
        screen->expandedItems().insert(QStringLiteral("service_12"), false);
        screen->expandedItems().insert(QStringLiteral("part_22"), false);
        screen->selectTab(tab);
        saveSelection(&window->window, name);
    }

    void emptyTabs_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("name");
        QTest::newRow("complaints") << 0 << "selection_empty_complaints";
        QTest::newRow("services") << 1 << "selection_empty_services";
        QTest::newRow("parts") << 2 << "selection_empty_parts";
    }
    void emptyTabs() {
        QFETCH(int, tab);
        QFETCH(QString, name);
        auto* screen = push(true, true, true);
        QVERIFY(screen);
        // Runs one pass of the event loop without a delay, so that pending work from opening the
        // page is done before the tab changes.
        QTest::qWait(0);
        screen->selectTab(tab);
        saveSelection(&window->window, name);
    }

    void editors_data() {
        QTest::addColumn<bool>("isService");
        QTest::addColumn<bool>("withGst");
        QTest::addColumn<bool>("commission");
        // Gives 2 x 2 x 2 = 8 rows. The tag is also the picture's name: a part with GST and no
        // commission becomes "selection_editors_part_gst". newRow keeps its own copy of the tag,
        // so the temporary string may go.
        for (bool service : {true, false})
            for (bool gst : {false, true})
                for (bool commission : {false, true})
                    QTest::newRow(
                        qPrintable(QStringLiteral("selection_editors_%1%2%3")
                                       .arg(service ? "service" : "part", gst ? "_gst" : "",
                                            commission ? "_commission" : "")))
                        << service << gst << commission;
    }
    // The editors of a picked service or part in each of their layouts.
    void editors() {
        QFETCH(bool, isService);
        QFETCH(bool, withGst);
        QFETCH(bool, commission);
        // The tax rates are registered before the page is pushed. They include 18 and 28, the
        // rates of the sample service and part below, so each sample's rate is among the choices.
        auto lists = platform::state::Registry::instance().put<corvane::CustomListController>(
            [] { return std::make_shared<corvane::CustomListController>(); });
        QList<corvane::GstTaxData> slabs;
        for (const char* rate : {"0", "5", "12", "18", "28"}) {
            corvane::GstTaxData slab;
            slab.gstPercentage = QString::fromLatin1(rate);
            slabs.append(slab);
        }
        lists->gstTaxList.assignAll(slabs);
        auto* screen = push(false, true, true, commission);
        QVERIFY(screen);
        env.selection->isWithGst.set(withGst);
        auto service = selectiontest::serviceRow(10, 1180.0);
        service.name = QStringLiteral("WHEEL ALIGNMENT");
        service.hsnCode = QStringLiteral("9987");
        service.gstTax = QStringLiteral("18");
        service.description = QStringLiteral("Maintenance and repair services");
        auto part = selectiontest::partRow(20, 450.0);
        part.name = QStringLiteral("OIL FILTER");
        part.hsnCode = QStringLiteral("8421");
        part.gstTax = QStringLiteral("28");
        part.quantity = QStringLiteral("7");
        // Only the kind under test is listed and picked; the other tab stays empty. Unlike in
        // listTabs, no expanded entry is written, so the editors keep the state that picking gives
        // them.
        if (isService) {
            env.selection->serviceList.assignAll({service});
            env.selection->toggleServiceSelection(service);
        } else {
            env.selection->vehicleproductList.assignAll({part});
            env.selection->toggleVehicleProductsSelection(part);
        }
        // The page was pushed without complaints, so services are tab 0 and parts tab 1.
        screen->selectTab(isService ? 0 : 1);
        saveSelection(&window->window, QString::fromLatin1(QTest::currentDataTag()));
    }

    // With all three tabs switched off the page must still open; push would return null otherwise.
    void emptyPage() {
        QVERIFY(push(false, false, false));
        saveSelection(&window->window, QStringLiteral("selection_screen_empty"));
    }

    void permissionsSheet() {
        // Shared ownership matters here: the callbacks given to the sheet each hold the
        // controller, so it lives as long as they do.
        auto employees = std::make_shared<corvane::GenericEmployeeController>();
        corvane::EmployeePermissionListPermissionList jobs;
        jobs.name = QStringLiteral("Job Cards");
        // Its name is left at the default, so the sheet is also drawn with a group that has no
        // title. It takes the first two types, Add and Edit.
        corvane::EmployeePermissionListPermissionList unnamed;
        QList<corvane::EmployeePermissionListPermissionListPermissionType> types;
        for (const char* name : {"Add", "Edit", "Delete"}) {
            corvane::EmployeePermissionListPermissionListPermissionType type;
            type.name = QString::fromLatin1(name);
            types.append(type);
        }
        jobs.permissionType = types;
        unnamed.permissionType = types.mid(0, 2);
        // The groups are set before the toggles, which address them by index. Group 0 is toggled
        // as a whole; in group 1 only index 1, Edit, is toggled, so the picture has a full group
        // and a partial one.
        employees->setPermissionGroups({jobs, unnamed});
        employees->toggleSelectAllInCategory(0);
        employees->togglePermissionTypeSelected(1, 1);
        corvane::GenericEmployeePermissionsBottomSheet::show(
            nullptr, [employees] { return employees->getSelectedPermissionCount(); },
            [employees](int g) {
                const auto& flags = employees->selectedPermissionTypes.get();
                // A group counts as fully selected when none of its flags is false: {true, true,
                // true} passes, {false, true} does not. An index past the end gives false instead
                // of reading outside the list.
                return g < flags.size() && !flags.at(g).contains(false);
            },
            employees->permissionList, employees->selectedPermissionTypes,
            [employees](int g, int t) { employees->togglePermissionTypeSelected(g, t); },
            [employees](int g) { employees->toggleSelectAllInCategory(g); });
        saveSelection(&window->window, QStringLiteral("selection_permissions_sheet"));
        // The sheet is closed and the events are run while the window still exists, so nothing of
        // it is left open when cleanup destroys the window.
        window->overlays->closeTop();
        selectiontest::Env::settle();
    }

    void picker_data() {
        // These tags contain spaces and are not used as file names; the picture's name is chosen
        // from allowPdf in the test.
        QTest::addColumn<bool>("allowPdf");
        QTest::newRow("gallery only") << false;
        QTest::newRow("with pdf") << true;
    }
    void picker() {
        QFETCH(bool, allowPdf);
        corvane::showGenericImagePickerBottomSheet(
            nullptr, {}, [] {}, allowPdf, QStringLiteral("Upload Document"), [] {});
        saveSelection(&window->window, allowPdf ? QStringLiteral("selection_picker_with_pdf")
                                                : QStringLiteral("selection_picker_gallery"));
        window->overlays->closeTop();
        selectiontest::Env::settle();
    }

    void wrappedForm() {
        // The line edits become children of the form when the layout takes them, so they need no
        // owner of their own.
        auto* form = new QWidget;
        auto* layout = new QFormLayout(form);
        layout->addRow(QStringLiteral("Amount"), new QLineEdit(QStringLiteral("1200")));
        layout->addRow(QStringLiteral("Note"), new QLineEdit(QStringLiteral("Cash sale")));
        corvane::GenericBottomSheetWrapper wrapper(QStringLiteral("Add Quick Entry"), form, [] {});
        wrapper.resize(420, 320);
        // The wrapper is neither shown nor pushed into the window. grab can render a hidden
        // widget, so the size set above is enough for the picture.
        saveSelection(&wrapper, QStringLiteral("selection_wrapped_form"));
    }
};

VELKORA_TEST(SelectionScreenGalleryTest)

#include "tst_selection_screen_gallery.moc"

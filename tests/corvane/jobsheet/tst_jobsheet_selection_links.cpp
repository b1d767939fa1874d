// What the job sheet controller hands to the shared selection: the job sheet the GST status
// reads, and the assigned employees whose commissions the selection fills.
#include "support/test_registry.h"

#include "jobsheet_fixture.h"

#include "corvane/widget/screen/account/controllers/account_setting_controller.h"

#include <QTest>

using jobsheettest::Fixture;

namespace {

using corvane::EmployeeListData;
using corvane::GenericServiceSelectionController;
using JobCard = corvane::GenericJobsheetController::JobCard;
using StoredService = corvane::GarageShopCustomerEmployeeReminderJobCardListDataJobsheetService;
using StoredProduct = corvane::GarageShopCustomerEmployeeReminderJobCardListDataJobsheetProduct;

// The stored tax of one row: its "is_gst" (absent when nullopt) and its three amounts.
struct StoredTax {
    std::optional<qint64> isGst{};
    std::optional<double> cgst{};
    std::optional<double> sgst{};
    std::optional<double> igst{};
    std::optional<double> price{};
    std::optional<double> total{};
};

template <typename Row>
Row storedRow(const StoredTax& tax) {
    Row row;
    row.isGst = tax.isGst;
    row.cgstAmount = tax.cgst;
    row.sgstAmount = tax.sgst;
    row.igstAmount = tax.igst;
    row.price = tax.price;
    row.totalAmount = tax.total;
    return row;
}

// A loaded job sheet with service 11 and part 21 stored with `tax`, and a service and a part
// stored without an id.
JobCard loadedJobsheet(const StoredTax& tax) {
    auto service = storedRow<StoredService>(tax);
    service.serviceId = 11;
    auto part = storedRow<StoredProduct>(tax);
    part.productId = 21;
    JobCard card;
    card.jobsheetService = QList<StoredService>{service, storedRow<StoredService>(tax)};
    card.jobsheetProduct = QList<StoredProduct>{part, storedRow<StoredProduct>(tax)};
    return card;
}

std::shared_ptr<GenericServiceSelectionController> initialisedSelection() {
    auto made = std::make_shared<GenericServiceSelectionController>(
        GenericServiceSelectionController::complaintIdBody(),
        GenericServiceSelectionController::serviceIdBody(),
        GenericServiceSelectionController::productIdBody());
    made->initialize();
    return made;
}

EmployeeListData bareEmployee(std::optional<qint64> id) {
    EmployeeListData one;
    one.id = id;
    return one;
}

} // namespace

Q_DECLARE_METATYPE(StoredTax)

class JobsheetSelectionLinksTest : public QObject {
    Q_OBJECT

private slots:
    // A selection initialised while a job sheet controller exists follows that job sheet's
    // edit mode, detail and invoice type; the shared one, made inside the job sheet
    // controller's constructor, does not watch them.
    void gstStatusFollowsTheJobsheet() {
        Fixture f;
        auto& c = f.make(QStringLiteral("garage"));
        auto later = initialisedSelection();

        c.jobListDetail.assignAll({loadedJobsheet({.isGst = 1})});
        QVERIFY(!later->serviceIsGstOn.contains(11)); // not in edit mode: left alone
        c.isEditMode.set(true);
        QCOMPARE(later->serviceIsGstOn.value(11), true);
        QCOMPARE(later->productIsGstOn.value(21), true);
        QVERIFY(f.selection().serviceIsGstOn.isEmpty());

        c.jobListDetail.assignAll({loadedJobsheet({.isGst = 0})});
        QCOMPARE(later->serviceIsGstOn.value(11), false);

        c.calculatedInvoiceType.set(QStringLiteral("IGST"));
        QCOMPARE(later->gstType.get(), QStringLiteral("IGST"));
        QCOMPARE(f.selection().gstType.get(), QStringLiteral("GST"));
        later->close();
    }

    void gstStatusReadsTheStoredRows_data() {
        QTest::addColumn<StoredTax>("tax");
        QTest::addColumn<bool>("on");
        // The switch a row was billed with: "With GST" when its total is its price, "Plus
        // GST" when tax came on top, whatever its "is_gst" says; without a total, its "is_gst".
        QTest::newRow("is_gst 1 without amounts") << StoredTax{.isGst = 1} << true;
        QTest::newRow("is_gst 0 with tax") << StoredTax{.isGst = 0, .cgst = 9} << false;
        QTest::newRow("no is_gst, cgst 9") << StoredTax{.cgst = 9} << false;
        QTest::newRow("no is_gst, igst 18") << StoredTax{.igst = 18} << false;
        QTest::newRow("no is_gst, all 0") << StoredTax{.cgst = 0, .sgst = 0, .igst = 0} << false;
        QTest::newRow("no is_gst, no amounts") << StoredTax{} << false;
        QTest::newRow("is_gst 1, tax on top")
            << StoredTax{.isGst = 1, .cgst = 9, .sgst = 9, .price = 100, .total = 118} << false;
        QTest::newRow("is_gst 1, tax inside the price")
            << StoredTax{.isGst = 1, .cgst = 7.63, .sgst = 7.62, .price = 100, .total = 100}
            << true;
        QTest::newRow("is_gst 0, tax inside the price")
            << StoredTax{.isGst = 0, .igst = 15.25, .price = 100, .total = 100} << true;
    }

    // In edit mode each stored row with an id sets both the switch and the initial flag of its
    // item; rows without an id are skipped.
    void gstStatusReadsTheStoredRows() {
        QFETCH(StoredTax, tax);
        QFETCH(bool, on);
        Fixture f;
        auto& c = f.make(QStringLiteral("garage"));
        c.jobListDetail.assignAll({loadedJobsheet(tax)});
        c.isEditMode.set(true);
        auto& selection = f.selection();
        selection.updateGstStatus();
        QCOMPARE(selection.serviceIsGstOn.keys(), QList<qint64>{11});
        QCOMPARE(selection.serviceIsGstOn.value(11), on);
        QCOMPARE(selection.initialServiceIsGst.value(11), on);
        QCOMPARE(selection.productIsGstOn.keys(), QList<qint64>{21});
        QCOMPARE(selection.productIsGstOn.value(21), on);
        QCOMPARE(selection.initialProductIsGst.value(21), on);
    }

    // Once the job sheet controller is gone the selection answers as without one: type "GST"
    // and the per-item switches emptied; a job sheet controller made apart from the registry
    // leaves the registered one's lookup in place when it goes.
    void gstStatusWithoutTheJobsheetAnyMore() {
        Fixture f;
        auto& c = f.make(QStringLiteral("garage"));
        auto settings =
            platform::state::Registry::instance().find<corvane::AccountSettingController>();
        settings->isGst.set(1);
        settings->isSubGst.set(1);
        c.calculatedInvoiceType.set(QStringLiteral("IGST"));
        c.jobListDetail.assignAll({loadedJobsheet({.isGst = 0})});
        c.isEditMode.set(true);

        auto other = std::make_shared<corvane::GenericJobsheetController>();
        other->close();
        other.reset();
        auto& selection = f.selection();
        selection.updateGstStatus();
        QCOMPARE(selection.gstType.get(), QStringLiteral("IGST"));
        QCOMPARE(selection.serviceIsGstOn.value(11, true), false);
        QVERIFY(selection.isWithGst.get());

        platform::state::Registry::instance().remove<corvane::GenericJobsheetController>({}, true);
        selection.updateGstStatus();
        QCOMPARE(selection.gstType.get(), QStringLiteral("GST"));
        QVERIFY(selection.serviceIsGstOn.isEmpty());
        QVERIFY(selection.productIsGstOn.isEmpty());
        QVERIFY(selection.isWithGst.get());
    }

    // A job sheet being edited decides the GST mode by its resolved option when its lookup
    // offers one; outside edit mode the business's settings decide.
    void gstModeOfTheEditedJobsheet_data() {
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("withGst");
        QTest::newRow("editing, saved without GST") << true << "Without GST" << false;
        QTest::newRow("editing, saved with GST") << true << "With GST" << true;
        QTest::newRow("new job sheet") << false << "Without GST" << true;
    }

    void gstModeOfTheEditedJobsheet() {
        QFETCH(bool, editing);
        QFETCH(QString, option);
        QFETCH(bool, withGst);
        Fixture f;
        auto& c = f.make(QStringLiteral("garage"));
        auto settings =
            platform::state::Registry::instance().find<corvane::AccountSettingController>();
        settings->isGst.set(1);
        settings->isSubGst.set(1);
        c.jobListDetail.assignAll({loadedJobsheet({.isGst = 1})});
        c.isEditMode.set(editing);
        const int owner = 0;
        GenericServiceSelectionController::setJobsheetLookup({
            .owner = &owner,
            .isEditMode = &c.isEditMode,
            .calculatedInvoiceType = &c.calculatedInvoiceType,
            .jobListDetail = &c.jobListDetail,
            .resolvedGstOption = [option] { return option; },
        });
        f.selection().updateGstStatus();
        GenericServiceSelectionController::clearJobsheetLookup(&owner);
        QCOMPARE(f.selection().isWithGst.get(), withGst);
    }

    void employeeWorker_data() {
        QTest::addColumn<QList<std::optional<qint64>>>("assigned");
        QTest::addColumn<QList<qint64>>("ids");
        QTest::newRow("ids of 1 or more, in order")
            << QList<std::optional<qint64>>{5, 0, std::nullopt, -2, 3} << QList<qint64>{5, 3};
        QTest::newRow("none with an id")
            << QList<std::optional<qint64>>{0, std::nullopt} << QList<qint64>{};
        QTest::newRow("no employees") << QList<std::optional<qint64>>{} << QList<qint64>{};
    }

    // The assigned employees reach the selection as the employee ids of its commissions.
    void employeeWorker() {
        QFETCH(QList<std::optional<qint64>>, assigned);
        QFETCH(QList<qint64>, ids);
        Fixture f;
        auto& c = f.make(QStringLiteral("garage"));
        auto& selection = f.selection();
        selection.selectedEmployeeIds.assignAll({99});
        selection.selectedEmployeeId.set(99);
        QList<EmployeeListData> employees;
        for (const auto& id : assigned)
            employees.append(bareEmployee(id));
        c.selectedEmployees.assignAll(employees);
        QCOMPARE(selection.selectedEmployeeIds.get(), ids);
        QCOMPARE(selection.selectedEmployeeId.get(),
                 ids.isEmpty() ? std::nullopt : std::optional<qint64>(ids.first()));
    }

    // While the detail load fills the form the assigned employees stay as loaded.
    void employeeWorkerHoldsBackWhilePopulating() {
        Fixture f;
        auto& c = f.make(QStringLiteral("garage"));
        auto& selection = f.selection();
        c.isPopulatingForm.set(true);
        c.selectedEmployees.assignAll({bareEmployee(4)});
        QVERIFY(selection.selectedEmployeeIds.isEmpty());
        QVERIFY(!selection.selectedEmployeeId.get());
        c.isPopulatingForm.set(false);
        c.selectedEmployees.assignAll({bareEmployee(4), bareEmployee(6)});
        QCOMPARE(selection.selectedEmployeeIds.get(), (QList<qint64>{4, 6}));
        QCOMPARE(selection.selectedEmployeeId.get(), std::optional<qint64>(4));
    }
};

VELKORA_TEST(JobsheetSelectionLinksTest)
#include "tst_jobsheet_selection_links.moc"

// Renders the work and payment report screen to PNG files under gallery/ beside this test
// program: the owner's work report with three job cards, the employee's view, the payment report
// with three bills (one without payments) and both empty states. Every focus stop has a name
// and a role for assistive tools.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/report_controllers/report_test_support.h"

#include "corvane/models/entity/employee_list_entity.h"
#include "corvane/utils/app_theme.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/report/controllers/payment_report_controller.h"
#include "corvane/widget/screen/report/controllers/typed_report_controller.h"
#include "corvane/widget/screen/report/generic/generic_report.h"
#include "corvane/widget/screen/report/ui/garage_employee_report.h"
#include "corvane/widget/screen/report/ui/payment_report_tab.h"
#include "platform/state/registry.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QTest>

using gallerytest::checkFocusStopsHaveNames;
using gallerytest::galleryDir;

namespace {

const QByteArray kCards = R"({"status":1,"total_delever_count":"3","total_earning":"2450.5",
 "total_commission":"120.25","data":[
 {"id":1,"status":"Delivered","vehicle_id":4,"bill_amount":"1250.5","total_commission":"62.5",
  "vehicle_info":{"vehicle_number":"GJ01AB1234","vehicle_name":"Swift","vehicle_variant":"VXi","company_brand":"Maruti Suzuki"},
  "shopcustomer":{"username":"Ravi Patel","phoneno":"9824012345","countryCode":"+91","email":"ravi@example.in"},
  "assigneemployee":[{"employee_id":3,"employee_name":"Meena"},{"employee_id":5,"employee_name":"Asha"}],"created_date":"01-03-2024"},
 {"id":2,"status":"Delivered","vehicle_id":7,"bill_amount":"700","total_commission":"35",
  "vehicle_info":{"vehicle_number":"MH12XY9876","vehicle_name":"Activa","company_brand":"Honda"},
  "shopcustomer":{"username":"Asha Shah","phoneno":"9876543210","countryCode":"+91"},
  "assigneemployee":[{"employee_id":3,"employee_name":"Meena"}],"created_date":"29-02-2024"},
 {"id":3,"status":"Delivered","bill_amount":"500","total_commission":"22.75",
  "shopcustomer":{"username":"Kiran"},"created_date":"28-02-2024"}]})";

const QByteArray kBills = R"({"status":1,"total_amount":"3200.5","data":[
 {"vehicle_number":"GJ01AB1234","invoice_number":"INV-101","user_name":"Ravi Patel","phone_no":"9824012345",
  "country_code":"+91","total_receved_amount":"1250.5","payments":[
  {"id":1,"payment_type":"UPI","payment_date":"2024-03-01 10:15:00","payment_amount":"1000","payment_by":"Ravi Patel"},
  {"id":2,"payment_type":"Cash","payment_date":"2024-03-02","payment_amount":"250.5","payment_by":"Ravi Patel"}]},
 {"vehicle_number":"","name":"Ceiling Fan","invoice_number":"INV-102","user_name":"Asha Shah",
  "total_receved_amount":"1950","payments":[{"id":3,"payment_type":"Bank","payment_date":"2024-02-28","payment_amount":"1950","payment_by":"Asha"}]},
 {"vehicle_number":"MH12XY9876","user_name":"Kiran","total_receved_amount":"0","payments":[]}]})";

struct WorkReportGallery {
    reporttest::Fixture f;

    explicit WorkReportGallery(const char* loginType) {
        f.signInAs(loginType, 57);
        f.env.answer(u"garage_shop_employee_list"_qs, R"({"status":1,"data":[]})");
        auto lists = platform::state::Registry::instance().put<corvane::CustomListController>(
            [] { return std::make_shared<corvane::CustomListController>(); });
        lists->employeeList.assignAll({corvane::EmployeeListData{.id = 3, .username = u"Meena"_qs},
                                       corvane::EmployeeListData{.id = 5, .username = u"Asha"_qs}});
        f.window.window.resize(900, 1200);
        f.window.window.show();
    }

    corvane::GarageEmployeeReport* open(int mode) {
        f.window.navigator.push(
            [mode](const platform::nav::RouteSettings&) {
                return new corvane::GarageEmployeeReport(mode);
            },
            mode == 2 ? u"/paymentReport"_qs : u"/workReport"_qs);
        QCoreApplication::processEvents();
        return qobject_cast<corvane::GarageEmployeeReport*>(f.window.navigator.currentPage());
    }

    void save(const QString& name) {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        QVERIFY(f.window.window.grab().save(galleryDir() + QLatin1Char('/') + name +
                                            QStringLiteral(".png")));
        checkFocusStopsHaveNames(&f.window.window);
    }
};

} // namespace

class WorkReportGalleryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }

    void screens_data() {
        QTest::addColumn<QString>("loginType");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<QString>("picture");
        QTest::newRow("owner's work report") << u"garage"_qs << 1 << false << u"work_report"_qs;
        QTest::newRow("employee's work report")
            << u"garage_employee"_qs << 0 << false << u"work_report_employee"_qs;
        QTest::newRow("payment report") << u"garage"_qs << 2 << false << u"payment_report"_qs;
        QTest::newRow("work report empty") << u"garage"_qs << 1 << true << u"work_report_empty"_qs;
        QTest::newRow("payment report empty")
            << u"garage"_qs << 2 << true << u"payment_report_empty"_qs;
    }
    void screens() {
        QFETCH(QString, loginType);
        QFETCH(int, mode);
        QFETCH(bool, empty);
        QFETCH(QString, picture);
        WorkReportGallery g(loginType.toLatin1().constData());
        g.f.env.answer(reporttest::kWork, empty ? R"({"status":1,"data":[]})" : kCards);
        g.f.env.answer(reporttest::kPayment, empty ? R"({"status":1,"data":[]})" : kBills);
        corvane::GarageEmployeeReport* report = g.open(mode == 0 ? 1 : mode);
        QVERIFY(report);
        if (mode == 0) {
            QTRY_COMPARE(report->reportController()->selectedTab.get(), 1);
            report->reportController()->selectedTab.set(0);
        }
        const QString endpoint = mode == 2 ? reporttest::kPayment : reporttest::kWork;
        QVERIFY(g.f.settle(endpoint, 1));
        QTRY_VERIFY(!report->reportController()->isLoading.get());
        g.save(picture);
    }
};

VELKORA_TEST(WorkReportGalleryTest)
#include "tst_work_report_gallery.moc"

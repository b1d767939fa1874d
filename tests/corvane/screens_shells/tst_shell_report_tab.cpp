// The business shells' report tab is the work report: shown at number 1 for an owner (0 for an
// employee), loading page 1 of the delivered job cards; F5 on its list loads page 1 again.
#include "support/test_registry.h"

#include "corvane/screens_shells/shell_fixture.h"

#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/report/controllers/typed_report_controller.h"
#include "corvane/widget/screen/report/generic/generic_report.h"
#include "corvane/widget/screen/report/ui/garage_employee_report.h"

#include <QTest>

using shelltest::ShellFixture;

// The report is reached through a complete shell 900 wide, not built by itself, so the test also
// covers the shell making its screen 3 and passing it the right tab for the role.
class ShellReportTabTest : public QObject {
    Q_OBJECT
private slots:
    void reportTab_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("selectedTab");
        QTest::newRow("garage owner") << u"/garage"_qs << 1;
        QTest::newRow("garage employee") << u"/employee"_qs << 0;
    }
    void reportTab() {
        QFETCH(QString, route);
        QFETCH(int, selectedTab);
        // The user id and both replies are handed to the fixture's constructor, so they are in
        // place before the report sends its first request.
        ShellFixture f({}, 900, route, {}, [](hometest::ApiEnvironment& env) {
            env.fakes.preferences->setInt(QString(corvane::Constants::kUserId), 57);
            env.answer(
                "garage_shop_employee_delivery_report",
                R"({"status":1,"total_delever_count":"1","data":[{"id":4,"status":"Delivered","bill_amount":"250.5"}]})");
            env.answer("receive_payment_report", R"({"status":1,"data":[]})");
        });
        QVERIFY(f.homeLoaded());
        f.changeIndex(3);
        f.settle();
        auto* report = qobject_cast<corvane::GarageEmployeeReport*>(f.shell()->screenAt(3));
        QVERIFY(report);
        // The selected tab is polled, since it may be set only after the screen exists.
        QTRY_COMPARE(report->reportController()->selectedTab.get(), selectedTab);
        QVERIFY(report->body()->showsJobCards());
        QTRY_VERIFY(f.requests("garage_shop_employee_delivery_report") >= 1);
        corvane::PagedListView* list = report->body()->jobList();
        QTRY_COMPARE(list->rowCount(), 1);

        // The count is taken once the row has arrived, so the first load is over and the expected
        // before + 1 can only come from the key press.
        const int before = f.requests("garage_shop_employee_delivery_report");
        list->setFocus();
        QTest::keyClick(list, Qt::Key_F5);
        QTRY_COMPARE(f.requests("garage_shop_employee_delivery_report"), before + 1);
        // The newest request is the one F5 caused; its page must be 1, which tells a refresh from
        // loading the next page.
        const auto last = f.env.requestsTo(u"garage_shop_employee_delivery_report"_qs).constLast();
        QCOMPARE(hometest::valueOf(last, "page"), u"1"_qs);
    }
};

VELKORA_TEST(ShellReportTabTest)
#include "tst_shell_report_tab.moc"

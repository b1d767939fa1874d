// Renders the commission report to PNG files under gallery/ beside this test program: the
// owner's report with the performance block, the summary and two job cards (the first folded
// out), an employee's own report, and the history sheet of a card's vehicle. Every focus stop
// has a name and a role for assistive tools.
#include "support/test_registry.h"

#include "corvane/commission_report/commission_report_answers.h"
#include "corvane/report_controllers/report_test_support.h"

#include "corvane/models/entity/employee_list_entity.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/commission_report/generic/generic_commission_report_list.h"
#include "corvane/widget/screen/commission_report/ui/commission_report.h"
#include "platform/state/registry.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QTest>

namespace {

const QString kReport = QStringLiteral("garage_shop_employee_commission_report");

QString galleryDir() {
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/gallery");
    QDir().mkpath(dir);
    return dir;
}

void drain() {
    for (int i = 0; i < 8; ++i)
        QCoreApplication::processEvents();
}

void save(QWidget* widget, const QString& name) {
    drain();
    QVERIFY(widget->grab().save(galleryDir() + QLatin1Char('/') + name + QStringLiteral(".png")));
}

void checkFocusStopsAreNamed(QWidget* page) {
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        if (!(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy() != nullptr ||
            !widget->isVisible())
            continue;
        QAccessibleInterface* info = QAccessible::queryAccessibleInterface(widget);
        QVERIFY2(info != nullptr, widget->metaObject()->className());
        const QString what =
            QStringLiteral("%1 \"%2\"")
                .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName());
        QVERIFY2(!info->text(QAccessible::Name).trimmed().isEmpty(),
                 qPrintable(QStringLiteral("no name: ") + what));
        QVERIFY2(info->role() != QAccessible::NoRole && info->role() != QAccessible::Client,
                 qPrintable(QStringLiteral("no role: ") + what));
    }
}

corvane::CommissionReport* open(reporttest::Fixture& f, const char* loginType, qint64 userId) {
    corvane::AppDialogHelper::resetLock();
    f.signInAs(loginType, userId);
    f.env.answer(kReport, commissiontest::kTwoCards);
    f.env.answer(QStringLiteral("repair_history_list"),
                 R"json({"status":1,"data":[{"id":7,"job_card_number":"JC-0007",
                   "status":"Delivered","created_date":"12-02-2024"}]})json");
    auto lists = platform::state::Registry::instance().put<corvane::CustomListController>(
        [] { return std::make_shared<corvane::CustomListController>(); });
    lists->employeeList.assignAll(
        {corvane::EmployeeListData{.id = 4, .username = QStringLiteral("Ravi")},
         corvane::EmployeeListData{.id = 5, .username = QStringLiteral("Meena")}});
    f.window.window.resize(760, 1300);
    f.window.window.show();
    f.window.navigator.push(
        [](const platform::nav::RouteSettings&) { return new corvane::CommissionReport(false); },
        QStringLiteral("/commissionReport"));
    drain();
    auto* report = qobject_cast<corvane::CommissionReport*>(f.window.navigator.currentPage());
    if (report == nullptr || !f.settle(kReport, 1))
        return nullptr;
    hometest::spinUntil([report] {
        return report->controller()->hasLoadedOnce.get() && !report->controller()->isLoading.get();
    });
    report->list()->list()->layoutNow();
    drain();
    return report;
}

} // namespace

class CommissionReportGalleryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }

    void ownerReportWithOneCardOpen() {
        reporttest::Fixture f;
        corvane::CommissionReport* report = open(f, "garage", 0);
        QVERIFY(report);
        report->expandedRows()->insert(QStringLiteral("1"), true);
        report->list()->list()->resetRows();
        report->list()->list()->layoutNow();
        save(&f.window.window, QStringLiteral("commission_report_owner"));
        checkFocusStopsAreNamed(report);

        corvane::CommissionReport::openHistory(report, report->controller()->reportList.at(0));
        QVERIFY(f.env.server.waitForRequestsTo(QStringLiteral("/api/repair_history_list"), 1));
        f.env.server.roundTrip();
        drain();
        QWidget* sheet = f.window.overlays->topModalContent();
        QVERIFY(sheet);
        save(&f.window.window, QStringLiteral("commission_report_history_sheet"));
    }

    void employeeReport() {
        reporttest::Fixture f;
        corvane::CommissionReport* report = open(f, "garage_employee", 31);
        QVERIFY(report);
        save(&f.window.window, QStringLiteral("commission_report_employee"));
        checkFocusStopsAreNamed(report);
    }
};

VELKORA_TEST(CommissionReportGalleryTest)
#include "tst_commission_report_gallery.moc"

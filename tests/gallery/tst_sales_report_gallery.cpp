// Renders the salesman's report to PNG files under gallery/ beside this test program: a manager's
// report with his team leaders and salesmen (people, summary with paise, the row's call
// statuses), and a report the server had nothing for. Every focus stop has a name and a role.
#include "support/test_registry.h"

#include "corvane/report_controllers/report_test_support.h"
#include "corvane/salesmen_report/sales_report_answers.h"

#include "corvane/screens/salesmen/report/sales_report_screen.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/paged_list_view.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QTest>

namespace {

const QString kReport = QStringLiteral("salesman_employee_commission_report");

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

corvane::SalesReportScreen* open(reporttest::Fixture& f, const QByteArray& answer) {
    corvane::AppDialogHelper::resetLock();
    f.signInAs("salesman");
    f.env.answer(kReport, answer);
    f.window.window.resize(760, 1700);
    f.window.window.show();
    f.window.navigator.push(
        [](const platform::nav::RouteSettings&) { return new corvane::SalesReportScreen(); },
        QStringLiteral("/salesReport"));
    drain();
    auto* report = qobject_cast<corvane::SalesReportScreen*>(f.window.navigator.currentPage());
    if (report == nullptr || !f.settle(kReport, 1))
        return nullptr;
    hometest::spinUntil([report] {
        return report->controller()->hasLoadedOnce.get() && !report->controller()->isLoading.get();
    });
    report->list()->layoutNow();
    drain();
    return report;
}

} // namespace

class SalesReportGalleryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }

    void managerWithTeam() {
        reporttest::Fixture f;
        corvane::SalesReportScreen* report = open(f, salesreporttest::kManagerReport);
        QVERIFY(report);
        save(&f.window.window, QStringLiteral("sales_report_manager"));
        checkFocusStopsAreNamed(report);
    }

    void emptyReport() {
        reporttest::Fixture f;
        corvane::SalesReportScreen* report = open(f, salesreporttest::kFailedReport);
        QVERIFY(report);
        save(&f.window.window, QStringLiteral("sales_report_empty"));
        checkFocusStopsAreNamed(report);
    }
};

VELKORA_TEST(SalesReportGalleryTest)
#include "tst_sales_report_gallery.moc"

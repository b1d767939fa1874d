// Renders the job card host screen to gallery/job_sheet_host_*.png beside this test program,
// for people to look at: the garage shells' "Job Card" tab content, and the laundry body a shop
// in the laundry flow gets.
#include "support/test_registry.h"

#include "corvane/jobsheet_host/jobsheet_host_fixture.h"

#include "corvane/utils/app_theme.h"

#include <QApplication>
#include <QDir>
#include <QTest>

using jobhosttest::JobSheetFormParams;

namespace {

void saveJobSheet(QWidget* widget, const QString& name) {
    jobhosttest::settle();
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/gallery");
    QDir().mkpath(dir);
    QVERIFY(widget->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png")));
}

} // namespace

class JobSheetHostGalleryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }

    void garageJobCardTab() {
        jobhosttest::Host h;
        JobSheetFormParams p;
        p.showVehicleSection = true;
        p.isNestedInTabBar = true;
        h.push(p);
        h.screen->resize(600, 1400);
        QVERIFY(QTest::qWaitFor([&h] { return h.c->followUpDateTime.get().has_value(); }, 3000));
        QCOMPARE(h.state().bodyTitle(), QStringLiteral("Job Card"));
        saveJobSheet(h.screen, QStringLiteral("job_sheet_host_garage_tab"));
    }

    void laundryBody() {
        jobhosttest::Host h(QStringLiteral("shop"));
        h.c->coreBusiness.set(QStringLiteral("LAUNDRY"));
        h.push();
        h.screen->resize(600, 800);
        QCOMPARE(h.state().bodyTitle(), QStringLiteral("Laundry Job Card"));
        saveJobSheet(h.screen, QStringLiteral("job_sheet_host_laundry"));
    }
};

VELKORA_TEST(JobSheetHostGalleryTest)
#include "tst_job_sheet_host_gallery.moc"

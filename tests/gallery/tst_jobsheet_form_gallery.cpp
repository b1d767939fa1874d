// Renders the generic job card form to gallery/jobsheet_form_*.png beside this test program, for
// people to look at: a new garage job card, a delivered card with its rework toggle, and a
// ready job card with the foot sections open.
#include "support/test_registry.h"

#include "corvane/jobsheet_form/jobsheet_form_fixture.h"

#include "corvane/utils/app_theme.h"

#include <QApplication>
#include <QDir>
#include <QTest>

using jobformtest::FormHost;
using jobformtest::GenericJobsheetForm;

namespace {

// Settles first so that state set just before the call is drawn. mkpath() also succeeds when the
// folder already exists, so the tests can run in any order.
void saveJobsheetForm(QWidget* widget, const QString& name) {
    jobformtest::settle();
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/gallery");
    QDir().mkpath(dir);
    QVERIFY(widget->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png")));
}

// Works for any list entry type that can be default-constructed and has an id and a name; other
// fields keep their defaults. The type must be named in the call, as it can't be deduced from the
// arguments.
template <typename T>
T entry(qint64 id, const QString& name) {
    T one;
    one.id = id;
    one.name = name;
    return one;
}

} // namespace

class JobsheetFormGalleryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }

    void newGarageJobCard() {
        FormHost f;
        GenericJobsheetForm& form = f.open();
        QVERIFY(f.waitForSetup());
        saveJobsheetForm(&form, QStringLiteral("jobsheet_form_new_garage"));
    }

    // Takes two pictures of one form. Between them only the rework flag changes, so the
    // differences come from that flag.
    void deliveredCardWithRework() {
        FormHost f;
        GenericJobsheetForm& form = f.open();
        QVERIFY(f.waitForSetup());
        // Set after setup has finished, so that setup can't overwrite the edit mode and status.
        f.c->isEditMode.set(true);
        f.c->jobStatus.set(QStringLiteral("Delivered"));
        jobformtest::settle();
        saveJobsheetForm(&form, QStringLiteral("jobsheet_form_delivered_locked"));
        f.c->isReworkAfterDelivery.set(true);
        saveJobsheetForm(&form, QStringLiteral("jobsheet_form_delivered_rework"));
    }

    void readyCardWithFootSectionsOpen() {
        FormHost f;
        // The month and kilometre lists are filled before the form is opened, so it finds these
        // choices from the start.
        f.lists().reminderMonthList.assignAll(
            {entry<corvane::RemindermonthListReminderMonth>(1, QStringLiteral("3 Months"))});
        f.lists().reminderKmList.assignAll(
            {entry<corvane::ReminderKmListReminderKm>(1, QStringLiteral("5000 KM"))});
        GenericJobsheetForm& form = f.open();
        // A grab covers only the widget's own area, so the form is made tall to give the three
        // opened sections room.
        form.resize(600, 2000);
        QVERIFY(f.waitForSetup());
        f.c->isEditMode.set(true);
        f.c->jobStatus.set(QStringLiteral("Ready"));
        f.c->remarkController.setText(QStringLiteral("Front brake pads changed."));
        // These three flags belong to the form, while the status and remark text above belong to
        // its controller.
        form.reminderExpanded.set(true);
        form.remarksExpanded.set(true);
        form.imagesExpanded.set(true);
        saveJobsheetForm(&form, QStringLiteral("jobsheet_form_ready_foot_sections"));
    }
};

VELKORA_TEST(JobsheetFormGalleryTest)
#include "tst_jobsheet_form_gallery.moc"

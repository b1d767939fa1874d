// Renders the employee form to gallery/employee_form_*.png beside this test program, for people
// to check the looks: a new employee before the contacts are verified, after they are verified
// with a failed submit (every required field marked), and an employee opened for editing. Each
// state also checks that every control a user can reach has a name for assistive tools.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/controllers_home/home_test_support.h"
#include "corvane/employee/employee_fixture.h"
#include "corvane/logout/app_window_fixture.h"

#include "corvane/utils/app_theme.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/custom_otp_input.h"
#include "corvane/widget/screen/employee/controllers/generic_employee_controller.h"
#include "corvane/widget/screen/employee/generic/generic_employee_form.h"
#include "corvane/widget/screen/employee/ui/employee_form.h"
#include "support/run_task.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>

using corvane::EmployeeForm;

namespace {

QString employeeFormPath(const QString& name) {
    return gallerytest::galleryPath(QStringLiteral("employee_form_") + name);
}

// The shown controls of `root` that have no accessible name.
QStringList unnamedFormControls(QWidget* root) {
    QStringList out;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->focusPolicy() == Qt::NoFocus)
            continue;
        const bool control = qobject_cast<QAbstractButton*>(widget) != nullptr ||
                             qobject_cast<QLineEdit*>(widget) != nullptr ||
                             qobject_cast<QAbstractSlider*>(widget) != nullptr ||
                             qobject_cast<corvane::CustomOtpInput*>(widget) != nullptr;
        if (control && widget->accessibleName().trimmed().isEmpty())
            out.append(QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char('#') +
                       widget->objectName());
    }
    return out;
}

} // namespace

class EmployeeFormGalleryTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<hometest::ApiEnvironment> env;
    std::unique_ptr<logouttest::AppWindow> app;

    EmployeeForm* page() const { return qobject_cast<EmployeeForm*>(app->navigator.currentPage()); }
    void open(std::optional<QString> id) {
        app->navigator.push(
            [id](const platform::nav::RouteSettings&) { return new EmployeeForm(id); },
            EmployeeForm::kPageName);
        QVERIFY(QTest::qWaitFor([this] { return page() != nullptr && page()->isVisible(); }));
    }
    void save(const QString& name) {
        logouttest::drainEvents();
        const QStringList unnamed = unnamedFormControls(page());
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u", "_qs)));
        QVERIFY(app->window.grab().save(employeeFormPath(name)));
    }

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }
    void init() {
        env = std::make_unique<hometest::ApiEnvironment>();
        env->answer(u"employee_permission_list"_qs, employeetest::kPermissionAnswer);
        env->answer(u"employee_job_title_list"_qs, employeetest::kJobTitleAnswer);
        app = std::make_unique<logouttest::AppWindow>();
        app->window.resize(440, 1500);
        QVERIFY(app->navigator.pushNamed(QStringLiteral("/garage")));
    }
    void cleanup() {
        corvane::AppDialogHelper::resetLock();
        app.reset();
        env.reset();
    }

    void addBeforeVerification() {
        open(std::nullopt);
        save(QStringLiteral("add_unverified"));
    }

    void addAfterAFailedSubmit() {
        open(std::nullopt);
        corvane::GenericEmployeeController& c = *page()->controller();
        testsupport::runTask(c.initialLoads());
        c.isMobileVerified.set(true);
        c.isEmailVerified.set(true);
        c.salaryController.setText(u"18000"_qs);
        c.panController.setText(u"ABCDE12"_qs);
        page()->form()->submit();
        QTRY_VERIFY(!page()->form()->isSubmitting());
        // The shake and the scroll have run their course.
        env->clock.advance(2000);
        QTest::qWait(700);
        save(QStringLiteral("add_failed_submit"));
    }

    void edit() {
        env->answer(u"garage_shop_employee_list"_qs,
                    employeetest::employeeAnswer(employeetest::storedEmployee()));
        open(u"42"_qs);
        QTRY_VERIFY(page()->form()->sectionsShown());
        QTRY_VERIFY(page()->controller()->validationAttempted.get());
        save(QStringLiteral("edit"));
    }
};

VELKORA_TEST(EmployeeFormGalleryTest)
#include "tst_employee_form_gallery.moc"

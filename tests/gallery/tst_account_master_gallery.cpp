// Renders the account master screens to gallery/account_master_*.png beside this test program:
// the account list with three accounts, the form for a new account, for a new cash or bank
// account and in the tax-type mode of a "Duties & Taxes" account. Every shown control has an
// accessible name.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "account_master_gallery_answers.h"

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/utils/app_theme.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/screen/account/generic/account_option_page.h"
#include "corvane/widget/screen/account/ui/account_customer_form.h"
#include "corvane/widget/screen/customer/controllers/generic_customer_controller.h"
#include "platform/nav/navigator.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>

using namespace corvane;
using gallerytest::unnamedControls;

namespace {

// Drives the account list and the account form against canned answers and grabs the window once
// the data has arrived. init() sets up the group, registration type and customer answers before a
// page is pushed, since the pages load from them. Form tests go through openForm(), which returns
// only when the lists are filled, then change fields on the form's controller and call save().
// Time in the environment is a test clock that moves only when settle() advances it, while QTRY
// checks and openForm() wait in real time.
QString accountMasterPath(const QString& name) {
    return gallerytest::galleryPath(QStringLiteral("account_master_") + name);
}

} // namespace

class AccountMasterGalleryTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<hometest::ApiEnvironment> env;
    std::unique_ptr<hometest::AppWindow> app;

    // Alternates between handling events and moving the test clock, 8 times 200 or 1600 in all, so
    // that delayed work which starts further delayed work gets several turns.
    void settle() {
        for (int i = 0; i < 8; ++i) {
            QCoreApplication::processEvents();
            env->clock.advance(200);
        }
    }
    // Settles before it looks for unnamed controls, so controls that appear late are checked and
    // pictured too. A false result covers both an unnamed control, which is logged, and a picture
    // that could not be written.
    bool save(const QString& name) {
        app->window.show();
        settle();
        QWidget* page = app->navigator.currentPage();
        const QStringList unnamed = unnamedControls(page);
        if (!unnamed.isEmpty()) {
            qWarning() << "unnamed controls" << unnamed;
            return false;
        }
        return app->window.grab().save(accountMasterPath(name));
    }
    // Pushes the form with a copy of args and waits for its data. The result is null when another
    // page is on top or the lists do not arrive in time, so callers check it before use. The
    // pointer does not pass ownership to the caller.
    AccountCustomerForm* openForm(AccountCustomerFormArgs args) {
        app->navigator.push(
            [args](const platform::nav::RouteSettings&) { return new AccountCustomerForm(args); },
            QStringLiteral("AccountCustomerForm"));
        app->window.show();
        auto* form = qobject_cast<AccountCustomerForm*>(app->navigator.currentPage());
        if (form == nullptr)
            return nullptr;
        const bool loaded = QTest::qWaitFor(
            [form] {
                // Both answers must have arrived, in either order. The registration types are
                // compared with exactly 3, so a change to the number of canned types has to be
                // repeated here or the wait runs out.
                return form->controller().registrationTypes.size() == 3 &&
                       !form->controller().customListController->groupNameList.isEmpty();
            },
            20000); // the sanitizer build on a loaded machine answers slowly
        if (!loaded)
            return nullptr;
        settle();
        return form;
    }

private slots:
    void initTestCase() { AppTheme::apply(*qApp); }
    void init() {
        env = std::make_unique<hometest::ApiEnvironment>();
        app = std::make_unique<hometest::AppWindow>();
        // grab() captures only the window's own area, so the window is made tall enough to show
        // much more of the form than a usual screen would. The list test makes it smaller again.
        app->window.resize(560, 1900);
        env->answer(QStringLiteral("group_name_list"), accountgallery::kGroups);
        env->answer(QStringLiteral("registration_type_list"), accountgallery::kTypes);
        env->answer(QStringLiteral("customer_list"), accountgallery::kAccounts);
    }
    // Pages are destroyed with the window before the environment that answers their requests.
    void cleanup() {
        app.reset();
        env.reset();
    }

    void listWithThreeAccounts() {
        app->window.resize(560, 760);
        app->navigator.push(
            [](const platform::nav::RouteSettings&) { return new AccountOptionPage(); },
            QStringLiteral("/accountOption"));
        auto* page = qobject_cast<AccountOptionPage*>(app->navigator.currentPage());
        QVERIFY(page);
        app->window.show();
        settle();
        // The list controller is looked up after the page has been pushed, and the picture waits
        // until it holds three customers.
        const auto lists = platform::state::Registry::instance().find<CustomListController>();
        QTRY_COMPARE(lists->customerList.size(), 3);
        QVERIFY(save(QStringLiteral("list")));
    }

    void newAccount() {
        AccountCustomerFormArgs args;
        args.entryType = QStringLiteral("Purchase");
        AccountCustomerForm* form = openForm(args);
        QVERIFY(form);
        // The entry type "Purchase" leads to the group "Sundry Creditors" without any input.
        // Waiting for it keeps the picture from showing an empty group field.
        QTRY_COMPARE(form->controller().groupNameController.text(),
                     QStringLiteral("Sundry Creditors"));
        form->controller().ownerName().setText(QStringLiteral("Shree Auto Parts"));
        // A negative balance is entered together with the side "Dr", so the picture shows how the
        // form presents the two at once.
        form->controller().openingBalanceController.setText(QStringLiteral("-500.0"));
        form->controller().acEntryType.set(QStringLiteral("Dr"));
        QVERIFY(save(QStringLiteral("new")));
    }

    void newCashBankAccount() {
        AccountCustomerFormArgs args;
        args.entryType = QStringLiteral("CashBank");
        args.isCashBankEntry = true;
        AccountCustomerForm* form = openForm(args);
        QVERIFY(form);
        // A cash or bank entry starts in a different group than a purchase does, and this default
        // also arrives without input.
        QTRY_COMPARE(form->controller().groupNameController.text(),
                     QStringLiteral("Bank Accounts"));
        QVERIFY(save(QStringLiteral("cash_bank")));
    }

    void taxTypeMode() {
        AccountCustomerForm* form = openForm({});
        QVERIFY(form);
        // Chooses the group through the same handler a tapped suggestion uses, so the effects of a
        // choice follow. If no group had id 6, nothing would be tapped, and the showTaxType check
        // below would notice it.
        for (const AccountMasterData& group :
             form->controller().customListController->groupNameList.get())
            if (group.id == 6)
                form->controller().onGroupNameSuggestionTap(group);
        form->controller().ownerName().setText(QStringLiteral("GST Payable"));
        QTRY_VERIFY(form->controller().showTaxType.get());
        QVERIFY(save(QStringLiteral("tax_type")));
    }
};

VELKORA_TEST(AccountMasterGalleryTest)
#include "tst_account_master_gallery.moc"

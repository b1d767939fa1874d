// Renders the bank details screen and the bank form block to PNG files under gallery/ beside
// this test program: two accounts, the placeholder block of a business without accounts, and
// the form block with two UPI ids.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/screen_bank/bank_fixture.h"
#include "corvane/utils/app_theme.h"
#include "corvane/widget/bank/common_bank_details_form.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QTest>

using gallerytest::galleryDir;
using gallerytest::savePicture;

namespace {

// Opens the bank details screen on canned account rows and saves it as a picture, and separately
// renders the bank form block from state filled in by hand. The screen tests register their answer
// first, then show the window and push the route, and only save once the load is confirmed. The
// form test skips that path and works on the fixture's first row directly.
bool openBankScreen(banktest::Fixture& f, const QByteArray& rows) {
    f.answer(QStringLiteral("customer_list"), rows);
    f.window.resize(460, 900);
    f.window.show();
    f.navigator.pushNamed(QStringLiteral("/storebankdetails"));
    // Requires exactly one list request, so a second one arriving before loading ends makes the
    // wait run out after 5000 ms and return false.
    const bool loaded = QTest::qWaitFor(
        [&f] { return f.requests(QStringLiteral("customer_list")).size() == 1 && !f.loading(); },
        5000);
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    return loaded;
}

} // namespace

class BankGalleryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }

    void twoAccounts() {
        banktest::Fixture f;
        QVERIFY(openBankScreen(f, banktest::twoAccounts()));
        savePicture(&f.window, QStringLiteral("bank_two_accounts"));
    }

    void placeholderBlock() {
        banktest::Fixture f;
        QVERIFY(openBankScreen(f, banktest::listAnswer({})));
        savePicture(&f.window, QStringLiteral("bank_placeholder"));
    }

    void formBlockWithTwoUpiIds() {
        banktest::Fixture f;
        corvane::BankDetailFormState& row = f.row(0);
        row.bankNameController.setText(QStringLiteral("HDFC Bank"));
        row.ifscController.setText(QStringLiteral("HDFC0001234"));
        row.accountNumberController.setText(QStringLiteral("5010023"));
        // The row must already hold one UPI entry, as first() needs a non-empty list. The field
        // added next stays blank, which gives the picture two.
        row.upiDetails.get().first()->upiController.setText(QStringLiteral("ravi@hdfc"));
        f.c->addUpiField();
        row.bankNameValid.set(true);
        row.ifscValid.set(true);
        row.branchError.set(true);
        // Declared after the fixture, so it is destroyed first and takes the form with it while
        // the row state the form points to still exists.
        QWidget host;
        host.resize(460, 420);
        // The form is given addresses of the fixture's own objects. These designated initialisers
        // have to stay in the order in which the struct declares its members.
        auto* form = new corvane::CommonBankDetailsForm(
            {.bankNameController = &row.bankNameController,
             .ifscController = &row.ifscController,
             .branchController = &row.branchController,
             .accountNumberController = &row.accountNumberController,
             .bankSuggestions = &f.c->bankNameSuggestions,
             .upiDetails = &row.upiDetails,
             .bankNameError = &row.bankNameError,
             .bankNameValid = &row.bankNameValid,
             .ifscError = &row.ifscError,
             .ifscValid = &row.ifscValid,
             .branchError = &row.branchError,
             .branchValid = &row.branchValid,
             .accountNumberError = &row.accountNumberError,
             .accountNumberValid = &row.accountNumberValid},
            &host);
        // No layout is used, so the 12 pixel margin is worked out by hand: 12 + 436 + 12 = 460
        // wide and 12 + 396 + 12 = 420 high.
        form->setGeometry(12, 12, 436, 396);
        host.show();
        QCoreApplication::processEvents();
        savePicture(&host, QStringLiteral("bank_form_block"));
    }
};

VELKORA_TEST(BankGalleryTest)
#include "tst_bank_gallery.moc"

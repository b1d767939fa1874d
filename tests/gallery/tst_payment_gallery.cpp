// Renders the cash and bank account dropdown and the payment edit dialog to PNG files under
// gallery/ beside this test program, for people to look at: the dropdown of each kind closed
// and open, with the pencil, disabled and in error, and the dialog for a payment and a
// discount.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/widget_payment/payment_dialog_support.h"

#include "corvane/utils/app_theme.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/payment/cash_bank_account_dropdown.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

using corvane::CashBankAccountDropdown;
using gallerytest::galleryDir;

namespace {

// The name comes without a suffix; the folder and ".png" are added here. A failing QVERIFY returns
// from this helper only, so the slots call it as their last step.
void savePayment(QWidget* widget, const QString& name) {
    paytest::settle();
    QVERIFY(widget->grab().save(galleryDir() + QLatin1Char('/') + name + QStringLiteral(".png")));
}

// The order of the rows matters, because the lists are cut out by position: mid(0, 1) is Cash In
// Hand, and mid(1, 2) is HDFC Current and SBI Savings. Discount, at index 3, is in the combined
// list only.
void fillAccounts(paytest::Fixture& f) {
    const QList<paytest::Row> rows{{1, "Cash In Hand", "cash", "admin", "Cash"},
                                   {2, "HDFC Current", "hdfc", "garage", "Bank"},
                                   {3, "SBI Savings", "sbi", "garage", "Bank"},
                                   {4, "Discount", "discount", "admin", ""}};
    f.c->cashList.assignAll(paytest::accounts(rows.mid(0, 1)));
    f.c->bankList.assignAll(paytest::accounts(rows.mid(1, 2)));
    f.c->cashBankList.assignAll(paytest::accounts(rows));
}

} // namespace

// Both tests run from data tables, and the row's tag ends the file name: the row "cash_open" is
// saved as cash_bank_dropdown_cash_open.png.
class PaymentGalleryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }

    void dropdowns_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<bool>("disabled");
        QTest::addColumn<bool>("error");
        QTest::addColumn<bool>("open");
        // The three flags are disabled, error and open, in the order of the columns above.
        QTest::newRow("cash") << "Cash"
                              << "Cash In Hand" << false << false << false;
        QTest::newRow("cash_open") << "Cash"
                                   << "Cash In Hand" << false << false << true;
        QTest::newRow("bank_pencil") << "Bank"
                                     << "HDFC Current" << false << false << false;
        QTest::newRow("bank_open") << "Bank"
                                   << "HDFC Current" << false << false << true;
        QTest::newRow("both_empty_error") << ""
                                          << "" << false << true << false;
        QTest::newRow("both_open") << ""
                                   << "" << false << false << true;
        QTest::newRow("bank_disabled") << "Bank"
                                       << "SBI Savings" << true << false << false;
    }
    void dropdowns() {
        QFETCH(QString, type);
        QFETCH(QString, selected);
        QFETCH(bool, disabled);
        QFETCH(bool, error);
        QFETCH(bool, open);
        paytest::Fixture f;
        fillAccounts(f);
        auto* page = new QWidget;
        auto* column = new QVBoxLayout(page);
        auto* dropdown = new CashBankAccountDropdown(f.c, page);
        // An empty type in the table becomes nullopt, meaning no type was chosen, and not a type
        // with an empty name. The rows that start with "both" depend on this.
        dropdown->setAccountType(type.isEmpty() ? std::nullopt : std::optional<QString>(type));
        dropdown->setSelectedAccount(selected);
        dropdown->setIsDisabled(disabled);
        dropdown->setIsError(error);
        column->addWidget(dropdown);
        column->addStretch(1);
        // The page is built beforehand and the factory just hands it over, so it must be pushed
        // only once; a second call would return the same widget again.
        f.w.navigator.push([page](const platform::nav::RouteSettings&) { return page; },
                           QStringLiteral("Gallery"));
        // An open dropdown needs room for its list, so the window is 360 high then; 120 is enough
        // for the closed field.
        f.w.window.resize(420, open ? 360 : 120);
        paytest::settle();
        const QString name =
            QStringLiteral("cash_bank_dropdown_") + QString::fromLatin1(QTest::currentDataTag());
        if (open) {
            // The list opens through the field itself, and the popup is read only after settling.
            // It is null if nothing opened, which fails the row here and not inside the grab.
            dropdown->field()->toggleDropdown();
            paytest::settle();
            QWidget* popup = dropdown->field()->dropdownPopup();
            QVERIFY(popup);
            // Only the popup is saved for the open rows, so those pictures show the list of
            // accounts without the field or the page.
            savePayment(popup, name);
        } else {
            savePayment(&f.w.window, name);
        }
    }

    void dialogs_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("account");
        QTest::newRow("received") << "Edit Received Payment"
                                  << "HDFC";
        // A discount has no account to name, so this row leaves it empty; the title is the other
        // difference between the two dialogs.
        QTest::newRow("discount") << "Edit Discount Payment"
                                  << "";
    }
    void dialogs() {
        QFETCH(QString, title);
        QFETCH(QString, account);
        paytest::Fixture f;
        f.w.window.resize(640, 480);
        // The runner comes after the fixture and is therefore destroyed before it, so the dialog's
        // helper does not outlive the window it opened in.
        paytest::DialogRunner runner;
        paytest::DialogArgs args;
        args.title = title;
        args.account = account;
        // The log is there because open() takes one. Nothing is saved in this test, so it is not
        // read afterwards.
        auto opened = runner.open(f, args, std::make_shared<paytest::SaveLog>());
        QVERIFY(opened->dialog);
        // The window is saved and not the dialog alone, so the picture shows the dialog in place
        // at 640 by 480.
        savePayment(&f.w.window, QStringLiteral("payment_edit_dialog_") +
                                     QString::fromLatin1(QTest::currentDataTag()));
    }
};

VELKORA_TEST(PaymentGalleryTest)
#include "tst_payment_gallery.moc"

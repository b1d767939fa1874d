// Renders the voucher entry form to gallery/voucher_form_*.png beside this test program, at
// 1280 px: a new voucher of seven kinds and a stored sale opened for editing. Every shown
// control has an accessible name.
#include "support/test_registry.h"

#include "corvane/account_screens/voucher_form_host.h"

#include "corvane/utils/app_theme.h"
#include "corvane/widget/bottomsheets/services/generic/controllers/generic_service_selection_controller.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTest>

using namespace corvane;
using voucherformtest::Host;

namespace {

QString galleryPath(const QString& name) {
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/gallery");
    QDir().mkpath(dir);
    return dir + QStringLiteral("/voucher_form_") + name + QStringLiteral(".png");
}

QStringList unnamedControls(QWidget* root) {
    QStringList out;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->focusPolicy() == Qt::NoFocus)
            continue;
        const bool control = qobject_cast<QAbstractButton*>(widget) != nullptr ||
                             qobject_cast<QLineEdit*>(widget) != nullptr ||
                             qobject_cast<QComboBox*>(widget) != nullptr;
        if (control && widget->accessibleName().trimmed().isEmpty())
            out.append(QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char('#') +
                       widget->objectName());
    }
    return out;
}

bool save(Host& host, GenericEntryFormScreen* form, const QString& name) {
    customertest::settle(60);
    const QStringList unnamed = unnamedControls(form);
    if (!unnamed.isEmpty()) {
        qWarning() << "unnamed controls" << unnamed;
        return false;
    }
    return host.f.env.app->window.grab().save(galleryPath(name));
}

} // namespace

class VoucherFormGalleryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { AppTheme::apply(*qApp); }

    void newVouchers_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::newRow("sales") << "Sales"
                               << "new_sales";
        QTest::newRow("purchase") << "Purchase"
                                  << "new_purchase";
        QTest::newRow("credit note") << "Credit Note"
                                     << "new_credit_note";
        QTest::newRow("gst expense") << "GstExpense"
                                     << "new_gst_expense";
        QTest::newRow("expense") << "Expense"
                                 << "new_expense";
        QTest::newRow("cash") << "Cash"
                              << "new_cash";
        QTest::newRow("journal") << "Journal"
                                 << "new_journal";
    }
    void newVouchers() {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        Host host;
        host.f.env.app->window.resize(1280, 900);
        auto* form = host.open(vouchertest::makeKind(host.f, kind));
        QVERIFY(form);
        QVERIFY(save(host, form, name));
    }

    void storedSale() {
        Host host;
        host.f.env.app->window.resize(1280, 900);
        boost::json::object sale{
            {"id", 42},
            {"entry_number", "S-42"},
            {"inv_number", "S-42"},
            {"party_detail", boost::json::object{{"id", 5},
                                                 {"company_name", "Ravi Traders"},
                                                 {"username", "Ravi"}}},
            {"payment_type", "Cash"},
            {"invoice_type", "Without GST"},
            {"voucher_date", "2025-03-14"},
            {"inv_date", "2025-03-14"},
            {"notes", "Oil change and wash"},
            {"taxable_amount", "450.00"},
            {"total_amount", "450.00"},
            {"final_total_amount", 450},
            {"items",
             boost::json::array{
                 boost::json::object{{"item_name", "Engine Oil"},
                                     {"item_type", "goods"},
                                     {"quantity", 2},
                                     {"rate", 150},
                                     {"type_id", 11}},
                 boost::json::object{{"item_name", "Car Wash"}, {"rate", 150}, {"type_id", 12}}}}};
        auto* form =
            host.open(vouchertest::makeKind(host.f, "Sales"), voucherformtest::record(sale));
        QVERIFY(form);
        QVERIFY(save(host, form, QStringLiteral("edit_sales")));
    }
};

VELKORA_TEST(VoucherFormGalleryTest)
#include "tst_voucher_form_gallery.moc"

// Renders the voucher list screen to gallery/voucher_list_*.png beside this test program, at
// 800 and 1280 px: the sales list with its totals and cards, an empty journal list and a list
// whose first page is loading. Every shown control has an accessible name.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/account_screens/voucher_list_host.h"

#include "corvane/utils/app_theme.h"
#include "corvane/widget/scroll_to_load_spinner.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>

using namespace corvane;
using gallerytest::unnamedControls;

namespace {

QString voucherListPath(const QString& name) {
    return gallerytest::galleryPath(QStringLiteral("voucher_list_") + name);
}

// Fixes the spinners' turn so the pictures do not depend on when they were taken.
void stillSpinners(QWidget* root) {
    for (auto* spinner : root->findChildren<ScrollToLoadSpinner*>())
        spinner->setPhase(0.3);
}

} // namespace

class VoucherListGalleryTest : public QObject {
    Q_OBJECT

    static bool save(voucherlisttest::Host& host, GenericEntryListScreen* screen,
                     const QString& name) {
        voucherlisttest::Host::settle(screen);
        stillSpinners(screen);
        const QStringList unnamed = unnamedControls(screen);
        if (!unnamed.isEmpty()) {
            qWarning() << "unnamed controls" << unnamed;
            return false;
        }
        return host.f.env.app->window.grab().save(voucherListPath(name));
    }

private slots:
    void initTestCase() { AppTheme::apply(*qApp); }

    void pictures_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("800") << 800;
        QTest::newRow("1280") << 1280;
    }
    void pictures() {
        QFETCH(int, width);
        const QString size = QString::number(width);
        {
            voucherlisttest::Host host;
            host.f.env.app->window.resize(width, 900);
            host.f.env.answer(QStringLiteral("sale_list"), voucherlisttest::salesPage(6));
            GenericEntryListScreen* screen = host.open("/salesEntry", "sale_list");
            QVERIFY(screen);
            QVERIFY(customertest::spinUntil([&] { return screen->list()->rowCount() == 6; }));
            QVERIFY(save(host, screen, QStringLiteral("sales_") + size));
        }
        {
            voucherlisttest::Host host;
            host.f.env.app->window.resize(width, 900);
            host.f.env.answer(QStringLiteral("journal_list"), voucherlisttest::kEmptyPage);
            GenericEntryListScreen* screen = host.open("/journalEntry", "journal_list");
            QVERIFY(screen);
            QVERIFY(customertest::spinUntil([&] { return screen->emptyState() != nullptr; }));
            QVERIFY(save(host, screen, QStringLiteral("journal_empty_") + size));
        }
        {
            voucherlisttest::Host host;
            host.f.env.app->window.resize(width, 900);
            host.f.env.queueHeld(QStringLiteral("purchase_list"), voucherlisttest::kEmptyPage);
            QVERIFY(host.navigator.pushNamed(QStringLiteral("/purchaseEntry")));
            QVERIFY(host.f.env.waitForHeld(QStringLiteral("purchase_list")));
            auto* screen = qobject_cast<GenericEntryListScreen*>(host.navigator.currentPage());
            QVERIFY(screen);
            QVERIFY(save(host, screen, QStringLiteral("loading_") + size));
            QVERIFY(host.f.env.release(QStringLiteral("purchase_list")));
        }
    }
};

VELKORA_TEST(VoucherListGalleryTest)
#include "tst_voucher_list_gallery.moc"

// Renders "Voucher Number Setting" to PNG files under gallery/ beside this test program: every
// card of a business (a locked year, a bank voucher, a voucher-number switch the server keeps),
// and the page opened from a voucher screen for the sales invoice only. Every focus stop has a
// name and a role for assistive tools.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/voucher_number_setting/vnsetting_page_host.h"

#include "corvane/utils/app_theme.h"
#include "corvane/utils/helper/voucher_setting_entry_helper.h"
#include "platform/async/fire_and_forget.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QScrollArea>
#include <QTest>

using gallerytest::checkFocusStopsAreNamed;
using gallerytest::galleryDir;

class VoucherNumberSettingGalleryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }

    void page_data() {
        QTest::addColumn<bool>("fromVoucherScreen");
        QTest::addColumn<QString>("name");
        QTest::newRow("all cards") << false << "voucher_number_setting";
        QTest::newRow("sales invoice only") << true << "voucher_number_setting_sales_invoice";
    }
    void page() {
        QFETCH(bool, fromVoucherScreen);
        QFETCH(QString, name);
        vnsettingtest::Host h;
        h.window.resize(760, 1500);
        corvane::VoucherNumberSettingPage* page = nullptr;
        if (fromVoucherScreen) {
            platform::async::fireAndForget(corvane::VoucherSettingEntryHelper::openVoucherSetting(
                {QStringLiteral("sales"), QStringLiteral("sales_invoice"),
                 QStringLiteral("Sales Invoice Voucher Setting")}));
            page = h.loaded();
        } else {
            page = h.open();
        }
        QVERIFY(page);
        h.settle();
        checkFocusStopsAreNamed(page);
        QVERIFY(page->grab().save(galleryDir() + QLatin1Char('/') + name + QStringLiteral(".png")));
    }
};

VELKORA_TEST(VoucherNumberSettingGalleryTest)
#include "tst_voucher_number_setting_gallery.moc"

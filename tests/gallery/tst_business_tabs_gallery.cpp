// Renders the Appointment, Salesmen Access and Order tabs of the business homes to PNG files
// under gallery/ beside this test program, for people to look at (nothing is compared): the
// garage owner's three tabs with rows, the shop owner's Order and Salesmen Access tabs and the
// shop employee's Order tab.
#include "corvane/screens_business_tabs/business_tab_fixtures.h"
#include "corvane/screens_garage_home/garage_home_fixture.h"
#include "corvane/screens_shop_home/shop_home_fixture.h"
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/utils/app_theme.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/cards/jobsheet/all_custom_card.h"
#include "corvane/widget/screen/generic_home/generic_home.h"
#include "corvane/widget/screen/generic_home/home_chip_tab_bar.h"
#include "corvane/widget/screen/generic_home/home_tab_page.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QVariantAnimation>

using gallerytest::galleryDir;

namespace {

void settleTabs() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

void answerTabs(hometest::ApiEnvironment& env) {
    env.answer("garage_shop_book_appointment_list", bizttest::kAppointmentAnswer);
    env.answer("salesmen_access_list", bizttest::kSalesmenAnswer);
    env.answer("order_list", bizttest::kOrderAnswer);
}

// Opens the tab, waits for its two rows and saves the window.
template <class Fixture>
bool saveTab(Fixture& f, int tab, const QString& name) {
    QTest::mouseClick(f.home()->genericHome()->chipBar()->chips().at(tab), Qt::LeftButton);
    const auto rowsShown = [&f, tab] {
        corvane::HomeTabPage* page = f.home()->genericHome()->page(tab);
        if (!page || !page->isVisible())
            return false;
        int shown = 0;
        for (auto* card : page->findChildren<corvane::AllCustomCard*>())
            shown += card->isVisibleTo(page) ? 1 : 0;
        return shown >= 2;
    };
    if (!hometest::spinUntil(rowsShown, 30000))
        return false;
    // The chip bar's selection is drawn at the end of its slide.
    for (auto* slide :
         f.home()->genericHome()->chipBar()->template findChildren<QVariantAnimation*>())
        slide->setCurrentTime(slide->duration());
    settleTabs();
    return f.window.grab().save(galleryDir() + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace

class BusinessTabsGalleryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }
    void cleanup() { corvane::AppDialogHelper::resetLock(); }

    void garageTabs_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("name");
        QTest::newRow("appointment") << 2 << "garage_tab_appointment";
        QTest::newRow("salesmen access") << 4 << "garage_tab_salesmen_access";
        QTest::newRow("order") << 5 << "garage_tab_order";
    }
    void garageTabs() {
        QFETCH(int, tab);
        QFETCH(QString, name);
        garagehometest::HomeFixture f(false);
        answerTabs(f.env);
        QVERIFY(f.loaded());
        QVERIFY(saveTab(f, tab, name));
    }

    void shopTabs_data() {
        QTest::addColumn<bool>("employee");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("name");
        QTest::newRow("owner salesmen access") << false << 3 << "shop_owner_tab_salesmen_access";
        QTest::newRow("owner order") << false << 4 << "shop_owner_tab_order";
        QTest::newRow("employee order") << true << 3 << "shop_employee_tab_order";
    }
    void shopTabs() {
        QFETCH(bool, employee);
        QFETCH(int, tab);
        QFETCH(QString, name);
        shophometest::ShopFixture f(employee);
        answerTabs(f.env);
        QVERIFY(f.loaded());
        QVERIFY(saveTab(f, tab, name));
    }
};

VELKORA_TEST(BusinessTabsGalleryTest)
#include "tst_business_tabs_gallery.moc"

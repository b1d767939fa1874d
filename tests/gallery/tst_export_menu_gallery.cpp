// Renders the export menu to gallery/export_menu_*.png beside this test program, for people to
// check the looks: the three-dot button and the open menu with the voucher setting entry and
// the four export entries.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/utils/app_theme.h"
#include "corvane/utils/helper/card_action_helper.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/services/services.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QTest>
#include <QToolButton>

using corvane::CardActionHelper;

namespace {

// Puts the shared prefix before the part's name, so "open" becomes "export_menu_open" for
// galleryPath.
QString exportMenuPath(const QString& name) {
    return gallerytest::galleryPath(QStringLiteral("export_menu_") + name);
}

} // namespace

class ExportMenuGalleryTest : public QObject {
    Q_OBJECT
private:
    // Filled anew by init() before each test function and held as a member, so the handles last
    // through the test.
    platform::services::FakeServices fakes;

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }
    void init() { fakes = platform::services::Services::installFakes(); }

    void openMenu() {
        QMainWindow window;
        window.resize(360, 120);
        corvane::ExportMenuOptions options;
        options.endpoint = QStringLiteral("voucher_list_export");
        options.onVoucherSetting = [] {};
        options.voucherSettingTitle = QStringLiteral("Sales Invoice Voucher Setting");
        // The button is a child of the window and sits in no layout, so its place comes from the
        // move below.
        QToolButton* button =
            CardActionHelper::buildExportMenu(QStringLiteral("Sales"), options, &window);
        button->move(300, 20);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The lines after this click can run only because the click returns while the menu is
        // still open. The window has to be exposed first for the click to reach the button.
        QTest::mouseClick(button, Qt::LeftButton);
        auto* menu = button->findChild<QMenu*>(QStringLiteral("exportMenu"));
        QVERIFY(menu);
        QTRY_VERIFY(menu->isVisible());
        // The Down keys move the highlight into the entries, so that the picture also shows the
        // look of a highlighted entry.
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Down);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        // An open menu is a window of its own and would be missing from a grab of the main window,
        // so the button and the menu are saved as two pictures.
        QVERIFY(button->grab().save(exportMenuPath(QStringLiteral("button"))));
        QVERIFY(menu->grab().save(exportMenuPath(QStringLiteral("open"))));
        // Every entry is a tile of about 48 pixels.
        for (QAction* action : menu->actions())
            QVERIFY2(menu->actionGeometry(action).height() >= 44,
                     qPrintable(QString::number(menu->actionGeometry(action).height())));
        menu->close();
    }
};

VELKORA_TEST(ExportMenuGalleryTest)
#include "tst_export_menu_gallery.moc"

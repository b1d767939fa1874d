// Renders, at the common laptop size of 1366 x 768, the "not available yet" page over another
// page (its Back button shown) and the garage owner's shell with its side rail on Home (the job
// card tiles, "Due Payment" among them), to PNG files under gallery/ beside this test program,
// for people to look at (nothing is compared).
#include "corvane/screens_shells/shell_fixture.h"
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/pages/placeholder_page.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/cards/stat/stat_card.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>

using gallerytest::galleryDir;
using gallerytest::settle;

namespace {

constexpr QSize kLaptop(1366, 768);

} // namespace

class LaptopGalleryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }
    void cleanup() { corvane::AppDialogHelper::resetLock(); }

    void placeholderPage() {
        QMainWindow window;
        platform::nav::Navigator navigator;
        platform::nav::RouteEntry first;
        first.name = QStringLiteral("/first");
        first.page = [](const platform::nav::RouteSettings&) { return new QLabel; };
        platform::nav::RouteEntry pending;
        pending.name = QStringLiteral("/accountLedger");
        pending.page = [](const platform::nav::RouteSettings& s) -> QWidget* {
            return new corvane::PlaceholderPage(QStringLiteral("AccountLedgerScreen"), s.name,
                                                QStringLiteral("Account ledger"), {});
        };
        navigator.setRoutes({first, pending});
        navigator.makeCurrent();
        window.setCentralWidget(navigator.host());
        navigator.host()->setAnimationsEnabled(false);
        window.resize(kLaptop);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        navigator.replaceAllNamed(QStringLiteral("/first"));
        navigator.pushNamed(QStringLiteral("/accountLedger"));
        settle();
        auto* page = qobject_cast<corvane::PlaceholderPage*>(navigator.currentPage());
        QVERIFY(page != nullptr);
        QVERIFY(page->backButton()->isVisible());
        QVERIFY(
            window.grab().save(galleryDir() + QStringLiteral("/placeholder_page_1366x768.png")));
        window.takeCentralWidget();
    }

    // A busy garage: the "Due Payment" tile's amount stays whole on a laptop's screen.
    void garageShellRail() {
        const auto busy = [](hometest::ApiEnvironment& env) {
            env.answer("garage_shop_dashboard_overview",
                       R"({"status": 1, "total_vehicle": 214, "total_customer": 187,
                           "total_jobsheet": 1250, "total_due": 96567.5,
                           "total_due_payment_jobsheet_count": 30})");
        };
        shelltest::ShellFixture f({QVariantMap{{"initialTab", 0}}}, kLaptop.width(),
                                  QStringLiteral("/garage"), {}, busy);
        f.window.resize(kLaptop);
        QVERIFY(f.homeLoaded());
        QVERIFY(shelltest::spinUntil([&f] { return f.bar()->isRail(); }));
        // The home may build its tiles again when a late answer lands (the login type): the
        // tile is looked up afresh each time it is read.
        const auto dueTile = [&f]() -> corvane::StatCard* {
            for (auto* tile : f.window.findChildren<corvane::StatCard*>())
                if (tile->isVisible() && tile->text() == QLatin1String("Due Payment"))
                    return tile;
            return nullptr;
        };
        QVERIFY(shelltest::spinUntil([&dueTile] {
            const corvane::StatCard* due = dueTile();
            return due != nullptr && due->value() == QLatin1String("30 - 96567.50");
        }));
        settle();
        QVERIFY(f.window.grab().save(galleryDir() + QStringLiteral("/shell_rail_1366x768.png")));
        // The rail's current item with the keyboard focus, as after Tab.
        f.bar()->itemButton(0)->setFocus(Qt::TabFocusReason);
        settle();
        QVERIFY(
            f.window.grab().save(galleryDir() + QStringLiteral("/shell_rail_focus_1366x768.png")));
        const corvane::StatCard* due = dueTile();
        QVERIFY(due != nullptr);
        QVERIFY2(due->shownValue() == due->value(),
                 qPrintable(QStringLiteral("%1 at %2 px in %3 px")
                                .arg(due->shownValue())
                                .arg(due->valuePixelSize())
                                .arg(due->width())));
    }
};

VELKORA_TEST(LaptopGalleryTest)
#include "tst_laptop_gallery.moc"

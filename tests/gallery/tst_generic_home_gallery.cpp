// Renders the tabbed home to PNG files under gallery/ beside this test program, for people to
// look at (nothing is compared): rows under header tiles, the empty list, the skeleton and the
// owner's branch drop-down open, each in a narrow and a wide window. Every focus stop of those
// pages must have a name and a role.
#include "corvane/widget_generic_home/generic_home_fixture.h"
#include "support/test_registry.h"

#include "corvane/utils/app_theme.h"
#include "corvane/web/web_shortcut_helper.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "corvane/widget/dropdowns/branch_appbar_dropdown.h"
#include "corvane/widget/field_list_overlay.h"
#include "corvane/widget/screen/generic_home/generic_home.h"
#include "corvane/widget/screen/profile/controllers/branch_profile_controller.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/services/services.h"
#include "platform/state/registry.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <boost/json.hpp>

using corvane::GenericHome;
using corvane::GenericHomeConfig;
using generichometest::TabData;

namespace {

// Builds homes from made-up tab data, brings each to a still state and saves it as a PNG, with
// open popups painted in. Data goes from sample() into a config, from there into a GenericHome,
// and then through render(), which also checks the focus stops. The config must be complete before
// the home is constructed from it. The branch case also fills controllers in the process-wide
// registry, which has to be emptied before the next home is built.
QString homeGalleryDir() {
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/gallery");
    QDir().mkpath(dir);
    return dir;
}

// processEvents() alone can leave deleteLater() objects waiting, so their events are sent
// explicitly. The steps repeat because handling one event may post others, such as a layout
// request after a resize.
void settleHome() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// A job card as the homes draw one: number and customer, vehicle, work, status and amount.
QWidget* sampleCard(QWidget* parent, int index, const QString& row) {
    auto* card = new QFrame(parent);
    // The style sheet selects by this name, so the border goes round the frame and not round each
    // label inside it.
    card->setObjectName(QStringLiteral("sampleCard"));
    card->setStyleSheet(QStringLiteral("#sampleCard { background: white; border: 1px solid #E4E4E7;"
                                       " border-radius: 12px; }"));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(4);
    auto* title = new QLabel(QStringLiteral("<b>JC-%1</b> · %2").arg(1040 + index).arg(row), card);
    column->addWidget(title);
    column->addWidget(
        new QLabel(QStringLiteral("MH 12 AB %1 · Honda City").arg(4410 + index), card));
    column->addWidget(new QLabel(QStringLiteral("Oil change, brake pads, wheel alignment"), card));
    // The amount grows with the index: card 0 shows 2450.00 and card 2 shows 2450 + 300 = 2750.00.
    auto* status =
        new QLabel(QStringLiteral("<span style='color:#3E3C98'>In Progress</span> · ₹ %1.00")
                       .arg(2450 + 150 * index),
                   card);
    column->addWidget(status);
    return card;
}

// The job card tab's summary tiles.
QList<QWidget*> sampleTiles(QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(8);
    const QList<QPair<QString, QString>> tiles{{"Total", "128"}, {"Open", "14"}, {"Done", "109"}};
    for (const auto& [caption, value] : tiles) {
        auto* tile = new QLabel(QStringLiteral("<div style='color:#757575'>%1</div>"
                                               "<div style='font-size:18px'><b>%2</b></div>")
                                    .arg(caption, value),
                                row);
        tile->setObjectName(QStringLiteral("sampleTile"));
        tile->setStyleSheet(QStringLiteral("#sampleTile { background: white; border: 1px solid "
                                           "#E4E4E7; border-radius: 10px; padding: 8px; }"));
        // Equal stretch gives the three tiles the same share of spare width, in the narrow window
        // as in the wide one.
        line->addWidget(tile, 1);
    }
    // The three tiles share one parent row, so the list has a single entry and the header gets one
    // widget.
    return {row};
}

// Keeps the tab data together with the config made from it. Callers declare it before the home, so
// both outlive the home.
struct HomeSample {
    QList<TabData> tabs;
    GenericHomeConfig config;
};

// Makes six tabs, of which only the first gets rows, flags, tiles, a filter and an add button.
// With rows = 0, loading and initial tell the two cases apart: both false is the empty list, both
// true is the skeleton.
HomeSample sample(int rows, bool loading, bool initial, bool tiles) {
    HomeSample s;
    const QStringList titles{"Job Card", "Reminder",        "Appointment",
                             "Inquiry",  "Salesmen Access", "Order"};
    // Matched to titles by position, so a new tab needs an entry in both lists; at() asserts in
    // debug builds when the index is out of range.
    const QStringList icons{"assignment", "notifications_active", "event", "support_agent",
                            "badge",      "shopping_cart"};
    for (int i = 0; i < titles.size(); ++i) {
        TabData tab;
        tab.title = titles.at(i);
        s.tabs.append(tab);
    }
    QStringList names{"Ravi Kumar", "Anita Desai", "Suresh Patil", "Meera Nair", "Arjun Rao"};
    QList<QString> items;
    // Names repeat after five, so with 8 rows the sixth card is Ravi Kumar again and the last is
    // Suresh Patil.
    for (int i = 0; i < rows; ++i)
        items.append(names.at(i % names.size()));
    s.tabs[0].items->assignAll(items);
    s.tabs[0].loading->set(loading);
    s.tabs[0].initial->set(initial);
    s.config.title = QStringLiteral("Velkora");
    s.config.subtitle = QStringLiteral("Track your business insights");
    for (int i = 0; i < s.tabs.size(); ++i) {
        // c is a local value that is changed first and appended last; an edit after the append
        // would not reach the config.
        auto c = s.tabs.at(i).config();
        c.icon = icons.at(i);
        c.cardBuilder = [](QWidget* parent, int index, const QString& row) {
            return sampleCard(parent, index, row);
        };
        if (i == 0 && tiles)
            c.headerWidgets = sampleTiles;
        if (i == 0) {
            corvane::GenericFilterTab status;
            status.title = QStringLiteral("Status");
            status.options = {QStringLiteral("Created"), QStringLiteral("Completed")};
            c.filterTabs = QList<corvane::GenericFilterTab>{status};
            // Nothing clicks the button in these cases, so an empty handler will do.
            c.onAdd = [] {};
            c.addButtonLabel = QStringLiteral("New Job Card");
        }
        s.config.tabs.append(c);
    }
    return s;
}

// QWidget::grab() draws a widget and its embedded children, but not popups, which are windows of
// their own. They are painted on top here, and whatever reaches beyond the window's edge is cut
// off.
QImage grabHome(QWidget* window) {
    QPixmap picture = window->grab();
    QPainter p(&picture);
    for (auto* popup : window->findChildren<QWidget*>()) {
        if (!popup->isWindow() || popup->windowType() != Qt::Popup || !popup->isVisible())
            continue;
        // The difference of the two global origins is the popup's place in the picture: a window
        // at (100, 50) and a popup at (300, 110) give (200, 60).
        p.drawPixmap(popup->mapToGlobal(QPoint()) - window->mapToGlobal(QPoint()), popup->grab());
    }
    // Painting must end before the pixmap is converted.
    p.end();
    return picture.toImage();
}

} // namespace

class GenericHomeGalleryTest : public QObject {
    Q_OBJECT
private:
    // Installed when the test object is constructed, so the fakes are there before any slot runs
    // or any home is built.
    platform::services::FakeServices fakes_ = platform::services::Services::installFakes();

    // Brings the home to a still state, saves it, then checks its focus stops. The check comes
    // after the save, so a missing name still leaves a picture to look at.
    void render(GenericHome* home, const QString& name, int width) {
        home->resize(width, 760);
        home->show();
        QApplication::setActiveWindow(home);
        settleHome();
        // A fixed phase stops the picture from depending on the moment of the grab.
        for (auto* spinner : home->findChildren<corvane::ScrollToLoadSpinner*>())
            spinner->setPhase(0.3);
        // Jumps each animation to its last frame, so no half-finished fade or slide is saved.
        for (auto* animation : home->findChildren<QVariantAnimation*>())
            animation->setCurrentTime(animation->duration());
        // Removes the focus ring or text cursor that activating the window may have produced.
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        // Lets the changes made by the new animation values and the lost focus take effect before
        // the grab.
        settleHome();
        QVERIFY(grabHome(home).save(homeGalleryDir() + QLatin1Char('/') + name +
                                    QStringLiteral(".png")));
        checkFocusStops(home, name);
    }

    // Visits the visible widgets that Tab can reach, including those in an open popup that is a
    // descendant of the window.
    void checkFocusStops(QWidget* window, const QString& name) {
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (!(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy() != nullptr ||
                !widget->isVisible())
                continue;
            QAccessibleInterface* info = QAccessible::queryAccessibleInterface(widget);
            QVERIFY(info != nullptr);
            const QString what = QStringLiteral("%1 \"%2\" in %3")
                                     .arg(QString::fromLatin1(widget->metaObject()->className()),
                                          widget->objectName(), name);
            QVERIFY2(!info->text(QAccessible::Name).trimmed().isEmpty(),
                     qPrintable(QStringLiteral("no name: ") + what));
            // Client is the role Qt gives a plain widget by default, so it counts as no role: a
            // control has to say what it is.
            QVERIFY2(info->role() != QAccessible::NoRole && info->role() != QAccessible::Client,
                     qPrintable(QStringLiteral("no role: ") + what));
        }
    }

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }
    // The registry and the shortcut helper are shared by the whole process, so each case empties
    // them; settling afterwards completes deletions that this sets off.
    void cleanup() {
        platform::state::Registry::instance().removeAll();
        corvane::WebShortcutHelper::instance().reset();
        settleHome();
    }
    void cleanupTestCase() { platform::services::Services::instance().reset(); }

    void listStates_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("loading");
        QTest::addColumn<bool>("initial");
        QTest::addColumn<bool>("tiles");
        QTest::newRow("rows") << "generic_home_rows" << 8 << false << false << true;
        QTest::newRow("empty") << "generic_home_empty" << 0 << false << false << false;
        QTest::newRow("skeleton") << "generic_home_skeleton" << 0 << true << true << true;
    }
    void listStates() {
        QFETCH(QString, name);
        QFETCH(int, rows);
        QFETCH(bool, loading);
        QFETCH(bool, initial);
        QFETCH(bool, tiles);
        // Each width gets its own data and home, so nothing from the narrow pass reaches the wide
        // one. The suffix completes the file name, as in generic_home_rows_narrow.png.
        for (const auto& [suffix, width] : {std::pair{"_narrow", 400}, std::pair{"_wide", 1100}}) {
            HomeSample s = sample(rows, loading, initial, tiles);
            GenericHome home(s.config);
            render(&home, name + QString::fromLatin1(suffix), width);
        }
    }

    void inquiryTabWithTheAddButton() {
        HomeSample s = sample(0, false, false, false);
        // Index 3 is "Inquiry" in sample()'s titles. sample() gives a handler to tab 0 alone, so
        // this one is added, before the home is constructed.
        s.config.tabs[3].onAdd = [] {};
        GenericHome home(s.config);
        home.changeTab(3);
        render(&home, QStringLiteral("generic_home_inquiry_narrow"), 400);
    }

    // Fills the two controllers by hand, opens the drop-down on a home already shown, and renders
    // it while open. Each width runs the whole sequence from registration to clean-up.
    void branchDropdownOpen() {
        for (const auto& [suffix, width] : {std::pair{"_narrow", 400}, std::pair{"_wide", 1100}}) {
            auto& registry = platform::state::Registry::instance();
            auto controller = registry.put<corvane::GarageEmpHomeController>(
                std::make_shared<corvane::GarageEmpHomeController>());
            // Lists all six tab indexes that sample() creates.
            controller->loadedTabs = {0, 1, 2, 3, 4, 5};
            auto branches = registry.put<corvane::BranchProfileController>(
                std::make_shared<corvane::BranchProfileController>());
            QList<corvane::GetBranchListBranchs> list;
            const QList<std::tuple<const char*, const char*, const char*, int>> rows{
                {"garage", "Ravi Motors", "Pune", 0},
                {"shop", "Ravi Spares and Accessories", "Nashik", 1},
                {"garage", "Ravi Motors Kothrud", "Pune", 1}};
            // Ids run 1, 2, 3 in list order. The last two rows carry 1 as main branch, the id of
            // the first row, which itself carries 0.
            qint64 id = 1;
            for (const auto& [kind, name, city, main] : rows) {
                corvane::GetBranchListBranchs b;
                b.id = id++;
                b.isBranch = QString::fromLatin1(kind);
                b.businessName = QString::fromLatin1(name);
                b.businessCity = QString::fromLatin1(city);
                b.mainBranchId = boost::json::value(main);
                list.append(b);
            }
            branches->branchList.assignAll(list);
            HomeSample s = sample(3, false, false, true);
            s.config.showBranchSelector = true;
            GenericHome home(s.config);
            // Shown and settled first, so the drop-down opens on a home that already has its final
            // size and layout.
            home.resize(width, 760);
            home.show();
            settleHome();
            auto* dropdown = qobject_cast<corvane::BranchAppbarDropdown*>(home.branchBlock());
            QVERIFY(dropdown);
            dropdown->openDropdown();
            QVERIFY(dropdown->isOpen());
            // Takes the growing overlay to its full size at once, without waiting for the
            // animation to run.
            dropdown->overlay()->expandAnimation()->setCurrentTime(
                corvane::FieldListOverlay::growDurationMs);
            render(&home, QStringLiteral("generic_home_branch_open") + QString::fromLatin1(suffix),
                   width);
            // Closed while the home still exists, and the registry emptied afterwards, so the next
            // width registers fresh controllers.
            dropdown->closeDropdown();
            registry.removeAll();
            settleHome();
        }
    }
};

VELKORA_TEST(GenericHomeGalleryTest)
#include "tst_generic_home_gallery.moc"

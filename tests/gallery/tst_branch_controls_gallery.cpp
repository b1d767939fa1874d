// Renders the branch switcher, the location row, the order-type tabs and the round action
// buttons to PNG files under gallery/ beside this test program, for people to look at
// (nothing is compared), and checks that every focus stop of those pages has a name and a role.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/utils/app_theme.h"
#include "corvane/widget/action_icon_button.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "corvane/widget/dropdowns/branch_appbar_dropdown.h"
#include "corvane/widget/dropdowns/location_appbar_dropdown.h"
#include "corvane/widget/field_list_overlay.h"
#include "corvane/widget/screen/profile/controllers/branch_profile_controller.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "corvane/widget/tabs/order_type_tabs_widget.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/services/services.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <boost/json.hpp>

using namespace corvane;
using gallerytest::galleryDir;
using gallerytest::grabWithPopups;
using gallerytest::settle;

namespace {

// Builds small pages of captioned sample controls, shows each in a window of its own and saves it
// as a picture, then builds the same pages again to check their focus stops. A table pairs each
// page name with the method that builds it, and both passes walk that table. The switcher pages
// share one controller, which must hold the branch list before they are built. The open switcher
// needs extra steps after showing, so it has a separate picture test.
GetBranchListBranchs branch(qint64 id, const char* kind, const char* name, const char* city,
                            qint64 mainBranchId) {
    GetBranchListBranchs b;
    b.id = id;
    b.isBranch = QString::fromLatin1(kind);
    b.businessName = QString::fromLatin1(name);
    b.businessCity = QString::fromLatin1(city);
    b.mainBranchId = boost::json::value(mainBranchId);
    return b;
}

// The first entry is the main branch, with main id 0, and the other two point to it through id 1.
// The order matters, as the open switcher page picks the shop by index 1. The shop's long name and
// city try out the narrow space.
QList<GetBranchListBranchs> branches() {
    return {branch(1, "garage", "Ravi Motors", "Pune", 0),
            branch(2, "shop", "Ravi Spares and Accessories", "Thiruvananthapuram East", 1),
            branch(3, "warehouse", "Ravi Stores", "Nashik", 1)};
}

// A page of captioned samples on the app background.
class ControlSheet {
public:
    // The width is fixed at 420, and the 16 pixel margins leave 388 for each sample. The height
    // stays free, so it can follow the content or be fixed by a test.
    ControlSheet()
        : window_(new QWidget) {
        window_->setObjectName(QStringLiteral("gallerySheet"));
        window_->setAutoFillBackground(true);
        window_->setFixedWidth(420);
        column_ = new QVBoxLayout(window_.get());
        column_->setContentsMargins(16, 16, 16, 16);
        column_->setSpacing(6);
    }
    // Neither the caption nor the sample needs a parent beforehand: adding them to the window's
    // layout makes them children of the window, which then deletes them.
    void add(const QString& caption, QWidget* widget) {
        auto* label = new QLabel(caption);
        QFont font = label->font();
        font.setPixelSize(11);
        label->setFont(font);
        column_->addWidget(label);
        column_->addWidget(widget);
        column_->addSpacing(8);
    }
    // Adds a fixed gap, not a stretch factor. The open switcher page uses it to leave room below
    // the control for its list.
    void stretch(int height) { column_->addSpacing(height); }
    // Hands the window to the caller and leaves this sheet empty. Nothing may be added afterwards,
    // because the layout now belongs to a window that the caller can destroy.
    std::unique_ptr<QWidget> release() { return std::move(window_); }

private:
    std::unique_ptr<QWidget> window_;
    QVBoxLayout* column_;
};

// Sizes the window before showing it, and makes it active because keyboard focus goes to widgets
// of the active window.
void showControls(QWidget* window) {
    window->adjustSize();
    window->show();
    QApplication::setActiveWindow(window);
    settle();
}

void saveControls(QWidget* window, const QString& name) {
    // No focus ring in the pictures, and every turn (the switcher's arrow) at its end.
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    // Jumping to the end saves waiting in real time. It comes before the settle call so that the
    // repaints it causes are handled before the grab.
    for (auto* animation : window->findChildren<QVariantAnimation*>())
        animation->setCurrentTime(animation->duration());
    settle();
    QVERIFY(grabWithPopups(window).save(galleryDir() + QLatin1Char('/') + name +
                                        QStringLiteral(".png")));
}

} // namespace

class BranchControlsGalleryTest : public QObject {
    Q_OBJECT
private:
    // Members are initialised in the order they are declared, so the fake services are in place
    // before the controller below is constructed. Keep this one first.
    platform::services::FakeServices fakes_ = platform::services::Services::installFakes();
    std::shared_ptr<BranchProfileController> controller_ =
        std::make_shared<BranchProfileController>();
    std::unique_ptr<GarageEmpHomeController> home_;

    std::unique_ptr<QWidget> switcherPage() {
        ControlSheet sheet;
        auto none = [](const GetBranchListBranchs&) {};
        sheet.add(QStringLiteral("no current branch"),
                  new BranchAppbarDropdown(controller_, std::nullopt, none));
        // Makes one closed switcher per branch, so the page holds four in all with the one above.
        // The kind is optional, and an unset one leaves the caption ending after the comma.
        for (const auto& b : branches())
            sheet.add(QStringLiteral("closed, ") + b.isBranch.value_or(QString()),
                      new BranchAppbarDropdown(controller_, b, none));
        return sheet.release();
    }
    // Only prepares the page: the switcher is still closed when this returns. The caller opens it
    // once the window is visible.
    std::unique_ptr<QWidget> switcherOpenPage() {
        ControlSheet sheet;
        auto* switcher = new BranchAppbarDropdown(controller_, branches().at(1),
                                                  [](const GetBranchListBranchs&) {});
        sheet.add(QStringLiteral("open, three branches, the shop selected"), switcher);
        sheet.stretch(320);
        return sheet.release();
    }
    std::unique_ptr<QWidget> locationPage() {
        ControlSheet sheet;
        sheet.add(QStringLiteral("no location"), new LocationAppbarDropdown(std::nullopt, [] {}));
        sheet.add(
            QStringLiteral("a location (long, cut)"),
            new LocationAppbarDropdown(
                QStringLiteral("Plot 14, Paud Road, Kothrud, Pune, Maharashtra 411038"), [] {}));
        return sheet.release();
    }
    std::unique_ptr<QWidget> orderTabsPage() {
        // Created on first use and kept, so the picture pass and the focus pass work with the same
        // controller. It is released in cleanupTestCase, before the services are reset.
        if (!home_)
            home_ = std::make_unique<GarageEmpHomeController>();
        ControlSheet sheet;
        sheet.add(QStringLiteral("Orders selected"), new OrderTypeTabsWidget(*home_));
        return sheet.release();
    }
    std::unique_ptr<QWidget> actionButtonPage() {
        ControlSheet sheet;
        auto* row = new QWidget;
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(16);
        const QColor red(0xF4, 0x43, 0x36);
        const QColor blue(0x3E, 0x3C, 0x98);
        layout->addWidget(new ActionIconButton({.icon = QStringLiteral("logout"),
                                                .color = red,
                                                .tooltip = QStringLiteral("Logout"),
                                                .iconSize = 22}));
        layout->addWidget(new ActionIconButton({.icon = QStringLiteral("edit"),
                                                .color = blue,
                                                .tooltip = QStringLiteral("Edit"),
                                                .size = 36}));
        layout->addWidget(new ActionIconButton({.icon = QStringLiteral("logout"),
                                                .color = red,
                                                .tooltip = QStringLiteral("Logging out"),
                                                .isLoading = true}));
        layout->addWidget(new ActionIconButton({.icon = QStringLiteral("delete"),
                                                .color = red,
                                                .tooltip = QStringLiteral("Delete"),
                                                .isDisabled = true}));
        // The stretch takes up the spare width, which keeps the four buttons together at the left.
        layout->addStretch(1);
        sheet.add(QStringLiteral("enabled (red, blue 36), loading, disabled"), row);
        return sheet.release();
    }

    using Builder = std::unique_ptr<QWidget> (BranchControlsGalleryTest::*)();
    // Each name is both the picture's file name and the key the tests compare against. Renaming
    // branch_switcher_open here means changing the comparisons in pagesClosed and in the focus
    // test too, or the page would be treated as a closed one.
    QList<QPair<QString, Builder>> pages() {
        return {
            {QStringLiteral("branch_switcher"), &BranchControlsGalleryTest::switcherPage},
            {QStringLiteral("branch_switcher_open"), &BranchControlsGalleryTest::switcherOpenPage},
            {QStringLiteral("location_row"), &BranchControlsGalleryTest::locationPage},
            {QStringLiteral("order_type_tabs"), &BranchControlsGalleryTest::orderTabsPage},
            {QStringLiteral("action_icon_buttons"), &BranchControlsGalleryTest::actionButtonPage}};
    }

private slots:
    // The list is filled once for the whole class, before a page is built from the shared
    // controller.
    void initTestCase() {
        AppTheme::apply(*qApp);
        controller_->branchList.assignAll(branches());
    }
    // The order matters: the home controller goes first and pending events run while the services
    // still exist, and only then are the services reset.
    void cleanupTestCase() {
        home_.reset();
        settle();
        platform::services::Services::instance().reset();
    }

    void pagesClosed() {
        for (const auto& [name, build] : pages()) {
            // switcherOpen takes this picture, because the page has to be opened and its animation
            // finished first.
            if (name == QStringLiteral("branch_switcher_open"))
                continue;
            auto window = (this->*build)();
            showControls(window.get());
            // Pages without a spinner return an empty list here, so the loop does nothing for
            // them.
            for (auto* spinner : window->findChildren<ScrollToLoadSpinner*>())
                spinner->setPhase(0.3);
            saveControls(window.get(), name);
        }
    }

    // Uses its own controller so that the shared one keeps its Orders selection for the other
    // tests. The order type is set before the tabs are built, and the window, declared last, is
    // destroyed before the controller.
    void orderTabsMine() {
        GarageEmpHomeController home;
        home.orderType.set(QStringLiteral("my_order"));
        ControlSheet sheet;
        sheet.add(QStringLiteral("My Orders selected"), new OrderTypeTabsWidget(home));
        auto window = sheet.release();
        showControls(window.get());
        saveControls(window.get(), QStringLiteral("order_type_tabs_my_orders"));
    }

    void switcherOpen() {
        auto window = switcherOpenPage();
        // Fixed before showing, as adjustSize would otherwise shrink the window to its content.
        window->setFixedHeight(520);
        showControls(window.get());
        auto* switcher = window->findChild<BranchAppbarDropdown*>();
        switcher->openDropdown();
        QVERIFY(switcher->isOpen());
        // Moves the growing list straight to its full size instead of waiting for it. The overlay
        // is only used after isOpen has been confirmed.
        switcher->overlay()->expandAnimation()->setCurrentTime(FieldListOverlay::growDurationMs);
        settle();
        saveControls(window.get(), QStringLiteral("branch_switcher_open"));
        switcher->closeDropdown();
    }

    void everyFocusStopHasANameAndARole() {
        for (const auto& [name, build] : pages()) {
            auto window = (this->*build)();
            showControls(window.get());
            auto* switcher = window->findChild<BranchAppbarDropdown*>();
            if (switcher && name == QStringLiteral("branch_switcher_open"))
                switcher->openDropdown();
            settle();
            QList<QWidget*> widgets = window->findChildren<QWidget*>();
            // The list's widgets are collected from the overlay as well, since a search of the
            // window covers only its own children. The overlay can be null while a switcher is
            // closed, hence the check.
            if (switcher && switcher->overlay())
                widgets += switcher->overlay()->findChildren<QWidget*>();
            int checked = 0;
            for (QWidget* widget : widgets) {
                // Tests the Tab bit, not the whole policy, so StrongFocus counts (11 & 1 is 1)
                // while ClickFocus does not (2 & 1 is 0). A widget with a focus proxy passes focus
                // on to another widget, and a hidden one cannot be reached.
                if (!(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy() != nullptr ||
                    !widget->isVisible())
                    continue;
                QAccessibleInterface* info = QAccessible::queryAccessibleInterface(widget);
                QVERIFY(info != nullptr);
                const QString what =
                    QStringLiteral("%1 \"%2\" in %3")
                        .arg(QString::fromLatin1(widget->metaObject()->className()),
                             widget->objectName(), name);
                QVERIFY2(!info->text(QAccessible::Name).trimmed().isEmpty(),
                         qPrintable(QStringLiteral("no name: ") + what));
                // Client is the role Qt's standard widget interface falls back to when none is
                // given, so it counts as missing here, just like NoRole.
                QVERIFY2(info->role() != QAccessible::NoRole && info->role() != QAccessible::Client,
                         qPrintable(QStringLiteral("no role: ") + what));
                ++checked;
            }
            // Without this count, a page where the filter skipped every widget would pass with
            // nothing checked.
            QVERIFY2(checked > 0, qPrintable(QStringLiteral("no focus stop in ") + name));
            if (switcher)
                switcher->closeDropdown();
        }
    }
};

VELKORA_TEST(BranchControlsGalleryTest)
#include "tst_branch_controls_gallery.moc"

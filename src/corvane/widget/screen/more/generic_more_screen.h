// The "Dashboard" (and "My Account") menu screen shared by every role. The role's menu hands it
// the header builder, the entries, the mode switches and the logout, refresh and version
// inputs; the screen adds "Login Devices", files the entries into collapsible sections in a
// fixed order (four tiles to a row), opens a sheet for a group, shows the office helpline and
// ends with the Logout button and the version.
//
// On this desktop the pull-to-refresh is the app bar's refresh button and F5.
#pragma once

#include "corvane/widget/screen/more/business_mode_toggle_config.h"
#include "corvane/widget/screen/more/customer_mode_toggle.h"
#include "corvane/widget/screen/more/more_menu_item.h"
#include "platform/state/rx.h"

#include <QAbstractButton>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>
#include <vector>

class QScrollArea;
class QVBoxLayout;

namespace corvane {

class ContactUsController;
class HomeScrollPosition;
class MenuGridCard;
class MoreRefreshHandle;

class GenericMoreScreen final : public QWidget {
    Q_OBJECT

public:
    struct Params {
        QString title;
        // Called on every rebuild; the screen takes the widget over.
        std::function<QWidget*()> profileHeaderBuilder;
        QList<MoreMenuItem> menuItems;
        std::function<void()> onLogout;
        QString appVersion;
        std::function<QCoro::Task<>()> onRefresh;
        // The shell's handles (may be null).
        std::shared_ptr<MoreRefreshHandle> refreshIndicatorKey;
        std::shared_ptr<HomeScrollPosition> scrollController;
        std::optional<CustomerModeToggle> customerModeToggle;
        QList<BusinessModeToggleConfig> headerToggles;
    };

    // A section of the page: its title and its entries in the order they were filed.
    struct Section {
        QString title;
        QList<MoreMenuItem> items;
    };

    static const QStringList kSectionTitles;
    static const QStringList kSectionOrder;
    static const std::array<QColor, 4> kToggleAccents;

    explicit GenericMoreScreen(Params params, QWidget* parent = nullptr);
    ~GenericMoreScreen() override;

    // New inputs from the shell; the page is built again (collapsed sections stay collapsed).
    void setParams(Params params);
    // Builds the page again from the current inputs.
    void rebuild();
    // The refresh action (a second call while one runs waits for nothing and does nothing).
    QCoro::Task<> runRefresh();
    [[nodiscard]] bool isRefreshing() const { return refreshing_; }

    // The shell's entries plus "Login Devices", filed into the non-empty sections in display
    // order.
    [[nodiscard]] static QList<Section> buildSections(const QList<MoreMenuItem>& menuItems);
    // The customer-mode card's title for the switch's label.
    [[nodiscard]] static QString getToggleTitle(const QString& label);
    [[nodiscard]] bool hasHeaderToggles() const;

    // What is shown now, for tests.
    [[nodiscard]] QStringList shownSections() const;
    [[nodiscard]] bool isSectionExpanded(const QString& title) const;
    [[nodiscard]] QAbstractButton* sectionHeader(const QString& title) const;
    // The tiles of a section (or of the open sheet) in order; the tile titled `title` anywhere
    // on the page.
    [[nodiscard]] QList<MenuGridCard*> tilesOf(const QString& section) const;
    [[nodiscard]] MenuGridCard* tile(const QString& title) const;
    [[nodiscard]] QWidget* headerToggleBlock() const { return toggleBlock_.data(); }
    [[nodiscard]] QWidget* header() const { return header_.data(); }
    [[nodiscard]] QWidget* helplineBlock() const { return helpline_.data(); }
    [[nodiscard]] QAbstractButton* logoutButton() const { return logout_.data(); }
    [[nodiscard]] QLabel* versionLabel() const { return version_.data(); }
    [[nodiscard]] QAbstractButton* refreshButton() const { return refreshButton_; }
    [[nodiscard]] QScrollArea* scrollArea() const { return scroll_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* buildBody();
    QWidget* buildAllMenuItems();
    QWidget* buildMenuSection(const Section& section);
    QWidget* buildGrid(const QList<MoreMenuItem>& items, bool withInline);
    MenuGridCard* buildGridItem(const MoreMenuItem& item, bool isSubItem = false);
    void showSubItemsBottomSheet(const QString& title, const QList<MoreMenuItem>& subItems);
    QWidget* buildHeaderToggles();
    QWidget* buildToggleCard(const QString& title, const QString& subtitle, const QColor& accent,
                             const QString& icon, bool value, std::function<void(bool)> onTap);
    QWidget* buildCustomerModeCard();
    QWidget* buildOfficeHelpline();
    QWidget* buildBottomSection();
    void watchExpandedFlags();

    Params params_;
    QHash<QString, bool> expandedSections_;
    std::shared_ptr<ContactUsController> contactUs_;
    bool refreshing_ = false;

    QScrollArea* scroll_ = nullptr;
    QVBoxLayout* column_ = nullptr;
    QAbstractButton* refreshButton_ = nullptr;
    QPointer<QWidget> body_;
    QPointer<QWidget> header_;
    QPointer<QWidget> toggleBlock_;
    QPointer<QWidget> helpline_;
    QPointer<QAbstractButton> logout_;
    QPointer<QLabel> version_;
    std::vector<platform::state::Subscription> expandedWatches_;
};

} // namespace corvane

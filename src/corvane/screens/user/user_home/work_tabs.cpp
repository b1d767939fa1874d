// The customer home's work-list tabs that have no card of their own yet ("Appointments",
// "Inquiry", "Order"): each over its list of the home controller, with its title,
// icon, search, loading flags, empty texts and paging; rows as plain numbered lines until each tab
// has its card.
#include "corvane/screens/user/user_home/user_home.h"

#include "corvane/utils/theme_colors.h"
#include "corvane/widget/controllers/generic_user_home_controller.h"
#include "corvane/widget/screen/generic_home/home_scroll_position.h"
#include "platform/async/fire_and_forget.h"

#include <QLabel>

namespace corvane {

namespace {

using platform::state::Rx;
using platform::state::RxList;
using Controller = GenericUserHomeController;

// Reads nothing of the row but its optional id, so one template serves the record types of several
// tabs. An id of 42 shows as "#42". A row without an id still gets a label, with no text, so each
// record keeps its place in the list.
template <class T>
QWidget* plainRow(QWidget* parent, const T& row) {
    auto* label = new QLabel(row.id ? QStringLiteral("#%1").arg(*row.id) : QString(), parent);
    label->setObjectName(QStringLiteral("plainHomeRow"));
    label->setStyleSheet(
        themed(QStringLiteral("#plainHomeRow { background: white; border: 1px solid "
                              "@zinc200; border-radius: 10px; padding: 12px; }")));
    return label;
}

struct WorkTabSpec {
    QString title;
    QString icon;
    QString empty;
    QString searchEmpty;
};

// Fills a complete tab config with inert defaults, and the caller replaces the parts its tab
// supports. Both items and loading must be members of *c: their addresses are kept in pointers
// that keep only the controller alive.
template <class T>
GarageHomeTabConfig<T> plainTab(const std::shared_ptr<Controller>& c, const WorkTabSpec& spec,
                                RxList<T>& items, Rx<bool>& loading) {
    GarageHomeTabConfig<T> tab;
    tab.title = spec.title;
    tab.icon = spec.icon;
    tab.searchQuery = std::make_shared<Rx<QString>>();
    // Search and date filter get fresh state of their own and callbacks that do nothing, so the
    // config has no unset callback here and typing changes nothing in the controller.
    tab.onSearchChanged = [](const QString&) {};
    tab.selectedPresetLabel = std::make_shared<Rx<QString>>();
    tab.filterStartDate = std::make_shared<Rx<std::optional<QDate>>>();
    tab.filterEndDate = std::make_shared<Rx<std::optional<QDate>>>();
    tab.onPresetSelected = [](const QString&) {};
    tab.onCustomRangeSelected = [](const QDate&, const QDate&) {};
    tab.onClearDateFilter = [] {};
    tab.showDatePicker = false;
    // The aliasing constructor points at the list inside the controller but shares ownership of
    // the controller itself. No rows are copied, and the list cannot go away while a config still
    // holds it.
    tab.items = std::shared_ptr<RxList<T>>(c, &items);
    tab.isLoading = std::shared_ptr<Rx<bool>>(c, &loading);
    tab.isLoadingMore = std::make_shared<Rx<bool>>(false);
    tab.isInitialLoading = std::make_shared<Rx<bool>>(false);
    tab.emptyMessage = spec.empty;
    tab.searchEmptyMessage = spec.searchEmpty;
    tab.skeletonLoader = {.showHeader = false, .itemCount = 3};
    tab.cardBuilder = [](QWidget* parent, int, const T& row) { return plainRow(parent, row); };
    return tab;
}

} // namespace

// Job cards, reminders and the near-me tab return straight from their own builders and skip the
// two assignments at the end. The other tabs leave the switch with break to reach them.
HomeTab UserHome::workTab(TabNumber number) {
    const std::shared_ptr<Controller> c = controller_;
    HomeTab tab;
    switch (number) {
    case JobCard:
        return buildJobCardTab();
    case Appointments:
        tab = plainTab(c,
                       {QStringLiteral("Appointments"), QStringLiteral("calendar_month"),
                        QStringLiteral("No appointments found"), QString()},
                       c->appointmentList, c->isAppointmentLoading);
        break;
    case ReminderCard:
        return buildReminderCardTab();
    case Inquiry: {
        // The config stays in its typed form until search and paging are wired, and goes into the
        // tab last so that the tab receives those settings too.
        auto config = plainTab(c,
                               {QStringLiteral("Inquiry"), QStringLiteral("person_add"),
                                QStringLiteral("No inquiries found"),
                                QStringLiteral("No inquiries match your search")},
                               c->leadList, c->isLeadLoading);
        config.searchQuery = std::shared_ptr<Rx<QString>>(c, &c->leadSearchQuery);
        config.onSearchChanged = [c](const QString& text) { c->updateSearchLead(text); };
        config.isLoadingMore = std::shared_ptr<Rx<bool>>(c, &c->isLoadingMoreLeads);
        // The callback owns a share of the controller, so the controller is still there when the
        // tab asks for the next page, even if the page that built the tab has dropped its own
        // share.
        config.onLoadMore = [c] { platform::async::fireAndForget(c->loadMoreLeads(), c.get()); };
        tab = config;
        break;
    }
    case Order:
        tab = plainTab(c,
                       {QStringLiteral("Order"), QStringLiteral("receipt"),
                        QStringLiteral("No orders found"), QString()},
                       c->orderList, c->isOrderLoading);
        break;
    case NearMe:
        return buildNearMeTab();
    }
    // Set after the switch because each case that reaches this point assigns a whole new value to
    // the tab, which would overwrite anything set earlier.
    tab.scrollPosition = scrollPosition(number);
    tab.controllerTabNumber = number;
    return tab;
}

} // namespace corvane

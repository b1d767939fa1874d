// The base of a screen that shows one list: the app bar with a refresh button (also F5), then
// a spinner, the list, or an empty state. The rows are painted by a delegate in one QListView
// over an item model (platform::ui::RxListModel over the controller's RxList), so a list of any
// length makes no widget per row, and a page appended or a row removed changes only those rows.
//
//     class MultipleLogoutScreen final : public ListScreen {
//         MultipleLogoutScreen(std::shared_ptr<MultipleLogoutController> c, QWidget* parent)
//             : ListScreen(QStringLiteral("Login Devices"), parent), controller_(std::move(c)) {
//             auto rows = std::shared_ptr<RxList<LoginDevice>>(controller_, &controller_->devices);
//             setList(new RxListModel<LoginDevice>(rows, roleData, this), new Delegate(this));
//             followLoading(controller_->isLoading);
//             setEmptyState(QStringLiteral("devices"), title, text);
//         }
//         void refresh() override { ... controller_->fetchDeviceList() ... }
//     };
//
// Which page shows: the list while it has rows; otherwise the spinner while the loading flag is
// up, else the empty state. The model keeps its controller alive (the aliasing pointer above),
// so rows never point into a controller that is gone, whatever the order of destruction.
#pragma once

#include "platform/state/rx.h"
#include "platform/state/subscription.h"

#include <QWidget>

#include <vector>

class QAbstractItemDelegate;
class QAbstractItemModel;
class QLabel;
class QListView;
class QStackedWidget;
class QToolButton;

namespace corvane {

class ListScreen : public QWidget {
    Q_OBJECT
public:
    // The empty state's area is the window's height less this, so that it can still scroll.
    static constexpr int emptyStateHeightReserve = 150;

    ~ListScreen() override;

    // The page shown now: "loading", "list" or "empty".
    [[nodiscard]] QString shownState() const;
    // The view of the rows (object name "listView").
    [[nodiscard]] QListView* listView() const { return list_; }

    // Loads the list again (the refresh button and F5).
    virtual void refresh() = 0;

protected:
    explicit ListScreen(const QString& title, QWidget* parent = nullptr);

    // Shows `model` with `delegate` in the list; the screen takes both over.
    void setList(QAbstractItemModel* model, QAbstractItemDelegate* delegate);
    // The flag that is up while the list loads (it belongs to the controller the screen holds).
    void followLoading(platform::state::Rx<bool>& loading);
    // The empty state: a material icon, a title and a line of text.
    void setEmptyState(const QString& icon, const QString& title, const QString& text);
    // Keeps a subscription until the screen goes.
    void keep(platform::state::Subscription subscription);

    void resizeEvent(QResizeEvent* event) override;

private:
    // The spinner, the list or the empty state, by the rows and the loading flag.
    void showPage();

    QStackedWidget* pages_ = nullptr;
    QWidget* loadingPage_ = nullptr;
    QListView* list_ = nullptr;
    QWidget* emptyPage_ = nullptr;
    QWidget* emptyContent_ = nullptr;
    QLabel* emptyIcon_ = nullptr;
    QLabel* emptyTitle_ = nullptr;
    QLabel* emptyText_ = nullptr;
    platform::state::Rx<bool>* loading_ = nullptr;
    std::vector<platform::state::Subscription> subscriptions_;
};

} // namespace corvane

// The salesman's "Follow Up" screen: the businesses due for a follow-up, with a search box,
// refresh (button and F5) and paging by scrolling; one follow-up card per business. The records
// and flags are the salesman controller's. The whole body is a spinner while the controller's
// busy flag is up.
//
// A search reaches the server 500 ms (the app's clock) after the last change; it is sent even
// while an older follow-up request runs (the controller drops the older answer). The box's
// clear button reloads page 1 without a search.
#pragma once

#include "platform/state/rx.h"
#include "platform/state/subscription.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>
#include <vector>

class QStackedWidget;
class QToolButton;

namespace platform::nav {
class PageReturnWatcher;
}

namespace corvane {

class CustomSearchField;
class GenericSalesmenHomeController;
class PagedListView;

class GenericFollowUpList final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSearchPauseMs = 500;
    static constexpr int kScrollToTopMs = 500;

    explicit GenericFollowUpList(QString title, QWidget* parent = nullptr);
    ~GenericFollowUpList() override;

    // The live screen's list back to its top; nothing without a live screen.
    static void scrollToTop();
    // The live screen's page-1 reload; nothing without a live screen.
    static QCoro::Task<> refresh();

    [[nodiscard]] CustomSearchField* searchField() const { return search_; }
    [[nodiscard]] PagedListView* body() const { return body_; }
    [[nodiscard]] QToolButton* refreshButton() const { return refresh_; }
    [[nodiscard]] QWidget* spinner() const { return spinner_; }
    // Whether the whole body is the spinner now.
    [[nodiscard]] bool showsSpinner() const;
    [[nodiscard]] const platform::state::Rx<QString>& searchQuery() const { return searchQuery_; }

    // Page 1 of the follow-ups with the search typed.
    QCoro::Task<> reloadFirstPage();
    QCoro::Task<> onSearchChanged(QString text);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    static QPointer<GenericFollowUpList>& active();
    QCoro::Task<> loadData();
    QCoro::Task<> loadMore();
    void clearSearch();
    void showBody();

    std::shared_ptr<GenericSalesmenHomeController> controller_;
    platform::state::Rx<QString> searchQuery_;
    CustomSearchField* search_ = nullptr;
    QToolButton* refresh_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    QWidget* spinner_ = nullptr;
    PagedListView* body_ = nullptr;
    platform::nav::PageReturnWatcher* routeWatcher_ = nullptr;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane

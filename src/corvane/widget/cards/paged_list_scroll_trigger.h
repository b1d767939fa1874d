// The paging trigger of a list screen whose list lives in a controller: at creation it asks
// for page 1 once, only when the controller's list is empty (a list already held is shown
// as it is), and on every scroll change whose position is at least the maximum minus 200 it
// calls the controller's load-more (which itself ignores calls while a page loads or when no
// more pages are expected).
//
//     new PagedListScrollTrigger(
//         body->scrollArea(), [c] { return c->partnerList.isEmpty(); },
//         [c] { start(c->fetchPartnerList()); }, [c] { start(c->loadMorePartners()); });
//
// The trigger is a child of the list's scroll bar, so it goes with the list.
#pragma once

#include <QObject>

#include <functional>

class QAbstractScrollArea;
class QScrollBar;

namespace corvane {

class PagedListScrollTrigger final : public QObject {
    Q_OBJECT
public:
    // How close to the end a position must come to ask for the next page.
    static constexpr int kEdge = 200;

    PagedListScrollTrigger(QAbstractScrollArea* area, std::function<bool()> isListEmpty,
                           std::function<void()> loadFirstPage, std::function<void()> loadMore);
    PagedListScrollTrigger(QScrollBar* bar, std::function<bool()> isListEmpty,
                           std::function<void()> loadFirstPage, std::function<void()> loadMore);
    ~PagedListScrollTrigger() override;

    // True when `position` is at least `maximum` minus kEdge.
    [[nodiscard]] static bool isNearEnd(int position, int maximum);

private:
    void onScrolled(int position);

    QScrollBar* bar_;
    std::function<void()> loadMore_;
};

} // namespace corvane

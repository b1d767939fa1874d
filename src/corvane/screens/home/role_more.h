// The statics every role menu class has: one scroll position and one refresh handle per menu
// class, so that GarageMore::scrollToTop reaches only a live garage owner's menu, and so on.
// scrollToTop glides the menu's list to the top when one is attached; refresh runs the menu's
// refresh while it is on screen; both do nothing otherwise.
#pragma once

#include "corvane/screens/home/business_more.h"
#include "corvane/widget/screen/generic_home/home_scroll_position.h"
#include "corvane/widget/screen/more/more_refresh_handle.h"

#include <QAbstractScrollArea>

#include <memory>

namespace corvane {

template <class Menu>
class RoleMore : public BusinessMore {
public:
    static void scrollToTop() { scrollToTopOf(scrollPosition()); }
    static QCoro::Task<> refresh() { return refreshOf(refreshHandle()); }

protected:
    RoleMore(MoreRole role, QWidget* parent)
        : BusinessMore(withStatics(std::move(role)), parent) {}

private:
    static MoreRole withStatics(MoreRole role) {
        role.scrollPosition = scrollPosition();
        role.refreshHandle = refreshHandle();
        return role;
    }
    static const std::shared_ptr<HomeScrollPosition>& scrollPosition() {
        static const auto position = std::make_shared<HomeScrollPosition>();
        return position;
    }
    static const std::shared_ptr<MoreRefreshHandle>& refreshHandle() {
        static const auto handle = std::make_shared<MoreRefreshHandle>();
        return handle;
    }
};

} // namespace corvane

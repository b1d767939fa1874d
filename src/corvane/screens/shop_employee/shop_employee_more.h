// The shop employee's "Dashboard" menu (the shell's tab 4): BusinessMore over this role's entry
// table. The statics reach the live menu of this class: scrollToTop glides its list to the top when
// one is attached, refresh runs its refresh while it is on screen; both do nothing otherwise.
#pragma once

#include "corvane/screens/home/role_more.h"

namespace corvane {

class ShopEmployeeMore final : public RoleMore<ShopEmployeeMore> {
    Q_OBJECT

public:
    explicit ShopEmployeeMore(QWidget* parent = nullptr);
    ~ShopEmployeeMore() override;

    [[nodiscard]] static MoreRole makeRole();
};

} // namespace corvane

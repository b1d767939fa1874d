// The garage employee's home (page 0 of the "garage_employee" shell). The shell reaches the live
// home through the statics; each does nothing (answers false) while none is alive.
#pragma once

#include "corvane/screens/garage/garage_home_frame.h"

namespace corvane {

class EmployeeHome final : public GarageHomeFrame {
    Q_OBJECT
public:
    static constexpr QLatin1String kRole{"garage_employee"};

    explicit EmployeeHome(QWidget* parent = nullptr);
    ~EmployeeHome() override;

    [[nodiscard]] static EmployeeHome* current();
    static void scrollToTop();
    static QCoro::Task<> refresh();
    static QCoro::Task<bool> handleBackButton();
};

} // namespace corvane

// The garage owner's home (page 0 of the "garage" shell). The shell reaches the live home
// through the statics; each does nothing (answers false) while none is alive.
#pragma once

#include "corvane/screens/garage/garage_home_frame.h"

namespace corvane {

class GarageHome final : public GarageHomeFrame {
    Q_OBJECT
public:
    static constexpr QLatin1String kRole{"garage"};

    explicit GarageHome(QWidget* parent = nullptr);
    ~GarageHome() override;

    [[nodiscard]] static GarageHome* current();
    static void scrollToTop();
    static QCoro::Task<> refresh();
    static QCoro::Task<bool> handleBackButton();
};

} // namespace corvane

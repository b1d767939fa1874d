// The referral points the user earned, for the refer-and-earn screen, which registers it and
// keeps it while it lives; the list loads once when it is registered.
#pragma once

#include "corvane/models/entity/reffral_point_list_referral_point_list.h"
#include "corvane/widget/controllers/referral_service.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <qcoro/qcorotask.h>

namespace corvane {

class ReferralPointsController final : public platform::state::Controller {
    Q_OBJECT

public:
    explicit ReferralPointsController(QObject* parent = nullptr);
    ~ReferralPointsController() override;

    platform::state::Rx<bool> isLoading{false};
    platform::state::RxList<ReffralPointListReferralPointList> referralPoints;

    // Replaces the list with the server's ("Failed to load referral points" when there is no
    // answer; the list then stays as it was).
    QCoro::Task<> fetchReferralPoints();

protected:
    void onInit() override;

private:
    ReferralService service_;
};

} // namespace corvane

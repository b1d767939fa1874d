// The business's accounting settings. This holds what the job sheet, the item selection and the
// catalogue form read: the GST switch and the sub-GST switch, each an observable integer (1 on,
// 0 off; readers compare with 1), both 0 until the settings are loaded, and the cheque-number
// switch; and the update of changed settings (the catalogue form's GST switch sends one).
#pragma once

#include "platform/state/controller.h"
#include "platform/state/rx.h"

#include <QPointer>
#include <QWidget>

#include <boost/json/object.hpp>

#include <qcoro/qcorotask.h>

namespace corvane {

class AccountSettingController final : public platform::state::Controller {
    Q_OBJECT

public:
    explicit AccountSettingController(QObject* parent = nullptr);

    // 1 when the setting "is_gst" is "on" or "1", else 0.
    platform::state::Rx<int> isGst{0};
    // 1 when the setting "is_sub_gst" is 1, else 0.
    platform::state::Rx<int> isSubGst{0};
    // "check_dd_number" is 1.
    platform::state::Rx<bool> showChequeNumber{false};
    platform::state::Rx<bool> isLoading{false};
    platform::state::Rx<bool> isFetching{false};
    platform::state::Rx<bool> isUpdating{false};
    // The settings were loaded successfully once.
    bool hasFetched = false;

    // Loads the switches from "account_setting_list" once per controller (`force` loads
    // again). Failures are logged; the switches keep their values. Never throws.
    QCoro::Task<> fetchAccountSettingList(bool force = false);

    // Posts the changed keys to "account_setting_update". True only on HTTP 200 with "status"
    // 1; any other answer shows its message (or "Failed to update account settings") and gives
    // false. Shows the success or failure toast while `context` lives; changes no switch here
    // (the caller sets them before and puts them back on false). Never throws.
    QCoro::Task<bool> updateAccountSettings(QPointer<QWidget> context, boost::json::object changes);

    [[nodiscard]] bool isGstEnabled() const { return isGst.get() == 1; }
    [[nodiscard]] bool isSubGstEnabled() const { return isSubGst.get() == 1; }
};

} // namespace corvane

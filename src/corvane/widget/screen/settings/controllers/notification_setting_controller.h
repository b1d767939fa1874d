// The signed-in user's push-notification preferences: four kinds (job card, customer review,
// employee notification, business profile like), each on or off and muted or not, plus a mute
// of everything. Loaded from "notification_setting_list"; every change sends the whole set to
// "notification_setting_update". Saves run one at a time (one asked for meanwhile is sent
// after it with the state of that moment), and a refused or failed save puts the switches back
// to the last state the server accepted.
#pragma once

#include "platform/async/coalescing_runner.h"
#include "platform/async/timer.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"

#include <QPointer>

#include <boost/json/object.hpp>

#include <qcoro/qcorotask.h>

#include <array>

class QWidget;

namespace corvane {

class NotificationSettingController final : public platform::state::Controller {
    Q_OBJECT

public:
    static constexpr QLatin1String kListEndpoint{"notification_setting_list"};
    static constexpr QLatin1String kUpdateEndpoint{"notification_setting_update"};
    static constexpr int kSaveDelayMs = 400;

    // The four kinds, in the order of the page's rows.
    enum Kind { JobCard, CustomerReview, EmployeeNotification, BusinessProfileLike, KindCount };

    explicit NotificationSettingController(QObject* parent = nullptr);
    ~NotificationSettingController() override;

    platform::state::Rx<bool> isLoading{false};
    platform::state::Rx<bool> isSaving{false};
    // True once a load was answered with the user's settings; until then nothing is sent, so a
    // failed load never overwrites what the server holds.
    platform::state::Rx<bool> isLoaded{false};
    std::array<platform::state::Rx<bool>, KindCount> enabled{
        platform::state::Rx<bool>{true}, platform::state::Rx<bool>{true},
        platform::state::Rx<bool>{true}, platform::state::Rx<bool>{true}};
    platform::state::Rx<bool> allMute{false};
    std::array<platform::state::Rx<bool>, KindCount> muted{};

    // Where error toasts show (the page); none while it is not set.
    void setToastContext(QWidget* context) { toastContext_ = context; }

    QCoro::Task<> fetchNotificationSettings();
    // Sends the whole state now (after a save that runs, if one does). Completes when a save
    // carrying this state, or a newer one, has ended.
    QCoro::Task<> updateSettingsSilently();
    // Sends the whole state 400 ms after the last call.
    void _scheduleSave();
    void toggleAllMute(bool value);
    void _syncAllMute();
    void enableAllNotifications(bool includeBusinessRows);
    void disableAllNotifications(bool includeBusinessRows);
    // A row's switches, as the page's rows change them: each saves at once.
    void setEnabled(Kind kind, bool value);
    void setMuted(Kind kind, bool value);

    [[nodiscard]] bool hasScheduledSave() const { return saveTimer_.isActive(); }
    // The body of a save of the current state: the ten keys, `is_mute` as "true" or "false".
    [[nodiscard]] boost::json::object stateBody() const;

    [[nodiscard]] static const char* enabledKey(Kind kind);
    [[nodiscard]] static const char* muteKey(Kind kind);

protected:
    void onInit() override;
    void onClose() override;

private:
    struct State {
        std::array<bool, KindCount> enabled{true, true, true, true};
        bool allMute = false;
        std::array<bool, KindCount> muted{};
    };
    [[nodiscard]] State current() const;
    void show(const State& state);
    void setAllEnabled(bool value, bool includeBusinessRows);
    QCoro::Task<> sendOnce();

    platform::async::CoalescingRunner<> saves_;
    platform::async::Timer saveTimer_;
    State accepted_;
    // Set when a save failed while another was queued: that one is not sent.
    bool dropQueued_ = false;
    QPointer<QWidget> toastContext_;
};

} // namespace corvane

// The business's default next-service interval: a distance and a number of months picked from
// the server's option lists, stored in the profile setting ("profile_setting_update") and
// preselected from the shared profile setting that new job cards read.
#pragma once

#include "corvane/models/entity/profile_setting_list_profile_setting.h"
#include "corvane/models/entity/reminder_km_list_reminder_km.h"
#include "corvane/models/entity/remindermonth_list_reminder_month.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"

#include <QList>
#include <QPointer>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class QWidget;

namespace corvane {

class CustomListController;

class NextServiceReminderController final : public platform::state::Controller {
    Q_OBJECT

public:
    static constexpr QLatin1String kUpdateEndpoint{"profile_setting_update"};

    explicit NextServiceReminderController(QObject* parent = nullptr);
    ~NextServiceReminderController() override;

    platform::state::Rx<bool> isInitializing{false};
    platform::state::Rx<bool> isSaving{false};
    platform::state::Rx<std::optional<ReminderKmListReminderKm>> selectedReminderKm;
    platform::state::Rx<std::optional<RemindermonthListReminderMonth>> selectedReminderMonth;
    platform::state::Rx<bool> reminderMonthError{false};

    [[nodiscard]] CustomListController& lists() const { return *lists_; }

    QCoro::Task<> _initializeFromSettings();
    // Selects the options that match the shared profile setting.
    void populateFromSharedSettings();
    void onReminderKmSelected(const ReminderKmListReminderKm& option);
    void onReminderMonthSelected(const RemindermonthListReminderMonth& option);
    // True when a month is chosen; the month error flag is set to the opposite.
    bool validateFields();
    // Saves the choices; true when the server accepted them. Toasts only while `context` is
    // there. A call while a save runs returns false at once and sends nothing.
    QCoro::Task<bool> updateReminderSettings(QPointer<QWidget> context = nullptr);

    // The figure a distance option stands for: its name without "KM" and without anything
    // but digits ("5,000 KM" -> "5000").
    [[nodiscard]] static QString kmDigits(const std::optional<QString>& name);
    // The chip texts of the two option kinds.
    [[nodiscard]] static QString kmChipText(const std::optional<QString>& name);
    [[nodiscard]] static QString monthChipText(const std::optional<QString>& name);
    // The preselection rules, over plain lists.
    [[nodiscard]] static std::optional<ReminderKmListReminderKm>
    matchKm(const QList<ReminderKmListReminderKm>& options, qint64 reminderKm);
    [[nodiscard]] static std::optional<RemindermonthListReminderMonth>
    matchMonth(const QList<RemindermonthListReminderMonth>& options, qint64 monthId);

protected:
    void onInit() override;

private:
    // Preselects again when a list or the profile setting arrives late, while the user has
    // picked nothing.
    void repopulateUnlessPicked();

    std::shared_ptr<CustomListController> lists_;
    bool userPicked_ = false;
};

} // namespace corvane

// The "Appointment" tab of the garage homes (owner and employee alike): the appointments that
// customers booked with the garage, each with the draft job card the customer prepared, its
// "Status Type" filter, and one appointment card per booking with call, WhatsApp, the
// customer's history, the activity log and the status chip.
//
// The tab keeps nothing of its own: rows, selection, search text and date range are the home
// controller's. A status chosen on the chip shows only once the server accepted it (the
// controller then reloads page 1).
#pragma once

#include "corvane/models/entity/book_appointment_list_appointment_lists.h"
#include "corvane/widget/cards/appointment/appointment_card_config.h"
#include "corvane/widget/screen/generic_home/garage_home_tab_config.h"

#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class QWidget;

namespace corvane {

class GarageEmpHomeController;
class HomeScrollPosition;

class AppointmentTab final {
public:
    using Appointment = BookAppointmentListAppointmentLists;

    struct Context {
        std::shared_ptr<GarageEmpHomeController> home;
        std::shared_ptr<HomeScrollPosition> scrollPosition;
        QPointer<QWidget> widget;
    };

    explicit AppointmentTab(Context context);

    [[nodiscard]] GarageHomeTabConfig<Appointment> config() const;
    [[nodiscard]] QList<GenericFilterTab> filterTabs() const;
    // Page 1 with the status selection and the shown search text and date range.
    void reloadShown() const;
    // Empties the status selection, then reloadShown().
    void resetFilters() const;

    // --- The card -----------------------------------------------------------------------------

    // `id` as text, "" when absent.
    [[nodiscard]] static QString idText(const Appointment& appointment);
    // `status` when, trimmed, it is not empty; else "Pending".
    [[nodiscard]] static QString statusOf(const Appointment& appointment);
    // The booking customer: `customer_id`, else `customer_info.id`; none without either.
    [[nodiscard]] static std::optional<QString> customerIdOf(const Appointment& appointment);
    [[nodiscard]] AppointmentCardConfig<Appointment> cardConfig(int index,
                                                                const Appointment& row) const;
    [[nodiscard]] QWidget* build(QWidget* parent, int index, const Appointment& row) const;

    enum class Action { Call, WhatsApp, History, Activity };
    QCoro::Task<> run(Action action, Appointment appointment) const;
    // The chip's update: true once the server accepted the status.
    QCoro::Task<bool> changeStatus(QString id, QString status) const;

private:
    static QCoro::Task<> runIn(AppointmentTab self, Action action, Appointment appointment);

    Context context_;
};

} // namespace corvane

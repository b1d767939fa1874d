// The app-wide controller behind the host's "garage_access" channel: the outcome of an access
// request, appointment answers and push messages relayed by the host; and a salesman's access
// request for a business. The root component registers it permanently and installs
// handleHostCall as the channel's handler.
#pragma once

#include "platform/state/controller.h"
#include "platform/state/rx.h"

#include <QString>
#include <QVariantMap>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace corvane {

class GarageAccessController final : public platform::state::Controller {
    Q_OBJECT

public:
    explicit GarageAccessController(QObject* parent = nullptr);
    ~GarageAccessController() override;

    // True while sendGarageAccessRequest runs.
    platform::state::Rx<bool> isLoading{false};

    // Ways into the home controllers while one is registered; each left unset counts as "none
    // registered".
    // Selects the appointments tab of the customer home; false when there is no customer home.
    using CustomerAppointmentsTab = std::function<bool()>;
    // The business home's own status update (it reloads its list and shows its own toasts);
    // nothing when there is no business home.
    using BusinessAppointmentUpdate =
        std::function<std::optional<QCoro::Task<>>(QString appointmentId, QString status)>;
    void setCustomerAppointmentsTab(CustomerAppointmentsTab select);
    void setBusinessAppointmentUpdate(BusinessAppointmentUpdate update);

    // One call of the host on the channel: "result", "appointment_result" or "fcm_message";
    // other methods do nothing.
    void handleHostCall(const QString& method, const QVariantMap& arguments);

    // "accepted" opens the business's dashboard for the data's "garage_user_id"; any other
    // action does nothing.
    void handleNativeResult(const QString& action, const QVariantMap& data);
    // "accepted" sets the appointment's status "Accept" and "rejected" the status "Reject";
    // any other action is ignored, so that an unknown answer never rejects an appointment.
    QCoro::Task<> handleAppointmentResult(QString action, QString appointmentId);
    // A relayed push message: a customer's appointment answer is a toast (and, when accepted or
    // rejected, the appointments tab at once); another appointment or access message is a
    // dialog with "OK"; anything else a local notification.
    void handleFcmMessage(const QString& title, const QString& body, const QVariantMap& data);
    // POST "send_request_garage" for a salesman's access to a business; the answer is not read
    // and failures are only logged.
    QCoro::Task<> sendGarageAccessRequest(QString garageUserId);

    // The status sent for an appointment answer, or nothing for an action that is neither
    // "accepted" nor "rejected".
    [[nodiscard]] static std::optional<QString> appointmentStatusFor(const QString& action);

private:
    void navigateToAppointmentTab();
    QCoro::Task<> showMessageDialog(QString title, QString body);

    CustomerAppointmentsTab selectCustomerAppointments_;
    BusinessAppointmentUpdate updateBusinessAppointment_;
};

} // namespace corvane

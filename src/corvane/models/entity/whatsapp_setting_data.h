// The WhatsApp message settings: for which job sheet statuses a message goes out, the service, PUC
// and insurance reminders with their days, the due-payment reminders and the appointment, order,
// payment and inquiry messages (1 on, 0 off). Keys are matched with their blanks removed. Never
// fails: unreadable values take the defaults or null.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct WhatsAppSettingData final {
    std::optional<qint64> id{};
    std::optional<qint64> userId{};
    std::optional<qint64> profileId{};
    std::optional<QString> whatsappStatusType{};
    std::optional<QList<::platform::json::Json>> whatsappSelectedStatuses{};
    std::optional<qint64> whatsappServiceReminder{};
    std::optional<QList<::platform::json::Json>> whatsappServiceReminderDays{};
    std::optional<qint64> serviceRepeatReminderEveryDay{};
    std::optional<qint64> duePaymentReminder{};
    std::optional<qint64> dueSendFirstReminder{};
    std::optional<qint64> dueRepeatReminderEvery{};
    std::optional<qint64> appointment{};
    std::optional<qint64> order{};
    std::optional<qint64> orderAfterReceived{};
    std::optional<qint64> orderAfterDispatch{};
    std::optional<qint64> orderAfterDelivery{};
    std::optional<qint64> paymentReceived{};
    std::optional<qint64> inquiryReceived{};
    std::optional<qint64> inquiryStatusUpdate{};
    std::optional<qint64> pucReminder{};
    std::optional<QList<::platform::json::Json>> pucReminderDays{};
    std::optional<qint64> pucRepeatReminderEveryDay{};
    std::optional<qint64> insuranceReminder{};
    std::optional<QList<::platform::json::Json>> insuranceReminderDays{};
    std::optional<qint64> insuranceRepeatReminderEveryDay{};
    std::optional<QString> createdAt{};
    std::optional<QString> updatedAt{};

    VELKORA_MODEL(WhatsAppSettingData);
};

} // namespace corvane

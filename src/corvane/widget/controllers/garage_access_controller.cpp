#include "corvane/widget/controllers/garage_access_controller.h"

#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_text_style.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/helper/notification_helper.h"
#include "corvane/utils/modern_toast.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/nav/navigator.h"
#include "platform/ui/overlay_host.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace corvane {

namespace {

bool hasValue(const QVariantMap& data, const QString& key) {
    const auto it = data.constFind(key);
    return it != data.constEnd() && it->isValid() && !it->isNull();
}

QString textOr(const QVariantMap& data, const QString& key, const QString& fallback) {
    return hasValue(data, key) ? data.value(key).toString() : fallback;
}

QString customerRoute() {
    return QStringLiteral("/customer");
}

QVariantMap appointmentTabArguments() {
    QVariantMap arguments;
    arguments.insert(QStringLiteral("initialTab"), 0);
    arguments.insert(QStringLiteral("subTab"), 2);
    return arguments;
}

boost::json::object appointmentStatusBody(const QString& appointmentId, const QString& status) {
    boost::json::object body;
    body["appointment_id"] = appointmentId.toStdString();
    body["status"] = status.toStdString();
    return body;
}

boost::json::object accessRequestBody(const QString& garageUserId) {
    boost::json::object body;
    body["garage_user_id"] = garageUserId.toStdString();
    return body;
}

// Posts the body; the answer is not read. A request that gets no answer is logged as
// `logPrefix` followed by the failure.
QCoro::Task<> post(QString endpoint, boost::json::object body, QString logPrefix) {
    auto sending = ControllerRequest::post(nullptr, std::move(endpoint), std::move(body));
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return;
    if (!result.hasAnswer())
        AppLogger::e(logPrefix + result.failure());
}

QWidget* buildMessageDialog(const QString& title, const QString& body) {
    auto* dialog = new QWidget();
    dialog->setObjectName(QStringLiteral("hostMessageDialog"));
    dialog->setMinimumWidth(300);
    dialog->setMaximumWidth(420);
    auto* column = new QVBoxLayout(dialog);
    column->setContentsMargins(24, 24, 24, 16);
    column->setSpacing(12);

    auto* titleLabel = new QLabel(title, dialog);
    titleLabel->setObjectName(QStringLiteral("hostMessageTitle"));
    titleLabel->setAlignment(Qt::AlignHCenter);
    titleLabel->setWordWrap(true);
    textStyleW700(AppColors::blackText, 17).applyTo(titleLabel);
    column->addWidget(titleLabel);

    auto* bodyLabel = new QLabel(body, dialog);
    bodyLabel->setObjectName(QStringLiteral("hostMessageBody"));
    bodyLabel->setAlignment(Qt::AlignHCenter);
    bodyLabel->setWordWrap(true);
    textStyleW400(AppColors::grey900, 14).applyTo(bodyLabel);
    column->addWidget(bodyLabel);

    auto* ok = new QPushButton(QStringLiteral("OK"), dialog);
    ok->setObjectName(QStringLiteral("hostMessageOk"));
    ok->setProperty("variant", QStringLiteral("text"));
    QObject::connect(ok, &QPushButton::clicked, ok,
                     [ok] { platform::ui::OverlayHost::closeEnclosing(ok, true); });
    column->addWidget(ok, 0, Qt::AlignRight);
    return dialog;
}

} // namespace

GarageAccessController::GarageAccessController(QObject* parent)
    : Controller(parent) {}

GarageAccessController::~GarageAccessController() = default;

void GarageAccessController::setCustomerAppointmentsTab(CustomerAppointmentsTab select) {
    selectCustomerAppointments_ = std::move(select);
}

void GarageAccessController::setBusinessAppointmentUpdate(BusinessAppointmentUpdate update) {
    updateBusinessAppointment_ = std::move(update);
}

std::optional<QString> GarageAccessController::appointmentStatusFor(const QString& action) {
    if (action == QLatin1String("accepted"))
        return QStringLiteral("Accept");
    if (action == QLatin1String("rejected"))
        return QStringLiteral("Reject");
    return std::nullopt;
}

void GarageAccessController::handleHostCall(const QString& method, const QVariantMap& arguments) {
    if (method == QLatin1String("result")) {
        handleNativeResult(textOr(arguments, QStringLiteral("action"), QString()), arguments);
    } else if (method == QLatin1String("appointment_result")) {
        platform::async::fireAndForget(
            handleAppointmentResult(textOr(arguments, QStringLiteral("action"), QString()),
                                    textOr(arguments, QStringLiteral("id"), QString())),
            this);
    } else if (method == QLatin1String("fcm_message")) {
        handleFcmMessage(textOr(arguments, QStringLiteral("title"), QStringLiteral("Notification")),
                         textOr(arguments, QStringLiteral("body"), QString()), arguments);
    }
}

void GarageAccessController::handleNativeResult(const QString& action, const QVariantMap& data) {
    if (action != QLatin1String("accepted"))
        return;
    auto* navigator = platform::nav::Navigator::current();
    if (navigator == nullptr)
        return;
    QVariantMap arguments;
    arguments.insert(QStringLiteral("garage_user_id"),
                     data.value(QStringLiteral("garage_user_id")));
    if (!navigator->pushNamed(QStringLiteral("/garage_dashboard"), arguments))
        AppLogger::w(
            QStringLiteral("No screen to open the business dashboard of an access result"));
}

QCoro::Task<> GarageAccessController::handleAppointmentResult(QString action,
                                                              QString appointmentId) {
    const std::optional<QString> status = appointmentStatusFor(action);
    if (!status) {
        AppLogger::d(QStringLiteral("Appointment result ignored, unknown action: ") + action);
        co_return;
    }
    try {
        if (updateBusinessAppointment_) {
            if (std::optional<QCoro::Task<>> update =
                    updateBusinessAppointment_(appointmentId, *status)) {
                co_await std::move(*update);
                co_return;
            }
        }
        auto request = post(QStringLiteral("garage_shop_book_appointment_status_update"),
                            appointmentStatusBody(appointmentId, *status),
                            QStringLiteral("Error updating appointment status from result: "));
        co_await std::move(request);
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Error updating appointment status from result: ") +
                     QString::fromUtf8(error.what()));
    }
}

void GarageAccessController::handleFcmMessage(const QString& title, const QString& body,
                                              const QVariantMap& data) {
    const QString loginType = textOr(data, QStringLiteral("login_type"), QString());
    const bool hasAppointment = hasValue(data, QStringLiteral("appointment_id"));
    const bool isAccess = hasValue(data, QStringLiteral("access_id")) ||
                          hasValue(data, QStringLiteral("garage_user_id"));

    if (loginType == QLatin1String("customer") && hasAppointment) {
        const QPointer<GarageAccessController> self(this);
        ToastOptions options;
        options.durationMs = 4000;
        options.title = title;
        options.onTap = [self] {
            if (self)
                self->navigateToAppointmentTab();
        };
        ModernToast::showInfo(body, nullptr, options);
        const QString lower = title.toLower();
        if (lower.contains(QLatin1String("accept")) || lower.contains(QLatin1String("reject")))
            navigateToAppointmentTab();
        return;
    }
    if (hasAppointment || isAccess) {
        // A business user's appointment lives in the business's own shell: "OK" only closes.
        platform::async::fireAndForget(showMessageDialog(title, body), this);
        return;
    }
    platform::async::fireAndForget(showLocalNotification(title, body, data), this);
}

QCoro::Task<> GarageAccessController::showMessageDialog(QString title, QString body) {
    try {
        AppDialogHelper::ContentBuilder build = [title, body] {
            return buildMessageDialog(title, body);
        };
        auto dialog = AppDialogHelper::showDialog(nullptr, std::move(build), true, this);
        co_await std::move(dialog);
    } catch (const std::exception& error) {
        AppLogger::w(QStringLiteral("Host message not shown: ") + QString::fromUtf8(error.what()));
    }
}

void GarageAccessController::navigateToAppointmentTab() {
    auto* navigator = platform::nav::Navigator::current();
    try {
        if (selectCustomerAppointments_ && selectCustomerAppointments_()) {
            if (navigator == nullptr || navigator->currentRoute() == customerRoute())
                return;
            navigator->backUntilNamed(customerRoute());
            if (navigator->currentRoute() == customerRoute())
                return;
        }
    } catch (const std::exception& error) {
        AppLogger::w(QStringLiteral("Opening the appointments tab failed: ") +
                     QString::fromUtf8(error.what()));
    }
    if (navigator != nullptr)
        navigator->replaceAllNamed(customerRoute(), appointmentTabArguments());
}

QCoro::Task<> GarageAccessController::sendGarageAccessRequest(QString garageUserId) {
    const platform::async::Guard alive(this);
    isLoading.set(true);
    auto request = post(QStringLiteral("send_request_garage"), accessRequestBody(garageUserId),
                        QStringLiteral("Error sending garage access request: "));
    co_await std::move(request);
    if (alive)
        isLoading.set(false);
}

} // namespace corvane

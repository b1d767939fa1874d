#include "corvane/widget/screen/contact_us/controllers/contact_us_controller.h"

#include "corvane/api/controller_request.h"
#include "platform/async/fire_and_forget.h"

namespace corvane {

ContactUsController::ContactUsController(QObject* parent)
    : platform::state::Controller(parent) {}

ContactUsController::~ContactUsController() = default;

void ContactUsController::onInit() {
    platform::async::fireAndForget(fetchContactUsData(), this);
}

QCoro::Task<bool> ContactUsController::fetchContactUsData() {
    if (isClosed())
        co_return false;
    const QString logPrefix = QStringLiteral("Error fetching Contact Us data: ");
    isLoading.set(true);
    auto sending = ControllerRequest::post(this, QString(kEndpoint), {});
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return false;
    if (result.failed()) {
        ControllerRequest::logFailure(result, logPrefix);
        isLoading.set(false);
        co_return false;
    }
    if (!result.isHttpOk()) {
        isLoading.set(false);
        co_return false;
    }
    const auto data = ControllerRequest::read(result, logPrefix, &ContactUsListEntity::fromJson);
    isLoading.set(false);
    if (!data.has_value())
        co_return false;
    contactUsData.set(data);
    co_return true;
}

} // namespace corvane

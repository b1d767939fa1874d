#include "corvane/widget/screen/settings/voucher_number_setting/controllers/voucher_number_setting_controller.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/controller_request.h"
#include "corvane/models/entity/voucher_number_setting_list_entity.h"
#include "corvane/utils/logout_cleanup.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/widget/controllers/invoice_sequence_helper.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"

#include <QWidget>

namespace corvane {

namespace {

// One account's numbering records must not reach the next sign-in.
[[maybe_unused]] const bool kLogoutListing = LogoutCleanup::addListing([] {
    LogoutCleanup::addAccountController<VoucherNumberSettingController>(
        QStringLiteral("VoucherNumberSettingController"));
});

const QString kUpdateFailed = QStringLiteral("Failed to update setting.");

ToastOptions titled(const QString& title) {
    ToastOptions options;
    options.title = title;
    return options;
}

} // namespace

VoucherNumberSettingController::VoucherNumberSettingController(QObject* parent)
    : Controller(parent)
    , fetches_([this] { return fetchOnce(); }, QStringLiteral("voucher number settings fetch")) {}

VoucherNumberSettingController::~VoucherNumberSettingController() = default;

void VoucherNumberSettingController::onInit() {
    platform::async::fireAndForget(_fetchVoucherNumberSettings(), this);
}

QCoro::Task<> VoucherNumberSettingController::refreshData() {
    auto fetching = _fetchVoucherNumberSettings();
    co_await std::move(fetching);
}

QCoro::Task<> VoucherNumberSettingController::_fetchVoucherNumberSettings() {
    // A fetch asked for while one runs runs once after it (the one after a save among them).
    auto fetching = fetches_.request();
    co_await std::move(fetching);
}

QCoro::Task<> VoucherNumberSettingController::fetchOnce() {
    const platform::async::Guard alive(this);
    isLoading.set(true);
    auto sending = ControllerRequest::post(this, QString(kListEndpoint), {});
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone() || !alive)
        co_return;
    if (result.failed()) {
        ControllerRequest::logFailure(result,
                                      QStringLiteral("Error fetching voucher number settings: "));
    } else if (!result.isHttpOk()) {
        voucherSettings.clear();
    } else {
        const auto entity = ControllerRequest::read(
            result, QStringLiteral("Error fetching voucher number settings: "),
            &VoucherNumberSettingListEntity::fromJson);
        // An unreadable answer is logged and the list stays.
        if (entity && entity->status == 1 && entity->voucherNumberSettings)
            voucherSettings.assignAll(*entity->voucherNumberSettings);
        else if (entity)
            voucherSettings.clear();
    }
    isLoading.set(false);
}

QCoro::Task<bool> VoucherNumberSettingController::updateVoucherSetting(VoucherSettingUpdate update,
                                                                       QPointer<QWidget> context) {
    const platform::async::Guard alive(this);
    const qint64 id = update.id;
    auto& runner = saves_[id];
    if (!runner)
        runner = std::make_shared<platform::async::CoalescingRunner<Pending>>(
            [this](Pending pending) { return sendUpdate(std::move(pending)); },
            QStringLiteral("voucher number setting save"));
    const auto keep = runner;
    auto saving = keep->request(Pending{std::move(update), std::move(context)});
    co_await std::move(saving);
    if (!alive)
        co_return false;
    co_return accepted_.value(id, false);
}

QCoro::Task<> VoucherNumberSettingController::sendUpdate(Pending pending) {
    const platform::async::Guard alive(this);
    const VoucherSettingUpdate& u = pending.update;
    boost::json::object body;
    body["voucher_number_setting_id"] = QString::number(u.id).toStdString();
    body["prefix"] = u.prefix.toStdString();
    body["start_number"] = QString::number(u.startNumber).toStdString();
    body["show_prefix"] = u.showPrefix.toStdString();
    body["show_year"] = u.showYear.toStdString();
    body["show_voucher_number"] = u.showVoucherNumber.toStdString();
    body["show_document_number_date"] = u.showDocumentNumberDate.toStdString();
    body["cheque_number"] = u.chequeNumber.toStdString();
    body["cheque_date"] = u.chequeDate.toStdString();
    ApiCall call = ApiCall::post(QString(kUpdateEndpoint), std::move(body));
    // A cleared prefix is saved as empty, not left out.
    call.keepEmpty = {QStringLiteral("prefix")};
    auto sending = ControllerRequest::send(this, std::move(call));
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone() || !alive)
        co_return;
    const QPointer<QWidget>& context = pending.context;
    if (result.failed()) {
        accepted_[u.id] = false;
        ControllerRequest::logFailure(result,
                                      QStringLiteral("Error updating voucher number setting: "));
        if (context)
            ModernToast::showError(QStringLiteral("An error occurred. Please try again."),
                                   context.data(), titled(QStringLiteral("Error")));
        co_return;
    }
    if (result.isHttpOk() && isStatusOne(result)) {
        accepted_[u.id] = true;
        InvoiceSequenceHelper::clearCache();
        if (context)
            ModernToast::showSuccess(
                result.plainMessageOr(QStringLiteral("Setting updated successfully.")),
                context.data(), titled(QStringLiteral("Success")));
        auto fetching = _fetchVoucherNumberSettings();
        co_await std::move(fetching);
        co_return;
    }
    // A refusal, or another HTTP status: the card keeps the edit and says the save failed.
    accepted_[u.id] = false;
    if (context)
        ModernToast::showError(result.isHttpOk() ? result.plainMessageOr(kUpdateFailed)
                                                 : kUpdateFailed,
                               context.data(), titled(QStringLiteral("Error")));
}

} // namespace corvane

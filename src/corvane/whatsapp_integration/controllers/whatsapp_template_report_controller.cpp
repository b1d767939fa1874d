/*
 * Loads a delivery report and swaps in its summary and rows together once the answer has passed
 * each check; a sync asks for fresh states and, when it succeeds, ends in such a load. Both
 * requests take their body from bodyFor, so they speak of the same report. Load failures reach
 * only the log, while a sync shows its outcome as a toast. After each wait the code asks whether
 * the controller is still there before it touches a member.
 */
#include "corvane/whatsapp_integration/controllers/whatsapp_template_report_controller.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/modern_toast.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"

namespace corvane {

namespace {

const QString kLog = QStringLiteral("[WhatsAppTemplateReportController] ");

// The snackbars of a sync: titled "Success" or "Error" over the message.
void snackbar(bool success, const QString& message) {
    ToastOptions options;
    options.title = success ? QStringLiteral("Success") : QStringLiteral("Error");
    if (success)
        ModernToast::showSuccess(message, nullptr, options);
    else
        ModernToast::showError(message, nullptr, options);
}

} // namespace

WhatsAppTemplateReportController::WhatsAppTemplateReportController(std::optional<qint64> campaignId,
                                                                   std::optional<qint64> templateId,
                                                                   QObject* parent)
    : Controller(parent)
    , campaignId_(campaignId)
    , templateId_(templateId) {}

QString WhatsAppTemplateReportController::tagFor(std::optional<qint64> campaignId,
                                                 std::optional<qint64> templateId) {
    // The campaign wins when both ids are given, as in bodyFor: campaign 12 with template 5 gives
    // the tag "12" and the body {"campaign_id": "12"}. Keep the two orders alike, or the tag would
    // name one report and the request another.
    if (campaignId)
        return QString::number(*campaignId);
    if (templateId)
        return QString::number(*templateId);
    return QStringLiteral("report");
}

boost::json::object WhatsAppTemplateReportController::bodyFor(std::optional<qint64> campaignId,
                                                              std::optional<qint64> templateId) {
    boost::json::object body;
    if (campaignId)
        body["campaign_id"] = std::to_string(*campaignId);
    else if (templateId)
        body["template_id"] = std::to_string(*templateId);
    return body;
}

void WhatsAppTemplateReportController::onInit() {
    platform::async::fireAndForget(fetchReport(), this);
}

void WhatsAppTemplateReportController::onClose() {
    // A load still under way carries the old generation, so its late answer counts as overtaken
    // and fills nothing.
    generation_.invalidate();
}

QCoro::Task<> WhatsAppTemplateReportController::fetchReport() {
    // Counted before the wait, so overlapping loads see each other: two of them take the count to
    // 2, the first to end leaves 1 and the flag up, the second reaches 0 and lowers it.
    ++loads_;
    isLoading.set(true);
    auto sending = ControllerRequest::post({this, generation_, true}, kReportEndpoint,
                                           bodyFor(campaignId_, templateId_));
    const ApiResult result = co_await std::move(sending);
    // Has to come first: finish and the steps below use members, which must not be touched once
    // the owner is gone.
    if (result.ownerGone())
        co_return;
    // Each later exit calls this exactly once; a missed call would leave isLoading up for good.
    const auto finish = [this] {
        if (--loads_ == 0)
            isLoading.set(false);
    };
    if (result.overtaken()) {
        finish();
        co_return;
    }
    if (result.hasAnswer() && !result.isHttpOk()) {
        AppLogger::w(kLog + QStringLiteral("Server error: ") +
                     QString::number(result.httpStatus()));
        finish();
        co_return;
    }
    if (result.failed()) {
        ControllerRequest::logFailure(result, kLog + QStringLiteral("Error fetching report: "));
        finish();
        co_return;
    }
    const auto answer =
        ControllerRequest::read(result, kLog + QStringLiteral("Error fetching report: "),
                                &WhatsAppTemplateReportResponse::fromJson);
    if (!answer) {
        finish();
        co_return;
    }
    if (answer->success != 1) {
        AppLogger::w(kLog + QStringLiteral("Failed to load report: ") +
                     answer->message.value_or(QString()));
        finish();
        co_return;
    }
    // A successful answer without rows counts as an empty report, so old rows do not stay beside
    // the new summary.
    const QList<WhatsAppTemplateReportData> rows =
        answer->data.value_or(QList<WhatsAppTemplateReportData>{});
    summary.set(answer->summary);
    reportList.assignAll(rows);
    AppLogger::i(kLog + QStringLiteral("Report loaded: ") + QString::number(rows.size()) +
                 QStringLiteral(" entries"));
    finish();
}

QCoro::Task<> WhatsAppTemplateReportController::syncStatus() {
    // No wait lies between this test and raising the flag, so a second call finds it up.
    if (isSyncing.get())
        co_return;
    isSyncing.set(true);
    // The controller may be closed, or gone, while the report reloads: nothing of it is touched.
    const platform::async::Guard alive(this);
    auto sending = ControllerRequest::post(this, kSyncEndpoint, bodyFor(campaignId_, templateId_));
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return;
    if (result.hasAnswer() && !result.isHttpOk()) {
        snackbar(false, QStringLiteral("Server error: ") + QString::number(result.httpStatus()));
    } else if (result.failed()) {
        ControllerRequest::logFailure(result, kLog + QStringLiteral("Error syncing status: "));
        snackbar(false, QStringLiteral("Something went wrong"));
    } else {
        const platform::json::JsonObject& answer = result.object();
        // Either key is enough here, whereas fetchReport looks at "success" alone.
        if (isNumber(answer, "status", 1) || isNumber(answer, "success", 1)) {
            snackbar(true, result.plainMessageOr(QStringLiteral("Sync successful")));
            // The toast is already shown, so a reload that fails does not change the reported
            // outcome.
            auto reloading = fetchReport();
            co_await std::move(reloading);
            if (!alive)
                co_return;
        } else {
            snackbar(false, result.plainMessageOr(QStringLiteral("Sync failed")));
        }
    }
    isSyncing.set(false);
}

} // namespace corvane

/*
 * Loads the reviews and carries out the writes on them. The four public writes only fill in a
 * request body and a WriteTexts and pass both to write(), which sends, checks the answer, reports
 * it, reloads through fetchUserReviewList() and closes the sheet if asked. The list is never
 * edited in place: a change shows once the reload has replaced it. After each await the code first
 * makes sure the controller still exists, since the screen may have been left meanwhile.
 */
#include "corvane/screens/garage/garage_review_controller.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/controller_request.h"
#include "corvane/api/save_guard.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/modern_toast.h"
#include "platform/async/fire_and_forget.h"

#include <QPointer>

namespace corvane {

namespace {

// Makes a JSON string from the UTF-8 bytes. The length must be the byte count, not the QString's:
// "é" is one QString character but two bytes.
boost::json::string text(const QString& value) {
    const QByteArray utf8 = value.toUtf8();
    return boost::json::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

} // namespace

GarageReviewController::GarageReviewController(QObject* parent)
    : platform::state::Controller(parent) {}

GarageReviewController::~GarageReviewController() = default;

void GarageReviewController::onInit() {
    platform::async::fireAndForget(fetchUserReviewList(), this);
}

// Only the exact text "1" counts as replied; an absent value or any other text means no reply yet.
bool GarageReviewController::hasReplyAddedByCheck(const ReviewListReview& review) {
    return review.replayAddByCheck.value_or(QString()) == QStringLiteral("1");
}

// Keeps the old reviews when the request fails, the status is not OK or the answer can't be read.
// No toast is shown for these; a failed request and its reason go to the log.
QCoro::Task<> GarageReviewController::fetchUserReviewList() {
    isLoading.set(true);
    const QString logPrefix = QStringLiteral("Error fetching Review List: ");
    auto sending = ControllerRequest::post(this, QStringLiteral("garage_shop_review_list"), {});
    const ApiResult result = co_await std::move(sending);
    // This check comes before any use of a member, as the controller may have been destroyed
    // during the request. isLoading is then left alone because it went with it.
    if (result.ownerGone())
        co_return;
    if (result.failed()) {
        ControllerRequest::logFailure(result, logPrefix);
    } else if (result.isHttpOk()) {
        const auto answer = ControllerRequest::read(result, logPrefix, &ReviewListEntity::fromJson);
        // A readable answer without a review list counts as an empty one, so the old reviews are
        // cleared and the empty page appears.
        if (answer)
            reviews.assignAll(answer->review.value_or(QList<ReviewListReview>{}));
    }
    isLoading.set(false);
}

// Runs one write in a fixed order: send, three checks that each end with an error toast and false,
// then reload and report. True means the server accepted the write; a reload that fails afterwards
// does not change that. Each early return below the owner check must lower isLoading itself, or
// the screen stays on the spinner.
QCoro::Task<bool> GarageReviewController::write(QString endpoint, boost::json::object body,
                                                WriteTexts texts) {
    isLoading.set(true);
    // The sheet the review was written in: what closes once it is stored, by identity.
    const QPointer<QWidget> sheet =
        texts.closesSheet ? AppNavigation::currentScreen() : QPointer<QWidget>();
    auto sending = ControllerRequest::post(this, endpoint, std::move(body));
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return false;
    // No usable answer arrived. The detail goes to the log, while the user sees a text chosen from
    // the result and errorToast.
    if (result.failed()) {
        AppLogger::e(texts.errorLogPrefix + result.failureLog());
        ModernToast::showError(SaveGuard::failureText(result, texts.errorToast));
        isLoading.set(false);
        co_return false;
    }
    if (!result.isHttpOk()) {
        AppLogger::w(texts.warningPrefix + QString::number(result.httpStatus()));
        ModernToast::showError(texts.failureToast);
        isLoading.set(false);
        co_return false;
    }
    // An HTTP 200 whose "status" is not 1 is a refusal: the list and the sheet stay.
    if (!isStatusOne(result)) {
        AppLogger::w(texts.warningPrefix + QString::number(result.httpStatus()));
        // The server's own message is preferred here, with failureToast as the fallback.
        ModernToast::showError(result.plainMessageOr(texts.failureToast));
        isLoading.set(false);
        co_return false;
    }
    if (texts.toastBeforeReload)
        ModernToast::showSuccess(texts.successToast);
    // The reload is a second await, and it returns normally even if the controller was destroyed
    // meanwhile, so a guard is needed before the members are used again.
    const QPointer<GarageReviewController> self(this);
    auto reloading = fetchUserReviewList();
    co_await std::move(reloading);
    if (self.isNull())
        co_return false;
    if (!texts.toastBeforeReload)
        ModernToast::showSuccess(texts.successToast);
    // The sheet stays open until the reload is over, so the new list is in place when it closes.
    if (sheet)
        AppNavigation::close(sheet);
    AppLogger::d(texts.successLog);
    isLoading.set(false);
    co_return true;
}

QCoro::Task<bool> GarageReviewController::addReview(QString reviewId, QString replyText) {
    boost::json::object body;
    body["review_id"] = text(reviewId);
    // Trimmed here too, so a caller that does not trim sends the same text as the sheet does.
    body["message"] = text(replyText.trimmed());
    WriteTexts texts{.successToast = QStringLiteral("Reply added"),
                     .successLog = QStringLiteral("Review added"),
                     .warningPrefix = QStringLiteral("Failed to add review. Status: "),
                     .failureToast = QStringLiteral("Failed to add reply"),
                     .errorLogPrefix = QStringLiteral("Error adding review: "),
                     .errorToast = QStringLiteral("Error adding reply"),
                     .toastBeforeReload = false,
                     .closesSheet = true};
    // write() takes the body and texts by value, so they live in its own coroutine and last
    // through its awaits.
    auto writing =
        write(QStringLiteral("garage_shop_review_replay_add"), std::move(body), std::move(texts));
    const bool done = co_await std::move(writing);
    co_return done;
}

// Identifies the reply, not the review, so replyId must not be empty; sendReply() checks that
// first. Unlike addReview(), the toast shows before the reload.
QCoro::Task<bool> GarageReviewController::updateUserReview(QString replyId, QString replyText) {
    boost::json::object body;
    body["replay_id"] = text(replyId);
    body["message"] = text(replyText.trimmed());
    WriteTexts texts{.successToast = QStringLiteral("Review updated"),
                     .successLog = QStringLiteral("User review updated"),
                     .warningPrefix = QStringLiteral("Failed to update user review. Status: "),
                     .failureToast = QStringLiteral("Failed to update review"),
                     .errorLogPrefix = QStringLiteral("Error updating user review: "),
                     .errorToast = QStringLiteral("Error updating review"),
                     .toastBeforeReload = true,
                     .closesSheet = true};
    auto writing = write(QStringLiteral("garage_shop_review_replay_update"), std::move(body),
                         std::move(texts));
    const bool done = co_await std::move(writing);
    co_return done;
}

// closesSheet is false because the confirmation is closed before this call. With true, write()
// would take the screen then on top, such as the reviews screen, and close it on success.
QCoro::Task<bool> GarageReviewController::deleteReview(QString replyId) {
    boost::json::object body;
    body["replay_id"] = text(replyId);
    WriteTexts texts{.successToast = QStringLiteral("Review deleted"),
                     .successLog = QStringLiteral("Review deleted"),
                     .warningPrefix = QStringLiteral("Failed to delete review. Status: "),
                     .failureToast = QStringLiteral("Failed to delete review"),
                     .errorLogPrefix = QStringLiteral("Error deleting review: "),
                     .errorToast = QStringLiteral("Error deleting review"),
                     .toastBeforeReload = true,
                     .closesSheet = false};
    auto writing = write(QStringLiteral("garage_shop_review_replay_delete"), std::move(body),
                         std::move(texts));
    const bool done = co_await std::move(writing);
    co_return done;
}

// Sends the review's id under "review_id", where deleteReview() sends a reply's id under
// "replay_id". Here too the confirmation is already closed, so no sheet is recorded.
QCoro::Task<bool> GarageReviewController::deleteUserReview(QString reviewId) {
    boost::json::object body;
    body["review_id"] = text(reviewId);
    WriteTexts texts{.successToast = QStringLiteral("Review deleted"),
                     .successLog = QStringLiteral("User review deleted"),
                     .warningPrefix = QStringLiteral("Failed to delete user review. Status: "),
                     .failureToast = QStringLiteral("Failed to delete review"),
                     .errorLogPrefix = QStringLiteral("Error deleting user review: "),
                     .errorToast = QStringLiteral("Error deleting review"),
                     .toastBeforeReload = true,
                     .closesSheet = false};
    auto writing = write(QStringLiteral("garage_shop_review_replay_delete"), std::move(body),
                         std::move(texts));
    const bool done = co_await std::move(writing);
    co_return done;
}

} // namespace corvane

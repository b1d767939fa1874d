/*
 * Asks before a review is deleted, then runs the delete and tells the caller. The dialog's confirm
 * callback closes the dialog and starts a detached coroutine, which hands the id on only when the
 * delete reports success. A separate function turns the id in a review's JSON into the string form
 * used here.
 */
#include "corvane/widget/helper/review_dialog_helper.h"

#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/custom_logout_dialog.h"
#include "platform/async/fire_and_forget.h"
#include "platform/ui/overlay_host.h"

#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>

#include <QPointer>

namespace corvane {

namespace {

// Parameters are taken by value because the coroutine may still be waiting after the dialog and
// its callback are gone.
QCoro::Task<> deleteAndReport(std::function<void(QString)> onDeleted,
                              ReviewDialogHelper::DeleteReview deleteReview, QString reviewId) {
    // Without a delete function nothing was deleted, so `onDeleted` is not called either.
    if (!deleteReview)
        co_return;
    auto deleting = deleteReview(reviewId);
    const bool deleted = co_await deleting;
    if (deleted && onDeleted)
        onDeleted(reviewId);
}

} // namespace

// A missing or null id gives an empty string; the string "a1" stays "a1" and the number 42 becomes
// "42".
QString ReviewDialogHelper::reviewIdOf(const boost::json::object& review) {
    const boost::json::value* id = review.if_contains("id");
    if (id == nullptr || id->is_null())
        return {};
    if (id->is_string())
        return QString::fromUtf8(id->as_string().data(),
                                 static_cast<qsizetype>(id->as_string().size()));
    if (id->is_int64())
        return QString::number(id->as_int64());
    // The JSON parser uses this kind for whole numbers above the signed range, such as
    // 9223372036854775808.
    if (id->is_uint64())
        return QString::number(id->as_uint64());
    if (id->is_double())
        return QString::number(id->as_double());
    if (id->is_bool())
        return id->as_bool() ? QStringLiteral("true") : QStringLiteral("false");
    // Only arrays and objects are left; they become their JSON text, [1,2] for example.
    return QString::fromStdString(boost::json::serialize(*id));
}

CustomLogoutDialog* ReviewDialogHelper::buildDialog(std::function<void()> onConfirm) {
    CustomLogoutDialog::Params params;
    params.title = QStringLiteral("Delete Review");
    params.message = QStringLiteral("Are you sure you want to delete this review?");
    params.icon = QStringLiteral("delete_forever");
    params.color = detail::argb(Shades::materialRed);
    params.confirmText = QStringLiteral("Delete");
    params.cancelText = QStringLiteral("Cancel");
    params.showCancel = true;
    params.onConfirm = std::move(onConfirm);
    return new CustomLogoutDialog(std::move(params));
}

void ReviewDialogHelper::showDeleteReviewDialog(QWidget* context,
                                                std::function<void(QString)> onDeleted,
                                                DeleteReview deleteReview, QString reviewId) {
    // The callback is made before the dialog exists, so both share a cell that is filled once
    // buildDialog returns. The cell points weakly: it does not keep the dialog alive and reads
    // null after its deletion.
    auto dialog = std::make_shared<QPointer<CustomLogoutDialog>>();
    *dialog = buildDialog([dialog, onDeleted = std::move(onDeleted),
                           deleteReview = std::move(deleteReview), reviewId] {
        // Close first: the delete reports through its own toast and the page's reload.
        if (!dialog->isNull())
            platform::ui::OverlayHost::closeEnclosing(dialog->data());
        platform::async::fireAndForget(deleteAndReport(onDeleted, deleteReview, reviewId));
    });
    platform::async::fireAndForget(AppDialogHelper::getDialog(dialog->data(), false, context));
}

} // namespace corvane

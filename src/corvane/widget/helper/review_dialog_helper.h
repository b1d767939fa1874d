// Asks before a review of the public business page is deleted: "Delete" closes the dialog and
// deletes the review through the page's controller; the page is told (onDeleted, with the
// review's id) only when the server took the delete. A click outside leaves the dialog open.
#pragma once

#include <boost/json/object.hpp>

#include <QString>

#include <qcoro/qcorotask.h>

#include <concepts>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace corvane {

class CustomLogoutDialog;

class ReviewDialogHelper final {
public:
    ReviewDialogHelper() = delete;

    using DeleteReview = std::function<QCoro::Task<bool>(QString reviewId)>;

    // The review's "id" as text: a text as it is, a number in its plain form; empty when
    // absent or null.
    [[nodiscard]] static QString reviewIdOf(const boost::json::object& review);

    // Opens the dialog for the review with id `reviewId`; returns without waiting for it.
    static void showDeleteReviewDialog(QWidget* context, std::function<void(QString)> onDeleted,
                                       DeleteReview deleteReview, QString reviewId);

    // The same for a page controller with `deleteReview(QString) -> Task<bool>` and a review
    // entry read as the page reads it.
    template <typename Controller>
    requires requires(Controller& c) {
        { c.deleteReview(QString()) } -> std::same_as<QCoro::Task<bool>>;
    }
    static void showDeleteReviewDialog(QWidget* context, std::function<void(QString)> onDeleted,
                                       std::shared_ptr<Controller> profileController,
                                       const boost::json::object& review) {
        DeleteReview deleting = [profileController](QString id) {
            return profileController->deleteReview(std::move(id));
        };
        showDeleteReviewDialog(context, std::move(onDeleted), std::move(deleting),
                               reviewIdOf(review));
    }

    // The dialog itself, as shown (gallery and tests).
    [[nodiscard]] static CustomLogoutDialog* buildDialog(std::function<void()> onConfirm);
};

} // namespace corvane

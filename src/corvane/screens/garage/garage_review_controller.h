// The state of the "Reviews & Ratings" screen: the reviews the server returns for the signed-in
// user (a business's reviews with its replies, or a customer's own reviews), and the writes on
// them: add, edit and delete a reply, delete one's own review. One loading flag covers every
// request; a write counts as done only when the answer's "status" is 1.
#pragma once

#include "corvane/models/entity/review_list_entity.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QString>

#include <boost/json/object.hpp>

#include <qcoro/qcorotask.h>

namespace corvane {

class GarageReviewController final : public platform::state::Controller {
    Q_OBJECT
public:
    explicit GarageReviewController(QObject* parent = nullptr);
    ~GarageReviewController() override;

    // Up while any request of the controller runs.
    platform::state::Rx<bool> isLoading{false};
    // The reviews, in the server's order.
    platform::state::RxList<ReviewListReview> reviews;

    // Loads the list ("garage_shop_review_list"); an HTTP 200 replaces it, anything else keeps it.
    QCoro::Task<> fetchUserReviewList();
    // Adds the business's reply to review `reviewId`; on success reloads the list and closes
    // the top route (the reply sheet).
    QCoro::Task<bool> addReview(QString reviewId, QString replyText);
    // Changes the reply `replyId`; on success reloads the list and closes the reply sheet.
    QCoro::Task<bool> updateUserReview(QString replyId, QString replyText);
    // Deletes the business's reply `replyId`; on success reloads the list.
    QCoro::Task<bool> deleteReview(QString replyId);
    // Deletes the customer's own review `reviewId`; on success reloads the list.
    QCoro::Task<bool> deleteUserReview(QString reviewId);

    // Whether the signed-in business has replied to `review` already ("replay_add_by_check"
    // is "1").
    [[nodiscard]] static bool hasReplyAddedByCheck(const ReviewListReview& review);

    // The texts of one write: its toasts and log lines.
    struct WriteTexts {
        QString successToast;
        QString successLog;
        QString warningPrefix;
        QString failureToast;
        QString errorLogPrefix;
        QString errorToast;
        // The success toast shows before the list is reloaded (else after).
        bool toastBeforeReload = false;
        // Success closes the top route (the reply sheet).
        bool closesSheet = false;
    };

protected:
    // Starts the first load.
    void onInit() override;

private:
    QCoro::Task<bool> write(QString endpoint, boost::json::object body, WriteTexts texts);
};

} // namespace corvane

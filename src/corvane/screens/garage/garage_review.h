// The "Reviews & Ratings" screen at "/garagereviews". A business reads the reviews of its
// business, replies to them, edits and deletes its replies; a customer sees their own reviews
// and deletes them. The body is the spinner while the controller loads, the empty state
// ("No reviews yet", with a refresh button; F5 too), or one ReviewItemCard per review in the
// answer's order. The reply sheet and the delete confirmations open through AppDialogHelper.
#pragma once

#include "corvane/models/entity/review_list_entity.h"

#include <QString>
#include <QWidget>

#include <memory>

#include <qcoro/qcorotask.h>

namespace platform::ui {
class RxRebuilder;
}

namespace corvane {

class GarageReviewController;

class GarageReview final : public QWidget {
    Q_OBJECT
public:
    // The actions one review card offers to the viewer.
    struct CardActions {
        bool reply = false;         // "Reply" beside the name
        bool deleteReview = false;  // "Delete" beside the name
        bool manageReplies = false; // each reply's "Edit" / "Delete" menu
        bool replyToReview = false; // "Reply to this review" under the review
    };
    [[nodiscard]] static CardActions cardActionsFor(const ReviewListReview& review,
                                                    bool viewerIsCustomer);
    // An id as the requests send it; empty when absent.
    [[nodiscard]] static QString idText(const std::optional<qint64>& id);

    // The viewer counts as a customer when the stored login type says so.
    explicit GarageReview(std::shared_ptr<GarageReviewController> controller,
                          QWidget* parent = nullptr);
    ~GarageReview() override;

    [[nodiscard]] GarageReviewController* controller() const { return controller_.get(); }
    [[nodiscard]] bool viewerIsCustomer() const { return isCustomer_; }
    // The body shown now: "loading", "empty" or "list".
    [[nodiscard]] QString shownState() const;

    // Loads the list again (the refresh button, F5).
    void refresh();
    // The reply sheet: a new reply to `reviewId`, or the edit of reply `replyId`.
    void showReplySheet(const QString& reviewId, const QString& currentMessage = {},
                        bool isEdit = false, const QString& replyId = {});
    void showDeleteConfirmation(const QString& replyId);
    void showDeleteReviewConfirmation(const QString& reviewId);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QWidget* buildBody();
    QWidget* buildEmpty();
    QWidget* buildList();
    QWidget* buildCard(const ReviewListReview& review);
    QWidget* buildReplySheet(QString reviewId, QString currentMessage, bool isEdit,
                             QString replyId);
    void dropFocus();

    std::shared_ptr<GarageReviewController> controller_;
    bool isCustomer_ = false;
    platform::ui::RxRebuilder* body_ = nullptr;
};

} // namespace corvane

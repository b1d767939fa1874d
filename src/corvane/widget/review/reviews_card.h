// The reviews section of the public business page: the rating summary (only when the business
// has reviews), the "Write a Review" button while the customer has not reviewed the business,
// and the reviews themselves. The card holds no data: the page hands it getters into its
// controller and the actions that open the review sheet or the delete dialog. The list part
// redraws on every change of the review list; the summary is read when the card is built.
#pragma once

#include "corvane/widget/review/review_card.h"
#include "platform/state/rx_list.h"

#include <QWidget>

#include <functional>
#include <optional>

class QPushButton;

namespace platform::ui {
class RxRebuilder;
}

namespace corvane {

class ReviewsCard : public QWidget {
    Q_OBJECT
public:
    using ReviewList = platform::state::RxList<ReviewCard::Review>;

    struct Params {
        // The reviews; the list must outlive the card.
        std::function<ReviewList&()> getReviews;
        // The business record's "review_add_by_check": "1" once the customer reviewed it.
        std::function<std::optional<QString>()> getReviewAddByCheck;
        std::optional<qint64> currentUserId;
        std::function<double()> getAverageRating;
        std::function<qint64()> getTotalReviews;
        std::function<void()> onWriteReview;
        std::function<void()> onEditReview;
        // Asks for and performs the deletion of a review; given the card as context.
        std::function<void(QWidget* context, const ReviewCard::Review& review)> onDeleteReview;
    };

    // The "review_add_by_check" getter over a business record of any type.
    template <typename T>
    [[nodiscard]] static std::function<std::optional<QString>()>
    reviewAddByCheckOf(T data, std::function<std::optional<QString>(const T&)> getter) {
        return [data = std::move(data), getter = std::move(getter)] { return getter(data); };
    }

    explicit ReviewsCard(Params params, QWidget* parent = nullptr);

    // True when "review_add_by_check" is "1"; none counts as "0".
    [[nodiscard]] bool hasUserReview() const;
    // The write button's action: edit the customer's review when there is one, else write.
    void handleWriteReview();

    // The count line: the total followed by " review", and "s" unless the total is 1.
    [[nodiscard]] static QString countText(qint64 total);

    [[nodiscard]] bool showsSummary() const { return summary_ != nullptr; }
    [[nodiscard]] QString averageText() const { return averageText_; }
    [[nodiscard]] std::array<ReviewStarMark, 5> summaryStars() const { return summaryStars_; }
    [[nodiscard]] QPushButton* writeButton() const { return writeButton_; }
    // The review cards now shown, in list order.
    [[nodiscard]] QList<ReviewCard*> reviewCards() const;
    // The empty list's texts, empty while there are reviews.
    [[nodiscard]] QStringList emptyTexts() const;

private:
    QWidget* buildSummary(double average, qint64 total);
    QWidget* buildList();

    Params params_;
    QWidget* summary_ = nullptr;
    QString averageText_;
    std::array<ReviewStarMark, 5> summaryStars_{};
    QPushButton* writeButton_ = nullptr;
    platform::ui::RxRebuilder* list_ = nullptr;
};

} // namespace corvane

// One customer review: the avatar letter, the name with the edit and delete icons of the
// actions given, five stars, the time and text, the "Reply" and "Delete" text buttons of the
// actions given, the business's replies under a divider and, when asked, the full-width
// "Reply to this review" button. The card holds no data; every action is the screen's.
#pragma once

#include "corvane/widget/review/review_reply_data.h"
#include "corvane/widget/review/review_stars.h"

#include <QFrame>
#include <QList>

#include <functional>

namespace corvane {

class ReviewReplyItem;

class ReviewItemCard : public QFrame {
    Q_OBJECT
public:
    struct Params {
        QString userName;
        double rating = 0.0;
        QString timeAgo;
        QString message;
        std::function<void()> onEdit;
        std::function<void()> onDelete;
        std::function<void()> onReplyTap;
        std::function<void()> onDeleteTap;
        QList<ReviewReplyData> replies;
        bool canManageReplies = false;
        std::function<void(const ReviewReplyData&)> onEditReply;
        std::function<void(const ReviewReplyData&)> onDeleteReply;
        bool showReplyButton = false;
        std::function<void()> onReplyToReview;
    };

    explicit ReviewItemCard(Params params, QWidget* parent = nullptr);

    // The upper-case first character of the trimmed name, "U" when that is empty.
    [[nodiscard]] static QString avatarLetterOf(const QString& userName);

    [[nodiscard]] const Params& params() const { return params_; }
    [[nodiscard]] QString avatarLetter() const { return avatarLetterOf(params_.userName); }
    [[nodiscard]] std::array<ReviewStarMark, 5> starMarks() const {
        return reviewStarMarks(params_.rating);
    }
    [[nodiscard]] QList<ReviewReplyItem*> replyItems() const { return replyItems_; }

private:
    Params params_;
    QList<ReviewReplyItem*> replyItems_;
};

} // namespace corvane

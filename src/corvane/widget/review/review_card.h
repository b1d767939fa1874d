// A review given as a JSON object or as a `ReviewListReview` record, drawn as a
// `ReviewItemCard`. The review is the signed-in user's own when its user id equals
// `currentUserId`; only then does the card offer the edit and delete actions.
#pragma once

#include "corvane/models/entity/review_list_entity.h"
#include "corvane/widget/review/review_item_card.h"
#include "platform/json/json.h"

#include <optional>
#include <variant>

namespace corvane {

class ReviewCard : public ReviewItemCard {
    Q_OBJECT
public:
    using Review = std::variant<platform::json::JsonObject, ReviewListReview>;

    struct Params {
        Review review;
        std::optional<qint64> currentUserId;
        std::function<void()> onDelete;
        std::function<void()> onEdit;
    };

    explicit ReviewCard(Params params, QWidget* parent = nullptr);

    // The item card's fields read from the review.
    [[nodiscard]] static ReviewItemCard::Params itemParams(const Params& params);
    // The value of `key` in the review: for an object the key or its snake-case alternative
    // ("userId"/"user_id", "userName"/"user_name", "replyList"/"reply_list",
    // "timeAgo"/"time_ago"); for a record the matching field. None when absent or null.
    [[nodiscard]] static std::optional<platform::json::Json> valueOf(const Review& review,
                                                                     std::string_view key);
    // The review's user id: an integer as it is, a text holding an integer parsed, else none.
    [[nodiscard]] static std::optional<qint64> userIdOf(const Review& review);
    [[nodiscard]] bool isOwnReview() const { return ownReview_; }

private:
    ReviewCard(ReviewItemCard::Params item, bool own, QWidget* parent);

    bool ownReview_ = false;
};

} // namespace corvane

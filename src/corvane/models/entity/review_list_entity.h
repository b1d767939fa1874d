// The reviews customers wrote about the business ("garage_shop_review_list"), each with the
// business's replies.
#pragma once

#include "platform/json/model.h"

namespace corvane {

// One reply of the business to a review.
struct ReviewListReviewReplyList final {
    std::optional<qint64> id{};
    std::optional<QString> garageName{};
    std::optional<QString> message{};
    std::optional<QString> createdAt{};
    std::optional<QString> timeAgo{};

    VELKORA_MODEL(ReviewListReviewReplyList);
};

// One review; "replay_add_by_check" is "1" once the business has replied.
struct ReviewListReview final {
    std::optional<qint64> id{};
    std::optional<qint64> profileId{};
    std::optional<QString> message{};
    std::optional<qint64> rating{};
    std::optional<QString> userName{};
    std::optional<QString> timeAgo{};
    std::optional<QString> createdDate{};
    std::optional<QString> replayAddByCheck{};
    std::optional<QList<ReviewListReviewReplyList>> replyList{};

    VELKORA_MODEL(ReviewListReview);
};

struct ReviewListEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<QList<ReviewListReview>> review{};
    std::optional<qint64> totalPage{};

    VELKORA_MODEL(ReviewListEntity);
};

} // namespace corvane

/*
 * Describes the review list as three nested tables: the root holds reviews, and a review holds
 * replies. The two outer tables name only the key of their list and leave its elements to the
 * element's own model, so a change to a reply's keys stays in the first table. The key "message"
 * occurs on all three levels and belongs to a different member on each.
 */
#include "corvane/models/entity/review_list_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& ReviewListReviewReplyList::modelSpec() {
    using M = ReviewListReviewReplyList;
    static const ModelSpec spec = ModelBuilder<M>("ReviewListReviewReplyList")
                                      .field(&M::id, "id", rules::numberAsInteger)
                                      .field(&M::garageName, "garage_name", rules::anyAsText)
                                      .field(&M::message, "message", rules::anyAsText)
                                      .field(&M::createdAt, "created_at", rules::anyAsText)
                                      .field(&M::timeAgo, "time_ago", rules::anyAsText)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(ReviewListReviewReplyList)

const ModelSpec& ReviewListReview::modelSpec() {
    using M = ReviewListReview;
    // `rating` is an integer member while `replayAddByCheck` is text, so code that tests the
    // latter compares with the string "1" and not with a number. The spelling "replay" is part of
    // the key and has to match what the server sends.
    static const ModelSpec spec =
        ModelBuilder<M>("ReviewListReview")
            .field(&M::id, "id", rules::numberAsInteger)
            .field(&M::profileId, "profile_id", rules::numberAsInteger)
            .field(&M::message, "message", rules::anyAsText)
            .field(&M::rating, "rating", rules::numberAsInteger)
            .field(&M::userName, "user_name", rules::anyAsText)
            .field(&M::timeAgo, "time_ago", rules::anyAsText)
            .field(&M::createdDate, "created_date", rules::anyAsText)
            .field(&M::replayAddByCheck, "replay_add_by_check", rules::anyAsText)
            .records(&M::replyList, "reply_list", rules::recordListOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(ReviewListReview)

const ModelSpec& ReviewListEntity::modelSpec() {
    using M = ReviewListEntity;
    // The list sits under the singular "review", and the page count is "total_page", where the
    // remark list uses "totalPages".
    static const ModelSpec spec = ModelBuilder<M>("ReviewListEntity")
                                      .field(&M::status, "status", rules::numberAsInteger)
                                      .field(&M::message, "message", rules::anyAsText)
                                      .records(&M::review, "review", rules::recordListOrNull)
                                      .field(&M::totalPage, "total_page", rules::numberAsInteger)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(ReviewListEntity)

} // namespace corvane

// One reply of the business under a review, as the review widgets draw it.
#pragma once

#include <QString>

#include <optional>

namespace corvane {

struct ReviewReplyData {
    std::optional<QString> id;
    // The replying business's name.
    std::optional<QString> garageName;
    std::optional<QString> message;
    // A ready-made text such as the server sends ("2 days ago").
    std::optional<QString> timeAgo;
};

} // namespace corvane

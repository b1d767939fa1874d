#include "corvane/api/reply_end.h"

#include <memory>
#include <utility>

namespace corvane {

void ReplyEnd::await_suspend(std::coroutine_handle<> waiting) {
    // Shared by both connections; the first to run takes the handle, later ones find none.
    auto pending = std::make_shared<std::coroutine_handle<>>(waiting);
    const auto resume = [pending] {
        if (const std::coroutine_handle<> handle = std::exchange(*pending, {}))
            handle.resume();
    };
    QObject::connect(reply_.data(), &QNetworkReply::finished, reply_.data(), resume);
    QObject::connect(reply_.data(), &QObject::destroyed, resume);
}

} // namespace corvane

// co_await ReplyEnd(reply): resumes once the reply has ended (finished, failed or cancelled), or
// once it is deleted before it ends.
//
// It resumes the waiting coroutine once only. After abort() (a request's time limit, a download
// over its cap) Qt can signal the end of the same reply a second time, when a failure its network
// thread had already queued arrives; a coroutine resumed on that second signal would run a frame
// that has moved on or is gone.
#pragma once

#include <QNetworkReply>
#include <QPointer>

#include <coroutine>

namespace corvane {

class ReplyEnd final {
public:
    explicit ReplyEnd(QNetworkReply* reply)
        : reply_(reply) {}

    [[nodiscard]] bool await_ready() const noexcept { return !reply_ || reply_->isFinished(); }
    void await_suspend(std::coroutine_handle<> waiting);
    void await_resume() const noexcept {}

private:
    QPointer<QNetworkReply> reply_;
};

} // namespace corvane

// A text that a form field shows and edits, owned by a controller: read with text(), changed
// with setText() or clear(), and observed with listen() (a change to an equal text is no
// change). The WhatsApp forms keep their field texts in these.
#pragma once

#include "platform/state/rx.h"

#include <QString>

#include <functional>

namespace corvane {

class ObservableText final {
public:
    ObservableText() = default;
    ObservableText(const ObservableText&) = delete;
    ObservableText& operator=(const ObservableText&) = delete;

    [[nodiscard]] QString text() const { return value_.get(); }
    void setText(const QString& text) { value_.set(text); }
    void clear() { value_.set(QString()); }
    [[nodiscard]] platform::state::Subscription
    listen(std::function<void(const QString&)> callback) {
        return value_.listen(std::move(callback));
    }

private:
    platform::state::Rx<QString> value_;
};

} // namespace corvane

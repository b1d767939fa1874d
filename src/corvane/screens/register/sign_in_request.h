// One request of the sign-in steps (send a code, check it, send it again) with the answer
// handling they all share: an accepted answer shows its message as a success toast and is
// handed back; a refusal shows its message (else the step's own text); another HTTP status
// shows "Server error: <status>"; a failure is logged as "Error: ..." and shows "An error
// occurred. Please try again.". Nothing is shown once the screen that asked is gone.
//
//     SignInCall call{.endpoint = QStringLiteral("step1"), .body = body,
//                     .screen = SignInScreen(context),
//                     .refusal = QStringLiteral("Login failed."),
//                     .judge = [](const JsonObject& answer) { ... LoginEntity ... }};
//     auto sending = SignInRequest::send(this, std::move(call));
//     const SignInOutcome outcome = co_await std::move(sending);
//     if (outcome.ownerGone)
//         co_return;
//     if (outcome.accepted) ...
//
// The busy flag of a step is the controller's: it is up from the press to the end of the work
// that follows an accepted answer.
#pragma once

#include "platform/json/json.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QObject;

namespace corvane {

// The screen that asked for a step. When one was given and it is gone by the time the answer
// comes, the answer is neither shown nor acted on.
class SignInScreen final {
public:
    SignInScreen() = default;
    explicit SignInScreen(QWidget* screen)
        : widget_(screen)
        , given_(screen != nullptr) {}
    // The page the current navigator shows (none without a navigator).
    [[nodiscard]] static SignInScreen current();

    [[nodiscard]] bool isGone() const { return given_ && widget_.isNull(); }
    // The widget to show a toast on; null for the current window.
    [[nodiscard]] QWidget* widget() const { return widget_.data(); }

private:
    QPointer<QWidget> widget_;
    bool given_ = false;
};

// What an HTTP 200 answer of a step says, read with the step's own model.
struct SignInVerdict {
    bool accepted = false;
    std::optional<QString> message{};
};

struct SignInCall {
    QString endpoint{};
    platform::json::JsonObject body{};
    SignInScreen screen{};
    // The error toast of a refusal whose message is blank.
    QString refusal{};
    // Reads the answer; may throw (a model that cannot be read), which counts as a failure.
    std::function<SignInVerdict(const platform::json::JsonObject&)> judge{};
    // Whether an accepted answer's message is shown at once; a step that must first store
    // something shows it itself once that has worked.
    bool announceSuccess = true;
};

struct SignInOutcome {
    // The controller that asked is gone: touch nothing of it.
    bool ownerGone = false;
    // The accepted answer; none for every other outcome (each already shown and logged).
    std::optional<platform::json::JsonObject> accepted{};
};

class SignInRequest final {
public:
    SignInRequest() = delete;

    static QCoro::Task<SignInOutcome> send(const QObject* owner, SignInCall call);

    // The judge of a step whose answer counts when its model's "status" is 1:
    //     call.judge = &SignInRequest::statusOneOf<LoginEntity>;
    template <typename Entity>
    [[nodiscard]] static SignInVerdict statusOneOf(const platform::json::JsonObject& answer) {
        const Entity entity = Entity::fromJson(answer);
        return SignInVerdict{entity.status == 1, entity.message};
    }

    // For a failure of the work that follows an accepted answer (inside its catch handler):
    // logs it as "Error: " with its text and shows the steps' error toast (the keyring's own
    // message when the credential store refused), unless the screen that asked is gone.
    static void showFailure(const SignInScreen& screen);
};

} // namespace corvane

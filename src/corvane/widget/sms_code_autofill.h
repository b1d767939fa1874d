// Where a form's code input asks for the code of an incoming SMS. The sign-in helper that
// reads SMS codes (SmsConsentHelper) installs itself here, so that forms below the sign-in
// screens ask for a code without knowing them. Nothing installed: nothing is asked and nothing
// fails.
#pragma once

#include <QPointer>

#include <qcoro/qcorotask.h>

#include <functional>

namespace corvane {

class TextEditingController;

class SmsCodeAutofill final {
public:
    // Waits for an SMS code and puts it into the input.
    using Request = std::function<QCoro::Task<>(QPointer<TextEditingController>)>;
    // Stops every wait.
    using Cleanup = std::function<void()>;

    SmsCodeAutofill() = delete;

    static void install(Request request, Cleanup cleanup);
    // Asks for one code for `input`.
    static QCoro::Task<> getSmsCode(QPointer<TextEditingController> input);
    static void cleanupSmsListeners();
};

} // namespace corvane

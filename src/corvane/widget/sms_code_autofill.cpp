/*
 * Holds one pair of hooks for the whole process and forwards to it; install() replaces both
 * together, so the last caller wins.
 */
#include "corvane/widget/sms_code_autofill.h"

#include "corvane/widget/text_editing_controller.h"

#include <utility>

namespace corvane {

namespace {

struct Installed {
    SmsCodeAutofill::Request request;
    SmsCodeAutofill::Cleanup cleanup;
};

// Created on first use, so installing works even during another file's static initialisation.
Installed& installed() {
    static Installed hooks;
    return hooks;
}

} // namespace

void SmsCodeAutofill::install(Request request, Cleanup cleanup) {
    installed() = {std::move(request), std::move(cleanup)};
}

QCoro::Task<> SmsCodeAutofill::getSmsCode(QPointer<TextEditingController> input) {
    if (!installed().request)
        co_return;
    auto waiting = installed().request(std::move(input));
    co_await std::move(waiting);
}

void SmsCodeAutofill::cleanupSmsListeners() {
    if (installed().cleanup)
        installed().cleanup();
}

} // namespace corvane

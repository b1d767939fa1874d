// The e-mail action of list cards: asks the server to send the service's e-mail to an address
// ("click_to_mail_send"). Every outcome ends in one toast; a send asked for while one runs is
// ignored.
#pragma once

#include "platform/state/controller.h"
#include "platform/state/rx.h"

#include <QString>

#include <qcoro/qcorotask.h>

namespace corvane {

class SendEmailController final : public platform::state::Controller {
    Q_OBJECT
public:
    explicit SendEmailController(QObject* parent = nullptr);
    ~SendEmailController() override;

    // A send is running; a further send is ignored meanwhile.
    platform::state::Rx<bool> isLoading{false};

    // Sends the e-mail to `email` and shows the outcome; returns when both are done.
    QCoro::Task<> sendEmail(QString email);

    // The standard reason phrase of an HTTP status ("Internal Server Error" for 500); the code
    // as text when it has none.
    [[nodiscard]] static QString reasonPhrase(int statusCode);
};

} // namespace corvane

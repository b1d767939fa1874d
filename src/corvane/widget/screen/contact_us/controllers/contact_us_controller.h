// The service's contact data ("contact_us": the office helpline, the relationship manager and
// the user's own contact data), shared through the registry by the menus' "Helpline" block.
// Registering it starts the first load. The contact form of the "/contactus" page is not part
// of this class yet.
#pragma once

#include "corvane/models/entity/contact_us_list_entity.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvane {

class ContactUsController final : public platform::state::Controller {
    Q_OBJECT

public:
    static constexpr QLatin1String kEndpoint{"contact_us"};

    explicit ContactUsController(QObject* parent = nullptr);
    ~ContactUsController() override;

    // The last contact data loaded; nothing until a load succeeds.
    platform::state::Rx<std::optional<ContactUsListEntity>> contactUsData;
    platform::state::Rx<bool> isLoading{false};

    // POSTs "contact_us" (no body, no status test: the whole answer is the data). True when the
    // data was loaded. A second load while one runs is not refused: callers test isLoading.
    QCoro::Task<bool> fetchContactUsData();

protected:
    void onInit() override;
};

} // namespace corvane

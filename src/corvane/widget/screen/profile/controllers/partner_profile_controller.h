// The owner's partners as "partner_list" returns them, page by page with a search text, and
// the copies of the partner on the partner screen (id, name, mobile number, e-mail). The
// partner list screen and the partner screen find the registered instance or register one (not
// permanently), so the list, its search text and its page outlive the screens.
#pragma once

#include "corvane/api/search_paged_list.h"
#include "corvane/models/entity/partner_list_partners.h"
#include "corvane/utils/country_list.h"
#include "platform/async/coalescing_runner.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QPointer>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace corvane {

class TextEditingController;

class PartnerProfileController final : public platform::state::Controller {
    Q_OBJECT

public:
    // Fetches nothing.
    explicit PartnerProfileController(QObject* parent = nullptr);
    ~PartnerProfileController() override;

    // The registered instance, or a new one registered not permanently and bound to no page,
    // so that it stays registered when the page that asked for it closes.
    [[nodiscard]] static std::shared_ptr<PartnerProfileController> findOrPut();

private:
    SearchPagedList<PartnerListPartners> partners_;
    // Page 1 of a search: one request at a time, the newest text queued (older texts typed
    // meanwhile are dropped), so the list ends with the rows of the last text typed.
    platform::async::CoalescingRunner<QString> searches_;

public:
    // The partners loaded so far.
    platform::state::RxList<PartnerListPartners>& partnerList = partners_.list.items;
    // The first page (or a reset) is loading.
    platform::state::Rx<bool>& isLoading = partners_.list.loading;
    // A later page is loading.
    platform::state::Rx<bool>& isLoadingMore = partners_.list.loadingMore;
    // The search text of the list screen.
    platform::state::Rx<QString>& searchQuery = partners_.searchText;
    // The last page loaded.
    platform::state::Rx<int>& currentPage = partners_.list.page;
    // The last page loaded was not empty.
    platform::state::Rx<bool>& hasMore = partners_.list.hasMore;

    // Id of the partner on the partner screen.
    platform::state::Rx<QString> partnerId;
    // Copies of the partner's mobile number, e-mail and name; they go when the controller
    // closes, and every use copes with that.
    QPointer<TextEditingController> mobile;
    QPointer<TextEditingController> email;
    QPointer<TextEditingController> username;
    platform::state::Rx<std::optional<CountryInfo>> selectedCountry;

    // Loads one page ("page", and "search" when given and not empty): page 1 or a reset
    // replaces the list, a later page is appended; a newer first page drops the answer of an
    // older one. A failure is logged and changes nothing but the flags. Never throws.
    QCoro::Task<> fetchPartnerList(int page = 1, bool reset = false,
                                   std::optional<QString> search = std::nullopt);
    // Page 1 again with the search text of the list screen.
    QCoro::Task<> refreshPartnerList();
    // Sets the search text and asks for page 1 with it, without waiting for it. While one
    // search runs, only the newest text waits for its turn.
    void updateSearch(const QString& text);
    // The next page with the search text of the list screen, unless one is loading or the last
    // page was empty.
    QCoro::Task<> loadMorePartners();

    // Copies the partner's non-empty name, mobile number and e-mail and its id (above 0) into
    // the form fields. A failure is logged and leaves the screen usable.
    QCoro::Task<> loadPartnerData(PartnerListPartners partner);
    // Empties the three inputs and partnerId, then India when no country is selected.
    void resetAllFormFields();

protected:
    void onInit() override;
    void onClose() override;

private:
    void initializeDefaultCountry();
};

} // namespace corvane

// The owner's partners as "partner_list" returns them, page by page with a search text. The
// partner list screen and the partner screen find the registered instance or register one (not
// permanently), so the list, its search text and its page outlive the screens.
#pragma once

#include "corvane/api/search_paged_list.h"
#include "corvane/models/entity/partner_list_partners.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace corvane {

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

    // Loads one page ("page", and "search" when given and not empty): page 1 or a reset
    // replaces the list, a later page is appended; a newer first page drops the answer of an
    // older one. A failure is logged and changes nothing but the flags. Never throws.
    QCoro::Task<> fetchPartnerList(int page = 1, bool reset = false,
                                   std::optional<QString> search = std::nullopt);
    // Page 1 again without a search text (the search text itself stays).
    QCoro::Task<> refreshPartnerList();
    // Sets the search text and starts page 1 with it, without waiting for it.
    void updateSearch(const QString& text);
    // The next page without a search text, unless one is loading or the last page was empty.
    QCoro::Task<> loadMorePartners();
};

} // namespace corvane

// The page of "/partnerlist": the owner's partners as a searchable, paged list of partner
// cards. The list, its search text and its page live in the registered
// PartnerProfileController (found or registered, not permanently), so the list survives
// leaving and reopening the screen. Refresh is the bar's refresh button and F5; the floating
// add button opens an empty partner screen.
#pragma once

#include "corvane/widget/screen/profile/controllers/partner_profile_controller.h"
#include "platform/ui/controller_page.h"

class QAbstractButton;

namespace corvane {

class CustomSearchField;
class PagedListView;

class PartnerListScreen final : public platform::ui::ControllerPage<PartnerProfileController> {
    Q_OBJECT
public:
    explicit PartnerListScreen(QWidget* parent = nullptr);

    [[nodiscard]] PagedListView* body() const { return body_; }
    [[nodiscard]] CustomSearchField* searchField() const { return search_; }
    [[nodiscard]] QAbstractButton* refreshButton() const { return refresh_; }
    [[nodiscard]] QAbstractButton* addButton() const { return add_; }

private:
    [[nodiscard]] QWidget* buildCard(QWidget* parent, int index);
    void refresh();
    void openProfile(std::optional<PartnerListPartners> partner);

    CustomSearchField* search_ = nullptr;
    PagedListView* body_ = nullptr;
    QAbstractButton* refresh_ = nullptr;
    QAbstractButton* add_ = nullptr;
};

} // namespace corvane

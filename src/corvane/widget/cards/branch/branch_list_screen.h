// The page of "/branchlist": the owner's branches as a searchable, paged list of business
// cards. The list, its search text and its page live in the registered
// BranchProfileController (found or registered, not permanently), so the list survives
// leaving and reopening the screen. Refresh is the bar's refresh button and F5; the floating
// add button opens the branch form for a new branch, a card the form of that branch.
#pragma once

#include "corvane/utils/theme_colors.h"
#include "corvane/widget/screen/profile/controllers/branch_profile_controller.h"
#include "platform/ui/controller_page.h"

class QAbstractButton;

namespace corvane {

class CustomSearchField;
class PagedListView;

class BranchListScreen final : public platform::ui::ControllerPage<BranchProfileController> {
    Q_OBJECT
public:
    static constexpr QRgb kBackground = Shades::pageBackground;
    [[nodiscard]] static QRgb kAccent() { return ThemeColors::accent().rgba(); }

    explicit BranchListScreen(QWidget* parent = nullptr);
    // A search typed here is emptied (and the whole list asked for again): the shells and the
    // home's branch switcher read the same list.
    ~BranchListScreen() override;

    [[nodiscard]] PagedListView* body() const { return body_; }
    [[nodiscard]] CustomSearchField* searchField() const { return search_; }
    [[nodiscard]] QAbstractButton* refreshButton() const { return refresh_; }
    [[nodiscard]] QAbstractButton* addButton() const { return add_; }

private:
    [[nodiscard]] QWidget* buildCard(QWidget* parent, int index);
    void refresh();
    void openBranch(QVariant branch);

    CustomSearchField* search_ = nullptr;
    PagedListView* body_ = nullptr;
    QAbstractButton* refresh_ = nullptr;
    QAbstractButton* add_ = nullptr;
};

} // namespace corvane

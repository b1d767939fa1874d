// The branch switcher at the top of an owner's home: a header 44 high with the current branch
// (an icon box and colour for its kind, the business name, and "Main Branch" or the kind with
// the city), and a list of the owner's branches that opens under it over a dimmed window.
// The list shows the branch controller's branchList and redraws at once when it changes.
// Picking a row (the current branch too) hands the branch to onBranchSelected and closes the
// list; the owner switches the branch. A click anywhere outside a row closes the list without
// a pick. Deleting the switcher while its list is open removes the list and the dimming.
#pragma once

#include "corvane/models/entity/get_branch_list_branchs.h"
#include "corvane/utils/theme_colors.h"
#include "platform/state/subscription.h"

#include <QAbstractButton>
#include <QColor>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

namespace platform::ui {
class RxRebuilder;
}

namespace corvane {

class BranchProfileController;
class ChevronIcon;
class FieldListOverlay;

class BranchAppbarDropdown final : public QAbstractButton {
    Q_OBJECT
public:
    // The branch's kind: is_branch in lower case.
    enum class Kind { Shop, Garage, Other };

    static constexpr QColor shopColor = detail::argb(BranchKindColors::shop);
    static constexpr QColor garageColor = detail::argb(BranchKindColors::garage);
    [[nodiscard]] static QColor otherColor() { return ThemeColors::accent(); }
    static constexpr int headerHeight = 44;
    static constexpr int listGap = 4;
    static constexpr int maxListHeight = 400;
    static constexpr int placeLimit = 20;

    BranchAppbarDropdown(std::shared_ptr<BranchProfileController> branchController,
                         std::optional<GetBranchListBranchs> currentBranch,
                         std::function<void(const GetBranchListBranchs&)> onBranchSelected,
                         QWidget* parent = nullptr);
    ~BranchAppbarDropdown() override;

    [[nodiscard]] static Kind kindOf(const GetBranchListBranchs& branch);
    [[nodiscard]] static QColor branchColor(const GetBranchListBranchs& branch);
    // A Material icon name: a storefront, a spanner in a circle, or an office building.
    [[nodiscard]] static QString branchIcon(const GetBranchListBranchs& branch);
    // "Retail Location", "Service Center", or is_branch as received ("Business Branch" when
    // it is absent).
    [[nodiscard]] static QString kindLabel(const GetBranchListBranchs& branch);
    // "Main Branch" or the kind label, then " • " and the place (the city, else a part of the
    // location; cut to 20 characters and "..."), or the label alone when there is no place.
    [[nodiscard]] static QString branchTypeLabel(const GetBranchListBranchs& branch);
    // Whether a row of `branch` is ticked for `current`.
    [[nodiscard]] static bool isSelected(const GetBranchListBranchs& branch,
                                         const std::optional<GetBranchListBranchs>& current);

    // What the header shows now.
    [[nodiscard]] QColor headerColor() const;
    [[nodiscard]] QString headerIcon() const;
    [[nodiscard]] QString headerName() const;
    [[nodiscard]] QString headerSubtitle() const;

    [[nodiscard]] bool isOpen() const { return open_; }
    [[nodiscard]] FieldListOverlay* overlay() const { return overlay_; }
    // The dimming over the window while the list is open (null when closed).
    [[nodiscard]] QWidget* barrier() const { return barrier_; }
    // The header's size taken when the list opened.
    [[nodiscard]] QSize anchorSize() const { return anchorSize_; }
    // The rows of the open list, in order.
    [[nodiscard]] QList<QAbstractButton*> rows() const;

    void toggleDropdown();
    void openDropdown();
    void closeDropdown();

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    [[nodiscard]] QWidget* buildList();
    void pick(const GetBranchListBranchs& branch);

    std::shared_ptr<BranchProfileController> controller_;
    std::optional<GetBranchListBranchs> current_;
    std::function<void(const GetBranchListBranchs&)> onBranchSelected_;
    bool open_ = false;
    QPointer<FieldListOverlay> overlay_;
    QPointer<QWidget> barrier_;
    QPointer<platform::ui::RxRebuilder> rebuilder_;
    QSize anchorSize_;
    ChevronIcon* arrow_ = nullptr;
    platform::state::Subscription listWatch_;
};

} // namespace corvane

/*
 * Shows permission groups as cards and hands each tap to the owner's callbacks instead of changing
 * any flag itself. The groups and flags are the owner's reactive values, to which the sheet holds
 * plain pointers. A tap therefore runs one way, through onTogglePermission or onToggleGroup, and
 * its result comes back when the owner changes the flags and the listener runs refreshFlags.
 * buildGroups creates the widgets under object names made from their indices, and refreshFlags and
 * the lookup methods find them again by those names.
 */
#include "corvane/widget/bottomsheets/generic_employee_permissions_bottom_sheet.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/keyboard_focus_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/normal_button.h"
#include "platform/async/fire_and_forget.h"
#include "platform/nav/navigator.h"
#include "platform/nav/navigator_host.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/overlay_host.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

// A card that runs its action on a left click inside it.
class PermissionCard final : public QFrame {
public:
    explicit PermissionCard(std::function<void()> onTap, QWidget* parent = nullptr)
        : QFrame(parent)
        , onTap_(std::move(onTap)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // Acts on release, so a press that is dragged off the card and let go outside does nothing.
    // The position has to be tested because Qt sends the release to the widget that was pressed,
    // even when the pointer has left it.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
            onTap_)
            onTap_();
    }

private:
    std::function<void()> onTap_;
};

// One source for the name that buildGroups assigns, the style sheet selects and card() looks up.
// The underscore between the numbers keeps pairs apart: group 1, type 12 gives
// permissionCard_1_12, while group 11, type 2 gives permissionCard_11_2.
QString cardName(int group, int type) {
    return QStringLiteral("permissionCard_%1_%2").arg(group).arg(type);
}

} // namespace

// Builds the fixed frame first, since buildGroups fills list_ and ends by writing to total_, so
// both must exist before it is called.
GenericEmployeePermissionsBottomSheet::GenericEmployeePermissionsBottomSheet(Params params,
                                                                             QWidget* parent)
    : QWidget(parent)
    , params_(std::move(params)) {
    setObjectName(QStringLiteral("employeePermissionsSheet"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 10, 16, 16);
    column->setSpacing(10);

    auto* handle = new QFrame(this);
    handle->setFixedSize(40, 4);
    handle->setStyleSheet(AppTheme::dragHandleSheet());
    column->addWidget(handle, 0, Qt::AlignHCenter);

    auto* header = new QHBoxLayout;
    auto* title = new QLabel(params_.title, this);
    title->setObjectName(QStringLiteral("permissionsTitle"));
    title->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: 700; color: %1;")
                             .arg(AppColors::grey900.name()));
    header->addWidget(title, 1);
    total_ = new QLabel(this);
    total_->setObjectName(QStringLiteral("permissionsTotal"));
    total_->setStyleSheet(QStringLiteral("font-size: 14px; font-weight: 600; color: %1;")
                              .arg(ThemeColors::accent().name()));
    header->addWidget(total_);
    auto* close = new QToolButton(this);
    close->setObjectName(QStringLiteral("permissionsClose"));
    close->setAutoRaise(true);
    close->setCursor(Qt::PointingHandCursor);
    close->setToolTip(QStringLiteral("Close"));
    close->setAccessibleName(QStringLiteral("Close"));
    close->setIcon(QIcon(platform::ui::materialIconPixmap(QStringLiteral("close"), 22,
                                                          detail::argb(Shades::grey700))));
    // Closing has nothing to save or undo, as each tap has already gone to the owner; Done below
    // does exactly the same.
    connect(close, &QToolButton::clicked, this,
            [this] { platform::ui::OverlayHost::closeEnclosing(this); });
    header->addWidget(close);
    column->addLayout(header);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("permissionsScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Has no parent until setWidget gives it to the scroll area, and its layout is set before that
    // call, as QScrollArea requires.
    listHost_ = new QWidget;
    list_ = new QVBoxLayout(listHost_);
    list_->setContentsMargins(0, 0, 0, 0);
    list_->setSpacing(8);
    scroll->setWidget(listHost_);
    // The stretch gives the list the remaining height, so the header and the Done button stay in
    // view while the cards scroll.
    column->addWidget(scroll, 1);

    auto* done = new NormalButton(QStringLiteral("Done"),
                                  [this] { platform::ui::OverlayHost::closeEnclosing(this); });
    done->setObjectName(QStringLiteral("permissionsDone"));
    column->addWidget(done);

    buildGroups();
    // A change of the groups rebuilds the widgets, while a change of the flags only updates the
    // existing ones in place. Both listeners ignore the value passed in and read the current one
    // through get(). A null pointer simply means no listener.
    if (params_.permissionGroups)
        subscriptions_.push_back(
            params_.permissionGroups->listen([this](const auto&) { buildGroups(); }));
    if (params_.selectedFlags)
        subscriptions_.push_back(
            params_.selectedFlags->listen([this](const auto&) { refreshFlags(); }));
}

// Answers false for anything outside the flag lists, so flags that are shorter than the groups
// read as not selected. With flags {{true, false}}, (0, 0) is true, while (0, 2) and (1, 0) are
// false because no such entry exists.
bool GenericEmployeePermissionsBottomSheet::flagAt(int group, int type) const {
    if (!params_.selectedFlags)
        return false;
    const auto& flags = params_.selectedFlags->get();
    if (group < 0 || group >= flags.size())
        return false;
    const QList<bool>& row = flags.at(group);
    return type >= 0 && type < row.size() && row.at(type);
}

void GenericEmployeePermissionsBottomSheet::buildGroups() {
    while (QLayoutItem* item = list_->takeAt(0)) {
        // The stretch added at the end of the list is a layout item without a widget, hence the
        // test.
        if (QWidget* old = item->widget()) {
            old->hide();
            // Deferred because a rebuild can be set off from inside a click on one of these
            // widgets, which must outlive its own handler.
            old->deleteLater();
        }
        // takeAt hands over the layout item, and deleting it does not delete the widget it held.
        delete item;
    }
    const QList<EmployeePermissionListPermissionList> groups =
        params_.permissionGroups ? params_.permissionGroups->get()
                                 : QList<EmployeePermissionListPermissionList>();
    for (int g = 0; g < groups.size(); ++g) {
        const auto& group = groups.at(g);
        auto* block = new QWidget(listHost_);
        block->setObjectName(QStringLiteral("permissionGroup_%1").arg(g));
        auto* blockColumn = new QVBoxLayout(block);
        blockColumn->setContentsMargins(0, 4, 0, 4);
        blockColumn->setSpacing(6);
        auto* row = new QHBoxLayout;
        const QString name = group.name.value_or(QString());
        // A missing name and an empty one both fall back to the generic caption.
        auto* title =
            new QLabel(name.isEmpty() ? QStringLiteral("Permission Category") : name, block);
        title->setObjectName(QStringLiteral("permissionGroupTitle_%1").arg(g));
        title->setStyleSheet(QStringLiteral("font-size: 15px; font-weight: 700; color: %1;")
                                 .arg(AppColors::grey900.name()));
        row->addWidget(title, 1);
        auto* all = new QPushButton(block);
        all->setObjectName(QStringLiteral("permissionGroupButton_%1").arg(g));
        // A text button: accent text on no fill. The window's plain button rule fills buttons
        // with the accent colour, which would hide the accent caption.
        all->setProperty("variant", QStringLiteral("text"));
        all->setFlat(true);
        all->setCursor(Qt::PointingHandCursor);
        all->setStyleSheet(
            QStringLiteral("color: %1; font-weight: 600;").arg(ThemeColors::accent().name()));
        // Passes the group's position in the list, so the owner must read it against the same
        // list. The caption is not switched here; it changes when refreshFlags next asks
        // isGroupAllSelected.
        connect(all, &QPushButton::clicked, this, [this, g] {
            if (params_.onToggleGroup)
                params_.onToggleGroup(g);
        });
        row->addWidget(all);
        blockColumn->addLayout(row);
        // A group without types keeps its title and button and just gets no cards.
        const auto types = group.permissionType.value_or(
            QList<EmployeePermissionListPermissionListPermissionType>());
        for (int t = 0; t < types.size(); ++t) {
            // Captures the indices by value, as it runs long after the loop has moved on. The card
            // and the KeyboardFocusHelper around it receive the same action, so the two cannot
            // drift apart.
            const auto toggle = [this, g, t] {
                if (params_.onTogglePermission)
                    params_.onTogglePermission(g, t);
            };
            auto* card = new PermissionCard(toggle, block);
            card->setObjectName(cardName(g, t));
            // The selector names this one card, which keeps the outline and radius off the label
            // and check box inside it.
            card->setStyleSheet(
                AppTheme::cardSheet(QLatin1Char('#') + cardName(g, t),
                                    CardLook().withOutline(AppColors::grey300).withRadius(10)));
            auto* cardRow = new QHBoxLayout(card);
            cardRow->setContentsMargins(10, 8, 10, 8);
            auto* box = new QCheckBox(card);
            box->setObjectName(QStringLiteral("permissionCheck"));
            box->setFocusPolicy(Qt::NoFocus);
            // The box only displays the flag. If it took the mouse, a click on it would flip its
            // own tick and never reach the card, leaving the owner's flag unchanged.
            box->setAttribute(Qt::WA_TransparentForMouseEvents);
            cardRow->addWidget(box);
            auto* label = new QLabel(types.at(t).name.value_or(QString()), card);
            label->setObjectName(QStringLiteral("permissionName"));
            label->setWordWrap(true);
            cardRow->addWidget(label, 1);
            auto* stop = new KeyboardFocusHelper(card, toggle, block);
            blockColumn->addWidget(stop);
        }
        list_->addWidget(block);
    }
    list_->addStretch(1);
    refreshFlags();
}

// Brings the total, the group captions and the card looks in line with the owner's state, without
// creating or removing widgets.
void GenericEmployeePermissionsBottomSheet::refreshFlags() {
    total_->setText(totalText());
    const int groupCount =
        params_.permissionGroups ? int(params_.permissionGroups->get().size()) : 0;
    for (int g = 0; g < groupCount; ++g) {
        if (QPushButton* button = groupButton(g)) {
            // Without the callback a group counts as not full, so its button reads Select All.
            const bool full = params_.isGroupAllSelected && params_.isGroupAllSelected(g);
            button->setText(full ? QStringLiteral("Unselect All") : QStringLiteral("Select All"));
        }
        // Has no upper bound of its own: cards are numbered from 0 without gaps, so the first
        // missing one ends the group. With three types, 0 to 2 are found and 3 stops the loop.
        for (int t = 0;; ++t) {
            QWidget* found = card(g, t);
            if (found == nullptr)
                break;
            const bool on = flagAt(g, t);
            // Nothing is connected to the box's signals, so setting it from code does not call the
            // toggle again. Neither lookup is tested for null, so a card must keep children with
            // exactly these two names.
            found->findChild<QCheckBox*>(QStringLiteral("permissionCheck"))->setChecked(on);
            found->findChild<QLabel*>(QStringLiteral("permissionName"))
                ->setStyleSheet(QStringLiteral("font-size: 14px; color: %1;")
                                    .arg(on ? ThemeColors::accent().name()
                                            : QColor(Shades::black).name().toUpper()));
        }
    }
}

// The number comes from the owner's callback and is not counted from the flags here; without a
// callback it reads "Total: 0".
QString GenericEmployeePermissionsBottomSheet::totalText() const {
    return QStringLiteral("Total: ") +
           QString::number(params_.getSelectedCount ? params_.getSelectedCount() : 0);
}

QLabel* GenericEmployeePermissionsBottomSheet::groupTitle(int group) const {
    return findChild<QLabel*>(QStringLiteral("permissionGroupTitle_%1").arg(group));
}

QPushButton* GenericEmployeePermissionsBottomSheet::groupButton(int group) const {
    return findChild<QPushButton*>(QStringLiteral("permissionGroupButton_%1").arg(group));
}

QWidget* GenericEmployeePermissionsBottomSheet::card(int group, int type) const {
    return findChild<QWidget*>(cardName(group, type));
}

// Null when there is no such card. The box's own name is the same on each card, so the card has to
// be found first.
QCheckBox* GenericEmployeePermissionsBottomSheet::checkBox(int group, int type) const {
    QWidget* found = card(group, type);
    return found ? found->findChild<QCheckBox*>(QStringLiteral("permissionCheck")) : nullptr;
}

// The groups and flags are taken by reference but kept as pointers, so both must outlive the
// sheet. The callbacks are moved in and copied along with the parameters.
void GenericEmployeePermissionsBottomSheet::show(
    QWidget* context, std::function<int()> getSelectedCount,
    std::function<bool(int group)> isGroupAllSelected, Groups& permissionGroups,
    Flags& selectedFlags, std::function<void(int group, int type)> onTogglePermission,
    std::function<void(int group)> onToggleGroup) {
    Params params;
    params.getSelectedCount = std::move(getSelectedCount);
    params.isGroupAllSelected = std::move(isGroupAllSelected);
    params.permissionGroups = &permissionGroups;
    params.selectedFlags = &selectedFlags;
    params.onTogglePermission = std::move(onTogglePermission);
    params.onToggleGroup = std::move(onToggleGroup);
    // Without a context the window is taken from the current navigator. If there is none either,
    // the height stays 0 and the sheet is left at its natural size.
    QWidget* window = context ? context->window() : nullptr;
    if (window == nullptr) {
        if (platform::nav::Navigator* navigator = platform::nav::Navigator::current())
            window = navigator->host()->window();
    }
    // Measured once at opening and cut to whole pixels; resizing the window later does not change
    // the fixed height.
    const int height = window ? int(window->height() * heightFactor) : 0;
    SheetStyle style;
    style.backgroundColor = QColor(Qt::white);
    style.isScrollControlled = true;
    auto opening = AppDialogHelper::showModalBottomSheet(
        context,
        [params, height] {
            auto* sheet = new GenericEmployeePermissionsBottomSheet(params);
            if (height > 0)
                sheet->setFixedHeight(height);
            return sheet;
        },
        style);
    // Not awaited: the caller gets control back without learning when the sheet closes, and hears
    // of changes through its callbacks alone.
    platform::async::fireAndForget(std::move(opening));
}

} // namespace corvane

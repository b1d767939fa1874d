/*
 * Shows leave requests as cards and turns clicks on them into controller calls. The constructor
 * ties the list to the controller's leaveList and starts the first fetch; the list then calls
 * buildCard() for a row, which builds its body through buildSection() and, for a pending request,
 * buildActions(). State lives in the AttendanceController shared through the registry, so a
 * decision or delete goes to the controller and the screen changes when the controller's
 * observables do. The sheet and the delete question are coroutines that may resume after the
 * screen is gone, so they copy or guard what they use after waiting.
 */
#include "corvane/widget/screen/attendance/ui/leave_management_screen.h"

#include "corvane/api/controller_request.h"
#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/cards/commission/commission_card_config.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/floating_add_button.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/attendance/controllers/attendance_controller.h"
#include "corvane/widget/screen/attendance/widgets/add_leave_sheet.h"
#include "corvane/widget/yes_no_dialog.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/state/registry.h"
#include "platform/ui/material_icon.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

// Display text for a missing status. isPending() compares in lower case, so this spelling also
// counts as pending.
const QString kPending = QStringLiteral("Pending");

QString colourName(const QColor& colour) {
    return colour.name(QColor::HexRgb);
}

// A small grey label over a value; the "Status" chip has a dot before its value and a tint of
// the status colour behind it.
QWidget* infoChip(const QString& label, const QString& value, const QColor& colour, bool dot,
                  const QString& name) {
    auto* chip = new QFrame;
    chip->setObjectName(name);
    // The tint is used for the chip with a dot. An alpha of 0.08 is 20 of 255, so HexArgb gives a
    // name starting with "#14"; HexRgb would drop the alpha and paint the full colour.
    QColor tint = colour;
    tint.setAlphaF(0.08);
    // The selector names the object because QLabel is itself a QFrame: a bare "QFrame" rule would
    // also draw the border around the caption and the value. The arguments go in before themed()
    // runs, so an "@surface" passed as %2 reaches it like the tokens written in the text.
    chip->setStyleSheet(
        themed(QStringLiteral("QFrame#%1 { background: %2; border: 1px solid @line;"
                              " border-radius: 8px; }")
                   .arg(name, dot ? tint.name(QColor::HexArgb) : QStringLiteral("@surface"))));
    auto* column = new QVBoxLayout(chip);
    column->setContentsMargins(8, 6, 8, 6);
    column->setSpacing(2);
    auto* caption = new QLabel(label, chip);
    caption->setStyleSheet(themed(QStringLiteral("color: @mutedText; font-size: 11px;")));
    column->addWidget(caption);
    auto* line = new QHBoxLayout;
    line->setSpacing(4);
    if (dot) {
        auto* mark = new QLabel(chip);
        mark->setObjectName(name + QStringLiteral("Dot"));
        // Half of the 8 pixel side as the radius makes the square a round dot.
        mark->setFixedSize(8, 8);
        mark->setStyleSheet(
            QStringLiteral("background: %1; border-radius: 4px;").arg(colourName(colour)));
        line->addWidget(mark, 0, Qt::AlignVCenter);
    }
    auto* text = new QLabel(value, chip);
    text->setObjectName(name + QStringLiteral("Value"));
    text->setStyleSheet(
        QStringLiteral("color: %1; font-weight: 600; font-size: 12px;").arg(colourName(colour)));
    line->addWidget(text, 1);
    column->addLayout(line);
    return chip;
}

// The button is made without a parent; the caller has to put it into a layout, which then gives it
// one. `colour` paints the icon, the text and the border, as arg() replaces each %1 in the sheet.
QPushButton* actionButton(const QString& text, const QString& icon, const QColor& colour,
                          const QString& name) {
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    button->setAccessibleName(text);
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(QIcon(platform::ui::materialIconPixmap(icon, 16, colour)));
    button->setStyleSheet(
        themed(QStringLiteral("QPushButton { color: %1; font-weight: 600; background: @surface;"
                              " border: 1px solid %1; border-radius: 8px; padding: 5px 12px; }"
                              "QPushButton:focus { border: 2px solid @focusRing; }"
                              "QPushButton:disabled { color: @disabledText; border-color: @line; }")
                   .arg(colourName(colour))));
    return button;
}

} // namespace

QString LeaveManagementScreen::titleOf(const LeaveListData& leave, bool isOwnerView) {
    if (!isOwnerView)
        return QStringLiteral("Leave Request");
    // Both the user record and its name can be missing. A name that is present but empty is
    // returned as it is, not as "Unknown".
    if (leave.userInfo && leave.userInfo->username)
        return *leave.userInfo->username;
    return QStringLiteral("Unknown");
}

QString LeaveManagementScreen::statusOf(const LeaveListData& leave) {
    // The fallback covers a missing status alone; an empty string stays empty, so it gets the
    // slate colour and no action buttons.
    return leave.status.value_or(kPending);
}

bool LeaveManagementScreen::isPending(const LeaveListData& leave) {
    return statusOf(leave).toLower() == QLatin1String("pending");
}

QColor LeaveManagementScreen::statusColor(const QString& status) {
    // Compared in lower case, so "Approved" and "APPROVED" give the same colour.
    const QString lower = status.toLower();
    if (lower == QLatin1String("approved"))
        return StandardShades::green;
    if (lower == QLatin1String("rejected"))
        return StandardShades::red;
    if (lower == QLatin1String("pending"))
        return StandardShades::orange;
    return detail::argb(Shades::slate500);
}

LeaveManagementScreen::LeaveManagementScreen(bool isOwnerView, QWidget* parent)
    : QWidget(parent)
    , isOwnerView_(isOwnerView)
    // Opened from the attendance screens, which registered the controller; found or made here
    // so that the screen also works when opened on its own.
    , controller_(platform::state::Registry::instance().put<AttendanceController>(
          [] { return std::make_shared<AttendanceController>(); })) {
    setObjectName(QStringLiteral("leaveManagementScreen"));
    // Plain pointer for the lambdas below. Those that capture it depend on the controller
    // outliving the list.
    AttendanceController* c = controller_.get();

    auto* refreshButton = new QToolButton();
    refreshButton->setObjectName(QStringLiteral("leaveRefresh"));
    refreshButton->setAccessibleName(QStringLiteral("Refresh"));
    refreshButton->setToolTip(QStringLiteral("Refresh (F5)"));
    refreshButton->setAutoRaise(true);
    refreshButton->setIcon(QIcon(platform::ui::materialIconPixmap(QStringLiteral("refresh"), 22,
                                                                  ThemeColors::strongText())));
    connect(refreshButton, &QToolButton::clicked, this, [this] { refresh(); });
    AppBarOptions bar;
    bar.actions = {refreshButton};

    list_ = new PagedListView();
    list_->setObjectName(QStringLiteral("leaveList"));
    list_->setAccessibleName(QStringLiteral("Leave requests"));
    list_->setOpaquePage();
    // Members are destroyed before QWidget deletes its children, so controller_ is released while
    // the list still exists. The list is therefore handed the shared controller too, as its
    // configuration points into it.
    list_->keepAlive(controller_);
    PagedListView::Config config;
    config.isLoading = &c->isLeaveLoading;
    config.count = PagedListView::countOf(&c->leaveList);
    // A row's key is its request id, or its position when there is none: id 42 gives "42", the
    // third row without an id gives "#2". The "#" keeps a position from being taken for an id.
    config.idAt = [c](int index) {
        const LeaveListData& leave = c->leaveList.at(index);
        return leave.id ? QString::number(*leave.id) : QStringLiteral("#%1").arg(index);
    };
    config.factory = [this](QWidget* parent, int index, std::shared_ptr<RecordCardState>) {
        return buildCard(parent, index);
    };
    config.emptyText = [] { return QStringLiteral("No leave records found"); };
    config.onRefresh = [this] { refresh(); };
    config.emptyRefreshable = false;
    list_->configure(std::move(config));
    list_->followRows(c->leaveList);
    // A request's buttons follow whether its action runs.
    watches_.push_back(
        c->leaveActionsInFlight.listen([list = list_](const auto&) { list->rowsReset(); }));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(customAppBar(QStringLiteral("Leave Management"), bar));
    column->addWidget(list_, 1);

    // Shared by the round button and the shortcut. The sheet's result is dropped here.
    const auto openSheet = [this] { platform::async::fireAndForget(openAddLeave(), this); };
    add_ = new FloatingAddButton(ThemeColors::accent(), openSheet, this);
    add_->setObjectName(QStringLiteral("addLeaveButton"));
    add_->setAccessibleName(QStringLiteral("Apply for Leave"));
    auto* addKey = new QShortcut(QKeySequence::New, this);
    // Limits the key to focus inside this screen, so another open screen can use the same key. F5
    // below is set up the same way.
    addKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(addKey, &QShortcut::activated, this, openSheet);
    auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    f5->setContext(Qt::WidgetWithChildrenShortcut);
    connect(f5, &QShortcut::activated, this, [this] { refresh(); });

    // The first fetch starts with construction and does not wait for the screen to be shown.
    ControllerRequest::startLogged(c->fetchLeaveList(), QStringLiteral("Error fetching leaves: "),
                                   this);
}

LeaveManagementScreen::~LeaveManagementScreen() {
    // Ends the subscriptions while the list and the controller they refer to still exist; the list
    // is deleted later, by the QWidget destructor.
    watches_.clear();
}

void LeaveManagementScreen::show(bool isOwnerView) {
    platform::async::fireAndForget(AppNavigation::to(
        [isOwnerView](const platform::nav::RouteSettings&) -> QWidget* {
            // The view is captured by value, as this function does not wait for the navigation to
            // finish. The new screen gets no parent here.
            return new LeaveManagementScreen(isOwnerView);
        },
        QString(kPageName)));
}

void LeaveManagementScreen::refresh() {
    ControllerRequest::startLogged(controller_->fetchLeaveList(),
                                   QStringLiteral("Error fetching leaves: "), this);
}

QCoro::Task<bool> LeaveManagementScreen::openAddLeave() {
    // The controller and the view are copied before the wait, so neither the sheet's builder nor
    // the code after the wait reads a member of a screen that may have closed meanwhile.
    const std::shared_ptr<AttendanceController> c = controller_;
    const bool owner = isOwnerView_;
    SheetStyle style;
    style.isScrollControlled = true;
    style.backgroundColor = ThemeColors::panel();
    style.topCornerRadius = 20;
    auto opening = AppDialogHelper::showModalBottomSheet(
        this, [c, owner] { return new AddLeaveSheet(c, owner); }, style);
    const QVariant result = co_await std::move(opening);
    // A sheet closed without a result gives an invalid QVariant, which is not equal to true, so it
    // counts as nothing filed.
    co_return result == QVariant(true);
}

QCoro::Task<> LeaveManagementScreen::confirmDelete(qint64 leaveId) {
    // Taken before the wait, since the screen can be destroyed while the question is open. `alive`
    // has to be tested before controller_ is read.
    const platform::async::Guard alive(this);
    auto* dialog =
        new YesNoDialog(QStringLiteral("Delete Leave"),
                        QStringLiteral("Are you sure you want to delete this leave request?"),
                        QStringLiteral("Delete"), QStringLiteral("Cancel"));
    dialog->setObjectName(QStringLiteral("deleteLeaveDialog"));
    auto asking = AppDialogHelper::getDialog(dialog, true, this);
    const QVariant answer = co_await std::move(asking);
    // Cancel and a dismissed dialog end here too: nothing but a true answer goes on to the delete.
    if (!alive || answer != QVariant(true))
        co_return;
    // The local copy holds the controller until the delete ends, even if the screen closes first.
    // No member may be used after the second wait.
    const std::shared_ptr<AttendanceController> c = controller_;
    auto deleting = c->deleteLeave(leaveId);
    co_await std::move(deleting);
}

QWidget* LeaveManagementScreen::buildCard(QWidget* parent, int index) {
    AttendanceController* c = controller_.get();
    // The list can ask for a row that the data no longer has; at() must not be reached with such
    // an index.
    if (index < 0 || index >= c->leaveList.size())
        return nullptr;
    // The card gets its own copy of the request, so a later change of leaveList cannot pull the
    // data from under it.
    const auto leave = std::make_shared<const LeaveListData>(c->leaveList.at(index));
    const bool owner = isOwnerView_;
    // The shared card layout has vehicle fields, and the title travels in getVehicleNumber; brand,
    // variant and name stay empty. The custom section calls back into this screen, so the card
    // must not be asked to build it after the screen is gone.
    CommissionCardConfig<LeaveListData> card{
        .buildCustomSection = [this](const LeaveListData& l) { return buildSection(l); },
        .item = leave,
        .getCompanyBrand = [](const LeaveListData&) { return std::optional<QString>(); },
        .getId = [](const LeaveListData& l) { return l.id ? QString::number(*l.id) : QString(); },
        .getStatus = [](const LeaveListData& l) { return std::optional<QString>(statusOf(l)); },
        .getVehicleVariant = [](const LeaveListData&) { return std::optional<QString>(); },
        .getVehicleName = [](const LeaveListData&) { return std::optional<QString>(); },
        .getVehicleNumber =
            [owner](const LeaveListData& l) { return std::optional<QString>(titleOf(l, owner)); },
        .onTap = nullptr};
    AllCustomCard* built = makeCommissionCard(card, parent);
    built->setObjectName(QStringLiteral("leaveCard_") +
                         (leave->id ? QString::number(*leave->id) : QString()));
    return built;
}

QWidget* LeaveManagementScreen::buildSection(const LeaveListData& leave) {
    auto* section = new QWidget;
    section->setObjectName(QStringLiteral("leaveSection"));
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 8, 0, 0);
    column->setSpacing(8);
    const QString status = statusOf(leave);
    auto* chips = new QHBoxLayout;
    chips->setSpacing(6);
    // The three chips have the same stretch and so share the width evenly. A missing date leaves
    // an empty value but keeps its chip, so the columns line up from card to card.
    chips->addWidget(infoChip(QStringLiteral("Status"), status, statusColor(status), true,
                              QStringLiteral("leaveStatusChip")),
                     1);
    chips->addWidget(infoChip(QStringLiteral("Start Date"), leave.startDate.value_or(QString()),
                              AppColors::blue700, false, QStringLiteral("leaveStartChip")),
                     1);
    chips->addWidget(infoChip(QStringLiteral("End Date"), leave.endDate.value_or(QString()),
                              StandardShades::orange, false, QStringLiteral("leaveEndChip")),
                     1);
    column->addLayout(chips);
    const QString reason = leave.reason.value_or(QString());
    if (!reason.isEmpty()) {
        auto* line = new QLabel(QStringLiteral("Reason: ") + reason, section);
        line->setObjectName(QStringLiteral("leaveReason"));
        line->setWordWrap(true);
        line->setStyleSheet(themed(QStringLiteral("color: @secondaryText; font-size: 13px;")));
        column->addWidget(line);
    }
    // The one place that decides whether a card offers actions; "Approved", "Rejected" or an
    // unknown status gets none.
    if (isPending(leave))
        column->addWidget(buildActions(leave));
    return section;
}

QWidget* LeaveManagementScreen::buildActions(const LeaveListData& leave) {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("leaveActions"));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(8);
    line->addStretch(1);
    const qint64 id = leave.id.value_or(0);
    const std::shared_ptr<AttendanceController> c = controller_;
    // A snapshot taken at build time. The constructor's listener resets the rows when it goes out
    // of date.
    const bool running = c->leaveActionsInFlight.contains(id);
    const QPointer<LeaveManagementScreen> self(this);
    QList<QPushButton*> buttons;
    if (isOwnerView_) {
        // `text` is the label and part of the object name, `status` is the value sent: "Approve"
        // gives "leaveApproveButton" and sends "Approved".
        struct Decision {
            QString text;
            QString icon;
            QColor colour;
            QString status;
        };
        const Decision decisions[] = {{QStringLiteral("Approve"), QStringLiteral("check_circle"),
                                       StandardShades::green, QStringLiteral("Approved")},
                                      {QStringLiteral("Reject"), QStringLiteral("cancel"),
                                       StandardShades::red, QStringLiteral("Rejected")}};
        for (const Decision& decision : decisions) {
            QPushButton* button =
                actionButton(decision.text, decision.icon, decision.colour,
                             QStringLiteral("leave") + decision.text + QStringLiteral("Button"));
            // `row` is the context, so the connection and the controller reference it holds end
            // with the row. The status is copied because `decision` refers to a local array that
            // is gone by the time of a click.
            connect(button, &QPushButton::clicked, row, [c, id, status = decision.status, button] {
                // Disabled at once: a second click before the list follows sends nothing.
                button->setEnabled(false);
                ControllerRequest::startLogged(c->updateLeaveStatus(id, status),
                                               QStringLiteral("Error updating leave status: "),
                                               c.get());
            });
            buttons.append(button);
        }
    } else {
        QPushButton* button =
            actionButton(QStringLiteral("Delete"), QStringLiteral("delete"), StandardShades::red,
                         QStringLiteral("leaveDeleteButton"));
        // Goes through the screen, as the confirmation needs it as parent. The button is not
        // disabled by the click, because the user may still cancel.
        connect(button, &QPushButton::clicked, row, [self, id] {
            if (self)
                platform::async::fireAndForget(self->confirmDelete(id), self);
        });
        buttons.append(button);
    }
    for (QPushButton* button : buttons) {
        // Applied to both views' buttons: a row rebuilt during its own action comes back disabled.
        // Adding a button to the layout makes `row` its owner.
        button->setEnabled(!running);
        line->addWidget(button);
    }
    return row;
}

} // namespace corvane

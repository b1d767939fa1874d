/*
 * Stacks the generic record card over a fold-out remark panel and drives both from one set of
 * bound inputs. cardInputs puts the status button into the generic card through a builder; its
 * click leads to toggleRemarkPanel, which claims the reminder group, opens the panel under the tag
 * from remarkTag and then calls followSaves. A saved status comes back through that watch into
 * status_ and goes out to onStatusChanged. The click and save handlers read inputs_ when they run,
 * so setInputs takes effect there without reconnecting them.
 */
#include "corvane/widget/cards/reminder/reminders_card.h"

#include "corvane/widget/cards/jobsheet/all_custom_card.h"
#include "corvane/widget/cards/jobsheet/remark_fold_panel.h"
#include "corvane/widget/cards/remark_panel_group.h"
#include "corvane/widget/chips/status_list_helper.h"
#include "corvane/widget/controllers/generic_remark_controller.h"
#include "platform/state/registry.h"
#include "platform/ui/material_icon.h"

#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace corvane {

using platform::state::Registry;

namespace {

RemarkPanelGroup& group() {
    return RemarkPanelGroup::of(RemarkPanelGroup::Kind::Reminder);
}

// Gives a style sheet colour with two decimals of alpha: pure red at 0.3 becomes
// "rgba(255,0,0,0.30)". QColor(QRgb) ignores the alpha bits of `rgb`, so only the `alpha` argument
// counts.
QString rgba(QRgb rgb, qreal alpha) {
    const QColor color(rgb);
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(alpha, 0, 'f', 2);
}

} // namespace

RemindersCard::RemindersCard(RemindersCardInputs inputs, std::shared_ptr<RecordCardState> state,
                             QWidget* parent)
    : QWidget(parent)
    , inputs_(std::move(inputs))
    , membership_(group(), this) {
    status_ = inputs_.getStatus ? inputs_.getStatus().value_or(QString()) : QString();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // panel_ is still null while the generic card is built; isPanelOpen tests for that and answers
    // false until the panel exists.
    card_ = new AllCustomCard(cardInputs(), std::move(state), this);
    column->addWidget(card_);
    panel_ = new RemarkFoldPanel(this);
    column->addWidget(panel_);
    registerInGroup();
}

RemindersCard::~RemindersCard() = default;

QString RemindersCard::id() const {
    return inputs_.card.getId ? inputs_.card.getId() : QString();
}

bool RemindersCard::isPanelOpen() const {
    return panel_ != nullptr && panel_->isOpen();
}

void RemindersCard::registerInGroup() {
    // The group keeps this action beyond the call, so it holds a QPointer and does nothing once
    // the card is gone. Registering again replaces the card's earlier entry, which lets setInputs
    // call this for a new id.
    group().registerPanel(this, id(), [self = QPointer<RemindersCard>(this)] {
        if (self && self->isPanelOpen())
            self->closeRemarkPanel();
    });
}

void RemindersCard::setInputs(RemindersCardInputs inputs) {
    // The old id and status are read first because both come from inputs_, which is replaced
    // below.
    const QString oldId = id();
    const std::optional<QString> oldStatus = inputs_.getStatus ? inputs_.getStatus() : std::nullopt;
    inputs_ = std::move(inputs);
    const std::optional<QString> newStatus = inputs_.getStatus ? inputs_.getStatus() : std::nullopt;
    // Compares old input with new input, not with status_. If a saved remark set status_ to "Done"
    // while the input said "Open", a rebuild that still says "Open" keeps "Done"; one that says
    // "Closed" replaces it.
    if (newStatus != oldStatus)
        status_ = newStatus.value_or(QString());
    if (id() != oldId) {
        // Folds without giving up the open id of another card.
        if (isPanelOpen()) {
            panel_->close();
            group().closed(this);
        }
        registerInGroup();
    }
    card_->setInputs(cardInputs());
}

// Id "42" gives "jobsheet_42". Cards with equal ids therefore meet at the same controller.
QString RemindersCard::remarkTag(const QString& id) {
    return QStringLiteral("jobsheet_") + id;
}

QList<StatusEntry> RemindersCard::statusListFor(const QString& tag) {
    try {
        if (Registry::instance().isRegistered<GenericRemarkController>(tag)) {
            const auto controller = Registry::instance().find<GenericRemarkController>(tag);
            return StatusListHelper::getReminderStatusListForLoginType(controller->loginType);
        }
    } catch (const std::exception&) {
        // The garage list below.
    }
    return StatusListHelper::getGarageReminderStatusList();
}

// Works on a copy, so inputs_.card keeps what the caller gave, while a tap action or extra buttons
// in it do not reach the generic card. button_ stays null until the builder runs again.
AllCustomCardInputs RemindersCard::cardInputs() {
    AllCustomCardInputs out = inputs_.card;
    out.onTap = {};
    out.customActionButtons.clear();
    out.preferExpiryInHeader = true;
    button_ = nullptr;
    out.buildRightSideContent = [self = QPointer<RemindersCard>(this)]() -> QWidget* {
        return self ? self->buildStatusButton() : nullptr;
    };
    return out;
}

// The locked look is fixed when the button is built, whereas the click checks isStatusDisabled at
// that moment. The button has no parent yet; the caller of the builder has to place it.
QWidget* RemindersCard::buildStatusButton() {
    auto* button = new QPushButton(QStringLiteral("Select Status"));
    button->setObjectName(QStringLiteral("reminderStatusButton"));
    button->setAccessibleName(QStringLiteral("Status"));
    button->setCursor(Qt::PointingHandCursor);
    // Right-to-left layout puts the icon after the text.
    button->setLayoutDirection(Qt::RightToLeft);
    const bool locked = inputs_.isStatusDisabled;
    const QRgb color = locked ? kLockedColor : kEnabledColor;
    button->setIcon(platform::ui::materialIconPixmap(locked ? QStringLiteral("lock")
                                                            : QStringLiteral("keyboard_arrow_down"),
                                                     16, QColor(color)));
    button->setProperty("locked", locked);
    button->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %3;"
                       " border-radius: 8px; padding: 4px 10px; font-weight: 600; }")
            .arg(rgba(color, 0.10), QColor(color).name(), rgba(color, 0.30)));
    connect(button, &QPushButton::clicked, this, [this] {
        if (inputs_.isStatusDisabled) {
            if (inputs_.onStatusDisabledTap)
                inputs_.onStatusDisabledTap();
            return;
        }
        toggleRemarkPanel();
    });
    button_ = button;
    return button;
}

void RemindersCard::toggleRemarkPanel() {
    if (isPanelOpen()) {
        closeRemarkPanel();
        return;
    }
    // Claimed before this panel opens, so another reminder card's panel is folded first through
    // its own close action.
    group().open(this);
    const QString tag = remarkTag(id());
    // A controller already shared under the tag starts from "Select Status".
    if (Registry::instance().isRegistered<GenericRemarkController>(tag))
        Registry::instance().find<GenericRemarkController>(tag)->selectedStatus.set(QString());
    RemarkPanelRequest request;
    request.ownerId = id();
    request.ownerKind = RemarkOwnerKind::JobSheet;
    request.onStatusUpdate = inputs_.onStatusUpdate;
    request.statusList = statusListFor(tag);
    // Looks the controller up again at each call, unlike the list above, which is fixed at
    // opening. It captures only the tag, so it does not depend on the card being alive.
    request.getStatusList = [tag] { return statusListFor(tag); };
    request.controllerTag = tag;
    panel_->open(request);
    followSaves(tag);
}

void RemindersCard::followSaves(const QString& tag) {
    // Without this, opening the panel twice on the same controller would leave two connections,
    // and one save would call onStatusChanged twice.
    QObject::disconnect(savedWatch_);
    if (!inputs_.onStatusChanged)
        return;
    const auto controller = Registry::instance().tryFind<GenericRemarkController>(tag);
    if (!controller)
        return;
    // With `this` as context, the connection ends when the card is destroyed, even if the shared
    // controller lives on.
    savedWatch_ = connect(controller.get(), &GenericRemarkController::remarkSaved, this,
                          [this](const QString& status) {
                              if (status.trimmed().isEmpty() || !inputs_.onStatusChanged)
                                  return;
                              status_ = status;
                              // A copy: the owner may rebuild its list, and this card with it.
                              const auto changed = inputs_.onStatusChanged;
                              changed(status);
                          });
}

void RemindersCard::closeRemarkPanel() {
    if (!isPanelOpen())
        return;
    panel_->close();
    group().closed(this);
}

} // namespace corvane

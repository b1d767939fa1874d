/*
 * Shows one customer, lead or account as a record card: it maps the host's callbacks onto a card
 * built for vehicles and adds a vehicle row, a status element, a grade badge and a fold-out remark
 * panel. The host supplies values through getters, which are asked again at each build, so the
 * widget stores little besides the status. With remarks on, that status comes from the remark
 * controller registered under the card's tag: a load takes it from the last remark, and later
 * changes arrive through a subscription. A changed id closes the panel, clears the status and
 * starts this setup again. Opening and closing the panel goes through a group shared by the
 * customer cards.
 */
#include "corvane/widget/cards/customer/customer_card.h"

#include "corvane/utils/app_colors.h"

#include "corvane/core/app_logger.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/cards/jobsheet/all_custom_card.h"
#include "corvane/widget/cards/jobsheet/remark_fold_panel.h"
#include "corvane/widget/cards/remark_panel_factory.h"
#include "corvane/widget/cards/remark_panel_group.h"
#include "corvane/widget/chips/status_list_helper.h"
#include "corvane/widget/controllers/generic_remark_controller.h"
#include "corvane/widget/record_card_state.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/registry.h"
#include "platform/ui/material_icon.h"

#include <QEasingCurve>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace corvane {

using platform::state::Registry;

namespace {

RemarkPanelGroup& group() {
    return RemarkPanelGroup::of(RemarkPanelGroup::Kind::Customer);
}

// A missing value and an empty one count the same; a text of blanks still counts as text.
bool hasText(const std::optional<QString>& value) {
    return value && !value->isEmpty();
}

// Style sheet form of a colour with its own alpha, to two decimals: pure red at 0.1 gives
// "rgba(255,0,0,0.10)". QColor::name() would drop the alpha.
QString rgba(const QColor& color, qreal alpha) {
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(alpha, 0, 'f', 2);
}

// The label has no parent yet: the caller must put it in a layout or hand it on to an owner.
QLabel* pill(const QString& text, const QColor& background, const QColor& foreground,
             qreal borderAlpha, int radius, const QString& name) {
    auto* label = new QLabel(text);
    label->setObjectName(name);
    QFont font = label->font();
    font.setPixelSize(11);
    font.setBold(true);
    label->setFont(font);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // An opaque background can go in as its plain name, but a translucent one needs the rgba form
    // to keep its alpha. A border alpha of 0 still leaves a 1 px border, only invisible, so such a
    // pill keeps the same measurements as a bordered one.
    label->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border: 1px solid %3;"
                                        " border-radius: %4px; padding: 3px 10px; }")
                             .arg(background.alpha() == 255 ? background.name()
                                                            : rgba(background, background.alphaF()),
                                  foreground.name(), rgba(foreground, borderAlpha))
                             .arg(radius));
    return label;
}

} // namespace

CustomerCard::CustomerCard(CustomerCardInputs inputs, std::shared_ptr<RecordCardState> state,
                           QWidget* parent)
    : QWidget(parent)
    , inputs_(std::move(inputs))
    , membership_(group(), this) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // cardInputs() copies the getters out of inputs_, so inputs_ has to be filled before this
    // point.
    card_ = new AllCustomCard(cardInputs(), std::move(state), this);
    column->addWidget(card_);

    panel_ = new RemarkFoldPanel(this, {});
    column->addWidget(panel_);

    // Registration comes after the panel is created because the callback reaches into panel_. It
    // holds a QPointer, so a call that comes after the card is destroyed does nothing.
    if (remarksOn()) {
        group().registerPanel(this, id(), [self = QPointer<CustomerCard>(this)] {
            if (self && self->panel_->isOpen())
                self->closeRemarkPanel();
        });
        setupRemarks(id());
    }
}

CustomerCard::~CustomerCard() = default;

// Asks the host's getter on every call, so the answer can change over time; without a getter the
// id is empty.
QString CustomerCard::id() const {
    return inputs_.getId ? inputs_.getId() : QString();
}

// Needs both the flag and a status getter. Only the getter's presence counts here, not the text it
// returns.
bool CustomerCard::remarksOn() const {
    return inputs_.showRemark && static_cast<bool>(inputs_.getStatus);
}

// The registry key shared by the card and its remark panel: id "42" gives "lead_42". Both must use
// the same key to meet at the same controller.
QString CustomerCard::remarkTag(const QString& id) {
    return QStringLiteral("lead_") + id;
}

void CustomerCard::setInputs(CustomerCardInputs inputs) {
    // The old id must be read before the move, since id() goes through the getter stored in
    // inputs_.
    const QString oldId = id();
    inputs_ = std::move(inputs);
    const QString newId = id();
    if (newId != oldId) {
        // An open panel was opened with the previous person's id and controller tag, so it cannot
        // stay open for the new one.
        if (panel_->isOpen())
            closeRemarkPanel();
        // Keeps the previous person's status off the new card; a status button built now reads
        // "Select Status" until a status arrives.
        status_.clear();
        if (remarksOn()) {
            group().registerPanel(this, newId, [self = QPointer<CustomerCard>(this)] {
                if (self && self->panel_->isOpen())
                    self->closeRemarkPanel();
            });
            setupRemarks(newId);
        } else {
            // With remarks off, nothing may write the status any more: the subscription ends, the
            // controller is released, and the cleared setup id makes a load still running for the
            // earlier person fail its id check.
            statusWatch_.cancel();
            remarkController_.reset();
            setupId_.clear();
        }
    }
    // Runs even when the id is unchanged, because the inner card holds its own copies of the
    // getters and would go on calling the old ones.
    card_->setInputs(cardInputs());
}

// ---- Rules ----

CustomerCard::GradeBadge CustomerCard::gradeBadge(const QString& grade) {
    // Trimming and upper-casing make " b " give "B — Standard". The letters are tested from A to D
    // and the first one found decides; a text with none of them, such as "3", is shown as given in
    // grey.
    const QString upper = grade.trimmed().toUpper();
    const QString dash = QStringLiteral(" \u2014 ");
    if (upper.contains(QLatin1Char('A')))
        return {QStringLiteral("A") + dash + QStringLiteral("Premium"), QColor(Shades::limeTone91),
                QColor(Shades::greenTone25)};
    if (upper.contains(QLatin1Char('B')))
        return {QStringLiteral("B") + dash + QStringLiteral("Standard"), QColor(Shades::skyTone94),
                QColor(Shades::skyTone37)};
    if (upper.contains(QLatin1Char('C')))
        return {QStringLiteral("C") + dash + QStringLiteral("Occasional"),
                QColor(Shades::orangeTone92), QColor(Shades::orangeTone28)};
    if (upper.contains(QLatin1Char('D')))
        return {QStringLiteral("D") + dash + QStringLiteral("Inactive"), QColor(Shades::redTone95),
                QColor(Shades::redTone41)};
    return {grade, QColor(Shades::gray100), QColor(Shades::gray600)};
}

// Only a missing value falls through to the next one, so an owner name that is present but empty
// is returned as it is.
QString CustomerCard::titleText(const std::optional<QString>& ownerName,
                                const std::optional<QString>& name) {
    if (ownerName)
        return *ownerName;
    if (name)
        return *name;
    return QStringLiteral("Unknown");
}

// The summary is split at "|" and each piece trimmed. For "X1|b|c" with the vehicle name "n" and a
// count of 3, the number is "X1", the details are "c n b" and the extra text is "+2 more".
CustomerCard::VehicleRow CustomerCard::vehicleRow(const std::optional<QString>& summary,
                                                  const std::optional<QString>& vehicleName,
                                                  const std::optional<qint64>& vehicleCount) {
    VehicleRow row;
    QStringList parts;
    if (summary) {
        for (const QString& part : summary->split(QLatin1Char('|')))
            parts.append(part.trimmed());
    }
    // A summary with fewer pieces reads as empty pieces instead of running past the end of the
    // list, so "X1" alone is enough for a registered vehicle.
    const auto part = [&parts](int index) {
        return index < parts.size() ? parts.at(index) : QString();
    };
    // The first piece decides: without it the row stays unregistered, even when a vehicle name or
    // a count was given.
    if (part(0).isEmpty())
        return row;
    row.registered = true;
    row.number = part(0);
    QStringList details;
    // The third piece comes first, then the separate name, then the second piece; empty ones are
    // left out so that no double spaces appear.
    for (const QString& value : {part(2), vehicleName.value_or(QString()), part(1)}) {
        if (!value.isEmpty())
            details.append(value);
    }
    row.details = details.join(QLatin1Char(' '));
    // The count includes the vehicle already shown, hence the minus one. A missing count, or one
    // of 1 or less, adds no text.
    const qint64 count = vehicleCount.value_or(0);
    if (count > 1)
        row.more = QStringLiteral("+%1 more").arg(count - 1);
    return row;
}

// The comparison ignores case but needs the whole text: with hideNewStatus set, "New" is hidden
// while "Renewed" is shown.
bool CustomerCard::showsStatusBadge(const QString& status, bool hideNewStatus) {
    if (status.isEmpty())
        return false;
    return !(hideNewStatus && status.compare(QLatin1String("new"), Qt::CaseInsensitive) == 0);
}

// ---- Building ----

AllCustomCardInputs CustomerCard::cardInputs() const {
    // The inner card's fields are named for vehicles, so the mapping matters more than the names:
    // the person's name goes in as the vehicle number, the time text as the vehicle name and the
    // location as the vehicle model.
    AllCustomCardInputs out;
    out.getId = inputs_.getId;
    // The getter is copied into the lambda, so the lambda does not depend on inputs_; a missing
    // getter or value becomes an empty text.
    const CustomerCardInputs::Text status = inputs_.getStatus;
    out.getStatus = [status] { return status ? status().value_or(QString()) : QString(); };
    out.getVehicleNumber = [owner = inputs_.getOwnerName,
                            name = inputs_.getName]() -> std::optional<QString> {
        return titleText(owner ? owner() : std::nullopt, name ? name() : std::nullopt);
    };
    out.getVehicleName = inputs_.getTimeAgo;
    out.getVehicleModel = inputs_.getLocation;
    out.emptySubtitleMessage = QStringLiteral("No Location Info");
    out.hideVehicleInfo = inputs_.hideVehicleInfo;
    out.hideMeterInfo = inputs_.hideMeterInfo;
    out.getOwnerMobileNumber = inputs_.getOwnerMobileNumber;
    out.buildHeaderCustomContent = inputs_.buildHeaderCustomContent;
    out.onTap = inputs_.onTap;
    out.onCall = inputs_.onCall;
    out.onWhatsApp = inputs_.onWhatsApp;
    out.onEmail = inputs_.onEmail;
    out.onHistory = inputs_.onHistory;
    out.onActivity = inputs_.onActivity;
    out.onDelete = inputs_.onDelete;
    out.index = inputs_.index;
    // buildRightSide() changes statusButton_, so this const method needs a non-const pointer for
    // it. Both builders keep a bare pointer to this widget, which relies on the inner card being
    // its child and not outliving it.
    auto* self = const_cast<CustomerCard*>(this);
    out.buildRightSideContent = [self] { return self->buildRightSide(); };
    out.buildCustomSection = [self] { return self->buildVehicleRow(); };
    return out;
}

// Returns null for an account view, otherwise a new widget without a parent for the caller to
// place. An unset getter counts as a missing value.
QWidget* CustomerCard::buildVehicleRow() const {
    if (inputs_.isAccountView)
        return nullptr;
    const VehicleRow row =
        vehicleRow(inputs_.getVehicleSummary ? inputs_.getVehicleSummary() : std::nullopt,
                   inputs_.getVehicleName ? inputs_.getVehicleName() : std::nullopt,
                   inputs_.getVehicleCount ? inputs_.getVehicleCount() : std::nullopt);
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("vehicleRow"));
    auto* line = new QHBoxLayout(box);
    line->setContentsMargins(0, 4, 0, 0);
    line->setSpacing(8);
    if (!row.registered) {
        auto* none = new QLabel(QStringLiteral("No vehicle registered"), box);
        none->setObjectName(QStringLiteral("noVehicle"));
        QFont font = none->font();
        font.setItalic(true);
        none->setFont(font);
        none->setStyleSheet(themed(QStringLiteral("color: @gray500;")));
        line->addWidget(none);
        line->addStretch(1);
        return box;
    }
    line->addWidget(platform::ui::makeMaterialIcon(QStringLiteral("directions_car"), 18,
                                                   QColor(Shades::gray500), box));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    auto* number = new QLabel(row.number, box);
    number->setObjectName(QStringLiteral("vehicleNumber"));
    QFont bold = number->font();
    bold.setBold(true);
    number->setFont(bold);
    texts->addWidget(number);
    if (!row.details.isEmpty()) {
        auto* details = new QLabel(row.details, box);
        details->setObjectName(QStringLiteral("vehicleDetails"));
        details->setStyleSheet(themed(QStringLiteral("color: @gray500;")));
        texts->addWidget(details);
    }
    line->addLayout(texts);
    if (!row.more.isEmpty()) {
        auto* more = new QLabel(row.more, box);
        more->setObjectName(QStringLiteral("vehicleMore"));
        more->setStyleSheet(QStringLiteral("color: %1;").arg(ThemeColors::accent().name()));
        line->addWidget(more, 0, Qt::AlignVCenter);
    }
    line->addStretch(1);
    return box;
}

// Picks one of three status elements: a button that toggles the panel when remarks are on, a
// "User" tag when there is no status getter, or else a plain badge with the getter's status.
// Returns null when neither a status element nor a grade results.
QWidget* CustomerCard::buildRightSide() {
    QWidget* statusElement = nullptr;
    // setStatus() writes to this button, so the one from the previous build must be forgotten even
    // if this build makes none.
    statusButton_ = nullptr;
    if (remarksOn()) {
        auto* button = new QPushButton;
        button->setObjectName(QStringLiteral("statusButton"));
        button->setAccessibleName(QStringLiteral("Status"));
        button->setCursor(Qt::PointingHandCursor);
        button->setIcon(platform::ui::materialIconPixmap(QStringLiteral("keyboard_arrow_down"), 16,
                                                         QColor(kStatusColor())));
        // Right-to-left layout puts the arrow icon after the text.
        button->setLayoutDirection(Qt::RightToLeft);
        const QColor color(kStatusColor());
        button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: "
                                             "none; border-radius: 8px; padding: 4px 10px;"
                                             " font-weight: 600; }")
                                  .arg(rgba(color, 0.10), color.name()));
        // The text comes from status_, which the remark thread feeds, and not from the host's
        // status getter.
        button->setText(status_.isEmpty() ? QStringLiteral("Select Status") : status_);
        connect(button, &QPushButton::clicked, this, [this] { toggleRemarkPanel(); });
        statusButton_ = button;
        statusElement = button;
    } else if (!inputs_.getStatus) {
        // Only a value equal to "user", in any case, gets the tag; other values and a missing one
        // leave the status side empty.
        const std::optional<QString> addBy = inputs_.getAddBy ? inputs_.getAddBy() : std::nullopt;
        if (addBy && addBy->compare(QLatin1String("user"), Qt::CaseInsensitive) == 0) {
            QColor orange(Shades::materialOrange700);
            QColor faint = orange;
            faint.setAlphaF(0.10);
            statusElement =
                pill(QStringLiteral("User"), faint, orange, 0.0, 4, QStringLiteral("userTag"));
        }
    } else {
        const QString status = inputs_.getStatus().value_or(QString());
        if (showsStatusBadge(status, inputs_.hideNewStatus)) {
            const QColor color(kStatusColor());
            QColor faint = color;
            faint.setAlphaF(0.10);
            statusElement = pill(status, faint, color, 0.30, 20, QStringLiteral("statusBadge"));
        }
    }

    QWidget* gradeElement = nullptr;
    const std::optional<QString> grade =
        inputs_.getCustomerGrade ? inputs_.getCustomerGrade() : std::nullopt;
    if (hasText(grade)) {
        const GradeBadge badge = gradeBadge(*grade);
        gradeElement =
            pill(badge.label, badge.background, badge.text, 0.30, 16, QStringLiteral("gradeBadge"));
    }

    // A single element is returned as it is; the wrapping row is made only when both exist, with
    // the grade to the left of the status.
    if (statusElement == nullptr || gradeElement == nullptr)
        return statusElement != nullptr ? statusElement : gradeElement;
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("customerBadges"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kBadgeGap);
    gradeElement->setParent(row);
    statusElement->setParent(row);
    layout->addWidget(gradeElement);
    layout->addWidget(statusElement);
    return row;
}

// ---- Status from the remark thread ----

void CustomerCard::setupRemarks(const QString& id) {
    statusWatch_.cancel();
    // Must be set before the load starts, because loadStatus() compares it with its own id to tell
    // whether the answer still belongs to this card.
    setupId_ = id;
    std::shared_ptr<GenericRemarkController> controller =
        Registry::instance().put<GenericRemarkController>(
            [] { return std::make_shared<GenericRemarkController>(); }, remarkTag(id));
    follow(controller);
    platform::async::fireAndForget(loadStatus(QPointer<CustomerCard>(this), controller, id), this);
}

// The previous subscription ends first, so the card listens to one controller at a time. A null
// controller leaves the card following nothing.
void CustomerCard::follow(std::shared_ptr<GenericRemarkController> controller) {
    statusWatch_.cancel();
    remarkController_ = std::move(controller);
    if (!remarkController_)
        return;
    // The card takes the new status before the host is told. onStatusChanged is looked up at each
    // change, so a callback replaced through setInputs() takes effect without subscribing again.
    statusWatch_ = remarkController_->selectedStatus.listen([this](const QString& status) {
        setStatus(status);
        if (inputs_.onStatusChanged)
            inputs_.onStatusChanged(status);
    });
}

// The parameters are taken by value because they must live across the await: the shared pointer
// keeps the controller alive, and the QPointer turns null if the card is destroyed meanwhile.
QCoro::Task<> CustomerCard::loadStatus(QPointer<CustomerCard> self,
                                       std::shared_ptr<GenericRemarkController> controller,
                                       QString id) {
    try {
        QCoro::Task<> loading = controller->fetchLeadRemarkList(id);
        co_await std::move(loading);
        // Counts every finished load while the card exists, including one whose answer is then
        // dropped; the failure path counts too.
        if (self)
            ++self->statusLoadsDone_;
        // A card that shows another person now keeps that person's status.
        if (!self || self->setupId_ != id || controller->remarkList.isEmpty())
            co_return;
        // Only the last remark is consulted: if it has no status, the card keeps what it shows,
        // even when earlier remarks had one.
        const QString status =
            controller->remarkList.at(controller->remarkList.size() - 1).status.value_or(QString());
        // Sets the text directly, so this step does not call the host's onStatusChanged.
        if (!status.isEmpty())
            self->setStatus(status);
    } catch (const std::exception& error) {
        // A failed load leaves the status as it was and is only logged; the card may be gone by
        // then, so the pointer is checked again.
        if (self)
            ++self->statusLoadsDone_;
        AppLogger::d(QStringLiteral("Customer card status load failed: ") +
                     QString::fromUtf8(error.what()));
    }
}

// The status is stored even when no button exists, so that the next buildRightSide() can show it.
void CustomerCard::setStatus(const QString& status) {
    status_ = status;
    if (statusButton_)
        statusButton_->setText(status_.isEmpty() ? QStringLiteral("Select Status") : status_);
}

// ---- The panel ----

void CustomerCard::toggleRemarkPanel() {
    if (panel_->isOpen()) {
        closeRemarkPanel();
        return;
    }
    // The group is told while this card's panel is still closed, so the card's own registered
    // close callback would find nothing to close.
    group().open(this);
    openRemarkPanel();
}

void CustomerCard::openRemarkPanel() {
    // The panel's remark screen shares (and may have removed, on an earlier close) the
    // controller under the card's tag: follow the one registered now.
    const QString tag = remarkTag(id());
    std::shared_ptr<GenericRemarkController> controller =
        Registry::instance().put<GenericRemarkController>(
            [] { return std::make_shared<GenericRemarkController>(); }, tag);
    // An unchanged controller keeps its subscription; after a replacement, changes made in the
    // panel would not reach the card without following the new one.
    if (controller != remarkController_)
        follow(controller);

    RemarkPanelRequest request;
    request.ownerId = id();
    request.ownerKind = RemarkOwnerKind::Lead;
    // With no status known, the request's field is left as it is instead of being set to an empty
    // text.
    if (!status_.isEmpty())
        request.currentStatus = status_;
    request.onStatusUpdate = inputs_.onStatusUpdate;
    request.statusList = StatusListHelper::getGarageLeadStatusList();
    // The panel gets the same tag the card follows, which lets a status chosen there come back
    // through the subscription.
    request.controllerTag = tag;
    panel_->open(request);
}

// Does nothing when the panel is already closed, so the toggle, a change of id and the group's
// callback can each call it; the group is told only when a panel really closes.
void CustomerCard::closeRemarkPanel() {
    if (!panel_->isOpen())
        return;
    group().closed(this);
    panel_->close();
}

} // namespace corvane

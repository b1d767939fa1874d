/*
 * Shows one AMC subscription as a card with a header, its covered services and a footer. The card
 * holds its own copy of the subscription, while the chosen subscription and the picked services
 * live in the shared selection controller. A tap on a service goes through activateService or
 * straight to toggleService, which writes to the controller and not to the widgets. content_
 * watches those two controller values and has buildContent as its builder, so the new state
 * appears in a freshly built body. Without a controller the card still shows its data, but nothing
 * is chosen and taps on available services do nothing.
 */
#include "corvane/widget/bottomsheets/services/generic/widgets/amc_subscription_card.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/bottomsheets/services/generic/controllers/generic_service_selection_controller.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/rx_rebuilder.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace corvane {

namespace {

// An invoice number with exactly this text makes isPendingDisplay() true, so changing the text
// changes which cards show as pending.
const QString kPendingInvoice = QStringLiteral("Pending Selection");
// A function and not a constant like the colours below, so the accent is asked for at each use and
// a later build can pick up a changed one.
QColor kPrimary() {
    return ThemeColors::accent();
}
const QColor kRed = detail::argb(Shades::materialRed400);
const QColor kGreen700 = detail::argb(Shades::materialGreen700);
const QColor kGreen50 = detail::argb(Shades::materialGreen50);
const QColor kGreen200 = detail::argb(Shades::materialGreen200);
const QColor kAmber = detail::argb(Shades::materialAmber);
const QColor kAmber900 = detail::argb(Shades::materialAmber900);
const QColor kAmber50 = detail::argb(Shades::materialAmber50);
const QColor kAmber200 = detail::argb(Shades::materialAmber200);
// The brand's lightest tint at 40 % (rows) and 50 % (the chosen card's strip).
const QString kRowTint = QColor::fromRgba(Shades::brand50A102).name(QColor::HexArgb);
// HexArgb writes the alpha into the text as #AARRGGBB; the plain name() would drop it and give a
// solid colour.
const QString kStripTint = QColor::fromRgba(Shades::brand50A128).name(QColor::HexArgb);
const QString kRowBorder = QColor(Shades::brand200).name().toUpper();

// Made without a parent, like the labels from textLabel and freeTag; the layout it is added to
// places it under a widget that then owns it.
QLabel* iconLabel(const QString& icon, const QColor& colour, int size) {
    auto* label = new QLabel(platform::ui::materialGlyphName(icon));
    label->setFont(platform::ui::materialIconFont(size));
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour.name()));
    return label;
}

QLabel* textLabel(const QString& text, const char* name, const QColor& colour, int size,
                  bool bold = false) {
    auto* label = new QLabel(text);
    label->setObjectName(QString::fromLatin1(name));
    label->setStyleSheet(QStringLiteral("color: %1; font-size: %2px; font-weight: %3; "
                                        "background: transparent;")
                             .arg(colour.name())
                             .arg(size)
                             .arg(bold ? 600 : 400));
    return label;
}

QLabel* freeTag(const char* name, const QColor& colour) {
    auto* tag = new QLabel(QStringLiteral("₹0"));
    tag->setObjectName(QString::fromLatin1(name));
    tag->setStyleSheet(QStringLiteral("QLabel { color: %1; border: 1px solid %1; border-radius: "
                                      "4px; padding: 0 4px; font-size: 10px; font-weight: 600; "
                                      "background: transparent; }")
                           .arg(colour.name()));
    return tag;
}

// One line, elided to its width.
void elide(QLabel* label, const QString& text) {
    // The Ignored policy and the minimum of 0 let the layout make the label narrower than its
    // text, so a long name cannot widen the card. The tooltip still gives the whole text.
    label->setText(text);
    label->setToolTip(text);
    label->setMinimumWidth(0);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

// A covered service's line: a focus stop that runs its action on a click, Enter or Space.
class ServiceLine final : public QFrame {
public:
    ServiceLine(qint64 serviceId, std::function<void()> action)
        : serviceId_(serviceId)
        , action_(std::move(action)) {
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
        // Lets buildContent recognise a focused line and read its id from a plain QWidget, without
        // a cast to this class.
        setProperty("serviceId", serviceId);
    }
    [[nodiscard]] qint64 serviceId() const { return serviceId_; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        // The action runs on the release and only inside the line, so dragging off before letting
        // go cancels it. The event is accepted first, as the action can set off a rebuild that
        // replaces this line.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            event->accept();
            run();
            return;
        }
        QFrame::mouseReleaseEvent(event);
    }
    void mousePressEvent(QMouseEvent* event) override {
        // The press only takes the focus, and accepting it keeps it from travelling on to the
        // parent widgets.
        if (event->button() == Qt::LeftButton) {
            setFocus(Qt::MouseFocusReason);
            event->accept();
            return;
        }
        QFrame::mousePressEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // A held key sends repeated presses; without this test, holding Space would pick and
            // unpick the service over and over.
            if (!event->isAutoRepeat()) {
                event->accept();
                run();
                return;
            }
            break;
        default:
            break;
        }
        QFrame::keyPressEvent(event);
    }

private:
    void run() {
        if (action_)
            action_();
    }
    qint64 serviceId_;
    std::function<void()> action_;
};

} // namespace

// The builder captures only `this`, and content_ is a child of the card, so it does not outlive
// the card. The controller is shared and may be null, in which case there is nothing to watch.
AmcSubscriptionCard::AmcSubscriptionCard(
    VehicleAmcSubscription subscription,
    std::shared_ptr<GenericServiceSelectionController> selection, QWidget* parent)
    : QFrame(parent)
    , subscription_(std::move(subscription))
    , selection_(std::move(selection)) {
    setObjectName(QStringLiteral("amcSubscriptionCard"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    content_ = new platform::ui::RxRebuilder([this] { return buildContent(); }, this);
    content_->setObjectName(QStringLiteral("amcSubscriptionContent"));
    if (selection_) {
        content_->watch(selection_->selectedAmcSubscription);
        content_->watch(selection_->selectedServices);
    }
    column->addWidget(content_);
}

AmcSubscriptionCard::~AmcSubscriptionCard() = default;

// Compares ids and not whole subscriptions, so a copy with the same id but other details still
// counts as this card's.
bool AmcSubscriptionCard::isChosen() const {
    if (!selection_)
        return false;
    const std::optional<VehicleAmcSubscription>& chosen = selection_->selectedAmcSubscription.get();
    return chosen && chosen->id == subscription_.id;
}

// Wider than isPendingForTap(): either the invoice text or a negative id is enough. This one
// decides the texts and colours, the other what a tap does to the selected plan.
bool AmcSubscriptionCard::isPendingDisplay() const {
    return subscription_.invoiceNumber == kPendingInvoice || isPendingForTap();
}

// A negative id marks a pending subscription: -3 is pending, while 7 or a missing id is not.
bool AmcSubscriptionCard::isPendingForTap() const {
    return subscription_.id && *subscription_.id < 0;
}

// Looks for the service's id among all picked services. A service without an id is never shown as
// selected.
bool AmcSubscriptionCard::isServiceSelected(const VehicleAmcSubscriptionService& service) const {
    if (!selection_ || !service.serviceId)
        return false;
    for (const ServiceListVehicleService& picked : selection_->selectedServices.get()) {
        if (picked.id == service.serviceId)
            return true;
    }
    return false;
}

// A missing remaining quantity counts as 0, so such a service is exhausted and cannot be picked.
bool AmcSubscriptionCard::isServiceAvailable(const VehicleAmcSubscriptionService& service) {
    return service.remainingQuantity.value_or(0) > 0;
}

// Picks or unpicks a service under this subscription. If another subscription or none is chosen,
// this one becomes the chosen one first, so the choice is in place by the time the service is
// toggled. Remaining quantity is not tested here; the callers see to that.
void AmcSubscriptionCard::toggleService(const VehicleAmcSubscriptionService& service) {
    if (!selection_)
        return;
    GenericServiceSelectionController& selection = *selection_;
    if (!isChosen()) {
        // Choosing a subscription that is not pending clears the selected plan; a pending one
        // leaves the plan as it is.
        if (!isPendingForTap())
            selection.selectedAmcPlan.set(std::nullopt);
        selection.selectedAmcSubscription.set(subscription_);
    }
    ServiceListVehicleService item;
    item.id = service.serviceId;
    item.name = service.serviceName;
    // A covered service costs nothing, so the number and the text price are both zero. The flag
    // and the subscription's id, 7 stored as "7", tie the item to this subscription.
    item.price = 0.0;
    item.sellingPrice = QStringLiteral("0");
    item.isAmcService = QStringLiteral("1");
    if (subscription_.id)
        item.amcSubscriptionId = QString::number(*subscription_.id);
    selection.toggleServiceSelection(item);
}

// The action of a whole line, by mouse or key. It splits on what is left: an available service is
// toggled, an exhausted one leaves the selection alone and only brings up the message.
void AmcSubscriptionCard::activateService(const VehicleAmcSubscriptionService& service) {
    if (isServiceAvailable(service)) {
        toggleService(service);
        return;
    }
    ToastOptions options;
    options.title = kExhaustedTitle;
    options.durationMs = exhaustedToastMs;
    ModernToast::showError(
        service.serviceName.value_or(QString()) + QStringLiteral(" is exhausted."), this, options);
}

// The sheet goes on the card itself, which outlives each built body, so every build has to set it
// again. The selector names the card's object, which keeps the outline off the frames inside it.
void AmcSubscriptionCard::restyle(bool chosen) {
    const CardLook plain = CardLook().withOutline(AppColors::grey300);
    setStyleSheet(AppTheme::cardSheet(QStringLiteral("QFrame#amcSubscriptionCard"),
                                      chosen ? AppTheme::chosenCard() : plain));
}

// Builds a complete new body on every call and returns it without a parent for the caller to
// place; no old widget is updated. The focus is read first, while the previous body is still
// there.
QWidget* AmcSubscriptionCard::buildContent() {
    // Keep the keyboard on the service line it was on.
    focusedServiceId_ = -1;
    // A build that runs before content_ is assigned or has a child has no focus to keep.
    if (content_ && content_->child()) {
        // Climbs from the focused widget through its parents until one carries a service id.
        // Reaching the old body first means the focus was on none of its service lines.
        for (QWidget* focused = QApplication::focusWidget(); focused;
             focused = focused->parentWidget()) {
            if (focused == content_->child())
                break;
            if (const QVariant id = focused->property("serviceId"); id.isValid()) {
                focusedServiceId_ = id.toLongLong();
                break;
            }
        }
    }
    const bool chosen = isChosen();
    const bool pending = isPendingDisplay();
    restyle(chosen);
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("amcSubscriptionBody"));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildHeader(chosen, pending));

    auto* services = new QWidget(body);
    auto* list = new QVBoxLayout(services);
    list->setContentsMargins(12, 8, 12, 8);
    list->setSpacing(6);
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(textLabel(QStringLiteral("Available Services"), "amcAvailableServices",
                                  AppColors::grey700, 12, true));
    titleRow->addStretch(1);
    titleRow->addWidget(freeTag("amcFreeTag", kPrimary()));
    list->addLayout(titleRow);
    QWidget* restore = nullptr;
    for (const VehicleAmcSubscriptionService& service :
         subscription_.services.value_or(QList<VehicleAmcSubscriptionService>())) {
        QWidget* row = buildServiceRow(service);
        // -1 stands for no focus to restore, and it is also what a line without an id carries. The
        // fallback of -2 keeps a service without an id from matching.
        if (focusedServiceId_ >= 0 && service.serviceId.value_or(-2) == focusedServiceId_)
            restore = row;
        list->addWidget(row);
    }
    column->addWidget(services);
    column->addWidget(buildFooter(chosen, pending));
    if (restore) {
        // The new body has no parent yet, so the focus waits until control is back in the event
        // loop. With the row as context the call is dropped if another build deletes the row
        // before then.
        QTimer::singleShot(0, restore, [row = QPointer<QWidget>(restore)] {
            if (row)
                row->setFocus(Qt::OtherFocusReason);
        });
    }
    return body;
}

// The two flags work separately: `chosen` colours the strip and the shield, `pending` selects the
// status line and the badge. A pending subscription can therefore be shown with or without the
// chosen look.
QWidget* AmcSubscriptionCard::buildHeader(bool chosen, bool pending) {
    auto* strip = new QFrame;
    strip->setObjectName(QStringLiteral("amcHeaderStrip"));
    strip->setStyleSheet(QStringLiteral("QFrame#amcHeaderStrip { background: %1; border: none; "
                                        "border-top-left-radius: 12px; "
                                        "border-top-right-radius: 12px; }")
                             .arg(chosen ? kStripTint : AppColors::grey50.name()));
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(10);
    QLabel* shield = iconLabel(QStringLiteral("shield"), chosen ? kPrimary() : AppColors::grey, 22);
    shield->setObjectName(QStringLiteral("amcShieldIcon"));
    row->addWidget(shield);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    // Created empty because elide() sets the text together with the tooltip and the size policy.
    QLabel* name = textLabel(QString(), "amcPlanName", AppColors::grey900, 14, true);
    elide(name, subscription_.planName.value_or(QStringLiteral("Unnamed Plan")));
    texts->addWidget(name);
    if (pending)
        texts->addWidget(textLabel(QStringLiteral("Status: Selected (Pending Purchase)"),
                                   "amcStatusText", kPrimary(), 11));
    else
        texts->addWidget(textLabel(QStringLiteral("Inv: ") +
                                       subscription_.invoiceNumber.value_or(QStringLiteral("N/A")),
                                   "amcStatusText", AppColors::grey600, 11));
    row->addLayout(texts, 1);
    row->addWidget(buildStatusBadge(pending), 0, Qt::AlignTop);
    return strip;
}

// The badge knows two states, and ACTIVE means no more than not pending: the end date plays no
// part here.
QWidget* AmcSubscriptionCard::buildStatusBadge(bool pending) {
    const QColor dot = pending ? kAmber : kGreen700;
    const QColor text = pending ? kAmber900 : kGreen700;
    const QColor background = pending ? kAmber50 : kGreen50;
    const QColor border = pending ? kAmber200 : kGreen200;
    auto* badge = new QFrame;
    badge->setObjectName(QStringLiteral("amcStatusBadge"));
    badge->setStyleSheet(QStringLiteral("QFrame#amcStatusBadge { background: %1; border: 1px solid "
                                        "%2; border-radius: 10px; }")
                             .arg(background.name(), border.name()));
    auto* row = new QHBoxLayout(badge);
    row->setContentsMargins(8, 2, 8, 2);
    row->setSpacing(4);
    auto* mark = new QLabel;
    mark->setObjectName(QStringLiteral("amcStatusDot"));
    // A radius of 3 on a square of 6 pixels makes a round dot.
    mark->setFixedSize(6, 6);
    mark->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 3px; border: none;").arg(dot.name()));
    row->addWidget(mark);
    row->addWidget(textLabel(pending ? QStringLiteral("PENDING") : QStringLiteral("ACTIVE"),
                             "amcStatusBadgeText", text, 10, true));
    return badge;
}

// Builds one line with a tick box, the name and the usage. The line and its box are separate click
// targets: the box handles its own clicks, so one click does not toggle twice.
QWidget* AmcSubscriptionCard::buildServiceRow(const VehicleAmcSubscriptionService& service) {
    const bool available = isServiceAvailable(service);
    const bool selected = isServiceSelected(service);
    // The callbacks hold a guarded pointer to the card and their own copy of the service, so they
    // depend neither on the card still being there nor on the list being looped over.
    QPointer<AmcSubscriptionCard> self(this);
    auto* line = new ServiceLine(service.serviceId.value_or(-1), [self, service] {
        if (self)
            self->activateService(service);
    });
    line->setObjectName(QStringLiteral("amcServiceRow_") +
                        QString::number(service.serviceId.value_or(-1)));
    const QString name = service.serviceName.value_or(QStringLiteral("Service"));
    line->setAccessibleName(name);
    line->setProperty("selected", selected);
    line->setProperty("available", available);
    // Scoped to the line: its labels are frames too and must not take its border.
    const QString scope = QStringLiteral("QFrame#") + line->objectName();
    // The unselected line has a transparent border of the same 1 pixel as the selected one, so
    // picking a service does not shift its content. The focus border is 2 pixels in both states.
    line->setStyleSheet(
        selected ? QStringLiteral("%4 { background: %1; border: 1px solid %2; border-radius: 8px; "
                                  "} %4:focus { border: 2px solid %3; }")
                       .arg(kRowTint, kRowBorder, kPrimary().name(), scope)
                 : QStringLiteral("%2 { background: transparent; border: 1px solid transparent; "
                                  "border-radius: 8px; } %2:focus { border: 2px solid %1; }")
                       .arg(kPrimary().name(), scope));
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(6, 4, 8, 4);
    row->setSpacing(8);
    auto* check = new QCheckBox(line);
    check->setObjectName(QStringLiteral("amcServiceCheck"));
    check->setChecked(selected);
    check->setEnabled(available);
    // Leaves the line as the single focus stop of a service; otherwise Tab would stop twice on
    // each.
    check->setFocusPolicy(Qt::NoFocus);
    if (available) {
        // clicked is sent for a user's click and not for setChecked, so filling in the state
        // cannot toggle anything. The box can skip activateService because it is connected only
        // while the service is available.
        connect(check, &QCheckBox::clicked, this, [self, service](bool) {
            if (self)
                self->toggleService(service);
        });
    } else {
        // A click on the disabled box is a click on the line: it explains the exhaustion.
        check->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    row->addWidget(check);
    QLabel* title = textLabel(QString(), "amcServiceName",
                              available ? AppColors::grey900 : AppColors::grey, 13);
    elide(title, name);
    row->addWidget(title, 1);
    // Remaining over total, with a dash for a missing number: 2 of 5 reads "2/5", an unknown
    // remainder "-/5". The unknown one counts as exhausted and is drawn in red.
    const QString usage =
        (service.remainingQuantity ? QString::number(*service.remainingQuantity)
                                   : QStringLiteral("-")) +
        QStringLiteral("/") +
        (service.totalQuantity ? QString::number(*service.totalQuantity) : QStringLiteral("-"));
    row->addWidget(textLabel(usage, "amcServiceUsage", available ? AppColors::grey600 : kRed, 12));
    if (selected)
        row->addWidget(freeTag("amcServiceFreeTag", kGreen700));
    return line;
}

// A pending subscription gets a note on when it will activate in place of an end date. Otherwise
// the date text is shown just as it is stored, or N/A when there is none.
QWidget* AmcSubscriptionCard::buildFooter(bool chosen, bool pending) {
    auto* footer = new QWidget;
    footer->setObjectName(QStringLiteral("amcFooter"));
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(12, 6, 12, 10);
    row->setSpacing(6);
    row->addWidget(
        iconLabel(QStringLiteral("calendar_today"), pending ? kPrimary() : AppColors::grey, 14));
    if (pending)
        row->addWidget(textLabel(QStringLiteral("Will activate upon saving Job Card"),
                                 "amcFooterText", kPrimary(), 11));
    else
        row->addWidget(textLabel(QStringLiteral("Valid until: ") +
                                     subscription_.endDate.value_or(QStringLiteral("N/A")),
                                 "amcFooterText", AppColors::grey600, 11));
    // The stretch takes the free width and so pushes the "Selected" mark of a chosen card to the
    // right edge.
    row->addStretch(1);
    if (chosen)
        row->addWidget(
            textLabel(QStringLiteral("Selected"), "amcSelectedText", kPrimary(), 11, true));
    return footer;
}

} // namespace corvane

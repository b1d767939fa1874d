/*
 * Builds the WhatsApp settings page and keeps it in step with its controller, which holds the
 * settings themselves. The constructor registers the controller, builds a spinner and a column of
 * section cards, and then listens to the values the page shows. A click goes to a controller
 * method; the changed value comes back through a listener to refresh(), which presents the whole
 * page again from the controller. Status and day rows are rebuilt there only when the offered list
 * differs from the one they were built for. The widgets must therefore be built before the first
 * refresh(), and the listeners dropped before the page goes.
 */
#include "corvane/widget/screen/settings/ui/whatsapp_setting_page.h"

#include "corvane/core/app_logger.h"
#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/form_validation_ux.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/utils/selection_error_widget.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/whatsapp_integration/widgets/whatsapp_template_preview.h"
#include "corvane/widget/chips/status_list_helper.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/custom_days_picker.h"
#include "corvane/widget/custom_switch.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/nav/navigator.h"
#include "platform/state/registry.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/overlay_host.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace corvane {

using platform::state::Rx;
using platform::state::RxList;

namespace {

// Object names shared by the text and icon labels of the rows. The presenting code looks the
// labels up with findChild() under these names, so a row built without them would give a null
// pointer there.
const char* const kRowText = "whatsAppRowText";
const char* const kRowIcon = "whatsAppRowIcon";

// Plain text format matters because status names and day keys come from the controller: QLabel
// would otherwise guess the format and read a name holding markup as rich text. The sheet may use
// @names, which themed() resolves.
QLabel* textLabel(const QString& text, const QString& sheet, QWidget* parent = nullptr) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(themed(sheet));
    return label;
}

// Makes a new line on each call, since a widget can sit in one layout only. It has no parent until
// the caller adds it to a layout.
QWidget* divider() {
    auto* line = new QWidget();
    line->setFixedHeight(1);
    line->setStyleSheet(AppTheme::dividerSheet(ThemeColors::line(), AppTheme::Divider::Fill, 16));
    return line;
}

// The pixmap is cleared to transparent first because a new QPixmap holds undefined pixels. The
// circle is 9 wide in a 10 pixel square, from 0.5 to 9.5, so its smoothed edge has half a pixel of
// room on each side.
QPixmap dot(const QColor& colour) {
    QPixmap pixmap(10, 10);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(0.5, 0.5, 9, 9));
    return pixmap;
}

// The strong form marks a row that is on, the other one a row that is off. Both use the same font
// size, so switching between them does not change the height of the text line.
QString rowTextSheet(bool strong) {
    return strong ? QStringLiteral("color: @headingText; font-size: 14px; font-weight: 700;")
                  : QStringLiteral("color: @neutralText; font-size: 14px; font-weight: 400;");
}

// A row that acts when clicked or activated from the keyboard (Space, Enter).
class ClickRow final : public QWidget {
public:
    // The callback takes no value: the row only says that it was used, and the callback works out
    // the new state from the controller.
    explicit ClickRow(std::function<void()> onClick, QWidget* parent = nullptr)
        : QWidget(parent)
        , onClick_(std::move(onClick)) {
        // Strong focus lets the row be reached by Tab as well as by a click; without focus
        // keyPressEvent() would not be called.
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_StyledBackground, true);
    }

protected:
    // Acts on release and only inside the row, so a press that is dragged off before letting go
    // does nothing. Labels within the row pass their mouse events up to it, which is why a click
    // on the text counts too.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->pos()) && isEnabled())
            onClick_();
        QWidget::mouseReleaseEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
            event->key() == Qt::Key_Enter) {
            // Returning without the base call leaves the key event accepted, so it does not travel
            // on to the parent. Other keys go to QWidget, which lets them pass up.
            onClick_();
            return;
        }
        QWidget::keyPressEvent(event);
    }

private:
    std::function<void()> onClick_;
};

// The switch of a row that reacts only as a whole: clicks pass through to the row.
CustomSwitch* passiveSwitch(const QString& name, std::function<void(bool)> sameAsRow) {
    // Starts off and gets its real value from the next refresh(). The callback serves a change
    // that comes in through the switch itself rather than the row, and the callers make it do the
    // same as a click on the row.
    auto* toggle = new CustomSwitch(false, std::move(sameAsRow));
    toggle->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    // The row already takes the focus; a second tab stop in it would make the keyboard user pass
    // each setting twice.
    toggle->setFocusPolicy(Qt::NoFocus);
    toggle->setAccessibleName(name);
    return toggle;
}

// Only the look is set here. The caller gives the chip an accessible name with the section or row
// title, as the visible text is the same on them all, and connects the click.
QPushButton* previewButton(QWidget* parent = nullptr) {
    auto* chip = new QPushButton(QStringLiteral("Preview"), parent);
    chip->setObjectName(QStringLiteral("whatsAppPreviewChip"));
    chip->setIcon(QIcon(
        platform::ui::materialIconPixmap(QStringLiteral("visibility"), 14, ThemeColors::accent())));
    chip->setCursor(Qt::PointingHandCursor);
    chip->setStyleSheet(themed(QStringLiteral(
        "QPushButton { color: @accent; background: @rowHighlight; border: none; "
        "border-radius: 10px; padding: 2px 10px; font-size: 12px; font-weight: 600; }")));
    return chip;
}

// The "Message Preview" dialog: a title, a cross and the preview in a scrolling area. The
// cross, Esc and a click outside close it.
class PreviewDialog final : public QFrame {
public:
    // Takes over the preview widget: the scroll area becomes its parent and deletes it together
    // with the dialog.
    explicit PreviewDialog(QWidget* preview) {
        setObjectName(QStringLiteral("whatsAppPreviewDialog"));
        setAccessibleName(QStringLiteral("Message Preview"));
        // The selector names this one frame. QLabel and QScrollArea are QFrames as well, so a
        // selector by type alone would draw the card's look around the contents too.
        setStyleSheet(AppTheme::cardSheet(QStringLiteral("QFrame#whatsAppPreviewDialog")));
        setMinimumWidth(360);
        setMaximumWidth(460);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(16, 12, 12, 16);
        column->setSpacing(10);
        auto* head = new QHBoxLayout();
        head->addWidget(textLabel(QStringLiteral("Message Preview"),
                                  QStringLiteral("color: @headingText; font-size: 16px; "
                                                 "font-weight: 700;")),
                        1);
        close_ = new QToolButton();
        close_->setObjectName(QStringLiteral("whatsAppPreviewClose"));
        close_->setAccessibleName(QStringLiteral("Close"));
        close_->setIcon(QIcon(platform::ui::materialIconPixmap(QStringLiteral("close"), 20,
                                                               ThemeColors::mutedText())));
        close_->setAutoRaise(true);
        close_->setCursor(Qt::PointingHandCursor);
        // The dialog does not keep a pointer to the overlay it is shown in; it asks OverlayHost to
        // close the one that encloses it. Esc takes the same way out.
        connect(close_, &QToolButton::clicked, this,
                [this] { platform::ui::OverlayHost::closeEnclosing(this); });
        head->addWidget(close_);
        column->addLayout(head);
        auto* scroll = new QScrollArea();
        scroll->setObjectName(QStringLiteral("whatsAppPreviewScroll"));
        scroll->setAccessibleName(QStringLiteral("Message preview"));
        // The preview follows the width of the viewport, which is why the horizontal bar can be
        // switched off. Its height stays free, and beyond the limit of 420 pixels the message
        // scrolls inside the dialog.
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setMaximumHeight(420);
        scroll->setWidget(preview);
        column->addWidget(scroll);
    }

protected:
    // Focus moves into the dialog as it appears. Without it key presses would still go to the page
    // behind, and Esc would not reach keyPressEvent() below.
    void showEvent(QShowEvent* event) override {
        QFrame::showEvent(event);
        close_->setFocus(Qt::PopupFocusReason);
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape) {
            platform::ui::OverlayHost::closeEnclosing(this);
            return;
        }
        QFrame::keyPressEvent(event);
    }

private:
    QToolButton* close_ = nullptr;
};

// The fixed texts, icon and colours of one section. Without a templateName the section gets no
// preview chip; a customServiceType is passed on to the preview, where it replaces one of the
// sample values.
struct SectionLook {
    QString label;
    std::optional<QString> templateName;
    std::optional<QString> customServiceType;
    QString icon;
    QColor tile;
    QColor ink;
    QString title;
    QString subtitle;
};

// Entry n belongs to the Section whose value is n, as buildSections() reads the table with
// looks().at(section). A new section needs its entry at the same place as in the enum. The table
// is filled on the first call and shared after that.
const std::array<SectionLook, WhatsAppSettingPage::SectionCount>& looks() {
    using detail::argb;
    static const std::array<SectionLook, WhatsAppSettingPage::SectionCount> table{
        SectionLook{QStringLiteral("Job Card Status Alert"),
                    QStringLiteral("vehicle_service_status_update"),
                    {},
                    QStringLiteral("notifications_active"),
                    argb(Shades::blue50),
                    argb(Shades::blue600),
                    QStringLiteral("Status Change Alert"),
                    QStringLiteral("Send WhatsApp alert on job card status change")},
        SectionLook{QStringLiteral("Service Reminder"),
                    QStringLiteral("vehicle_service_reminder"),
                    {},
                    QStringLiteral("build"),
                    argb(Shades::green50),
                    argb(Shades::green600),
                    QStringLiteral("Automated Service Reminder"),
                    QStringLiteral("Send WhatsApp reminder before & after service due date")},
        SectionLook{QStringLiteral("Due Payment Reminder"),
                    QStringLiteral("payment_reminder"),
                    {},
                    QStringLiteral("payments"),
                    argb(Shades::orange50),
                    argb(Shades::orange600),
                    QStringLiteral("Due Payment Reminder"),
                    QStringLiteral("Alert for outstanding due payment")},
        SectionLook{QStringLiteral("Appointment Booking"),
                    QStringLiteral("appointment_confirm"),
                    {},
                    QStringLiteral("event"),
                    argb(Shades::violet50),
                    argb(Shades::violet600),
                    QStringLiteral("Appointment Booking"),
                    QStringLiteral("Booking confirmation and status alert")},
        SectionLook{QStringLiteral("Payment Received"),
                    QStringLiteral("payment_received01"),
                    {},
                    QStringLiteral("account_balance_wallet"),
                    argb(Shades::emerald50),
                    argb(Shades::emerald600),
                    QStringLiteral("Payment Received"),
                    QStringLiteral("Send alert when payment is received")},
        SectionLook{QStringLiteral("Inquiry Received"),
                    QStringLiteral("inquiry_received"),
                    {},
                    QStringLiteral("question_answer"),
                    argb(Shades::indigo50),
                    argb(Shades::indigo600),
                    QStringLiteral("Inquiry Received"),
                    QStringLiteral("Send alert when a new inquiry is received")},
        SectionLook{QStringLiteral("Inquiry Status Update"),
                    QStringLiteral("inquiry_status_update"),
                    {},
                    QStringLiteral("update"),
                    argb(Shades::sky600).lighter(190),
                    argb(Shades::sky600),
                    QStringLiteral("Inquiry Status Update"),
                    QStringLiteral("Send alert on inquiry status change")},
        SectionLook{QStringLiteral("PUC Reminder"), QStringLiteral("vehicle_service_reminder"),
                    QStringLiteral("PUC"), QStringLiteral("eco"), argb(Shades::teal50),
                    argb(Shades::teal600), QStringLiteral("PUC Reminder"),
                    QStringLiteral("Send alert for PUC renewal")},
        SectionLook{QStringLiteral("Insurance Reminder"),
                    QStringLiteral("vehicle_service_reminder"), QStringLiteral("Insurance"),
                    QStringLiteral("shield"), argb(Shades::amber50), argb(Shades::amber600),
                    QStringLiteral("Insurance Reminder"),
                    QStringLiteral("Send alert for Insurance renewal")},
        SectionLook{QStringLiteral("Order Notifications"),
                    {},
                    {},
                    QStringLiteral("shopping_bag"),
                    argb(Shades::rose50),
                    argb(Shades::rose600),
                    QStringLiteral("Order Notifications"),
                    QStringLiteral("Updates on product and service orders")},
    };
    return table;
}

// The two group headings of one reminder, above the days before and the days after the due date.
struct ReminderTexts {
    QString before;
    QString after;
};

// Indexed by Reminder: service, PUC, insurance. Another order would put the headings over the
// wrong reminder without any error.
const std::array<ReminderTexts, WhatsAppSettingPage::ReminderCount> kReminderTexts{
    ReminderTexts{QStringLiteral("Before Service Day Reminder"),
                  QStringLiteral("After Service Day Reminder")},
    ReminderTexts{QStringLiteral("Before PUC Day Reminder"),
                  QStringLiteral("After PUC Day Reminder")},
    ReminderTexts{QStringLiteral("Before Insurance Day Reminder"),
                  QStringLiteral("After Insurance Day Reminder")},
};

// The ink is part of the picture, so a change of colour needs a new pixmap; presentStatuses()
// draws the tile again for that reason.
QPixmap tilePixmap(const QString& icon, const QColor& ink) {
    return platform::ui::materialIconPixmap(icon, 22, ink);
}

// QColor::name() writes #rrggbb and drops the alpha value, so a half transparent fill would come
// out solid.
QString tileSheet(const QColor& fill) {
    return QStringLiteral("background: %1; border-radius: 10px;").arg(fill.name());
}

} // namespace

// --- Opening and closing ------------------------------------------------------------------

void WhatsAppSettingPage::show() {
    // With no current navigator there is nowhere to show the page, and the call does nothing.
    auto* navigator = platform::nav::Navigator::current();
    if (navigator == nullptr)
        return;
    // The navigator gets a factory rather than a finished page. A controller is therefore
    // registered only when the factory runs, as the page's constructor does that.
    navigator->push(
        [](const platform::nav::RouteSettings&) -> QWidget* { return new WhatsAppSettingPage(); },
        kPageName);
}

// The controller must exist before the rest of the body runs, so it is registered while the base
// class is set up. The destructor takes it out of the registry again.
WhatsAppSettingPage::WhatsAppSettingPage(QWidget* parent)
    : ControllerPage(platform::state::Registry::instance().put<WhatsAppSettingController>(
                         [] { return std::make_shared<WhatsAppSettingController>(); }),
                     parent) {
    setObjectName(QStringLiteral("whatsAppSettingPage"));
    setAccessibleName(QStringLiteral("WhatsApp Settings"));
    setAttribute(Qt::WA_StyledBackground, true);
    // The id selector keeps the background on the page itself; a bare rule would be inherited by
    // the widgets inside it.
    setStyleSheet(themed(QStringLiteral("#whatsAppSettingPage { background: @sectionBand; }")));
    WhatsAppSettingController* c = controller();
    c->setToastContext(this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(customAppBar(QStringLiteral("WhatsApp Settings")));

    // Page 0 of the stack is the spinner and page 1 the settings. refresh() picks them by these
    // numbers, so the order of the two addWidget() calls on the stack must stay.
    stack_ = new QStackedWidget(this);
    auto* spinnerBox = new QWidget();
    auto* spinnerLayout = new QVBoxLayout(spinnerBox);
    auto* spinner = new ScrollToLoadSpinner(false, 0, 24, ThemeColors::accent());
    spinner->setObjectName(QStringLiteral("whatsAppSettingSpinner"));
    spinner_ = spinner;
    spinnerLayout->addWidget(spinner, 0, Qt::AlignCenter);
    stack_->addWidget(spinnerBox);

    auto* scroll = new QScrollArea();
    scroll->setObjectName(QStringLiteral("whatsAppSettingScroll"));
    scroll->setAccessibleName(QStringLiteral("WhatsApp settings"));
    // Keeps the scroll area itself from being a tab stop, so that Tab goes from control to
    // control.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_ = scroll;
    auto* outer = new QWidget();
    outer->setObjectName(QStringLiteral("whatsAppSettingOuter"));
    outer->setStyleSheet(
        themed(QStringLiteral("#whatsAppSettingOuter { background: @sectionBand; }")));
    auto* outerRow = new QHBoxLayout(outer);
    outerRow->setContentsMargins(16, 8, 16, 24);
    auto* content = new QWidget();
    // The stretches 1, 100 and 1 give the content nearly the whole width until it reaches
    // kMaxWidth; after that the outer two share what is left and keep it centred. With 1052
    // pixels, 1020 remain after the margins, split into 10, 1000 and 10 if the limit allows it.
    content->setMaximumWidth(kMaxWidth);
    outerRow->addStretch(1);
    outerRow->addWidget(content, 100);
    outerRow->addStretch(1);
    buildSections(content);
    scroll->setWidget(outer);
    stack_->addWidget(scroll);
    column->addWidget(stack_, 1);

    // One handler serves values of different types: it ignores the value passed in and has
    // refresh() read them all. Several changes in a row mean several refreshes, so refresh() has
    // to give the same result when repeated. Keeping the subscriptions in watches_ lets the
    // destructor end them together.
    const auto watch = [this](auto& rx) {
        watches_.push_back(rx.listen([this](const auto&) { refresh(); }));
    };
    watch(c->isLoading);
    watch(c->isSettingsLoaded);
    watch(c->isMasterStatusAlertsEnabled);
    watch(c->selectedStatuses);
    watch(c->availableStatuses);
    // Both lists of each reminder are watched: a change of the available days rebuilds the rows, a
    // change of the selected ones only restyles them.
    for (auto* list : {&c->selectedServiceReminderDays, &c->availableServiceReminderDays,
                       &c->selectedPucReminderDays, &c->availablePucReminderDays,
                       &c->selectedInsuranceReminderDays, &c->availableInsuranceReminderDays})
        watch(*list);
    // A flag that refresh() reads but that is not in this list would leave its switch showing the
    // old state until some other watched value changed.
    for (auto* flag :
         {&c->isServiceReminderEnabled, &c->isServiceRepeatEnabled, &c->isPucReminderEnabled,
          &c->isPucRepeatEnabled, &c->isInsuranceReminderEnabled, &c->isInsuranceRepeatEnabled,
          &c->isDuePaymentReminderEnabled, &c->isAppointmentEnabled, &c->isOrderNotificationEnabled,
          &c->isOrderReceivedEnabled, &c->isOrderDispatchEnabled, &c->isOrderDeliveryEnabled,
          &c->isPaymentReceivedEnabled, &c->isInquiryReceivedEnabled,
          &c->isInquiryStatusUpdateEnabled})
        watch(*flag);
    for (auto* days : {&c->serviceRepeatDay, &c->pucRepeatDay, &c->insuranceRepeatDay,
                       &c->dueFirstReminderDays, &c->dueRepeatReminderDays})
        watch(*days);
    // This value lives outside the controller. It decides whether an empty status selection is
    // shown as an error, so the page has to follow it as well.
    watch(FormValidationUX::submitAttempted());
    // Until this is set refresh() returns at once, so a callback during construction cannot reach
    // widgets that do not exist yet. The call that follows then shows the controller's present
    // values for the first time.
    built_ = true;
    refresh();
}

WhatsAppSettingPage::~WhatsAppSettingPage() {
    // The listeners go first: removing the controller may still change values, and a refresh() at
    // that point would run on a page that is being destroyed.
    watches_.clear();
    // The controller belongs to this visit: a change still waiting for its pause is sent now
    // (its close hook), and the next visit loads afresh.
    auto& registry = platform::state::Registry::instance();
    // The pointer comparison makes sure that only this page's own controller is removed. If
    // another one has been registered under the same type by now, it stays.
    if (registry.isRegistered<WhatsAppSettingController>() &&
        registry.find<WhatsAppSettingController>().get() == controller())
        registry.remove<WhatsAppSettingController>();
}

// --- Building -----------------------------------------------------------------------------

void WhatsAppSettingPage::buildSections(QWidget* content) {
    // The callbacks below keep this bare pointer, so they must not run once the controller is
    // gone.
    WhatsAppSettingController* c = controller();
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);

    // The failure card sits above the sections and is part of the column from the start; refresh()
    // shows or hides it, so a failed load needs no building.
    auto* failed = new QFrame();
    failed->setObjectName(QStringLiteral("whatsAppLoadFailed"));
    failed->setStyleSheet(AppTheme::cardSheet(
        QStringLiteral("QFrame#whatsAppLoadFailed"),
        CardLook{}.withFill(ThemeColors::fieldErrorFill()).withOutline(ThemeColors::fieldError())));
    auto* failedRow = new QHBoxLayout(failed);
    failedRow->setContentsMargins(14, 8, 8, 8);
    failedRow->addWidget(textLabel(QStringLiteral("Settings could not be loaded."),
                                   QStringLiteral("color: @fieldError; font-size: 13px;")),
                         1);
    retry_ = new QPushButton(QStringLiteral("Retry"));
    retry_->setObjectName(QStringLiteral("whatsAppRetryButton"));
    retry_->setAccessibleName(QStringLiteral("Retry"));
    retry_->setCursor(Qt::PointingHandCursor);
    retry_->setStyleSheet(themed(QStringLiteral(
        "QPushButton { color: @accent; font-size: 13px; font-weight: 600; border: none; "
        "padding: 4px 6px; background: transparent; }")));
    // Starts the load again and does not wait for it. Its outcome reaches the page through the
    // watched isLoading and isSettingsLoaded, not through this handler.
    connect(retry_, &QPushButton::clicked, this, [this] {
        platform::async::fireAndForget(controller()->fetchWhatsAppSettings(), this);
    });
    failedRow->addWidget(retry_);
    loadFailed_ = failed;
    stack->addSpacing(8);
    stack->addWidget(failed);

    // Builds one section: label, card with switch and, where there is one, the body under the
    // switch. The order of the calls to this helper is the order on screen, while look and parts
    // are found by the enum value.
    const auto section = [this, stack](Section s, std::function<void(bool)> onChanged,
                                       QWidget* body) {
        const SectionLook& look = looks().at(s);
        stack->addWidget(
            buildSectionLabel(s, look.label, look.templateName, look.customServiceType));
        // Has to run before the parts are used below, because it is what fills parts.block. The
        // block has no parent yet and is placed at the end of this helper.
        buildToggleRow(s, look.icon, look.tile, look.ink, std::move(onChanged), look.subtitle,
                       look.title);
        SectionParts& parts = sections_.at(s);
        // A null body means that the section is only a switch. parts.body then stays empty, which
        // openSection() and isSectionOpen() take as nothing to unfold.
        if (body != nullptr) {
            body->setObjectName(QStringLiteral("whatsAppSectionBody"));
            parts.block->layout()->addWidget(body);
            parts.body = body;
        }
        // The status card alone can be in error, so it is wrapped in a widget that shows this, and
        // the wrapper takes the card's place in the column. presentStatuses() turns the error on
        // and off.
        if (s == StatusAlert) {
            statusError_ = new SelectionErrorWidget(parts.block);
            stack->addWidget(statusError_);
        } else {
            stack->addWidget(parts.block);
        }
    };

    // Job card status alerts: the error banner, then one row per offered status.
    auto* statusBody = new QWidget();
    auto* statusColumn = new QVBoxLayout(statusBody);
    statusColumn->setContentsMargins(0, 0, 0, 8);
    statusColumn->setSpacing(0);
    // Hidden or shown by presentStatuses(). It is inside the body, so it slides away with the rows
    // when the alerts are switched off.
    statusBanner_ = textLabel(QStringLiteral("⚠  Please select at least one status to enable "
                                             "alerts."),
                              QStringLiteral("color: @fieldError; background: @fieldErrorFill; "
                                             "border-radius: 8px; padding: 8px 12px; "
                                             "font-size: 13px;"));
    statusBanner_->setObjectName(QStringLiteral("whatsAppStatusBanner"));
    statusBanner_->setWordWrap(true);
    auto* bannerBox = new QHBoxLayout();
    bannerBox->setContentsMargins(16, 4, 16, 4);
    bannerBox->addWidget(statusBanner_);
    statusColumn->addLayout(bannerBox);
    // An empty box of its own for the status rows. presentStatuses() clears the whole layout of
    // this box when the offered statuses change, and the banner above must not go with them.
    statusBox_ = new QWidget();
    auto* statusRowsLayout = new QVBoxLayout(statusBox_);
    statusRowsLayout->setContentsMargins(0, 0, 0, 0);
    statusRowsLayout->setSpacing(0);
    statusColumn->addWidget(statusBox_);
    section(
        StatusAlert, [c](bool on) { c->toggleMasterStatusAlerts(on); }, statusBody);

    // The three reminders share one shape: the before group, the after group, the repeat row.
    const auto reminderBody = [this](Reminder r) {
        // The headings and the repeat row are built once here. The two boxes stay empty until
        // presentReminder() knows which days are offered, and it may empty and fill them again
        // later.
        auto* body = new QWidget();
        auto* column = new QVBoxLayout(body);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        ReminderParts& parts = reminders_.at(r);
        column->addWidget(buildReminderGroupLabel(kReminderTexts.at(r).before));
        parts.beforeBox = new QWidget();
        parts.beforeBox->setLayout(new QVBoxLayout());
        parts.beforeBox->layout()->setContentsMargins(0, 0, 0, 0);
        parts.beforeBox->layout()->setSpacing(0);
        column->addWidget(parts.beforeBox);
        column->addWidget(buildReminderGroupLabel(kReminderTexts.at(r).after));
        parts.afterBox = new QWidget();
        parts.afterBox->setLayout(new QVBoxLayout());
        parts.afterBox->layout()->setContentsMargins(0, 0, 0, 0);
        parts.afterBox->layout()->setSpacing(0);
        column->addWidget(parts.afterBox);
        // The repeat row stands outside both boxes, as it does not depend on the offered days and
        // must survive a rebuild of the day rows.
        column->addWidget(buildRepeatReminderDayRow(r));
        return body;
    };
    section(
        ServiceReminder, [c](bool on) { c->toggleServiceReminder(on); }, reminderBody(Service));

    // The second argument tells the two rows apart: 0 is the first reminder, 1 the repeat. It is
    // also the index of the chip in dueChips_.
    auto* dueBody = new QWidget();
    auto* dueColumn = new QVBoxLayout(dueBody);
    dueColumn->setContentsMargins(0, 0, 0, 8);
    dueColumn->setSpacing(0);
    dueColumn->addWidget(buildDaySelectorRow(QStringLiteral("Send First Reminder After Days"), 0));
    dueColumn->addWidget(buildDaySelectorRow(QStringLiteral("Repeat Reminder Every Days"), 1));
    section(
        DuePayment, [c](bool on) { c->toggleDuePaymentReminder(on); }, dueBody);

    // With no details to set, this section and the next three pass no body and their cards keep a
    // single height whether on or off.
    section(
        Appointment, [c](bool on) { c->setAppointmentEnabled(on); }, nullptr);
    section(
        PaymentReceived, [c](bool on) { c->togglePaymentReceived(on); }, nullptr);
    section(
        InquiryReceived, [c](bool on) { c->toggleInquiryReceived(on); }, nullptr);
    section(
        InquiryStatusUpdate, [c](bool on) { c->toggleInquiryStatusUpdate(on); }, nullptr);
    section(
        PucReminder, [c](bool on) { c->togglePucReminder(on); }, reminderBody(Puc));
    section(
        InsuranceReminder, [c](bool on) { c->toggleInsuranceReminder(on); },
        reminderBody(Insurance));

    auto* orderBody = new QWidget();
    auto* orderColumn = new QVBoxLayout(orderBody);
    orderColumn->setContentsMargins(0, 0, 0, 4);
    orderColumn->setSpacing(0);
    // Ties a stage name to a callback, so that the three rows can share one controller method.
    // QLatin1String only points at its characters and the callback outlives this function, so the
    // name has to be a constant that lasts, like the ones passed here.
    const auto stage = [c](QLatin1String name) {
        return [c, name](bool on) { c->toggleOrderSubStatus(name, on); };
    };
    // Received, dispatched, delivered: refresh() pairs these rows with its stages array by
    // position, so both must keep this order. The last row goes without a divider because the card
    // ends there.
    orderRows_ = {
        buildOrderSubStatusRow(QStringLiteral("Order Received"),
                               stage(WhatsAppSettingController::kStageReceived), true,
                               QStringLiteral("Send alert when a new order is received"),
                               QStringLiteral("inquiry_received")),
        buildOrderSubStatusRow(QStringLiteral("Order Dispatched"),
                               stage(WhatsAppSettingController::kStageDispatch), true,
                               QStringLiteral("Send alert when the order is dispatched"),
                               QStringLiteral("vehicle_ready_for_pickup")),
        buildOrderSubStatusRow(QStringLiteral("Order Delivered"),
                               stage(WhatsAppSettingController::kStageDelivery), false,
                               QStringLiteral("Send alert when the order is delivered"),
                               QStringLiteral("vehicle_delivered_successfully")),
    };
    for (QWidget* row : orderRows_)
        orderColumn->addWidget(row);
    section(
        OrderNotifications, [c](bool on) { c->toggleOrderNotification(on); }, orderBody);
    // Takes up the spare height when the sections are shorter than the viewport; otherwise the
    // cards would be spread or stretched over it.
    stack->addStretch(1);
}

// Returns the band for the caller to place and records the label and the chip in sections_. Upper
// case is for the eye only: the chip's accessible name uses the title as given.
QWidget* WhatsAppSettingPage::buildSectionLabel(Section section, const QString& title,
                                                std::optional<QString> templateName,
                                                std::optional<QString> customServiceType) {
    auto* band = new QWidget();
    auto* row = new QHBoxLayout(band);
    row->setContentsMargins(4, 18, 4, 8);
    QLabel* label = textLabel(title.toUpper(), QStringLiteral("color: @mutedText; font-size: 12px; "
                                                              "font-weight: 700; "
                                                              "letter-spacing: 1px;"));
    label->setObjectName(QStringLiteral("whatsAppSectionLabel"));
    row->addWidget(label, 1);
    sections_.at(section).label = label;
    // Sections without a template get no chip, and previewChip() returns null for them.
    if (templateName) {
        QPushButton* chip = previewButton();
        chip->setAccessibleName(QStringLiteral("Preview ") + title);
        // The name is copied into the callback because the parameter is gone by the time of the
        // click.
        connect(chip, &QPushButton::clicked, this, [this, name = *templateName, customServiceType] {
            _showTemplatePreview(name, customServiceType);
        });
        row->addWidget(chip);
        sections_.at(section).preview = chip;
    }
    return band;
}

// Returns nothing: the card, the tile and the switch are left in sections_, where the caller and
// refresh() pick them up.
void WhatsAppSettingPage::buildToggleRow(Section section, const QString& icon, const QColor& tile,
                                         const QColor& ink, std::function<void(bool)> onChanged,
                                         const QString& subtitle, const QString& title) {
    SectionParts& parts = sections_.at(section);
    auto* block = new QFrame();
    block->setObjectName(QStringLiteral("whatsAppSectionBlock"));
    block->setAccessibleName(title);
    block->setStyleSheet(AppTheme::cardSheet(QStringLiteral("QFrame#whatsAppSectionBlock")));
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The header has a widget of its own, so the card's column can take the body as a second item
    // beneath it.
    auto* top = new QWidget();
    auto* row = new QHBoxLayout(top);
    row->setContentsMargins(16, 12, 16, 12);
    row->setSpacing(12);
    auto* tileLabel = new QLabel();
    tileLabel->setObjectName(QStringLiteral("whatsAppIconTile"));
    tileLabel->setFixedSize(40, 40);
    tileLabel->setAlignment(Qt::AlignCenter);
    tileLabel->setPixmap(tilePixmap(icon, ink));
    tileLabel->setStyleSheet(tileSheet(tile));
    // The normal colours and the icon name stay with the tile. presentStatuses() paints over the
    // status tile in the error colours and reads these properties to restore it.
    tileLabel->setProperty("tile", tile);
    tileLabel->setProperty("ink", ink);
    tileLabel->setProperty("icon", icon);
    row->addWidget(tileLabel, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout();
    texts->setSpacing(2);
    texts->addWidget(textLabel(title, QStringLiteral("color: @headingText; font-size: 15px; "
                                                     "font-weight: 700;")));
    QLabel* sub = textLabel(subtitle, QStringLiteral("color: @secondaryText; font-size: 12px;"));
    sub->setWordWrap(true);
    texts->addWidget(sub);
    row->addLayout(texts, 1);
    // Off is only the starting look; refresh() sets the value from the controller.
    auto* toggle = new CustomSwitch(false, std::move(onChanged));
    toggle->setObjectName(QStringLiteral("whatsAppSectionSwitch"));
    toggle->setAccessibleName(title);
    row->addWidget(toggle, 0, Qt::AlignVCenter);
    column->addWidget(top);
    parts.block = block;
    parts.tile = tileLabel;
    parts.toggle = toggle;
}

// One stage of an order, with its own preview and switch. Unlike the day rows it does not act as a
// whole: a click on the text does nothing, and the switch hands its new value to the callback
// directly.
QWidget* WhatsAppSettingPage::buildOrderSubStatusRow(const QString& title,
                                                     std::function<void(bool)> onChanged,
                                                     bool withDivider, const QString& subtitle,
                                                     const QString& templateName) {
    auto* box = new QWidget();
    box->setObjectName(QStringLiteral("whatsAppOrderStageRow"));
    box->setAccessibleName(title);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* line = new QWidget();
    auto* row = new QHBoxLayout(line);
    // The left margin lines the text up with the section title above: 16 for the card's margin, 40
    // for the icon tile and 12 for the spacing make 68.
    row->setContentsMargins(68, 8, 16, 8);
    row->setSpacing(8);
    auto* texts = new QVBoxLayout();
    texts->setSpacing(2);
    auto* titleLine = new QHBoxLayout();
    titleLine->setSpacing(8);
    QLabel* name = textLabel(title, rowTextSheet(false));
    name->setObjectName(QString::fromLatin1(kRowText));
    titleLine->addWidget(name);
    QPushButton* chip = previewButton();
    chip->setAccessibleName(QStringLiteral("Preview ") + title);
    connect(chip, &QPushButton::clicked, this,
            [this, templateName] { _showTemplatePreview(templateName); });
    titleLine->addWidget(chip);
    titleLine->addStretch(1);
    texts->addLayout(titleLine);
    // An empty subtitle adds no label, so it leaves no blank line under the title.
    if (!subtitle.isEmpty())
        texts->addWidget(textLabel(subtitle, QStringLiteral("color: @secondaryText; "
                                                            "font-size: 12px;")));
    row->addLayout(texts, 1);
    auto* toggle = new CustomSwitch(false, std::move(onChanged));
    toggle->setAccessibleName(title);
    row->addWidget(toggle, 0, Qt::AlignVCenter);
    column->addWidget(line);
    if (withDivider)
        column->addWidget(divider());
    return box;
}

QWidget* WhatsAppSettingPage::buildReminderGroupLabel(const QString& text) {
    QLabel* label = textLabel(text, QStringLiteral("color: @neutralText; font-size: 12px; "
                                                   "font-weight: 700; padding: 10px 16px 4px "
                                                   "16px;"));
    label->setObjectName(QStringLiteral("whatsAppGroupLabel"));
    return label;
}

// Returns the inner row, which carries the key and the labels, and not the box around it. The
// caller must add row->parentWidget() to its layout; adding the row itself would pull it out of
// the box and leave the divider behind.
QWidget* WhatsAppSettingPage::buildReminderDayRow(const QString& day, Reminder reminder) {
    // The new state is worked out at the time of the click from the controller's list: a day that
    // is in it is sent with false, one that is not with true. The look of the switch plays no
    // part.
    const auto toggle = [this, reminder, day] {
        toggleDay(reminder, day, !selectedDays(reminder).get().contains(day));
    };
    auto* box = new QWidget();
    box->setObjectName(QStringLiteral("whatsAppDayRowBox"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* row = new ClickRow(toggle);
    row->setObjectName(QStringLiteral("whatsAppDayRow"));
    row->setAccessibleName(day);
    // presentReminder() reads the key back from here to find out whether the day is selected.
    row->setProperty("dayKey", day);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(16, 8, 16, 8);
    line->setSpacing(10);
    auto* icon = new QLabel();
    icon->setObjectName(QString::fromLatin1(kRowIcon));
    line->addWidget(icon);
    QLabel* name = textLabel(day, rowTextSheet(false));
    name->setObjectName(QString::fromLatin1(kRowText));
    line->addWidget(name, 1);
    // The value from the switch is ignored, so whichever way the change arrives it flips the same
    // stored state.
    line->addWidget(passiveSwitch(day, [toggle](bool) { toggle(); }));
    column->addWidget(row);
    column->addWidget(divider());
    return row;
}

// Built once per reminder. The row flips the repeat on or off and the chip in it sets the number
// of days, so each sends only its own half to updateRepeat() and std::nullopt for the other.
QWidget* WhatsAppSettingPage::buildRepeatReminderDayRow(Reminder reminder) {
    ReminderParts& parts = reminders_.at(reminder);
    const auto flip = [this, reminder] {
        updateRepeat(reminder, !repeatOn(reminder).get(), std::nullopt);
    };
    auto* row = new ClickRow(flip);
    row->setObjectName(QStringLiteral("whatsAppRepeatRow"));
    row->setAccessibleName(QStringLiteral("Repeat Reminder Every Days"));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(16, 10, 16, 10);
    line->setSpacing(10);
    auto* icon = new QLabel();
    icon->setObjectName(QString::fromLatin1(kRowIcon));
    line->addWidget(icon);
    QLabel* name = textLabel(QStringLiteral("Repeat Reminder Every Days"), rowTextSheet(false));
    name->setObjectName(QString::fromLatin1(kRowText));
    line->addWidget(name, 1);
    // A push button handles its own mouse events, so a click on the chip opens the picker and does
    // not reach the row, which would flip the repeat.
    parts.repeatChip =
        makeDaysChip([this, reminder] { return repeatDays(reminder).get(); },
                     [this, reminder](int days) { updateRepeat(reminder, std::nullopt, days); });
    line->addWidget(parts.repeatChip);
    line->addWidget(
        passiveSwitch(QStringLiteral("Repeat Reminder Every Days"), [flip](bool) { flip(); }));
    parts.repeatRow = row;
    return row;
}

// A number without a switch, for which the body of the due payment section is the only condition.
// The text is in the strong style from the start, and refresh() updates just the chip.
QWidget* WhatsAppSettingPage::buildDaySelectorRow(const QString& title, int which) {
    WhatsAppSettingController* c = controller();
    auto* row = new QWidget();
    row->setObjectName(QStringLiteral("whatsAppDaySelectorRow"));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(68, 8, 16, 8);
    line->addWidget(textLabel(title, rowTextSheet(true)), 1);
    // The reference is bound to a member of the controller, and the callback below captures that
    // member rather than the local name. It stays valid after this function returns, for as long
    // as the controller lives.
    Rx<int>& days = which == 0 ? c->dueFirstReminderDays : c->dueRepeatReminderDays;
    dueChips_.at(which) = makeDaysChip([&days] { return days.get(); },
                                       [c, which](int picked) {
                                           if (which == 0)
                                               c->updateDuePaymentDays(picked, std::nullopt);
                                           else
                                               c->updateDuePaymentDays(std::nullopt, picked);
                                       });
    dueChips_.at(which)->setAccessibleName(title);
    line->addWidget(dueChips_.at(which));
    return row;
}

// Takes functions instead of numbers because the chip outlives many changes: current is asked at
// the click, so the picker opens on the value held then. The chip gets its text from the
// presenting code.
QAbstractButton* WhatsAppSettingPage::makeDaysChip(std::function<int()> current,
                                                   std::function<void(int)> apply) {
    auto* chip = new QPushButton();
    chip->setObjectName(QStringLiteral("whatsAppDaysChip"));
    chip->setAccessibleName(QStringLiteral("Days"));
    chip->setCursor(Qt::PointingHandCursor);
    // A push button draws its icon before its text; turning the direction round puts the arrow
    // after the number.
    chip->setLayoutDirection(Qt::RightToLeft);
    chip->setIcon(QIcon(platform::ui::materialIconPixmap(QStringLiteral("keyboard_arrow_down"), 16,
                                                         ThemeColors::accent())));
    chip->setStyleSheet(themed(QStringLiteral(
        "QPushButton { color: @accent; background: @rowHighlight; border: 1px solid @ring; "
        "border-radius: 8px; padding: 4px 10px; font-size: 13px; font-weight: 600; }")));
    connect(chip, &QPushButton::clicked, this, [this, current, apply] {
        platform::async::fireAndForget(pickDays(current(), apply), this);
    });
    return chip;
}

// The parameters are taken by value because the coroutine goes on after its caller has returned;
// references to the caller's variables would be dangling by then.
QCoro::Task<> WhatsAppSettingPage::pickDays(int current, std::function<void(int)> apply) {
    // Has to be made before the wait, while the page surely exists, as it is what tells afterwards
    // whether the page is still there.
    const platform::async::Guard alive(this);
    // A stored number outside the range would give the picker a start value it does not offer, so
    // it is moved to the nearer end: below kMinDays it opens at kMinDays. The upper limit is
    // passed before the lower one.
    auto picking = CustomDaysPicker::showDaysPicker(this, std::clamp(current, kMinDays, kMaxDays),
                                                    kMaxDays, kMinDays);
    const std::optional<int> picked = co_await std::move(picking);
    // Leaves without a change if the page has gone or no number was chosen. The first test is
    // vital, since apply may hold a pointer to the page.
    if (!alive || !picked)
        co_return;
    apply(*picked);
}

// --- Reading the controller ---------------------------------------------------------------

RxList<QString>& WhatsAppSettingPage::offeredDays(Reminder reminder) const {
    // Returns the controller's own list and not a copy, so the caller sees its present contents.
    // As in the four functions that follow, a value other than Puc or Insurance counts as the
    // service reminder, so a new kind needs a case in each of them.
    WhatsAppSettingController* c = controller();
    switch (reminder) {
    case Puc:
        return c->availablePucReminderDays;
    case Insurance:
        return c->availableInsuranceReminderDays;
    default:
        return c->availableServiceReminderDays;
    }
}

// The chosen days, as a subset to be looked up by the same keys that offeredDays() holds.
RxList<QString>& WhatsAppSettingPage::selectedDays(Reminder reminder) const {
    WhatsAppSettingController* c = controller();
    switch (reminder) {
    case Puc:
        return c->selectedPucReminderDays;
    case Insurance:
        return c->selectedInsuranceReminderDays;
    default:
        return c->selectedServiceReminderDays;
    }
}

Rx<int>& WhatsAppSettingPage::repeatDays(Reminder reminder) const {
    WhatsAppSettingController* c = controller();
    switch (reminder) {
    case Puc:
        return c->pucRepeatDay;
    case Insurance:
        return c->insuranceRepeatDay;
    default:
        return c->serviceRepeatDay;
    }
}

Rx<bool>& WhatsAppSettingPage::repeatOn(Reminder reminder) const {
    WhatsAppSettingController* c = controller();
    switch (reminder) {
    case Puc:
        return c->isPucRepeatEnabled;
    case Insurance:
        return c->isInsuranceRepeatEnabled;
    default:
        return c->isServiceRepeatEnabled;
    }
}

// The one place where a day row meets the controller's three methods, so that the rows need to
// know only their reminder.
void WhatsAppSettingPage::toggleDay(Reminder reminder, const QString& day, bool selected) {
    WhatsAppSettingController* c = controller();
    switch (reminder) {
    case Puc:
        c->togglePucReminderDay(day, selected);
        break;
    case Insurance:
        c->toggleInsuranceReminderDay(day, selected);
        break;
    default:
        c->toggleReminderDay(day, selected);
        break;
    }
}

// An empty optional marks the half that the user did not touch: the row passes a flag and no days,
// the chip passes days and no flag.
void WhatsAppSettingPage::updateRepeat(Reminder reminder, std::optional<bool> enabled,
                                       std::optional<int> days) {
    WhatsAppSettingController* c = controller();
    switch (reminder) {
    case Puc:
        c->updatePucRepeatDay(enabled, days);
        break;
    case Insurance:
        c->updateInsuranceRepeatDay(enabled, days);
        break;
    default:
        c->updateServiceRepeatDay(enabled, days);
        break;
    }
}

// Upper and lower case are ignored. The job card list is searched before the shop list, so for a
// name in both the first one wins, unless its entry has no colour: then the search goes on. A name
// without any coloured entry gets the green at the end.
QColor WhatsAppSettingPage::_getStatusColor(const QString& status) {
    const QString wanted = status.toLower();
    for (const auto& list :
         {StatusListHelper::getJobCardStatusList(), StatusListHelper::getShopJobCardStatusList()})
        for (const StatusEntry& entry : list)
            if (entry.value.toLower() == wanted && entry.color)
                return QColor::fromRgba(*entry.color);
    return detail::argb(Shades::materialGreen800);
}

// Sorts the keys by the words in them, whatever their case, and keeps their order. "Same Day"
// would go to the Before group and "3 Days After" to the other. A key with none of the three words
// is in neither group and gets no row; one with both kinds is in both.
QStringList WhatsAppSettingPage::dayGroupKeys(const QStringList& offered, DayGroup group) {
    QStringList keys;
    for (const QString& key : offered) {
        const QString lower = key.toLower();
        const bool wanted = group == Before ? lower.contains(QLatin1String("before")) ||
                                                  lower.contains(QLatin1String("same"))
                                            : lower.contains(QLatin1String("after"));
        if (wanted)
            keys.append(key);
    }
    return keys;
}

// --- The preview --------------------------------------------------------------------------

void WhatsAppSettingPage::_showTemplatePreview(const QString& templateName,
                                               std::optional<QString> customServiceType) {
    // Still the controller's own list, so nothing in it may be held on to after this function;
    // what the dialog needs is copied further down.
    const QList<SampleTemplate>& templates = controller()->sampleTemplates.get();
    AppLogger::d(QStringLiteral("Template preview: looking for ") + templateName);
    AppLogger::d(QStringLiteral("Template preview: templates held: ") +
                 QString::number(templates.size()));
    for (const SampleTemplate& held : templates)
        AppLogger::d(QStringLiteral("Template preview: held ") +
                     held.templateName.value_or(QString()));
    // The name must match exactly, case included, and the first match is taken. Testing
    // templateName first keeps entries without a name from being dereferenced.
    const auto found = std::find_if(templates.begin(), templates.end(), [&](const auto& t) {
        return t.templateName && *t.templateName == templateName;
    });
    // An empty list ends here too, so a click before any templates have arrived gives the message
    // and not an empty dialog.
    if (found == templates.end()) {
        ToastOptions options;
        options.title = QStringLiteral("Preview Not Available");
        ModernToast::showError(QStringLiteral("No preview found for ") + templateName +
                                   QLatin1Char('.'),
                               this, options);
        return;
    }
    // A copy, so the change below does not reach the controller. With the samples a, b, c and the
    // type "PUC" the preview gets a, b, PUC; a list of fewer than three is left as it is, having
    // no third place. A template without samples gives an empty list.
    QStringList samples = found->bodySamples.value_or(QList<QString>{});
    // The PUC and insurance reminders reuse the service reminder's template: their own kind
    // goes in place of the service type, in this copy only.
    if (customServiceType && samples.size() >= 3)
        samples[2] = *customServiceType;
    // The dialog is made by the lambda, which may run later than this function. It therefore holds
    // copies, as the iterator would be invalid once the controller replaced its list.
    const SampleTemplate shown = *found;
    auto build = [shown, samples]() -> QWidget* {
        return new PreviewDialog(new WhatsAppTemplatePreview(shown.headerParameter,
                                                             shown.templateBody.value_or(QString()),
                                                             shown.templateFooter, {}, samples));
    };
    platform::async::fireAndForget(AppDialogHelper::showDialog(this, build), this);
}

// --- Presenting ---------------------------------------------------------------------------

QWidget* WhatsAppSettingPage::sectionBlock(Section section) const {
    return sections_.at(section).block;
}

QLabel* WhatsAppSettingPage::sectionLabel(Section section) const {
    return sections_.at(section).label;
}

CustomSwitch* WhatsAppSettingPage::sectionSwitch(Section section) const {
    return sections_.at(section).toggle;
}

QWidget* WhatsAppSettingPage::sectionIconTile(Section section) const {
    return sections_.at(section).tile;
}

// False for a section without a body even when its switch is on. During the slide it already gives
// the state that is being moved to.
bool WhatsAppSettingPage::isSectionOpen(Section section) const {
    return sections_.at(section).body && sections_.at(section).open;
}

QAbstractButton* WhatsAppSettingPage::previewChip(Section section) const {
    return sections_.at(section).preview;
}

// The pointers hold only until the offered statuses change, as the rows are then deleted and made
// anew. The same goes for dayRows() and the offered days.
QList<QWidget*> WhatsAppSettingPage::statusRows() const {
    return statusRows_;
}

QList<QWidget*> WhatsAppSettingPage::dayRows(Reminder reminder, DayGroup group) const {
    return group == Before ? reminders_.at(reminder).before : reminders_.at(reminder).after;
}

QWidget* WhatsAppSettingPage::repeatRow(Reminder reminder) const {
    return reminders_.at(reminder).repeatRow;
}

QAbstractButton* WhatsAppSettingPage::repeatChip(Reminder reminder) const {
    return reminders_.at(reminder).repeatChip;
}

// 0 is the chip for the first reminder, 1 the one for the repeat.
QAbstractButton* WhatsAppSettingPage::dueChip(int which) const {
    return dueChips_.at(which);
}

QList<QWidget*> WhatsAppSettingPage::orderStageRows() const {
    return orderRows_;
}

// Reads the controller and sets every part of the page from it, whichever value has changed. It
// may run at any time and any number of times: rows and open sections that already fit are left
// alone.
void WhatsAppSettingPage::refresh() {
    if (!built_)
        return;
    WhatsAppSettingController* c = controller();
    stack_->setCurrentIndex(c->isLoading.get() ? 0 : 1);
    // The cards stay disabled until the settings have loaded, so a click cannot send the start
    // values as if they were the user's choice.
    const bool interactive = c->isSettingsLoaded.get();
    // While loading the spinner covers everything. Neither loading nor loaded means that the fetch
    // brought nothing: the cards are then shown, disabled, with the failure line above them.
    loadFailed_->setVisible(!interactive && !c->isLoading.get());
    for (SectionParts& parts : sections_)
        parts.block->setEnabled(interactive);

    // Listed in the order of the Section enum, as the loop below uses one index for this array and
    // for sections_. Two entries swapped would move the wrong switches.
    const std::array<bool, SectionCount> on{
        c->isMasterStatusAlertsEnabled.get(),  c->isServiceReminderEnabled.get(),
        c->isDuePaymentReminderEnabled.get(),  c->isAppointmentEnabled.get(),
        c->isPaymentReceivedEnabled.get(),     c->isInquiryReceivedEnabled.get(),
        c->isInquiryStatusUpdateEnabled.get(), c->isPucReminderEnabled.get(),
        c->isInsuranceReminderEnabled.get(),   c->isOrderNotificationEnabled.get()};
    for (int s = 0; s < SectionCount; ++s) {
        // The switch and the body are driven by the same flag, so a section that is on is also
        // open. Sections without a body are passed over in openSection().
        sections_.at(s).toggle->setValue(on.at(s));
        openSection(static_cast<Section>(s), on.at(s));
    }
    presentStatuses(interactive);
    for (int r = 0; r < ReminderCount; ++r)
        presentReminder(static_cast<Reminder>(r));
    dueChips_.at(0)->setText(QString::number(c->dueFirstReminderDays.get()) +
                             QStringLiteral(" Days"));
    dueChips_.at(1)->setText(QString::number(c->dueRepeatReminderDays.get()) +
                             QStringLiteral(" Days"));
    // Same order as orderRows_ was filled in.
    const std::array<bool, 3> stages{c->isOrderReceivedEnabled.get(),
                                     c->isOrderDispatchEnabled.get(),
                                     c->isOrderDeliveryEnabled.get()};
    for (int i = 0; i < orderRows_.size(); ++i) {
        orderRows_.at(i)
            ->findChild<QLabel*>(QString::fromLatin1(kRowText))
            ->setStyleSheet(themed(rowTextSheet(stages.at(i))));
        // Takes the first switch found in the row, which is right as long as a row has just one.
        orderRows_.at(i)->findChild<CustomSwitch*>()->setValue(stages.at(i));
    }
}

void WhatsAppSettingPage::presentStatuses(bool interactive) {
    WhatsAppSettingController* c = controller();
    const QStringList offered = c->availableStatuses.get();
    // The comparison covers the order too, so a reordered list is built again. Skipping the
    // rebuild otherwise keeps the row that was just clicked, and the keyboard focus on it, alive.
    if (offered != statusesBuiltFor_) {
        auto* column = static_cast<QVBoxLayout*>(statusBox_->layout());
        while (QLayoutItem* item = column->takeAt(0)) {
            // Deleting a layout item does not delete its widget, so both have to go. The widget is
            // deleted later because the refresh may have been started by a click in this very row,
            // whose handler is still running.
            if (QWidget* widget = item->widget())
                widget->deleteLater();
            delete item;
        }
        // The old rows exist until the event loop deletes them. Dropping the pointers now keeps
        // the loop below from styling them.
        statusRows_.clear();
        for (int i = 0; i < offered.size(); ++i) {
            const QString name = offered.at(i);
            if (i > 0)
                column->addWidget(divider());
            // The row has no value to pass, so it asks for the opposite of what the controller
            // holds at the click. The switch further down is live, unlike those of the day rows,
            // and sends the value it was given.
            auto* row = new ClickRow([c, name] {
                c->toggleIndividualStatus(name, !c->selectedStatuses.get().contains(name));
            });
            row->setObjectName(QStringLiteral("whatsAppStatusRow"));
            // Serves as the key as well: the loop below compares this name with the selected
            // statuses, so it must stay exactly the status text.
            row->setAccessibleName(name);
            auto* line = new QHBoxLayout(row);
            line->setContentsMargins(16, 8, 16, 8);
            line->setSpacing(10);
            auto* dotLabel = new QLabel();
            dotLabel->setObjectName(QString::fromLatin1(kRowIcon));
            const QColor colour = _getStatusColor(name);
            dotLabel->setPixmap(dot(colour));
            dotLabel->setProperty("dotColour", colour);
            line->addWidget(dotLabel);
            QLabel* text = textLabel(name, rowTextSheet(false));
            text->setObjectName(QString::fromLatin1(kRowText));
            line->addWidget(text, 1);
            auto* toggle = new CustomSwitch(
                false, [c, name](bool value) { c->toggleIndividualStatus(name, value); });
            toggle->setAccessibleName(name);
            line->addWidget(toggle);
            column->addWidget(row);
            statusRows_.append(row);
        }
        statusesBuiltFor_ = offered;
    }
    const QList<QString>& selected = c->selectedStatuses.get();
    for (QWidget* row : statusRows_) {
        const bool isOn = selected.contains(row->accessibleName());
        row->findChild<QLabel*>(QString::fromLatin1(kRowText))
            ->setStyleSheet(themed(rowTextSheet(isOn)));
        row->findChild<CustomSwitch*>()->setValue(isOn);
    }
    // Three things must come together: alerts on, no status chosen and an attempt to submit.
    // Switching the alerts on with nothing chosen is therefore no error yet, and choosing one
    // status clears it at once.
    const bool flagged = c->isMasterStatusAlertsEnabled.get() && selected.isEmpty() &&
                         FormValidationUX::submitAttempted().get();
    statusBanner_->setVisible(flagged);
    // The mark around the card also waits until the settings have loaded, when the user can act on
    // it.
    statusError_->setError(flagged && interactive);
    QLabel* tile = sections_.at(StatusAlert).tile;
    // The normal colour comes from the tile's own property and not from its present look, which
    // may still be that of the error.
    const QColor fill =
        flagged ? ThemeColors::fieldErrorFill() : tile->property("tile").value<QColor>();
    const QColor ink = flagged ? ThemeColors::fieldError() : tile->property("ink").value<QColor>();
    tile->setPixmap(tilePixmap(tile->property("icon").toString(), ink));
    tile->setStyleSheet(tileSheet(fill));
    tile->setProperty("isError", flagged);
}

// Works like presentStatuses(), for the day rows and the repeat row of one reminder. Rows are
// built only for a new list of days; the selection, the colours and the repeat are set on each
// call.
void WhatsAppSettingPage::presentReminder(Reminder reminder) {
    ReminderParts& parts = reminders_.at(reminder);
    const QStringList offered = offeredDays(reminder).get();
    // builtFor is kept per reminder, so new service days do not rebuild the PUC or insurance rows.
    if (offered != parts.builtFor) {
        for (QWidget* box : {parts.beforeBox.data(), parts.afterBox.data()}) {
            while (QLayoutItem* item = box->layout()->takeAt(0)) {
                if (QWidget* widget = item->widget())
                    widget->deleteLater();
                delete item;
            }
        }
        parts.before.clear();
        parts.after.clear();
        for (const QString& day : dayGroupKeys(offered, Before)) {
            QWidget* row = buildReminderDayRow(day, reminder);
            // The parent is the box that holds the row and its divider, so both are placed, and
            // later removed, as one item. The lists keep the row itself, where the key and the
            // labels are.
            parts.beforeBox->layout()->addWidget(row->parentWidget());
            parts.before.append(row);
        }
        for (const QString& day : dayGroupKeys(offered, After)) {
            QWidget* row = buildReminderDayRow(day, reminder);
            parts.afterBox->layout()->addWidget(row->parentWidget());
            parts.after.append(row);
        }
        parts.builtFor = offered;
    }
    const QList<QString>& selected = selectedDays(reminder).get();
    for (QWidget* row : parts.before + parts.after) {
        // The key is read from the property set when the row was built, so the visible text could
        // change without breaking the match.
        const bool isOn = selected.contains(row->property("dayKey").toString());
        auto* icon = row->findChild<QLabel*>(QString::fromLatin1(kRowIcon));
        icon->setPixmap(platform::ui::materialIconPixmap(QStringLiteral("schedule"), 18,
                                                         isOn ? detail::argb(Shades::green600)
                                                              : ThemeColors::subtleText()));
        row->findChild<QLabel*>(QString::fromLatin1(kRowText))
            ->setStyleSheet(themed(rowTextSheet(isOn)));
        row->findChild<CustomSwitch*>()->setValue(isOn);
    }
    const bool repeat = repeatOn(reminder).get();
    QWidget* row = parts.repeatRow;
    row->findChild<QLabel*>(QString::fromLatin1(kRowIcon))
        ->setPixmap(platform::ui::materialIconPixmap(QStringLiteral("history"), 18,
                                                     repeat ? detail::argb(Shades::green600)
                                                            : ThemeColors::subtleText()));
    row->findChild<QLabel*>(QString::fromLatin1(kRowText))
        ->setStyleSheet(themed(rowTextSheet(repeat)));
    row->findChild<CustomSwitch*>()->setValue(repeat);
    // The number of days has a meaning only while the repeat is on. The text is updated even when
    // hidden, so it is right as soon as the chip appears.
    parts.repeatChip->setVisible(repeat);
    parts.repeatChip->setText(QString::number(repeatDays(reminder).get()) +
                              QStringLiteral(" Days"));
}

void WhatsAppSettingPage::openSection(Section section, bool open) {
    SectionParts& parts = sections_.at(section);
    QWidget* body = parts.body;
    // refresh() calls this for each section on any change. Without the second test a slide would
    // start over whenever something else on the page changed.
    if (body == nullptr || parts.open == open)
        return;
    // Set before the slide and not after it, so that a refresh in the meantime finds the new state
    // and leaves the running animation alone.
    parts.open = open;
    // Only a change the user makes slides; what a load sets shows at once, rows included.
    if (!isVisible() || controller()->isLoading.get()) {
        body->setVisible(open);
        // Lifts any height limit an earlier slide has set, which would otherwise cut off the body
        // now shown at once.
        body->setMaximumHeight(QWIDGETSIZE_MAX);
        return;
    }
    // The body is the parent of the animation, so one that is still running goes away with it.
    auto* animation = new QPropertyAnimation(body, "maximumHeight", body);
    animation->setDuration(kExpandMs);
    animation->setEasingCurve(QEasingCurve::InOutQuad);
    if (open) {
        // The limit goes to 0 before the body becomes visible; the other way round it could flash
        // up at full height for a moment.
        body->setMaximumHeight(0);
        body->setVisible(true);
        // Has the layout work out its sizes now. The size hint read just below may otherwise be
        // out of date, as the body was hidden until this point.
        body->layout()->activate();
        animation->setStartValue(0);
        // The slide ends at the height the body needs, say 180, and the limit is lifted only when
        // it is done. Going straight for QWIDGETSIZE_MAX would pass 180 almost at once and show no
        // movement; staying at 180 would cut off rows added later.
        animation->setEndValue(body->sizeHint().height());
        connect(animation, &QPropertyAnimation::finished, body,
                [body] { body->setMaximumHeight(QWIDGETSIZE_MAX); });
    } else {
        // Starts from the height at this moment, so closing a body that has opened to 90 of 180
        // pixels goes on from 90 and does not jump.
        animation->setStartValue(body->height());
        animation->setEndValue(0);
        connect(animation, &QPropertyAnimation::finished, body, [this, section, body] {
            // The section may have been opened again while it was closing. The state is looked up
            // at the end of the slide, so a body that is wanted again is not hidden.
            if (!sections_.at(section).open)
                body->setVisible(false);
            body->setMaximumHeight(QWIDGETSIZE_MAX);
        });
    }
    // The animation deletes itself when it ends, so no member has to keep track of it.
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace corvane

#include "corvane/screens/whatsapp/campaigns/whatsapp_campaign_card.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "platform/ui/material_icon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

QString colourOf(QRgb shade) {
    return QColor::fromRgba(shade).name(QColor::HexArgb);
}

// A rounded pill of `text` in `ink` on `fill`.
QLabel* pill(const QString& text, QRgb ink, QRgb fill, const QString& name) {
    auto* label = new QLabel(text);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(
        QStringLiteral("QLabel { color: %1; background: %2; border-radius: 10px; padding: 3px 10px;"
                       " font-size: 11px; font-weight: 700; }")
            .arg(colourOf(ink), colourOf(fill)));
    label->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return label;
}

QLabel* plain(const QString& text, const QString& sheet, const QString& name) {
    auto* label = new QLabel(text);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(themed(sheet));
    return label;
}

QToolButton* actionButton(const QString& icon, const QColor& colour, const QString& name,
                          const QString& objectName) {
    auto* button = new QToolButton();
    button->setObjectName(objectName);
    button->setAccessibleName(name);
    button->setToolTip(name);
    button->setCursor(Qt::PointingHandCursor);
    button->setAutoRaise(true);
    button->setIcon(QIcon(platform::ui::materialIconPixmap(icon, 20, colour)));
    button->setIconSize(QSize(20, 20));
    button->setFixedSize(36, 36);
    button->setStyleSheet(themed(
        QStringLiteral("QToolButton { background: @quietFill; border: none; border-radius: 18px; }"
                       "QToolButton:hover { background: @iconHover; }")));
    return button;
}

// An icon beside a text.
QWidget* iconLine(const QString& icon, const QString& text, const QString& name) {
    auto* line = new QWidget();
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addStretch(1);
    row->addWidget(platform::ui::makeMaterialIcon(icon, 14, ThemeColors::mutedText()));
    row->addWidget(plain(text, QStringLiteral("color: @headingText; font-size: 12px;"), name));
    return line;
}

} // namespace

WhatsAppCampaignCard::WhatsAppCampaignCard(const WhatsAppCampaignData& row,
                                           WhatsAppCampaignController* controller,
                                           std::function<void()> onReport,
                                           std::function<void()> onToggle, QWidget* parent)
    : QFrame(parent)
    , text_(CampaignCardText::of(row))
    , id_(row.id)
    , controller_(controller) {
    setObjectName(QStringLiteral("whatsAppCampaignCard"));
    setAccessibleName(text_.title);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(themed(QStringLiteral("QFrame#whatsAppCampaignCard { background: @surface; "
                                        "border: 1px solid @line; border-radius: 14px; }")));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 12, 14, 10);
    column->setSpacing(10);

    auto* top = new QHBoxLayout();
    top->setSpacing(8);
    auto* title = plain(text_.title,
                        QStringLiteral("color: @headingText; font-size: 15px; font-weight: 700;"),
                        QStringLiteral("campaignTitle"));
    title->setWordWrap(true);
    top->addWidget(title, 1, Qt::AlignTop);
    switch (text_.badge) {
    case CampaignCardText::Badge::completed:
        top->addWidget(pill(text_.badgeText, Shades::emerald600, Shades::emerald100,
                            QStringLiteral("campaignBadge")),
                       0, Qt::AlignTop);
        break;
    case CampaignCardText::Badge::pending:
        top->addWidget(pill(text_.badgeText, Shades::amber600, Shades::amber100,
                            QStringLiteral("campaignBadge")),
                       0, Qt::AlignTop);
        break;
    case CampaignCardText::Badge::other:
        top->addWidget(pill(text_.badgeText, Shades::blue600, Shades::blue100,
                            QStringLiteral("campaignBadge")),
                       0, Qt::AlignTop);
        break;
    }
    column->addLayout(top);

    auto* middle = new QHBoxLayout();
    auto* left = new QVBoxLayout();
    left->setSpacing(6);
    left->addWidget(plain(text_.customerTypeLabel,
                          QStringLiteral("color: @secondaryText; font-size: 13px;"),
                          QStringLiteral("campaignCustomerType")));
    auto* tag = pill(text_.scheduleLabel, Shades::blue700, Shades::blue50,
                     QStringLiteral("campaignSchedule"));
    left->addWidget(tag, 0, Qt::AlignLeft);
    middle->addLayout(left, 1);
    auto* right = new QVBoxLayout();
    right->setSpacing(6);
    right->addWidget(
        iconLine(QStringLiteral("calendar_today"), text_.date, QStringLiteral("campaignDate")));
    auto* clock =
        iconLine(QStringLiteral("access_time"), text_.time, QStringLiteral("campaignTime"));
    // No time without a date: the clock line stays empty. It is only ever hidden here: made
    // visible before it has a parent, it would open as a window of its own.
    if (text_.time.isEmpty())
        clock->hide();
    right->addWidget(clock);
    right->addStretch(1);
    middle->addLayout(right);
    column->addLayout(middle);

    auto* actions = new QHBoxLayout();
    actions->setSpacing(8);
    actions->addStretch(1);
    report_ = actionButton(QStringLiteral("bar_chart"), QColor::fromRgba(Shades::blue600),
                           QStringLiteral("Report"), QStringLiteral("campaignReport"));
    connect(report_, &QToolButton::clicked, this, [onReport] {
        if (onReport)
            onReport();
    });
    actions->addWidget(report_);
    // The pause or start control follows the one mapping the request uses; a campaign without
    // status or id has none.
    const std::optional<CampaignToggle> toggle =
        id_ ? WhatsAppCampaignController::campaignToggle(row.status) : std::nullopt;
    if (toggle) {
        const QColor tone = toggle->tone == CampaignToggle::Tone::green
                                ? QColor::fromRgba(Shades::emerald600)
                                : QColor::fromRgba(Shades::orange600);
        toggle_ = actionButton(toggle->icon, tone, toggle->verb, QStringLiteral("campaignToggle"));
        connect(toggle_, &QToolButton::clicked, this, [onToggle] {
            if (onToggle)
                onToggle();
        });
        actions->addWidget(toggle_);
    }
    column->addLayout(actions);

    veil_ = new QWidget(this);
    veil_->setObjectName(QStringLiteral("campaignBusyVeil"));
    veil_->setAttribute(Qt::WA_StyledBackground, true);
    veil_->setStyleSheet(themed(
        QStringLiteral("#campaignBusyVeil { background: @disabledFill; border-radius: 14px; }")));
    auto* veilLayout = new QVBoxLayout(veil_);
    veilLayout->addWidget(new ScrollToLoadSpinner(false, 0, 20), 0, Qt::AlignCenter);
    veil_->hide();

    if (controller_) {
        watches_.push_back(controller_->isStatusUpdating.listen([this](bool) { updateBusy(); }));
        watches_.push_back(
            controller_->updatingCampaignId.listen([this](const auto&) { updateBusy(); }));
    }
    updateBusy();
}

WhatsAppCampaignCard::~WhatsAppCampaignCard() {
    watches_.clear();
}

bool WhatsAppCampaignCard::isBusy() const {
    return controller_ && id_ && controller_->isStatusUpdating.get() &&
           controller_->updatingCampaignId.get() == id_;
}

void WhatsAppCampaignCard::updateBusy() {
    const bool busy = isBusy();
    veil_->setVisible(busy);
    if (busy) {
        veil_->setGeometry(rect());
        veil_->raise();
    }
}

int WhatsAppCampaignCard::heightForWidth(int width) const {
    if (!layout())
        return QFrame::heightForWidth(width);
    // Without a wrapping text the height does not follow the width.
    return layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                         : layout()->totalSizeHint().height();
}

void WhatsAppCampaignCard::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    veil_->setGeometry(rect());
}

} // namespace corvane

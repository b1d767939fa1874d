#include "corvane/widget/screen/amc/widgets/amc_subscription_card.h"

#include "corvane/utils/app_theme.h"
#include "corvane/utils/theme_colors.h"
#include "platform/ui/material_icon.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane::amc {

namespace {

QLabel* label(const QString& text, const char* name, const QString& style) {
    auto* made = new QLabel(text);
    made->setObjectName(QString::fromLatin1(name));
    made->setTextFormat(Qt::PlainText);
    made->setStyleSheet(themed(style + QStringLiteral(" background: transparent; border: none;")));
    return made;
}

} // namespace

QString AmcSubscriptionCard::daysText(const std::optional<qint64>& days) {
    const qint64 left = days.value_or(0);
    if (left > 0)
        return QString::number(left) + QStringLiteral(" days left");
    if (left == 0)
        return QStringLiteral("Expires today");
    return QStringLiteral("Expired");
}

QString AmcSubscriptionCard::statusText(const std::optional<QString>& status) {
    const QString text = status.value_or(QStringLiteral("Unknown"));
    if (text.isEmpty())
        return text;
    return text.left(1).toUpper() + text.mid(1).toLower();
}

QString AmcSubscriptionCard::statusRole(const std::optional<QString>& status) {
    const QString key = status.value_or(QString()).toLower();
    if (key == QLatin1String("active"))
        return QStringLiteral("@materialGreen700");
    if (key == QLatin1String("inactive") || key == QLatin1String("expired"))
        return QStringLiteral("@fieldError");
    if (key == QLatin1String("draft") || key == QLatin1String("pending"))
        return QStringLiteral("@materialOrange700");
    return QStringLiteral("@mutedText");
}

AmcSubscriptionCard::AmcSubscriptionCard(AmcSubscriptionListPackages subscription,
                                         PriceFormat formatPrice, std::function<void()> onTap,
                                         std::function<void()> onViewInvoice, QWidget* parent)
    : QFrame(parent)
    , subscription_(std::move(subscription))
    , onTap_(std::move(onTap)) {
    setObjectName(QStringLiteral("amcSubscriptionCard"));
    setAccessibleName(subscription_.planName.value_or(QStringLiteral("Unnamed Package")));
    setFocusPolicy(Qt::StrongFocus);
    setStyleSheet(AppTheme::cardSheet(QStringLiteral("QFrame#amcSubscriptionCard"),
                                      CardLook().withFocusOutline(ThemeColors::accent())));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(6);

    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->setSpacing(2);
    QLabel* name = label(subscription_.planName.value_or(QStringLiteral("Unnamed Package")),
                         "amcSubscriptionPlan",
                         QStringLiteral("font-size: 15px; font-weight: 700; color: @grey900;"));
    name->setWordWrap(true);
    left->addWidget(name);
    const QList<AmcSubscriptionListServices> services =
        subscription_.services.value_or(QList<AmcSubscriptionListServices>());
    left->addWidget(label(QString::number(services.size()) + QStringLiteral(" Services"),
                          "amcSubscriptionServiceCount",
                          QStringLiteral("font-size: 12px; color: @grey600;")));
    const QString customer = subscription_.customerName.value_or(QString());
    const QString who = !customer.isEmpty() ? customer : subscription_.shopName.value_or(QString());
    if (!who.isEmpty())
        left->addWidget(
            label(who, "amcSubscriptionWho", QStringLiteral("font-size: 12px; color: @grey700;")));
    const qint64 days = subscription_.daysRemaining.value_or(0);
    left->addWidget(label(
        daysText(subscription_.daysRemaining), "amcSubscriptionDays",
        QStringLiteral("font-size: 12px; font-weight: 600; color: %1;")
            .arg(days > 0 ? QStringLiteral("@materialGreen700") : QStringLiteral("@fieldError"))));
    top->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    right->setSpacing(4);
    right->addWidget(label(QStringLiteral("₹") +
                               (formatPrice ? formatPrice(subscription_.amount.value_or(0))
                                            : QString::number(subscription_.amount.value_or(0))),
                           "amcSubscriptionPrice",
                           QStringLiteral("font-size: 16px; font-weight: 700; color: @accent;")),
                     0, Qt::AlignRight);
    const QString role = statusRole(subscription_.status);
    right->addWidget(label(statusText(subscription_.status), "amcSubscriptionStatus",
                           QStringLiteral("font-size: 11px; font-weight: 600; color: %1; "
                                          "border: 1px solid %1; border-radius: 8px; "
                                          "padding: 1px 8px;")
                               .arg(role)),
                     0, Qt::AlignRight);
    if (subscription_.invoiceUrl.has_value()) {
        invoiceButton_ = new QPushButton;
        invoiceButton_->setObjectName(QStringLiteral("amcSubscriptionInvoice"));
        invoiceButton_->setAccessibleName(QStringLiteral("View invoice PDF"));
        invoiceButton_->setToolTip(QStringLiteral("Invoice PDF"));
        invoiceButton_->setCursor(Qt::PointingHandCursor);
        invoiceButton_->setIcon(QIcon(platform::ui::materialIconPixmap(
            QStringLiteral("picture_as_pdf"), 18, ThemeColors::danger())));
        invoiceButton_->setFixedSize(32, 32);
        invoiceButton_->setStyleSheet(themed(QStringLiteral(
            "QPushButton { border: 1px solid @line; border-radius: 16px; background: "
            "@surface; }")));
        connect(invoiceButton_, &QPushButton::clicked, this, [onViewInvoice] {
            if (onViewInvoice)
                onViewInvoice();
        });
        right->addWidget(invoiceButton_, 0, Qt::AlignRight);
    }
    top->addLayout(right);
    column->addLayout(top);

    if (!services.isEmpty()) {
        details_ = new QWidget(this);
        details_->setObjectName(QStringLiteral("amcSubscriptionDetails"));
        auto* lines = new QVBoxLayout(details_);
        lines->setContentsMargins(8, 6, 8, 6);
        lines->setSpacing(2);
        lines->addWidget(
            label(QStringLiteral("Services Included in Package:"), "amcSubscriptionDetailsTitle",
                  QStringLiteral("font-size: 12px; font-weight: 600; color: @grey800;")));
        for (const AmcSubscriptionListServices& service : services) {
            auto* line = new QHBoxLayout;
            line->addWidget(
                label(QStringLiteral("• ") + service.serviceName.value_or(QStringLiteral("N/A")) +
                          QStringLiteral(" (x") +
                          QString::number(service.totalQuantity.value_or(0)) + QLatin1Char(')'),
                      "amcSubscriptionServiceLine",
                      QStringLiteral("font-size: 12px; color: @grey700;")),
                1);
            const qint64 remaining = service.remainingQuantity.value_or(0);
            line->addWidget(label(QString::number(remaining) + QStringLiteral(" left"),
                                  "amcSubscriptionServiceLeft",
                                  QStringLiteral("font-size: 12px; font-weight: 600; color: %1;")
                                      .arg(remaining < 1 ? QStringLiteral("@fieldError")
                                                         : QStringLiteral("@materialGreen700"))));
            lines->addLayout(line);
        }
        details_->setVisible(false);
        column->addWidget(details_);
        detailsButton_ = new QPushButton(QStringLiteral("View Details"), this);
        detailsButton_->setObjectName(QStringLiteral("amcSubscriptionDetailsToggle"));
        detailsButton_->setFlat(true);
        detailsButton_->setCursor(Qt::PointingHandCursor);
        connect(detailsButton_, &QPushButton::clicked, this, [this] { setExpanded(!expanded_); });
        column->addWidget(detailsButton_);
    }
}

AmcSubscriptionCard::~AmcSubscriptionCard() = default;

void AmcSubscriptionCard::setExpanded(bool expanded) {
    if (!details_)
        return;
    expanded_ = expanded;
    details_->setVisible(expanded);
    detailsButton_->setText(expanded ? QStringLiteral("Hide Details")
                                     : QStringLiteral("View Details"));
}

void AmcSubscriptionCard::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        event->accept();
        if (onTap_)
            onTap_();
        return;
    }
    QFrame::mouseReleaseEvent(event);
}

void AmcSubscriptionCard::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
        !event->isAutoRepeat()) {
        event->accept();
        if (onTap_)
            onTap_();
        return;
    }
    QFrame::keyPressEvent(event);
}

} // namespace corvane::amc

/*
 * Shows one sold subscription as a card, built once in the constructor from its record, with a
 * fallback for each optional field it shows. Static helpers turn the days and status into wording
 * and a colour role, and roleColor resolves the role to a real colour. The card's box, the status
 * badge and the invoice button are painted by hand instead of through style sheets. A click or an
 * activating key on the card calls onTap_, while the invoice and details buttons have handlers of
 * their own; the details button shows or hides the service list through setExpanded.
 */
#include "corvane/widget/screen/amc/widgets/amc_subscription_card.h"

#include "corvane/utils/theme_colors.h"
#include "corvane/widget/whole_label.h"
#include "platform/ui/material_icon.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane::amc {

namespace {

// The colour of a role or shade name written "@name".
QColor roleColor(const QString& role) {
    // Drops the first character without checking it, so "@grey900" is looked up as "grey900" and a
    // role passed without its "@" would lose a letter. An unknown name falls back to the normal
    // text colour.
    return ThemeColors::byName(QStringView(role).mid(1)).value_or(ThemeColors::text());
}

// A text of the card in its size, weight and colour role, set on the label itself: a style
// sheet per label is worked out again for every card the report builds as it scrolls.
QLabel* label(const QString& text, const char* name, int pixelSize, int weight,
              const QString& role) {
    auto* made = new WholeLabel(text);
    made->setObjectName(QString::fromLatin1(name));
    // Plan, customer and service names come from data; plain text shows any markup in them as
    // written.
    made->setTextFormat(Qt::PlainText);
    QFont font = made->font();
    font.setPixelSize(pixelSize);
    // Weights are on Qt's scale of 100 to 900: 400 is normal, 600 demi-bold and 700 bold.
    font.setWeight(static_cast<QFont::Weight>(weight));
    made->setFont(font);
    QPalette palette = made->palette();
    // QLabel draws its text in the WindowText role, so setting that one is enough.
    palette.setColor(QPalette::WindowText, roleColor(role));
    made->setPalette(palette);
    return made;
}

// The status badge: its text in a rounded outline of its colour (1 px, radius 8, 1 px above and
// below the text and 8 px beside it), painted. The room around the text is kept here rather
// than as the label's contents margins, which a style sheet of an ancestor resets when it
// polishes the label.
class StatusBadge final : public QLabel {
public:
    using QLabel::QLabel;

    // Both hints grow by the same padding, 18 px across and 4 px down: a text of 40 x 14 asks for
    // 58 x 18. Without this the layout would give the badge room for its text alone and paintEvent
    // would cut into it.
    [[nodiscard]] QSize sizeHint() const override { return QLabel::sizeHint() + padded(); }
    [[nodiscard]] QSize minimumSizeHint() const override {
        return QLabel::minimumSizeHint() + padded();
    }

protected:
    // Replaces QLabel's own painting, so the text, font and colour are read back from the label's
    // properties. The one ink colour serves both outline and text.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QColor ink = palette().color(QPalette::WindowText);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(ink, 1));
        painter.setBrush(Qt::NoBrush);
        // A 1 px pen is centred on its path; moving the path in by half a pixel keeps the whole
        // stroke inside the widget.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setFont(font());
        // Takes off the same padding the size hints added, so a badge 58 px wide leaves 40 px for
        // its text.
        painter.drawText(contentsRect().marginsRemoved(kPadding), Qt::AlignCenter, text());
    }

private:
    // 9 is the 1 px outline plus 8 px beside the text, 2 is the outline plus 1 px above or below
    // it. The hints and the painting both use this value and must go on sharing it.
    static constexpr QMargins kPadding{9, 2, 9, 2}; // the outline and the room inside it
    [[nodiscard]] static QSize padded() {
        return {kPadding.left() + kPadding.right(), kPadding.top() + kPadding.bottom()};
    }
};

// The round invoice button: the surface with a hairline ring and the icon in the middle,
// painted.
class InvoiceButton final : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(ThemeColors::line(), 1));
        painter.setBrush(ThemeColors::surface());
        painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        const QSize side = iconSize();
        // Centres the icon by halving the spare room: a 16 px icon in the 32 px button starts at
        // (32 - 16) / 2 = 8.
        const QRect at(QPoint((width() - side.width()) / 2, (height() - side.height()) / 2), side);
        icon().paint(&painter, at);
    }
};

// The card's box (the surface, a hairline outline, radius 12; a 2 px accent outline under
// keyboard focus) is painted by the card; the layout keeps 1 px inside the outline.
constexpr int kRadius = 12;

} // namespace

// A missing count is treated as 0. So 5 gives "5 days left", 0 or no value gives "Expires today",
// and -3 gives "Expired".
QString AmcSubscriptionCard::daysText(const std::optional<qint64>& days) {
    const qint64 left = days.value_or(0);
    if (left > 0)
        return QString::number(left) + QStringLiteral(" days left");
    if (left == 0)
        return QStringLiteral("Expires today");
    return QStringLiteral("Expired");
}

// Evens out the case for display: "ACTIVE" and "active" both become "Active". A missing status
// reads "Unknown", while an empty one stays empty.
QString AmcSubscriptionCard::statusText(const std::optional<QString>& status) {
    const QString text = status.value_or(QStringLiteral("Unknown"));
    if (text.isEmpty())
        return text;
    return text.left(1).toUpper() + text.mid(1).toLower();
}

// Compares in lower case, so "Expired" and "EXPIRED" get the same colour. A missing status or one
// not listed here takes the muted colour.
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

// The record is moved into subscription_, so the body must read the member and not the parameter.
// formatPrice is used during construction and not stored; onViewInvoice lives on as a copy in the
// button's click handler.
AmcSubscriptionCard::AmcSubscriptionCard(AmcSubscriptionListPackages subscription,
                                         PriceFormat formatPrice, std::function<void()> onTap,
                                         std::function<void()> onViewInvoice, QWidget* parent)
    : QFrame(parent)
    , subscription_(std::move(subscription))
    , onTap_(std::move(onTap)) {
    setObjectName(QStringLiteral("amcSubscriptionCard"));
    setAccessibleName(subscription_.planName.value_or(QStringLiteral("Unnamed Package")));
    // Lets the card take focus by Tab as well as by click; without it keyPressEvent would get no
    // keys and the focus outline would not show.
    setFocusPolicy(Qt::StrongFocus);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(15, 13, 15, 13);
    column->setSpacing(6);

    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->setSpacing(2);
    QLabel* name = label(subscription_.planName.value_or(QStringLiteral("Unnamed Package")),
                         "amcSubscriptionPlan", 15, 700, QStringLiteral("@grey900"));
    name->setWordWrap(true);
    left->addWidget(name);
    // A missing list is treated as an empty one: the card then says "0 Services" and gets neither
    // the details block nor its button.
    const QList<AmcSubscriptionListServices> services =
        subscription_.services.value_or(QList<AmcSubscriptionListServices>());
    left->addWidget(label(QString::number(services.size()) + QStringLiteral(" Services"),
                          "amcSubscriptionServiceCount", 12, 400, QStringLiteral("@grey600")));
    const QString customer = subscription_.customerName.value_or(QString());
    // Prefers the customer's name, then the shop's; if both are missing or empty the line is left
    // out instead of leaving a gap.
    const QString who = !customer.isEmpty() ? customer : subscription_.shopName.value_or(QString());
    if (!who.isEmpty())
        left->addWidget(label(who, "amcSubscriptionWho", 12, 400, QStringLiteral("@grey700")));
    // Uses the same default as daysText so wording and colour agree: 1 or more is green, while
    // "Expires today" and "Expired" are both in the error colour.
    const qint64 days = subscription_.daysRemaining.value_or(0);
    left->addWidget(
        label(daysText(subscription_.daysRemaining), "amcSubscriptionDays", 12, 600,
              days > 0 ? QStringLiteral("@materialGreen700") : QStringLiteral("@fieldError")));
    // The stretch gives spare width to this column, so long names have room and the price column
    // keeps to its own width.
    top->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    right->setSpacing(4);
    // An empty formatPrice is allowed; the amount is then written as a bare number. A missing
    // amount counts as 0.
    right->addWidget(label(QStringLiteral("₹") +
                               (formatPrice ? formatPrice(subscription_.amount.value_or(0))
                                            : QString::number(subscription_.amount.value_or(0))),
                           "amcSubscriptionPrice", 16, 700, QStringLiteral("@accent")),
                     0, Qt::AlignRight);
    const QString role = statusRole(subscription_.status);
    auto* status = new StatusBadge(statusText(subscription_.status));
    status->setObjectName(QStringLiteral("amcSubscriptionStatus"));
    status->setTextFormat(Qt::PlainText);
    // The badge is a class of its own and not made by label(), so its font and colour are set here
    // in the same way.
    QFont statusFont = status->font();
    statusFont.setPixelSize(11);
    statusFont.setWeight(QFont::DemiBold);
    status->setFont(statusFont);
    QPalette statusPalette = status->palette();
    statusPalette.setColor(QPalette::WindowText, roleColor(role));
    status->setPalette(statusPalette);
    // The fixed height holds the badge to its hint, so its outline stays close around the text.
    status->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    right->addWidget(status, 0, Qt::AlignRight);
    if (subscription_.invoiceUrl.has_value()) {
        invoiceButton_ = new InvoiceButton;
        invoiceButton_->setObjectName(QStringLiteral("amcSubscriptionInvoice"));
        invoiceButton_->setAccessibleName(QStringLiteral("View invoice PDF"));
        invoiceButton_->setToolTip(QStringLiteral("Invoice PDF"));
        invoiceButton_->setCursor(Qt::PointingHandCursor);
        invoiceButton_->setIcon(QIcon(platform::ui::materialIconPixmap(
            QStringLiteral("picture_as_pdf"), 18, ThemeColors::danger())));
        invoiceButton_->setFixedSize(32, 32);
        // The button takes the click itself, so opening the invoice does not also set off the
        // card's onTap_. An empty callback does nothing.
        connect(invoiceButton_, &QPushButton::clicked, this, [onViewInvoice] {
            if (onViewInvoice)
                onViewInvoice();
        });
        right->addWidget(invoiceButton_, 0, Qt::AlignRight);
    }
    right->addStretch(1); // the price and the badge keep to the top of a taller card
    top->addLayout(right);
    column->addLayout(top);

    // The details block and its toggle button are created together or not at all; setExpanded
    // tests the first and relies on the second.
    if (!services.isEmpty()) {
        details_ = new QWidget(this);
        details_->setObjectName(QStringLiteral("amcSubscriptionDetails"));
        auto* lines = new QVBoxLayout(details_);
        lines->setContentsMargins(8, 6, 8, 6);
        lines->setSpacing(2);
        lines->addWidget(label(QStringLiteral("Services Included in Package:"),
                               "amcSubscriptionDetailsTitle", 12, 600, QStringLiteral("@grey800")));
        for (const AmcSubscriptionListServices& service : services) {
            auto* line = new QHBoxLayout;
            // Shows the total bought: a service "Cleaning" with a quantity of 3 reads "• Cleaning
            // (x3)". The stretch pushes the remaining count to the right edge.
            line->addWidget(
                label(QStringLiteral("• ") + service.serviceName.value_or(QStringLiteral("N/A")) +
                          QStringLiteral(" (x") +
                          QString::number(service.totalQuantity.value_or(0)) + QLatin1Char(')'),
                      "amcSubscriptionServiceLine", 12, 400, QStringLiteral("@grey700")),
                1);
            // A missing count reads as "0 left" in the error colour; from 1 upwards it is green.
            const qint64 remaining = service.remainingQuantity.value_or(0);
            line->addWidget(label(QString::number(remaining) + QStringLiteral(" left"),
                                  "amcSubscriptionServiceLeft", 12, 600,
                                  remaining < 1 ? QStringLiteral("@fieldError")
                                                : QStringLiteral("@materialGreen700")));
            lines->addLayout(line);
        }
        // The card starts folded. A layout gives no room to a hidden widget, so the card stays
        // short until the details are shown.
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

void AmcSubscriptionCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool focused = hasFocus();
    // Half the pen width is taken off the rectangle and the radius, so the outline's outer edge
    // stays put when focus changes its width. With focus: pen 2, inset 1, path radius 11. Without:
    // pen 1, inset 0.5, path radius 11.5. Both come to 12 at the outer edge.
    const qreal pen = focused ? 2 : 1;
    const qreal inset = pen / 2;
    painter.setPen(QPen(focused ? ThemeColors::accent() : ThemeColors::line(), pen));
    painter.setBrush(ThemeColors::surface());
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), kRadius - inset,
                            kRadius - inset);
}

void AmcSubscriptionCard::focusInEvent(QFocusEvent* event) {
    QFrame::focusInEvent(event);
    // paintEvent picks the outline by hasFocus(), so gaining focus has to lead to a repaint;
    // losing it does the same below.
    update();
}

void AmcSubscriptionCard::focusOutEvent(QFocusEvent* event) {
    QFrame::focusOutEvent(event);
    update();
}

// Does nothing on a card without services, where expanded_ also stays as it was. Otherwise the
// flag, the block and the caption change together, so the next click on the toggle reads the right
// state.
void AmcSubscriptionCard::setExpanded(bool expanded) {
    if (!details_)
        return;
    expanded_ = expanded;
    details_->setVisible(expanded);
    detailsButton_->setText(expanded ? QStringLiteral("Hide Details")
                                     : QStringLiteral("View Details"));
}

void AmcSubscriptionCard::mouseReleaseEvent(QMouseEvent* event) {
    // The tap counts on release and only inside the card, so a press can be called off by dragging
    // out before letting go. Other buttons go to the base class.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        event->accept();
        if (onTap_)
            onTap_();
        return;
    }
    QFrame::mouseReleaseEvent(event);
}

void AmcSubscriptionCard::keyPressEvent(QKeyEvent* event) {
    // Gives the keyboard the same action as a click. Repeats from a held key are left out, so
    // holding Enter calls onTap_ once and not over and over.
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

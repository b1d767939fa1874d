/*
 * Asks the user which WhatsApp app to use and hands the chosen identifier back to an awaiting
 * caller. showWhatsAppSelectionDialog gives a builder to AppDialogHelper and awaits the value the
 * dialog closes with. The constructor stacks the badge, texts, app rows and the cancel button, and
 * buildRow adds a focus stop to rows_ for each row. A click or key on a row ends in pick, which
 * closes the enclosing overlay with the identifier, while cancelling closes it without one. The
 * key and show handlers steer focus through rows_, so its order must match the order on screen.
 */
#include "corvane/utils/helper/whatsapp_business_dialog.h"
#include "corvane/utils/app_theme.h"

#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/keyboard_focus_helper.h"
#include "corvane/utils/theme_colors.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/overlay_host.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

const QColor kGreen = detail::argb(Shades::whatsAppGreen);
const QColor kBlue = detail::argb(Shades::materialBlue600);

// The tile of an app to choose: grey, darker under the pointer.
CardLook rowTileLook() {
    return CardLook()
        .withFill(AppColors::grey50)
        .withOutline(AppColors::grey300)
        .withHoverFill(QColor::fromRgba(Shades::neutralTone94));
}

// Works on its own copy, so the caller's colour stays at full strength for the icon drawn on top
// of the tint.
QColor tinted(QColor color) {
    color.setAlphaF(0.1F);
    return color;
}

// Alpha is written as an integer from 0 to 255, like the other channels, not as a fraction.
QString rgba(const QColor& color) {
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alpha());
}

// A round badge of `size` with a chat icon of `iconSize` in `color`, tinted at 10 %.
QWidget* badge(const QString& icon, int size, int iconSize, const QColor& color, QWidget* parent) {
    auto* circle = new QFrame(parent);
    circle->setFixedSize(size, size);
    // Half the side as corner radius turns the square into a circle: 64 gives 32, 40 gives 20.
    circle->setStyleSheet(QStringLiteral("background: %1; border-radius: %2px; border: none;")
                              .arg(rgba(tinted(color)))
                              .arg(size / 2));
    auto* layout = new QVBoxLayout(circle);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(platform::ui::makeMaterialIcon(icon, iconSize, color, circle), 0,
                      Qt::AlignCenter);
    return circle;
}

} // namespace

QCoro::Task<std::optional<QString>>
WhatsAppBusinessDialog::showWhatsAppSelectionDialog(QWidget* context, QStringList apps) {
    // The list is captured by copy, so the builder holds its own identifiers and needs nothing
    // from this coroutine's frame.
    AppDialogHelper::ContentBuilder builder = [apps]() -> QWidget* {
        return new WhatsAppBusinessDialog(apps);
    };
    QCoro::Task<QVariant> showing = AppDialogHelper::showDialog(context, std::move(builder), true);
    const QVariant chosen = co_await std::move(showing);
    // An empty identifier counts as a dismissal too, so a caller that gets a value has a non-empty
    // one.
    if (chosen.isNull() || chosen.toString().isEmpty())
        co_return std::nullopt;
    std::optional<QString> appId = chosen.toString();
    co_return appId;
}

QString WhatsAppBusinessDialog::labelFor(const QString& appId) {
    return appId == QLatin1String("whatsapp") ? QStringLiteral("WhatsApp")
                                              : QStringLiteral("WhatsApp Business");
}

WhatsAppBusinessDialog::WhatsAppBusinessDialog(const QStringList& apps, QWidget* parent)
    : QFrame(parent) {
    // The panel style below selects by this object name; change one without the other and the
    // dialog loses its panel look.
    setObjectName(QStringLiteral("whatsAppSelectionDialog"));
    setFixedWidth(360);
    setStyleSheet(AppTheme::panelSheet(QStringLiteral("#whatsAppSelectionDialog"),
                                       AppTheme::Panel::Dialog, 20));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    // With the layout's own spacing at zero, the explicit addSpacing calls alone set the gaps
    // between items.
    column->setSpacing(0);

    column->addWidget(badge(QStringLiteral("chat_bubble_outline"), 64, 32, kGreen, this), 0,
                      Qt::AlignHCenter);
    column->addSpacing(16);
    auto* title = new QLabel(QStringLiteral("Choose WhatsApp App"), this);
    title->setObjectName(QStringLiteral("whatsAppDialogTitle"));
    QFont titleFont = title->font();
    titleFont.setPixelSize(20);
    titleFont.setWeight(QFont::DemiBold);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    column->addSpacing(8);
    auto* subtitle = new QLabel(QStringLiteral("Select which WhatsApp app you want to use"), this);
    subtitle->setObjectName(QStringLiteral("whatsAppDialogSubtitle"));
    QFont subtitleFont = subtitle->font();
    subtitleFont.setPixelSize(14);
    subtitle->setFont(subtitleFont);
    subtitle->setStyleSheet(themed(QStringLiteral("color: @grey600;")));
    subtitle->setAlignment(Qt::AlignCenter);
    subtitle->setWordWrap(true);
    column->addWidget(subtitle);
    column->addSpacing(24);

    // The gap goes before each row but the first, so two apps get one gap of 12. Rows are built in
    // list order, which keeps rows_ in step with the screen.
    for (int i = 0; i < apps.size(); ++i) {
        if (i > 0)
            column->addSpacing(12);
        column->addWidget(buildRow(apps.at(i)));
    }

    column->addSpacing(16);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("whatsAppDialogCancel"));
    cancel->setFlat(true);
    cancel->setCursor(Qt::PointingHandCursor);
    cancel->setStyleSheet(themed(QStringLiteral("QPushButton { border: none; color: @grey700; "
                                                "padding: 8px 16px; }"
                                                "QPushButton:hover, QPushButton:focus { "
                                                "background: @grey100; border-radius: 8px; }")));
    connect(cancel, &QPushButton::clicked, this,
            [this] { platform::ui::OverlayHost::closeEnclosing(this); });
    column->addWidget(cancel, 0, Qt::AlignHCenter);
}

// Returns the focus stop that wraps the tile, not the tile itself; the caller must put that one
// into the layout.
QWidget* WhatsAppBusinessDialog::buildRow(const QString& appId) {
    // The same test as in labelFor, so an unknown identifier gets both the blue badge and the
    // business label.
    const bool plain = appId == QLatin1String("whatsapp");
    const QColor color = plain ? kGreen : kBlue;
    auto* tile = new QPushButton(this);
    tile->setObjectName(QStringLiteral("whatsAppRow_") + appId);
    tile->setCursor(Qt::PointingHandCursor);
    // The height leaves exactly the 40 pixel badge between the margins: 16 + 40 + 16 = 72.
    tile->setFixedHeight(72);
    tile->setStyleSheet(AppTheme::cardSheet(QStringLiteral("QPushButton"), rowTileLook()));
    auto* row = new QHBoxLayout(tile);
    row->setContentsMargins(16, 16, 16, 16);
    row->setSpacing(16);
    row->addWidget(badge(QStringLiteral("chat"), 40, 22, color, tile));
    auto* label = new QLabel(labelFor(appId), tile);
    label->setObjectName(QStringLiteral("whatsAppRowLabel"));
    QFont font = label->font();
    font.setPixelSize(16);
    font.setWeight(QFont::Medium);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    // Mouse events pass through the label to the tile below, which owns the click.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(label, 1);
    auto* arrow = platform::ui::makeMaterialIcon(QStringLiteral("arrow_forward_ios"), 16,
                                                 detail::argb(Shades::grey500), tile);
    arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(arrow);
    connect(tile, &QPushButton::clicked, this, [this, appId] { pick(appId); });

    // Keyboard activation runs the same pick as the mouse click, so both ways close the dialog
    // with the same value.
    auto* stop = new KeyboardFocusHelper(
        tile, [this, appId] { pick(appId); }, this);
    stop->setObjectName(QStringLiteral("whatsAppRowStop_") + appId);
    // A new style sheet replaces the old one entirely, so each focus change sets the full card
    // look again. Both states start from rowTileLook, which keeps the unfocused tile equal to its
    // first look.
    stop->setFocusLook([](QWidget* child, bool focused) {
        child->setStyleSheet(
            AppTheme::cardSheet(QStringLiteral("QPushButton"),
                                focused ? AppTheme::chosenCard(rowTileLook()) : rowTileLook()));
    });
    rows_.append(stop);
    return stop;
}

// The identifier passed here is the value showWhatsAppSelectionDialog is waiting for.
void WhatsAppBusinessDialog::pick(const QString& appId) {
    platform::ui::OverlayHost::closeEnclosing(this, appId);
}

// Focus wraps at both ends. With three rows, Down on the last gives (2 + 1 + 3) % 3 = 0, and Up on
// the first gives (0 - 1 + 3) % 3 = 2; adding the count keeps the left side from going negative.
void WhatsAppBusinessDialog::moveFocus(int step) {
    // Without rows the index below would be a division by zero or -1.
    if (rows_.isEmpty())
        return;
    // Stays -1 when no row has focus, for example when the cancel button has it; Down then enters
    // at the first row and Up at the last.
    int current = -1;
    for (int i = 0; i < rows_.size(); ++i)
        if (rows_.at(i) && rows_.at(i)->hasFocus())
            current = i;
    const int count = int(rows_.size());
    const int next = current < 0 ? (step > 0 ? 0 : count - 1) : (current + step + count) % count;
    if (rows_.at(next))
        rows_.at(next)->setFocus(Qt::TabFocusReason);
}

// Accepting a handled key stops it from travelling on to the parent widgets. Enter and Space have
// no case here, because picking belongs to the focus stops.
void WhatsAppBusinessDialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Down:
        moveFocus(1);
        event->accept();
        return;
    case Qt::Key_Up:
        moveFocus(-1);
        event->accept();
        return;
    case Qt::Key_Escape:
        platform::ui::OverlayHost::closeEnclosing(this);
        event->accept();
        return;
    default:
        QFrame::keyPressEvent(event);
    }
}

// Puts focus on the first row on every show, so the arrow keys and Enter work without a click. The
// pointer is tested because a QPointer turns null once its widget is destroyed.
void WhatsAppBusinessDialog::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    if (!rows_.isEmpty() && rows_.first())
        rows_.first()->setFocus(Qt::OtherFocusReason);
}

} // namespace corvane

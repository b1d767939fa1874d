#include "corvane/screens/whatsapp/message_logs/whatsapp_message_log_card.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/whatsapp_integration/widgets/message_log_row_text.h"
#include "platform/ui/material_icon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

QString colourOf(QRgb shade) {
    return QColor::fromRgba(shade).name(QColor::HexArgb);
}

QLabel* plain(const QString& text, const QString& sheet, const QString& name) {
    auto* label = new QLabel(text);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(themed(sheet));
    return label;
}

// A rounded chip of `text` in `ink` on `fill`, with an optional icon before it.
QWidget* chip(const QString& text, QRgb ink, QRgb fill, const QString& name,
              const QString& icon = {}) {
    auto* box = new QFrame();
    box->setObjectName(name);
    box->setAccessibleName(text);
    box->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border-radius: 10px; }")
                           .arg(name, colourOf(fill)));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(8, 3, 10, 3);
    row->setSpacing(4);
    if (!icon.isEmpty())
        row->addWidget(platform::ui::makeMaterialIcon(icon, 12, QColor::fromRgba(ink)));
    auto* label = new QLabel(text);
    label->setObjectName(name + QStringLiteral("Text"));
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(
        QStringLiteral("color: %1; font-size: 11px; font-weight: 700;").arg(colourOf(ink)));
    row->addWidget(label);
    box->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return box;
}

QToolButton* action(const QIcon& icon, const QString& name, const QString& objectName,
                    const std::function<void()>& onTap) {
    auto* button = new QToolButton();
    button->setObjectName(objectName);
    button->setAccessibleName(name);
    button->setToolTip(name);
    button->setCursor(Qt::PointingHandCursor);
    button->setAutoRaise(true);
    button->setIcon(icon);
    button->setIconSize(QSize(20, 20));
    button->setFixedSize(36, 36);
    button->setStyleSheet(themed(
        QStringLiteral("QToolButton { background: @quietFill; border: none; border-radius: 18px; }"
                       "QToolButton:hover { background: @iconHover; }")));
    QObject::connect(button, &QToolButton::clicked, button, [onTap] {
        if (onTap)
            onTap();
    });
    return button;
}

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

WhatsAppMessageLogCard::WhatsAppMessageLogCard(const WhatsAppMessageLogItem& row, Actions actions,
                                               QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("whatsAppMessageLogCard"));
    const QString title = MessageLogRowText::title(row);
    setAccessibleName(title);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(themed(QStringLiteral("QFrame#whatsAppMessageLogCard { background: @surface; "
                                        "border: 1px solid @line; border-radius: 14px; }")));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 12, 14, 10);
    column->setSpacing(10);

    auto* top = new QHBoxLayout();
    top->setSpacing(6);
    top->addWidget(plain(title,
                         QStringLiteral("color: @headingText; font-size: 15px; font-weight: 700;"),
                         QStringLiteral("logTitle")),
                   1);
    const MessageLogRowText::Chip direction = MessageLogRowText::direction(row.type);
    top->addWidget(
        chip(direction.text, Shades::grey600, Shades::grey100, QStringLiteral("logDirection"),
             direction.incoming ? QStringLiteral("call_received") : QStringLiteral("call_made")));
    const MessageLogRowText::Chip status = MessageLogRowText::status(row.status);
    switch (status.tone) {
    case MessageLogRowText::Tone::green:
        top->addWidget(
            chip(status.text, Shades::emerald600, Shades::emerald100, QStringLiteral("logStatus")));
        break;
    case MessageLogRowText::Tone::red:
        top->addWidget(
            chip(status.text, Shades::red600, Shades::red100, QStringLiteral("logStatus")));
        break;
    case MessageLogRowText::Tone::blue:
        top->addWidget(
            chip(status.text, Shades::blue600, Shades::blue100, QStringLiteral("logStatus")));
        break;
    }
    column->addLayout(top);

    auto* middle = new QHBoxLayout();
    auto* left = new QVBoxLayout();
    left->setSpacing(2);
    left->addWidget(plain(QStringLiteral("Template"),
                          QStringLiteral("color: @secondaryText; font-size: 11px;"),
                          QStringLiteral("logTemplateCaption")));
    const QString templateName = row.templateName.value_or(QString());
    left->addWidget(plain(templateName.isEmpty() ? QStringLiteral("-") : templateName,
                          QStringLiteral("color: @headingText; font-size: 13px; font-weight: 600;"),
                          QStringLiteral("logTemplate")));
    if (!row.templateCategory.value_or(QString()).isEmpty())
        left->addWidget(plain(*row.templateCategory,
                              QStringLiteral("color: @secondaryText; font-size: 12px;"),
                              QStringLiteral("logCategory")));
    middle->addLayout(left, 1);
    const MessageLogRowText::DateAndTime at = MessageLogRowText::split(row.dateTime);
    auto* right = new QVBoxLayout();
    right->setSpacing(6);
    right->addWidget(
        iconLine(QStringLiteral("calendar_today"), at.date, QStringLiteral("logDate")));
    if (!at.time.isEmpty())
        right->addWidget(
            iconLine(QStringLiteral("access_time"), at.time, QStringLiteral("logTime")));
    right->addStretch(1);
    middle->addLayout(right);
    column->addLayout(middle);

    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(8);
    buttons->addStretch(1);
    preview_ =
        action(QIcon(platform::ui::materialIconPixmap(QStringLiteral("visibility"), 20,
                                                      ThemeColors::accent())),
               QStringLiteral("Preview Message"), QStringLiteral("logPreview"), actions.preview);
    buttons->addWidget(preview_);
    if (!row.sendNumber.value_or(QString()).isEmpty()) {
        const QPixmap logo = QPixmap(QStringLiteral(":/corvane/assets/images/whatsapp.png"))
                                 .scaled(20, 20, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        whatsApp_ = action(QIcon(logo), QStringLiteral("WhatsApp"), QStringLiteral("logWhatsApp"),
                           actions.whatsApp);
        call_ = action(QIcon(platform::ui::materialIconPixmap(
                           QStringLiteral("call"), 20, QColor::fromRgba(Shades::emerald600))),
                       QStringLiteral("Call"), QStringLiteral("logCall"), actions.call);
        buttons->addWidget(whatsApp_);
        buttons->addWidget(call_);
    }
    column->addLayout(buttons);
}

int WhatsAppMessageLogCard::heightForWidth(int width) const {
    if (!layout())
        return QFrame::heightForWidth(width);
    // Without a wrapping text the height does not follow the width.
    return layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                         : layout()->totalSizeHint().height();
}

} // namespace corvane

/*
 * Builds the helpline card out of whichever of phone, WhatsApp and opening hours have text.
 * buildCard() makes a value widget for each of these, buildRow() sets it beside an icon and under
 * a label, and a local helper adds the row to the card with a divider where needed. Taps on the
 * numbers open links through the shared URL launcher. Widgets are owned through Qt parents, and a
 * card that got no row is deleted before returning.
 */
#include "corvane/widget/screen/contact_us/helpline_rows.h"

#include "corvane/utils/app_theme.h"
#include "corvane/utils/helper/phone_link_text.h"
#include "corvane/utils/theme_colors.h"
#include "platform/config/app_config.h"
#include "platform/services/services.h"
#include "platform/services/url_launcher.h"
#include "platform/ui/material_icon.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include <functional>

namespace corvane {

namespace {

// Plain text format keeps markup in a loaded value from being rendered as rich text. The style may
// use colour names such as @mutedText, which pass through themed().
QLabel* textLabel(const QString& text, const QString& style, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(themed(style));
    return label;
}

// A clickable line that reads as text (a phone number, the WhatsApp number).
QPushButton* linkText(const QString& text, std::function<void()> onTap, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(themed(
        QStringLiteral("QPushButton { border: none; background: transparent; text-align: left; "
                       "color: @headingText; font-size: 13px; padding: 0; }")));
    // The button is also the connection's context, so the stored callback goes away together with
    // it.
    QObject::connect(button, &QPushButton::clicked, button, [onTap] { onTap(); });
    return button;
}

void launch(const QUrl& url) {
    // A link that cannot be opened is not reported.
    platform::services::Services::instance().urlLauncher().launch(url);
}

} // namespace

// "98765" becomes "+91 98765", while "+44 20" stays as it is. Empty input would give a bare
// prefix, so buildCard() tests for a value first.
QString HelplineRows::shownWhatsappNumber(const QString& stored) {
    return stored.startsWith(QLatin1Char('+')) ? stored : QStringLiteral("+91 ") + stored;
}

// The caller must handle a null result. Otherwise the card belongs to `parent`, or to the caller
// when no parent is given.
QWidget* HelplineRows::buildCard(const ContactUsListOfficeHelpline& office, const QString& cardName,
                                 const QString& namePrefix, bool dark, QWidget* parent) {
    auto* card = new QFrame(parent);
    // The style sheet selects the card by this object name, so the name given here and the one in
    // the selector have to be the same.
    card->setObjectName(cardName);
    card->setStyleSheet(AppTheme::cardSheet(
        QLatin1Char('#') + cardName,
        CardLook().withFill(dark ? AppColors::grey800 : ThemeColors::surface()).withRadius(14)));
    auto* rows = new QVBoxLayout(card);
    rows->setContentsMargins(14, 10, 14, 10);
    rows->setSpacing(8);
    // A divider goes in front of a row only when the layout already holds something, so none
    // stands at the top or bottom. Three rows give five items: row, divider, row, divider, row.
    const auto addRow = [&](QWidget* row) {
        if (rows->count() > 0) {
            auto* divider = new QFrame(card);
            divider->setFixedHeight(1);
            divider->setStyleSheet(AppTheme::dividerSheet(ThemeColors::divider()));
            rows->addWidget(divider);
        }
        row->setParent(card);
        rows->addWidget(row);
    };

    const QString phones = office.contactPhone.value_or(QString());
    if (!phones.isEmpty()) {
        auto* numbers = new QWidget(card);
        auto* lines = new QVBoxLayout(numbers);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(2);
        // Blank pieces are skipped, so "111, ,222" gives two lines. The lines share one object
        // name, so a search by name has to expect several matches.
        for (const QString& part : phones.split(QLatin1Char(','))) {
            const QString number = part.trimmed();
            if (number.isEmpty())
                continue;
            // The number is captured by value because the tap comes long after the loop variable
            // is gone.
            auto* line = linkText(
                number,
                [number] {
                    launch(QUrl(QStringLiteral("tel:") + PhoneLinkText::dialNumber(number)));
                },
                numbers);
            line->setObjectName(namePrefix + QStringLiteral("Phone"));
            line->setAccessibleName(QStringLiteral("Call ") + number);
            lines->addWidget(line);
        }
        addRow(buildRow(QStringLiteral("phone"), QColor(Shades::blue500),
                        QStringLiteral("Contact Phone"), numbers));
    }
    const QString whatsapp = office.whatsappNo.value_or(QString());
    if (!whatsapp.isEmpty()) {
        const QString shown = shownWhatsappNumber(whatsapp);
        // The link number is taken from the shown form, not the stored one, so the "+91 " added
        // for display goes into it as well.
        const QString digits = PhoneLinkText::chatNumber(shown);
        auto* value = linkText(
            shown,
            [digits] {
                launch(QUrl(platform::config::AppConfig::whatsAppChatBaseUrl() + QLatin1Char('/') +
                            digits));
            },
            card);
        value->setObjectName(namePrefix + QStringLiteral("Whatsapp"));
        value->setAccessibleName(QStringLiteral("WhatsApp ") + shown);
        addRow(buildRow(QStringLiteral("chat"), QColor(Shades::whatsAppGreen),
                        QStringLiteral("Whatsapp No"), value));
    }
    const QString hours = office.openingHours.value_or(QString());
    if (!hours.isEmpty()) {
        auto* value =
            textLabel(hours, QStringLiteral("font-size: 13px; color: @headingText;"), card);
        value->setObjectName(namePrefix + QStringLiteral("Hours"));
        value->setWordWrap(true);
        auto* open = textLabel(QStringLiteral("Open"),
                               QStringLiteral("background: @green100; color: @green700; "
                                              "font-size: 11px; font-weight: 700; "
                                              "border-radius: 8px; padding: 2px 8px;"),
                               card);
        addRow(buildRow(QStringLiteral("schedule"), QColor(Shades::amber500),
                        QStringLiteral("Opening Hours"), value, open));
    }
    // The card is already a child of `parent` when one was given, so returning null without
    // deleting it would leave an empty frame there.
    if (rows->count() == 0) {
        delete card;
        return nullptr;
    }
    return card;
}

// Takes over `value` and, if given, `trailing` by making them children of the row. The row itself
// starts without a parent, so the caller has to place it, as addRow does in buildCard().
QWidget* HelplineRows::buildRow(const QString& icon, const QColor& iconColor, const QString& label,
                                QWidget* value, QWidget* trailing) {
    auto* row = new QWidget();
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->setSpacing(12);
    // Aligned to the top so that the icon stays beside the label when the value runs to several
    // lines, as with many phone numbers.
    layout->addWidget(platform::ui::makeMaterialIcon(icon, 20, iconColor, row), 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout();
    texts->setSpacing(2);
    texts->addWidget(textLabel(label, QStringLiteral("font-size: 11px; color: @mutedText;"), row));
    value->setParent(row);
    texts->addWidget(value);
    // The stretch of 1 gives the text column the spare width, which pushes a trailing widget to
    // the right edge.
    layout->addLayout(texts, 1);
    if (trailing) {
        trailing->setParent(row);
        layout->addWidget(trailing, 0, Qt::AlignVCenter);
    }
    return row;
}

} // namespace corvane

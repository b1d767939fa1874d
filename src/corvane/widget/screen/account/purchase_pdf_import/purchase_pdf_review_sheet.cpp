/*
 * Builds the whole review once, in the constructor, from a bill that it takes by value and does
 * not keep. Static functions first turn the bill into plain rows and item texts, and the widgets
 * are then laid out from those lists. The lists are tied to the layout by position: the section
 * headings hold row indexes, and the item texts come in pairs. The buttons only pass a click on to
 * the caller's callbacks; the sheet neither closes itself nor fills in a form.
 */
#include "corvane/widget/screen/account/purchase_pdf_import/purchase_pdf_review_sheet.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/theme_colors.h"
#include "platform/ui/material_icon.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace corvane {

namespace {

using platform::number::Money;

// Stands in for a missing name, GSTIN, invoice number or date. A missing mobile or email shows
// "--" instead, and a missing amount shows a default sum.
const QString kNotDetected = QStringLiteral("Not detected");
// Fixed rather than measured, because the badge and the blank that replaces it must take the same
// room.
constexpr int kBadgeWidth = 88;

// A missing amount is shown as a default Money and not as "Not detected", so the text alone does
// not tell it from a real amount of that value. The row's autoFilled flag, and with it the badge,
// makes the difference.
QString amount(const std::optional<Money>& value) {
    return QStringLiteral("₹") + value.value_or(Money{}).toFixed2();
}

// The shortest decimal form, with ".0" when whole (2 gives "2.0").
QString quantityText(double quantity) {
    // Fifteen significant digits drop the rounding noise of a double: 0.1 + 0.2 comes out as
    // "0.3".
    QString text = QString::number(quantity, 'g', 15);
    // A very large quantity comes out in exponent form, such as "1e+20". It has no point either,
    // but ".0" after the exponent would spoil it.
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
        text += QStringLiteral(".0");
    return text;
}

// The label belongs to the parent passed in. The font starts from the label's own, so the family
// stays and only size and weight change. The colour goes through the palette, so the label needs
// no style sheet of its own.
QLabel* label(const QString& text, int pixels, bool bold, const QColor& colour, QWidget* parent) {
    auto* out = new QLabel(text, parent);
    QFont font = out->font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    out->setFont(font);
    QPalette palette = out->palette();
    palette.setColor(QPalette::WindowText, colour);
    out->setPalette(palette);
    return out;
}

} // namespace

// The order and number of these rows are a contract with the constructor, whose headings start at
// rows 0, 3 and 6. A row added, removed or moved here shifts the later ones under the wrong
// heading unless those indexes change too.
QList<PurchasePdfReviewSheet::Row>
PurchasePdfReviewSheet::rowsOf(const PurchasePdfExtractedEntity& bill) {
    // An empty string counts as missing, so a field that was read as blank shows its placeholder
    // and gets no badge.
    const auto text = [](const std::optional<QString>& value) {
        return value && !value->isEmpty() ? std::optional<QString>(*value) : std::nullopt;
    };
    QList<Row> rows;
    const std::optional<QString> name = text(bill.supplierName);
    rows.append({QStringLiteral("Supplier Name"), name.value_or(kNotDetected), name.has_value(),
                 bill.confidence(QStringLiteral("supplier_name"))});
    const std::optional<QString> gstin = text(bill.supplierGstNumber);
    rows.append({QStringLiteral("GSTIN Number"), gstin.value_or(kNotDetected), gstin.has_value(),
                 bill.confidence(QStringLiteral("supplier_gst_number"))});
    // Two fields share one row, and one of them is enough for the badge. With a mobile
    // "9876543210" and no email the value reads "9876543210 / --". No confidence is passed, so the
    // badge is green.
    const std::optional<QString> mobile = text(bill.supplierMobile);
    const std::optional<QString> email = text(bill.supplierEmail);
    rows.append({QStringLiteral("Mobile / Email"),
                 mobile.value_or(QStringLiteral("--")) + QStringLiteral(" / ") +
                     email.value_or(QStringLiteral("--")),
                 mobile.has_value() || email.has_value(), std::nullopt});
    const std::optional<QString> number = text(bill.invoiceNumber);
    rows.append({QStringLiteral("Invoice / Bill No"), number.value_or(kNotDetected),
                 number.has_value(), bill.confidence(QStringLiteral("invoice_number"))});
    // A date that is present but invalid is treated as missing, since toString would give an empty
    // text for it.
    const bool dated = bill.invoiceDate && bill.invoiceDate->isValid();
    rows.append({QStringLiteral("Invoice Date"),
                 dated ? bill.invoiceDate->toString(QStringLiteral("dd-MM-yyyy")) : kNotDetected,
                 dated, bill.confidence(QStringLiteral("invoice_date"))});
    // The type always has a value, "GST" when the bill names none, so this row carries a badge in
    // either case.
    rows.append({QStringLiteral("GST Type"), text(bill.gstType).value_or(QStringLiteral("GST")),
                 true, std::nullopt});
    // The tax amounts pass no confidence: a present one has a green badge and a missing one has
    // none. Of the amounts, only the grand total below can turn orange.
    rows.append({QStringLiteral("Taxable Amount"), amount(bill.taxableAmount),
                 bill.taxableAmount.has_value(), std::nullopt});
    rows.append({QStringLiteral("CGST Amount"), amount(bill.cgstAmount),
                 bill.cgstAmount.has_value(), std::nullopt});
    rows.append({QStringLiteral("SGST Amount"), amount(bill.sgstAmount),
                 bill.sgstAmount.has_value(), std::nullopt});
    rows.append({QStringLiteral("IGST Amount"), amount(bill.igstAmount),
                 bill.igstAmount.has_value(), std::nullopt});
    // The last value sets the bold flag, which also gives the value a larger font in
    // _buildInfoRow.
    rows.append({QStringLiteral("Grand Total"), amount(bill.grandTotal),
                 bill.grandTotal.has_value(), bill.confidence(QStringLiteral("grand_total")),
                 true});
    return rows;
}

// Gives two texts per item, first the name and then the figures, so three items make six entries.
// Without items the list holds the note alone. A caller must therefore look at bill.items and not
// at the length of this list to tell the cases apart.
QStringList PurchasePdfReviewSheet::itemTextsOf(const PurchasePdfExtractedEntity& bill) {
    if (bill.items.isEmpty())
        return {
            QStringLiteral("No line items parsed. Header totals will still be applied to form.")};
    QStringList out;
    for (const PurchasePdfExtractedItem& item : bill.items) {
        out.append(item.itemName);
        // A figure the bill did not confirm shows as "--".
        out.append(QStringLiteral("Qty: ") +
                   (item.quantity ? quantityText(*item.quantity) : QStringLiteral("--")) +
                   QStringLiteral("  |  ₹") +
                   (item.totalAmount ? item.totalAmount->toFixed2() : QStringLiteral("--")));
    }
    return out;
}

// The test for a missing confidence has to come first, as the value is read only when there is
// one. The limit itself is still green: 0.7 gives green and 0.69 orange.
QColor PurchasePdfReviewSheet::badgeColour(const std::optional<double>& confidence) {
    return !confidence || *confidence >= kSureFrom ? QColor::fromRgba(Shades::green600)
                                                   : QColor::fromRgba(Shades::materialOrange);
}

// Lays out, from top to bottom, the header, the warnings if there are any, the scrolling sections
// and the buttons. Both callbacks are copied into the click handlers and may be empty, in which
// case a click does nothing. Later changes to the caller's bill do not reach the sheet.
PurchasePdfReviewSheet::PurchasePdfReviewSheet(PurchasePdfExtractedEntity bill,
                                               std::function<void()> onOpenForm,
                                               std::function<void()> onManualEntry, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("purchasePdfReviewSheet"));
    // A QWidget subclass does not paint a style sheet background by itself; without this attribute
    // the surface colour and the rounded corners would not appear.
    setAttribute(Qt::WA_StyledBackground);
    // The rule names the object, so background and radius stay on the sheet and do not pass down
    // to its child widgets.
    setStyleSheet(themed(QStringLiteral("#purchasePdfReviewSheet { background: @surface;"
                                        " border-radius: 16px; }")));
    setMaximumSize(kMaxWidth, kMaxHeight);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 16);
    column->setSpacing(10);

    // Header.
    auto* header = new QHBoxLayout;
    auto* icon = new QLabel(this);
    icon->setPixmap(platform::ui::materialIconPixmap(QStringLiteral("picture_as_pdf"), 28,
                                                     QColor::fromRgba(Shades::materialRed)));
    header->addWidget(icon, 0, Qt::AlignTop);
    auto* titles = new QVBoxLayout;
    titles->addWidget(label(QStringLiteral("PDF Purchase Bill Extracted"), 17, true,
                            ThemeColors::strongText(), this));
    titles->addWidget(
        label(QStringLiteral("Review auto-filled details before proceeding to entry form"), 12,
              false, ThemeColors::secondaryText(), this));
    header->addLayout(titles, 1);
    auto* close = new QToolButton(this);
    close->setObjectName(QStringLiteral("purchasePdfReviewClose"));
    close->setAccessibleName(QStringLiteral("Close"));
    close->setIcon(QIcon(platform::ui::materialIconPixmap(QStringLiteral("close"), 20,
                                                          ThemeColors::secondaryText())));
    close->setAutoRaise(true);
    // Closing means the same as "Manual Entry": both run onManualEntry, so the caller cannot tell
    // which of the two was clicked.
    connect(close, &QToolButton::clicked, this, [onManualEntry] {
        if (onManualEntry)
            onManualEntry();
    });
    close_ = close;
    header->addWidget(close, 0, Qt::AlignTop);
    column->addLayout(header);
    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    column->addWidget(divider);

    // The box sits outside the scroll area, so the warnings stay in view while the sections
    // scroll. Without warnings it is not created at all and takes no space.
    if (!bill.warnings.isEmpty()) {
        auto* box = new QWidget(this);
        box->setObjectName(QStringLiteral("purchasePdfWarnings"));
        box->setAttribute(Qt::WA_StyledBackground);
        box->setStyleSheet(QStringLiteral("#purchasePdfWarnings { background: %1; border: 1px solid"
                                          " %2; border-radius: 8px; }")
                               .arg(QColor::fromRgba(Shades::orange50).name(),
                                    QColor::fromRgba(Shades::materialAmber).name()));
        auto* warnings = new QVBoxLayout(box);
        auto* title = new QHBoxLayout;
        auto* warnIcon = new QLabel(box);
        warnIcon->setPixmap(platform::ui::materialIconPixmap(QStringLiteral("warning_amber"), 18,
                                                             QColor::fromRgba(Shades::amber600)));
        title->addWidget(warnIcon);
        title->addWidget(label(QStringLiteral("PDF Parsing Warnings (") +
                                   QString::number(bill.warnings.size()) + QLatin1Char(')'),
                               13, true, QColor::fromRgba(Shades::amber600), box),
                         1);
        warnings->addLayout(title);
        for (const QString& warning : bill.warnings) {
            auto* line =
                label(QStringLiteral("• ") + warning, 12, false, ThemeColors::strongText(), box);
            // Without wrapping, one long warning would raise the minimum width of the box and with
            // it that of the sheet.
            line->setWordWrap(true);
            warnings->addWidget(line);
        }
        column->addWidget(box);
    }

    auto* scroll = new QScrollArea(this);
    // Lets the body follow the width of the viewport, so that rows stretch and the wrapped note
    // has a width to wrap to.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget(scroll);
    auto* sections = new QVBoxLayout(body);
    sections->setContentsMargins(0, 0, 6, 0);
    sections->setSpacing(6);
    const QList<Row> rows = rowsOf(bill);
    // Each number is the index in rowsOf of the section's first row. The indexes must rise, since
    // a section ends where the next one begins.
    const QList<QPair<QString, int>> headings{{QStringLiteral("Supplier Details"), 0},
                                              {QStringLiteral("Invoice Details"), 3},
                                              {QStringLiteral("Amounts Summary"), 6}};
    for (int h = 0; h < headings.size(); ++h) {
        sections->addWidget(_buildSectionTitle(headings.at(h).first));
        // The last section runs to the end of the list. With the eleven rows of rowsOf the
        // sections take rows 0 to 2, 3 to 5 and 6 to 10.
        const int end = h + 1 < headings.size() ? headings.at(h + 1).second : int(rows.size());
        for (int i = headings.at(h).second; i < end; ++i)
            sections->addWidget(_buildInfoRow(rows.at(i)));
    }
    sections->addWidget(_buildSectionTitle(QStringLiteral("Line Items Parsed (") +
                                           QString::number(bill.items.size()) + QLatin1Char(')')));
    const QStringList items = itemTextsOf(bill);
    // For a bill without items the list has one entry, the note, which the pairwise loop below
    // would skip.
    if (bill.items.isEmpty()) {
        auto* note = label(items.first(), 12, false, ThemeColors::secondaryText(), body);
        note->setWordWrap(true);
        sections->addWidget(note);
    } else {
        // Steps over name and figures together; the condition i + 1 < size keeps at(i + 1) within
        // the list.
        for (int i = 0; i + 1 < items.size(); i += 2) {
            auto* card = new QWidget(body);
            card->setObjectName(QStringLiteral("purchasePdfItem"));
            card->setAttribute(Qt::WA_StyledBackground);
            card->setStyleSheet(themed(
                QStringLiteral("#purchasePdfItem { background: @panel; border: 1px solid @line;"
                               " border-radius: 8px; }")));
            auto* line = new QHBoxLayout(card);
            auto* name = label(items.at(i), 13, true, ThemeColors::strongText(), card);
            // The name is cut only after label has set the bold 13 pixel font, because the metrics
            // must be those of the font that is drawn. A name wider than 300 pixels ends in an
            // ellipsis, which leaves room for the figures.
            name->setText(name->fontMetrics().elidedText(items.at(i), Qt::ElideRight, 300));
            line->addWidget(name, 1);
            line->addWidget(label(items.at(i + 1), 12, false, ThemeColors::secondaryText(), card));
            sections->addWidget(card);
        }
    }
    // Takes up the spare height, so that a short bill keeps its rows together at the top.
    sections->addStretch();
    scroll->setWidget(body);
    // Only the scroll area has a stretch factor, so it gets the height that header, warnings and
    // buttons leave.
    column->addWidget(scroll, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    auto* manual = new QPushButton(QStringLiteral("Manual Entry"), this);
    manual->setObjectName(QStringLiteral("purchasePdfManual"));
    manual->setAccessibleName(QStringLiteral("Manual Entry"));
    manual->setFixedHeight(48);
    manual->setStyleSheet(themed(QStringLiteral(
        "#purchasePdfManual { border: 1px solid @accent; color: @accent; border-radius: 8px;"
        " background: @surface; font-weight: 600; }")));
    connect(manual, &QPushButton::clicked, this, [onManualEntry] {
        if (onManualEntry)
            onManualEntry();
    });
    manual_ = manual;
    auto* open = new QPushButton(QStringLiteral("Open Purchase Form"), this);
    open->setObjectName(QStringLiteral("purchasePdfOpen"));
    open->setAccessibleName(QStringLiteral("Open Purchase Form"));
    open->setFixedHeight(48);
    open->setStyleSheet(themed(
        QStringLiteral("#purchasePdfOpen { background: @accent; color: @onAccent; border: none;"
                       " border-radius: 8px; font-weight: 600; }")));
    // Only reports the choice; opening the form and applying the bill are left to the callback.
    connect(open, &QPushButton::clicked, this, [onOpenForm] {
        if (onOpenForm)
            onOpenForm();
    });
    open_ = open;
    buttons->addWidget(manual, 1);
    buttons->addWidget(open, 1);
    column->addLayout(buttons);
}

// Asks for the full permitted size, whatever the content. Otherwise the hint would come from the
// layout and change with the bill.
QSize PurchasePdfReviewSheet::sizeHint() const {
    return {kMaxWidth, kMaxHeight};
}

// The title is created under the sheet and moves to the scrolling body when the constructor adds
// it to that layout, which then decides where it is shown and who deletes it. The same holds for
// _buildInfoRow.
QWidget* PurchasePdfReviewSheet::_buildSectionTitle(const QString& text) {
    auto* title = label(text, 14, true, ThemeColors::accent(), this);
    title->setObjectName(QStringLiteral("purchasePdfSection"));
    title->setContentsMargins(0, 8, 0, 2);
    return title;
}

// Label and value share the width 2 to 3, and the fixed badge column comes after them. Since that
// column is equally wide in each row, the values start at the same place all the way down.
QWidget* PurchasePdfReviewSheet::_buildInfoRow(const Row& row) {
    auto* line = new QWidget(this);
    line->setObjectName(QStringLiteral("purchasePdfRow"));
    // All rows share one object name, so this property is what tells them apart in a search of the
    // widget tree.
    line->setProperty("label", row.label);
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 2, 0, 2);
    layout->addWidget(label(row.label, 12, false, ThemeColors::secondaryText(), line), 2);
    auto* value = label(row.value, row.bold ? 15 : 13, row.bold, ThemeColors::strongText(), line);
    value->setObjectName(QStringLiteral("purchasePdfRowValue"));
    layout->addWidget(value, 3);
    if (row.autoFilled) {
        const QColor colour = badgeColour(row.confidence);
        auto* badge = new QWidget(line);
        badge->setObjectName(QStringLiteral("purchasePdfBadge"));
        // Icon and text get the colour by pixmap and palette, so the property keeps it readable on
        // the badge itself.
        badge->setProperty("colour", colour);
        auto* inner = new QHBoxLayout(badge);
        inner->setContentsMargins(6, 2, 6, 2);
        inner->setSpacing(3);
        auto* check = new QLabel(badge);
        check->setPixmap(
            platform::ui::materialIconPixmap(QStringLiteral("check_circle"), 12, colour));
        inner->addWidget(check);
        inner->addWidget(label(QStringLiteral("Auto-filled"), 10, true, colour, badge));
        badge->setFixedWidth(kBadgeWidth);
        layout->addWidget(badge);
    } else {
        // Keeps the values of rows without a badge in line with the others.
        auto* room = new QWidget(line);
        room->setFixedWidth(kBadgeWidth);
        layout->addWidget(room);
    }
    return line;
}

} // namespace corvane

// Reads the item table of a supplier's tax invoice from its text lines, relying on what every GST
// invoice carries rather than on one layout: a column header (possibly spread over several text
// lines) whose words give the columns; rows opened by their serial number (descriptions that wrap
// over lines join their row) or, without a serial column, lines whose arithmetic holds; the
// totals block that ends the table; and the HSN/SAC summary below it.
//
// A row's figures are kept only when its own arithmetic confirms them: quantity × rate = taxable
// value (less a discount column, within the rounding of a rate printed to the paisa), taxable ×
// rate = tax (a paisa either way), taxable + taxes = total. The serial is never a quantity, an
// HSN/SAC code (4 to 8 digits) never a rate or quantity, "%" tokens are rates and unit words the
// unit; none of them enters the name, while words such as "165/80 R14" or "15W40" stay in it.
//
// No state: every operation is static.
#pragma once

#include "corvane/widget/screen/account/models/purchase_pdf_extracted_item.h"

#include "platform/number/money.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace corvane {

class PurchasePdfItemTableReader final {
public:
    using Money = platform::number::Money;
    using GstRate = platform::number::GstRate;

    PurchasePdfItemTableReader() = delete;

    // What the column header tells about the rows below it.
    struct Columns {
        // A serial number ("Sr", "Sl", "S.No", "#") opens every row.
        bool serial = false;
        bool hsn = false;
        // The rate column stands before the quantity column.
        bool rateBeforeQuantity = false;
        bool igst = false;
        // CGST with SGST (or UTGST) columns.
        bool cgstSgst = false;
    };

    struct Table {
        QList<PurchasePdfExtractedItem> items;
        // The header's first line; -1 when the text has no item table.
        qsizetype header = -1;
        // The first line after the rows, where the totals block starts (the text's end when
        // nothing follows them); -1 without a table.
        qsizetype end = -1;
        // An amount standing alone after the rows that equals their taxable sum.
        std::optional<Money> subtotal;
        // The HSN/SAC summary: its first line (-1 when there is none), its total taxable value
        // and the GST rate of each code.
        qsizetype summary = -1;
        std::optional<Money> summaryTaxable;
        QHash<QString, GstRate> summaryRates;
        Columns columns;
    };

    // The table of the normalised `lines` (`lower`: the same lines lower-cased).
    [[nodiscard]] static Table read(const QStringList& lines, const QStringList& lower);

    // One row given as its text lines, its serial already taken off. None without a name; with
    // `requireArithmetic` also none unless quantity × rate = taxable holds.
    [[nodiscard]] static std::optional<PurchasePdfExtractedItem>
    readRow(const QStringList& rowLines, const Columns& columns, bool requireArithmetic);

    // Whether the lower-cased line opens the totals block (taxable value, sub total, a tax label,
    // discount, round off, total) or is one of what follows it (amount in words, the HSN/SAC
    // summary, bank details, declaration, terms): either ends the item table.
    [[nodiscard]] static bool endsTable(const QString& lower);
    // Whether the lower-cased line ends the totals block: the amount in words, the HSN/SAC
    // summary's header, bank details, the declaration or the terms.
    [[nodiscard]] static bool endsTotalsBlock(const QString& lower);
};

} // namespace corvane

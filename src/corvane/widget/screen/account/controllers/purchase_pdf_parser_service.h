// Reads a supplier's PDF bill into one extracted record, in the app: the PDF's text, then the
// supplier (name, GSTIN, mobile, e-mail), the invoice data (number, dates, order number, place
// of supply), the header amounts (taxable, CGST, SGST, IGST, total tax, round-off, discount,
// grand total), the GST type, the bill's lines (one text line per row, or rows running over
// several lines), a confidence per found field and the warnings the user should read. A text too
// short to read is a scanned bill; anything that goes wrong leaves what was read so far with a
// warning. Every amount is exact money read from its decimal text. A trace of what was found
// goes to the debug console.
//
// No state: every operation is static and works on the record it is given.
#pragma once

#include "corvane/widget/screen/account/models/purchase_pdf_extracted_entity.h"

#include "platform/number/money.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace platform::services {
class PdfTextExtractor;
}

namespace corvane {

class PurchasePdfParserService final {
public:
    using Entity = PurchasePdfExtractedEntity;
    using Money = platform::number::Money;

    PurchasePdfParserService() = delete;

    static const QString kScannedWarning;
    static const QString kFailureWarning;
    static const QString kNoInvoiceNumberWarning;
    static const QString kNoInvoiceDateWarning;
    static const QString kNoSupplierWarning;
    // The grand total may differ from the sum of its parts by this much (either way).
    static constexpr qint64 kToleranceTotalPaise = 200;
    // Trimmed texts shorter than this are a scanned (image) bill.
    static constexpr int kShortestReadableText = 20;

    // Words that name a unit, skipped in rows written over several lines.
    static const QStringList _unitKeywords;

    // The bill in `bytes` (a PDF): its text through `extractor` (Qt's PDF module when none),
    // then parseText. Never throws: a PDF that does not open gives a record with the failure
    // warning.
    static QCoro::Task<Entity>
    parsePdfBytes(QByteArray bytes,
                  std::shared_ptr<platform::services::PdfTextExtractor> extractor = nullptr);
    // The bill's text read into a record (the text kept as raw_text). Never throws.
    [[nodiscard]] static Entity parseText(const QString& text);

    // ---- The steps, on the normalised lines and their lower-cased copies ----
    static void _extractGstAndContactDetails(const QStringList& lines, const QStringList& lower,
                                             Entity& entity);
    // `raw`: the same lines before their blanks were collapsed (a gap of two blanks ends a
    // value); none when not known.
    static void _extractInvoiceMetadata(const QStringList& lines, const QStringList& lower,
                                        Entity& entity, const QStringList& raw = {});
    // Header amounts from the totals block only (after the item table, before the amount in
    // words, the HSN summary, bank details, declaration and terms): each line for the field
    // whose keyword it holds longest; one tax at several rates adds up; taxable value else from
    // the HSN summary's total or an amount alone after the rows that equals their sum.
    static void _extractAmountsAndTotals(const QStringList& lines, const QStringList& lower,
                                         Entity& entity);
    // The item table (PurchasePdfItemTableReader).
    static void _extractLineItems(const QStringList& lines, const QStringList& lower,
                                  Entity& entity);
    // The missing-field warnings, the grand total against its parts, the lines' taxable value
    // and tax against the bill's, and each line whose figures did not all read.
    static void _validateExtractedData(Entity& entity);
    // "Line 2 could not be read completely: quantity, rate. Please enter it in the form."
    [[nodiscard]] static QString lineIncompleteWarning(int line, const QStringList& missing);

    // ---- Readers ----
    // The amount of line `index` of `lines`: its last plain number, else the first amount the
    // money pattern finds in it, else, for a bare label, the next line when that line is one
    // amount alone. With `signedAmount` (the round-off) the sign written before the amount
    // stands: "-0.18", "(-)0.80", "(-) 0.20", "(+)0.20".
    [[nodiscard]] static std::optional<Money>
    _extractAmountFromLine(const QStringList& lines, qsizetype index, bool signedAmount = false);
    [[nodiscard]] static std::optional<QDate> _extractDateFromLine(const QString& line);
    // The value after `keyword` in `line`, its leading ":", "=", "#", "-" and "." dropped, ending
    // at the next field's label (another field's keyword, longest first, or words before a
    // ":") and at a gap of two blanks in `raw` (the line before its blanks were collapsed).
    [[nodiscard]] static std::optional<QString>
    _extractValueAfterKeyword(const QString& line, const QString& keyword, const QString& raw = {});
    // Holds "total", "invoice", "gstin", "terms" or "bank".
    [[nodiscard]] static bool _isKeywordLine(const QString& lowerText);

    // A text that reads as a number: the whole text (blanks around allowed) is a decimal with
    // an optional sign, fraction and exponent; no infinities, NaN or hexadecimal.
    struct Number {
        double value = 0;
        // The same number as a plain decimal ("-1250.5", "0.001"); empty when it has more
        // digits than any amount can.
        QString decimal;
    };
    [[nodiscard]] static std::optional<Number> readNumber(const QString& text);
    // The number as money, rounded half a paisa away from zero on its decimal; throws
    // std::runtime_error when it is beyond what an amount can hold.
    [[nodiscard]] static Money moneyOf(const Number& number);
};

} // namespace corvane

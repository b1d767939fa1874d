/*
 * Defines the patterns and keyword lists that the bill parser matches text against, and two
 * helpers that work on the same text. pattern() and words() build the constants once during static
 * initialization, and they stay constant afterwards. Keywords are compared as plain lower-case
 * substrings, so a line has to be lower-cased first. Order inside a list carries meaning: the
 * parser tries the header keywords from the front and ranks hits in the totals block by their
 * position in the list. cleanCurrencyText prepares a token for number reading, which accepts
 * neither a currency mark nor a thousands separator.
 */
#include "corvane/widget/screen/account/controllers/purchase_pdf_keyword_rules.h"

namespace corvane {

namespace {

using Options = QRegularExpression::PatternOptions;

QRegularExpression pattern(const char* text,
                           Options options = QRegularExpression::NoPatternOption) {
    // Decoding as UTF-8 matters for the amount pattern: its "₹" takes three bytes, which read as
    // Latin-1 would put three unrelated characters into the character class.
    QRegularExpression compiled(QString::fromUtf8(text), options);
    // Compiles the pattern now, so the first match does not pay for it.
    compiled.optimize();
    return compiled;
}

QStringList words(std::initializer_list<const char*> list) {
    QStringList out;
    out.reserve(qsizetype(list.size()));
    for (const char* word : list)
        out.append(QString::fromUtf8(word));
    return out;
}

} // namespace

const QRegularExpression PurchasePdfKeywordRules::gstRegex =
    pattern(R"(\b\d{2}[A-Z]{5}\d{4}[A-Z]{1}[A-Z0-9]{1}Z[A-Z0-9]{1}\b)",
            QRegularExpression::CaseInsensitiveOption);
// The lookbehind and the closing word boundary keep ten digits from being cut out of a longer run:
// "919876543210" gives no match, while "+919876543210" and "98765 43210" do.
const QRegularExpression PurchasePdfKeywordRules::mobileRegex =
    pattern(R"((?<![\d+])(?:\+91[\-\s]?)?(?:[6-9]\d{9}|[6-9]\d{4}[\s\-]\d{5})\b)");
const QRegularExpression PurchasePdfKeywordRules::emailRegex =
    pattern(R"(\b[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\.[a-zA-Z]{2,}\b)");
// Groups 1 to 3 hold day, month and year, groups 4 to 6 year, month and day; a reader tells the
// two forms apart by whether group 1 is filled. The pattern checks only the shape, so month 15 or
// a three-digit year gets through and has to be rejected by the reader.
const QRegularExpression PurchasePdfKeywordRules::dateRegex = pattern(
    R"(\b(\d{1,2})[\/\-\.]([01]?\d|[a-zA-Z]{3,9})[\/\-\.](\d{2,4})\b|\b(\d{4})[\/\-\.]([01]?\d)[\/\-\.](\d{1,2})\b)",
    QRegularExpression::CaseInsensitiveOption);
const QRegularExpression PurchasePdfKeywordRules::moneyAmountRegex = pattern(
    R"([\:\=\s]*[₹\$]?\s*([0-9]{1,3}(?:,[0-9]{2})*(?:,[0-9]{3})+(?:\.[0-9]{1,2})?|[0-9]+(?:\.[0-9]{1,2})?))");

const QStringList PurchasePdfKeywordRules::supplierNameKeywords =
    words({"supplier", "vendor", "seller", "billed by", "sold by", "from", "party", "company name",
           "legal name", "m/s", "messrs"});
const QStringList PurchasePdfKeywordRules::invoiceNumberKeywords =
    words({"tax invoice no",  "tax invoice number", "invoice number",  "invoice no.",
           "invoice no",      "inv number",         "inv no.",         "inv no",
           "inv #",           "bill number",        "bill no.",        "bill no",
           "document number", "document no.",       "document no",     "voucher number",
           "voucher no.",     "voucher no",         "serial number",   "serial no.",
           "serial no",       "bill / invoice no",  "invoice/bill no", "ref no.",
           "ref no",          "reference no"});
const QStringList PurchasePdfKeywordRules::invoiceDateKeywords =
    words({"tax invoice date", "invoice date", "inv date", "bill date", "document date",
           "voucher date", "date of issue", "issue date", "dated", "date"});
const QStringList PurchasePdfKeywordRules::dueDateKeywords =
    words({"due date", "payment due date", "pay by date", "due on"});
const QStringList PurchasePdfKeywordRules::orderNumberKeywords = words(
    {"po number", "p.o. number", "po no.", "po no", "purchase order no", "p.o. no", "order no"});
const QStringList PurchasePdfKeywordRules::placeOfSupplyKeywords =
    words({"place of supply", "state of supply", "pos", "supply state"});
// Position is rank: "grand total" (0) beats a bare "total" (10) wherever the two lines stand in
// the totals block. The parser also compares the matched keyword with the literal "total" to leave
// out quantity lines, so that entry must keep its spelling.
const QStringList PurchasePdfKeywordRules::grandTotalKeywords = words(
    {"grand total", "total amount", "invoice value", "bill amount", "amount payable",
     "payable amount", "balance due", "net payable", "total (rs)", "total (in rs.)", "total"});
const QStringList PurchasePdfKeywordRules::taxableAmountKeywords =
    words({"taxable value", "taxable amount", "taxable val", "assessable value", "subtotal",
           "sub total", "total before tax", "basic amount", "basic value", "net amount"});
const QStringList PurchasePdfKeywordRules::cgstKeywords =
    words({"cgst amount", "cgst", "central gst", "central tax"});
const QStringList PurchasePdfKeywordRules::sgstKeywords =
    words({"sgst amount", "sgst", "state gst", "state tax", "utgst"});
const QStringList PurchasePdfKeywordRules::igstKeywords =
    words({"igst amount", "igst", "integrated gst", "integrated tax"});
const QStringList PurchasePdfKeywordRules::totalTaxKeywords =
    words({"total tax amount", "total tax", "tax amount", "gst amount", "total gst"});
const QStringList PurchasePdfKeywordRules::roundOffKeywords =
    words({"round off", "round-off", "rounded off", "roundoff"});
const QStringList PurchasePdfKeywordRules::discountKeywords =
    words({"discount", "disc", "less discount", "trade discount", "scheme discount"});
const QStringList PurchasePdfKeywordRules::headerDescriptionKeywords =
    words({"description", "item", "item name", "product", "goods", "service", "particulars",
           "product/service description"});
const QStringList PurchasePdfKeywordRules::headerRateKeywords =
    words({"rate", "price", "unit price", "rate/unit", "unit rate"});
const QStringList PurchasePdfKeywordRules::headerQuantityKeywords =
    words({"qty", "quantity", "nos", "qnty"});
const QStringList PurchasePdfKeywordRules::headerTotalKeywords =
    words({"total", "amount", "total amount", "net amount"});
const QStringList PurchasePdfKeywordRules::headerExcludedKeywords =
    words({"declaration", "bank details", "terms", "authorized signatory"});
const QStringList PurchasePdfKeywordRules::verticalHeaderKeywords =
    words({"sr", "sr.", "sr no", "s.no", "description", "description of goods", "particulars"});
const QStringList PurchasePdfKeywordRules::tableEndKeywords =
    words({"bank details", "terms:", "subtotal", "sub total", "taxable value", "grand total",
           "declaration"});
const QStringList PurchasePdfKeywordRules::columnWords =
    words({"sr", "sr.", "description", "description of goods", "particulars", "hsn", "qty", "unit",
           "rate", "taxable", "cgst", "sgst", "total"});

QString PurchasePdfKeywordRules::cleanCurrencyText(QString text) {
    text.remove(QStringLiteral("₹"));
    text.remove(QLatin1Char('$'));
    // "Rs." has to go before "Rs": in the other order "Rs.500" would leave ".500", which reads as
    // half a rupee.
    text.remove(QLatin1String("Rs."));
    text.remove(QLatin1String("Rs"));
    text.remove(QLatin1String("INR"));
    text.remove(QLatin1Char(','));
    return text.trimmed();
}

bool PurchasePdfKeywordRules::containsAny(const QString& lower, const QStringList& words) {
    for (const QString& word : words) {
        // The comparison is case-sensitive and finds parts of words too; an empty list gives
        // false.
        if (lower.contains(word))
            return true;
    }
    return false;
}

} // namespace corvane

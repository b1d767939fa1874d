// The reading of a bill's text (the PDF itself is opened in purchase_pdf_parser_service_pdf.cpp,
// so that this part needs nothing but the text).
#include "corvane/widget/screen/account/controllers/purchase_pdf_parser_service.h"

#include "corvane/widget/screen/account/controllers/purchase_pdf_item_table_reader.h"
#include "corvane/widget/screen/account/controllers/purchase_pdf_keyword_rules.h"

#include <QDebug>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>

namespace corvane {

namespace {

using Rules = PurchasePdfKeywordRules;
using Money = platform::number::Money;
using Number = PurchasePdfParserService::Number;

const QString kLog = QStringLiteral("=== [PDF PARSER LOG] ");

// Digits of the integer part beyond which a number is no amount (far above 10^13 rupees).
constexpr qsizetype kLongestInteger = 30;
// Fraction digits beyond which a number rounds to zero paise whatever follows.
constexpr qsizetype kLongestFraction = 24;

void trace(const QString& text) {
    // noquote() prints the text as it is, without the quotes and escapes QDebug puts around a
    // QString.
    qDebug().noquote() << text;
}

void found(const QString& what, const QString& value, const QString& keyword = {}) {
    // The key is printed only for a value found through a keyword; derived values and values found
    // by position come without one.
    trace(QStringLiteral("--> ") + what + QStringLiteral(": ") + value +
          (keyword.isEmpty() ? QString() : QStringLiteral(" (Key: ") + keyword + QLatin1Char(')')));
}

const QRegularExpression& lineBreak() {
    // Like the other pattern functions below, this compiles its expression once, on the first
    // call, and hands out the same object afterwards.
    static const QRegularExpression pattern(QStringLiteral("\\r?\\n"));
    return pattern;
}
const QRegularExpression& blankRun() {
    static const QRegularExpression pattern(QStringLiteral("[ \\t]+"));
    return pattern;
}
const QRegularExpression& whitespaceRun() {
    static const QRegularExpression pattern(QStringLiteral("\\s+"));
    return pattern;
}
const QRegularExpression& valueSeparator() {
    static const QRegularExpression pattern(QStringLiteral("[:=]"));
    return pattern;
}
const QRegularExpression& leadingSeparators() {
    static const QRegularExpression pattern(QStringLiteral("^[\\:\\=\\#\\-\\.\\s]+"));
    return pattern;
}
const QRegularExpression& gap() {
    static const QRegularExpression pattern(QStringLiteral("\\s{2,}"));
    return pattern;
}
const QRegularExpression& numberText() {
    // Groups: 1 the sign, 2 the integer part, 3 the fraction after it, 4 the fraction of a number
    // that starts with the point, 5 the exponent with its sign. "12." and ".5" are numbers, a lone
    // "." is not. Commas and currency marks do not match, so they must be removed beforehand.
    static const QRegularExpression pattern(
        QStringLiteral("^([+-]?)(?:(\\d+)(?:\\.(\\d*))?|\\.(\\d+))(?:[eE]([+-]?\\d+))?$"));
    return pattern;
}

bool hasAnyOf(const QString& text, const char* characters) {
    for (const char* c = characters; *c != '\0'; ++c) {
        if (text.contains(QLatin1Char(*c)))
            return true;
    }
    return false;
}

// The keywords that label a header field, longest first: a value read after one keyword ends
// where the next label begins ("SGAP/24-25/0187 Invoice Date: 15/03/2025").
const QList<QRegularExpression>& labelPatterns() {
    // Built on the first call and not at program start, because the keyword lists are globals of
    // another source file and the initialization order between two source files is not fixed.
    static const QList<QRegularExpression> patterns = [] {
        QStringList words;
        for (const QStringList* list :
             {&Rules::invoiceNumberKeywords, &Rules::invoiceDateKeywords, &Rules::dueDateKeywords,
              &Rules::orderNumberKeywords, &Rules::placeOfSupplyKeywords}) {
            for (const QString& word : *list) {
                if (!words.contains(word))
                    words.append(word);
            }
        }
        // No field is filled from this label; it is here only so that a value standing before it
        // ends in time.
        words.append(QStringLiteral("reverse charge"));
        std::stable_sort(words.begin(), words.end(),
                         [](const QString& a, const QString& b) { return a.size() > b.size(); });
        QList<QRegularExpression> out;
        for (const QString& word : words) {
            // Keywords such as "p.o. no" contain characters with a meaning in a pattern; escaped,
            // their points match only points.
            QString body = QRegularExpression::escape(word);
            // A keyword ending in a letter ends at a word's end.
            const QString tail =
                word.back().isLetter() ? QStringLiteral("(?![A-Za-z])") : QString();
            // The label must follow a blank. Since the value searched is trimmed, a label at its
            // very beginning cannot cut it down to nothing. The tail keeps "po no" from matching
            // inside "PO Note".
            out.append(QRegularExpression(QStringLiteral("(?<=\\s)") + body + tail,
                                          QRegularExpression::CaseInsensitiveOption));
        }
        return out;
    }();
    return patterns;
}

// Words standing before a ":", as the next field's label ("Mode/Terms of Payment :").
const QRegularExpression& labelBeforeColon() {
    // Matches one to five words, each starting with a letter, up to a colon. The match includes
    // the blank before the first word, so the first word of a value is never part of it. In "4500
    // Mode of Payment:" it starts right after "4500", because a word cannot start with a digit.
    static const QRegularExpression pattern(QStringLiteral(
        "\\s(?:[A-Za-z][\\w'\u2019./&()-]*\\s+){0,4}[A-Za-z][\\w'\u2019./&()-]*\\s*:"));
    return pattern;
}

// A sign written before an amount: "-0.18", "(-)0.80", "(-) 0.20", "(+)0.20".
struct SignedText {
    // -1 or +1 as written, 0 when the token carries no sign, which lets the caller apply a sign
    // from an earlier token.
    int sign = 0;
    QString text;
};
// Splits a leading sign from its number: "(-)0.80" gives -1 and "0.80". A bare sign counts only
// when it occurs once in the token, so "-12-34" comes back whole with sign 0, and the amount
// reader then drops it for the hyphens it still holds.
SignedText signedText(const QString& token) {
    SignedText out{0, token};
    if (token.startsWith(QLatin1String("(-)"))) {
        out = {-1, token.mid(3)};
    } else if (token.startsWith(QLatin1String("(+)"))) {
        out = {+1, token.mid(3)};
    } else if (token.startsWith(QLatin1Char('-')) && token.count(QLatin1Char('-')) == 1) {
        out = {-1, token.mid(1)};
    } else if (token.startsWith(QLatin1Char('+')) && token.count(QLatin1Char('+')) == 1) {
        out = {+1, token.mid(1)};
    }
    return out;
}

std::optional<int> monthOf(const QString& text) {
    bool ok = false;
    const int number = text.toInt(&ok);
    // Numerals are returned without a range check, so 0 or 13 can come back; the caller relies on
    // QDate to refuse them.
    if (ok)
        return number;
    static const QStringList full{
        QStringLiteral("january"), QStringLiteral("february"), QStringLiteral("march"),
        QStringLiteral("april"),   QStringLiteral("may"),      QStringLiteral("june"),
        QStringLiteral("july"),    QStringLiteral("august"),   QStringLiteral("september"),
        QStringLiteral("october"), QStringLiteral("november"), QStringLiteral("december")};
    const QString lower = text.toLower();
    for (int i = 0; i < full.size(); ++i) {
        // Accepts the full English name or exactly its first three letters in any case; "Mar" and
        // "MARCH" give 3, "Marc" gives nothing. "sept" is handled separately because it has four
        // letters.
        if (lower == full.at(i) || lower == full.at(i).left(3))
            return i + 1;
    }
    if (lower == QLatin1String("sept"))
        return 9;
    return std::nullopt;
}

QString dateText(const std::optional<QDate>& date) {
    return date ? date->toString(QStringLiteral("yyyy-MM-dd")) : QStringLiteral("null");
}

QString moneyText(const std::optional<Money>& amount) {
    return amount ? amount->toFixed2() : QStringLiteral("null");
}

void traceSummary(const PurchasePdfExtractedEntity& e) {
    const auto text = [](const std::optional<QString>& value) {
        return value.value_or(QStringLiteral("null"));
    };
    trace(kLog + QStringLiteral("FINAL PARSED ENTITY SUMMARY ==="));
    trace(QStringLiteral("Supplier Name : ") + text(e.supplierName));
    trace(QStringLiteral("Supplier GSTIN: ") + text(e.supplierGstNumber));
    trace(QStringLiteral("Supplier Mob  : ") + text(e.supplierMobile));
    trace(QStringLiteral("Supplier Email: ") + text(e.supplierEmail));
    trace(QStringLiteral("Invoice No    : ") + text(e.invoiceNumber));
    trace(QStringLiteral("Invoice Date  : ") + dateText(e.invoiceDate));
    trace(QStringLiteral("Due Date      : ") + dateText(e.dueDate));
    trace(QStringLiteral("PO Number     : ") + text(e.poNumber));
    trace(QStringLiteral("GST Type      : ") + text(e.gstType));
    trace(QStringLiteral("Taxable Amt   : ") + moneyText(e.taxableAmount));
    trace(QStringLiteral("CGST Amt      : ") + moneyText(e.cgstAmount));
    trace(QStringLiteral("SGST Amt      : ") + moneyText(e.sgstAmount));
    trace(QStringLiteral("IGST Amt      : ") + moneyText(e.igstAmount));
    trace(QStringLiteral("Total Tax     : ") + moneyText(e.totalTaxAmount));
    trace(QStringLiteral("Discount      : ") + moneyText(e.discountAmount));
    trace(QStringLiteral("Round Off     : ") + moneyText(e.roundOff));
    trace(QStringLiteral("Grand Total   : ") + moneyText(e.grandTotal));
    trace(QStringLiteral("Items Count   : ") + QString::number(e.items.size()));
    trace(QStringLiteral("Warnings Count: ") + QString::number(e.warnings.size()));
}

} // namespace

const QString PurchasePdfParserService::kScannedWarning =
    QStringLiteral("This looks like a scanned/image PDF. Please enter bill details manually.");
const QString PurchasePdfParserService::kFailureWarning =
    QStringLiteral("Unable to read this PDF completely. Please enter details manually.");
const QString PurchasePdfParserService::kNoInvoiceNumberWarning =
    QStringLiteral("Invoice / Bill Number could not be detected.");
const QString PurchasePdfParserService::kNoInvoiceDateWarning =
    QStringLiteral("Invoice / Bill Date could not be detected.");
const QString PurchasePdfParserService::kNoSupplierWarning =
    QStringLiteral("Supplier details could not be detected.");

const QStringList PurchasePdfParserService::_unitKeywords{
    QStringLiteral("ltr"),    QStringLiteral("litres"),  QStringLiteral("liter"),
    QStringLiteral("litre"),  QStringLiteral("set"),     QStringLiteral("sets"),
    QStringLiteral("pcs"),    QStringLiteral("pc"),      QStringLiteral("piece"),
    QStringLiteral("pieces"), QStringLiteral("kg"),      QStringLiteral("kgs"),
    QStringLiteral("gm"),     QStringLiteral("gms"),     QStringLiteral("mtr"),
    QStringLiteral("meter"),  QStringLiteral("meters"),  QStringLiteral("box"),
    QStringLiteral("boxes"),  QStringLiteral("nos"),     QStringLiteral("no"),
    QStringLiteral("number"), QStringLiteral("numbers"), QStringLiteral("pair"),
    QStringLiteral("pairs"),  QStringLiteral("dozen"),   QStringLiteral("bag"),
    QStringLiteral("bags"),   QStringLiteral("pack"),    QStringLiteral("packs"),
    QStringLiteral("roll"),   QStringLiteral("rolls"),   QStringLiteral("unit"),
    QStringLiteral("units"),  QStringLiteral("pkt"),     QStringLiteral("pkts")};

// ---- Numbers ----

std::optional<Number> PurchasePdfParserService::readNumber(const QString& text) {
    // Produces two forms of one number: a double, which is enough to compare with zero, and an
    // exact decimal text without exponent, from which amounts are made so that no binary rounding
    // reaches them. The text is worked out from the digits and the position of the point: "1.5e3"
    // has digits "15" and its point at 1 + 3 = 4, which gives "1500".
    const QString trimmed = text.trimmed();
    const QRegularExpressionMatch match = numberText().match(trimmed);
    if (!match.hasMatch())
        return std::nullopt;
    const bool negative = match.captured(1) == QLatin1String("-");
    const QString whole = match.captured(2);
    // Group 4 is used when group 3 is empty: it holds the fraction of ".5", and for "12." both are
    // empty, which leaves no fraction.
    const QString fraction = match.captured(3).isEmpty() ? match.captured(4) : match.captured(3);
    const QString exponentText = match.captured(5);
    // The exponent, held far enough to tell a long number from an amount.
    qint64 exponent = 0;
    if (!exponentText.isEmpty()) {
        const bool down = exponentText.startsWith(QLatin1Char('-'));
        QString magnitude = exponentText;
        magnitude.remove(QLatin1Char('+')).remove(QLatin1Char('-'));
        // Leading zeros go first, so that the length test below measures the size of the exponent
        // and not its padding.
        while (magnitude.size() > 1 && magnitude.startsWith(QLatin1Char('0')))
            magnitude.remove(0, 1);
        // An exponent of more than six digits is capped at a million. That avoids overflowing the
        // conversion and still lies far beyond both length limits for a number of ordinary length.
        const qint64 size = magnitude.size() > 6 ? 1'000'000 : magnitude.toLongLong();
        exponent = down ? -size : size;
    }

    // The digits and where the point stands among them.
    QString digits = whole + fraction;
    qint64 point = qint64(whole.size()) + exponent;
    // Every leading zero removed moves the point one place left. For ".05" the digits become "5"
    // and the point goes from 0 to -1, which later yields "0.05".
    while (!digits.isEmpty() && digits.front() == QLatin1Char('0')) {
        digits.remove(0, 1);
        --point;
    }
    // Trailing zeros can go without touching the point, as it is counted from the left: "12.50"
    // keeps "125" with the point at 2, and a whole number gets its zeros back below.
    while (!digits.isEmpty() && digits.back() == QLatin1Char('0'))
        digits.chop(1);

    Number number;
    // Missing parts are filled with "0", so ".5" and "12." reach the conversion in full form. The
    // C locale makes "." the decimal point whatever the system's settings are.
    const QString canonical =
        (negative ? QStringLiteral("-") : QString()) +
        (whole.isEmpty() ? QStringLiteral("0") : whole) + QLatin1Char('.') +
        (fraction.isEmpty() ? QStringLiteral("0") : fraction) +
        (exponentText.isEmpty() ? QString() : QLatin1Char('e') + exponentText);
    bool ok = false;
    number.value = QLocale::c().toDouble(canonical, &ok);
    // With no digits left the number is zero whatever its sign or exponent; "-0.00" becomes a
    // plain "0".
    if (digits.isEmpty()) {
        number.value = 0;
        number.decimal = QStringLiteral("0");
        return number;
    }
    if (!ok) {
        // Beyond a double: infinitely large, or as good as zero.
        const double huge = std::numeric_limits<double>::infinity();
        // The sign is kept on an infinite value because callers test for numbers below zero.
        number.value = point > 0 ? (negative ? -huge : huge) : 0.0;
    }
    const QString sign = negative ? QStringLiteral("-") : QString();
    if (point > kLongestInteger) {
        // An empty text marks a number with more than 30 integer digits. The number itself is
        // still returned; moneyOf refuses it.
        number.decimal.clear();
    } else if (point <= 0) {
        // The point lies before the first digit, so -point zeros follow "0.". Beyond 24 of them
        // the number counts as zero; otherwise at most 24 further digits are kept.
        if (-point > kLongestFraction)
            number.decimal = QStringLiteral("0");
        else
            number.decimal = sign + QStringLiteral("0.") +
                             QString(qsizetype(-point), QLatin1Char('0')) +
                             digits.left(kLongestFraction);
    } else if (digits.size() <= point) {
        // All digits belong to the integer part, so the places up to the point are filled with
        // zeros: "15" with the point at 4 becomes "1500".
        number.decimal =
            sign + digits + QString(qsizetype(point - digits.size()), QLatin1Char('0'));
    } else {
        // The point falls among the digits: "125" with the point at 2 becomes "12.5". Fraction
        // digits past the 24th are cut off.
        number.decimal =
            sign + digits.left(point) + QLatin1Char('.') + digits.mid(point, kLongestFraction);
    }
    return number;
}

Money PurchasePdfParserService::moneyOf(const Number& number) {
    // Both failures in this method throw. Nothing between here and parseText catches them, so one
    // impossible number ends the reading: the fields already found stay and the bill gets the
    // failure warning.
    if (number.decimal.isEmpty())
        throw std::runtime_error("a number too long to convert to an amount");
    const std::optional<Money> amount = Money::fromText(number.decimal);
    if (!amount)
        throw std::runtime_error("a number too large for an amount: " +
                                 number.decimal.toStdString());
    return *amount;
}

// ---- Readers ----

bool PurchasePdfParserService::_isKeywordLine(const QString& lowerText) {
    // Used before a line is taken as the supplier's name only because it follows a keyword line; a
    // heading, a tax number or a bank line there is no name.
    for (const char* word : {"total", "invoice", "gstin", "terms", "bank"}) {
        if (lowerText.contains(QLatin1String(word)))
            return true;
    }
    return false;
}

std::optional<QString> PurchasePdfParserService::_extractValueAfterKeyword(const QString& line,
                                                                           const QString& keyword,
                                                                           const QString& raw) {
    // Takes the text after the first occurrence of the keyword and shortens it in up to three
    // steps: at the nearest known label, at words leading to a colon, and at a wide gap in the
    // unprocessed line. Each step can only shorten the value.
    const qsizetype at = line.indexOf(keyword, 0, Qt::CaseInsensitive);
    if (at < 0)
        return std::nullopt;
    QString value = line.mid(at + keyword.size()).trimmed();
    // Removes what stands between label and value: after the keyword "invoice no", the text ".:
    // 0187" becomes "0187".
    value.remove(leadingSeparators());
    value = value.trimmed();
    // The value ends where the next field's label begins.
    qsizetype cut = value.size();
    // All labels are tried and the leftmost match decides, so the order of the patterns does not
    // affect the cut. In "SGAP/24-25/0187 Invoice Date: 15/03/2025" the label starts at 16 and the
    // colon rule below moves the cut to 15, the blank before it.
    for (const QRegularExpression& label : labelPatterns()) {
        const QRegularExpressionMatch match = label.match(value);
        if (match.hasMatch() && match.capturedStart() < cut)
            cut = match.capturedStart();
    }
    if (const QRegularExpressionMatch match = labelBeforeColon().match(value);
        match.hasMatch() && match.capturedStart() < cut)
        cut = match.capturedStart();
    value = value.left(cut).trimmed();
    // And at a gap of two blanks in the text as extracted, before its blanks were collapsed.
    if (!raw.isEmpty()) {
        QString spaced = keyword;
        spaced = QRegularExpression::escape(spaced);
        // escape() writes a blank as a backslash and a blank. Replacing that pair by a whitespace
        // run lets "invoice no" match "Invoice   No" in the raw line, where blanks are not yet
        // collapsed.
        spaced.replace(QStringLiteral("\\ "), QStringLiteral("\\s+"));
        const QRegularExpression inRaw(spaced, QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch match = inRaw.match(raw);
        if (match.hasMatch()) {
            QString rest = raw.mid(match.capturedEnd()).trimmed();
            // The same stripping as for the normalised value, so that both texts start at the same
            // character and can be compared.
            rest.remove(leadingSeparators());
            const QRegularExpressionMatch gapped = gap().match(rest);
            if (gapped.hasMatch()) {
                QString before = rest.left(gapped.capturedStart());
                before.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
                before = before.trimmed();
                // The text before the gap replaces the value only when the value starts with it.
                // From a raw "Invoice No: 0187    Delhi" the value "0187 Delhi" becomes "0187";
                // when an earlier cut already made the value shorter, the test fails and the value
                // stays.
                if (!before.isEmpty() && value.startsWith(before))
                    value = before;
            }
        }
    }
    // None instead of an empty text tells the caller to go on to its next keyword or to the
    // following line.
    if (value.isEmpty())
        return std::nullopt;
    return value;
}

std::optional<QDate> PurchasePdfParserService::_extractDateFromLine(const QString& line) {
    // Only the first date-like text of the line is considered; when it turns out to be invalid,
    // the rest of the line is not searched.
    const QRegularExpressionMatch match = Rules::dateRegex.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    QString dayText, monthText, yearText;
    // A filled group 1 means the day-first form. Month-first dates are not recognised:
    // "03/15/2025" is read as month 15 and refused by the validity check.
    if (!match.captured(1).isEmpty()) {
        dayText = match.captured(1);
        monthText = match.captured(2);
        yearText = match.captured(3);
    } else {
        yearText = match.captured(4);
        monthText = match.captured(5);
        dayText = match.captured(6);
    }
    int year = 0;
    // Two digits mean this century, so "25" is 2025. Three digits match the pattern but are no
    // year, and the date is dropped.
    if (yearText.size() == 4)
        year = yearText.toInt();
    else if (yearText.size() == 2)
        year = 2000 + yearText.toInt();
    else
        return std::nullopt;
    const std::optional<int> month = monthOf(monthText);
    if (!month)
        return std::nullopt;
    // QDate refuses what the pattern cannot, such as 31 February or month 0.
    const QDate date(year, *month, dayText.toInt());
    if (!date.isValid())
        return std::nullopt;
    return date;
}

std::optional<Money> PurchasePdfParserService::_extractAmountFromLine(const QStringList& lines,
                                                                      qsizetype index,
                                                                      bool signedAmount) {
    // Tries three sources in turn and stops at the first that gives an amount: the last number
    // standing as its own token, the first amount found inside the text, and the next line if it
    // holds nothing else. A caller without signedAmount gets the figure without its minus, so
    // "Discount -50.00" gives 50.00, which validation later subtracts.
    const QString& line = lines.at(index);
    const auto withSign = [signedAmount](Money amount, int sign) {
        return signedAmount && sign < 0 ? -amount : amount;
    };
    // 1. The last plain number of the line, with the sign written before it.
    std::optional<Number> last;
    int lastSign = 0;
    int pendingSign = 0;
    // The last number wins because figures before the amount are often counts or rates. In "CGST @
    // 9% 90.00" the token "9%" is no number and 90.00 is taken; in "Total 4 Nos 1,180.00" the 4 is
    // replaced by 1180.00.
    for (const QString& token : line.split(whitespaceRun(), Qt::SkipEmptyParts)) {
        if (token == QLatin1String("(-)") || token == QLatin1String("-")) {
            // A sign standing alone is remembered for the next token: "(-) 0.20" gives -0.20 when
            // signs are wanted.
            pendingSign = -1;
            continue;
        }
        if (token == QLatin1String("(+)") || token == QLatin1String("+")) {
            pendingSign = +1;
            continue;
        }
        SignedText written = signedText(token);
        // Runs after the leading sign is split off, so "-0.18" passes while dates, reference
        // numbers such as "24-25" and tokens like "@9%" are left out.
        if (hasAnyOf(written.text, "/@:-"))
            continue;
        const QString cleaned = Rules::cleanCurrencyText(written.text);
        if (cleaned.isEmpty())
            continue; // a currency mark alone keeps the sign before it
        if (written.sign == 0)
            written.sign = pendingSign;
        // The remembered sign is used up here, even if this token turns out to be no number, so it
        // cannot reach a figure further along the line.
        pendingSign = 0;
        // Other amounts than the round-off are read without a sign written into the token.
        if (!signedAmount && token.contains(QLatin1Char('-')))
            continue;
        const std::optional<Number> number = readNumber(cleaned);
        if (number && number->value >= 0) {
            last = number;
            lastSign = written.sign;
        }
    }
    // May throw through moneyOf when the figure is too long or too large; the later sources are
    // not tried then.
    if (last)
        return withSign(moneyOf(*last), lastSign);

    // 2. The first amount the money pattern finds.
    QRegularExpressionMatchIterator matches = Rules::moneyAmountRegex.globalMatch(line);
    // Reached when no token was a plain number, as with "Total:1180.00", which the token loop
    // skips for its colon. Here the first match counts, not the last.
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const QString group = match.captured(1);
        if (group.trimmed().isEmpty())
            continue;
        const std::optional<Number> number = readNumber(Rules::cleanCurrencyText(group));
        if (!number || number->value < 0)
            continue;
        Money amount = moneyOf(*number);
        if (signedAmount) {
            // Walks back over blanks and currency marks from the figure to the character before
            // them. For "Round Off:-0.18" that is the minus; for "(-)" it is the closing bracket,
            // hence the three-character comparison below.
            qsizetype before = match.capturedStart(1) - 1;
            while (before >= 0 && (line.at(before).isSpace() || line.at(before) == QChar(0x20B9) ||
                                   line.at(before) == QLatin1Char('$')))
                --before;
            if (before >= 0 && (line.at(before) == QLatin1Char('-') ||
                                line.mid(before - 2, 3) == QLatin1String("(-)")))
                amount = -amount;
        }
        return amount;
    }

    // 3. A bare label: the next line's amount, when that line is one amount alone.
    if (index + 1 < lines.size()) {
        // Serves text whose label and figure ended up on separate lines. The whole next line must
        // be one amount, perhaps with a sign or currency mark; two figures such as "90.00 90.00"
        // leave a blank after cleaning and are refused, since nothing tells which one belongs to
        // the label.
        QStringList tokens = lines.at(index + 1).split(whitespaceRun(), Qt::SkipEmptyParts);
        int sign = 0;
        if (!tokens.isEmpty() &&
            (tokens.first() == QLatin1String("(-)") || tokens.first() == QLatin1String("(+)"))) {
            sign = tokens.first() == QLatin1String("(-)") ? -1 : +1;
            tokens.removeFirst();
        }
        SignedText written = signedText(tokens.join(QLatin1Char(' ')));
        if (written.sign == 0)
            written.sign = sign;
        const QString cleaned = Rules::cleanCurrencyText(written.text);
        if (!hasAnyOf(cleaned, "/@:- ")) {
            const std::optional<Number> number = readNumber(cleaned);
            if (number && number->value >= 0)
                return withSign(moneyOf(*number), written.sign);
        }
    }
    return std::nullopt;
}

// ---- Step 1 ----

void PurchasePdfParserService::_extractGstAndContactDetails(const QStringList& lines,
                                                            const QStringList& lower, Entity& e) {
    trace(QStringLiteral("--- STEP 1: Extracting Supplier & Contact Details ---"));
    QStringList gstins;
    for (const QString& line : lines) {
        QRegularExpressionMatchIterator matches = Rules::gstRegex.globalMatch(line);
        while (matches.hasNext()) {
            // Upper-casing comes before the duplicate test, so one number printed in two cases is
            // listed once.
            const QString gstin = matches.next().captured(0).toUpper();
            if (!gstins.contains(gstin))
                gstins.append(gstin);
        }
    }
    if (!gstins.isEmpty()) {
        // The first number in reading order counts as the supplier's; further ones found on the
        // bill are not used.
        e.supplierGstNumber = gstins.first();
        e.setConfidence(QStringLiteral("supplier_gst_number"), 0.95);
        found(QStringLiteral("GSTIN"), gstins.first());
    } else {
        e.setConfidence(QStringLiteral("supplier_gst_number"), 0.0);
    }

    for (const QString& line : lines) {
        // Mobile and e-mail are searched independently over the whole text, and the first match of
        // each is kept as printed, including a "+91" or a blank between the digit groups.
        if (!e.supplierMobile) {
            const QRegularExpressionMatch match = Rules::mobileRegex.match(line);
            if (match.hasMatch()) {
                e.supplierMobile = match.captured(0);
                e.setConfidence(QStringLiteral("supplier_mobile"), 0.85);
                found(QStringLiteral("Mobile"), *e.supplierMobile);
            }
        }
        if (!e.supplierEmail) {
            const QRegularExpressionMatch match = Rules::emailRegex.match(line);
            if (match.hasMatch()) {
                e.supplierEmail = match.captured(0);
                e.setConfidence(QStringLiteral("supplier_email"), 0.9);
                found(QStringLiteral("Email"), *e.supplierEmail);
            }
        }
    }

    // Only the first 25 lines are searched for a supplier keyword. The outer loop stops through
    // its own condition once a name is set, as the break below leaves only the keyword loop.
    const qsizetype head = std::min<qsizetype>(25, lines.size());
    for (qsizetype i = 0; i < head && !e.supplierName; ++i) {
        for (const QString& keyword : Rules::supplierNameKeywords) {
            if (!lower.at(i).contains(keyword))
                continue;
            const QStringList parts = lines.at(i).split(valueSeparator());
            // The name is what stands between the first and second ":" or "=", if longer than two
            // characters. Otherwise the following line is tried, at a lower confidence because
            // only its position speaks for it.
            if (parts.size() >= 2 && parts.at(1).trimmed().size() > 2) {
                e.supplierName = parts.at(1).trimmed();
                e.setConfidence(QStringLiteral("supplier_name"), 0.85);
                found(QStringLiteral("Supplier Name"), *e.supplierName, keyword);
                break;
            }
            if (i + 1 < lines.size() && lines.at(i + 1).size() > 2 &&
                !_isKeywordLine(lower.at(i + 1))) {
                e.supplierName = lines.at(i + 1).trimmed();
                e.setConfidence(QStringLiteral("supplier_name"), 0.75);
                found(QStringLiteral("Supplier Name (next line)"), *e.supplierName, keyword);
                break;
            }
        }
    }
    if (!e.supplierName) {
        // Last resort: the first of the top five lines that is longer than three characters and
        // mentions neither a GSTIN nor an invoice. It has the lowest confidence of the three ways.
        const qsizetype top = std::min<qsizetype>(5, lines.size());
        for (qsizetype i = 0; i < top; ++i) {
            if (!lower.at(i).contains(QLatin1String("gstin")) &&
                !lower.at(i).contains(QLatin1String("invoice")) && lines.at(i).size() > 3) {
                e.supplierName = lines.at(i).trimmed();
                e.setConfidence(QStringLiteral("supplier_name"), 0.6);
                found(QStringLiteral("Supplier Name (top line)"), *e.supplierName);
                break;
            }
        }
    }
}

// ---- Step 2 ----

void PurchasePdfParserService::_extractInvoiceMetadata(const QStringList& lines,
                                                       const QStringList& lower, Entity& e,
                                                       const QStringList& raw) {
    // A caller may pass no raw lines; the empty text then makes _extractValueAfterKeyword skip its
    // gap step.
    const auto rawAt = [&raw](qsizetype i) { return i < raw.size() ? raw.at(i) : QString(); };
    trace(QStringLiteral("--- STEP 2: Extracting Invoice Metadata ---"));
    // The keyword only selects the line. The date taken is the first one on that line, wherever it
    // stands relative to the keyword, or else the first one on the line below.
    const auto datedBy = [&](qsizetype i, const QStringList& keywords, std::optional<QDate>& field,
                             const QString& key, double confidence, const QString& what) {
        for (const QString& keyword : keywords) {
            if (!lower.at(i).contains(keyword))
                continue;
            std::optional<QDate> date = _extractDateFromLine(lines.at(i));
            if (!date && i + 1 < lines.size())
                date = _extractDateFromLine(lines.at(i + 1));
            if (date) {
                field = date;
                e.setConfidence(key, confidence);
                found(what, date->toString(Qt::ISODate), keyword);
                return;
            }
        }
    };
    const auto valueBy = [&](qsizetype i, const QStringList& keywords,
                             std::optional<QString>& field, const QString& key, double confidence,
                             const QString& what) {
        // A keyword without a value after it does not end the search; the next one in the list is
        // tried on the same line, and the field stays unset when none succeeds.
        for (const QString& keyword : keywords) {
            if (!lower.at(i).contains(keyword))
                continue;
            if (const std::optional<QString> value =
                    _extractValueAfterKeyword(lines.at(i), keyword, rawAt(i))) {
                field = value;
                e.setConfidence(key, confidence);
                found(what, *value, keyword);
                return;
            }
        }
    };

    // Every field is filled by the first line that yields it, since each block is skipped once its
    // field is set.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!e.invoiceNumber) {
            for (const QString& keyword : Rules::invoiceNumberKeywords) {
                if (!lower.at(i).contains(keyword))
                    continue;
                const std::optional<QString> value =
                    _extractValueAfterKeyword(lines.at(i), keyword, rawAt(i));
                // A single character after the keyword is too little for an invoice number, so the
                // following line is tried instead.
                if (value && value->size() > 1) {
                    e.invoiceNumber = value;
                    e.setConfidence(QStringLiteral("invoice_number"), 0.9);
                    found(QStringLiteral("Invoice No"), *value, keyword);
                    break;
                }
                if (i + 1 < lines.size()) {
                    const QString next = lines.at(i + 1).trimmed();
                    // Accepts a next line of 2 to 29 characters; the upper limit keeps out longer
                    // lines such as addresses or sentences.
                    if (next.size() >= 2 && next.size() <= 29) {
                        e.invoiceNumber = next;
                        e.setConfidence(QStringLiteral("invoice_number"), 0.75);
                        found(QStringLiteral("Invoice No (next line)"), next, keyword);
                        break;
                    }
                }
            }
        }
        if (!e.invoiceDate)
            datedBy(i, Rules::invoiceDateKeywords, e.invoiceDate, QStringLiteral("invoice_date"),
                    0.9, QStringLiteral("Invoice Date"));
        if (!e.dueDate)
            datedBy(i, Rules::dueDateKeywords, e.dueDate, QStringLiteral("due_date"), 0.85,
                    QStringLiteral("Due Date"));
        if (!e.poNumber)
            valueBy(i, Rules::orderNumberKeywords, e.poNumber, QStringLiteral("po_number"), 0.85,
                    QStringLiteral("PO Number"));
        if (!e.placeOfSupply)
            valueBy(i, Rules::placeOfSupplyKeywords, e.placeOfSupply,
                    QStringLiteral("place_of_supply"), 0.8, QStringLiteral("Place of Supply"));
    }
    // Runs only after all lines were searched for a labelled date, so a labelled date near the end
    // still wins over an unlabelled one at the top. The low confidence marks the guess.
    if (!e.invoiceDate) {
        for (const QString& line : lines) {
            if (const std::optional<QDate> date = _extractDateFromLine(line)) {
                e.invoiceDate = date;
                e.setConfidence(QStringLiteral("invoice_date"), 0.5);
                found(QStringLiteral("Invoice Date (first date)"), date->toString(Qt::ISODate));
                break;
            }
        }
    }
}

// ---- Step 3 ----

void PurchasePdfParserService::_extractAmountsAndTotals(const QStringList& lines,
                                                        const QStringList& lower, Entity& e) {
    trace(QStringLiteral("--- STEP 3: Extracting Amounts & Totals ---"));
    struct Field {
        // Points into the entity, so the loop at the end can store each result without naming the
        // field.
        std::optional<Money>* value;
        const QStringList* keywords;
        const char* key;
        double confidence;
        bool signedAmount;
        // Lines of one tax at several rates add up.
        bool adds;
    };
    // The grand total must stay at index 0, because the quantity test below recognises it by that
    // index. The order also settles ties: of two equally long keywords on one line, the one of the
    // earlier field is taken.
    const Field fields[] = {
        {&e.grandTotal, &Rules::grandTotalKeywords, "grand_total", 0.9, false, false},
        {&e.taxableAmount, &Rules::taxableAmountKeywords, "taxable_amount", 0.85, false, false},
        {&e.cgstAmount, &Rules::cgstKeywords, "cgst_amount", 0.85, false, true},
        {&e.sgstAmount, &Rules::sgstKeywords, "sgst_amount", 0.85, false, true},
        {&e.igstAmount, &Rules::igstKeywords, "igst_amount", 0.85, false, true},
        {&e.totalTaxAmount, &Rules::totalTaxKeywords, "total_tax_amount", 0.8, false, false},
        {&e.roundOff, &Rules::roundOffKeywords, "round_off", 0.8, true, false},
        {&e.discountAmount, &Rules::discountKeywords, "discount_amount", 0.8, false, false},
    };
    constexpr int kFields = int(sizeof(fields) / sizeof(fields[0]));

    // The totals block: from the end of the item table (the whole text without one) to the
    // amount in words, the HSN/SAC summary, the bank details, the declaration or the terms.
    const PurchasePdfItemTableReader::Table table = PurchasePdfItemTableReader::read(lines, lower);
    const qsizetype n = lines.size();
    // Starting after the rows keeps the column header and the item figures from being read as
    // totals.
    const qsizetype from = table.header >= 0 ? table.end : 0;
    qsizetype to = n;
    for (qsizetype i = from; i < n; ++i) {
        // Without an item table the scan starts at the first line of the text, and that line may
        // not end the block, which would leave nothing to search. After a table the block may be
        // empty, and then no amount is collected here.
        if (PurchasePdfItemTableReader::endsTotalsBlock(lower.at(i)) &&
            (table.header >= 0 || i > from)) {
            to = i;
            break;
        }
    }

    // Each line belongs to the field whose keyword it holds longest ("Total Tax Amount" is the
    // total tax, not the grand total); per field the earliest keyword of its list wins, then the
    // lowest line; a tax shown at several rates adds its lines up.
    struct Found {
        Money amount;
        qsizetype keywordRank = 0;
        qsizetype line = -1;
        // Set when the line shows "%" or "@", the sign of a tax line printed for one rate.
        bool rated = false;
        QString keyword;
    };
    QList<Found> hitsOf[kFields];
    for (qsizetype i = from; i < to; ++i) {
        const QString& l = lower.at(i);
        int best = -1;
        qsizetype bestLength = 0;
        qsizetype bestRank = 0;
        QString bestKeyword;
        for (int f = 0; f < kFields; ++f) {
            const QStringList& words = *fields[f].keywords;
            for (qsizetype w = 0; w < words.size(); ++w) {
                // Strictly longer, so an equally long keyword found later does not displace the
                // first one.
                if (words.at(w).size() > bestLength && l.contains(words.at(w))) {
                    best = f;
                    bestLength = words.at(w).size();
                    bestRank = w;
                    bestKeyword = words.at(w);
                }
            }
        }
        if (best < 0)
            continue;
        // "Total Qty 4", "Total 9 Nos" without an amount: a count, not the grand total.
        if (best == 0 && bestKeyword == QLatin1String("total") &&
            (l.contains(QLatin1String("qty")) || l.contains(QLatin1String("quantity"))))
            continue;
        const std::optional<Money> amount =
            _extractAmountFromLine(lines, i, fields[best].signedAmount);
        // A keyword without a readable amount gives no hit and cannot displace a usable line of
        // the same field.
        if (!amount)
            continue;
        hitsOf[best].append(Found{*amount, bestRank, i,
                                  l.contains(QLatin1Char('%')) || l.contains(QLatin1Char('@')),
                                  bestKeyword});
    }
    for (int f = 0; f < kFields; ++f) {
        const QList<Found>& hits = hitsOf[f];
        if (hits.isEmpty())
            continue;
        // Lines are added only when there are at least two, the field is a tax that adds up, and
        // every line shows a rate. "CGST @ 9% 90.00" and "CGST @ 14% 140.00" give 230.00. With a
        // further "CGST 230.00" no sum is formed, which would count the tax twice, and the choice
        // by rank applies.
        bool allRated = hits.size() > 1 && fields[f].adds;
        for (const Found& hit : hits)
            allRated = allRated && hit.rated;
        Found chosen = hits.first();
        if (allRated) {
            Money sum;
            for (const Found& hit : hits)
                sum += hit.amount;
            chosen.amount = sum;
        } else {
            for (const Found& hit : hits) {
                // The lower rank wins; at equal rank the line further down replaces the earlier
                // one.
                if (hit.keywordRank < chosen.keywordRank ||
                    (hit.keywordRank == chosen.keywordRank && hit.line > chosen.line))
                    chosen = hit;
            }
        }
        *fields[f].value = chosen.amount;
        e.setConfidence(QString::fromLatin1(fields[f].key), fields[f].confidence);
        found(QString::fromLatin1(fields[f].key), chosen.amount.toFixed2(), chosen.keyword);
    }

    // Taxable value without its own line: the HSN/SAC summary's total, else an amount alone
    // after the rows equal to their sum; derived, so without a confidence.
    if (!e.taxableAmount) {
        // The summary's total is preferred to the amount standing alone after the rows; when the
        // table offers neither, the field stays unset and validation falls back on the items.
        if (table.summaryTaxable)
            e.taxableAmount = table.summaryTaxable;
        else if (table.subtotal)
            e.taxableAmount = table.subtotal;
        if (e.taxableAmount)
            found(QStringLiteral("Taxable (derived)"), e.taxableAmount->toFixed2());
    }

    if (!e.totalTaxAmount) {
        const Money cgst = e.cgstAmount.value_or(Money{});
        const Money sgst = e.sgstAmount.value_or(Money{});
        // CGST and SGST are used when at least one is above zero, with a missing one counted as
        // zero: 90.00 and 90.00 give 180.00. IGST is used only otherwise. When nothing is
        // positive, the total tax stays unset and is not reported as zero.
        if (cgst.isPositive() || sgst.isPositive()) {
            e.totalTaxAmount = cgst + sgst;
            found(QStringLiteral("Total Tax (CGST + SGST)"), e.totalTaxAmount->toFixed2());
        } else if (e.igstAmount && e.igstAmount->isPositive()) {
            e.totalTaxAmount = e.igstAmount;
            found(QStringLiteral("Total Tax (IGST)"), e.totalTaxAmount->toFixed2());
        }
    }
}

// ---- Step 4 ----

void PurchasePdfParserService::_extractLineItems(const QStringList& lines, const QStringList& lower,
                                                 Entity& e) {
    trace(QStringLiteral("--- STEP 4: Extracting Line Items ---"));
    // The table is read again from the same lines. The reader keeps no state, so these are the
    // rows whose end step 3 used as the start of the totals block.
    const PurchasePdfItemTableReader::Table table = PurchasePdfItemTableReader::read(lines, lower);
    // Having no table is not an error here: the item list stays empty and validation leaves out
    // its comparisons of the lines.
    if (table.header < 0) {
        trace(QStringLiteral("--> Table header line not found. Skipping line item extraction."));
        return;
    }
    found(QStringLiteral("Table header"), lines.at(table.header));
    for (const PurchasePdfExtractedItem& item : table.items) {
        found(QStringLiteral("Item"),
              item.itemName + QStringLiteral(" = ") +
                  (item.taxableAmount ? item.taxableAmount->toFixed2() : QStringLiteral("--")));
        e.items.append(item);
    }
}

// ---- Validation ----

void PurchasePdfParserService::_validateExtractedData(Entity& e) {
    if (!e.invoiceNumber || e.invoiceNumber->isEmpty())
        e.warnings.append(kNoInvoiceNumberWarning);
    if (!e.invoiceDate)
        e.warnings.append(kNoInvoiceDateWarning);
    if (!e.supplierName || e.supplierName->isEmpty())
        e.warnings.append(kNoSupplierWarning);

    // The lines against the bill's own totals, a paisa a line either way.
    const Money zero;
    // An empty list starts as false; otherwise a bill without items would be compared as if its
    // lines added up to zero.
    bool allTaxable = !e.items.isEmpty();
    bool allTax = !e.items.isEmpty();
    Money itemsTaxable;
    Money itemsTax;
    for (const PurchasePdfExtractedItem& item : e.items) {
        allTaxable = allTaxable && item.taxableAmount.has_value();
        // A missing figure counts as zero only to keep the loop simple. The sum is used only while
        // the matching flag is true, that is, when no line lacked the figure.
        itemsTaxable += item.taxableAmount.value_or(zero);
        const std::optional<Money> tax = item.tax();
        allTax = allTax && tax.has_value();
        itemsTax += tax.value_or(zero);
    }
    const qint64 perLine = qint64(e.items.size());

    // The grand total against its parts; the lines' taxable sum stands in for a bill that
    // prints none.
    const std::optional<Money> taxable =
        e.taxableAmount ? e.taxableAmount
                        : (allTaxable ? std::optional<Money>(itemsTaxable) : std::nullopt);
    if (e.grandTotal && taxable) {
        // The round-off carries its own sign and is added, while the discount is held as a plain
        // figure and subtracted. For example, 1000.40 + 90.04 + 90.04 - 0.48 = 1180.00. The
        // separate taxes are used here, not the total tax, which may itself be derived from them.
        const Money sum = *taxable + e.cgstAmount.value_or(zero) + e.sgstAmount.value_or(zero) +
                          e.igstAmount.value_or(zero) - e.discountAmount.value_or(zero) +
                          e.roundOff.value_or(zero);
        // Compared in whole paise, with a difference equal to the tolerance still accepted in both
        // directions.
        const qint64 difference = (sum - *e.grandTotal).paise();
        if (difference > kToleranceTotalPaise || difference < -kToleranceTotalPaise) {
            e.warnings.append(QStringLiteral("Total Mismatch Warning: Extracted Grand Total (₹") +
                              e.grandTotal->toTextWithPointZero() +
                              QStringLiteral(") does not match computed sum (₹") + sum.toFixed2() +
                              QStringLiteral(")."));
        }
    }
    // The allowance grows with the lines: with two items, 1000.00 against 1000.02 passes and
    // against 1000.03 gives the warning.
    if (allTaxable && e.taxableAmount &&
        std::llabs((itemsTaxable - *e.taxableAmount).paise()) > perLine) {
        e.warnings.append(QStringLiteral("Line Items Mismatch Warning: Items' taxable value (₹") +
                          itemsTaxable.toFixed2() +
                          QStringLiteral(") does not match the bill's taxable value (₹") +
                          e.taxableAmount->toFixed2() + QStringLiteral(")."));
    }
    // The same test for tax, made only when every item yields a tax and the bill has a total,
    // printed or derived.
    if (allTax && e.totalTaxAmount &&
        std::llabs((itemsTax - *e.totalTaxAmount).paise()) > perLine) {
        e.warnings.append(QStringLiteral("Line Items Mismatch Warning: Items' tax (₹") +
                          itemsTax.toFixed2() +
                          QStringLiteral(") does not match the bill's tax (₹") +
                          e.totalTaxAmount->toFixed2() + QStringLiteral(")."));
    }
    // One warning for each incomplete item, naming all its missing figures together. The number
    // counts from 1 in the order of the item list.
    for (qsizetype i = 0; i < e.items.size(); ++i) {
        const PurchasePdfExtractedItem& item = e.items.at(i);
        QStringList missing;
        if (!item.quantity)
            missing.append(QStringLiteral("quantity"));
        if (!item.rate)
            missing.append(QStringLiteral("rate"));
        if (!item.taxableAmount)
            missing.append(QStringLiteral("taxable value"));
        if (!missing.isEmpty())
            e.warnings.append(lineIncompleteWarning(int(i + 1), missing));
    }
}

QString PurchasePdfParserService::lineIncompleteWarning(int line, const QStringList& missing) {
    return QStringLiteral("Line %1 could not be read completely: %2. Please enter it in the form.")
        .arg(line)
        .arg(missing.join(QStringLiteral(", ")));
}

// ---- The whole text ----

PurchasePdfExtractedEntity PurchasePdfParserService::parseText(const QString& text) {
    // The entity is filled step by step outside the try block, so whatever was found before an
    // exception is still returned.
    Entity e;
    e.rawText = text;
    trace(QString(52, QLatin1Char('=')));
    trace(kLog + QStringLiteral("STARTING PDF TEXT EXTRACTION ==="));
    trace(QString(52, QLatin1Char('=')));
    try {
        trace(kLog + QStringLiteral("Raw Text Length: ") + QString::number(text.size()) +
              QStringLiteral(" characters ==="));
        // Blanks at both ends do not count, so a PDF that yields only line breaks is treated as
        // scanned. This path returns before any reader runs and also skips the final summary in
        // the log.
        if (text.trimmed().size() < kShortestReadableText) {
            trace(kLog +
                  QStringLiteral("WARNING: PDF raw text < 20 chars. Marked as SCANNED PDF. ==="));
            e.isScannedPdf = true;
            e.warnings.append(kScannedWarning);
            return e;
        }
        QStringList lines;
        QStringList lower;
        QStringList raw;
        for (const QString& extracted : text.split(lineBreak())) {
            QString line = extracted;
            line.replace(blankRun(), QStringLiteral(" "));
            line = line.trimmed();
            if (line.isEmpty())
                continue;
            // The three lists stay parallel: index i means the same line in each, and an empty
            // line is left out of all three. The readers look up keywords in one list and take the
            // value from another by the same index, so an addition to one must be made to all.
            lines.append(line);
            lower.append(line.toLower());
            // Only trimmed, with its inner blanks kept, because a wide gap is what separates two
            // columns printed on one line.
            raw.append(extracted.trimmed());
        }
        trace(kLog + QStringLiteral("Total Normalized Lines: ") + QString::number(lines.size()) +
              QStringLiteral(" ==="));
        for (qsizetype i = 0; i < lines.size(); ++i)
            trace(QStringLiteral("=== [PDF PARSER LINE %1] \"%2\" ===")
                      .arg(i, 2, 10, QLatin1Char('0'))
                      .arg(lines.at(i)));
        // These four steps do not depend on each other's results, but all must precede validation,
        // which compares the totals with the items and reports the fields still missing.
        _extractGstAndContactDetails(lines, lower, e);
        _extractInvoiceMetadata(lines, lower, e, raw);
        _extractAmountsAndTotals(lines, lower, e);
        _extractLineItems(lines, lower, e);
        // Needs the IGST amount from step 3. "GST" is also the answer when no tax was found at
        // all.
        e.gstType = e.igstAmount && e.igstAmount->isPositive() ? QStringLiteral("IGST")
                                                               : QStringLiteral("GST");
        _validateExtractedData(e);
    } catch (const std::exception& error) {
        trace(kLog + QStringLiteral("ERROR: Exception during parsing: ") +
              QString::fromUtf8(error.what()));
        // An exception from any step skips the steps after it, including the GST type and
        // validation, so this warning may stand without the more specific ones.
        e.warnings.append(kFailureWarning);
    } catch (...) {
        trace(kLog + QStringLiteral("ERROR: Exception during parsing: unknown error"));
        e.warnings.append(kFailureWarning);
    }
    // Logged after a failure too, which shows how far the reading got.
    traceSummary(e);
    return e;
}

} // namespace corvane

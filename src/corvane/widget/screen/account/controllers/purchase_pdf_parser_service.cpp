// The reading of a bill's text (the PDF itself is opened in purchase_pdf_parser_service_pdf.cpp,
// so that this part needs nothing but the text).
#include "corvane/widget/screen/account/controllers/purchase_pdf_parser_service.h"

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
    qDebug().noquote() << text;
}

void found(const QString& what, const QString& value, const QString& keyword = {}) {
    trace(QStringLiteral("--> ") + what + QStringLiteral(": ") + value +
          (keyword.isEmpty() ? QString() : QStringLiteral(" (Key: ") + keyword + QLatin1Char(')')));
}

const QRegularExpression& lineBreak() {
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
    static const QRegularExpression pattern(QStringLiteral("^[\\:\\=\\#\\-\\s]+"));
    return pattern;
}
const QRegularExpression& gap() {
    static const QRegularExpression pattern(QStringLiteral("\\s{2,}"));
    return pattern;
}
const QRegularExpression& digitsOnly() {
    static const QRegularExpression pattern(QStringLiteral("^\\d+$"));
    return pattern;
}
const QRegularExpression& hsnCode() {
    static const QRegularExpression pattern(QStringLiteral("^\\d{4,8}$"));
    return pattern;
}
const QRegularExpression& numberText() {
    static const QRegularExpression pattern(
        QStringLiteral("^([+-]?)(?:(\\d+)(?:\\.(\\d*))?|\\.(\\d+))(?:[eE]([+-]?\\d+))?$"));
    return pattern;
}

bool isDigitsOnly(const QString& text) {
    return digitsOnly().match(text).hasMatch();
}

// The value of a line of digits only; none for another line or one too long for a count.
std::optional<qint64> countOf(const QString& text) {
    if (!isDigitsOnly(text))
        return std::nullopt;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

bool hasAnyOf(const QString& text, const char* characters) {
    for (const char* c = characters; *c != '\0'; ++c) {
        if (text.contains(QLatin1Char(*c)))
            return true;
    }
    return false;
}

// A line of a row written over several lines that holds a number (commas dropped).
std::optional<Number> numberLine(const QString& line) {
    if (line.contains(QLatin1Char(':')) || line.contains(QLatin1Char('/')))
        return std::nullopt;
    QString plain = line;
    plain.remove(QLatin1Char(','));
    return PurchasePdfParserService::readNumber(plain);
}

bool isUnitWord(const QString& line) {
    return PurchasePdfParserService::_unitKeywords.contains(line.trimmed().toLower());
}

// A line that would name a row written over several lines.
bool isNameLine(const QString& line) {
    const QString trimmed = line.trimmed();
    return !numberLine(trimmed) && !isUnitWord(trimmed) && trimmed.size() > 2 &&
           !PurchasePdfParserService::_isKeywordLine(trimmed.toLower());
}

// Whether an open row (its serial line first) already holds a name and two number lines: then
// a line equal to the next serial number starts the next row rather than being its quantity.
bool rowLooksComplete(const QStringList& row) {
    bool named = false;
    int numbers = 0;
    for (qsizetype i = 1; i < row.size(); ++i) {
        if (numberLine(row.at(i).trimmed()))
            ++numbers;
        else if (isNameLine(row.at(i)))
            named = true;
    }
    return named && numbers >= 2;
}

std::optional<int> monthOf(const QString& text) {
    bool ok = false;
    const int number = text.toInt(&ok);
    if (ok)
        return number;
    static const QStringList full{
        QStringLiteral("january"), QStringLiteral("february"), QStringLiteral("march"),
        QStringLiteral("april"),   QStringLiteral("may"),      QStringLiteral("june"),
        QStringLiteral("july"),    QStringLiteral("august"),   QStringLiteral("september"),
        QStringLiteral("october"), QStringLiteral("november"), QStringLiteral("december")};
    const QString lower = text.toLower();
    for (int i = 0; i < full.size(); ++i) {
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
    const QString trimmed = text.trimmed();
    const QRegularExpressionMatch match = numberText().match(trimmed);
    if (!match.hasMatch())
        return std::nullopt;
    const bool negative = match.captured(1) == QLatin1String("-");
    const QString whole = match.captured(2);
    const QString fraction = match.captured(3).isEmpty() ? match.captured(4) : match.captured(3);
    const QString exponentText = match.captured(5);
    // The exponent, held far enough to tell a long number from an amount.
    qint64 exponent = 0;
    if (!exponentText.isEmpty()) {
        const bool down = exponentText.startsWith(QLatin1Char('-'));
        QString magnitude = exponentText;
        magnitude.remove(QLatin1Char('+')).remove(QLatin1Char('-'));
        while (magnitude.size() > 1 && magnitude.startsWith(QLatin1Char('0')))
            magnitude.remove(0, 1);
        const qint64 size = magnitude.size() > 6 ? 1'000'000 : magnitude.toLongLong();
        exponent = down ? -size : size;
    }

    // The digits and where the point stands among them.
    QString digits = whole + fraction;
    qint64 point = qint64(whole.size()) + exponent;
    while (!digits.isEmpty() && digits.front() == QLatin1Char('0')) {
        digits.remove(0, 1);
        --point;
    }
    while (!digits.isEmpty() && digits.back() == QLatin1Char('0'))
        digits.chop(1);

    Number number;
    const QString canonical =
        (negative ? QStringLiteral("-") : QString()) +
        (whole.isEmpty() ? QStringLiteral("0") : whole) + QLatin1Char('.') +
        (fraction.isEmpty() ? QStringLiteral("0") : fraction) +
        (exponentText.isEmpty() ? QString() : QLatin1Char('e') + exponentText);
    bool ok = false;
    number.value = QLocale::c().toDouble(canonical, &ok);
    if (digits.isEmpty()) {
        number.value = 0;
        number.decimal = QStringLiteral("0");
        return number;
    }
    if (!ok) {
        // Beyond a double: infinitely large, or as good as zero.
        const double huge = std::numeric_limits<double>::infinity();
        number.value = point > 0 ? (negative ? -huge : huge) : 0.0;
    }
    const QString sign = negative ? QStringLiteral("-") : QString();
    if (point > kLongestInteger) {
        number.decimal.clear();
    } else if (point <= 0) {
        if (-point > kLongestFraction)
            number.decimal = QStringLiteral("0");
        else
            number.decimal = sign + QStringLiteral("0.") +
                             QString(qsizetype(-point), QLatin1Char('0')) +
                             digits.left(kLongestFraction);
    } else if (digits.size() <= point) {
        number.decimal =
            sign + digits + QString(qsizetype(point - digits.size()), QLatin1Char('0'));
    } else {
        number.decimal =
            sign + digits.left(point) + QLatin1Char('.') + digits.mid(point, kLongestFraction);
    }
    return number;
}

Money PurchasePdfParserService::moneyOf(const Number& number) {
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
    for (const char* word : {"total", "invoice", "gstin", "terms", "bank"}) {
        if (lowerText.contains(QLatin1String(word)))
            return true;
    }
    return false;
}

std::optional<QString> PurchasePdfParserService::_extractValueAfterKeyword(const QString& line,
                                                                           const QString& keyword) {
    const qsizetype at = line.indexOf(keyword, 0, Qt::CaseInsensitive);
    if (at < 0)
        return std::nullopt;
    QString value = line.mid(at + keyword.size()).trimmed();
    value.remove(leadingSeparators());
    value = value.trimmed();
    const QRegularExpressionMatch cut = gap().match(value);
    if (cut.hasMatch())
        value = value.left(cut.capturedStart()).trimmed();
    if (value.isEmpty())
        return std::nullopt;
    return value;
}

std::optional<QDate> PurchasePdfParserService::_extractDateFromLine(const QString& line) {
    const QRegularExpressionMatch match = Rules::dateRegex.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    QString dayText, monthText, yearText;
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
    if (yearText.size() == 4)
        year = yearText.toInt();
    else if (yearText.size() == 2)
        year = 2000 + yearText.toInt();
    else
        return std::nullopt;
    const std::optional<int> month = monthOf(monthText);
    if (!month)
        return std::nullopt;
    const QDate date(year, *month, dayText.toInt());
    if (!date.isValid())
        return std::nullopt;
    return date;
}

std::optional<Money> PurchasePdfParserService::_extractAmountFromLine(const QStringList& lines,
                                                                      qsizetype index,
                                                                      bool signedAmount) {
    const QString& line = lines.at(index);
    // 1. The last plain number of the line.
    std::optional<Number> last;
    for (const QString& token : line.split(whitespaceRun(), Qt::SkipEmptyParts)) {
        if (hasAnyOf(token, "/@:"))
            continue;
        const QString cleaned = Rules::cleanCurrencyText(token);
        if (!token.contains(QLatin1Char('-'))) {
            const std::optional<Number> number = readNumber(cleaned);
            if (number && number->value >= 0)
                last = number;
        } else if (signedAmount && cleaned.startsWith(QLatin1Char('-')) &&
                   cleaned.count(QLatin1Char('-')) == 1) {
            // A round-off written with its sign ("-0.20") keeps it.
            const std::optional<Number> number = readNumber(cleaned);
            if (number && number->value <= 0)
                last = number;
        }
    }
    if (last)
        return moneyOf(*last);

    // 2. The first amount the money pattern finds.
    QRegularExpressionMatchIterator matches = Rules::moneyAmountRegex.globalMatch(line);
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
            qsizetype before = match.capturedStart(1) - 1;
            while (before >= 0 && (line.at(before).isSpace() || line.at(before) == QChar(0x20B9) ||
                                   line.at(before) == QLatin1Char('$')))
                --before;
            if (before >= 0 && line.at(before) == QLatin1Char('-'))
                amount = -amount;
        }
        return amount;
    }

    // 3. The first number of the next two lines.
    for (qsizetype next = index + 1; next <= index + 2 && next < lines.size(); ++next) {
        for (const QString& token : lines.at(next).split(whitespaceRun(), Qt::SkipEmptyParts)) {
            const std::optional<Number> number = readNumber(Rules::cleanCurrencyText(token));
            if (number && number->value >= 0)
                return moneyOf(*number);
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
            const QString gstin = matches.next().captured(0).toUpper();
            if (!gstins.contains(gstin))
                gstins.append(gstin);
        }
    }
    if (!gstins.isEmpty()) {
        e.supplierGstNumber = gstins.first();
        e.setConfidence(QStringLiteral("supplier_gst_number"), 0.95);
        found(QStringLiteral("GSTIN"), gstins.first());
    } else {
        e.setConfidence(QStringLiteral("supplier_gst_number"), 0.0);
    }

    for (const QString& line : lines) {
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

    const qsizetype head = std::min<qsizetype>(25, lines.size());
    for (qsizetype i = 0; i < head && !e.supplierName; ++i) {
        for (const QString& keyword : Rules::supplierNameKeywords) {
            if (!lower.at(i).contains(keyword))
                continue;
            const QStringList parts = lines.at(i).split(valueSeparator());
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
                                                       const QStringList& lower, Entity& e) {
    trace(QStringLiteral("--- STEP 2: Extracting Invoice Metadata ---"));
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
        for (const QString& keyword : keywords) {
            if (!lower.at(i).contains(keyword))
                continue;
            if (const std::optional<QString> value =
                    _extractValueAfterKeyword(lines.at(i), keyword)) {
                field = value;
                e.setConfidence(key, confidence);
                found(what, *value, keyword);
                return;
            }
        }
    };

    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!e.invoiceNumber) {
            for (const QString& keyword : Rules::invoiceNumberKeywords) {
                if (!lower.at(i).contains(keyword))
                    continue;
                const std::optional<QString> value =
                    _extractValueAfterKeyword(lines.at(i), keyword);
                if (value && value->size() > 1) {
                    e.invoiceNumber = value;
                    e.setConfidence(QStringLiteral("invoice_number"), 0.9);
                    found(QStringLiteral("Invoice No"), *value, keyword);
                    break;
                }
                if (i + 1 < lines.size()) {
                    const QString next = lines.at(i + 1).trimmed();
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
        std::optional<Money>* value;
        const QStringList* keywords;
        const char* key;
        double confidence;
        bool signedAmount;
    };
    const Field fields[] = {
        {&e.grandTotal, &Rules::grandTotalKeywords, "grand_total", 0.9, false},
        {&e.taxableAmount, &Rules::taxableAmountKeywords, "taxable_amount", 0.85, false},
        {&e.cgstAmount, &Rules::cgstKeywords, "cgst_amount", 0.85, false},
        {&e.sgstAmount, &Rules::sgstKeywords, "sgst_amount", 0.85, false},
        {&e.igstAmount, &Rules::igstKeywords, "igst_amount", 0.85, false},
        {&e.totalTaxAmount, &Rules::totalTaxKeywords, "total_tax_amount", 0.8, false},
        {&e.roundOff, &Rules::roundOffKeywords, "round_off", 0.8, true},
        {&e.discountAmount, &Rules::discountKeywords, "discount_amount", 0.8, false},
    };
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        for (const Field& field : fields) {
            if (*field.value)
                continue;
            for (const QString& keyword : *field.keywords) {
                if (!lower.at(i).contains(keyword))
                    continue;
                const std::optional<Money> amount =
                    _extractAmountFromLine(lines, i, field.signedAmount);
                if (!amount)
                    continue;
                *field.value = amount;
                e.setConfidence(QString::fromLatin1(field.key), field.confidence);
                found(QString::fromLatin1(field.key), amount->toFixed2(), keyword);
                break;
            }
        }
    }
    if (!e.totalTaxAmount) {
        const Money cgst = e.cgstAmount.value_or(Money{});
        const Money sgst = e.sgstAmount.value_or(Money{});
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

std::optional<PurchasePdfExtractedItem>
PurchasePdfParserService::_parseMultiLineItemBlock(const QStringList& block) {
    if (block.size() < 3)
        return std::nullopt;
    std::optional<QString> name;
    std::optional<QString> hsn;
    QList<Number> numbers;
    for (const QString& raw : block) {
        const QString line = raw.trimmed();
        const QString lowerLine = line.toLower();
        if (!name) {
            if (const std::optional<qint64> count = countOf(line); count && *count < 50)
                continue;
        }
        if (_unitKeywords.contains(lowerLine))
            continue;
        if (const std::optional<Number> number = numberLine(line)) {
            if (!hsn && hsnCode().match(line).hasMatch())
                hsn = line;
            else
                numbers.append(*number);
            continue;
        }
        if (!name && line.size() > 2 && !_isKeywordLine(lowerLine))
            name = line;
    }
    if (!name)
        return std::nullopt;
    PurchasePdfExtractedItem item;
    item.itemName = *name;
    item.hsnSac = hsn;
    item.cgstAmount = Money{};
    item.sgstAmount = Money{};
    const qsizetype count = numbers.size();
    if (count >= 5) {
        item.quantity = numbers.at(0).value;
        item.rate = moneyOf(numbers.at(1));
        item.taxableAmount = moneyOf(numbers.at(2));
        item.cgstAmount = moneyOf(numbers.at(3));
        item.sgstAmount = item.cgstAmount;
        item.totalAmount = moneyOf(numbers.last());
    } else if (count >= 3) {
        item.quantity = numbers.at(0).value;
        item.rate = moneyOf(numbers.at(1));
        item.taxableAmount = moneyOf(numbers.at(2));
        item.totalAmount = moneyOf(numbers.last());
    } else if (count == 2) {
        item.rate = moneyOf(numbers.at(0));
        item.taxableAmount = moneyOf(numbers.at(1));
        item.totalAmount = item.taxableAmount;
    } else if (count == 1) {
        item.rate = moneyOf(numbers.at(0));
        item.taxableAmount = item.rate;
        item.totalAmount = item.rate;
    }
    return item;
}

void PurchasePdfParserService::_extractLineItems(const QStringList& lines, const QStringList& lower,
                                                 Entity& e) {
    trace(QStringLiteral("--- STEP 4: Extracting Line Items ---"));
    const qsizetype n = lines.size();
    qsizetype header = -1;
    for (qsizetype i = 0; i < n && header < 0; ++i) {
        const QString& l = lower.at(i);
        if (Rules::containsAny(l, Rules::headerExcludedKeywords))
            continue;
        const int score = int(Rules::containsAny(l, Rules::headerDescriptionKeywords)) +
                          int(Rules::containsAny(l, Rules::headerRateKeywords)) +
                          int(Rules::containsAny(l, Rules::headerQuantityKeywords)) +
                          int(Rules::containsAny(l, Rules::headerTotalKeywords));
        if (score >= 2)
            header = i;
    }
    if (header < 0) {
        for (qsizetype i = 0; i < n - 5 && header < 0; ++i) {
            if (Rules::verticalHeaderKeywords.contains(lower.at(i)))
                header = i;
        }
    }
    if (header < 0) {
        trace(QStringLiteral("--> Table header line not found. Skipping line item extraction."));
        return;
    }
    found(QStringLiteral("Table header"), lines.at(header));
    const qsizetype start = header + 1;
    if (start >= n)
        return;
    qsizetype end = n;
    for (qsizetype i = start; i < n; ++i) {
        if (Rules::containsAny(lower.at(i), Rules::tableEndKeywords)) {
            end = i;
            break;
        }
    }

    // Rows on one line each.
    for (qsizetype i = start; i < end; ++i) {
        const QStringList tokens = lines.at(i).split(whitespaceRun(), Qt::SkipEmptyParts);
        if (tokens.size() < 2)
            continue;
        QStringList words;
        QList<Number> numbers;
        for (const QString& token : tokens) {
            const std::optional<Number> number = hasAnyOf(token, "@/-:")
                                                     ? std::nullopt
                                                     : readNumber(Rules::cleanCurrencyText(token));
            if (number)
                numbers.append(*number);
            else
                words.append(token);
        }
        const QString name = words.join(QLatin1Char(' '));
        if (words.isEmpty() || numbers.isEmpty() || name.size() <= 2 ||
            _isKeywordLine(name.toLower()))
            continue;
        PurchasePdfExtractedItem item;
        item.itemName = name;
        Money amount;
        if (numbers.size() >= 3) {
            item.quantity = numbers.at(0).value;
            item.rate = moneyOf(numbers.at(1));
            amount = moneyOf(numbers.last());
        } else if (numbers.size() == 2) {
            item.rate = moneyOf(numbers.at(0));
            amount = moneyOf(numbers.at(1));
        } else {
            item.rate = moneyOf(numbers.at(0));
            amount = item.rate;
        }
        item.taxableAmount = amount;
        item.totalAmount = amount;
        found(QStringLiteral("Item"), name + QStringLiteral(" = ") + amount.toFixed2());
        e.items.append(item);
    }
    if (!e.items.isEmpty())
        return;

    // Rows written over several lines, each opened by its serial number.
    trace(QStringLiteral("--> Trying MODE 2: Vertical Sequential Multi-Line Item Parser..."));
    qsizetype from = start;
    while (from < end && Rules::columnWords.contains(lower.at(from)))
        ++from;
    const auto parse = [&e](const QStringList& row) {
        if (const std::optional<PurchasePdfExtractedItem> item = _parseMultiLineItemBlock(row)) {
            found(QStringLiteral("Item"),
                  item->itemName + QStringLiteral(" = ") + item->totalAmount.toFixed2());
            e.items.append(*item);
        }
    };
    const auto nextIsName = [&](qsizetype next) {
        while (next < end && isUnitWord(lines.at(next)))
            ++next;
        return next < end && isNameLine(lines.at(next));
    };
    qint64 expected = 1;
    std::optional<QStringList> open;
    for (qsizetype i = from; i < end; ++i) {
        const QString& line = lines.at(i);
        const std::optional<qint64> serial = countOf(line.trimmed());
        // A count equal to the next serial number is the row's own quantity while the row still
        // lacks its name or its numbers, unless a row name follows it.
        if (serial && *serial == expected &&
            (!open || rowLooksComplete(*open) || nextIsName(i + 1))) {
            if (open && !open->isEmpty())
                parse(*open);
            open = QStringList{line};
            ++expected;
            continue;
        }
        if (open)
            open->append(line);
    }
    if (open)
        parse(*open);
}

// ---- Validation ----

void PurchasePdfParserService::_validateExtractedData(Entity& e) {
    if (!e.invoiceNumber || e.invoiceNumber->isEmpty())
        e.warnings.append(kNoInvoiceNumberWarning);
    if (!e.invoiceDate)
        e.warnings.append(kNoInvoiceDateWarning);
    if (!e.supplierName || e.supplierName->isEmpty())
        e.warnings.append(kNoSupplierWarning);
    if (e.grandTotal && e.taxableAmount) {
        const Money zero;
        const Money sum = *e.taxableAmount + e.cgstAmount.value_or(zero) +
                          e.sgstAmount.value_or(zero) + e.igstAmount.value_or(zero) -
                          e.discountAmount.value_or(zero) + e.roundOff.value_or(zero);
        const qint64 difference = (sum - *e.grandTotal).paise();
        if (difference > kToleranceTotalPaise || difference < -kToleranceTotalPaise) {
            e.warnings.append(QStringLiteral("Total Mismatch Warning: Extracted Grand Total (₹") +
                              e.grandTotal->toTextWithPointZero() +
                              QStringLiteral(") does not match computed sum (₹") + sum.toFixed2() +
                              QStringLiteral(")."));
        }
    }
}

// ---- The whole text ----

PurchasePdfExtractedEntity PurchasePdfParserService::parseText(const QString& text) {
    Entity e;
    e.rawText = text;
    trace(QString(52, QLatin1Char('=')));
    trace(kLog + QStringLiteral("STARTING PDF TEXT EXTRACTION ==="));
    trace(QString(52, QLatin1Char('=')));
    try {
        trace(kLog + QStringLiteral("Raw Text Length: ") + QString::number(text.size()) +
              QStringLiteral(" characters ==="));
        if (text.trimmed().size() < kShortestReadableText) {
            trace(kLog +
                  QStringLiteral("WARNING: PDF raw text < 20 chars. Marked as SCANNED PDF. ==="));
            e.isScannedPdf = true;
            e.warnings.append(kScannedWarning);
            return e;
        }
        QStringList lines;
        QStringList lower;
        for (const QString& raw : text.split(lineBreak())) {
            QString line = raw;
            line.replace(blankRun(), QStringLiteral(" "));
            line = line.trimmed();
            if (line.isEmpty())
                continue;
            lines.append(line);
            lower.append(line.toLower());
        }
        trace(kLog + QStringLiteral("Total Normalized Lines: ") + QString::number(lines.size()) +
              QStringLiteral(" ==="));
        for (qsizetype i = 0; i < lines.size(); ++i)
            trace(QStringLiteral("=== [PDF PARSER LINE %1] \"%2\" ===")
                      .arg(i, 2, 10, QLatin1Char('0'))
                      .arg(lines.at(i)));
        _extractGstAndContactDetails(lines, lower, e);
        _extractInvoiceMetadata(lines, lower, e);
        _extractAmountsAndTotals(lines, lower, e);
        _extractLineItems(lines, lower, e);
        e.gstType = e.igstAmount && e.igstAmount->isPositive() ? QStringLiteral("IGST")
                                                               : QStringLiteral("GST");
        _validateExtractedData(e);
    } catch (const std::exception& error) {
        trace(kLog + QStringLiteral("ERROR: Exception during parsing: ") +
              QString::fromUtf8(error.what()));
        e.warnings.append(kFailureWarning);
    } catch (...) {
        trace(kLog + QStringLiteral("ERROR: Exception during parsing: unknown error"));
        e.warnings.append(kFailureWarning);
    }
    traceSummary(e);
    return e;
}

} // namespace corvane

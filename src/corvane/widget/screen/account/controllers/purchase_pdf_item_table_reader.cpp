/*
 * Turns the text lines of a purchase bill into item rows, finding each row's columns by arithmetic
 * instead of by their position on the page. PurchasePdfItemTableReader::read locates the header,
 * then walks the lines below it by serial number or by arithmetic, and tries the other walk when
 * the first finds no row. Both walks hand candidate lines to readRow, which splits them into
 * tokens, looks for quantity × rate = taxable value, and then checks the taxes and total that
 * follow. The rate summary by HSN/SAC code is read last, because its search begins where the table
 * ended. `lines` and `lower` must run in parallel, index by index.
 */
#include "corvane/widget/screen/account/controllers/purchase_pdf_item_table_reader.h"

#include "corvane/widget/screen/account/controllers/purchase_pdf_keyword_rules.h"
#include "corvane/widget/screen/account/controllers/purchase_pdf_parser_service.h"

#include <QRegularExpression>

#include <cmath>
#include <vector>

namespace corvane {

namespace {

using Reader = PurchasePdfItemTableReader;
using Rules = PurchasePdfKeywordRules;
using platform::number::GstRate;
using platform::number::Money;
using platform::number::Quantity;

// Figures of one row beyond which its arithmetic is not searched (real rows carry about a dozen).
constexpr int kMostFigures = 16;

const QRegularExpression& whitespaceRun() {
    static const QRegularExpression pattern(QStringLiteral("\\s+"));
    return pattern;
}
// A figure as a bill prints it: digits with an optional fraction, thousands separators dropped.
const QRegularExpression& plainFigure() {
    static const QRegularExpression pattern(QStringLiteral("^\\d+(?:\\.\\d+)?$"));
    return pattern;
}
// Accepts "9%", "@9%" and "(9%)" and captures only the number. A figure and its sign split by a
// blank arrive as two tokens, which tokensOf joins.
const QRegularExpression& percentToken() {
    static const QRegularExpression pattern(QStringLiteral("^[@(]*(\\d+(?:\\.\\d+)?)\\s*%[)]*$"));
    return pattern;
}
// Matched against the token as printed, so "1500" can be a code but "1,500" and "1500.00" cannot.
const QRegularExpression& hsnDigits() {
    static const QRegularExpression pattern(QStringLiteral("^\\d{4,8}$"));
    return pattern;
}
// One to four digits with an optional "." or ")", which keeps the captured number small enough to
// convert without failure.
const QRegularExpression& serialToken() {
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,4})[.)]?$"));
    return pattern;
}
// Needs at least one character, so an empty line is not a separator and goes on to the later tests
// of the walks.
const QRegularExpression& separatorLine() {
    static const QRegularExpression pattern(QStringLiteral("^[-=_*.\\s]+$"));
    return pattern;
}
const QRegularExpression& anyDigit() {
    static const QRegularExpression pattern(QStringLiteral("\\d"));
    return pattern;
}

// A match must end at the end of the line or before a character that is not a letter: "total: 4"
// starts with "total", "totally" does not.
bool startsWithWord(const QString& lower, const QString& word) {
    if (!lower.startsWith(word))
        return false;
    return lower.size() == word.size() || !lower.at(word.size()).isLetter();
}

bool startsWithAny(const QString& lower, std::initializer_list<const char*> words) {
    for (const char* word : words) {
        if (startsWithWord(lower, QString::fromLatin1(word)))
            return true;
    }
    return false;
}

// Trailing full stops are dropped first, so "Nos." is looked up as "nos".
bool isUnitWord(const QString& token) {
    QString word = token.toLower();
    while (word.endsWith(QLatin1Char('.')))
        word.chop(1);
    static const QStringList extra{QStringLiteral("ltrs"), QStringLiteral("mtrs"),
                                   QStringLiteral("each"), QStringLiteral("nos")};
    return PurchasePdfParserService::_unitKeywords.contains(word) || extra.contains(word);
}

// The words a column header is made of.
bool isHeaderWord(const QString& token) {
    static const QStringList vocabulary{
        "sr",    "sl",      "s",           "no",       "sno",        "s.no",        "sr.no",
        "#",     "of",      "goods",       "services", "service",    "description", "item",
        "items", "name",    "particulars", "product",  "products",   "hsn",         "sac",
        "code",  "qty",     "quantity",    "unit",     "units",      "uom",         "per",
        "rate",  "price",   "mrp",         "taxable",  "value",      "val",         "amount",
        "amt",   "cgst",    "sgst",        "igst",     "utgst",      "cess",        "%",
        "gst",   "tax",     "disc",        "discount", "total",      "net",         "rs",
        "inr",   "₹",       "in",          "&",        "and",        "-",           "batch",
        "exp",   "details", "central",     "state",    "integrated", "union",       "territory"};
    QString word = token.toLower();
    // Brackets and punctuation go before the lookup, so "(Rs.)" is tested as "rs". A token made of
    // nothing else becomes empty and counts as a header word, so it cannot spoil an otherwise good
    // header line.
    word.remove(QRegularExpression(QStringLiteral("[()\\[\\].:,]")));
    if (word.isEmpty())
        return true;
    if (vocabulary.contains(word))
        return true;
    // "hsn/sac", "rate/unit", "cgst%"
    const QStringList parts =
        word.split(QRegularExpression(QStringLiteral("[/%]")), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return true;
    for (const QString& part : parts) {
        if (!vocabulary.contains(part))
            return false;
    }
    return true;
}

// Every token must be a header word; one foreign word makes the line ordinary text. A blank line
// is refused, so it also stops the widening of the header in read.
bool isHeaderLine(const QString& line) {
    const QStringList tokens = line.split(whitespaceRun(), Qt::SkipEmptyParts);
    if (tokens.isEmpty())
        return false;
    for (const QString& token : tokens) {
        if (!isHeaderWord(token))
            return false;
    }
    return true;
}

bool holdsFigure(const QString& line) {
    for (const QString& token : line.split(whitespaceRun(), Qt::SkipEmptyParts)) {
        if (plainFigure().match(Rules::cleanCurrencyText(token)).hasMatch())
            return true;
    }
    return false;
}

// Counts kinds of column, not words, from 0 to 4: two rate words in one line still give 1. read
// asks for at least 2.
int headerScore(const QString& lower) {
    return int(Rules::containsAny(lower, Rules::headerDescriptionKeywords)) +
           int(Rules::containsAny(lower, Rules::headerRateKeywords)) +
           int(Rules::containsAny(lower, Rules::headerQuantityKeywords)) +
           int(Rules::containsAny(lower, Rules::headerTotalKeywords));
}

// Expects the lower-case header lines joined into one text, so that a header wrapped over several
// lines is still judged in reading order. `serial` decides which walk read tries first,
// `rateBeforeQuantity` the order solve assumes, and the tax flags where a lone tax amount goes.
Reader::Columns columnsOf(const QString& headerLower) {
    Reader::Columns c;
    const QStringList words = headerLower.split(whitespaceRun(), Qt::SkipEmptyParts);
    if (!words.isEmpty()) {
        static const QStringList serials{"sr",  "sr.",  "sl", "sl.",    "s.no",   "s.no.",
                                         "sno", "s/n",  "#",  "sr.no",  "sr.no.", "no",
                                         "no.", "s.n.", "sn", "sl.no.", "sl.no"};
        c.serial = serials.contains(words.first());
    }
    c.hsn =
        headerLower.contains(QLatin1String("hsn")) || headerLower.contains(QLatin1String("sac"));
    c.igst = headerLower.contains(QLatin1String("igst")) ||
             headerLower.contains(QLatin1String("integrated"));
    c.cgstSgst = (headerLower.contains(QLatin1String("cgst")) ||
                  headerLower.contains(QLatin1String("central"))) &&
                 (headerLower.contains(QLatin1String("sgst")) ||
                  headerLower.contains(QLatin1String("utgst")) ||
                  headerLower.contains(QLatin1String("state")));
    qsizetype quantityAt = -1;
    qsizetype rateAt = -1;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString& w = words.at(i);
        if (quantityAt < 0 &&
            (w.startsWith(QLatin1String("qty")) || w.startsWith(QLatin1String("quantity"))))
            quantityAt = i;
        if (rateAt < 0 &&
            (w.startsWith(QLatin1String("rate")) || w.startsWith(QLatin1String("price"))))
            rateAt = i;
    }
    // With "item rate qty amount" the positions are 1 and 2, which gives true. If either column is
    // missing the answer is false, and solve takes the quantity first.
    c.rateBeforeQuantity = quantityAt >= 0 && rateAt >= 0 && rateAt < quantityAt;
    return c;
}

// ---- Tokens of a row ----

enum class Kind { Word, Figure, Percent, Unit };

// `kind` tells which values count: `money`, `quantity` and `hsnLike` for a Figure, `rate` for a
// Percent. A figure is kept both as money and as quantity because its role is unknown until solve
// has tried it.
struct Token {
    Kind kind = Kind::Word;
    QString text;
    Money money;
    Quantity quantity;
    GstRate rate;
    bool hsnLike = false;
};

// The tokens of all lines go into one list in reading order, so "the token before" may stand on
// the previous line. That lets a table with one value a line be read like a row on a single line.
// The order of the tests matters: percentages first, then stray signs and currency marks, then
// figures, then units; whatever is left is a Word.
QList<Token> tokensOf(const QStringList& rowLines) {
    QList<Token> out;
    for (const QString& line : rowLines) {
        const QStringList parts = line.split(whitespaceRun(), Qt::SkipEmptyParts);
        for (const QString& part : parts) {
            Token token;
            token.text = part;
            const QRegularExpressionMatch percent = percentToken().match(part);
            if (percent.hasMatch()) {
                const std::optional<GstRate> rate = GstRate::fromText(percent.captured(1));
                if (rate) {
                    token.kind = Kind::Percent;
                    token.rate = *rate;
                    out.append(token);
                    continue;
                }
            }
            // "9 %": the figure before it was a rate.
            if (part == QLatin1String("%") && !out.isEmpty() && out.last().kind == Kind::Figure) {
                if (const std::optional<GstRate> rate = GstRate::fromText(out.last().text)) {
                    out.last().kind = Kind::Percent;
                    out.last().rate = *rate;
                }
                // The sign is dropped even when the figure before it could not be read as a rate;
                // that figure then stays a Figure.
                continue;
            }
            if (part == QLatin1String("@") || part == QLatin1String("%"))
                continue;
            const QString cleaned = Rules::cleanCurrencyText(part);
            if (cleaned.isEmpty())
                continue; // "Rs.", "₹": a currency mark alone
            // The printed text is checked for "/", ":" and "-" because the cleaned text may no
            // longer show them. A size such as "12-24" therefore never enters the arithmetic.
            if (plainFigure().match(cleaned).hasMatch() && !part.contains(QLatin1Char('/')) &&
                !part.contains(QLatin1Char(':')) && !part.contains(QLatin1Char('-'))) {
                const std::optional<Money> money = Money::fromText(cleaned);
                const std::optional<Quantity> quantity = Quantity::fromText(cleaned);
                if (money && quantity) {
                    token.kind = Kind::Figure;
                    token.money = *money;
                    token.quantity = *quantity;
                    token.hsnLike = hsnDigits().match(part).hasMatch();
                    out.append(token);
                    continue;
                }
            }
            // A unit word after a figure, or standing alone on its line.
            if (isUnitWord(part) &&
                (parts.size() == 1 || (!out.isEmpty() && out.last().kind == Kind::Figure))) {
                token.kind = Kind::Unit;
                out.append(token);
                continue;
            }
            out.append(token);
        }
    }
    return out;
}

// The quantity is stored as whole units and a decimal scale: 250 with scale 2 is 2.5. The double
// serves the rounding tolerance and the item's quantity field; products are computed from the
// Quantity itself.
double quantityValue(const Quantity& q) {
    return double(q.units) / std::pow(10.0, q.scale);
}

// quantity × rate = taxable, within the rounding of a rate printed to the paisa and of the
// taxable value itself.
bool productHolds(const Quantity& q, Money rate, Money taxable) {
    if (!q.isPositive() || !rate.isPositive() || !taxable.isPositive())
        return false;
    // A rate rounded to the paisa is off by at most half a paisa for each unit, and the taxable
    // value by another half, so the difference may be quantity / 2 + 1 / 2 paise; both sides are
    // doubled here. 3 × 33.33 = 99.99 against a printed 100.00 differs by 1 paisa, and 2 <= 4
    // holds.
    const qint64 difference = std::llabs((rate.times(q) - taxable).paise());
    return 2.0 * double(difference) <= quantityValue(q) + 1.0;
}

bool withinPaisa(Money a, Money b) {
    return std::llabs((a - b).paise()) <= 1;
}

// `quantity`, `rate`, `taxable` and `discount` are positions in the figures vector given to solve,
// while `discountPercent` is a position in the token list. They must not be mixed, and the first
// four mean something only together with that same vector. At most one of `discount` and
// `discountPercent` is set; `discountAmount` goes with either.
struct Solution {
    int quantity = -1;
    int rate = -1;
    int taxable = -1;
    int discount = -1; // a discount figure's index
    std::optional<Money> discountAmount;
    int discountPercent = -1; // a discount percentage's token index
};

// The first quantity × rate (− discount) = taxable among the figures, in order.
std::optional<Solution> solve(const QList<Token>& tokens, const std::vector<int>& figures,
                              bool rateFirst) {
    // Three figures are the least that can form a product. The upper limit keeps the nested search
    // over all ordered triples small. `figures` must hold ascending token positions, since the
    // search relies on the taxable value standing after both factors.
    const int n = int(figures.size());
    if (n < 3 || n > kMostFigures)
        return std::nullopt;
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            const Token& a = tokens.at(figures[i]);
            const Token& b = tokens.at(figures[j]);
            const Quantity& q = rateFirst ? b.quantity : a.quantity;
            const Money rate = rateFirst ? a.money : b.money;
            if (!q.isPositive() || !rate.isPositive())
                continue;
            // The undiscounted product is computed once per pair, as both discount checks below
            // start from it.
            const Money gross = rate.times(q);
            for (int k = j + 1; k < n; ++k) {
                const Money taxable = tokens.at(figures[k]).money;
                Solution s;
                s.quantity = rateFirst ? j : i;
                s.rate = rateFirst ? i : j;
                s.taxable = k;
                // The plain product is tried before any discount, so a discount is reported only
                // when this choice of three figures does not add up without one.
                if (productHolds(q, rate, taxable))
                    return s;
                // A discount figure just before the taxable value.
                if (k - 1 > j) {
                    const Money off = tokens.at(figures[k - 1]).money;
                    if (off.isPositive() && off < gross &&
                        2.0 * double(std::llabs((gross - off - taxable).paise())) <=
                            quantityValue(q) + 1.0) {
                        s.discount = k - 1;
                        s.discountAmount = off;
                        return s;
                    }
                }
                // A discount percentage between the rate and the taxable value.
                for (int t = figures[j] + 1; t < figures[k]; ++t) {
                    if (tokens.at(t).kind != Kind::Percent)
                        continue;
                    const GstRate off = tokens.at(t).rate;
                    // Rates are in hundredths of a percent, so 10'000 is 100%; a discount of
                    // nothing or of everything is passed over.
                    if (!off.isPositive() || off.hundredths() >= 10'000)
                        continue;
                    // 10% is 1'000 hundredths, so a gross of 1000.00 is scaled by 9'000 / 10'000
                    // to 900.00.
                    const Money after = gross.scaled(10'000 - off.hundredths(), 10'000);
                    if (2.0 * double(std::llabs((after - taxable).paise())) <=
                        quantityValue(q) + 1.0) {
                        s.discountPercent = t;
                        // Taken from the printed taxable value, not from the percentage, so that
                        // gross − discount gives exactly the figure on the bill.
                        s.discountAmount = gross - taxable;
                        return s;
                    }
                }
            }
        }
    }
    return std::nullopt;
}

// `rates` is filled only when printed percentages confirmed the amounts; otherwise it stays empty
// and readRow derives the rate. `total` is a position in the figures vector, -1 when no figure was
// confirmed as the total.
struct Taxes {
    QList<Money> amounts;
    QList<GstRate> rates; // one per amount when its rate is known
    int total = -1;       // the figure index of the confirmed total
    int last = -1;        // the last figure index used
};

// The taxes and total that follow the taxable figure `k`, confirmed by their arithmetic.
Taxes taxesAfter(const QList<Token>& tokens, const std::vector<int>& figures, int k, int skip,
                 const QList<GstRate>& percents) {
    // Three attempts in falling order of evidence: amounts that match a printed percentage, then
    // one or two amounts that add up with a later figure, then a total equal to the taxable value.
    // The first that finds tax amounts ends the method.
    Taxes taxes;
    const Money taxable = tokens.at(figures[k]).money;
    const int n = int(figures.size());
    int next = k + 1;
    for (; next < n; ++next) {
        if (next == skip)
            continue;
        const Money x = tokens.at(figures[next]).money;
        bool matched = false;
        for (const GstRate p : percents) {
            if (!p.isPositive())
                continue;
            // The percentage may be that of this very tax: with 9% printed for CGST and for SGST,
            // 90.00 on 1000.00 matches in full.
            if (withinPaisa(taxable.percent(p), x)) {
                taxes.amounts.append(x);
                taxes.rates.append(p);
                matched = true;
                break;
            }
            // Or it may be the combined rate: with 18% printed, 90.00 on 1000.00 is half of it and
            // is recorded as 9%, so that the two halves add up to 18% in readRow.
            if (withinPaisa(taxable.halfPercent(p), x)) {
                taxes.amounts.append(x);
                taxes.rates.append(GstRate::fromHundredths(p.hundredths() / 2));
                matched = true;
                break;
            }
        }
        // Tax amounts must stand next to one another; the first figure that matches no rate ends
        // them and is the first candidate for the total.
        if (!matched)
            break;
        taxes.last = next;
    }
    Money sum;
    for (const Money m : taxes.amounts)
        sum += m;
    if (!taxes.amounts.isEmpty()) {
        // Figures between the taxes and the total are passed over until one equals the taxable
        // value plus the taxes: 1000.00 + 90.00 + 90.00 finds 1180.00. Without such a figure the
        // amounts are still returned, with `total` left at -1.
        for (int t = next; t < n; ++t) {
            if (withinPaisa(tokens.at(figures[t]).money, taxable + sum)) {
                taxes.total = t;
                taxes.last = t;
                break;
            }
        }
        return taxes;
    }
    // Taxes without their rates: taxable + one or two figures = a later figure.
    const auto fig = [&](int index) { return tokens.at(figures[index]).money; };
    for (int a = k + 1; a < n; ++a) {
        if (a == skip)
            continue;
        for (int t = a + 1; t < n; ++t) {
            // One tax: 1000.00, 180.00, 1180.00. The amount must be positive and below the taxable
            // value, which keeps a zero column or a larger figure from passing as a tax.
            if (withinPaisa(fig(t), taxable + fig(a)) && fig(a).isPositive() && fig(a) < taxable) {
                taxes.amounts = {fig(a)};
                taxes.total = t;
                taxes.last = t;
                return taxes;
            }
            // Two taxes, only when they are neighbours: for 1000.00, 90.00, 90.00, 1180.00 the
            // single-tax test fails on 1090.00 and the pair then reaches 1180.00.
            if (t + 1 < n && t == a + 1) {
                for (int u = t + 1; u < n; ++u) {
                    if (withinPaisa(fig(u), taxable + fig(a) + fig(t)) && fig(a).isPositive() &&
                        fig(t).isPositive() && fig(a) + fig(t) < taxable) {
                        taxes.amounts = {fig(a), fig(t)};
                        taxes.total = u;
                        taxes.last = u;
                        return taxes;
                    }
                }
            }
        }
        break; // the taxes stand right after the taxable value
    }
    // A total column equal to the taxable value (no tax on the line).
    if (k + 1 < n && k + 1 != skip && fig(k + 1) == taxable) {
        taxes.total = k + 1;
        taxes.last = k + 1;
    }
    return taxes;
}

// The rate that reproduces `tax` on `taxable` to the paisa, in hundredths of a percent.
std::optional<GstRate> rateOf(Money taxable, Money tax) {
    if (!taxable.isPositive() || tax.isNegative())
        return std::nullopt;
    // Both sides are in paise: 180.00 on 1000.00 gives 18'000 × 10'000 / 100'000 = 1'800, which is
    // 18%.
    const double exact = double(tax.paise()) * 10'000.0 / double(taxable.paise());
    // Bounds the ratio before it is rounded to an integer; 10'000% or more gives no rate.
    if (!(exact < 1'000'000.0))
        return std::nullopt;
    // Whole and half percentages first (GST slabs), then any two decimals.
    for (const qint64 step : {qint64(100), qint64(50), qint64(25), qint64(1)}) {
        const qint64 hundredths = qint64(std::llround(exact / double(step))) * step;
        const GstRate rate = GstRate::fromHundredths(hundredths);
        if (withinPaisa(taxable.percent(rate), tax))
            return rate;
    }
    return std::nullopt;
}

std::optional<qint64> leadingSerial(const QString& line) {
    const qsizetype blank = line.indexOf(QLatin1Char(' '));
    const QString first = blank < 0 ? line : line.left(blank);
    const QRegularExpressionMatch match = serialToken().match(first);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toLongLong();
}

// Drops the first word whatever it is, and gives an empty text when there is no blank. The result
// means something only for a line on which leadingSerial found a number.
QString withoutSerial(const QString& line) {
    const qsizetype blank = line.indexOf(QLatin1Char(' '));
    return blank < 0 ? QString() : line.mid(blank + 1).trimmed();
}

// A line that is one amount and nothing else.
std::optional<Money> amountAlone(const QString& line) {
    const QString cleaned = Rules::cleanCurrencyText(line);
    if (!plainFigure().match(cleaned).hasMatch())
        return std::nullopt;
    return Money::fromText(cleaned);
}

// A line whose first token would begin a row's name.
bool beginsWithName(const QString& line) {
    // Separates the start of a new row from values of the current one: "Oil Filter" passes, while
    // "500.00", "9%", "Nos" and a single letter do not. A name that starts with a digit does not
    // pass either.
    const QStringList tokens = line.split(whitespaceRun(), Qt::SkipEmptyParts);
    if (tokens.isEmpty())
        return false;
    const QString& first = tokens.first();
    if (isUnitWord(first) || percentToken().match(first).hasMatch())
        return false;
    return !plainFigure().match(Rules::cleanCurrencyText(first)).hasMatch() && first.size() > 1 &&
           first.at(0).isLetter();
}

// A line of words only: part of a wrapped description.
bool isWordsOnly(const QString& line) {
    // A line that opens with a unit, such as "Nos" alone, belongs to a quantity and is refused; so
    // is a blank line.
    const QList<Token> tokens = tokensOf({line});
    if (tokens.isEmpty() || tokens.first().kind == Kind::Unit)
        return false;
    for (const Token& token : tokens) {
        if (token.kind == Kind::Figure || token.kind == Kind::Percent)
            return false;
    }
    return true;
}

// The summary's rates by HSN/SAC code and its total taxable value.
void readSummary(const QStringList& lines, const QStringList& lower, Reader::Table& table) {
    const qsizetype n = lines.size();
    // Starting at the table's end keeps an "HSN" heading of the item table itself from being taken
    // for the summary. The ending line is included, because a line that starts with "hsn" or "sac"
    // may itself have ended the table.
    const qsizetype from = table.end >= 0 ? table.end : 0;
    for (qsizetype i = from; i < n && table.summary < 0; ++i) {
        if (startsWithAny(lower.at(i), {"hsn", "sac"}))
            table.summary = i;
    }
    if (table.summary < 0)
        return;
    for (qsizetype i = table.summary + 1; i < n; ++i) {
        const QString& l = lower.at(i);
        if (startsWithAny(l, {"bank", "declaration", "terms"}) ||
            l.contains(QLatin1String("in words")))
            break;
        const QStringList tokens = lines.at(i).split(whitespaceRun(), Qt::SkipEmptyParts);
        if (tokens.isEmpty())
            continue;
        if (startsWithWord(l, QStringLiteral("total"))) {
            // The word "Total" is skipped and the first plain figure after it is taken as the
            // taxable value. The total row also ends the summary.
            for (qsizetype t = 1; t < tokens.size(); ++t) {
                const QString cleaned = Rules::cleanCurrencyText(tokens.at(t));
                if (plainFigure().match(cleaned).hasMatch()) {
                    table.summaryTaxable = Money::fromText(cleaned);
                    break;
                }
            }
            break;
        }
        if (!hsnDigits().match(tokens.first()).hasMatch())
            continue;
        QList<GstRate> rates;
        for (const QString& token : tokens) {
            const QRegularExpressionMatch match = percentToken().match(token);
            if (match.hasMatch()) {
                if (const std::optional<GstRate> rate = GstRate::fromText(match.captured(1)))
                    rates.append(*rate);
            }
        }
        // One percentage is the whole rate. Two equal ones are the CGST and SGST halves, so 9% and
        // 9% give 18%. Any other set is ambiguous and leaves the code without a rate.
        std::optional<GstRate> rate;
        if (rates.size() == 1)
            rate = rates.first();
        else if (rates.size() == 2 && rates.first() == rates.last())
            rate = GstRate::fromHundredths(rates.first().hundredths() * 2);
        // The first row for a code wins; later rows with the same code change nothing.
        if (rate && !table.summaryRates.contains(tokens.first()))
            table.summaryRates.insert(tokens.first(), *rate);
    }
}

} // namespace

// Expects lower-case text. A line that ends in "only" and holds no digit is taken as the amount in
// words; the digit test keeps an item row with figures from matching.
bool PurchasePdfItemTableReader::endsTotalsBlock(const QString& lower) {
    if (lower.contains(QLatin1String("in words")) || lower.contains(QLatin1String("bank details")))
        return true;
    if (lower.endsWith(QLatin1String("only")) && !anyDigit().match(lower).hasMatch())
        return true;
    return startsWithAny(lower, {"hsn", "sac", "bank", "declaration", "terms"});
}

// Also used by read to turn down header candidates, so a new phrase here can hide a header as well
// as end a table.
bool PurchasePdfItemTableReader::endsTable(const QString& lower) {
    if (endsTotalsBlock(lower) || Rules::containsAny(lower, Rules::tableEndKeywords))
        return true;
    // A grand total however it is labelled ("Invoice Total", "Net Payable").
    static const QStringList grandTotals{
        QStringLiteral("invoice total"),  QStringLiteral("total amount"),
        QStringLiteral("amount payable"), QStringLiteral("net payable"),
        QStringLiteral("payable amount"), QStringLiteral("balance due"),
        QStringLiteral("invoice value"),  QStringLiteral("bill amount"),
        QStringLiteral("bill total")};
    if (Rules::containsAny(lower, grandTotals))
        return true;
    // "Add: IGST", "Add CGST @ 9%".
    if (startsWithWord(lower, QStringLiteral("add")) &&
        Rules::containsAny(lower, {QStringLiteral("gst"), QStringLiteral("tax"),
                                   QStringLiteral("cess"), QStringLiteral("round")}))
        return true;
    // These words count only at the start of the line, so the "less" in "Wireless mouse" does not
    // match here.
    return startsWithAny(lower, {"taxable",     "sub total",     "subtotal",    "sub-total",
                                 "total",       "grand total",   "cgst",        "sgst",
                                 "igst",        "utgst",         "discount",    "less",
                                 "round",       "rounded",       "roundoff",    "amount chargeable",
                                 "tax amount",  "net amount",    "net payable", "amount payable",
                                 "balance due", "invoice value", "bill amount"});
}

std::optional<PurchasePdfExtractedItem>
PurchasePdfItemTableReader::readRow(const QStringList& rowLines, const Columns& columns,
                                    bool requireArithmetic) {
    // Gives nothing when no usable name is left or, with `requireArithmetic`, when no product was
    // confirmed. Otherwise it returns what it could establish and leaves the other fields empty.
    // Figures are handled by position: `all` and `figures` map a position to a token index, so a
    // value is reached through two lookups.
    const QList<Token> tokens = tokensOf(rowLines);
    std::vector<int> all;
    QList<int> percentAt;
    for (int i = 0; i < tokens.size(); ++i) {
        if (tokens.at(i).kind == Kind::Figure)
            all.push_back(i);
        else if (tokens.at(i).kind == Kind::Percent)
            percentAt.append(i);
    }

    // The HSN/SAC code: the first 4-to-8-digit figure, unless the row only adds up with it as
    // a figure, or another figure of the row has its value (a rate and its amount).
    int hsn = -1;
    for (const int i : all) {
        if (!tokens.at(i).hsnLike)
            continue;
        // In "Pump 1 1500 1500" the first 1500 has a twin, so it is a rate and not a code. Only
        // the first code-like figure is ever considered.
        bool repeated = false;
        for (const int j : all)
            repeated = repeated || (j != i && tokens.at(j).money == tokens.at(i).money);
        if (!repeated)
            hsn = i;
        break;
    }
    std::vector<int> figures;
    for (const int i : all) {
        if (i != hsn)
            figures.push_back(i);
    }
    std::optional<Solution> solution = solve(tokens, figures, columns.rateBeforeQuantity);
    // For "Pump 3 1500 4500.00" the 1500 is first set aside as a code, which leaves too few
    // figures. With it back in, 3 × 1500 = 4500.00 holds, so it is the rate. `figures` must change
    // together with the solution, whose positions refer to `all`.
    if (!solution && hsn >= 0) {
        std::optional<Solution> withCode = solve(tokens, all, columns.rateBeforeQuantity);
        if (withCode) {
            solution = withCode;
            figures = all;
            hsn = -1;
        }
    }
    if (requireArithmetic && !solution)
        return std::nullopt;

    PurchasePdfExtractedItem item;
    if (hsn >= 0)
        item.hsnSac = tokens.at(hsn).text;

    // The taxable value: confirmed by quantity × rate, else by the taxes that follow it.
    int taxableIndex = -1;
    int skip = -1;
    if (solution) {
        taxableIndex = solution->taxable;
        skip = solution->discount;
    }
    // The discount's own percentage is left out, or it could be matched as a tax rate below.
    QList<GstRate> percents;
    for (const int p : percentAt) {
        if (!solution || p != solution->discountPercent)
            percents.append(tokens.at(p).rate);
    }
    Taxes taxes;
    if (taxableIndex >= 0) {
        taxes = taxesAfter(tokens, figures, taxableIndex, skip, percents);
    } else if (int(figures.size()) <= kMostFigures) {
        // Without a product, each figure in turn is tried as the taxable value. Only tax amounts
        // and a confirmed total together are enough evidence, since one chance match would put
        // every field in the wrong column.
        for (int k = 0; k < int(figures.size()); ++k) {
            Taxes found = taxesAfter(tokens, figures, k, -1, percents);
            if (!found.amounts.isEmpty() && found.total >= 0) {
                taxableIndex = k;
                taxes = found;
                break;
            }
        }
    }

    // The name: every word, and a figure the arithmetic left unused before the first one it
    // used ("Oil Filter 2 Wheeler").
    int firstUsed = int(tokens.size());
    // The smaller index is taken because the rate may stand before the quantity.
    if (solution)
        firstUsed = std::min(figures[solution->quantity], figures[solution->rate]);
    else if (taxableIndex >= 0)
        firstUsed = figures[taxableIndex];
    if (hsn >= 0)
        firstUsed = std::min(firstUsed, hsn);
    QStringList name;
    for (int i = 0; i < tokens.size(); ++i) {
        const Token& token = tokens.at(i);
        if (token.kind == Kind::Word || (solution && token.kind == Kind::Figure && i < firstUsed))
            name.append(token.text);
        else if (token.kind == Kind::Unit && !item.unit)
            item.unit = token.text;
    }
    item.itemName = name.join(QLatin1Char(' ')).trimmed();
    // A row still being gathered line by line gives nothing until its name has come, so the serial
    // walk does not count it as solved before then.
    if (item.itemName.size() <= 2 ||
        PurchasePdfParserService::_isKeywordLine(item.itemName.toLower()))
        return std::nullopt;

    if (solution) {
        const Token& q = tokens.at(figures[solution->quantity]);
        item.quantity = quantityValue(q.quantity);
        item.rate = tokens.at(figures[solution->rate]).money;
        item.discount = solution->discountAmount;
    }
    if (taxableIndex >= 0)
        item.taxableAmount = tokens.at(figures[taxableIndex]).money;

    Money taxSum;
    for (const Money m : taxes.amounts)
        taxSum += m;
    if (!taxes.amounts.isEmpty()) {
        // The first two amounts are taken as CGST and SGST, in that order. A lone amount is IGST
        // unless the header names CGST and SGST without IGST; it then goes into neither field but
        // still counts in the tax sum.
        if (taxes.amounts.size() >= 2) {
            item.cgstAmount = taxes.amounts.at(0);
            item.sgstAmount = taxes.amounts.at(1);
        } else if (columns.igst || !columns.cgstSgst) {
            item.igstAmount = taxes.amounts.first();
        }
        // With a rate for each amount the rates are added: 9% and 9% are 900 + 900 hundredths, or
        // 18%. Otherwise the rate is worked back from the tax sum and the taxable value.
        if (taxes.rates.size() == taxes.amounts.size()) {
            qint64 hundredths = 0;
            for (const GstRate r : taxes.rates)
                hundredths += r.hundredths();
            item.gstPercentage = GstRate::fromHundredths(hundredths);
        } else if (item.taxableAmount) {
            item.gstPercentage = rateOf(*item.taxableAmount, taxSum);
        }
    } else if (!percents.isEmpty()) {
        // No tax amount was confirmed, so the printed percentages speak alone: one is the rate,
        // two equal ones are halves of it, and anything else leaves the rate to the summary.
        if (percents.size() == 1)
            item.gstPercentage = percents.first();
        else if (percents.size() == 2 && percents.first() == percents.last())
            item.gstPercentage = GstRate::fromHundredths(percents.first().hundredths() * 2);
    }

    // A printed total comes before a computed one. With neither, the field stays empty and read
    // fills it after the summary's rates are known.
    if (taxes.total >= 0)
        item.totalAmount = tokens.at(figures[taxes.total]).money;
    else if (item.taxableAmount && !taxes.amounts.isEmpty())
        item.totalAmount = *item.taxableAmount + taxSum;
    return item;
}

PurchasePdfItemTableReader::Table PurchasePdfItemTableReader::read(const QStringList& lines,
                                                                   const QStringList& lower) {
    Table table;
    const qsizetype n = lines.size();

    // The header: the first line naming two kinds of column, else a line that starts a table
    // written one value a line; widened over the header-word lines around it.
    qsizetype anchor = -1;
    for (qsizetype i = 0; i < n && anchor < 0; ++i) {
        if (Rules::containsAny(lower.at(i), Rules::headerExcludedKeywords))
            continue;
        // A totals line ("Total Qty 4") or one holding a figure is no column header.
        if (headerScore(lower.at(i)) >= 2 && !endsTable(lower.at(i)) && !holdsFigure(lines.at(i)))
            anchor = i;
    }
    if (anchor < 0) {
        // The whole line must equal a keyword here, and at least five more lines must follow it,
        // so a short text yields no table.
        for (qsizetype i = 0; i < n - 5 && anchor < 0; ++i) {
            if (Rules::verticalHeaderKeywords.contains(lower.at(i)))
                anchor = i;
        }
    }
    if (anchor < 0)
        return table;
    qsizetype first = anchor;
    while (first > 0 && isHeaderLine(lines.at(first - 1)) &&
           !anyDigit().match(lines.at(first - 1)).hasMatch())
        --first;
    qsizetype start = anchor + 1;
    while (start < n && isHeaderLine(lines.at(start)) &&
           !anyDigit().match(lines.at(start)).hasMatch())
        ++start;
    table.header = first;
    QStringList headerLines;
    for (qsizetype i = first; i < start; ++i)
        headerLines.append(lower.at(i));
    table.columns = columnsOf(headerLines.join(QLatin1Char(' ')));
    // Stands for "ran to the last line" until a walk meets a line that ends the table.
    table.end = n;

    // Gathers lines into an open row until the next expected serial number starts another. The
    // open row is read again after each added line, because whether it already adds up decides how
    // the next number is understood.
    const auto walkBySerial = [&](Table& t) {
        qint64 expected = 1;
        QStringList open;
        QStringList preamble;
        // Lines of the open row that stood above its serial line.
        qsizetype openAbove = 0;
        std::optional<PurchasePdfExtractedItem> openItem;
        bool horizontal = false;
        Money closedSum;
        // Reads the open row one last time without demanding arithmetic, so a row with a name but
        // no confirmed product is kept. One that gives no item is dropped, though its serial
        // number stays used up.
        const auto close = [&] {
            if (!open.isEmpty()) {
                if (std::optional<PurchasePdfExtractedItem> item =
                        readRow(open, t.columns, false)) {
                    closedSum += item->taxableAmount.value_or(Money{});
                    t.items.append(*item);
                }
            }
            open.clear();
            openItem.reset();
        };
        // readRow sets the quantity only when a product was confirmed, so this asks whether the
        // open row adds up.
        const auto solved = [&] { return openItem && openItem->quantity.has_value(); };
        for (qsizetype i = start; i < n; ++i) {
            const QString& line = lines.at(i);
            if (separatorLine().match(line).hasMatch())
                continue;
            if (endsTable(lower.at(i))) {
                t.end = i;
                break;
            }
            const std::optional<qint64> serial = leadingSerial(line);
            const QString rest = withoutSerial(line);
            // The number alone is not enough, as it may be a value of the open row. With one value
            // a line, "1", "Oil Filter", "2", "500.00", "1000.00" has a 2 that equals the expected
            // serial; the row is not solved and "500.00" begins no name, so the 2 stays as the
            // quantity.
            if (serial && *serial == expected &&
                (open.isEmpty() || solved() || beginsWithName(rest) ||
                 (rest.isEmpty() && i + 1 < n && beginsWithName(lines.at(i + 1))))) {
                // A serial line holding figures but no name: its description stands around
                // it, centred in a tall cell. The name lines just above belong to it: those
                // before the first row, or those after the row before it, less as many as that
                // row had above its own serial line (its name's lines below it).
                QStringList carried;
                if (!rest.isEmpty() && !beginsWithName(rest)) {
                    if (open.isEmpty()) {
                        carried = preamble;
                    } else {
                        qsizetype trailing = 0;
                        // Counts the word lines at the end of the open row, stopping before its
                        // serial line and the lines carried in above it.
                        while (trailing < open.size() - 1 - openAbove &&
                               isWordsOnly(open.at(open.size() - 1 - trailing)))
                            ++trailing;
                        // A centred name has as many lines below the serial line as above, so that
                        // many stay with the old row, but at least one moves. With one line above
                        // and two trailing, one stays and one moves.
                        const qsizetype move =
                            trailing > 0 ? trailing - std::min(openAbove, trailing - 1) : 0;
                        carried = open.mid(open.size() - move);
                        open.resize(open.size() - move);
                    }
                }
                // The old row must be closed after the moved lines are cut from it and before
                // `open` is replaced, since close reads and then clears `open`.
                close();
                openAbove = carried.size();
                horizontal = !rest.isEmpty();
                open = carried;
                // Appended even when empty: a serial number alone on its line still makes the list
                // non-empty, which marks a row as open.
                open.append(rest);
                ++expected;
            } else if (open.isEmpty()) {
                // Before the first row only an unbroken run of word lines is kept, as it may be
                // the name above a centred first serial line. Any other line breaks the run.
                if (isWordsOnly(line))
                    preamble.append(line);
                else
                    preamble.clear();
                continue;
            } else {
                // An amount alone after complete rows that equals their sum: a subtotal.
                if (const std::optional<Money> alone = amountAlone(line);
                    alone && horizontal && solved() &&
                    *alone == closedSum + openItem->taxableAmount.value_or(Money{})) {
                    close();
                    t.subtotal = alone;
                    t.end = i;
                    break;
                }
                open.append(line);
            }
            openItem = readRow(open, t.columns, false);
        }
        // Closes the row left open by an end line or by the end of the text. After a subtotal the
        // list is already empty and this does nothing.
        close();
    };
    // Treats each line as a complete row and keeps it only when its product holds, so wrapped
    // names are not joined and lines that do not add up are passed over.
    const auto walkByArithmetic = [&](Table& t) {
        Money sum;
        for (qsizetype i = start; i < n; ++i) {
            const QString& line = lines.at(i);
            if (separatorLine().match(line).hasMatch())
                continue;
            if (endsTable(lower.at(i))) {
                t.end = i;
                break;
            }
            if (const std::optional<Money> alone = amountAlone(line)) {
                // At least one row is required, or a lone 0 would equal the empty sum and end the
                // table at once.
                if (!t.items.isEmpty() && *alone == sum) {
                    t.subtotal = alone;
                    t.end = i;
                    break;
                }
                continue;
            }
            // A serial number at the line's start is no figure of the row.
            QString row = line;
            // Left in place, the serial could pass for a quantity: in "1 Bolt 5 5.00 25.00", 1 × 5
            // = 5.00 would be found before 5 × 5.00 = 25.00. Only the number due next is removed.
            if (const std::optional<qint64> serial = leadingSerial(line);
                serial && *serial == t.items.size() + 1)
                row = withoutSerial(line);
            if (std::optional<PurchasePdfExtractedItem> item = readRow({row}, t.columns, true)) {
                sum += item->taxableAmount.value_or(Money{});
                t.items.append(*item);
            }
        }
    };

    if (table.columns.serial) {
        walkBySerial(table);
        if (table.items.isEmpty()) {
            // The second walk works on a copy with `end` and `subtotal` reset, as the first may
            // have set them. The copy replaces the table only if it found rows; otherwise the
            // first walk's end stands and the summary is searched from there.
            Table retry = table;
            retry.end = n;
            retry.subtotal.reset();
            walkByArithmetic(retry);
            if (!retry.items.isEmpty())
                table = retry;
        }
    } else {
        walkByArithmetic(table);
        if (table.items.isEmpty()) {
            Table retry = table;
            retry.end = n;
            retry.subtotal.reset();
            walkBySerial(retry);
            if (!retry.items.isEmpty())
                table = retry;
        }
    }

    // Must follow the walks, which settle `table.end`, and come before the loop below, which uses
    // the rates by code.
    readSummary(lines, lower, table);
    for (PurchasePdfExtractedItem& item : table.items) {
        // A rate found in the row itself comes before the summary's. It has to be filled in first,
        // because the total below depends on it: 1000.00 at 18% becomes 1180.00.
        if (!item.gstPercentage && item.hsnSac) {
            const auto rate = table.summaryRates.constFind(*item.hsnSac);
            if (rate != table.summaryRates.constEnd())
                item.gstPercentage = *rate;
        }
        // A line without tax columns: its total is its taxable value with its rate's tax, or
        // the taxable value alone when the bill says nothing of the line's tax.
        if (!item.totalAmount && item.taxableAmount)
            item.totalAmount =
                *item.taxableAmount +
                (item.gstPercentage ? item.taxableAmount->percent(*item.gstPercentage) : Money{});
    }
    return table;
}

} // namespace corvane

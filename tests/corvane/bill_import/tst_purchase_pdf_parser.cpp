// The purchase bill reader: the scanned check, the supplier and invoice fields, the amount reader
// (whole amounts with and without separators, a signed round-off, half paisa), the derived total
// tax, the validation warnings with exact sums, one-line and multi-line rows, a failure part-way,
// real PDFs drawn here, and the record's JSON.
#include "corvane/bill_import/bill_line_text.h"
#include "corvane/bill_import/bill_money.h"
#include "corvane/bill_import/bill_texts.h"

#include "corvane/widget/screen/account/controllers/purchase_pdf_keyword_rules.h"
#include "corvane/widget/screen/account/controllers/purchase_pdf_parser_service.h"
#include "platform/services/fakes/fake_pdf_text_extractor.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTest>

using namespace corvane;
using platform::number::Money;
using Parser = PurchasePdfParserService;
using billtest::money;

namespace {

// The amount a bill's `rows` give its `field` ("grand total", "round off", "discount",
// "cgst"), the rows read below a supplier's name and invoice number.
std::optional<Money> amountOf(const QStringList& rows, const QString& field) {
    // The two lines put first hold 28 characters between them, so even a single short row such as
    // "CGST 2.675" stays clear of the 20 character limit below which a bill counts as scanned and
    // no amount is read.
    QStringList text{QStringLiteral("Meera Traders"), QStringLiteral("Invoice No: A-1")};
    text << rows;
    const PurchasePdfExtractedEntity e = Parser::parseText(billtest::lines(text));
    if (field == QLatin1String("round off"))
        return e.roundOff;
    if (field == QLatin1String("discount"))
        return e.discountAmount;
    if (field == QLatin1String("cgst"))
        return e.cgstAmount;
    // Any other field name ends here too, so a new row of the amount reader's table with a
    // misspelt or unlisted field is compared with the grand total and not rejected.
    return e.grandTotal;
}

// The keys come in the order the object yields them, so comparing the result with a list checks
// the order of the record as well as its names. The key's length is passed along with its data, so
// the conversion does not depend on a closing zero byte.
QStringList keysOf(const platform::json::JsonObject& object) {
    QStringList keys;
    for (const auto& entry : object)
        keys.append(QString::fromUtf8(entry.key().data(), qsizetype(entry.key().size())));
    return keys;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in "_data" fills the table
// for the slot named before the ending, which then runs once per row. QFETCH finds a column by the
// variable's name and type, so a column and its variable must be renamed or retyped together. The
// class has no fields: each test builds its own bill text, and the order of the tests does not
// matter.
class PurchasePdfParserTest : public QObject {
    Q_OBJECT

private slots:
    // Fewer than 20 characters after trimming is a scanned bill: one warning, nothing read.
    void scannedBoundary_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("scanned");
        // With its blanks the text has 23 characters, and 19 without them, so a count taken before
        // trimming would call this bill readable.
        QTest::newRow("19 characters") << "  Ravi Auto Parts 019  " << true;
        // The trimmed text has exactly 20 characters, the smallest length that is read.
        QTest::newRow("20 characters") << "\nRavi Auto Parts 20 c\n" << false;
    }
    void scannedBoundary() {
        QFETCH(QString, text);
        QFETCH(bool, scanned);
        const PurchasePdfExtractedEntity e = Parser::parseText(text);
        QCOMPARE(e.isScannedPdf, scanned);
        // The raw text is kept as it was given, outer blanks and line breaks included. The
        // trimming serves the length check alone.
        QCOMPARE(e.rawText, text);
        if (scanned) {
            QCOMPARE(e.warnings, QStringList{Parser::kScannedWarning});
            QVERIFY(!e.supplierName);
            // An empty GST type tells a bill that was not read from one that was: a readable bill
            // without any tax line already gets "GST", as the other branch shows.
            QVERIFY(!e.gstType);
        } else {
            QVERIFY(!e.warnings.contains(Parser::kScannedWarning));
            QCOMPARE(e.gstType, std::optional<QString>("GST"));
        }
    }

    // The whole tax invoice: supplier, contact, invoice data, header amounts and rows.
    void taxInvoice() {
        const PurchasePdfExtractedEntity e =
            Parser::parseText(billtest::lines(billtest::kTaxInvoice));
        QCOMPARE(e.supplierName, std::optional<QString>("Ravi Auto Parts"));
        QCOMPARE(e.confidence("supplier_name"), std::optional<double>(0.85));
        // Lower case stored upper; the first of two.
        QCOMPARE(e.supplierGstNumber, std::optional<QString>("24ABCDE1234F1Z5"));
        QCOMPARE(e.confidence("supplier_gst_number"), std::optional<double>(0.95));
        QCOMPARE(e.supplierMobile, std::optional<QString>("+91-9876543210"));
        QCOMPARE(e.supplierEmail, std::optional<QString>("accounts@raviauto.in"));
        QCOMPARE(e.invoiceNumber, std::optional<QString>("RAP/2024/118"));
        QCOMPARE(e.invoiceDate, std::optional<QDate>(QDate(2024, 3, 15)));
        QCOMPARE(e.dueDate, std::optional<QDate>(QDate(2024, 4, 14)));
        QCOMPARE(e.poNumber, std::optional<QString>("PO-77"));
        QCOMPARE(e.placeOfSupply, std::optional<QString>("Gujarat"));
        QCOMPARE(e.taxableAmount, money("1180.00"));
        QCOMPARE(e.cgstAmount, money("106.20"));
        QCOMPARE(e.sgstAmount, money("106.20"));
        // The printed total need not equal the sum to the paisa: 1180.00 + 106.20 + 106.20 - 0.40
        // is 1392.00, which is 0.40 below the printed 1392.40. That lies within the 2.00 the
        // validation allows, so the list of warnings at the end stays empty.
        QCOMPARE(e.grandTotal, money("1392.40"));
        // The round-off keeps its sign.
        QCOMPARE(e.roundOff, money("-0.40"));
        // Derived: no confidence of its own.
        QCOMPARE(e.totalTaxAmount, money("212.40"));
        // A total tax printed on the bill does get a confidence, 0.8 in
        // totalTaxLineIsNoGrandTotal. Its absence here is how a reader of the record can tell a
        // computed value from a printed one.
        QVERIFY(!e.confidence("total_tax_amount"));
        QCOMPARE(e.gstType, std::optional<QString>("GST"));
        QCOMPARE(e.items.size(), 2);
        QCOMPARE(e.items.at(0).itemName, QString("Brake Pad Set"));
        QCOMPARE(e.items.at(0).quantity, std::optional<double>(2.0));
        QCOMPARE(e.items.at(0).rate, money("450"));
        QCOMPARE(e.items.at(0).totalAmount, money("900"));
        QCOMPARE(e.items.at(1).itemName, QString("Engine Oil 5W30"));
        // An empty list also means that the rows agree with the header: their amounts, 900 and
        // 280, add up to the taxable 1180.00.
        QCOMPARE(e.warnings, QStringList{});
    }

    // Where the supplier's name comes from, with its confidence.
    void supplierName_data() {
        QTest::addColumn<QStringList>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("confidence");
        // An equals sign parts the keyword from its value just as a colon does. A name on the
        // keyword's own line gets the highest confidence of the three sources.
        QTest::newRow("after the keyword")
            << QStringList{"TAX INVOICE", "Seller = Meera Traders", "Invoice No: A-1"}
            << "Meera Traders" << 0.85;
        // Nothing follows "Sold By" on its line, so the name is taken from the line below, with
        // less confidence.
        QTest::newRow("next line")
            << QStringList{"TAX INVOICE", "Sold By", "Meera Traders", "Invoice No: A-1"}
            << "Meera Traders" << 0.75;
        // The line below "Vendor" is the invoice number's. Taking it would make "Invoice No: A-1"
        // the supplier, so the search falls back to the top of the bill at 0.6.
        QTest::newRow("next line is a keyword line: top line")
            << QStringList{"Meera Traders Pvt", "Vendor", "Invoice No: A-1"} << "Meera Traders Pvt"
            << 0.6;
        // No supplier keyword is present. The first two lines are passed over because they hold
        // "invoice" and "gstin", which leaves the third as the first line fit to be a name.
        QTest::newRow("top line fallback skips invoice and gstin lines")
            << QStringList{"TAX INVOICE", "GSTIN 24ABCDE1234F1Z5", "Meera Traders", "Bill No: A-1"}
            << "Meera Traders" << 0.6;
    }
    void supplierName() {
        QFETCH(QStringList, text);
        QFETCH(QString, name);
        QFETCH(double, confidence);
        const PurchasePdfExtractedEntity e = Parser::parseText(billtest::lines(text));
        QCOMPARE(e.supplierName, std::optional<QString>(name));
        QCOMPARE(e.confidence("supplier_name"), std::optional<double>(confidence));
    }

    // Invoice number and dates by keyword, the next line, or the first date anywhere.
    void invoiceData_data() {
        QTest::addColumn<QStringList>("text");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<double>("dateConfidence");
        // A single character is too short for an invoice number, so "A" is dropped for the next
        // line, while two characters such as "77" below are enough. The date shows a one-digit
        // day, a short month name and a two-digit year, with 24 read as 2024.
        QTest::newRow("one character: the next line")
            << QStringList{"Meera Traders", "Invoice No: A", "MT-0042", "Dated 5-Mar-24"}
            << "MT-0042" << QDate(2024, 3, 5) << 0.9;
        // The year may come first, and the label may stand alone with its date on the following
        // line. The confidence stays 0.9, unlike the supplier's name, which loses some when it is
        // found a line lower.
        QTest::newRow("date on the line after its keyword")
            << QStringList{"Meera Traders", "Bill No. 77", "Bill Date", "2024/03/09"} << "77"
            << QDate(2024, 3, 9) << 0.9;
        QTest::newRow("month name in full")
            << QStringList{"Meera Traders", "Inv No: Q-9", "Date: 01.SEPTEMBER.2025"} << "Q-9"
            << QDate(2025, 9, 1) << 0.9;
        // Figures are read day first, so 07/11/2024 is 7 November and not 11 July. Without a date
        // keyword the confidence drops to 0.5.
        QTest::newRow("first date anywhere")
            << QStringList{"Meera Traders", "Voucher No: V/7", "Issued 07/11/2024 at the desk"}
            << "V/7" << QDate(2024, 11, 7) << 0.5;
        // February has no 31st, and the date is neither rolled over into March nor picked up by
        // the search for a date anywhere. The invalid QDate and the -1.0 mark this row as one
        // without a date.
        QTest::newRow("an impossible date is none")
            << QStringList{"Meera Traders", "Ref No: 55", "Date: 31-02-2024"} << "55" << QDate()
            << -1.0;
    }
    void invoiceData() {
        QFETCH(QStringList, text);
        QFETCH(QString, number);
        QFETCH(QDate, date);
        QFETCH(double, dateConfidence);
        const PurchasePdfExtractedEntity e = Parser::parseText(billtest::lines(text));
        QCOMPARE(e.invoiceNumber, std::optional<QString>(number));
        // The table holds a plain QDate, so an invalid one is turned into an empty optional here
        // before the two are compared.
        QCOMPARE(e.invoiceDate, date.isValid() ? std::optional<QDate>(date) : std::nullopt);
        // A negative confidence is the table's mark for a date that must be missing. Such a row is
        // checked by its warning, since there is no confidence to compare.
        if (dateConfidence >= 0)
            QCOMPARE(e.confidence("invoice_date"), std::optional<double>(dateConfidence));
        else
            QVERIFY(e.warnings.contains(Parser::kNoInvoiceDateWarning));
    }

    // The amount of a line: the last plain number, the money pattern, the lines below.
    void amountReader_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("field");  // the round-off alone is read with its sign
        QTest::addColumn<QString>("amount"); // empty: none
        // The 12 is a count that stands before the amount. Taking the first number of the line
        // would give 12.00 as the total.
        QTest::newRow("last plain number") << QStringList{"Total 12 1,180.00"} << "grand total"
                                           << "1180.00";
        // The figure touches the colon and has no commas. A pattern that expects one to three
        // digits and then groups would stop after three of them and give 150.
        QTest::newRow("no separator after a colon is read whole")
            << QStringList{"Total:1500.00"} << "grand total"
            << "1500.00";
        // Indian grouping has pairs of digits above the last three, so 1,25,000.50 is 125000.50. A
        // reader that knew groups of three alone would not accept the "25" between its commas.
        QTest::newRow("Indian grouping after a colon")
            << QStringList{"Total:1,25,000.50"} << "grand total"
            << "125000.50";
        QTest::newRow("Western grouping after a colon")
            << QStringList{"Total:1,250,000"} << "grand total"
            << "1250000.00";
        // The point of "Rs." touches the first digit and must not be read as a decimal point: the
        // amount is 1180.00, not a fraction that starts with .1.
        QTest::newRow("rupee sign and Rs.")
            << QStringList{"Grand Total Rs.1,180.00"} << "grand total"
            << "1180.00";
        QTest::newRow("round-off keeps its sign") << QStringList{"Round Off -0.20"} << "round off"
                                                  << "-0.20";
        QTest::newRow("round-off after a colon keeps its sign")
            << QStringList{"Round Off:-0.20"} << "round off"
            << "-0.20";
        QTest::newRow("a plus round-off") << QStringList{"Round Off 0.35"} << "round off"
                                          << "0.35";
        // The discount is subtracted when validation adds up the parts of the total. Were the
        // minus kept here, -50 would be subtracted and so raise the sum by 50.
        QTest::newRow("other amounts take no sign") << QStringList{"Discount -50"} << "discount"
                                                    << "50.00";
        // As a binary double, 2.675 lies slightly below its decimal value and would round to 2.67.
        // The expected 2.68 therefore needs the amount to be rounded from its decimal digits.
        QTest::newRow("half a paisa away from zero") << QStringList{"CGST 2.675"} << "cgst"
                                                     << "2.68";
        // The label has no figure of its own, so the line below is used, since it is nothing but a
        // currency mark and an amount. The 700 after it is a later candidate and is not reached.
        QTest::newRow("the next line")
            << QStringList{"Grand Total", "Rs 500", "700"} << "grand total"
            << "500.00";
        // One extra word makes the next line more than an amount, so it is refused whole. The
        // search does not go on to 700 either: no total is better here than one picked from an
        // unrelated line.
        QTest::newRow("a bare label takes no words and figures of the next line")
            << QStringList{"Grand Total", "Rs 500 only", "700"} << "grand total"
            << "";
        // A sign in brackets counts like a plain one, whether or not a blank parts it from the
        // figure, as the next row shows. Dropping it would move the computed sum by twice the
        // round-off, here 1.60.
        QTest::newRow("(-) before the amount") << QStringList{"Round Off (-)0.80"} << "round off"
                                               << "-0.80";
        QTest::newRow("(-) and a blank") << QStringList{"Round Off (-) 0.20"} << "round off"
                                         << "-0.20";
        QTest::newRow("(+) before the amount") << QStringList{"Round Off (+)0.20"} << "round off"
                                               << "0.20";
        // The sign must survive on the path through the next line too, not just where label and
        // amount share a line.
        QTest::newRow("a signed amount alone on the next line")
            << QStringList{"Round Off", "-0.18"} << "round off"
            << "-0.18";
        // The first number stands three lines below the label, behind two lines of words, and is
        // not taken for the total.
        QTest::newRow("none") << QStringList{"Grand Total", "only", "words", "999"} << "grand total"
                              << "";
    }
    void amountReader() {
        QFETCH(QStringList, lines);
        QFETCH(QString, field);
        QFETCH(QString, amount);
        // An empty optional is expected where the table's amount is empty, so a total wrongly read
        // as 0.00 fails as well.
        QCOMPARE(amountOf(lines, field), amount.isEmpty() ? std::nullopt : Money::fromText(amount));
    }

    // "Reads as a number": sign, fraction, exponent, blanks around; nothing else.
    void readsAsNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("decimal"); // empty: does not read
        // The expected text is a normal form: outer blanks, a plus sign, closing zeros and a bare
        // closing point go, a zero is put before a leading point, and an exponent is written out,
        // so 125E-4 becomes 0.0125.
        QTest::newRow("plain") << " 450.50 "
                               << "450.5";
        QTest::newRow("sign") << "-0.20"
                              << "-0.2";
        QTest::newRow("plus and point") << "+12."
                                        << "12";
        QTest::newRow("fraction only") << ".5"
                                       << "0.5";
        QTest::newRow("exponent") << "1.25e3"
                                  << "1250";
        QTest::newRow("negative exponent") << "125E-4"
                                           << "0.0125";
        // The C library's strtod accepts "Infinity", "NaN" and "0x1F", so these rows rule out a
        // plain hand-over to it. A quantity that is not finite would make the check of quantity ×
        // rate meaningless.
        QTest::newRow("infinity") << "Infinity"
                                  << "";
        QTest::newRow("not a number") << "NaN"
                                      << "";
        QTest::newRow("hexadecimal") << "0x1F"
                                     << "";
        // The percent sign is not stripped to get a number. This keeps a tax rate such as 18% from
        // being taken for a quantity or a rate in a row.
        QTest::newRow("percent") << "18%"
                                 << "";
        // A blank does not group thousands: in a row, "1 000" may just as well be two values side
        // by side.
        QTest::newRow("inner blank") << "1 000"
                                     << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void readsAsNumber() {
        QFETCH(QString, text);
        QFETCH(QString, decimal);
        const std::optional<Parser::Number> number = Parser::readNumber(text);
        // The comparison works both ways: a text that should read must give a number, and one that
        // should not must give none. The digits are compared only after that, when there is a
        // number to look at.
        QCOMPARE(number.has_value(), !decimal.isEmpty());
        if (number)
            QCOMPARE(number->decimal, decimal);
    }

    void cleanCurrencyText() {
        // The currency mark, the commas and the outer blanks go, and the two decimals stay as they
        // are printed.
        QCOMPARE(PurchasePdfKeywordRules::cleanCurrencyText(" ₹1,180.00 "), QString("1180.00"));
        QCOMPARE(PurchasePdfKeywordRules::cleanCurrencyText("Rs.500"), QString("500"));
        QCOMPARE(PurchasePdfKeywordRules::cleanCurrencyText("INR 75"), QString("75"));
        // The marks are matched with their case, so a lower-case "rs." stays in place, and the
        // result does not read as a number.
        QCOMPARE(PurchasePdfKeywordRules::cleanCurrencyText("rs.500"), QString("rs.500"));
    }

    // Each line is read for the field whose keyword it holds longest: "Total Tax Amount" below
    // the total is the total tax, not the grand total; a quantity total is no amount.
    void totalTaxLineIsNoGrandTotal() {
        // "Total Tax Amount" also contains "Total" and comes last. If the shorter keyword could
        // claim the line, 180.00 would take the place of 500.00, and "Total Qty 4" would do the
        // same with 4.
        const PurchasePdfExtractedEntity e = Parser::parseText(
            billtest::lines({"Meera Traders", "Invoice No: A-12", "Date 01/02/2024", "Total 500.00",
                             "Total Qty 4", "Total Tax Amount 180.00"}));
        QCOMPARE(e.grandTotal, money("500.00"));
        QCOMPARE(e.totalTaxAmount, money("180.00"));
        // This value is printed on the bill, so it has a confidence. A total tax derived from its
        // parts has none.
        QCOMPARE(e.confidence("total_tax_amount"), std::optional<double>(0.8));
    }

    // Total tax: CGST + SGST, else IGST; the type follows IGST.
    void derivedTotalTax_data() {
        QTest::addColumn<QStringList>("amounts");
        QTest::addColumn<QString>("totalTax");
        QTest::addColumn<QString>("gstType");
        // Each part is rounded to the paisa before they are added: 2.68 + 2.68 = 5.36. Adding
        // first would give 5.35.
        QTest::newRow("half paisa each") << QStringList{"CGST 2.675", "SGST 2.675"} << "5.36"
                                         << "GST";
        // A missing SGST counts as zero in the sum, so a single part is enough for a total tax.
        QTest::newRow("CGST alone") << QStringList{"CGST 45.50"} << "45.50"
                                    << "GST";
        QTest::newRow("IGST") << QStringList{"IGST 18.00"} << "18.00"
                              << "IGST";
        // With no tax line at all the total tax stays empty and does not become 0.00. The type is
        // still "GST", the value for a bill without IGST.
        QTest::newRow("none") << QStringList{"Freight 40"} << ""
                              << "GST";
    }
    void derivedTotalTax() {
        QFETCH(QStringList, amounts);
        QFETCH(QString, totalTax);
        QFETCH(QString, gstType);
        const PurchasePdfExtractedEntity e = Parser::parseText(
            billtest::lines(QStringList{"Meera Traders", "Invoice No: A-1"} + amounts));
        QCOMPARE(e.totalTaxAmount, totalTax.isEmpty() ? std::nullopt : Money::fromText(totalTax));
        QCOMPARE(e.gstType, std::optional<QString>(gstType));
    }

    // The missing-field warnings in order, and the grand total against the sum of its parts.
    void validation_data() {
        QTest::addColumn<QStringList>("text");
        QTest::addColumn<QStringList>("warnings");
        // These lines supply the supplier, the number and the date, so the missing-field warnings
        // stay away and a row shows just what the check of the total adds.
        const QStringList head{"Meera Traders", "Invoice No: A-1", "Date 01/02/2024"};
        // The two amounts are written differently: the printed total with as few decimals as it
        // needs but at least one, as in 1183.0, and the computed sum with two, as in 1180.00. The
        // messages are compared letter by letter, so both forms must be kept.
        const auto mismatch = [](const char* total, const char* sum) {
            return QStringLiteral("Total Mismatch Warning: Extracted Grand Total (₹%1) does not "
                                  "match computed sum (₹%2).")
                .arg(QLatin1String(total), QLatin1String(sum));
        };
        // The first line alone has 21 characters, so the bill is not taken for a scan. Both lines
        // hold "invoice", which bars them from being the supplier's name, and so all three
        // warnings appear.
        QTest::newRow("nothing found")
            << QStringList{"ORIGINAL INVOICE COPY", "INVOICE"}
            << QStringList{Parser::kNoInvoiceNumberWarning, Parser::kNoInvoiceDateWarning,
                           Parser::kNoSupplierWarning};
        QTest::newRow("1180 agrees")
            << head + QStringList{"Taxable Value 1000", "CGST 90", "SGST 90", "Grand Total 1180"}
            << QStringList{};
        // 1000 + 90 + 90 is 1180, and the difference of 3 is above the 2 allowed.
        QTest::newRow("1183 is off by 3")
            << head + QStringList{"Taxable Value 1000", "CGST 90", "SGST 90", "Grand Total 1183"}
            << QStringList{mismatch("1183.0", "1180.00")};
        // The limit itself is still accepted: 1182 - 1180 = 2 gives no warning. A check for "2 or
        // more" would break this row.
        QTest::newRow("1182 is off by exactly 2")
            << head + QStringList{"Taxable Value 1000", "CGST 90", "SGST 90", "Grand Total 1182"}
            << QStringList{};
        // 1000 + 90 + 87.5 = 1177.50, which is 3.00 below the printed total.
        QTest::newRow("1180.5 against 1177.50")
            << head +
                   QStringList{"Taxable Value 1000", "CGST 90", "SGST 87.5", "Grand Total 1180.5"}
            << QStringList{mismatch("1180.5", "1177.50")};
        // In binary doubles 0.1 + 0.2 comes to slightly more than 0.3. The sum has to be made in
        // exact money amounts, and the absent SGST adds nothing.
        QTest::newRow("0.1 + 0.2 sums to 0.30 exactly")
            << head + QStringList{"Taxable Value 0.1", "CGST 0.2", "Grand Total 5"}
            << QStringList{mismatch("5.0", "0.30")};
        // The sum is 1000 - 100 + 81 + 81 - 2.50 = 1059.50, 5.00 below the printed total. If the
        // round-off lost its sign, the sum would be 1064.50, equal to the printed total, and the
        // warning would vanish.
        QTest::newRow("discount and a negative round-off")
            << head + QStringList{"Taxable Value 1000", "Less Discount 100",  "CGST 81", "SGST 81",
                                  "Round Off -2.50",    "Grand Total 1064.50"}
            << QStringList{mismatch("1064.5", "1059.50")};
    }
    void validation() {
        QFETCH(QStringList, text);
        QFETCH(QStringList, warnings);
        const PurchasePdfExtractedEntity e = Parser::parseText(billtest::lines(text));
        // The whole list is compared, so an extra warning or a changed order fails just as a
        // missing one does.
        QCOMPARE(e.warnings, warnings);
    }

    // Rows without a serial column: a line is a row only when quantity × rate = taxable holds;
    // a serial at its start, the HSN code and "%" rates stay out of the name and the figures.
    void singleLineRows_data() {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("name"); // empty: no row
        QTest::addColumn<QString>("hsn");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("taxable");
        QTest::addColumn<QString>("gst");
        // Of the figures 1, 8708, 2, 450.00, 18% and 900.00, the arithmetic picks out 2 × 450.00 =
        // 900.00. The leading 1 is the serial, 8708 the code, and 18% goes to the GST rate.
        QTest::newRow("numbers around the name") << "1 Brake Pad 8708 2 450.00 18% 900.00"
                                                 << "Brake Pad"
                                                 << "8708" << 2.0 << "450.00"
                                                 << "900.00"
                                                 << "18";
        // The 2 belongs to the name because 1 × 300.00 = 300.00 already explains the figures at
        // the end of the line.
        QTest::newRow("a number in the name the arithmetic leaves")
            << "Oil Filter 2 Wheeler 8421 1 300.00 300.00"
            << "Oil Filter 2 Wheeler"
            << "8421" << 1.0 << "300.00"
            << "300.00"
            << "";
        // 2.5 × 133.33 is 333.325, printed as 333.33. The product therefore has to be compared
        // after rounding to the paisa, as an exact comparison would lose the row.
        QTest::newRow("a rate printed to the paisa of a fractional quantity")
            << "Coolant 2.5 133.33 333.33"
            << "Coolant"
            << "" << 2.5 << "133.33"
            << "333.33"
            << "";
        // The line would fit 1 × 600 = 600, but a quantity of 1 is not made up: it has to be
        // printed.
        QTest::newRow("two numbers: no quantity, no row") << "Wheel Alignment 600 600"
                                                          << ""
                                                          << "" << 0.0 << ""
                                                          << ""
                                                          << "";
        QTest::newRow("one number: no row") << "Labour 350.50"
                                            << ""
                                            << "" << 0.0 << ""
                                            << ""
                                            << "";
        // 2 × 590 = 1180 holds, so arithmetic alone would accept this line. The "Total" at its
        // start is what keeps it out of the items.
        QTest::newRow("a total line is no row") << "Total 2 590 1180"
                                                << ""
                                                << "" << 0.0 << ""
                                                << ""
                                                << "";
        // Here too the arithmetic holds, 5 × 6 = 30, but the two letters left for a name are too
        // few.
        QTest::newRow("a short name is no row") << "No 5 6 30"
                                                << ""
                                                << "" << 0.0 << ""
                                                << ""
                                                << "";
    }
    void singleLineRows() {
        QFETCH(QString, row);
        QFETCH(QString, name);
        QFETCH(QString, hsn);
        QFETCH(double, quantity);
        QFETCH(QString, rate);
        QFETCH(QString, taxable);
        QFETCH(QString, gst);
        // The line with the column names is needed before the row under test: without a table
        // header no items are read, as noHeaderNoItems shows.
        const PurchasePdfExtractedEntity e = Parser::parseText(
            billtest::lines({"Meera Traders", "Invoice No: A-1", "Item Qty Rate Amount", row}));
        // The other columns of a row without a name are mere fillers and are not looked at.
        if (name.isEmpty()) {
            QVERIFY(e.items.isEmpty());
            return;
        }
        QCOMPARE(e.items.size(), 1);
        const PurchasePdfExtractedItem& item = e.items.first();
        QCOMPARE(item.itemName, name);
        QCOMPARE(item.hsnSac, hsn.isEmpty() ? std::nullopt : std::optional<QString>(hsn));
        QCOMPARE(item.quantity, std::optional<double>(quantity));
        QCOMPARE(item.rate, Money::fromText(rate));
        QCOMPARE(item.taxableAmount, Money::fromText(taxable));
        QCOMPARE(item.gstPercentage,
                 gst.isEmpty() ? std::nullopt : platform::number::GstRate::fromText(gst));
        // A rate such as 18% is kept as a rate. No tax amount is worked out from it and put into
        // the item when the row prints none.
        QVERIFY(!item.cgstAmount && !item.sgstAmount && !item.igstAmount);
    }

    // One row over several lines, its serial line first, in a table written one value a line:
    // figures only when the row's arithmetic confirms them.
    void multiLineBlock_data() {
        QTest::addColumn<QStringList>("block");
        QTest::addColumn<QString>("name"); // empty: no item
        QTest::addColumn<QString>("hsn");
        QTest::addColumn<QStringList>("figures"); // quantity, rate, taxable, total; "" empty
        // 2 × 450 = 900 confirms the figures. The row has no tax, so the same 900 serves as the
        // taxable value and as the total.
        QTest::newRow("six lines")
            << QStringList{"1", "Brake Pad", "8708", "2", "450.00", "900.00"} << "Brake Pad"
            << "8708" << QStringList{"2", "450", "900", "900"};
        // "Ltr" stands between the name and the code and must not become part of the name. The
        // figures close as 2 × 200 = 400 and 400 + 72 = 472, which tells the tax from the total.
        QTest::newRow("a unit alone on its line")
            << QStringList{"1", "Coolant", "Ltr", "3819", "2", "200", "400", "72", "472"}
            << "Coolant"
            << "3819" << QStringList{"2", "200", "400", "472"};
        // 1500 has four digits like an HSN code, and twice 1500 looks like a rate with its amount.
        // Nothing in the row confirms either reading, so the item keeps its name and all figures
        // stay empty.
        QTest::newRow("a rate and its amount equal: no code, no quantity")
            << QStringList{"1", "Battery", "1500", "1500"} << "Battery"
            << "" << QStringList{"", "", "", ""};
        // "Set" is a unit, so it is left out of the name. An item without figures is still kept,
        // so that the line is not lost from the bill.
        QTest::newRow("no numbers") << QStringList{"1", "Gasket", "Set"} << "Gasket"
                                    << "" << QStringList{"", "", "", ""};
        QTest::newRow("a name alone") << QStringList{"1", "Horn"} << "Horn"
                                      << "" << QStringList{"", "", "", ""};
        // Figures without any text make no item: there would be nothing to call it.
        QTest::newRow("no name") << QStringList{"1", "8708", "2", "450"} << ""
                                 << "" << QStringList{};
    }
    void multiLineBlock() {
        QFETCH(QStringList, block);
        QFETCH(QString, name);
        QFETCH(QString, hsn);
        QFETCH(QStringList, figures);
        // The column names are also written one a line, so the header has to be recognised across
        // six lines before the serial "1" can begin a row.
        QStringList text{"Sr", "Description", "HSN", "Qty", "Rate", "Total"};
        // This line closes the block. Its 1200.00 must not be drawn into the row as another
        // figure.
        text << block << QStringLiteral("Sub Total 1200.00");
        const PurchasePdfExtractedEntity e = Parser::parseText(billtest::lines(text));
        QCOMPARE(e.items.size(), name.isEmpty() ? 0 : 1);
        if (e.items.isEmpty())
            return;
        const PurchasePdfExtractedItem* item = &e.items.first();
        QCOMPARE(item->itemName, name);
        QCOMPARE(item->hsnSac, hsn.isEmpty() ? std::nullopt : std::optional<QString>(hsn));
        // An empty figure in the table means that the quantity must be absent, which is not the
        // same as zero.
        QCOMPARE(item->quantity, figures.at(0).isEmpty()
                                     ? std::nullopt
                                     : std::optional<double>(figures.at(0).toDouble()));
        QCOMPARE(item->rate, Money::fromText(figures.at(1)));
        QCOMPARE(item->taxableAmount, Money::fromText(figures.at(2)));
        QCOMPARE(item->totalAmount, Money::fromText(figures.at(3)));
    }

    // Twelve lines of two rows, the first row's quantity 2 equal to the next serial: two items,
    // not a row cut in two.
    void multiLineWalk() {
        const PurchasePdfExtractedEntity e =
            Parser::parseText(billtest::lines(billtest::kMultiLineTable));
        QCOMPARE(e.items.size(), 2);
        QCOMPARE(e.items.at(0).itemName, QString("Brake Pad"));
        QCOMPARE(e.items.at(0).hsnSac, std::optional<QString>("8708"));
        // Had the line with this 2 been taken for the start of the second row, Brake Pad would
        // have lost its quantity and the figures after it, and the count of items would differ.
        QCOMPARE(e.items.at(0).quantity, std::optional<double>(2.0));
        QCOMPARE(e.items.at(0).rate, money("450"));
        QCOMPARE(e.items.at(0).totalAmount, money("900"));
        QCOMPARE(e.items.at(1).itemName, QString("Oil Filter"));
        QCOMPARE(e.items.at(1).hsnSac, std::optional<QString>("8421"));
        QCOMPARE(e.items.at(1).quantity, std::optional<double>(1.0));
        QCOMPARE(e.items.at(1).totalAmount, money("300"));
    }

    // The item table by its kinds of fault: a row's serial, its HSN/SAC code and its "%" rates
    // are never quantity or rate; a row wrapped over lines joins; the totals block and the
    // HSN summary end the table.
    void tableRows_data() {
        QTest::addColumn<QStringList>("table");
        // Each expected line gives name, code, quantity with unit, rate, taxable value, GST rate
        // and total, with "--" for a value that is absent. One text per item lets a whole table be
        // compared at once.
        QTest::addColumn<QStringList>("lines");
        // 4 × 100.00 = 400.00. The second "Nos" belongs to the "per" column and is no second unit,
        // and 998714 is large enough to wreck the row if it were taken as a rate.
        QTest::newRow("serial and SAC code are no quantity and rate")
            << QStringList{"Sl Description of Goods HSN/SAC Quantity Rate per Amount",
                           "1 Wheel Balancing 998714 4 Nos 100.00 Nos 400.00", "Total 400.00"}
            << QStringList{"Wheel Balancing | 998714 | 4 Nos | 100.00 | 400.00 | -- | 400.00"};
        // The name is joined from two lines, and "15W40" and "5L" stay in it although they hold
        // digits. The two 9% rates add up to 18, and 5,800.00 + 522.00 + 522.00 = 6,844.00
        // confirms the total.
        QTest::newRow("a row wrapped over its serial line and two more")
            << QStringList{"Sr Description HSN Qty Unit Rate Taxable CGST % Amt SGST % Amt Total",
                           "1", "Engine Oil",
                           "15W40 5L 27101980 4 Nos 1,450.00 5,800.00 9% 522.00 9% 522.00 6,844.00",
                           "Taxable Value 5,800.00"}
            << QStringList{
                   "Engine Oil 15W40 5L | 27101980 | 4 Nos | 1450.00 | 5800.00 | 18 | 6844.00"};
        // The tax lines lie outside the row, so its GST rate stays empty and its total stays
        // 6000.00, although 28% is printed right below. The digits of "165/80 R14" remain in the
        // name.
        QTest::newRow("tax labels with and without a rate end the table")
            << QStringList{"Sr Description HSN Qty Rate Amount",
                           "1 Tyre 165/80 R14 40111010 2 Nos 3,000.00 6,000.00",
                           "IGST @ 28% 1,680.00", "IGST 28% 1,680.00", "28% 1,680.00"}
            << QStringList{"Tyre 165/80 R14 | 40111010 | 2 Nos | 3000.00 | 6000.00 | -- | 6000.00"};
        // "Add:" before the tax and "Invoice" before the total must not hide these labels, or the
        // two lines could be joined to the tyre's row.
        QTest::newRow("a grand total however labelled ends the table")
            << QStringList{"Sr Description HSN Qty Rate Amount",
                           "1 Tyre 40111010 2 Nos 3,000.00 6,000.00", "Add: IGST 1,680.00",
                           "Invoice Total Rs 7,680.00"}
            << QStringList{"Tyre | 40111010 | 2 Nos | 3000.00 | 6000.00 | -- | 6000.00"};
        // The summary's line is matched to the item by its code 40111010 and lends it the 28%. The
        // total then follows as 6,000.00 + 1,680.00 = 7,680.00, unlike in the rows above, where
        // the tax has no code beside it.
        QTest::newRow("HSN summary rows are no items and give the rate")
            << QStringList{"Sr Description HSN Qty Rate Amount",
                           "1 Tyre 40111010 2 Nos 3,000.00 6,000.00", "HSN/SAC Taxable Rate Tax",
                           "40111010 6,000.00 28% 1,680.00", "Total 6,000.00 1,680.00"}
            << QStringList{"Tyre | 40111010 | 2 Nos | 3000.00 | 6000.00 | 28 | 7680.00"};
        // Here quantity × rate is not the taxable value until the discount is taken off: 2 ×
        // 2,450.00 - 245.00 = 4,655.00. With 28% tax of 1,303.40 the total is 5,958.40. The row's
        // two string pieces join into one line.
        QTest::newRow("a discount column and IGST")
            << QStringList{"S.No Particulars HSN Qty Rate Disc Taxable IGST% IGST Total",
                           "1 Clutch Plate 87089300 2 2,450.00 245.00 4,655.00 28% 1,303.40 "
                           "5,958.40"}
            << QStringList{"Clutch Plate | 87089300 | 2 -- | 2450.00 | 4655.00 | 28 | 5958.40"};
        // 95.00 × 3 gives 285.00 in either order, so the arithmetic cannot say which is the
        // quantity. The order of the columns in the header decides.
        QTest::newRow("rate before quantity")
            << QStringList{"S.No Item Rate Qty Amount", "1 Gasket Kit 95.00 3 285.00"}
            << QStringList{"Gasket Kit | -- | 3 -- | 95.00 | 285.00 | -- | 285.00"};
        // The columns hold tax amounts but no rate. It is found from them: 27.00 + 27.00 = 54.00
        // on 300.00 is 18%.
        QTest::newRow("tax without its rate reproduces the rate")
            << QStringList{"Sr Item HSN Qty Rate Taxable CGST SGST Total",
                           "1 Horn Relay 85123010 2 150.00 300.00 27.00 27.00 354.00"}
            << QStringList{"Horn Relay | 85123010 | 2 -- | 150.00 | 300.00 | 18 | 354.00"};
        // The 850.00 could pass for the rate, but 18% of it is 153.00 and the two add up to
        // 1,003.00, so it is the taxable value. Quantity and rate are left empty and are not
        // guessed as 1 × 850.00.
        QTest::newRow("a figure missing: empty, the row kept")
            << QStringList{"Sr Item HSN Qty Rate Amount IGST% IGST Total",
                           "1 Labour 998729 850.00 18% 153.00 1,003.00"}
            << QStringList{"Labour | 998729 | -- -- | -- | 850.00 | 18 | 1003.00"};
    }
    void tableRows() {
        QFETCH(QStringList, table);
        QFETCH(QStringList, lines);
        QStringList text{"Meera Traders", "Invoice No: A-1", "Date 01/02/2024"};
        text << table;
        const PurchasePdfExtractedEntity e = Parser::parseText(billtest::lines(text));
        QStringList read;
        for (const PurchasePdfExtractedItem& item : e.items)
            read.append(billtest::lineOf(item));
        // Comparing the full lists also catches a totals or summary line that slipped in as an
        // extra item.
        QCOMPARE(read, lines);
    }

    // Header amounts come from the totals block only: not from the column header ("UTGST
    // Amount"), the amount in words or the HSN summary ("Integrated Tax", its "Total"); one tax
    // at several rates adds up; taxable from the summary or an amount alone after the rows.
    void totalsBlock_data() {
        QTest::addColumn<QStringList>("bill");
        QTest::addColumn<QString>("amounts"); // taxable, igst, total tax, grand total
        // The amounts fit together: 15,560.00 + 400.00 = 15,960.00, the taxes are 4,356.80 + 72.00
        // = 4,428.80, and the sum 20,388.80 is printed rounded as 20,389.00. The subtotal has no
        // label, just a rule of dashes above it.
        const QStringList c{"Sl Description HSN/SAC Quantity Rate per Amount",
                            "1 Tubeless Tyre 165/80 R14 40111010 4 Nos 3,890.00 Nos 15,560.00",
                            "2 Wheel Balancing 998714 4 Nos 100.00 Nos 400.00",
                            "-----------",
                            "15,960.00",
                            "IGST @ 28% 4,356.80",
                            "IGST @ 18% 72.00",
                            "Total 8 Nos Rs. 20,389.00"};
        QTest::newRow("subtotal alone, IGST at two rates")
            << c << "15960.00 ; 4428.80 ; 4428.80 ; 20389.00";
        // The summary's "Total" line comes after the real one and ends in 4,428.80. Read like any
        // other total, it would replace 20,389.00, and its tax figures could be counted a second
        // time.
        QTest::newRow("the summary below: not the grand total, not IGST")
            << c +
                   QStringList{
                       "Amount Chargeable (in words)",  "HSN/SAC Taxable Integrated Tax Total",
                       "Value Rate Amount Tax Amount",  "40111010 15,560.00 28% 4,356.80 4,356.80",
                       "998714 400.00 18% 72.00 72.00", "Total 15,960.00 4,428.80 4,428.80"}
            << "15960.00 ; 4428.80 ; 4428.80 ; 20389.00";
        // No line of the totals block names a taxable value, so it comes from the first amount of
        // the summary's total. The last amount on that line, 1,680.00, must not touch the grand
        // total.
        QTest::newRow("taxable from the summary's total")
            << QStringList{"Sr Description HSN Qty Rate Amount",
                           "1 Tyre 40111010 2 Nos 3,000.00 6,000.00",
                           "IGST 1,680.00",
                           "Grand Total 7,680.00",
                           "HSN/SAC Taxable Rate Tax",
                           "40111010 6,000.00 28% 1,680.00",
                           "Total 6,000.00 1,680.00"}
            << "6000.00 ; 1680.00 ; 1680.00 ; 7680.00";
        // UTGST takes the place of SGST in the total tax, 180.00 + 180.00 = 360.00, and leaves
        // IGST empty. The header line holds the same keywords but has no amount to give.
        QTest::newRow("a column header holding a tax keyword")
            << QStringList{"Sr Description HSN Qty Rate Taxable CGST Amount UTGST Amount Total",
                           "1 Seat Cover Set 87082900 1 Set 2,000.00 2,000.00 180.00 180.00 "
                           "2,360.00",
                           "Sub Total 2,000.00",
                           "CGST 180.00",
                           "UTGST 180.00",
                           "Total 2,360.00"}
            << "2000.00 ; null ; 360.00 ; 2360.00";
    }
    void totalsBlock() {
        QFETCH(QStringList, bill);
        QFETCH(QString, amounts);
        QStringList text{"Meera Traders", "Invoice No: A-1", "Date 01/02/2024"};
        text << bill;
        const PurchasePdfExtractedEntity e = Parser::parseText(billtest::lines(text));
        // The word "null" keeps an amount that was not found apart from one read as 0.00.
        const auto shown = [](const std::optional<Money>& amount) {
            return amount ? amount->toFixed2() : QStringLiteral("null");
        };
        QCOMPARE(QStringList({shown(e.taxableAmount), shown(e.igstAmount), shown(e.totalTaxAmount),
                              shown(e.grandTotal)})
                     .join(QStringLiteral(" ; ")),
                 amounts);
        // A confidence for the taxable value may be present only together with the value itself. A
        // value without a confidence passes.
        QVERIFY(!e.confidence(QStringLiteral("taxable_amount")) || e.taxableAmount != std::nullopt);
    }

    // A header value ends at the next field's label (longest first, or words before a ":") and
    // at a gap of two blanks as extracted; a leading "." or ":" goes.
    void headerValueEnds_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("place");
        // Slashes, hyphens and digits are part of the values, so each value runs on until the next
        // label, such as "Invoice Date" or "Due Date", begins.
        QTest::newRow("A, one line each")
            << "Invoice No: SGAP/24-25/0187 Invoice Date: 15/03/2025\n"
               "PO No: PO-7781 Due Date: 14/04/2025\n"
               "Place of Supply: 24-Gujarat Reverse Charge: No"
            << "SGAP/24-25/0187"
            << "PO-7781"
            << "24-Gujarat";
        // "Mode/Terms of Payment" need not be a known label: words that lead up to a colon are
        // enough to end the value before them. The ". :" after "No" is skipped at the start of the
        // value.
        QTest::newRow("C, words before a colon")
            << "Invoice No. : OST/2024-25/1432 Dated : 20-Mar-25\n"
               "Buyer's Order No. : WA-0091 Mode/Terms of Payment : Credit 15 Days\n"
               "Place of Supply : Gujarat"
            << "OST/2024-25/1432"
            << "WA-0091"
            << "Gujarat";
        // If "Due Date" were looked for before "Payment Due Date", the number would come out as
        // "77/A Payment". The order number "PO 1" keeps its blank and its "PO", though both
        // resemble the label before it.
        QTest::newRow("a longer label first")
            << "Bill No 77/A Payment Due Date 09-03-2025\nPO No PO 1 Place of Supply Goa"
            << "77/A"
            << "PO 1"
            << "Goa";
        // One blank belongs to the value, as in "KL 5521", while a wider gap after it ends it. The
        // gap between the label and its value does not count. Blanks must therefore reach this
        // step as extracted, not squeezed to one.
        QTest::newRow("two blanks as extracted")
            << "Invoice No   KL 5521     Transporter VRL\nOrder No  X-9    LR 551\n"
               "Place of Supply  Kerala    Vehicle KL07"
            << "KL 5521"
            << "X-9"
            << "Kerala";
    }
    void headerValueEnds() {
        QFETCH(QString, line);
        QFETCH(QString, number);
        QFETCH(QString, order);
        QFETCH(QString, place);
        const PurchasePdfExtractedEntity e =
            Parser::parseText(QStringLiteral("Meera Traders\n") + line);
        QCOMPARE(e.invoiceNumber, std::optional<QString>(number));
        QCOMPARE(e.poNumber, std::optional<QString>(order));
        QCOMPARE(e.placeOfSupply, std::optional<QString>(place));
    }

    // A mobile as 10 digits or 5 + 5 with a blank or a hyphen, "+91" or not; kept as written.
    void mobileForms_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("mobile"); // empty: none
        // The country code and the blank are kept in the value, and the label of the e-mail
        // address that follows is not.
        QTest::newRow("5 + 5 after +91") << "Mob: +91 98250 12345 Email: a@b.in"
                                         << "+91 98250 12345";
        QTest::newRow("5 - 5") << "Mobile: 98450-67890"
                               << "98450-67890";
        QTest::newRow("ten digits") << "Contact : 9890011223"
                                    << "9890011223";
        QTest::newRow("+91- and 5 + 5") << "Cell: +91-98140 22331"
                                        << "+91-98140 22331";
        // The number is written as 4 + 7 digits, so it has neither ten digits in a row nor two
        // groups of five.
        QTest::newRow("a landline is none") << "Ph: 0172-4612345"
                                            << "";
        // Fourteen digits contain several runs of ten. A run counts only when no further digit
        // touches it, or account numbers would turn into mobiles.
        QTest::newRow("inside a longer number: none") << "A/c 31234567890123"
                                                      << "";
    }
    void mobileForms() {
        QFETCH(QString, line);
        QFETCH(QString, mobile);
        const PurchasePdfExtractedEntity e =
            Parser::parseText(QStringLiteral("Meera Traders\nInvoice No: A-1\n") + line);
        QCOMPARE(e.supplierMobile,
                 mobile.isEmpty() ? std::nullopt : std::optional<QString>(mobile));
    }

    // The bill checks itself: the lines' taxable value and tax against the bill's (a paisa a
    // line either way), the total against the lines' taxable sum when the bill prints none, and
    // each line whose figures did not all read.
    void selfCheck_data() {
        QTest::addColumn<QStringList>("bill");
        QTest::addColumn<QStringList>("warnings");
        // The rows check out: 3 × 33.33 = 99.99 with tax 18.00, and 1 × 200.01 = 200.01 with tax
        // 36.00. Together they give a taxable value of 300.00 and a tax of 54.00, which the bills
        // below are measured against.
        const QStringList table{"Sr Item HSN Qty Rate Taxable IGST% IGST Total",
                                "1 Clamp 73181500 3 33.33 99.99 18% 18.00 117.99",
                                "2 Hose 40093100 1 200.01 200.01 18% 36.00 236.01"};
        QTest::newRow("a paisa a line either way")
            << table + QStringList{"Taxable Value 300.00", "IGST 54.00", "Total 354.00"}
            << QStringList{};
        // The header agrees with itself, 310.00 + 56.00 = 366.00, so the total raises no warning.
        // Just the comparison with the rows shows the two differences, the taxable value before
        // the tax.
        QTest::newRow("taxable and tax beyond it")
            << table + QStringList{"Taxable Value 310.00", "IGST 56.00", "Total 366.00"}
            << QStringList{"Line Items Mismatch Warning: Items' taxable value (₹300.00) does not "
                           "match the bill's taxable value (₹310.00).",
                           "Line Items Mismatch Warning: Items' tax (₹54.00) does not match the "
                           "bill's tax (₹56.00)."};
        // With no printed taxable value, the rows' 300.00 takes its place: 300.00 + 54.00 = 354.00
        // against 400.00.
        QTest::newRow("no taxable value printed: the lines' sum is checked")
            << table + QStringList{"IGST 54.00", "Grand Total 400.00"}
            << QStringList{"Total Mismatch Warning: Extracted Grand Total (₹400.0) does not match "
                           "computed sum (₹354.00)."};
        // The second row has lost its rate and taxable value, so nothing confirms the 1 before
        // "Nos", and the quantity is reported as missing too. Lines are counted from 1 in the
        // warning, and the names follow in this order.
        QTest::newRow("a line not read completely")
            << QStringList{"Sr Item HSN Qty Rate Taxable IGST% IGST Total",
                           "1 Clamp 73181500 3 33.33 99.99 18% 18.00 117.99",
                           "2 Hose 40093100 1 Nos 236.01"}
            << QStringList{Parser::lineIncompleteWarning(2, {"quantity", "rate", "taxable value"})};
    }
    void selfCheck() {
        QFETCH(QStringList, bill);
        QFETCH(QStringList, warnings);
        QStringList text{"Meera Traders", "Invoice No: A-1", "Date 01/02/2024"};
        text << bill;
        const PurchasePdfExtractedEntity e = Parser::parseText(billtest::lines(text));
        QCOMPARE(e.warnings, warnings);
    }

    // A bill without a recognisable table header has no items; its totals are still read.
    void noHeaderNoItems() {
        // 2 × 450 = 900 would make a valid row, so it is the missing header that keeps it out.
        const PurchasePdfExtractedEntity e = Parser::parseText(billtest::lines(
            {"Meera Traders", "Invoice No: A-1", "Brake Pad 2 450 900", "Grand Total 900"}));
        QVERIFY(e.items.isEmpty());
        QCOMPARE(e.grandTotal, money("900"));
    }

    // A failure part-way keeps what was read, adds the failure warning and skips validation.
    void failureKeepsWhatWasRead() {
        // The amount has 33 digits, and reading it fails. The supplier's name survives because it
        // is read before the amounts, and the caller gets a record back, not an exception.
        const PurchasePdfExtractedEntity e = Parser::parseText(billtest::lines(
            {"Supplier: Meera Traders", "Grand Total 123456789012345678901234567890123"}));
        QCOMPARE(e.supplierName, std::optional<QString>("Meera Traders"));
        // This bill has neither an invoice number nor a date. That no warning speaks of them shows
        // that validation did not run.
        QCOMPARE(e.warnings, QStringList{Parser::kFailureWarning});
        QVERIFY(!e.isScannedPdf);
        QVERIFY(!e.grandTotal);
    }

    // Real PDFs: text drawn with QPdfWriter is read end to end; a picture alone is a scanned
    // bill; bytes that are no PDF give the failure warning.
    void realPdfs() {
        const PurchasePdfExtractedEntity bill =
            testsupport::runTask(Parser::parsePdfBytes(billtest::pdfOf(billtest::kTaxInvoice)));
        // The extracted text is printed if this fails, since a font or layout problem in the drawn
        // PDF would otherwise be hard to tell from a parser fault.
        QVERIFY2(!bill.isScannedPdf, qPrintable(bill.rawText));
        QCOMPARE(bill.supplierName, std::optional<QString>("Ravi Auto Parts"));
        QCOMPARE(bill.supplierGstNumber, std::optional<QString>("24ABCDE1234F1Z5"));
        QCOMPARE(bill.invoiceNumber, std::optional<QString>("RAP/2024/118"));
        QCOMPARE(bill.invoiceDate, std::optional<QDate>(QDate(2024, 3, 15)));
        QCOMPARE(bill.grandTotal, money("1392.40"));
        // The rows come back only if the text drawn on the page is put together again line by
        // line, so this also checks how the extracted text is ordered.
        QCOMPARE(bill.items.size(), 2);
        QCOMPARE(bill.items.at(0).itemName, QString("Brake Pad Set"));
        QCOMPARE(bill.items.at(1).totalAmount, money("280"));

        const PurchasePdfExtractedEntity picture =
            testsupport::runTask(Parser::parsePdfBytes(billtest::imageOnlyPdf()));
        QVERIFY(picture.isScannedPdf);
        QCOMPARE(picture.warnings, QStringList{Parser::kScannedWarning});

        // The bytes begin like a PDF but hold no document. A file that cannot be opened must not
        // be reported as a scan, since the two warnings tell the user different things.
        const PurchasePdfExtractedEntity garbage =
            testsupport::runTask(Parser::parsePdfBytes(QByteArray("%PDF-1.4 not really a pdf")));
        QVERIFY(!garbage.isScannedPdf);
        QCOMPARE(garbage.warnings, QStringList{Parser::kFailureWarning});
    }

    // A bill is read up to 50 pages: a longer PDF is refused once its page count is read,
    // with the count in the warning, and none of its pages is read; 50 pages still read.
    void pageLimit_data() {
        QTest::addColumn<int>("pages");
        QTest::addColumn<bool>("read");
        QTest::newRow("3 pages") << 3 << true;
        // The limit is inclusive: 50 is the largest count that is read, and 51 in the next row the
        // smallest that is refused.
        QTest::newRow("50 pages") << 50 << true;
        QTest::newRow("51 pages") << 51 << false;
        QTest::newRow("10,000 pages") << 10000 << false;
    }
    void pageLimit() {
        QFETCH(int, pages);
        QFETCH(bool, read);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        {
            // The block matters: at its end the painter goes first, then the writer, and with that
            // the PDF is finished. Parsing the bytes before the closing brace would see a file
            // without its end.
            QPdfWriter writer(&buffer);
            // At 72 dots per inch one unit is one point, so the font size of 10 and the line step
            // of 16 come out as they would on paper.
            writer.setResolution(72);
            QPainter painter(&writer);
            QFont font(QStringLiteral("DejaVu Sans"));
            font.setPixelSize(10);
            painter.setFont(font);
            int y = 30;
            for (const QString& line : billtest::kTaxInvoice) {
                painter.drawText(30, y, line);
                y += 16;
            }
            // The invoice already fills the first page, so the loop adds one page fewer than asked
            // for. With 3 it draws "Terms, page 2" and "Terms, page 3".
            for (int page = 1; page < pages; ++page) {
                writer.newPage();
                painter.drawText(30, 30, QStringLiteral("Terms, page %1").arg(page + 1));
            }
        }
        const PurchasePdfExtractedEntity bill = testsupport::runTask(Parser::parsePdfBytes(bytes));
        if (read) {
            QCOMPARE(bill.invoiceNumber, std::optional<QString>("RAP/2024/118"));
            // The line of the last page proves that reading went through to the end and did not
            // stop after the invoice's page.
            QVERIFY(bill.rawText.contains(QStringLiteral("Terms, page %1").arg(pages)) ||
                    pages == 1);
        } else {
            QCOMPARE(bill.warnings,
                     QStringList{QStringLiteral("This PDF has %1 pages; bills of up to 50 pages "
                                                "can be read.")
                                     .arg(pages)});
            // The empty raw text shows that the refusal came before any page was read, although
            // the first page holds a complete invoice.
            QVERIFY(bill.rawText.isEmpty());
            QVERIFY(!bill.invoiceNumber);
        }
    }

    // Through an extractor: its text is parsed; its failure is the failure warning.
    void extractor() {
        // The test keeps its own hold on the fake, both to see which bytes it was given and to
        // change its answer between the two calls.
        auto fake = std::make_shared<platform::services::FakePdfTextExtractor>();
        fake->setText(billtest::lines(billtest::kTaxInvoice));
        const PurchasePdfExtractedEntity e =
            testsupport::runTask(Parser::parsePdfBytes(QByteArray("bytes"), fake));
        // The list must hold exactly one entry: the bytes are handed on unchanged, and the
        // extractor is asked once.
        QCOMPARE(fake->given(), QList<QByteArray>{QByteArray("bytes")});
        QCOMPARE(e.invoiceNumber, std::optional<QString>("RAP/2024/118"));
        // The extractor's own message does not reach the record: the warning is the general one.
        // No text came back, so the raw text is empty, and nothing is left over from the first
        // call.
        fake->setError(QStringLiteral("encrypted"));
        const PurchasePdfExtractedEntity failed =
            testsupport::runTask(Parser::parsePdfBytes(QByteArray("bytes"), fake));
        QCOMPARE(failed.warnings, QStringList{Parser::kFailureWarning});
        QCOMPARE(failed.rawText, QString());
    }

    // The record's keys in order, dates, amounts as numbers and the absent values as null.
    void toJson() {
        const PurchasePdfExtractedEntity e =
            Parser::parseText(billtest::lines(billtest::kTaxInvoice));
        const platform::json::JsonObject json = e.toJson();
        QCOMPARE(keysOf(json), (QStringList{"supplier_name",
                                            "supplier_gst_number",
                                            "supplier_mobile",
                                            "supplier_email",
                                            "supplier_address",
                                            "invoice_number",
                                            "invoice_date",
                                            "due_date",
                                            "po_number",
                                            "place_of_supply",
                                            "state",
                                            "gst_type",
                                            "taxable_amount",
                                            "discount_amount",
                                            "cgst_amount",
                                            "sgst_amount",
                                            "igst_amount",
                                            "total_tax_amount",
                                            "round_off",
                                            "grand_total",
                                            "items",
                                            "raw_text",
                                            "confidence_map",
                                            "warnings",
                                            "is_scanned_pdf"}));
        // A date is written as a text with a time of midnight and three decimals of a second.
        // Readers of the record depend on this form.
        QCOMPARE(QString::fromUtf8(json.at("invoice_date").as_string().c_str()),
                 QString("2024-03-15T00:00:00.000"));
        QVERIFY(json.at("supplier_address").is_null());
        QVERIFY(json.at("discount_amount").is_null());
        // Amounts are JSON numbers and not texts, and the round-off keeps its minus in them.
        QCOMPARE(json.at("grand_total").to_number<double>(), 1392.4);
        QCOMPARE(json.at("round_off").to_number<double>(), -0.4);
        QCOMPARE(json.at("confidence_map").as_object().at("supplier_name").as_double(), 0.85);
        const platform::json::JsonObject item = json.at("items").as_array().at(0).as_object();
        QCOMPARE(keysOf(item),
                 (QStringList{"item_name", "hsn_sac", "quantity", "unit", "rate", "discount",
                              "taxable_amount", "gst_percentage", "cgst_amount", "sgst_amount",
                              "igst_amount", "total_amount"}));
        // The items have a key order of their own, and values the bill did not print, such as the
        // code and the unit, stay in the object as null, so each key can be looked up without a
        // check that it exists.
        QCOMPARE(item.at("quantity").to_number<double>(), 2.0);
        QCOMPARE(item.at("total_amount").to_number<double>(), 900.0);
        QVERIFY(item.at("hsn_sac").is_null());
        QVERIFY(item.at("unit").is_null());

        // A record that was never filled still gives the keys looked up here. Absent single values
        // are null, but the items are an empty array and the raw text an empty text, so a reader
        // can loop over or measure them without a null check.
        PurchasePdfExtractedEntity empty;
        const platform::json::JsonObject blank = empty.toJson();
        QVERIFY(blank.at("invoice_date").is_null());
        QVERIFY(blank.at("items").as_array().empty());
        QVERIFY(blank.at("raw_text").as_string().empty());
        QCOMPARE(blank.at("is_scanned_pdf").as_bool(), false);
    }
};

// The include after this line is needed because a class with Q_OBJECT is defined in a .cpp: the
// code that moc makes for it has to be compiled here, after the full class definition.
VELKORA_TEST(PurchasePdfParserTest)
#include "tst_purchase_pdf_parser.moc"

// Supplier bills as real suppliers print them, made by real tools (a page printed to PDF by a
// browser and by an office program, groff with and without tbl; sources beside them in
// supplier_bills/): each read through the PDF text the app gets, one also from its plain-text
// source, gives every field and every line as the source prints it; a bill that does not add up
// and one with an unreadable figure say so.
#include "corvane/bill_import/bill_line_text.h"

#include "corvane/widget/screen/account/controllers/purchase_pdf_parser_service.h"
#include "support/run_task.h"
#include "support/test_paths.h"
#include "support/test_registry.h"

#include <QFile>
#include <QTest>

using namespace corvane;
using platform::number::Money;
using Parser = PurchasePdfParserService;

namespace {

// An unopenable file and an empty one both come back as empty bytes, so bills() checks for that
// before parsing and fails with the file name rather than with a confusing field mismatch.
QByteArray supplierBillBytes(const QString& name) {
    QFile file(testsupport::testDataDir() + QStringLiteral("/supplier_bills/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// A field the parser did not find reads "null" while one found but blank reads as nothing, so the
// two can't pass for each other in a comparison.
QString billTextOrNull(const std::optional<QString>& text) {
    return text.value_or(QStringLiteral("null"));
}

// Keeps a missing amount apart from a zero one: an IGST bill is expected to have "null" for CGST
// and SGST, not a zero figure.
QString billAmountOrNull(const std::optional<Money>& amount) {
    return amount ? amount->toFixed2() : QStringLiteral("null");
}

// The header fields in one line: supplier, GSTIN, mobile, invoice number and date, order
// number, place of supply, GST type, taxable, CGST, SGST, IGST, total tax, round-off, grand
// total.
QString billHeaderOf(const PurchasePdfExtractedEntity& e) {
    // The order is fixed and absent fields still take a slot, so each expected header needs all
    // fifteen entries. One string lets a single comparison show every header field that differs.
    // The ISO date keeps the result independent of how the bill prints dates and of the locale.
    return QStringList{billTextOrNull(e.supplierName),
                       billTextOrNull(e.supplierGstNumber),
                       billTextOrNull(e.supplierMobile),
                       billTextOrNull(e.invoiceNumber),
                       e.invoiceDate ? e.invoiceDate->toString(Qt::ISODate)
                                     : QStringLiteral("null"),
                       billTextOrNull(e.poNumber),
                       billTextOrNull(e.placeOfSupply),
                       billTextOrNull(e.gstType),
                       billAmountOrNull(e.taxableAmount),
                       billAmountOrNull(e.cgstAmount),
                       billAmountOrNull(e.sgstAmount),
                       billAmountOrNull(e.igstAmount),
                       billAmountOrNull(e.totalTaxAmount),
                       billAmountOrNull(e.roundOff),
                       billAmountOrNull(e.grandTotal)}
        .join(QStringLiteral(" ; "));
}

} // namespace

// Qt Test runs bills() once for each row that bills_data() adds, pairing the two by the "_data"
// suffix. A new bill therefore needs only a file and a row.
class SupplierBillsTest : public QObject {
    Q_OBJECT

private slots:
    // Columns must be declared before the first row, and each row must stream its values in this
    // order and with these exact types: file, header, lines, warnings.
    void bills_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("warnings");

        // The lines must sum to the header: 5800.00 + 2551.00 + 1155.00 = 9506.00 taxable, and tax
        // of 1044.00 + 714.28 + 207.90 = 1966.18, half of it CGST and half SGST. With the
        // round-off of -0.18 the total is 11472.00.
        const QStringList a{
            "Engine Oil 15W40 5L | 27101980 | 4 Nos | 1450.00 | 5800.00 | 18 | 6844.00",
            "Brake Pad Set Front | 87083000 | 2 Set | 1275.50 | 2551.00 | 28 | 3265.28",
            "Air Filter Element | 84213100 | 3 Nos | 385.00 | 1155.00 | 18 | 1362.90"};
        QTest::newRow("A: CGST + SGST, rows wrapped over two lines")
            << "invoice_a_intrastate.pdf"
            << "Shree Ganesh Auto Parts ; 24AAACG1234H1Z6 ; +91 98250 12345 ; SGAP/24-25/0187 ; "
               "2025-03-15 ; PO-7781 ; 24-Gujarat ; GST ; 9506.00 ; 983.09 ; 983.09 ; null ; "
               "1966.18 ; -0.18 ; 11472.00"
            << a << QStringList{};

        // Shared by the PDF row and the text row, so both routes into the parser are held to the
        // same result.
        const QString cHeader = "OM SAI TYRES & WHEEL ALIGNMENT ; 27AAJFO5566B1Z6 ; 9890011223 ; "
                                "OST/2024-25/1432 ; 2025-03-20 ; WA-0091 ; Gujarat ; IGST ; "
                                "16410.00 ; null ; null ; 4509.80 ; 4509.80 ; -0.80 ; 20919.00";
        const QStringList c{
            "Tubeless Tyre 165/80 R14 | 40111010 | 4 Nos | 3890.00 | 15560.00 | 28 | 19916.80",
            "Wheel Alignment | 998714 | 1 Nos | 450.00 | 450.00 | 18 | 531.00",
            "Wheel Balancing | 998714 | 4 Nos | 100.00 | 400.00 | 18 | 472.00"};
        QTest::newRow("C: IGST at two rates, a subtotal alone, the HSN summary's rates")
            << "invoice_c_plaintext.pdf" << cHeader << c << QStringList{};
        QTest::newRow("C's text source")
            << "invoice_c_plaintext.txt" << cHeader << c << QStringList{};

        // The line amount is after discount, so it need not equal quantity times rate: 2 x 2450.00
        // is 4900.00, but the line is 4655.00, 5% less. Tax is on the reduced amount, 28% of
        // 4655.00 being 1303.40.
        QTest::newRow("B: IGST, rate before quantity, a discount column")
            << "invoice_b_interstate_discount.pdf"
            << "Sri Lakshmi Motor Spares ; 29AAKFS7788M1Z3 ; 98450-67890 ; KA/SLMS/2425/0912 ; "
               "2025-02-07 ; PMG/PO/118 ; Gujarat (24) ; IGST ; 8061.00 ; null ; null ; "
               "2074.68 ; 2074.68 ; 0.32 ; 10136.00"
            << QStringList{"Clutch Plate Assembly | 87089300 | 2 Pcs | 2450.00 | 4655.00 | 28 | "
                           "5958.40",
                           "Spark Plug (Iridium) | 85111000 | 4 Pcs | 395.50 | 1582.00 | 28 | "
                           "2024.96",
                           "Coolant Concentrate 1L (Long Life, Blue) | 38200000 | 6 Ltr | 320.00 | "
                           "1824.00 | 18 | 2152.32"}
            << QStringList{};

        // The union territory tax is expected in the SGST slot. The last line's 762.88 fits two 9%
        // halves of 646.50, each 58.185 rounded to 58.19; a single 18% would give 762.87. Only the
        // former adds up to the bill's 1429.58.
        QTest::newRow("D: CGST + UTGST, names in tall cells, tax at two rates")
            << "invoice_d_utgst_wrapped.pdf"
            << "CITY CAR CARE CENTRE ; 04AAGFC2211Q1Z8 ; +91-98140 22331 ; CCC/24-25/2291 ; "
               "2025-01-28 ; PMG-77 ; 04-Chandigarh ; GST ; 5886.50 ; 714.79 ; 714.79 ; null ; "
               "1429.58 ; -0.08 ; 7316.00"
            << QStringList{"Front Shock Absorber (Gas Charged) Left Hand Side | 87088000 | 2 Nos | "
                           "1850.00 | 3700.00 | 28 | 4736.00",
                           "Wiper Blade 24\" Frameless | 85124000 | 1 Pair | 340.00 | 340.00 | 18 "
                           "| "
                           "401.20",
                           "Periodic Service Labour (30,000 km) | 998729 | 1 Nos | 1200.00 | "
                           "1200.00 | 18 | 1416.00",
                           "Brake Fluid DOT4 500ml | 38190010 | 3 Pcs | 215.50 | 646.50 | 18 | "
                           "762.88"}
            << QStringList{};

        // The lines come to 500.00 + 1400.00 = 1900.00 and their tax to 90.00 + 252.00 = 342.00,
        // against 2000.00 and 360.00 on the bill. Header and lines must still be returned as
        // printed, with one warning for each difference, taxable value first.
        QTest::newRow("E: lines that do not add up to the bill")
            << "invoice_e_mismatch.pdf"
            << "Rajkot Electricals & Batteries ; 24AAHFR6655P1ZK ; 97250 44120 ; RJE-3318 ; "
               "2025-01-11 ; null ; Gujarat ; GST ; 2000.00 ; 180.00 ; 180.00 ; null ; 360.00 ; "
               "null ; 2360.00"
            << QStringList{"Battery Terminal Cleaner Spray | 34021900 | 2 Nos | 250.00 | 500.00 | "
                           "18 | 590.00",
                           "Headlamp Bulb H4 12V 60/55W | 85392120 | 4 Nos | 350.00 | 1400.00 | "
                           "18 | 1652.00"}
            << QStringList{"Line Items Mismatch Warning: Items' taxable value (₹1900.00) does not "
                           "match the bill's taxable value (₹2000.00).",
                           "Line Items Mismatch Warning: Items' tax (₹342.00) does not match the "
                           "bill's tax (₹360.00)."};

        // The labour line keeps its 850.00, so the lines still sum to 3090.00 and no mismatch
        // warning is expected, only the one for the missing figures. Its line number counts from
        // 1.
        QTest::newRow("F: a labour line without quantity or rate")
            << "invoice_f_unreadable_rate.pdf"
            << "KRISHNA LUBES AND SPARES ; 23ABMPK4411L1Z2 ; 9826012345 ; KLS-2425-0456 ; "
               "2024-12-03 ; null ; null ; IGST ; 3090.00 ; null ; null ; 556.20 ; 556.20 ; "
               "0.80 ; 3647.00"
            << QStringList{"Engine Oil Filter | 84212300 | 2 Nos | 310.00 | 620.00 | 18 | 731.60",
                           "Labour - Clutch Overhaul | 998729 | -- -- | -- | 850.00 | 18 | 1003.00",
                           "Gear Oil 75W90 1L | 27101990 | 3 Ltr | 540.00 | 1620.00 | 18 | 1911.60"}
            << QStringList{Parser::lineIncompleteWarning(2, {"quantity", "rate"})};
    }
    // The suffix test is case-sensitive: a name not ending in lower-case ".pdf" is parsed as UTF-8
    // text.
    void bills() {
        QFETCH(QString, file);
        QFETCH(QString, header);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, warnings);
        const QByteArray bytes = supplierBillBytes(file);
        QVERIFY2(!bytes.isEmpty(), qPrintable(file));
        const PurchasePdfExtractedEntity e =
            file.endsWith(QLatin1String(".pdf"))
                ? testsupport::runTask(Parser::parsePdfBytes(bytes))
                : Parser::parseText(QString::fromUtf8(bytes));
        QCOMPARE(billHeaderOf(e), header);
        // Lines are compared as a list, so a missing, extra or reordered item fails too.
        QStringList read;
        for (const PurchasePdfExtractedItem& item : e.items)
            read.append(billtest::lineOf(item));
        QCOMPARE(read, lines);
        // Compared even when the row expects none, so a false warning on a bill that adds up fails
        // the test.
        QCOMPARE(e.warnings, warnings);
    }
};

// The .moc include has to follow the class, since Q_OBJECT is used in a source file rather than a
// header.
VELKORA_TEST(SupplierBillsTest)
#include "tst_supplier_bills.moc"

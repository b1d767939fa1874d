// Bill texts as a PDF's text comes out: a tax invoice with a one-line item table, and the table of
// a bill whose rows run over several lines (serial, name, HSN, quantity, rate, amount); and a PDF
// drawn from such lines.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <QStringList>

namespace billtest {

inline QString lines(const QStringList& all) {
    return all.join(QLatin1Char('\n'));
}

// A one-page PDF with the lines drawn as text, one under the other, as a supplier's bill
// program writes them (its text reads back line by line).
inline QByteArray pdfOf(const QStringList& lines) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(72);
    QPainter painter(&writer);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    painter.setFont(font);
    int y = 30;
    for (const QString& line : lines) {
        painter.drawText(30, y, line);
        y += 16;
    }
    painter.end();
    return bytes;
}

// A one-page PDF holding only a picture, as a scanner writes it (it has no text).
inline QByteArray imageOnlyPdf() {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    QPainter painter(&writer);
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    painter.drawImage(QRect(0, 0, 2000, 1000), picture);
    painter.end();
    return bytes;
}

// Ravi Auto Parts' tax invoice: supplier by keyword, lower-case GSTIN first (the buyer's
// after it), mobile with its prefix, number and dates, two one-line rows, the totals with a
// round-off below the grand total.
inline const QStringList kTaxInvoice{
    "TAX INVOICE",
    "Supplier: Ravi Auto Parts",
    "GSTIN: 24abcde1234f1z5",
    "Phone: +91-9876543210  Email: accounts@raviauto.in",
    "Buyer GSTIN: 27PQRSX9876K1Z2",
    "Invoice No: RAP/2024/118",
    "Invoice Date: 15/03/2024",
    "Due Date: 14-04-2024",
    "PO No: PO-77",
    "Place of Supply: Gujarat",
    "Description Qty Rate Amount",
    "Brake Pad Set 2 450.00 900.00",
    "Engine Oil 5W30 1 280.00 280.00",
    "Taxable Value 1180.00",
    "CGST 9% 106.20",
    "SGST 9% 106.20",
    "Grand Total 1392.40",
    "Round Off -0.40",
    "Bank Details: HDFC 0001",
};

// The item table of a bill whose rows each run over six lines; the first row's quantity 2
// equals the next serial number.
inline const QStringList kMultiLineTable{
    "Sr",
    "Description",
    "HSN",
    "Qty",
    "Rate",
    "Total",
    "1",
    "Brake Pad",
    "8708",
    "2",
    "450.00",
    "900.00",
    "2",
    "Oil Filter",
    "8421",
    "1",
    "300.00",
    "300.00",
    "Sub Total 1200.00",
};

} // namespace billtest

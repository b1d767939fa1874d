// Excel workbooks (.xlsx) of the spreadsheet import and the sample export: one sheet of text
// cells, its first row the column titles. Written with libxlsxwriter; read by opening the zip
// container with libzip and the sheet's XML parts with Qt's XML reader.
#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace standin {

class SpreadsheetFile final {
public:
    SpreadsheetFile() = delete;

    // What a column's cells hold: text (names, phone numbers, GSTINs, card numbers stay text
    // whatever their digits), an amount (a number cell shown with two decimals), a count (a
    // whole or decimal number cell), or a date (a date cell, from "yyyy-MM-dd", "dd-MM-yyyy" or
    // "dd/MM/yyyy"). A cell that does not read as its column's kind is written as text.
    enum class Column { Text, Amount, Count, Date };

    // A workbook with one sheet named `sheetName`: the titles in bold, then the rows, each
    // column of its kind in `kinds` (text where none is given). Throws std::runtime_error when
    // the library cannot write it.
    [[nodiscard]] static QByteArray write(const QString& sheetName, const QStringList& titles,
                                          const QList<QStringList>& rows,
                                          const QList<Column>& kinds = {});

    // The cells of the workbook's first sheet, row by row, as texts (a number as written in
    // the sheet, a number shown as a date as its "yyyy-MM-dd" by the workbook's date system,
    // 1900 or 1904, a shared or inline string as its text); a missing cell is an empty text and
    // every row is as long as the longest. Nothing, with the reason in `error`, when `bytes`
    // is no readable .xlsx workbook.
    // With `numbers`, also the cells ("row,column" from 0) that are number cells, not text.
    [[nodiscard]] static std::optional<QList<QStringList>>
    read(const QByteArray& bytes, QString* error, QSet<QString>* numbers = nullptr);
};

} // namespace standin

/*
 * Turns rows of text into an .xlsx workbook and the first sheet of such a workbook back into rows
 * of text. Writing goes through libxlsxwriter and a temporary folder, because the library writes
 * to a path, and the finished file is then read into memory. Reading opens the bytes as a zip
 * archive with libzip, finds the first sheet, loads the shared strings, cell styles and date epoch
 * its cells refer to, and then walks the sheet's XML once. Writing reports failure by exception,
 * reading by an empty optional and an error text.
 */
#include "standin/spreadsheet_file.h"

#include <QDate>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <xlsxwriter.h>
#include <zip.h>

#include <memory>
#include <stdexcept>

namespace standin {

namespace {

// The largest part of a workbook the reader unpacks: far above any sheet of customers, and a
// bound on what a small upload may unpack to.
constexpr zip_uint64_t kMaxPartBytes = 64 * 1024 * 1024;
// The most rows and columns a sheet may fill; cells past the last column are not read.
constexpr int kMaxRows = 100000;
// Cells from index 256 on are dropped without a word, whereas a filled row past kMaxRows makes the
// whole read fail.
constexpr int kMaxColumns = 256;

const QString kRelationships =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");

// Closes the archive without writing anything back, which fits an archive that is only read, and
// does so on every way out of read().
struct ZipDiscard {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ZipDiscard>;

// One part of the archive; nothing when it is missing, too large or unreadable.
std::optional<QByteArray> part(zip_t* archive, const QString& name) {
    const QByteArray path = name.toUtf8();
    zip_stat_t stat;
    zip_stat_init(&stat);
    // The size must be known and within the limit before the buffer is allocated, since the buffer
    // is made exactly that large.
    if (zip_stat(archive, path.constData(), 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0 ||
        stat.size > kMaxPartBytes)
        return std::nullopt;
    zip_file_t* file = zip_fopen(archive, path.constData(), 0);
    if (file == nullptr)
        return std::nullopt;
    QByteArray data(qsizetype(stat.size), Qt::Uninitialized);
    const zip_int64_t read = zip_fread(file, data.data(), stat.size);
    zip_fclose(file);
    // A short read counts as a failure; otherwise the end of the uninitialised buffer would be
    // passed on as XML.
    if (read < 0 || zip_uint64_t(read) != stat.size)
        return std::nullopt;
    return data;
}

// The path of the workbook's first sheet, from the workbook and its relationships.
QString firstSheetPath(zip_t* archive) {
    // The usual place of the first sheet, used when the workbook or its relationships are missing
    // or do not lead to one.
    const QString fallback = QStringLiteral("xl/worksheets/sheet1.xml");
    const auto workbook = part(archive, QStringLiteral("xl/workbook.xml"));
    const auto relations = part(archive, QStringLiteral("xl/_rels/workbook.xml.rels"));
    if (!workbook || !relations)
        return fallback;
    QString id;
    QXmlStreamReader sheets(*workbook);
    // Stops at the first sheet element with a relationship id. Sheets are listed in tab order, and
    // their file names need not follow it.
    while (id.isEmpty() && !sheets.atEnd() && !sheets.hasError()) {
        sheets.readNext();
        if (sheets.isStartElement() && sheets.name() == QLatin1String("sheet"))
            id = sheets.attributes().value(kRelationships, QStringLiteral("id")).toString();
    }
    if (id.isEmpty())
        return fallback;
    QXmlStreamReader links(*relations);
    while (!links.atEnd() && !links.hasError()) {
        links.readNext();
        if (!links.isStartElement() || links.name() != QLatin1String("Relationship") ||
            links.attributes().value(QStringLiteral("Id")) != id)
            continue;
        // A target is either relative to the xl folder or absolute in the archive:
        // "worksheets/sheet2.xml" gives "xl/worksheets/sheet2.xml", and
        // "/xl/worksheets/sheet2.xml" only loses its slash, as archive names have none in front.
        const QString target = links.attributes().value(QStringLiteral("Target")).toString();
        if (target.startsWith(QLatin1Char('/')))
            return target.mid(1);
        return QStringLiteral("xl/") + target;
    }
    return fallback;
}

// The texts of the shared string table, in order.
QStringList sharedStrings(zip_t* archive) {
    // A cell refers to these texts by position, so an empty item must be appended too; leaving it
    // out would shift all the texts after it.
    QStringList strings;
    const auto table = part(archive, QStringLiteral("xl/sharedStrings.xml"));
    if (!table)
        return strings;
    QXmlStreamReader xml(*table);
    QString current;
    bool inItem = false;
    int phonetic = 0;
    while (!xml.atEnd() && !xml.hasError()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("si")) {
                inItem = true;
                current.clear();
            } else if (xml.name() == QLatin1String("rPh")) {
                // Phonetic readings sit inside the same item as the text they explain. While this
                // count is above 0 their text is left out, so they do not get mixed into the cell.
                ++phonetic;
            } else if (inItem && phonetic == 0 && xml.name() == QLatin1String("t")) {
                // Added rather than assigned, because a text with mixed formatting is split over
                // several elements of one item.
                current += xml.readElementText();
            }
        } else if (xml.isEndElement()) {
            if (xml.name() == QLatin1String("si")) {
                strings.append(current);
                inItem = false;
            } else if (xml.name() == QLatin1String("rPh")) {
                --phonetic;
            }
        }
    }
    return strings;
}

// Whether the workbook counts its dates from 1904-01-01 (the "1904 date system" an office
// program may save with) rather than from 1899-12-30.
bool usesDates1904(zip_t* archive) {
    const auto workbook = part(archive, QStringLiteral("xl/workbook.xml"));
    if (!workbook)
        return false;
    QXmlStreamReader xml(*workbook);
    while (!xml.atEnd() && !xml.hasError()) {
        xml.readNext();
        // The first workbookPr element decides; without the attribute the answer is false.
        if (xml.isStartElement() && xml.name() == QLatin1String("workbookPr")) {
            const QStringView flag = xml.attributes().value(QStringLiteral("date1904"));
            return flag == QLatin1String("1") || flag == QLatin1String("true");
        }
    }
    return false;
}

// Whether a number format shows a date: the built-in date formats, or a format code with a
// day, month or year in it (texts in quotes and colours in brackets left out).
bool isDateFormat(int id, const QString& code) {
    // These ids have no format code in the file, so they can only be known by number.
    if ((id >= 14 && id <= 17) || id == 22 || (id >= 27 && id <= 36) || (id >= 50 && id <= 58))
        return true;
    if (code.isEmpty())
        return false;
    bool quoted = false;
    bool bracket = false;
    // "dd-mm-yyyy" is a date at its first letter. The d in "[Red]0.00" and the one in a quoted
    // "days" do not count. The letter m is not looked for, since it also stands for minutes:
    // "h:mm" stays a number.
    for (const QChar c : code) {
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && c == u'[')
            bracket = true;
        else if (!quoted && c == u']')
            bracket = false;
        else if (!quoted && !bracket && QStringLiteral("dDyY").contains(c))
            return true;
    }
    return false;
}

// For each cell style (the "s" of a cell), whether it shows a date.
QList<bool> dateStyles(zip_t* archive) {
    QList<bool> styles;
    const auto sheet = part(archive, QStringLiteral("xl/styles.xml"));
    if (!sheet)
        return styles;
    // Filled before it is needed, as the number formats stand ahead of the cell styles in the
    // styles part. An id without an entry gives an empty code and is judged by its number alone.
    QHash<int, QString> codes;
    QXmlStreamReader xml(*sheet);
    // The xf elements also occur in a list of named styles, but a cell's "s" counts only those
    // inside cellXfs. Taking in the others would shift every index.
    bool inCellStyles = false;
    while (!xml.atEnd() && !xml.hasError()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("numFmt"))
                codes.insert(xml.attributes().value(QStringLiteral("numFmtId")).toInt(),
                             xml.attributes().value(QStringLiteral("formatCode")).toString());
            else if (xml.name() == QLatin1String("cellXfs"))
                inCellStyles = true;
            else if (inCellStyles && xml.name() == QLatin1String("xf")) {
                const int id = xml.attributes().value(QStringLiteral("numFmtId")).toInt();
                styles.append(isDateFormat(id, codes.value(id)));
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("cellXfs")) {
            inCellStyles = false;
        }
    }
    return styles;
}

// "C7" -> column 2 (from 0); -1 when the reference has no column letters.
int columnOf(QStringView reference) {
    int column = 0;
    int letters = 0;
    for (const QChar c : reference) {
        if (c < QLatin1Char('A') || c > QLatin1Char('Z'))
            break;
        // Letters are digits of base 26 that run from 1 to 26, so "AA" is 1 * 26 + 1 = 27, which
        // is column 26 counted from 0.
        column = column * 26 + (c.unicode() - 'A' + 1);
        // More than three letters is no valid column, and stopping here also keeps a long run of
        // letters from overflowing the number.
        if (++letters > 3)
            return -1;
    }
    return letters == 0 ? -1 : column - 1;
}

} // namespace

namespace {

// An amount or count as the answers write it ("1,234.50", "12", "-3.5"); nothing for other text.
std::optional<double> numberOf(const QString& text) {
    QString plain = text.trimmed();
    plain.remove(QLatin1Char(','));
    bool ok = false;
    const double value = plain.toDouble(&ok);
    return ok && !plain.isEmpty() ? std::optional<double>(value) : std::nullopt;
}

// Tries the year-first form, then the two day-first forms, so "05/03/2024" is 5 March. Only the
// first ten characters count, which cuts off a time as in "2024-03-05 10:15:00".
std::optional<QDate> dayOf(const QString& text) {
    for (const char* format : {"yyyy-MM-dd", "dd-MM-yyyy", "dd/MM/yyyy"}) {
        const QDate date = QDate::fromString(text.trimmed().left(10), QLatin1String(format));
        if (date.isValid())
            return date;
    }
    return std::nullopt;
}

} // namespace

// Row 0 holds the titles, and rows.at(0) goes to row 1. A column past the end of kinds is written
// as text. The folder removes itself and its contents on every way out, exceptions included.
QByteArray SpreadsheetFile::write(const QString& sheetName, const QStringList& titles,
                                  const QList<QStringList>& rows, const QList<Column>& kinds) {
    QTemporaryDir folder;
    if (!folder.isValid())
        throw std::runtime_error("no temporary folder for the workbook");
    const QByteArray path = folder.filePath(QStringLiteral("sheet.xlsx")).toLocal8Bit();
    // The library gets a pointer to these bytes and not a copy made here, so tmp must live until
    // the workbook is closed.
    const QByteArray tmp = folder.path().toLocal8Bit();
    lxw_workbook_options options{};
    options.tmpdir = const_cast<char*>(tmp.constData());
    lxw_workbook* workbook = workbook_new_opt(path.constData(), &options);
    if (workbook == nullptr)
        throw std::runtime_error("the workbook could not be created");
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, sheetName.toUtf8().constData());
    lxw_format* bold = workbook_add_format(workbook);
    format_set_bold(bold);
    lxw_format* amount = workbook_add_format(workbook);
    format_set_num_format(amount, "#,##0.00");
    lxw_format* day = workbook_add_format(workbook);
    format_set_num_format(day, "dd-mm-yyyy");
    for (qsizetype column = 0; column < titles.size(); ++column) {
        worksheet_write_string(sheet, 0, lxw_col_t(column), titles.at(column).toUtf8().constData(),
                               bold);
        worksheet_set_column(sheet, lxw_col_t(column), lxw_col_t(column), 20, nullptr);
    }
    for (qsizetype row = 0; row < rows.size(); ++row) {
        const QStringList& cells = rows.at(row);
        for (qsizetype column = 0; column < cells.size(); ++column) {
            const QString& cell = cells.at(column);
            // An empty text leaves the cell out altogether; read() gives it back as an empty text.
            if (cell.isEmpty())
                continue;
            const Column kind = column < kinds.size() ? kinds.at(column) : Column::Text;
            const lxw_row_t at = lxw_row_t(row + 1);
            // A cell is stored as a number or date only if its text can be read as one. Anything
            // else in such a column falls through to the text branch, so no input is lost.
            const auto number =
                kind == Column::Amount || kind == Column::Count ? numberOf(cell) : std::nullopt;
            const auto date = kind == Column::Date ? dayOf(cell) : std::nullopt;
            if (number) {
                // An amount is shown with two decimals, so "1,234.50" is stored as 1234.5 and
                // shown as 1,234.50. A count gets no format.
                worksheet_write_number(sheet, at, lxw_col_t(column), *number,
                                       kind == Column::Amount ? amount : nullptr);
            } else if (date) {
                lxw_datetime when{};
                when.year = date->year();
                when.month = date->month();
                when.day = date->day();
                worksheet_write_datetime(sheet, at, lxw_col_t(column), &when, day);
            } else {
                worksheet_write_string(sheet, at, lxw_col_t(column), cell.toUtf8().constData(),
                                       nullptr);
            }
        }
    }
    // The file is written only at this call, which also frees the workbook with its sheet and
    // formats; none of them may be used afterwards.
    if (workbook_close(workbook) != LXW_NO_ERROR)
        throw std::runtime_error("the workbook could not be written");
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("the written workbook could not be read");
    // The contents are copied out before the folder is removed at the end of the function.
    return file.readAll();
}

// The rows returned all have the same width, and blank rows are kept, so index i is sheet row i +
// 1. A sheet without values gives an empty list, not a failure. error must point to a string and
// is set only on failure. numbers may be null; otherwise it collects the places of numeric cells
// as "row,column" from 0, so C2 is "1,2".
std::optional<QList<QStringList>> SpreadsheetFile::read(const QByteArray& bytes, QString* error,
                                                        QSet<QString>* numbers) {
    zip_error_t zipError;
    zip_error_init(&zipError);
    // The source reads straight from bytes without copying or taking ownership, so bytes must stay
    // unchanged while the archive is open.
    zip_source_t* source =
        zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &zipError);
    if (source == nullptr) {
        zip_error_fini(&zipError);
        *error = QStringLiteral("The file could not be read");
        return std::nullopt;
    }
    Archive archive(zip_open_from_source(source, ZIP_RDONLY, &zipError));
    zip_error_fini(&zipError);
    if (!archive) {
        // The archive takes over the source only when it opens, so after a failure it still has to
        // be freed here.
        zip_source_free(source);
        *error = QStringLiteral("The file is not an Excel workbook (.xlsx)");
        return std::nullopt;
    }
    const QString sheetPath = firstSheetPath(archive.get());
    const auto sheet = part(archive.get(), sheetPath);
    if (!sheet) {
        *error = QStringLiteral("The workbook has no sheet to read");
        return std::nullopt;
    }
    const QStringList strings = sharedStrings(archive.get());
    const QList<bool> datedStyles = dateStyles(archive.get());
    const QDate epoch = usesDates1904(archive.get()) ? QDate(1904, 1, 1) : QDate(1899, 12, 30);

    QMap<int, QMap<int, QString>> cells;
    QXmlStreamReader xml(*sheet);
    int row = -1;
    int width = 0;
    while (!xml.atEnd() && !xml.hasError()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("row")) {
            bool ok = false;
            const int number = xml.attributes().value(QStringLiteral("r")).toInt(&ok);
            // Row numbers in the file start at 1 and may skip blank rows. A row without a usable
            // number follows the one before it.
            row = ok && number > 0 ? number - 1 : row + 1;
            continue;
        }
        if (xml.name() != QLatin1String("c") || row < 0)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        int column = columnOf(attributes.value(QStringLiteral("r")));
        // A cell without a usable reference goes after the last stored cell of its row, or into
        // column 0 if there is none.
        if (column < 0)
            column = cells.value(row).isEmpty() ? 0 : cells.value(row).lastKey() + 1;
        const QString type = attributes.value(QStringLiteral("t")).toString();
        QString value;
        // Inside the cell: its value, or its inline string.
        while (!xml.atEnd() && !xml.hasError()) {
            xml.readNext();
            if (xml.isEndElement() && xml.name() == QLatin1String("c"))
                break;
            if (!xml.isStartElement())
                continue;
            // A formula cell is read by its stored result; the formula itself is passed over.
            if (xml.name() == QLatin1String("v")) {
                value = xml.readElementText();
            } else if (xml.name() == QLatin1String("t") && type == QLatin1String("inlineStr")) {
                value += xml.readElementText();
            }
        }
        // Here the value is a position in the shared strings. One that is out of range becomes an
        // empty text, and the cell is then left out.
        if (type == QLatin1String("s")) {
            bool ok = false;
            const int index = value.toInt(&ok);
            value = ok && index >= 0 && index < strings.size() ? strings.at(index) : QString();
        } else if (type.isEmpty() || type == QLatin1String("n")) {
            // Noted before the value may be turned into a date, so date cells are in the set as
            // well.
            if (numbers != nullptr && !value.isEmpty())
                numbers->insert(QStringLiteral("%1,%2").arg(row).arg(column));
            // A number shown as a date is the date, counted from the workbook's epoch.
            bool styled = false;
            const int style = attributes.value(QStringLiteral("s")).toInt(&styled);
            bool number = false;
            const double serial = value.toDouble(&number);
            // The style is tested against the list before it is used as an index. The serial is
            // cut to whole days: 45000.75 from 1899-12-30 is "2023-03-15", without its time.
            if (styled && number && style >= 0 && style < datedStyles.size() &&
                datedStyles.at(style) && serial >= 0 && serial < 2958466)
                value = epoch.addDays(qint64(serial)).toString(Qt::ISODate);
        }
        // Tested before the row limit, so cells that are only formatted, far below the data, do
        // not make a sheet too long.
        if (value.isEmpty() || column >= kMaxColumns)
            continue;
        if (row >= kMaxRows) {
            *error = QStringLiteral("The sheet has more than %1 rows").arg(kMaxRows);
            return std::nullopt;
        }
        cells[row][column] = value;
        width = std::max(width, column + 1);
    }
    // A sheet that breaks off halfway is refused as a whole; the rows read up to there are not
    // returned.
    if (xml.hasError()) {
        *error = QStringLiteral("The sheet could not be read: ") + xml.errorString();
        return std::nullopt;
    }
    QList<QStringList> out;
    // Height and width come from the cells with a value, so empty rows at the end and empty
    // columns on the right are not returned.
    const int height = cells.isEmpty() ? 0 : cells.lastKey() + 1;
    for (int r = 0; r < height; ++r) {
        QStringList line(width);
        const QMap<int, QString> filled = cells.value(r);
        for (auto it = filled.cbegin(); it != filled.cend(); ++it)
            line[it.key()] = it.value();
        out.append(line);
    }
    return out;
}

} // namespace standin

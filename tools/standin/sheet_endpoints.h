// Spreadsheet import and sample export of customers and vehicles.
//
// - "customer_import", "vehicle_import": a multipart upload of one .xlsx workbook in the field
//   "excel_file". Its first row names the columns (below; in any order, letter case and blanks
//   aside; unknown columns are left out); every other non-blank row is one customer or
//   vehicle. Each row is checked first: a sheet with any rejected row imports nothing and
//   answers `status` 0 with "error_file_url", a workbook of the rejected rows with the reason
//   in a last "Error" column. Otherwise every row is saved as the customer and vehicle forms
//   save them, and the answer is `status` 1 with the count.
// - "customer_sample_file_export", "vehicle_sample_file_export": opened as a link (GET) with
//   the session token in "userToken" and "format" = "excel": the sample workbook, its column
//   titles and two example rows. The stand-in makes no PDF of it.
#pragma once

#include "platform/json/json.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace standin {

class EndpointTable;
class StandinServer;
struct EndpointCall;

class SheetEndpoints final {
public:
    // The content type of an .xlsx workbook.
    static constexpr const char* kXlsxType =
        "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";

    explicit SheetEndpoints(StandinServer& server)
        : m_server(server) {}

    void addTo(EndpointTable& table);

    // The column titles of the customer and the vehicle sheets.
    [[nodiscard]] static const QStringList& customerColumns();
    [[nodiscard]] static const QStringList& vehicleColumns();

    // Whether `endpoint` is one of the sample exports.
    [[nodiscard]] static bool isSampleExport(const QString& endpoint);
    // The sample workbook of the export `endpoint` and the file name it downloads as.
    [[nodiscard]] static QByteArray sample(const QString& endpoint, const QDate& today);
    [[nodiscard]] static QString sampleFileName(const QString& endpoint);

    // One kind of sheet (customers, vehicles); defined with the endpoints.
    struct Kind;

private:
    platform::json::JsonObject import(EndpointCall& call, const Kind& kind);

    StandinServer& m_server;
};

} // namespace standin

// Lists and reports exported by the server as Excel or PDF files. The export URL carries the
// user's token and the device headers in its query (the export endpoints read no headers);
// exportFile downloads it inside the app, so the token never reaches the external browser, its
// history or its download list, and opens the saved file.
#pragma once

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <utility>

namespace corvane {

// Export parameters in the caller's order (name, value).
using ExportParams = QList<std::pair<QString, QString>>;

class ExportHelper final {
public:
    ExportHelper() = delete;

    // The API base URL, "/api/" and the endpoint, then `userToken`, the parameters in their
    // order and the six "x-" device headers in buildHeaders order; "?" before the first unless
    // the endpoint already holds one. Values are URI-component encoded, names are not.
    static QCoro::Task<QString> getExportUrl(QString endpoint, ExportParams params);

    // GETs the export without the app's headers (the download is capped in size and time and
    // leaves no partial file), saves it in the Downloads folder under a safe name (the base of
    // the server's file name with the extension of the export's "format", else the endpoint's;
    // an existing file is never replaced) and opens it with the desktop's program only when the
    // answer is that kind of file. Never throws and shows nothing: failures are logged, every
    // address in them masked.
    static QCoro::Task<> exportFile(QString endpoint, ExportParams params);
    // The same download, for callers that tell the user: a failure is logged as above and then
    // thrown (std::runtime_error with its reason, every address in it masked).
    static QCoro::Task<> exportFileOrThrow(QString endpoint, ExportParams params);

    // The file name of a "content-disposition" header ("filename*" before "filename"); empty
    // when it names none.
    [[nodiscard]] static QString fileNameFromDisposition(const QString& disposition);
    // The name an export is saved under when the server names none.
    [[nodiscard]] static QString defaultFileName(const QString& endpoint,
                                                 const ExportParams& params);
    // A value percent-encoded as a URI component (letters, digits and - _ . ! ~ * ' ( ) kept).
    [[nodiscard]] static QString encodeUriComponent(const QString& value);
};

} // namespace corvane

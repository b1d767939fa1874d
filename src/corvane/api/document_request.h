// Plain GETs of the documents the service hands out (bills, vouchers, reports), with the
// common device headers less "Accept" and "Content-Type". The bearer token goes only to the
// API host (same scheme, host and port as the API base URL), also after a redirect: each hop
// is sent again with its own headers. The whole download, redirects included, has one time
// limit and a size cap; a download beyond either ends as a failure and keeps nothing of the
// body, so no caller can save part of a document.
//
// A document's body is written to a temporary file as it comes and read back only once it is
// whole and within the cap, so a body that never ends costs disk up to the cap, not memory;
// the file is removed in every case. A picture is read in memory with a smaller cap.
#pragma once

#include <QByteArray>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>

namespace corvane {

class HeaderMap;

// The final answer of a document GET, whatever its status.
struct DocumentAnswer {
    int statusCode = 0;
    // The "content-type" header as sent; empty when absent.
    QString contentType;
    // The "content-disposition" header as sent (the server's file name); empty when absent.
    QString contentDisposition;
    QByteArray body;
};

class DocumentRequest final {
public:
    DocumentRequest() = delete;

    // The whole download, from the first request to the last byte of the final answer.
    static constexpr std::chrono::milliseconds kTransferTimeLimit{120000};
    // The largest body a document or an export may have.
    static constexpr qint64 kMaxBodyBytes = 100LL * 1024 * 1024;
    // The largest body of a picture.
    static constexpr qint64 kMaxPictureBytes = 20LL * 1024 * 1024;
    static constexpr int kMaxRedirects = 10;

    // The headers a document GET to `url` carries: the common ones less "Accept" and
    // "Content-Type", and "Authorization" only when the URL is on the API host.
    static QCoro::Task<HeaderMap> documentHeaders(QString url);

    // Throws std::runtime_error (its text with the URL's token masked) when no answer came:
    // no connection, a bad URL, too many redirects, the time limit or a body over the size cap
    // (announced or received). Without app headers (the export download) the request carries
    // no header of the app at all.
    // Beyond the cap the text is "The document is larger than 100 MB: " + the URL.
    static QCoro::Task<DocumentAnswer> get(QString url, bool withAppHeaders = true);
    // A picture, read in memory: as get with the picture cap ("The picture is larger than
    // 20 MB: " + the URL).
    static QCoro::Task<DocumentAnswer> getPicture(QString url, bool withAppHeaders = true);

    // Tests shorten the limit (it runs on the app's Clock) and lower the caps.
    static void setTransferTimeLimit(std::chrono::milliseconds limit);
    static void setMaxBodyBytes(qint64 bytes);
    static void setMaxPictureBytes(qint64 bytes);
};

} // namespace corvane

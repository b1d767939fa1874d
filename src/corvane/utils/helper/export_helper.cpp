#include "corvane/utils/helper/export_helper.h"

#include "corvane/api/api_log_text.h"
#include "corvane/api/build_headers.h"
#include "corvane/api/document_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/core/session.h"
#include "platform/config/app_config.h"
#include "platform/services/desktop_paths.h"
#include "platform/services/services.h"
#include "platform/services/standard_desktop_paths.h"
#include "platform/services/url_launcher.h"

#include <QRegularExpression>
#include <QUrl>

#include <exception>
#include <initializer_list>
#include <stdexcept>

namespace corvane {

namespace {

const QString kCouldNotLaunch = QStringLiteral("Could not launch export URL: ");

QString formatOf(const ExportParams& params) {
    for (const auto& [name, value] : params) {
        if (name == QLatin1String("format"))
            return value;
    }
    return {};
}

// The extension the export's "format" requires: ".pdf" for "pdf", ".csv" for "csv", ".png" for
// "png", else ".xlsx".
QString requiredExtension(const ExportParams& params) {
    const QString format = formatOf(params).trimmed().toLower();
    if (format == QLatin1String("pdf"))
        return QStringLiteral(".pdf");
    if (format == QLatin1String("csv"))
        return QStringLiteral(".csv");
    if (format == QLatin1String("png"))
        return QStringLiteral(".png");
    return QStringLiteral(".xlsx");
}

// The name a file the server named is saved under: the base of that name, without any folder
// or extension of its own, and the required extension.
QString savedFileName(const QString& serverName, const QString& requiredExtension) {
    // Only the last part of a path counts, and no extension of the server's survives: the
    // file opens with the program of its own kind, never with one the server chose.
    QString base = serverName;
    base.replace(QLatin1Char('\\'), QLatin1Char('/'));
    base = base.section(QLatin1Char('/'), -1).trimmed();
    const qsizetype dot = base.indexOf(QLatin1Char('.'), 1);
    if (dot > 0)
        base.truncate(dot);
    base = platform::services::StandardDesktopPaths::safeFileName(base);
    return base + requiredExtension;
}

// Whether an answer is the kind of file its extension names: its content type names that kind
// (or is a generic binary type) and its body starts as such files start.
bool answerIsKind(const QString& contentType, const QByteArray& body,
                  const QString& requiredExtension) {
    const QString type = contentType.section(QLatin1Char(';'), 0, 0).trimmed().toLower();
    const bool generic = type.isEmpty() || type == QLatin1String("application/octet-stream");
    const auto typeNames = [&type, generic](std::initializer_list<const char*> words) {
        if (generic)
            return true;
        for (const char* word : words)
            if (type.contains(QLatin1String(word)))
                return true;
        return false;
    };
    if (requiredExtension == QLatin1String(".pdf"))
        return typeNames({"pdf"}) && body.startsWith("%PDF-");
    if (requiredExtension == QLatin1String(".png"))
        return typeNames({"image/png"}) && body.startsWith("\x89PNG\r\n\x1a\n");
    if (requiredExtension == QLatin1String(".csv"))
        return typeNames({"csv", "text/plain"});
    // An .xlsx file is a zip archive.
    return typeNames({"spreadsheet", "excel"}) && body.startsWith("PK\x03\x04");
}

} // namespace

QString ExportHelper::encodeUriComponent(const QString& value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value, "!'()*"));
}

QCoro::Task<QString> ExportHelper::getExportUrl(QString endpoint, ExportParams params) {
    QString token;
    try {
        auto reading = Session::accessToken();
        token = co_await std::move(reading);
    } catch (const std::exception& error) {
        // An unreadable store counts as no token: the server then answers as for a sign-out.
        AppLogger::e(QStringLiteral("Error reading the access token for an export: ") +
                     QString::fromUtf8(error.what()));
    }
    auto building = buildHeaders();
    const HeaderMap headers = co_await std::move(building);

    QString url = platform::config::AppConfig::apiBaseUrl() + QStringLiteral("/api/") + endpoint;
    bool first = !endpoint.contains(QLatin1Char('?'));
    const auto append = [&url, &first](const QString& name, const QString& value) {
        url += first ? QLatin1Char('?') : QLatin1Char('&');
        first = false;
        url += name + QLatin1Char('=') + encodeUriComponent(value);
    };
    append(QStringLiteral("userToken"), token);
    for (const auto& [name, value] : params)
        append(name, value);
    for (const auto& [name, value] : headers.entries()) {
        if (name.startsWith(QLatin1String("x-"), Qt::CaseInsensitive))
            append(name, value);
    }
    co_return url;
}

QString ExportHelper::fileNameFromDisposition(const QString& disposition) {
    static const QRegularExpression extended(
        QStringLiteral("filename\\*\\s*=\\s*([^']*)'[^']*'([^;]+)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression quoted(QStringLiteral("filename\\s*=\\s*\"([^\"]*)\""),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression plain(QStringLiteral("filename\\s*=\\s*([^;\"]+)"),
                                          QRegularExpression::CaseInsensitiveOption);
    QRegularExpressionMatch match = extended.match(disposition);
    if (match.hasMatch()) {
        const QString name =
            QUrl::fromPercentEncoding(match.captured(2).trimmed().toUtf8()).trimmed();
        if (!name.isEmpty())
            return name;
    }
    match = quoted.match(disposition);
    if (match.hasMatch() && !match.captured(1).trimmed().isEmpty())
        return match.captured(1).trimmed();
    match = plain.match(disposition);
    if (match.hasMatch())
        return match.captured(1).trimmed();
    return {};
}

QString ExportHelper::defaultFileName(const QString& endpoint, const ExportParams& params) {
    QString base = endpoint.section(QLatin1Char('?'), 0, 0).section(QLatin1Char('/'), -1);
    if (base.isEmpty())
        base = QStringLiteral("export");
    return base + requiredExtension(params);
}

// The saved name keeps only the base of the server's name and takes the extension of the
// export's format; the desktop's program opens the file only when the answer is that kind.
QCoro::Task<> ExportHelper::exportFile(QString endpoint, ExportParams params) {
    try {
        auto exporting = exportFileOrThrow(std::move(endpoint), std::move(params));
        co_await std::move(exporting);
    } catch (...) {
        // Logged where it failed.
    }
}

QCoro::Task<> ExportHelper::exportFileOrThrow(QString endpoint, ExportParams params) {
    QString masked;
    QString failure;
    try {
        auto building = getExportUrl(endpoint, params);
        const QString url = co_await std::move(building);
        masked = ApiLogText::urlText(url);
        AppLogger::d(QStringLiteral("Exporting file via ExportHelper: ") + masked);

        // Without the app's headers: the export endpoint reads the token from the query.
        auto getting = DocumentRequest::get(url, false);
        const DocumentAnswer answer = co_await std::move(getting);
        if (answer.statusCode != 200) {
            failure = QStringLiteral("HTTP %1").arg(answer.statusCode);
            AppLogger::e(kCouldNotLaunch + masked, failure);
        } else {
            const QString extension = requiredExtension(params);
            const QString serverName = fileNameFromDisposition(answer.contentDisposition);
            const QString name = serverName.isEmpty() ? defaultFileName(endpoint, params)
                                                      : savedFileName(serverName, extension);
            auto& services = platform::services::Services::instance();
            const QString path = services.desktopPaths().saveToDownloads(answer.body, name);
            if (!answerIsKind(answer.contentType, answer.body, extension)) {
                failure = QStringLiteral("The answer is no %1 file (%2)")
                              .arg(extension.mid(1), answer.contentType);
                AppLogger::e(kCouldNotLaunch + masked, failure);
            } else if (!services.urlLauncher().launch(QUrl::fromLocalFile(path))) {
                failure = QStringLiteral("No program opens the saved file");
                AppLogger::e(kCouldNotLaunch + masked);
            }
        }
    } catch (const std::exception& error) {
        failure = ApiLogText::urlText(QString::fromUtf8(error.what()));
        if (masked.isEmpty())
            AppLogger::e(QStringLiteral("Export helper error: ") + failure);
        else
            AppLogger::e(kCouldNotLaunch + masked, failure);
    } catch (...) {
        failure = QStringLiteral("unknown error");
        AppLogger::e(QStringLiteral("Export helper error: unknown error"));
    }
    if (!failure.isEmpty())
        throw std::runtime_error(failure.toStdString());
}

} // namespace corvane

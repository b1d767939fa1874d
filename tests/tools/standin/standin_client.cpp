#include "standin_client.h"

#include "platform/json/text_forms.h"

#include <QEventLoop>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace standintest {

namespace {

QByteArray waitForBody(QNetworkReply* reply, int* status) {
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    if (status)
        *status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray body = reply->readAll();
    reply->deleteLater();
    return body;
}

} // namespace

platform::json::JsonObject StandinClient::raw(const QString& endpoint, const QByteArray& body,
                                              const QByteArray& contentType) {
    QNetworkRequest request(QUrl(m_baseUrl + QStringLiteral("/api/") + endpoint));
    if (!contentType.isEmpty())
        request.setRawHeader("Content-Type", contentType);
    if (!token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token.toLatin1());
    request.setRawHeader("x-devicename", "Test device");
    const QByteArray answer = waitForBody(m_network.post(request, body), nullptr);
    const auto parsed =
        platform::json::tryParseJson(std::string_view(answer.constData(), size_t(answer.size())));
    return parsed && parsed->is_object() ? parsed->get_object() : platform::json::JsonObject();
}

platform::json::JsonObject StandinClient::post(const QString& endpoint,
                                               const platform::json::JsonObject& body) {
    return raw(endpoint, QByteArray::fromStdString(platform::json::compactJsonUtf8(body)),
               "application/json");
}

QByteArray StandinClient::multipartBody(const QList<QPair<QString, QString>>& fields,
                                        const QList<FilePart>& files, QByteArray* contentType) {
    const QByteArray boundary = "standin-test-boundary-7d1f";
    QByteArray body;
    for (const auto& [name, value] : fields) {
        body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + name.toUtf8() +
                "\"\r\n\r\n" + value.toUtf8() + "\r\n";
    }
    for (const FilePart& file : files) {
        body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" +
                file.field.toUtf8() + "\"; filename=\"" + file.fileName.toUtf8() +
                "\"\r\nContent-Type: image/jpeg\r\n\r\n" + file.content + "\r\n";
    }
    body += "--" + boundary + "--\r\n";
    *contentType = "multipart/form-data; boundary=" + boundary;
    return body;
}

platform::json::JsonObject StandinClient::multipart(const QString& endpoint,
                                                    const QList<QPair<QString, QString>>& fields,
                                                    const QList<FilePart>& files) {
    QByteArray contentType;
    const QByteArray body = multipartBody(fields, files, &contentType);
    return raw(endpoint, body, contentType);
}

QByteArray StandinClient::get(const QString& path, int* status) {
    QNetworkRequest request(QUrl(m_baseUrl + path));
    return waitForBody(m_network.get(request), status);
}

} // namespace standintest

#include "corvane/whatsapp_chat/controllers/whatsapp_chat_detail_controller.h"

#include "corvane/api/api_call.h"
#include "corvane/api/controller_request.h"
#include "corvane/api/gateway/gateway_answers.h"
#include "corvane/core/app_logger.h"
#include "corvane/core/iso_date_time.h"
#include "corvane/core/stable_order.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/whatsapp_chat/models/whatsapp_chat_detail_entity.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"

#include <algorithm>

namespace corvane {

namespace {

using platform::json::Json;

const QString kLoadLog = QStringLiteral("Error fetching whatsapp chat details: ");
const QString kSendLog = QStringLiteral("Error sending whatsapp message: ");

QString argumentText(const QVariantMap& map, const QString& key) {
    const QVariant value = map.value(key);
    return value.isNull() ? QString() : value.toString();
}

// "status", else "success", the number 1 or true.
bool sendAccepted(const ApiResult& result) {
    if (!result.hasAnswer() || !result.isHttpOk() || !result.hasObject())
        return false;
    const platform::json::JsonObject& answer = result.object();
    const Json* flag = answer.if_contains("status");
    if (flag == nullptr || flag->is_null())
        flag = answer.if_contains("success");
    if (flag == nullptr)
        return false;
    if (flag->is_bool())
        return flag->get_bool();
    if (flag->is_int64())
        return flag->get_int64() == 1;
    if (flag->is_uint64())
        return flag->get_uint64() == 1;
    return false;
}

} // namespace

WhatsAppChatDetailController::WhatsAppChatDetailController(QVariant arguments, QObject* parent)
    : Controller(parent) {
    const QVariantMap map = arguments.toMap();
    contactUid = argumentText(map, QStringLiteral("contact_uid"));
    contactName = argumentText(map, QStringLiteral("contact_name"));
}

WhatsAppChatDetailController::~WhatsAppChatDetailController() = default;

void WhatsAppChatDetailController::onInit() {
    platform::async::fireAndForget(fetchMessages(), this);
}

void WhatsAppChatDetailController::onClose() {
    generation_.invalidate();
}

QString WhatsAppChatDetailController::mediaTypeFor(const QString& path) {
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return QStringLiteral("document");
    const QString extension = path.mid(dot + 1).toLower();
    static const QStringList images{QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                    QStringLiteral("png"), QStringLiteral("webp")};
    static const QStringList videos{QStringLiteral("mp4"), QStringLiteral("mov"),
                                    QStringLiteral("avi")};
    static const QStringList sounds{QStringLiteral("mp3"), QStringLiteral("wav"),
                                    QStringLiteral("aac"), QStringLiteral("m4a")};
    if (images.contains(extension))
        return QStringLiteral("image");
    if (videos.contains(extension))
        return QStringLiteral("video");
    if (sounds.contains(extension))
        return QStringLiteral("audio");
    return QStringLiteral("document");
}

QList<WhatsAppMessageLog>
WhatsAppChatDetailController::newestFirst(QList<WhatsAppMessageLog> list) {
    struct Keyed {
        std::optional<qint64> time;
        std::optional<qint64> id;
        qsizetype position;
    };
    std::vector<Keyed> keys;
    keys.reserve(std::size_t(list.size()));
    LocalEpochs epochs;
    for (qsizetype i = 0; i < std::as_const(list).size(); ++i)
        keys.push_back(
            {std::as_const(list).at(i).messageInstant(epochs), std::as_const(list).at(i).id, i});
    // Whether `a` goes before `b` (the answer's order decides the rest).
    const auto before = [](const Keyed& a, const Keyed& b) {
        if (a.time.has_value() != b.time.has_value())
            return a.time.has_value();
        if (a.time && *a.time != *b.time)
            return *a.time > *b.time;
        if (a.id.has_value() != b.id.has_value())
            return a.id.has_value();
        if (a.id && *a.id != *b.id)
            return *a.id > *b.id;
        return false;
    };
    // An answer in order is kept as it is. One in the opposite order, without two messages that
    // tie, is turned round: a stable sort gives the same lists.
    const auto adjacent = [&keys](auto outOfPlace) {
        for (std::size_t i = 1; i < keys.size(); ++i)
            if (outOfPlace(keys[i - 1], keys[i]))
                return false;
        return true;
    };
    if (adjacent([&](const Keyed& a, const Keyed& b) { return before(b, a); }))
        return list;
    if (adjacent([&](const Keyed& a, const Keyed& b) { return !before(b, a); })) {
        std::reverse(list.begin(), list.end());
        return list;
    }
    // Otherwise the answer's ordered runs are merged, and each message is moved once.
    stableSortRuns(keys, before);
    std::vector<qsizetype> from;
    from.reserve(keys.size());
    for (const Keyed& key : keys)
        from.push_back(key.position);
    permuteInPlace(list, from);
    return list;
}

namespace {

bool hasText(const std::optional<QString>& text) {
    return text && !text->isEmpty();
}

// Whether a text holds anything but white space (what trimming leaves), read in place: a
// conversation asks it of every message it shows.
bool hasVisibleText(const std::optional<QString>& text) {
    return text && std::any_of(text->cbegin(), text->cend(), [](QChar c) { return !c.isSpace(); });
}

} // namespace

bool WhatsAppChatDetailController::isShown(const WhatsAppMessageLog& message) {
    if (message.mediaValues &&
        (hasText(message.mediaValues->mediaUrl) || hasText(message.mediaValues->thumbnail)))
        return true;
    return hasVisibleText(message.templateMessage) || hasVisibleText(message.message) ||
           !message.buttons.isEmpty();
}

QList<WhatsAppMessageLog> WhatsAppChatDetailController::readAnswer(const QByteArray& body) {
    // The usual answer, JSON in valid UTF-8, reads the same without the text's round trip.
    if (const std::optional<Json> direct = tryParseValidUtf8(body))
        return WhatsAppChatDetailResponse::fromRawJson(*direct).messages();
    const QString text = QString::fromUtf8(body).trimmed();
    Json value;
    try {
        value = platform::json::parseJson(text.toUtf8());
    } catch (const std::exception&) {
        const QByteArray::FromBase64Result decoded = QByteArray::fromBase64Encoding(
            text.toLatin1(), QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
        bool read = false;
        if (decoded && !text.isEmpty()) {
            try {
                value = platform::json::parseJson(QString::fromUtf8(*decoded).toUtf8());
                read = true;
            } catch (const std::exception&) {
            }
        }
        if (!read)
            value = Json(text.toStdString());
    }
    return WhatsAppChatDetailResponse::fromRawJson(value).messages();
}

QList<WhatsAppMessageLog> WhatsAppChatDetailController::readAnswer(const ApiResult& result) {
    const ApiResponse& response = result.response();
    // The request path's tree, where it was read from the bytes as they are, is what the bytes
    // would read as here.
    if (result.objectReadsTheBytes())
        return WhatsAppChatDetailResponse::fromJson(result.object()).messages();
    return readAnswer(response.bodyBytes);
}

QCoro::Task<> WhatsAppChatDetailController::fetchMessages() {
    if (contactUid.isEmpty()) {
        isLoading.set(false);
        co_return;
    }
    isLoading.set(true);
    boost::json::object body;
    body["contact_uid"] = contactUid.toStdString();
    auto sending =
        ControllerRequest::post(RequestScope(this, generation_), kListEndpoint, std::move(body));
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone() || result.overtaken())
        co_return;
    takeAnswer(result);
}

void WhatsAppChatDetailController::takeAnswer(const ApiResult& result) {
    if (!result.hasAnswer()) {
        ControllerRequest::logFailure(result, kLoadLog);
    } else {
        try {
            messages.assignAll(newestFirst(readAnswer(result)));
        } catch (const std::exception& error) {
            AppLogger::e(kLoadLog + QString::fromUtf8(error.what()));
        }
    }
    isLoading.set(false);
}

QCoro::Task<> WhatsAppChatDetailController::sendMessage(QString file, QString mediaType) {
    const QString text = messageInput.get().trimmed();
    if ((text.isEmpty() && file.isEmpty()) || contactUid.isEmpty())
        co_return;
    const platform::async::Guard alive(this);
    isSending.set(true);
    ApiCall call = ApiCall::post(kSendEndpoint);
    call.body["contact_uid"] = contactUid.toStdString();
    if (file.isEmpty()) {
        call.body["message_body"] = text.toStdString();
    } else {
        call.encoding = ApiCall::Encoding::Multipart;
        call.body["media_type"] =
            (mediaType.isEmpty() ? QStringLiteral("document") : mediaType).toStdString();
        if (!text.isEmpty())
            call.body["caption"] = text.toStdString();
        call.fileField = QStringLiteral("media_file");
        call.files = {file};
    }
    auto sending = ControllerRequest::send(RequestScope(this), std::move(call));
    const ApiResult result = co_await std::move(sending);
    if (!alive || result.ownerGone())
        co_return;
    if (!sendAccepted(result)) {
        if (result.failed())
            ControllerRequest::logFailure(result, kSendLog);
        else
            AppLogger::e(kSendLog + result.messageOr(kSendFailed));
        ModernToast::showError(result.hasAnswer() ? result.messageOr(kSendFailed) : kSendFailed);
        isSending.set(false);
        co_return;
    }
    messageInput.set(QString());
    clearSelectedMedia();
    auto reloading = fetchMessages();
    co_await std::move(reloading);
    if (!alive)
        co_return;
    isSending.set(false);
    emit sent();
}

QCoro::Task<> WhatsAppChatDetailController::sendCurrentMessage() {
    if (isSending.get())
        co_return;
    auto sending = sendMessage(selectedFile.get(), selectedMediaType.get());
    co_await std::move(sending);
}

void WhatsAppChatDetailController::setSelectedMedia(const QString& file, const QString& mediaType) {
    selectedFile.set(file);
    selectedMediaType.set(mediaType);
}

void WhatsAppChatDetailController::clearSelectedMedia() {
    selectedFile.set(QString());
    selectedMediaType.set(QString());
}

QList<WhatsAppMessageLog> WhatsAppChatDetailController::filteredMessages() const {
    const QString query = searchText.get().trimmed().toLower();
    if (query.isEmpty())
        return messages.get();
    QList<WhatsAppMessageLog> out;
    for (const WhatsAppMessageLog& message : messages.get())
        if (message.message.value_or(QString()).toLower().contains(query) ||
            message.templateMessage.value_or(QString()).toLower().contains(query))
            out.append(message);
    return out;
}

} // namespace corvane

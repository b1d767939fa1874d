#include "standin/gateway_endpoints.h"

#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "corvane/utils/helper/card_action_helper.h"
#include "platform/async/clock.h"
#include "platform/config/app_config.h"
#include "platform/json/json.h"
#include "platform/json/text_forms.h"

#include <QBuffer>
#include <QDateTime>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QUrl>
#include <QUrlQuery>

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

namespace standin {

namespace {

using platform::json::Json;
using platform::json::JsonObject;
using platform::json::toJsonString;
using Status = QHttpServerResponder::StatusCode;

const QString kPrefix = QStringLiteral("/api/whatsapp/");

QByteArray bytesOf(const JsonObject& answer) {
    return QByteArray::fromStdString(platform::json::compactJsonUtf8(answer));
}

void answer(QHttpServerResponder& responder, const JsonObject& body, Status status = Status::Ok) {
    responder.write(bytesOf(body), "application/json", status);
}

JsonObject failure(const QString& message) {
    JsonObject body;
    body["success"] = false;
    body["message"] = toJsonString(message);
    return body;
}

// A PNG of the QR code of `text`, 8 pixels a module with a quiet zone of 4 modules.
QByteArray qrPng(const QString& text) {
    int width = 0;
    const QList<bool> modules = corvane::CardActionHelper::qrModules(text, &width);
    const int scale = 8;
    const int quiet = 4;
    QImage image((width + 2 * quiet) * scale, (width + 2 * quiet) * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int y = 0; y < width; ++y)
        for (int x = 0; x < width; ++x)
            if (modules.value(y * width + x))
                painter.fillRect((x + quiet) * scale, (y + quiet) * scale, scale, scale, Qt::black);
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// A chat's picture: a coloured square (the chat's own colour) with a light circle in it.
QByteArray avatarPng(const QString& chatId) {
    QImage image(96, 96, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(int(qHash(chatId) % 360), 120, 200));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 150));
    painter.drawEllipse(QRect(28, 16, 40, 40));
    painter.drawEllipse(QRect(14, 60, 68, 60));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A message's picture: a landscape of its own colours.
QByteArray mediaPng(const QString& messageId) {
    QImage image(480, 360, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, 360);
    sky.setColorAt(0, QColor::fromHsv(int(qHash(messageId) % 360), 60, 240));
    sky.setColorAt(1, QColor::fromHsv(int(qHash(messageId) % 360), 140, 150));
    painter.fillRect(image.rect(), sky);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(60, 60, 70));
    painter.drawRoundedRect(QRect(70, 180, 340, 110), 40, 40);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QString randomCode(int length) {
    static const QString letters = QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZ23456789");
    QString code;
    for (int i = 0; i < length; ++i)
        code.append(letters.at(int(QRandomGenerator::global()->bounded(letters.size()))));
    return code;
}

QString userChatId(const QString& number) {
    return number + QLatin1Char('@') + platform::config::AppConfig::gatewayUserDomain();
}

// The raw records of the seeded messages that are more than a text: the customer's picture
// and the business's estimate are the messaging service's encrypted media (loaded through this
// gateway's media path), the invoice a template with its three kinds of button.
std::optional<JsonObject> seededRecord(const QString& tag) {
    const std::string host = platform::config::AppConfig::gatewayMediaHost().toStdString();
    const char* json = nullptr;
    std::string text;
    if (tag == QLatin1String("#picture")) {
        text = R"json({"message":{"imageMessage":{"url":"https://)json" + host +
               R"json(/v/t62/dent.enc","caption":"The dent on the left door"}}})json";
    } else if (tag == QLatin1String("#estimate")) {
        text = R"json({"message":{"documentMessage":{"url":"https://)json" + host +
               R"json(/v/t62/estimate.enc","fileName":"Estimate-1021.pdf","mimetype":)json"
               R"json("application/pdf","caption":"Estimate for the door repair"}}})json";
    } else if (tag == QLatin1String("#invoice")) {
        json =
            R"json({"message":{"templateMessage":{"hydratedTemplate":{"hydratedContentText":)json"
            R"json("Your invoice INV-1021 of Rs 4,250 is ready.","hydratedButtons":[)json"
            R"json({"urlButton":{"displayText":"View Invoice","url":)json"
            R"json("https://example.com/invoice/1021"}},)json"
            R"json({"callButton":{"displayText":"Call Workshop","phoneNumber":"+919876500000"}},)json"
            R"json({"quickReplyButton":{"displayText":"Thanks","id":"thanks"}}]}}}})json";
        text = json;
    } else {
        return std::nullopt;
    }
    const std::optional<Json> parsed = platform::json::tryParseJson(text);
    if (!parsed || !parsed->is_object())
        return std::nullopt;
    return parsed->get_object();
}

QString textOf(const JsonObject& body, std::string_view key) {
    const Json* value = body.if_contains(key);
    return value && !value->is_null() ? platform::json::anyAsText(*value) : QString();
}

} // namespace

bool GatewayEndpoints::isGatewayPath(const QString& path) {
    return path.startsWith(kPrefix);
}

void GatewayEndpoints::ensureTables() {
    if (m_tablesReady)
        return;
    StandinStore& store = m_server.store();
    store.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS gateway_links (user_id TEXT PRIMARY KEY, state TEXT NOT NULL, "
        "qr_text TEXT NOT NULL)"));
    store.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS gateway_chats (id INTEGER PRIMARY KEY, user_id TEXT NOT "
        "NULL, chat_id TEXT NOT NULL, name TEXT NOT NULL, is_group INTEGER NOT NULL DEFAULT 0, "
        "unread INTEGER NOT NULL DEFAULT 0, pinned INTEGER NOT NULL DEFAULT 0)"));
    store.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS gateway_messages (id INTEGER PRIMARY KEY, user_id TEXT NOT "
        "NULL, chat_id TEXT NOT NULL, from_me INTEGER NOT NULL, body TEXT NOT NULL, sent_at "
        "INTEGER NOT NULL)"));
    // What a message carries beyond its text (a picture, a document, a template's buttons), as
    // the messaging service's raw record laid over the message's own fields.
    store.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS gateway_message_extras (message_id "
                              "INTEGER PRIMARY KEY, record TEXT NOT NULL)"));
    m_tablesReady = true;
}

void GatewayEndpoints::ensureLink(const QString& userId) {
    ensureTables();
    if (m_server.store().number(
            QStringLiteral("SELECT count(*) FROM gateway_links WHERE user_id = ?"), {userId}) == 0)
        m_server.store().exec(
            QStringLiteral("INSERT INTO gateway_links (user_id, state, qr_text) VALUES (?, ?, ?)"),
            {userId, QStringLiteral("QR_READY"),
             QStringLiteral("velkora-standin-link:") + userId + QLatin1Char(':') + randomCode(12)});
}

void GatewayEndpoints::advanceLink(const QString& userId) {
    const auto due = m_linkDue.constFind(userId);
    if (due == m_linkDue.constEnd() || m_server.clock().nowMs() < due.value())
        return;
    m_linkDue.remove(userId);
    m_server.store().exec(
        QStringLiteral("UPDATE gateway_links SET state = 'CONNECTED' WHERE user_id = ?"), {userId});
    seedChats(userId);
    m_server.console(QStringLiteral("WhatsApp gateway: %1 is linked").arg(userId));
}

void GatewayEndpoints::seedChats(const QString& userId) {
    StandinStore& store = m_server.store();
    if (store.number(QStringLiteral("SELECT count(*) FROM gateway_chats WHERE user_id = ?"),
                     {userId}) > 0)
        return;
    // A newly linked account of a new business has no chats yet; a demo business's has some.
    bool isNumber = false;
    const qint64 owner = userId.mid(QStringLiteral("profile_").size()).toLongLong(&isNumber);
    if (!isNumber || !m_server.isDemoBusiness(owner))
        return;
    const qint64 now = m_server.now().toSecsSinceEpoch();
    struct Seed {
        QString chatId;
        QString name;
        bool group;
        int unread;
        QStringList lines; // "<" from the customer, ">" from the business
    };
    const QList<Seed> seeds{
        {userChatId(QStringLiteral("919876543210")),
         QStringLiteral("Ravi Kumar"),
         false,
         2,
         {QStringLiteral("<Hello, is my car ready?"),
          QStringLiteral(">It will be ready by 5 pm. Details: https://example.com/job/1021"),
          QStringLiteral("<#picture"), QStringLiteral(">#estimate"), QStringLiteral(">#invoice"),
          QStringLiteral("<Thank you!"), QStringLiteral("<Can I pay by card?")}},
        {userChatId(QStringLiteral("918765432109")),
         QStringLiteral("Priya Sharma"),
         false,
         0,
         {QStringLiteral("<Please book a service for Saturday."),
          QStringLiteral(">Booked for Saturday 10 am.")}},
        {QStringLiteral("120363041234567890@") + platform::config::AppConfig::gatewayGroupDomain(),
         QStringLiteral("Workshop Team"),
         true,
         1,
         {QStringLiteral(">Two cars arriving after lunch."), QStringLiteral("<Noted.")}},
    };
    for (const Seed& seed : seeds) {
        store.exec(QStringLiteral("INSERT INTO gateway_chats (user_id, chat_id, name, is_group, "
                                  "unread) VALUES (?, ?, ?, ?, ?)"),
                   {userId, seed.chatId, seed.name, seed.group ? 1 : 0, seed.unread});
        qint64 at = now - 60 * seed.lines.size();
        for (const QString& line : seed.lines) {
            const QString body = line.mid(1);
            const std::optional<JsonObject> extra = seededRecord(body);
            const qint64 id = store.insert(
                QStringLiteral("INSERT INTO gateway_messages (user_id, chat_id, from_me, body, "
                               "sent_at) VALUES (?, ?, ?, ?, ?)"),
                {userId, seed.chatId, line.startsWith(QLatin1Char('>')) ? 1 : 0,
                 extra ? QStringLiteral("") : body, at += 60});
            if (extra)
                store.exec(QStringLiteral("INSERT INTO gateway_message_extras (message_id, record) "
                                          "VALUES (?, ?)"),
                           {id, platform::json::compactJson(*extra)});
        }
    }
}

QString GatewayEndpoints::linkState(const QString& userId) {
    ensureLink(userId);
    advanceLink(userId);
    return m_server.store()
        .row(QStringLiteral("SELECT state FROM gateway_links WHERE user_id = ?"), {userId})
        ->value(QStringLiteral("state"))
        .toString();
}

QStringList GatewayEndpoints::messageLines(const QString& userId, const QString& chatId) {
    ensureTables();
    QStringList lines;
    for (const QVariantMap& row : m_server.store().rows(
             QStringLiteral("SELECT from_me, body FROM gateway_messages WHERE user_id = ? AND "
                            "chat_id = ? ORDER BY sent_at, id"),
             {userId, chatId}))
        lines << (row.value(QStringLiteral("from_me")).toInt() ? QStringLiteral("me: ")
                                                               : QStringLiteral("them: ")) +
                     row.value(QStringLiteral("body")).toString();
    return lines;
}

void GatewayEndpoints::serve(const QHttpServerRequest& request, QHttpServerResponder& responder) {
    const QStringList parts = request.url().path().mid(kPrefix.size()).split(QLatin1Char('/'));
    const QString call = parts.value(0);
    const QString userId = parts.value(1);
    const bool post = request.method() == QHttpServerRequest::Method::Post;
    JsonObject body;
    if (post && !request.body().trimmed().isEmpty()) {
        const std::optional<Json> parsed = platform::json::tryParseJson(
            std::string_view(request.body().constData(), size_t(request.body().size())));
        if (parsed && parsed->is_object())
            body = parsed->get_object();
    }
    const auto validUser = [](const QString& id) {
        return id.startsWith(QLatin1String("profile_")) && id.size() > 8;
    };
    try {
        StandinStore& store = m_server.store();
        if (call == QLatin1String("status") && validUser(userId)) {
            const QString state = linkState(userId);
            JsonObject status;
            status["status"] = 1;
            status["connection_status"] = toJsonString(state);
            status["ready"] = state == QLatin1String("CONNECTED");
            status["message"] = toJsonString(state == QLatin1String("CONNECTED")
                                                 ? QStringLiteral("Client is connected")
                                                 : QStringLiteral("Waiting for the QR scan"));
            answer(responder, status);
            return;
        }
        if (call == QLatin1String("qr") && validUser(userId)) {
            if (linkState(userId) != QLatin1String("QR_READY")) {
                answer(responder, failure(QStringLiteral("No QR code: the account is linked")),
                       Status::BadRequest);
                return;
            }
            const QString text =
                store
                    .row(QStringLiteral("SELECT qr_text FROM gateway_links WHERE user_id = ?"),
                         {userId})
                    ->value(QStringLiteral("qr_text"))
                    .toString();
            if (!m_linkDue.contains(userId))
                m_linkDue.insert(userId, m_server.clock().nowMs() + kLinkAfterMs);
            JsonObject qr;
            qr["success"] = true;
            qr["qrCode"] = toJsonString(QStringLiteral("data:image/png;base64,") +
                                        QString::fromLatin1(qrPng(text).toBase64()));
            answer(responder, qr);
            return;
        }
        if (call == QLatin1String("pairing-code") && post) {
            const QString uid = textOf(body, "userId");
            QString digits;
            for (const QChar c : textOf(body, "phoneNumber"))
                if (c.isDigit())
                    digits.append(c);
            if (!validUser(uid) || digits.size() < 10) {
                answer(responder, failure(QStringLiteral("Invalid phone number")),
                       Status::BadRequest);
                return;
            }
            if (linkState(uid) == QLatin1String("CONNECTED")) {
                answer(responder, failure(QStringLiteral("Already linked")), Status::BadRequest);
                return;
            }
            const QString code = randomCode(8);
            m_linkDue.insert(uid, m_server.clock().nowMs() + kLinkAfterMs);
            m_server.console(QStringLiteral("==> WhatsApp pairing code for %1 (+%2): %3")
                                 .arg(uid, digits, code));
            JsonObject pairing;
            pairing["success"] = true;
            pairing["code"] = toJsonString(code);
            answer(responder, pairing);
            return;
        }
        if (call == QLatin1String("logout") && post) {
            const QString uid = userId.isEmpty() ? textOf(body, "userId") : userId;
            if (validUser(uid)) {
                ensureLink(uid);
                m_linkDue.remove(uid);
                // Unlinked: the gateway waits for a new scan with a fresh QR.
                store.exec(QStringLiteral("UPDATE gateway_links SET state = 'QR_READY', qr_text "
                                          "= ? WHERE user_id = ?"),
                           {QStringLiteral("velkora-standin-link:") + uid + QLatin1Char(':') +
                                randomCode(12),
                            uid});
            }
            JsonObject done;
            done["success"] = true;
            answer(responder, done);
            return;
        }
        if (call == QLatin1String("chats") && validUser(userId)) {
            if (linkState(userId) != QLatin1String("CONNECTED")) {
                answer(responder, failure(QStringLiteral("WhatsApp is not connected")),
                       Status::BadRequest);
                return;
            }
            const QUrlQuery query(request.url());
            const int page = qMax(1, query.queryItemValue(QStringLiteral("page")).toInt());
            const int limit = qBound(1, query.queryItemValue(QStringLiteral("limit")).toInt(), 100);
            const QString search =
                query.queryItemValue(QStringLiteral("search"), QUrl::FullyDecoded).trimmed();
            const QString like = QLatin1Char('%') + search + QLatin1Char('%');
            const qint64 total = store.number(
                QStringLiteral("SELECT count(*) FROM gateway_chats WHERE user_id = ? AND (? = '' "
                               "OR name LIKE ? OR chat_id LIKE ?)"),
                {userId, search, like, like});
            boost::json::array chats;
            for (const QVariantMap& row : store.rows(
                     QStringLiteral(
                         "SELECT c.chat_id, c.name, c.is_group, c.unread, c.pinned, "
                         "(SELECT max(sent_at) FROM gateway_messages m WHERE m.user_id = "
                         "c.user_id AND m.chat_id = c.chat_id) AS last_at FROM gateway_chats c "
                         "WHERE c.user_id = ? AND (? = '' OR c.name LIKE ? OR c.chat_id LIKE ?) "
                         "ORDER BY c.pinned DESC, last_at DESC LIMIT ? OFFSET ?"),
                     {userId, search, like, like, limit, (page - 1) * limit})) {
                const QString chatId = row.value(QStringLiteral("chat_id")).toString();
                JsonObject chat;
                chat["id"] = toJsonString(chatId);
                chat["name"] = toJsonString(row.value(QStringLiteral("name")).toString());
                chat["isGroup"] = row.value(QStringLiteral("is_group")).toInt() != 0;
                chat["unreadCount"] = row.value(QStringLiteral("unread")).toInt();
                chat["pinned"] = row.value(QStringLiteral("pinned")).toInt() != 0;
                chat["timestamp"] = row.value(QStringLiteral("last_at")).toLongLong();
                // The picture comes through this gateway's own media path (plain http, as the
                // app's configured gateway address it is loaded as it is); groups have none.
                if (row.value(QStringLiteral("is_group")).toInt() == 0)
                    chat["profilePicUrl"] = toJsonString(
                        m_server.baseUrl() + kPrefix + QStringLiteral("media/") + userId +
                        QLatin1Char('/') +
                        QString::fromLatin1(QUrl::toPercentEncoding(chatId, "!~*'()")) +
                        QStringLiteral("/avatar"));
                if (const auto last = store.row(
                        QStringLiteral("SELECT body, from_me, sent_at FROM gateway_messages WHERE "
                                       "user_id = ? AND chat_id = ? ORDER BY sent_at DESC, id "
                                       "DESC LIMIT 1"),
                        {userId, chatId})) {
                    JsonObject lastMessage;
                    lastMessage["body"] =
                        toJsonString(last->value(QStringLiteral("body")).toString());
                    lastMessage["fromMe"] = last->value(QStringLiteral("from_me")).toInt() != 0;
                    lastMessage["timestamp"] = last->value(QStringLiteral("sent_at")).toLongLong();
                    chat["lastMessage"] = std::move(lastMessage);
                }
                chats.push_back(std::move(chat));
            }
            const qint64 pages = (total + limit - 1) / limit;
            JsonObject list;
            list["success"] = true;
            list["chats"] = std::move(chats);
            list["page"] = page;
            list["limit"] = limit;
            list["total"] = total;
            list["totalPages"] = pages;
            list["hasMore"] = page < pages;
            answer(responder, list);
            return;
        }
        if (call == QLatin1String("messages") && validUser(userId) && parts.size() >= 3) {
            const QString chatId = parts.value(2); // the path arrives decoded
            const QUrlQuery query(request.url());
            const int page = qMax(1, query.queryItemValue(QStringLiteral("page")).toInt());
            const int limit = qBound(1, query.queryItemValue(QStringLiteral("limit")).toInt(), 100);
            const qint64 total = store.number(
                QStringLiteral("SELECT count(*) FROM gateway_messages WHERE user_id = ? AND "
                               "chat_id = ?"),
                {userId, chatId});
            boost::json::array messages;
            for (const QVariantMap& row : store.rows(
                     QStringLiteral("SELECT id, from_me, body, sent_at FROM gateway_messages WHERE "
                                    "user_id = ? AND chat_id = ? ORDER BY sent_at DESC, id DESC "
                                    "LIMIT ? OFFSET ?"),
                     {userId, chatId, limit, (page - 1) * limit})) {
                JsonObject message;
                message["id"] = toJsonString(QStringLiteral("standin-") +
                                             row.value(QStringLiteral("id")).toString());
                message["chatId"] = toJsonString(chatId);
                message["fromMe"] = row.value(QStringLiteral("from_me")).toInt() != 0;
                message["body"] = toJsonString(row.value(QStringLiteral("body")).toString());
                message["type"] = "chat";
                const qint64 sentAt = row.value(QStringLiteral("sent_at")).toLongLong();
                message["timestamp"] = sentAt;
                message["formattedTime"] = toJsonString(
                    QDateTime::fromSecsSinceEpoch(sentAt).toString(QStringLiteral("hh:mm")));
                if (const auto extra =
                        store.row(QStringLiteral("SELECT record FROM gateway_message_extras WHERE "
                                                 "message_id = ?"),
                                  {row.value(QStringLiteral("id"))}))
                    if (const std::optional<Json> record = platform::json::tryParseJson(
                            extra->value(QStringLiteral("record")).toString().toStdString());
                        record && record->is_object())
                        for (const auto& entry : record->get_object())
                            message[entry.key()] = entry.value();
                messages.push_back(std::move(message));
            }
            const qint64 pages = (total + limit - 1) / limit;
            JsonObject list;
            list["success"] = true;
            list["messages"] = std::move(messages);
            list["page"] = page;
            list["limit"] = limit;
            list["total"] = total;
            list["totalPages"] = pages;
            list["hasMore"] = page < pages;
            answer(responder, list);
            return;
        }
        if (call == QLatin1String("send") && post) {
            const QString uid = textOf(body, "userId");
            const QString to = textOf(body, "to").trimmed();
            const QString text = textOf(body, "message");
            if (!validUser(uid) || linkState(uid) != QLatin1String("CONNECTED")) {
                answer(responder, failure(QStringLiteral("WhatsApp is not connected")),
                       Status::BadRequest);
                return;
            }
            if (to.isEmpty() || text.isEmpty()) {
                answer(responder, failure(QStringLiteral("Recipient and message are required")),
                       Status::BadRequest);
                return;
            }
            const QString chatId = to.contains(QLatin1Char('@')) ? to : userChatId(to);
            if (store.number(QStringLiteral("SELECT count(*) FROM gateway_chats WHERE user_id = ? "
                                            "AND chat_id = ?"),
                             {uid, chatId}) == 0)
                store.exec(QStringLiteral("INSERT INTO gateway_chats (user_id, chat_id, name) "
                                          "VALUES (?, ?, ?)"),
                           {uid, chatId, QStringLiteral("+") + to});
            const qint64 id = store.insert(
                QStringLiteral("INSERT INTO gateway_messages (user_id, chat_id, from_me, body, "
                               "sent_at) VALUES (?, ?, 1, ?, ?)"),
                {uid, chatId, text, m_server.now().toSecsSinceEpoch()});
            JsonObject sent;
            sent["status"] = 1;
            sent["success"] = true;
            sent["messageId"] = toJsonString(QStringLiteral("standin-%1").arg(id));
            answer(responder, sent, Status::Created);
            return;
        }
        if (call == QLatin1String("media") && validUser(userId) && parts.size() >= 4) {
            responder.write(parts.value(3) == QLatin1String("avatar") ? avatarPng(parts.value(2))
                                                                      : mediaPng(parts.value(3)),
                            "image/png");
            return;
        }
        answer(responder, failure(QStringLiteral("Not found")), Status::NotFound);
    } catch (const std::exception& error) {
        m_server.console(
            QStringLiteral("gateway %1 failed: %2").arg(call, QString::fromUtf8(error.what())));
        answer(responder, failure(QStringLiteral("The request could not be carried out")),
               Status::InternalServerError);
    }
}

} // namespace standin

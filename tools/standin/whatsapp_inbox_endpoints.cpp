/*
 * Keeps a chat inbox per business in two tables, contacts and messages, and answers the calls that
 * list the contacts, read one conversation and send into it. The handlers start with ensureSeeded,
 * which creates the tables and fills a demo business's inbox. A message belongs to its contact by
 * owner and uid; addMessage writes it and then points the contact's row at it, and contactList
 * relies on that for its order and its preview. Reading a conversation clears the contact's unread
 * count. An attachment goes to the server's uploads, and its message keeps a JSON description with
 * the URL.
 */
#include "standin/whatsapp_inbox_endpoints.h"

#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/standin_request.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "platform/json/text_forms.h"

#include <QBuffer>
#include <QDateTime>
#include <QImage>

namespace standin {

namespace {

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;

// Times are stored as text in this form. It runs from the largest unit to the smallest with fixed
// widths, so sorting the text sorts by time, and the same form is used to parse it back for
// display.
const QString kTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

struct SeededContact {
    const char* uid; // empty: a contact the service keeps without an id
    const char* name;
    const char* waId;
    int unread;
    int minutesAgo;
};

// minutesAgo counts back from the server's now, so 60 * 26 is 26 hours. The last row has neither
// an id nor a name, which takes contactList through its cases for absent keys and for a contact
// without messages.
const SeededContact kContacts[] = {
    {"wa-priya", "Priya Sharma", "919876543210", 2, 5},
    {"wa-ravi", "Ravi Kumar", "919812345678", 0, 90},
    {"wa-anita", "Anita Desai", "919900112233", 0, 60 * 26},
    {"wa-imran", "Imran Shaikh", "919811122233", 120, 60 * 50},
    {"", "", "919800000000", 0, 60 * 80},
};

// The JSON values take std::string, and toStdString() converts Qt's UTF-16 text to UTF-8.
std::string utf8(const QString& text) {
    return text.toStdString();
}

// Takes the first letter of the first two words: "north side garage" gives "NS", a single word
// gives one letter and an empty name gives none. Double spaces do not count as words.
QString initialsOf(const QString& name) {
    QString out;
    for (const QString& word : name.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (out.size() < 2)
            out += word.left(1).toUpper();
    return out;
}

// The service's display form of a time: "18 Dec 2026 10:30 am".
QString displayTime(const QDateTime& at) {
    return at.toString(QStringLiteral("dd MMM yyyy hh:mm ")) +
           (at.time().hour() < 12 ? QStringLiteral("am") : QStringLiteral("pm"));
}

// Draws a one-colour picture in memory and encodes it as `format`, so the seeds need no image
// file. The buffer writes straight into `bytes`, which holds the encoded picture once save() has
// run.
QByteArray pictureBytes(const char* format, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

} // namespace

// The handlers capture this object by pointer, so it must live as long as the table can call them.
void WhatsAppInboxEndpoints::addTo(EndpointTable& table) {
    table.add(QStringLiteral("whatsapp_chat_contact_list"),
              [this](EndpointCall& call) { return contactList(call); });
    table.add(QStringLiteral("whatsapp_chat_contact_messages_list"),
              [this](EndpointCall& call) { return messageList(call); });
    table.add(QStringLiteral("whatsapp_chat_contact_messages_send"),
              [this](EndpointCall& call) { return send(call); });
}

// Adds one message and returns its id. The contact's latest_message and last_message_id are
// overwritten without a look at their old values, so a contact's messages have to be added oldest
// first. The contact's row must exist already, or the UPDATE matches nothing and the contact list
// does not show the message. The unread count is left alone, even for an incoming message.
qint64 WhatsAppInboxEndpoints::addMessage(qint64 ownerId, const QString& contactUid, bool incoming,
                                          const QString& text, const QString& templateHtml,
                                          const QString& media, const QString& status,
                                          const QString& at) {
    StandinStore& store = m_server.store();
    const qint64 id = store.insert(
        QStringLiteral("INSERT INTO whatsapp_inbox_messages (owner_id, contact_uid, incoming, "
                       "body, template_html, media, status, messaged_at) VALUES (?, ?, ?, ?, ?, "
                       "?, ?, ?)"),
        {ownerId, contactUid, incoming ? 1 : 0, text, templateHtml, media, status, at});
    store.exec(QStringLiteral("UPDATE whatsapp_inbox_contacts SET latest_message = ?, "
                              "last_message_id = ? WHERE owner_id = ? AND uid = ?"),
               {at, id, ownerId, contactUid});
    return id;
}

void WhatsAppInboxEndpoints::ensureSeeded(qint64 ownerId) {
    StandinStore& store = m_server.store();
    store.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS whatsapp_inbox_contacts (id INTEGER PRIMARY KEY, owner_id "
        "INTEGER NOT NULL, uid TEXT, full_name TEXT, wa_id TEXT, unread INTEGER NOT NULL, "
        "latest_message TEXT, last_message_id INTEGER)"));
    store.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS whatsapp_inbox_messages (id INTEGER PRIMARY KEY, owner_id "
        "INTEGER NOT NULL, contact_uid TEXT NOT NULL, incoming INTEGER NOT NULL, body TEXT, "
        "template_html TEXT, media TEXT, status TEXT, messaged_at TEXT)"));
    // The contact rows themselves show that the inbox is filled: if the owner has even one,
    // nothing is seeded.
    if (store.number(QStringLiteral("SELECT count(*) FROM whatsapp_inbox_contacts WHERE "
                                    "owner_id = ?"),
                     {ownerId}) > 0)
        return;
    // A new business's inbox holds only the customers who wrote to it.
    if (!m_server.isDemoBusiness(ownerId))
        return;
    const QDateTime now = m_server.now();
    for (const SeededContact& seed : kContacts) {
        const QString uid = QString::fromLatin1(seed.uid);
        // For the contact of 90 minutes ago this is now minus 5400 seconds.
        const QDateTime latest = now.addSecs(-60LL * seed.minutesAgo);
        // The contact goes in before its messages, because addMessage updates this row.
        // latest_message is set here as well, since the contact without an id gets no message that
        // would set it.
        store.insert(QStringLiteral("INSERT INTO whatsapp_inbox_contacts (owner_id, uid, "
                                    "full_name, wa_id, unread, latest_message) VALUES (?, ?, ?, "
                                    "?, ?, ?)"),
                     {ownerId, uid, QString::fromUtf8(seed.name), QString::fromLatin1(seed.waId),
                      seed.unread, latest.toString(kTimeFormat)});
        // Messages are tied to their contact by uid, so this contact gets none and its
        // last_message_id stays NULL.
        if (uid.isEmpty())
            continue;
        // A day before the latest message: the customer asks, the business answers with a
        // template, a picture of the job and the bill; then the customer's latest message.
        const QDateTime dayBefore = latest.addDays(-1);
        const QString name = QString::fromUtf8(seed.name);
        // The times rise from call to call: the question, then the template, the picture and the
        // bill 300, 360 and 420 seconds later, and a full day after the question the latest
        // message. The last call therefore leaves the contact's latest_message at `latest`, the
        // value it was inserted with.
        addMessage(ownerId, uid, true, QStringLiteral("Hello, is my car ready for pickup?"), {}, {},
                   QStringLiteral("read"), dayBefore.toString(kTimeFormat));
        // The plain text is empty and the HTML goes into its own column. The name is escaped
        // first, so a character such as & or < in it cannot break the markup.
        addMessage(ownerId, uid, false, {},
                   QStringLiteral("<p>Dear <b>%1</b>, your vehicle service is complete. "
                                  "Details: <a href=\"https://example.com/job\">job card</a></p>")
                       .arg(name.toHtmlEscaped()),
                   {}, QStringLiteral("read"), dayBefore.addSecs(300).toString(kTimeFormat));
        JsonObject image;
        image["type"] = "image";
        // The picture is stored first and its URL is made from the result, so the seeded message
        // points to an upload the server holds.
        image["url"] = utf8(m_server.uploadUrl(
            m_server.storeUpload({QStringLiteral("media_file"), QStringLiteral("job.png"),
                                  pictureBytes("PNG", 320, 200)})));
        image["mime_type"] = "image/png";
        // The preview travels inside the JSON as base64, at a tenth of the picture's width and
        // height: 32 by 20 for 320 by 200.
        image["thumbnail"] = pictureBytes("JPEG", 32, 20).toBase64().toStdString();
        addMessage(ownerId, uid, false, QStringLiteral("Your car after the service"), {},
                   platform::json::compactJson(image), QStringLiteral("delivered"),
                   dayBefore.addSecs(360).toString(kTimeFormat));
        JsonObject document;
        document["type"] = "document";
        document["url"] = utf8(m_server.uploadUrl(
            m_server.storeUpload({QStringLiteral("media_file"), QStringLiteral("bill.pdf"),
                                  QByteArrayLiteral("%PDF-1.4\n%%EOF\n")})));
        document["file_name"] = "bill.pdf";
        document["mime_type"] = "application/pdf";
        addMessage(ownerId, uid, false, {}, {}, platform::json::compactJson(document),
                   QStringLiteral("sent"), dayBefore.addSecs(420).toString(kTimeFormat));
        // A contact with unread messages has to end on one from the customer; with none unread,
        // the business has the last word.
        addMessage(ownerId, uid, seed.unread > 0,
                   seed.unread > 0 ? QStringLiteral("Thank you! I will come at 5 pm.")
                                   : QStringLiteral("Please visit again."),
                   {}, {}, QStringLiteral("read"), latest.toString(kTimeFormat));
    }
}

JsonObject WhatsAppInboxEndpoints::contactList(EndpointCall& call) {
    const qint64 owner = call.userId();
    ensureSeeded(owner);
    StandinStore& store = m_server.store();
    // A page that is missing or not a number converts to 0, which is raised to page 1.
    const int page = std::max<qint64>(1, call.fields.text("page").toLongLong());
    const QString search = call.fields.text("search").trimmed();
    const QString pattern = QLatin1Char('%') + search + QLatin1Char('%');
    // The search is bound as a value, never written into the statement.
    const QString filter = QStringLiteral(
        " WHERE c.owner_id = ? AND (? = '' OR c.full_name LIKE ? OR c.wa_id LIKE ?)");
    // One value for each placeholder of the filter, in order: the owner, the search for the test
    // on empty, then the pattern for the name and for the number. The count and the page query
    // share the filter and these values, so the total fits the rows.
    const QVariantList values{owner, search, pattern, pattern};
    const qint64 total = store.number(
        QStringLiteral("SELECT count(*) FROM whatsapp_inbox_contacts c") + filter, values);
    // LEFT JOIN keeps a contact that has no last message, with NULL in the m_ columns. The aliases
    // keep the message's id apart from the contact's, as both tables call theirs id. The contact's
    // id in ORDER BY settles equal times, so the pages are cut from one fixed order.
    const QList<QVariantMap> rows = store.rows(
        QStringLiteral("SELECT c.*, m.id AS m_id, m.incoming AS m_incoming, m.body AS m_body, "
                       "m.status AS m_status, m.messaged_at AS m_at FROM whatsapp_inbox_contacts "
                       "c LEFT JOIN whatsapp_inbox_messages m ON m.id = c.last_message_id") +
            filter + QStringLiteral(" ORDER BY c.latest_message DESC, c.id LIMIT ? OFFSET ?"),
        values + QVariantList{kPageSize, qint64(page - 1) * kPageSize});
    JsonArray contacts;
    for (const QVariantMap& row : rows) {
        JsonObject contact;
        contact["_id"] = row.value(QStringLiteral("id")).toLongLong();
        const QString uid = row.value(QStringLiteral("uid")).toString();
        // An absent id or name is left out of the answer instead of being sent as an empty text.
        if (!uid.isEmpty())
            contact["_uid"] = utf8(uid);
        const QString name = row.value(QStringLiteral("full_name")).toString();
        if (!name.isEmpty()) {
            contact["full_name"] = utf8(name);
            contact["name_initials"] = utf8(initialsOf(name));
        }
        contact["wa_id"] = utf8(row.value(QStringLiteral("wa_id")).toString());
        contact["unread_count"] = row.value(QStringLiteral("unread")).toLongLong();
        contact["status"] = "active";
        contact["language_code"] = "en";
        contact["disable_ai_bot"] = 0;
        const QString latest = row.value(QStringLiteral("latest_message")).toString();
        contact["latest_message"] = utf8(latest);
        contact["updated_at"] = utf8(latest);
        // A stored message has an id, so NULL here means that no message was joined. last_message
        // is thus an object in one case and a plain text in the other.
        if (!row.value(QStringLiteral("m_id")).isNull()) {
            JsonObject last;
            last["_id"] = row.value(QStringLiteral("m_id")).toLongLong();
            last["status"] = utf8(row.value(QStringLiteral("m_status")).toString());
            last["message"] = utf8(row.value(QStringLiteral("m_body")).toString());
            last["is_incoming_message"] = row.value(QStringLiteral("m_incoming")).toInt();
            last["formatted_updated_time"] = utf8(displayTime(
                QDateTime::fromString(row.value(QStringLiteral("m_at")).toString(), kTimeFormat)));
            contact["last_message"] = last;
        } else {
            // A contact the service knows only from a template it sent: the last message
            // comes as plain text.
            contact["last_message"] = "Template sent";
        }
        contacts.push_back(contact);
    }
    JsonObject inner;
    inner["contacts"] = contacts;
    JsonObject data;
    data["result"] = "success";
    data["message"] = "Contacts";
    data["data"] = inner;
    // Rounds up, so one contact beyond a full page adds a page, and an empty result still counts
    // as one page.
    data["total_page"] = std::max<qint64>(1, (total + kPageSize - 1) / kPageSize);
    JsonObject answer;
    answer["status"] = 1;
    answer["success"] = 1;
    answer["message"] = "WhatsApp chat contacts";
    answer["data"] = data;
    return answer;
}

// Gives the whole conversation without pages, newest first, and then clears the contact's unread
// count. A contact_uid with no messages is not refused; its list is just empty.
JsonObject WhatsAppInboxEndpoints::messageList(EndpointCall& call) {
    const qint64 owner = call.userId();
    ensureSeeded(owner);
    const QString uid = call.fields.text("contact_uid").trimmed();
    JsonArray logs;
    // The id decides between messages of the same second, so the one added later comes first.
    const QList<QVariantMap> rows = m_server.store().rows(
        QStringLiteral("SELECT * FROM whatsapp_inbox_messages WHERE owner_id = ? AND "
                       "contact_uid = ? ORDER BY messaged_at DESC, id DESC"),
        {owner, uid});
    for (const QVariantMap& row : rows) {
        JsonObject log;
        log["_id"] = row.value(QStringLiteral("id")).toLongLong();
        log["status"] = utf8(row.value(QStringLiteral("status")).toString());
        log["is_incoming_message"] = row.value(QStringLiteral("incoming")).toInt();
        const QString body = row.value(QStringLiteral("body")).toString();
        // Text, template and media are each left out when empty, so the keys present tell what the
        // message holds: a picture with a caption has both message and media_values.
        if (!body.isEmpty())
            log["message"] = utf8(body);
        const QString html = row.value(QStringLiteral("template_html")).toString();
        if (!html.isEmpty())
            log["template_message"] = utf8(html);
        const QString media = row.value(QStringLiteral("media")).toString();
        // The media column holds compact JSON text; parsing it gives the client an object instead
        // of a quoted string.
        if (!media.isEmpty())
            log["media_values"] = platform::json::parseJson(media.toUtf8());
        const QString at = row.value(QStringLiteral("messaged_at")).toString();
        log["messaged_at"] = utf8(at);
        log["formatted_time"] = utf8(displayTime(QDateTime::fromString(at, kTimeFormat)));
        logs.push_back(log);
    }
    // Reading the conversation reads its messages.
    m_server.store().exec(
        QStringLiteral("UPDATE whatsapp_inbox_contacts SET unread = 0 WHERE owner_id = ? AND "
                       "uid = ?"),
        {owner, uid});
    JsonObject inner;
    inner["whatsappMessageLogs"] = logs;
    JsonObject data;
    data["data"] = inner;
    JsonObject answer;
    answer["status"] = 1;
    answer["message"] = "WhatsApp chat messages";
    answer["data"] = data;
    return answer;
}

JsonObject WhatsAppInboxEndpoints::send(EndpointCall& call) {
    const qint64 owner = call.userId();
    ensureSeeded(owner);
    const QString uid = call.fields.text("contact_uid").trimmed();
    // The empty uid is refused before the lookup, because the seeded contact without an id is
    // stored with an empty uid and would be found.
    if (uid.isEmpty() ||
        m_server.store().number(QStringLiteral("SELECT count(*) FROM whatsapp_inbox_contacts "
                                               "WHERE owner_id = ? AND uid = ?"),
                                {owner, uid}) == 0)
        return StandinServer::envelope(0, QStringLiteral("Contact not found"));
    // Points into the request's own list, and stays null for a plain text message. If the field
    // comes more than once, the last file is used.
    const UploadedFile* file = nullptr;
    for (const UploadedFile& candidate : call.request.files)
        if (candidate.field == QLatin1String("media_file"))
            file = &candidate;
    const QString at = m_server.now().toString(kTimeFormat);
    // Without a file the text is required. With one, message_body is not read, and the caption,
    // which may be empty, becomes the text.
    if (file == nullptr) {
        const QString text = call.fields.text("message_body").trimmed();
        if (text.isEmpty())
            return StandinServer::envelope(0, QStringLiteral("Message body is required"));
        addMessage(owner, uid, false, text, {}, {}, QStringLiteral("sent"), at);
        return StandinServer::envelope(1, QStringLiteral("Message sent successfully"));
    }
    QString type = call.fields.text("media_type").trimmed();
    // A missing or blank media_type counts as a document; other text is kept as it came.
    if (type.isEmpty())
        type = QStringLiteral("document");
    JsonObject media;
    media["type"] = utf8(type);
    // The file is stored before the message is added, since the message's JSON carries the URL.
    media["url"] = utf8(m_server.uploadUrl(m_server.storeUpload(*file)));
    media["file_name"] = utf8(file->fileName);
    // A document whose name ends in .pdf, in either case as in "BILL.PDF", gets a MIME type; other
    // attachments go without that key.
    if (type == QLatin1String("document") &&
        file->fileName.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        media["mime_type"] = "application/pdf";
    addMessage(owner, uid, false, call.fields.text("caption").trimmed(), {},
               platform::json::compactJson(media), QStringLiteral("sent"), at);
    return StandinServer::envelope(1, QStringLiteral("Message sent successfully"));
}

} // namespace standin

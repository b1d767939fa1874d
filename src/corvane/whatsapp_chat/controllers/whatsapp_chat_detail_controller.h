// One conversation of the chat inbox ("/whatsappChatDetail"): all messages exchanged with one
// contact, loaded in one answer and kept newest first; a search over their texts; and the
// composer's state (the typed text, the chosen file and its kind) with the send of a text or a
// file with an optional caption, after which the conversation is loaded again.
//
// Each opening of the route has its own controller, bound to the route, made with the route's
// arguments ("contact_uid", "contact_name"). The loading flag is up from construction until the
// first load ends. Loads carry a generation: only the newest load's answer lands. A send is
// judged by its answer (HTTP 200 and "status", else "success", 1 or true): a refused or failed
// send keeps the typed text and the chosen file and says why; one send runs at a time.
#pragma once

#include "corvane/whatsapp_integration/models/whatsapp_message_log_entity.h"
#include "platform/async/request_generation.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QString>
#include <QVariant>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvane {

class ApiResult;

class WhatsAppChatDetailController final : public platform::state::Controller {
    Q_OBJECT
public:
    static inline const QString kListEndpoint =
        QStringLiteral("whatsapp_chat_contact_messages_list");
    static inline const QString kSendEndpoint =
        QStringLiteral("whatsapp_chat_contact_messages_send");
    static inline const QString kSendFailed = QStringLiteral("Failed to send message");

    // `arguments`: the route's map with "contact_uid" and "contact_name" (texts; null or
    // absent keeps "").
    explicit WhatsAppChatDetailController(QVariant arguments = {}, QObject* parent = nullptr);
    ~WhatsAppChatDetailController() override;

    QString contactUid;
    QString contactName;
    platform::state::Rx<bool> isLoading{true};
    // The conversation, newest first.
    platform::state::RxList<WhatsAppMessageLog> messages;
    platform::state::Rx<bool> isSearching{false};
    platform::state::Rx<QString> searchText;
    // The composer's text.
    platform::state::Rx<QString> messageInput;
    platform::state::Rx<bool> isSending{false};
    // The chosen file's path and its kind ("image", "video", "audio" or "document").
    platform::state::Rx<QString> selectedFile;
    platform::state::Rx<QString> selectedMediaType;

    QCoro::Task<> fetchMessages();
    // A load's answer as the load takes it: an answer's messages, read and sorted newest first,
    // replace the conversation (an answer that cannot be read keeps it, as a failure does; both
    // are logged); then the loading flag falls.
    void takeAnswer(const ApiResult& result);
    // Sends the composer's text, or `file` (with the text as its caption) as `mediaType`
    // ("document" when empty). Nothing without text and file, or without a contact uid.
    QCoro::Task<> sendMessage(QString file, QString mediaType);
    // Sends what the composer holds; nothing while a send runs.
    QCoro::Task<> sendCurrentMessage();
    void setSelectedMedia(const QString& file, const QString& mediaType);
    void clearSelectedMedia();
    // The messages whose text or template text holds the trimmed search in any case.
    [[nodiscard]] QList<WhatsAppMessageLog> filteredMessages() const;

    // The kind of a picked file by the text after its last ".", in any case.
    [[nodiscard]] static QString mediaTypeFor(const QString& path);
    // One total order: newer time first, timed before untimed, then the higher id, then the
    // answer's order.
    [[nodiscard]] static QList<WhatsAppMessageLog> newestFirst(QList<WhatsAppMessageLog> list);
    // Whether a message has anything to show (media with an address or a thumbnail, template
    // text, text or buttons).
    [[nodiscard]] static bool isShown(const WhatsAppMessageLog& message);
    // The answer's bytes as the conversation's reader takes them: JSON, else Base64 text of
    // JSON, else the text itself.
    [[nodiscard]] static QList<WhatsAppMessageLog> readAnswer(const QByteArray& body);
    // The same for an answer the request path has read: its JSON object as read there, when
    // that was read from the very bytes (UTF-8 without a byte-order mark), not parsed again;
    // else its bytes as readAnswer takes them.
    [[nodiscard]] static QList<WhatsAppMessageLog> readAnswer(const ApiResult& result);

signals:
    // A send went through and the conversation was loaded again: the list shows its end.
    void sent();

protected:
    void onInit() override;
    void onClose() override;

private:
    platform::async::RequestGeneration generation_;
};

} // namespace corvane

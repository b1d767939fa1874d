// What a gateway message's bubble shows and opens outside the app: its text with the web
// addresses made links (everything escaped, so markup in a message shows as written), the
// delivery mark of an outgoing message, and the one way links, media, documents and template
// buttons are handed to another program (by the one link rule; telephone numbers as built
// here). Shared by the gateway conversation and the inbox conversation.
#pragma once

#include <QColor>
#include <QList>
#include <QString>

class QTextBrowser;
class QWidget;

namespace corvane {

// One stretch of a message's text: plain, or a link with the address it opens.
struct MessageTextRun {
    QString text;
    QString target; // empty for plain text
    bool operator==(const MessageTextRun&) const = default;
};

// The text cut at its web addresses: a run starting "http://", "https://" or "www.", or a
// dotted name whose last part has two letters or more, with an optional path. Trailing ".",
// "," and ")" go back to the plain text after the link; a link's target gets "https://" in
// front unless it has "http://" or "https://".
[[nodiscard]] QList<MessageTextRun> messageTextRuns(const QString& text);
// The runs as rich text: every run HTML-escaped (line breaks kept), links as anchors.
[[nodiscard]] QString linkifyToHtml(const QString& text);

// The delivery mark of an outgoing message, from its status (lower-cased, trimmed).
struct DeliveryStatusIcon {
    enum class Kind { Read, Delivered, Sent, Pending, Failed };
    Kind kind = Kind::Read;
    QString icon; // the icon's name
    QColor colour;
    int size = 16;
    bool operator==(const DeliveryStatusIcon&) const = default;
};
[[nodiscard]] DeliveryStatusIcon deliveryStatusIcon(const QString& status);

class ExternalLinkOpener final {
public:
    ExternalLinkOpener() = delete;

    // Opens a link by the one link rule (https, http, mailto and tel) in another program when
    // the system can; any other link is refused with "This link cannot be opened." and a masked
    // debug line. False for a refused link and every failure.
    static bool open(const QString& url);
    // Calls a number: "tel:" followed by its digits, kept with one leading "+"; false when no
    // digit is left or the call could not be handed over.
    static bool openPhone(const QString& number);
    // The "tel:" address openPhone hands over; empty when the number has no digit.
    [[nodiscard]] static QString phoneAddress(const QString& number);
};

// A message's text over its bubble: read-only, transparent, without frame or scroll bars,
// selectable by mouse and keyboard, its links opened through ExternalLinkOpener. The caller
// gives it its document.
[[nodiscard]] QTextBrowser* selectableMessageText(QWidget* parent, const QString& objectName);

} // namespace corvane

// Chat records of the gateway's chat list in the shapes the tests read, kept apart from the
// test classes (raw JSON texts).
#pragma once

#include <QByteArray>

namespace chattest {

// The messaging service's raw message records under "lastMessage"."message".
inline const QByteArray kImageNoCaption =
    R"({"lastMessage":{"id":"m1","message":{"imageMessage":{}}}})";
// The caption sits inside the typed message, and there is no "text" beside it to fall back on.
inline const QByteArray kVideoCaption =
    R"({"lastMessage":{"id":"m1","message":{"videoMessage":{"caption":"Clip"}}}})";
inline const QByteArray kDocumentBare =
    R"({"lastMessage":{"message":{"documentMessage":{"mimetype":"application/pdf"}}}})";
inline const QByteArray kDocumentTitle =
    R"({"lastMessage":{"message":{"documentMessage":{"title":"Invoice"}}}})";
// The key is present but its value is null, so looking for the key and looking for an object under
// it give different results.
inline const QByteArray kAudio = R"({"lastMessage":{"message":{"audioMessage":null}}})";
// The two texts differ on purpose of the check: "old" or "Hello" in a result shows which place it
// was read from.
inline const QByteArray kConversation =
    R"({"lastMessage":{"text":"old","message":{"conversation":"Hello"}}})";
// Holds two message kinds at once, the first without its text, next to a "text" of its own.
inline const QByteArray kExtendedWithoutText =
    R"({"lastMessage":{"text":"kept","message":{"extendedTextMessage":{},"imageMessage":{}}}})";
inline const QByteArray kTemplate =
    R"({"lastMessage":{"message":{"templateMessage":{"hydratedFourRowTemplate":{"hydratedContentText":"Your bill"}}}}})";
inline const QByteArray kTemplateBody =
    R"({"lastMessage":{"message":{"templateMessage":{"body":{"text":"Body text"}}}}})";
inline const QByteArray kExplicitSummary =
    R"({"lastMessageSummary":"Summary","lastMessage":{"text":"Last"}})";
// Has no "lastMessage". The list starts with a number and a record of empty text, so the first
// usable entry is the third, whose text is under "body".
inline const QByteArray kEmbeddedMessages =
    R"({"messages":[5,{"text":""},{"body":"From the list","id":"x9"}]})";

// Blanks surround the address, and its scheme is http, unlike the next two.
inline const QByteArray kPictureHttp = R"({"profilePicUrl":" http://pics.example/a.jpg "})";
// The first key holds an empty text here; in the next record it is null.
inline const QByteArray kPictureEmptyFirst = R"({"profile_pic_url":"","avatar":"https://x/y.png"})";
inline const QByteArray kPictureLaterKey = R"({"profilePicUrl":null,"avatar":"https://x/y.png"})";

} // namespace chattest

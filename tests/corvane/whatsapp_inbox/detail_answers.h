// Conversations as the service sends them, for the conversation screen's tests: texts with web
// addresses, a template with a link, media and buttons.
#pragma once

#include <QByteArray>

namespace detailtest {

// Three messages over two days, the newest last in the answer's order reversed.
inline const QByteArray kTwoDays =
    R"json({"data":{"data":{"whatsappMessageLogs":[
      {"_id":3,"message":"See you at 5","is_incoming_message":0,"status":"read",
       "messaged_at":"2025-03-07 17:00:00"},
      {"_id":1,"message":"Is my car ready?","is_incoming_message":1,
       "messaged_at":"2025-03-06 09:00:00"},
      {"_id":2,"message":"Yes, see https://example.com/job or javascript:alert(1)",
       "is_incoming_message":0,"status":"delivered","messaged_at":"2025-03-07 10:00:00"}
    ]}}})json";

// Every bubble kind, one message each.
inline const QByteArray kEveryKind =
    R"json({"messages":[
      {"_id":1,"message":"Hello, see www.example.com, then call","is_incoming_message":1,
       "messaged_at":"2025-03-07 09:00:00","is_forwarded":1},
      {"_id":2,"template_message":"<p>Your <b>bill</b> is ready: <a href=\"https://example.com/bill\">open</a></p>",
       "message":"plain text that is not shown","messaged_at":"2025-03-07 09:05:00"},
      {"_id":8,"templateMessage":{"hydratedTemplate":{"hydratedContentText":"Thanks for your visit",
       "hydratedButtons":[{"urlButton":{"displayText":"View bill","url":"https://example.com/bill"}},
                          {"callButton":{"displayText":"Call us","phoneNumber":"+919876543210"}}]}},
       "messaged_at":"2025-03-07 09:06:00","status":"3"},
      {"_id":3,"media_values":{"type":"image","thumbnail":"THUMB"},"messaged_at":"2025-03-07 09:10:00"},
      {"_id":4,"media_values":{"type":"document","url":"https://example.com/bill.pdf",
       "file_name":"bill.pdf","mime_type":"application/pdf"},"messaged_at":"2025-03-07 09:11:00",
       "status":"sent"},
      {"_id":5,"media_values":{"type":"video","url":"https://example.com/clip.mp4"},
       "is_incoming_message":1,"messaged_at":"2025-03-07 09:12:00"},
      {"_id":6,"media_values":{"type":"audio","url":"https://example.com/note.mp3"},
       "is_incoming_message":1,"messaged_at":"2025-03-07 09:13:00"},
      {"_id":7,"templateMessage":{"hydratedTemplate":{"hydratedButtons":[
       {"quickReplyButton":{"displayText":"Yes, please","id":"y"}}]}},
       "messaged_at":"2025-03-07 09:14:00","status":"failed"}
    ]})json";

} // namespace detailtest

// The texts that the API client writes to the log, with every secret masked: the bearer
// token in the "Authorization" header, and the values of the keys that carry tokens,
// one-time codes and identity numbers in request bodies, multipart summaries and answers.
#pragma once

#include <boost/json/fwd.hpp>

#include <QString>

namespace corvane {

class HeaderMap;

class ApiLogText final {
public:
    ApiLogText() = delete;

    // What a masked value is written as.
    static const QString kMask;

    // Whether the value under `key` is kept out of the log. Keys are compared without case.
    // The messaging gateway's lines also hide its linking codes ("code", "qrCode", "qr_code").
    [[nodiscard]] static bool isSecretKey(const QString& key, bool gateway);

    // "{Accept: application/json, Authorization: Bearer ***}": the map's entries in order,
    // with the value of "Authorization" (any letter case) masked.
    [[nodiscard]] static QString headersText(const HeaderMap& headers);
    // A URL, or a text holding URLs, with the value of every "userToken" query parameter
    // masked.
    [[nodiscard]] static QString urlText(const QString& text);
    // The compact JSON text of a body, secret values masked at any depth.
    [[nodiscard]] static QString jsonText(const boost::json::value& body, bool gateway);
    // "{key: value, ...}": the entries of a body or field summary with their values as text,
    // secret values masked at any depth.
    [[nodiscard]] static QString mapText(const boost::json::object& map, bool gateway);
    // An answer's text with secret values masked. A JSON text that holds no secret is given
    // back unchanged; one that does is written again in compact form. Any other text has the
    // values of "key": value pairs in it masked.
    [[nodiscard]] static QString answerText(const QString& text, bool gateway);

    // The most of a body that goes to the log.
    static constexpr qsizetype kMaxLoggedChars = 16000;
    // A body as logged: its first kMaxLoggedChars characters and "... (N more characters)".
    [[nodiscard]] static QString loggedBody(const QString& text);

    // A copy of a JSON value with every secret value replaced by the mask; `changed` tells
    // whether anything was replaced. Null values are left as they are.
    [[nodiscard]] static boost::json::value masked(const boost::json::value& value, bool gateway,
                                                   bool* changed = nullptr);
};

} // namespace corvane

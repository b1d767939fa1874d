/*
 * Turns headers, URLs, JSON bodies and answer texts into log text in which secret values are
 * replaced by a mask. JSON goes through a recursive walk over a copy, an answer that does not
 * parse as JSON through a search for quoted pairs, and a URL through a search for query
 * parameters. These three routes share one test of the key, which tries exact names first, then
 * the words within the key, then the gateway's names. Shortening is a separate step that masks
 * nothing, so it belongs after the masking.
 */
#include "corvane/api/api_log_text.h"

#include "corvane/api/header_map.h"
#include "platform/json/json.h"
#include "platform/json/text_forms.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

#include <boost/json/value.hpp>

namespace corvane {

namespace {

QString keyText(boost::json::string_view key) {
    return platform::json::toQString(std::string_view(key.data(), key.size()));
}

// Five of these are caught by this list alone: "Authorization", "sms_code", "email_code",
// "referral_code" and "referral_link" hold no word that isSecretByWords knows. The others would
// also be found by their words.
constexpr QLatin1String kSecretKeys[] = {
    QLatin1String("Authorization"),
    QLatin1String("userToken"),
    QLatin1String("user_token"),
    QLatin1String("otp"),
    QLatin1String("sms_code"),
    QLatin1String("email_code"),
    QLatin1String("remember_token"),
    QLatin1String("bank_account_number"),
    QLatin1String("aadhar_number"),
    QLatin1String("pan_number"),
    QLatin1String("driving_licence_number"),
    QLatin1String("light_bill_number"),
    QLatin1String("referral_code"),
    QLatin1String("referral_link"),
};
// The comparison ignores case but not underscores, hence both spellings of the QR key. Only whole
// keys match, so "countryCode" stays readable.
constexpr QLatin1String kGatewaySecretKeys[] = {QLatin1String("code"), QLatin1String("qrCode"),
                                                QLatin1String("qr_code")};

// The words of a key, in lower case: split at every character that is no letter or digit
// ("_", "-", blanks) and where the case changes ("businessPANNumber": business, pan, number).
QStringList keyWords(QStringView key) {
    QStringList words;
    QString word;
    const auto flush = [&words, &word] {
        if (!word.isEmpty())
            words.append(word.toLower());
        word.clear();
    };
    for (qsizetype i = 0; i < key.size(); ++i) {
        const QChar c = key.at(i);
        if (!c.isLetterOrNumber()) {
            flush();
            continue;
        }
        // A non-empty word means i is at least 1, so looking back is in range. In
        // "businessPANNumber" the "P" follows a lower-case letter and ends "business"; the second
        // "N" of "NN" has a capital before it and a small letter after it, so it ends "PAN" and
        // starts "Number".
        if (c.isUpper() && !word.isEmpty()) {
            const QChar before = key.at(i - 1);
            const bool lowerNext = i + 1 < key.size() && key.at(i + 1).isLower();
            if (before.isLower() || before.isDigit() || (before.isUpper() && lowerNext))
                flush();
        }
        word.append(c);
    }
    flush();
    return words;
}

// Words that make any key a secret, also as the start or end of a word ("usertoken").
constexpr QLatin1StringView kSecretWords[] = {
    QLatin1StringView("token"), QLatin1StringView("password"), QLatin1StringView("passwd"),
    QLatin1StringView("secret"), QLatin1StringView("otp")};
// Words that name an identity document or account; a key holding one with a number word is
// the document's number. "light bill" is two words, or one.
constexpr QLatin1StringView kIdentityWords[] = {
    QLatin1StringView("pan"),       QLatin1StringView("aadhar"),  QLatin1StringView("aadhaar"),
    QLatin1StringView("account"),   QLatin1StringView("licence"), QLatin1StringView("license"),
    QLatin1StringView("lightbill"), QLatin1StringView("passport")};
constexpr QLatin1StringView kNumberWords[] = {QLatin1StringView("number"), QLatin1StringView("no"),
                                              QLatin1StringView("num")};

template <std::size_t N>
bool isOneOf(QStringView word, const QLatin1StringView (&list)[N]) {
    for (const auto item : list)
        if (word == item)
            return true;
    return false;
}

// `cut` is written only on success and is the length of what precedes the ending. A word equal to
// the ending does not count, so that part is never empty.
template <std::size_t N>
bool endsWithOneOf(QStringView word, const QLatin1StringView (&list)[N], qsizetype* cut) {
    for (const auto item : list)
        if (word.size() > item.size() && word.endsWith(item)) {
            *cut = word.size() - item.size();
            return true;
        }
    return false;
}

bool isSecretByWords(QStringView key) {
    QStringList words = keyWords(key);
    // "light" "bill" reads as the one identity word.
    for (qsizetype i = 0; i + 1 < words.size(); ++i)
        if (words.at(i) == QLatin1String("light") && words.at(i + 1) == QLatin1String("bill")) {
            // "light_bill_no" becomes "lightbill", "no" here, which the identity and number tests
            // below then match.
            words[i] = QStringLiteral("lightbill");
            words.removeAt(i + 1);
        }
    // The two flags are gathered over the whole key, so order and distance do not matter:
    // "accountNumber" and "number_of_account" are both secret, while "account" alone is not.
    bool identity = false;
    bool number = false;
    for (const QString& word : std::as_const(words)) {
        // The length test holds "otp" to whole words: "loginOtp" is secret, but a longer word that
        // merely ends in those letters is not. The longer entries also match at either end, so
        // "tokens" counts.
        for (const auto secret : kSecretWords)
            if (word == secret ||
                (secret.size() > 3 && (word.startsWith(secret) || word.endsWith(secret))))
                return true;
        if (isOneOf(word, kIdentityWords)) {
            identity = true;
        } else if (isOneOf(word, kNumberWords)) {
            number = true;
        } else {
            // One word for both: "panno", "accountnumber", "drivinglicenceno".
            qsizetype cut = 0;
            // "drivinglicenceno" ends in "no", which leaves cut = 14 and the head
            // "drivinglicence"; that ends in "licence", so the key is secret.
            if (endsWithOneOf(word, kNumberWords, &cut)) {
                const QStringView head = QStringView(word).left(cut);
                for (const auto item : kIdentityWords)
                    if (head.endsWith(item))
                        return true;
            }
        }
    }
    return identity && number;
}

// The value under a secret key is replaced whole, even an object or array, and is not searched
// further. `changed` is only ever set, never reset, so one hit at any depth survives the rest of
// the walk; the caller must start it at false.
void maskInPlace(boost::json::value& value, bool gateway, bool& changed) {
    if (auto* object = value.if_object()) {
        for (auto& member : *object) {
            const QString key = keyText(member.key());
            if (ApiLogText::isSecretKey(key, gateway)) {
                if (!member.value().is_null()) {
                    member.value() = platform::json::toJsonString(ApiLogText::kMask);
                    changed = true;
                }
            } else {
                maskInPlace(member.value(), gateway, changed);
            }
        }
    } else if (auto* array = value.if_array()) {
        for (auto& item : *array)
            maskInPlace(item, gateway, changed);
    }
}

// Where a logged text is cut: never between the two halves of a surrogate pair.
qsizetype cutAt(const QString& text) {
    // Needs a text longer than kMaxLoggedChars, which loggedBody makes sure of; on a shorter one
    // the index would be out of range.
    qsizetype at = ApiLogText::kMaxLoggedChars;
    if (at > 0 && text.at(at - 1).isHighSurrogate())
        --at;
    return at;
}

// Counts from the head's real length: of 16500 characters it reports 500 more, or 501 when cutAt
// stepped back by one.
QString withTail(QString head, qsizetype total) {
    const qsizetype more = total - head.size();
    return head + QStringLiteral("... (%1 more characters)").arg(more);
}

// "key": value pairs in a text that is no JSON: "key": "text with \" escapes" | number | true |
// false. Whether the key is a secret is decided by isSecretKey.
const QRegularExpression& pairPattern() {
    // Group 2 is the key without its quotes, group 3 the value with any quotes. Null is not among
    // the values, so it stays readable, as it does in the JSON walk.
    static const QRegularExpression pattern(QStringLiteral(
        R"re(("((?:[^"\\]|\\.)*)"\s*:\s*)("(?:[^"\\]|\\.)*"|[-+0-9.eE]+|true|false))re"));
    return pattern;
}

// The values of the secret keys' pairs in a text masked.
QString maskedPairs(const QString& text, bool gateway) {
    QString out;
    qsizetype copied = 0;
    QRegularExpressionMatchIterator matches = pairPattern().globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        if (!ApiLogText::isSecretKey(match.captured(2), gateway))
            continue;
        // Copies everything since the last masked value, including pairs skipped as not secret.
        // `"id": 7, "otp": 1234` becomes `"id": 7, "otp": "***"`, quoted even where the value was
        // a number.
        out += QStringView(text).mid(copied, match.capturedStart(3) - copied);
        out += QLatin1Char('"') + ApiLogText::kMask + QLatin1Char('"');
        copied = match.capturedEnd(3);
    }
    // A masked value always ends after its key, so 0 can only mean that nothing was masked.
    if (copied == 0)
        return text;
    out += QStringView(text).mid(copied);
    return out;
}

} // namespace

const QString ApiLogText::kMask = QStringLiteral("***");

bool ApiLogText::isSecretKey(const QString& key, bool gateway) {
    for (const auto secret : kSecretKeys)
        if (key.compare(secret, Qt::CaseInsensitive) == 0)
            return true;
    if (isSecretByWords(key))
        return true;
    if (gateway)
        for (const auto secret : kGatewaySecretKeys)
            if (key.compare(secret, Qt::CaseInsensitive) == 0)
                return true;
    return false;
}

QString ApiLogText::urlText(const QString& text) {
    // Every query parameter whose name is a secret key, in a URL or in a text holding URLs.
    static const QRegularExpression parameter(QStringLiteral("([?&])([^=&#\\s?]+)=([^&#\\s]*)"));
    QString out;
    qsizetype copied = 0;
    QRegularExpressionMatchIterator matches = parameter.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        // The name is decoded before the test, so "user%54oken" is recognised as "userToken". The
        // text written out keeps the name as it was.
        const QString name = QUrl::fromPercentEncoding(match.captured(2).toUtf8());
        if (!isSecretKey(name, false))
            continue;
        out += QStringView(text).mid(copied, match.capturedStart(3) - copied);
        out += kMask;
        copied = match.capturedEnd(3);
    }
    if (copied == 0)
        return text;
    out += QStringView(text).mid(copied);
    return out;
}

QString ApiLogText::headersText(const HeaderMap& headers) {
    QStringList entries;
    entries.reserve(headers.size());
    for (const auto& [name, value] : headers.entries()) {
        QString shown = value;
        // The scheme is matched with exact case and one space: "bearer abc" is logged as just the
        // mask.
        if (name.compare(QLatin1String("Authorization"), Qt::CaseInsensitive) == 0) {
            // Keep the scheme visible; the credential never is.
            shown = value.startsWith(QLatin1String("Bearer ")) ? QStringLiteral("Bearer ") + kMask
                                                               : kMask;
        }
        entries.append(name + QStringLiteral(": ") + shown);
    }
    return QLatin1Char('{') + entries.join(QStringLiteral(", ")) + QLatin1Char('}');
}

QString ApiLogText::jsonText(const boost::json::value& body, bool gateway) {
    return platform::json::compactJson(masked(body, gateway));
}

QString ApiLogText::mapText(const boost::json::object& map, bool gateway) {
    return platform::json::anyAsText(masked(boost::json::value(map), gateway));
}

QString ApiLogText::answerText(const QString& text, bool gateway) {
    // The parser gets a view into these bytes, so they need a name that outlives the call.
    const QByteArray utf8 = text.toUtf8();
    if (auto parsed =
            platform::json::tryParseJson(std::string_view(utf8.constData(), size_t(utf8.size())))) {
        bool changed = false;
        boost::json::value copy = masked(*parsed, gateway, &changed);
        return changed ? platform::json::compactJson(copy) : text;
    }
    return maskedPairs(text, gateway);
}

QString ApiLogText::loggedBody(const QString& text) {
    if (text.size() <= kMaxLoggedChars)
        return text;
    // Shortening before masking would let values through: cut JSON no longer parses, and a string
    // that lost its closing quote does not match pairPattern.
    return withTail(text.left(cutAt(text)), text.size());
}

boost::json::value ApiLogText::masked(const boost::json::value& value, bool gateway,
                                      bool* changed) {
    // The walk edits this copy, so the caller's body keeps its real values.
    boost::json::value copy = value;
    bool anyChanged = false;
    maskInPlace(copy, gateway, anyChanged);
    if (changed)
        *changed = anyChanged;
    return copy;
}

} // namespace corvane

#include "support/log_secret_scan.h"

#include <QRegularExpression>

namespace testsupport {

namespace {

// The keys whose values never reach a log, as the app's masking rules name them: the session
// tokens, one-time codes, KYC numbers and referral codes by their exact names, and any other key
// by its words (secretByWords).
const QString kSecretKeys = QStringLiteral(
    "userToken|user_token|remember_token|otp|sms_code|email_code|"
    "aadhar_number|aadhaar_number|pan_number|bank_account_number|driving_licence_number|"
    "referral_code|referral_link");

// A key read by its words (cut at "_", "-" and where a lower-case letter meets a capital): a
// token, password or secret word, a one-time code, or an identity word beside a number word.
bool secretByWords(const QString& key) {
    static const QRegularExpression camel(QStringLiteral("([a-z0-9])([A-Z])"));
    static const QRegularExpression separators(QStringLiteral("[^A-Za-z0-9]+"));
    QString spaced = key;
    spaced.replace(camel, QStringLiteral("\\1 \\2"));
    spaced.replace(separators, QStringLiteral(" "));
    const QStringList words = spaced.toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    static const QStringList identities = {QStringLiteral("pan"),      QStringLiteral("aadhar"),
                                           QStringLiteral("aadhaar"),  QStringLiteral("account"),
                                           QStringLiteral("licence"),  QStringLiteral("license"),
                                           QStringLiteral("passport"), QStringLiteral("lightbill")};
    static const QRegularExpression joined(QStringLiteral(
        "^[a-z]*(pan|aadhaa?r|account|licen[cs]e|lightbill|passport)(number|num|no)$"));
    bool identity = false;
    bool number = false;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString& word = words.at(i);
        if (word.contains(QLatin1String("token")) || word.contains(QLatin1String("password")) ||
            word.contains(QLatin1String("passwd")) || word.contains(QLatin1String("secret")) ||
            word == QLatin1String("otp") || joined.match(word).hasMatch())
            return true;
        if (identities.contains(word) ||
            (word == QLatin1String("light") && words.value(i + 1) == QLatin1String("bill")))
            identity = true;
        if (word == QLatin1String("number") || word == QLatin1String("no") ||
            word == QLatin1String("num"))
            number = true;
    }
    return identity && number;
}

bool isMasked(const QString& value) {
    return value.isEmpty() || value == QLatin1String("null") ||
           value.startsWith(QLatin1String("***")) || value == QLatin1String("<hidden>");
}

// The tail the log puts where it cuts a long body ("... (N more characters)").
const QRegularExpression& cutTail() {
    static const QRegularExpression tail(QStringLiteral(R"re(\.\.\. \(\d+ more characters\))re"));
    return tail;
}

// A value read from `start` of `line`, as `value`: when the log's cut ends it, only what shows
// before the cut counts, and that is masked when it is the start of a masked value ("**" of the
// mask, "nu" of null, an opening quote alone). The app masks a value before it cuts the body.
bool isMaskedAsShown(const QString& line, qsizetype start, const QString& value) {
    if (isMasked(value))
        return true;
    const QRegularExpressionMatch cut = cutTail().match(line, start);
    if (!cut.hasMatch())
        return false;
    QString shown = line.mid(start, cut.capturedStart() - start);
    // The cut falls inside the value: nothing of the value lies beyond what shows.
    if (shown.size() > value.size() + 1)
        return false;
    if (shown.startsWith(QLatin1Char('"')))
        shown.remove(0, 1);
    for (const QString& whole :
         {QStringLiteral("***"), QStringLiteral("null"), QStringLiteral("<hidden>")})
        if (whole.startsWith(shown))
            return true;
    return isMasked(shown);
}

} // namespace

const QStringList& LogSecretScan::fixtureSecrets() {
    static const QStringList secrets = {
        // bearer tokens and userToken values
        QStringLiteral("eyJhbGciOi.secret"), QStringLiteral("tok-abc123"),
        QStringLiteral("tok-secret"), QStringLiteral("tok-1"), QStringLiteral("tok-2"),
        // one-time codes
        QStringLiteral("482913"), QStringLiteral("118204"), QStringLiteral("551122"),
        QStringLiteral("663344"), QStringLiteral("778899"),
        // Aadhaar and PAN numbers
        QStringLiteral("123412341234"), QStringLiteral("123456789012"),
        QStringLiteral("ABCDE1234F"), QStringLiteral("AAACP1234F"), QStringLiteral("ABCPM1234K"),
        QStringLiteral("PQRST6789K"),
        // referral codes (the user's own, the referrer's, the one in a synced link)
        QStringLiteral("OWN1"), QStringLiteral("REF9"), QStringLiteral("ME7")};
    return secrets;
}

QStringList LogSecretScan::findings(const QString& line) {
    QStringList out;

    static const QRegularExpression bearer(QStringLiteral(R"re(\bBearer\s+([^\s"',}\]]+))re"));
    for (auto it = bearer.globalMatch(line); it.hasNext();) {
        const auto match = it.next();
        if (!isMaskedAsShown(line, match.capturedStart(1), match.captured(1)))
            out.append(QStringLiteral("bearer credential"));
    }

    // A key of a JSON object ("key": value), of a map's text ({key: value, key2: value}) or of a
    // URL query (?key=value), in any letter case.
    static const QRegularExpression pair(QStringLiteral(
        R"re((?:^|["{?&]|,\s*)([A-Za-z][A-Za-z0-9_-]*)"?\s*[:=]\s*("((?:[^"\\]|\\.)*)"|[^\s,}&\]{\[][^\s,}&\]]*))re"));
    static const QRegularExpression named(QStringLiteral("^(?:%1)$").arg(kSecretKeys),
                                          QRegularExpression::CaseInsensitiveOption);
    for (auto it = pair.globalMatch(line); it.hasNext();) {
        const auto match = it.next();
        const QString key = match.captured(1);
        const bool byName = named.match(key).hasMatch();
        if (!byName && !secretByWords(key))
            continue;
        const QString value = match.captured(3).isNull() ? match.captured(2) : match.captured(3);
        // A quoted key found by its words is JSON only with a JSON value after it: a key named in
        // a message ("could not delete "access_token": unreachable") is no pair.
        static const QRegularExpression jsonScalar(
            QStringLiteral("^(?:[-+0-9.eE]+|true|false|null)$"));
        const qsizetype start = match.capturedStart(1);
        const bool quotedKey = start > 0 && line.at(start - 1) == QLatin1Char('"');
        if (!byName && quotedKey && match.captured(3).isNull() &&
            !jsonScalar.match(value).hasMatch())
            continue;
        if (!isMaskedAsShown(line, match.capturedStart(2), value))
            out.append(QStringLiteral("value of ") + key);
    }

    // Each secret as a whole word: "tok-1" is not found in "tok-10".
    static const QList<QRegularExpression> words = [] {
        QList<QRegularExpression> list;
        for (const QString& secret : fixtureSecrets())
            list.append(QRegularExpression(QStringLiteral("(?<![A-Za-z0-9-])") +
                                           QRegularExpression::escape(secret) +
                                           QStringLiteral("(?![A-Za-z0-9])")));
        return list;
    }();
    for (qsizetype i = 0; i < words.size(); ++i)
        if (line.contains(words.at(i)))
            out.append(QStringLiteral("fixture secret ") + fixtureSecrets().at(i));
    return out;
}

} // namespace testsupport

// Finds secrets in log lines: a bearer credential, the value of a token or one-time-code key, a
// KYC number given under its key, or any of the secret values the test fixtures use. A masked
// value ("***") or a null is no finding.
#pragma once

#include <QString>
#include <QStringList>

namespace testsupport {

class LogSecretScan final {
public:
    // What `line` gives away, one short description per finding ("bearer credential",
    // "value of sms_code", "fixture secret 482913"); empty when the line is clean.
    [[nodiscard]] static QStringList findings(const QString& line);

    // The secret values the fixtures of the scanned suites use: tokens, one-time codes, KYC
    // numbers and referral codes.
    [[nodiscard]] static const QStringList& fixtureSecrets();
};

} // namespace testsupport

// The failures that platform services raise. Every one is a ServiceError, so a caller that
// only needs to know "the platform could not do it" catches that; callers that react to a
// particular cause catch the specific type.
#pragma once

#include <QString>

#include <optional>
#include <stdexcept>

namespace platform::services {

class ServiceError : public std::runtime_error {
public:
    explicit ServiceError(const QString& message);
    [[nodiscard]] QString message() const { return QString::fromUtf8(what()); }
};

// What the platform cannot give on this system (push token, speech input, position, ...).
class ServiceUnavailableError final : public ServiceError {
public:
    explicit ServiceUnavailableError(const QString& service);
};

// A service was asked for before any instance of it was installed in Services.
class ServiceNotInstalledError final : public ServiceError {
public:
    explicit ServiceNotInstalledError(const QString& service);
};

// A call on one of the app's host channels that the host does not implement.
class MissingPluginError final : public ServiceError {
public:
    MissingPluginError(const QString& channel, const QString& method);
    [[nodiscard]] const QString& channel() const { return channel_; }
    [[nodiscard]] const QString& method() const { return method_; }

private:
    QString channel_;
    QString method_;
};

// A host channel call that the host handled and refused: a code ("SHARE_FAILED",
// "INVALID_ARGUMENTS", ...) and, when the host gave one, a message of its own.
class HostCallError final : public ServiceError {
public:
    HostCallError(const QString& code, const std::optional<QString>& message = std::nullopt);
    [[nodiscard]] const QString& code() const { return code_; }
    [[nodiscard]] const std::optional<QString>& hostMessage() const { return hostMessage_; }

private:
    QString code_;
    std::optional<QString> hostMessage_;
};

// A preference read with a kind other than the one stored under the key.
class PreferenceKindError final : public ServiceError {
public:
    PreferenceKindError(const QString& key, const QString& expected, const QString& stored);
    [[nodiscard]] const QString& key() const { return key_; }

private:
    QString key_;
};

// The preferences could not be written to their file; nothing was changed.
class PreferencesWriteError final : public ServiceError {
public:
    using ServiceError::ServiceError;
};

// The secure credential store refused or failed an operation.
class SecureStoreError final : public ServiceError {
public:
    using ServiceError::ServiceError;
};

// A PDF document could not be opened (missing file, not a PDF, protected, ...).
class PdfDocumentError final : public ServiceError {
public:
    using ServiceError::ServiceError;
};

// A file could not be written where the user asked for it.
class FileSaveError final : public ServiceError {
public:
    using ServiceError::ServiceError;
};

} // namespace platform::services

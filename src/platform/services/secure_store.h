// The platform's secure credential store (the keychain or secret service), for secrets such
// as the access token that must not sit in the plain preferences file.
#pragma once

#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

namespace platform::services {

class SecureStore {
public:
    virtual ~SecureStore() = default;
    // The secret under the key; nothing when there is none. Throws SecureStoreError when the
    // store cannot be reached or refuses access.
    virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    // Stores the secret, replacing any earlier one. Throws SecureStoreError on failure.
    virtual QCoro::Task<void> write(QString key, QString value) = 0;
    // Deletes the secret; deleting an absent key succeeds. Throws SecureStoreError on failure.
    virtual QCoro::Task<void> remove(QString key) = 0;
};

} // namespace platform::services

// The secure store on the system keychain (macOS Keychain, the Secret Service on Linux).
// Secrets never fall back to a plain file: where no keychain is reachable, operations fail.
#pragma once

#include "platform/services/secure_store.h"

namespace platform::services {

class KeychainSecureStore final : public SecureStore {
public:
    // All secrets of the app are kept under one service name in the keychain.
    explicit KeychainSecureStore(QString serviceName = QStringLiteral("com.vk.velkora"));

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<void> write(QString key, QString value) override;
    QCoro::Task<void> remove(QString key) override;

private:
    QString serviceName_;
};

} // namespace platform::services

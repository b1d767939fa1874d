// An in-memory secure store. Set failing, every operation throws SecureStoreError as an
// unreachable keychain does, and nothing changes.
#pragma once

#include "platform/services/secure_store.h"

#include <QHash>

namespace platform::services {

class FakeSecureStore final : public SecureStore {
public:
    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<void> write(QString key, QString value) override;
    QCoro::Task<void> remove(QString key) override;

    void setFailing(bool failing) { failing_ = failing; }
    // Answers on a later turn of the event loop, as the system keychain does (its answer comes
    // over D-Bus), instead of at once: callers then really wait for the store.
    void setAnswersLater(bool later) { answersLater_ = later; }
    // Direct access for arranging and checking a test, without going through the tasks.
    [[nodiscard]] const QHash<QString, QString>& entries() const { return entries_; }
    void setEntry(const QString& key, const QString& value) { entries_.insert(key, value); }
    [[nodiscard]] int readCount() const { return reads_; }
    [[nodiscard]] int writeCount() const { return writes_; }
    [[nodiscard]] int removeCount() const { return removes_; }

private:
    void checkReachable(const QString& operation, const QString& key) const;

    QHash<QString, QString> entries_;
    bool failing_ = false;
    bool answersLater_ = false;
    int reads_ = 0;
    int writes_ = 0;
    int removes_ = 0;
};

} // namespace platform::services

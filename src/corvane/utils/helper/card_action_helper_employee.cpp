// The employee of a card and the serialised employee assignment of CardActionHelper.
#include "corvane/utils/helper/card_action_helper.h"

#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "platform/async/clock.h"
#include "platform/async/completion.h"

#include <exception>
#include <map>
#include <memory>

namespace corvane {

namespace {

using platform::async::detail::Completion;

// Record id -> the end signal of its latest assignment; process-wide, UI thread only.
std::map<QString, std::shared_ptr<Completion>>& ongoingAssignments() {
    static std::map<QString, std::shared_ptr<Completion>> table;
    return table;
}

} // namespace

std::optional<EmployeeListData>
CardActionHelper::selectedEmployee(std::optional<qint64> id, const std::optional<QString>& name) {
    if (!id || *id < 1)
        return std::nullopt;
    EmployeeListData employee;
    employee.id = id;
    if (name && !name->trimmed().isEmpty())
        employee.username = name->trimmed();
    return employee;
}

QList<qint64> CardActionHelper::assignmentIds(const QString& ids) {
    QList<qint64> result;
    for (const QString& piece : ids.split(QLatin1Char(','))) {
        const QString trimmed = piece.trimmed();
        if (trimmed.isEmpty())
            continue;
        bool ok = false;
        const qint64 id = trimmed.toLongLong(&ok);
        if (ok && id > 0 && !result.contains(id))
            result.append(id);
    }
    return result;
}

bool CardActionHelper::hasAssignmentEntry(const QString& key) {
    return ongoingAssignments().count(key) > 0;
}

QCoro::Task<bool> CardActionHelper::runSerialisedAssignment(QString key, AssignmentSend send) {
    auto& table = ongoingAssignments();
    // Wait while any earlier assignment of this record runs. Several changes may wait on the
    // same one: each looks again when it resumes, so the second one to resume waits for the
    // first's new assignment and the order of the changes is kept.
    for (;;) {
        const auto found = table.find(key);
        if (found == table.end() || found->second->isDone())
            break;
        const std::shared_ptr<Completion> earlier = found->second;
        co_await Completion::wait(earlier);
    }
    auto signal = std::make_shared<Completion>();
    table[key] = signal;

    bool sent = false;
    try {
        std::optional<QCoro::Task<bool>> made = send ? send() : std::nullopt;
        if (made) {
            QCoro::Task<bool> sending = std::move(*made);
            sent = co_await sending;
        }
    } catch (...) {
        AppLogger::e(QStringLiteral("Error assigning employee: ") +
                     ControllerRequest::errorText(std::current_exception()));
        sent = false;
    }

    signal->complete();
    platform::async::Clock::instance().callAfter(kAssignmentReleaseMs, nullptr, [key, signal] {
        auto& entries = ongoingAssignments();
        const auto found = entries.find(key);
        if (found != entries.end() && found->second == signal)
            entries.erase(found);
    });
    co_return sent;
}

} // namespace corvane

#include "corvane/api/save_guard.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/api_exception.h"
#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/core/session.h"
#include "platform/json/text_forms.h"

#include <QHash>

namespace corvane {

namespace {

struct Unconfirmed {
    QStringList before;
};

struct Kept {
    quint64 accountSession = 0;
    QHash<QString, Unconfirmed> saves;
};

// The unconfirmed saves of the account's session open now; those of an ended one are dropped.
QHash<QString, Unconfirmed>& unconfirmed() {
    static Kept kept;
    if (kept.accountSession != Session::accountSession()) {
        kept.saves.clear();
        kept.accountSession = Session::accountSession();
    }
    return kept.saves;
}

QCoro::Task<SaveCheck::Found> look(std::function<QCoro::Task<SaveCheck::Found>(QStringList)> find,
                                   QStringList before) {
    if (!find)
        co_return SaveCheck::Found::CannotTell;
    try {
        auto finding = find(std::move(before));
        co_return co_await std::move(finding);
    } catch (...) {
        AppLogger::e(QStringLiteral("The check of a save failed: ") +
                     ApiResult::errorText(std::current_exception()));
    }
    co_return SaveCheck::Found::CannotTell;
}

// The ids of the rows of `endpoint` that `matches` accepts; nothing when the list cannot be read.
QCoro::Task<std::optional<QStringList>>
listedIds(QString endpoint, platform::json::JsonObject body,
          std::function<bool(const platform::json::JsonObject&)> matches, QString otherRowsKey) {
    using platform::json::Json;
    auto reading = ControllerRequest::post(nullptr, endpoint, std::move(body));
    const ApiResult result = co_await std::move(reading);
    if (result.ownerGone() || result.failed() || !result.isHttpOk() || !result.hasAnswer())
        co_return std::nullopt;
    // A refused list says nothing of what is stored, whatever rows it carries.
    if (readStatus(result.object(), {}) == StatusReading::Refused)
        co_return std::nullopt;
    const Json* rows = result.data();
    if ((rows == nullptr || !rows->is_array()) && !otherRowsKey.isEmpty())
        rows = platform::json::find(result.object(), otherRowsKey.toStdString());
    if (rows == nullptr || !rows->is_array())
        co_return std::nullopt;
    QStringList ids;
    for (const Json& row : rows->get_array()) {
        if (!row.is_object() || !matches(row.get_object()))
            continue;
        const Json* id = platform::json::find(row.get_object(), "id");
        ids.append(id == nullptr ? QString() : platform::json::anyAsText(*id));
    }
    co_return ids;
}

QCoro::Task<SaveCheck::Found>
findListed(QString endpoint, platform::json::JsonObject body,
           std::function<bool(const platform::json::JsonObject&)> matches, QString otherRowsKey,
           QStringList before) {
    auto reading = listedIds(endpoint, body, matches, otherRowsKey);
    const std::optional<QStringList> now = co_await std::move(reading);
    if (!now)
        co_return SaveCheck::Found::CannotTell;
    for (const QString& id : *now) {
        if (!id.isEmpty() && !before.contains(id))
            co_return SaveCheck::Found::Yes;
    }
    co_return SaveCheck::Found::No;
}

} // namespace

SaveCheck SaveCheck::listed(QString endpoint, platform::json::JsonObject body,
                            std::function<bool(const platform::json::JsonObject&)> matches,
                            QString otherRowsKey) {
    SaveCheck check;
    check.before = [=] { return listedIds(endpoint, body, matches, otherRowsKey); };
    check.find = [=](QStringList before) {
        return findListed(endpoint, body, matches, otherRowsKey, std::move(before));
    };
    return check;
}

const QString SaveGuard::kNotStored =
    QStringLiteral("The save did not go through. You can send it again.");
const QString SaveGuard::kUnconfirmed =
    QStringLiteral("We could not confirm the save. Check the list before saving again.");

QCoro::Task<SaveGuard::Result> SaveGuard::run(QString key, SaveCheck check,
                                              std::function<QCoro::Task<ApiResult>()> send) {
    const quint64 session = Session::accountSession();
    const auto ended = [session] { return Session::accountSession() != session; };
    Result out;
    if (unconfirmed().contains(key)) {
        // An earlier send of this save may have been stored: look before sending again.
        auto finding = look(check.find, unconfirmed().value(key).before);
        const SaveCheck::Found found = co_await std::move(finding);
        if (ended()) {
            out.answer.markOwnerGone();
            co_return out;
        }
        if (found == SaveCheck::Found::Yes) {
            unconfirmed().remove(key);
            out.outcome = Outcome::Confirmed;
            co_return out;
        }
        if (found == SaveCheck::Found::CannotTell) {
            out.outcome = Outcome::Unconfirmed;
            co_return out;
        }
        unconfirmed().remove(key);
    }

    std::optional<QStringList> before = QStringList();
    if (check.before) {
        try {
            auto reading = check.before();
            before = co_await std::move(reading);
        } catch (...) {
            before.reset();
        }
    }
    auto sending = send();
    out.answer = co_await std::move(sending);
    if (out.answer.ownerGone())
        co_return out;
    SuccessTest accepted = check.accepted;
    if (!accepted)
        accepted = [](const platform::json::JsonObject& answer) { return isStatusOne(answer); };
    const bool unreadable = !out.answer.failed() && out.answer.isHttpOk() &&
                            out.answer.hasObject() &&
                            readStatus(out.answer.object(), accepted) == StatusReading::Unreadable;
    if (!unreadable && !outcomeUnknown(out.answer))
        co_return out;
    if (unreadable)
        AppLogger::w(QStringLiteral("A save was answered with a status that cannot be read"));

    AppLogger::w(QStringLiteral("A save got no whole answer; checking whether it was stored"));
    SaveCheck::Found found = SaveCheck::Found::CannotTell;
    if (before) {
        auto finding = look(check.find, *before);
        found = co_await std::move(finding);
    }
    if (ended()) {
        out.answer.markOwnerGone();
        co_return out;
    }
    switch (found) {
    case SaveCheck::Found::Yes:
        out.outcome = Outcome::Confirmed;
        break;
    case SaveCheck::Found::No:
        out.outcome = Outcome::NotStored;
        break;
    case SaveCheck::Found::CannotTell:
        out.outcome = Outcome::Unconfirmed;
        unconfirmed().insert(key, {before.value_or(QStringList())});
        break;
    }
    co_return out;
}

QString SaveGuard::failureText(const ApiResult& result, const QString& otherwise) {
    return outcomeUnknown(result) ? kUnconfirmed : otherwise;
}

bool SaveGuard::outcomeUnknown(const ApiResult& result) {
    if (result.ownerGone() || result.hasAnswer() || !result.failed())
        return false;
    try {
        result.throwIfFailed();
    } catch (const ApiException& failure) {
        return failure.outcomeUnknown();
    } catch (...) {
    }
    return false;
}

bool SaveGuard::isUnconfirmed(const QString& key) {
    return unconfirmed().contains(key);
}

void SaveGuard::reset() {
    unconfirmed().clear();
}

} // namespace corvane

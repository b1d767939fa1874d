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
    // What was listed before the first send; nothing when that list could not be read.
    std::optional<QStringList> before;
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

QCoro::Task<SaveCheck::Finding>
look(std::function<QCoro::Task<SaveCheck::Finding>(std::optional<QStringList>)> find,
     std::optional<QStringList> before) {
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

// The rows of a list answer that proves what is stored: HTTP 200, "status" 1 (as a number, a
// text or true) and its rows a list (under "data", else under `otherRowsKey`). Null for any
// other answer: a refused, unreadable or failed list says nothing of what is stored, whatever
// rows it carries.
const platform::json::Json* provingRows(const ApiResult& result, const QString& otherRowsKey) {
    using platform::json::Json;
    if (result.ownerGone() || result.failed() || !result.isHttpOk() || !result.hasObject())
        return nullptr;
    const Json* status = platform::json::find(result.object(), "status");
    const bool accepted =
        status != nullptr &&
        (isStatusOne(result.object()) || (status->is_bool() && status->as_bool()) ||
         (status->is_string() && status->as_string() == "1"));
    if (!accepted)
        return nullptr;
    const Json* rows = result.data();
    if ((rows == nullptr || !rows->is_array()) && !otherRowsKey.isEmpty())
        rows = platform::json::find(result.object(), otherRowsKey.toStdString());
    return rows != nullptr && rows->is_array() ? rows : nullptr;
}

// The ids of the rows of `endpoint` that `matches` accepts; nothing when the list cannot be read.
QCoro::Task<std::optional<QStringList>>
listedIds(QString endpoint, platform::json::JsonObject body,
          std::function<bool(const platform::json::JsonObject&)> matches, QString otherRowsKey) {
    using platform::json::Json;
    auto reading = ControllerRequest::post(nullptr, endpoint, std::move(body));
    const ApiResult result = co_await std::move(reading);
    const Json* rows = provingRows(result, otherRowsKey);
    if (rows == nullptr)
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

QCoro::Task<SaveCheck::Finding>
findListed(QString endpoint, platform::json::JsonObject body,
           std::function<bool(const platform::json::JsonObject&)> matches, QString otherRowsKey,
           std::optional<QStringList> before) {
    auto reading = listedIds(endpoint, body, matches, otherRowsKey);
    const std::optional<QStringList> now = co_await std::move(reading);
    if (!now)
        co_return SaveCheck::Found::CannotTell;
    if (!before) {
        // Nothing to tell an older record from the new one by: only an empty list proves that
        // nothing was stored.
        co_return now->isEmpty() ? SaveCheck::Found::No : SaveCheck::Found::CannotTell;
    }
    for (const QString& id : *now) {
        if (!id.isEmpty() && !before->contains(id))
            co_return SaveCheck::Finding(SaveCheck::Found::Yes, id);
    }
    co_return SaveCheck::Found::No;
}

} // namespace

SaveCheck SaveCheck::listed(QString endpoint, platform::json::JsonObject body,
                            std::function<bool(const platform::json::JsonObject&)> matches,
                            QString otherRowsKey) {
    SaveCheck check;
    check.before = [=] { return listedIds(endpoint, body, matches, otherRowsKey); };
    check.find = [=](std::optional<QStringList> before) {
        return findListed(endpoint, body, matches, otherRowsKey, std::move(before));
    };
    return check;
}

const QString SaveGuard::kNotStored =
    QStringLiteral("The save did not go through. You can send it again.");
const QString SaveGuard::kUnconfirmed =
    QStringLiteral("We could not confirm the save. Check the list before saving again.");

QCoro::Task<SaveCheck::Finding> SaveGuard::confirm(QString key, SaveCheck check) {
    if (!unconfirmed().contains(key))
        co_return SaveCheck::Found::No;
    const quint64 session = Session::accountSession();
    auto finding = look(check.find, unconfirmed().value(key).before);
    const SaveCheck::Finding found = co_await std::move(finding);
    // An ended account's saves are gone with it; nothing is told of them.
    if (Session::accountSession() != session)
        co_return SaveCheck::Found::CannotTell;
    if (found.found != SaveCheck::Found::CannotTell)
        unconfirmed().remove(key);
    co_return found;
}

QCoro::Task<SaveGuard::Result> SaveGuard::run(QString key, SaveCheck check,
                                              std::function<QCoro::Task<ApiResult>()> send) {
    const quint64 session = Session::accountSession();
    const auto ended = [session] { return Session::accountSession() != session; };
    Result out;
    if (unconfirmed().contains(key)) {
        // An earlier send of this save may have been stored: look before sending again.
        auto confirming = confirm(key, check);
        const SaveCheck::Finding found = co_await std::move(confirming);
        if (ended()) {
            out.answer.markOwnerGone();
            co_return out;
        }
        if (found.found == SaveCheck::Found::Yes) {
            out.outcome = Outcome::Confirmed;
            out.id = found.id;
            co_return out;
        }
        if (found.found == SaveCheck::Found::CannotTell) {
            out.outcome = Outcome::Unconfirmed;
            co_return out;
        }
    }

    std::optional<QStringList> before = QStringList();
    // Without what was listed before, a lost send can never be told from an older record of
    // its kind: a failed reading (only a read) is made once more.
    for (int reading = 0; check.before && reading < 2; ++reading) {
        try {
            auto listing = check.before();
            before = co_await std::move(listing);
        } catch (...) {
            before.reset();
        }
        if (before || ended())
            break;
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
    auto finding = look(check.find, before);
    const SaveCheck::Finding found = co_await std::move(finding);
    if (ended()) {
        out.answer.markOwnerGone();
        co_return out;
    }
    switch (found.found) {
    case SaveCheck::Found::Yes:
        out.outcome = Outcome::Confirmed;
        out.id = found.id;
        break;
    case SaveCheck::Found::No:
        out.outcome = Outcome::NotStored;
        break;
    case SaveCheck::Found::CannotTell:
        out.outcome = Outcome::Unconfirmed;
        unconfirmed().insert(key, {before});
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

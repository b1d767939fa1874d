/*
 * Loads one final account for the current filters and derives the shown groups from the answer. A
 * filter change runs startReload and fetchReport, which builds the body, sends it and stores the
 * parsed answer in `report`. Group lists, tab labels and keys are computed from `report` on
 * demand, so no filtered copy can go stale. `loading` and inFlight_ describe the newest request
 * only, and generation_ lets older answers be recognised and dropped. Group keys contain positions
 * in the filtered lists, so whoever makes or compares keys must use the same filtering.
 */
#include "corvane/widget/screen/account/report/final_account_report/final_account_report_controller.h"

#include "corvane/api/api_call.h"
#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "platform/json/text_forms.h"
#include "platform/number/money.h"

#include <QPointer>

#include <cmath>
#include <utility>

namespace corvane {

namespace {

using platform::json::Json;
using platform::number::Money;

// The answer's text of a value: a text as it is, a number's own text.
QString textOf(const Json& value) {
    // The id 12 and the id "12" therefore give the same key part.
    return value.is_string() ? platform::json::toQString(value.get_string())
                             : platform::json::anyAsText(value);
}

// "1,250.00" is read as 1250.00 and is not zero, "0.00" is zero, and "abc" or an empty text counts
// as zero.
bool isZeroText(QString text) {
    text.remove(QLatin1Char(','));
    text = text.trimmed();
    if (const std::optional<Money> money = Money::fromText(text))
        return money->isZero();
    // Not an amount: "NaN" and "Infinity" count as not 0, any other text as 0.
    const QString word = text.toLower();
    // Drops one leading sign, so "-Infinity" is compared as "infinity".
    const QString bare =
        word.startsWith(QLatin1Char('-')) || word.startsWith(QLatin1Char('+')) ? word.mid(1) : word;
    if (bare == QLatin1String("nan") || bare == QLatin1String("infinity") ||
        bare == QLatin1String("inf"))
        return false;
    return true;
}

} // namespace

// The callback must not run during construction, because members declared after `filters`, such as
// `loading` and inFlight_, do not exist yet.
FinalAccountReportController::FinalAccountReportController(FinalAccountReportType type)
    : info(FinalAccountReportTypes::of(type))
    , filters(*this, account_report::PresetFamily::A, [this] { startReload(); }) {}

// Keys are added in a fixed order, so equal filters give the same compact text, which fetchReport
// relies on to recognise a repeated question.
boost::json::object FinalAccountReportController::body() const {
    boost::json::object out;
    if (const auto start = filters.startDateText())
        out["start_date"] = start->toStdString();
    if (const auto end = filters.endDateText())
        out["end_date"] = end->toStdString();
    if (const std::optional<QString> group = groupId.get(); group && !group->isEmpty())
        out["group_id"] = group->toStdString();
    if (const auto search = filters.searchUntrimmed())
        out["search"] = search->toStdString();
    return out;
}

QCoro::Task<> FinalAccountReportController::fetchReport() {
    const boost::json::object request = body();
    const QString key = platform::json::compactJson(request);
    // The same question is already on its way.
    if (loading.get() && key == inFlight_)
        co_return;
    const QPointer<FinalAccountReportController> self(this);
    const QString title = info.title;
    // Set before `loading`, so a listener that reacts to `loading` by asking the same question
    // again already finds the matching key.
    inFlight_ = key;
    loading.set(true);
    auto sending = ControllerRequest::send(RequestScope(this, generation_),
                                           ApiCall::post(info.endpoint, request));
    const ApiResult result = co_await std::move(sending);
    // An overtaken answer leaves `loading` and inFlight_ alone because they belong to the newer
    // request. If "ab" is searched while "a" is running, the answer for "a" ends here and the one
    // for "ab" clears both.
    if (!self || result.ownerGone() || result.overtaken())
        co_return;
    if (result.failed()) {
        AppLogger::d(QStringLiteral("Error fetching ") + title + QStringLiteral(": ") +
                     result.failureLog());
    } else if (!result.isHttpOk()) {
        AppLogger::d(QStringLiteral("Failed to fetch report for ") + title + QStringLiteral(": ") +
                     QString::number(result.httpStatus()));
    } else {
        try {
            // Parsing may throw. It finishes before `report` is set, so a malformed answer leaves
            // the last report in place.
            report.set(FinalAccountReportEntity::fromJson(result.object()));
        } catch (const std::exception& error) {
            AppLogger::d(QStringLiteral("Error fetching ") + title + QStringLiteral(": ") +
                         QString::fromUtf8(error.what()));
        }
    }
    // Reached after success and failure alike, so the same question can be sent again.
    inFlight_.clear();
    loading.set(false);
}

// Completes at once, before any new answer, when the running request already asks the same
// question.
QCoro::Task<> FinalAccountReportController::refreshReport() {
    auto fetching = fetchReport();
    co_await std::move(fetching);
}

QCoro::Task<> FinalAccountReportController::forceRefreshOnOpen() {
    auto fetching = fetchReport();
    co_await std::move(fetching);
}

void FinalAccountReportController::startReload() {
    ControllerRequest::startLogged(
        fetchReport(), QStringLiteral("Error fetching ") + info.title + QStringLiteral(": "), this);
}

void FinalAccountReportController::onInit() {
    startReload();
}

// The group is reset and the filters are cleared before the one load starts, so its body carries
// none of the old values.
void FinalAccountReportController::clearFilters() {
    filters.clearAllQuietly();
    groupId.set(std::nullopt);
    startReload();
}

DateFilterBinding FinalAccountReportController::binding() {
    DateFilterBinding out = filters.binding();
    // Replaces only the clear action of the shared binding. The lambda holds `this`, so the
    // binding must not be used after the controller is gone.
    out.onClearDateFilter = [this] { clearFilters(); };
    return out;
}

// No report yet, an unknown key and a list missing from the answer all give an empty list, so
// callers cannot tell these cases apart.
QList<FinalAccountGroup> FinalAccountReportController::sideList(const QString& key) const {
    const std::optional<FinalAccountReportEntity>& answer = report.get();
    if (!answer)
        return {};
    std::optional<QList<FinalAccountGroup>> list;
    if (key == QLatin1String("liabilities"))
        list = answer->liabilities;
    else if (key == QLatin1String("assets"))
        list = answer->assets;
    else if (key == QLatin1String("debit"))
        list = answer->debit;
    else if (key == QLatin1String("credit"))
        list = answer->credit;
    return list.value_or(QList<FinalAccountGroup>{});
}

QList<FinalAccountGroup> FinalAccountReportController::rawLeftGroups() const {
    return sideList(info.leftList);
}

QList<FinalAccountGroup> FinalAccountReportController::rawRightGroups() const {
    return sideList(info.rightList);
}

QList<FinalAccountGroup> FinalAccountReportController::filteredLeftGroups() const {
    return filterGroups(rawLeftGroups());
}

QList<FinalAccountGroup> FinalAccountReportController::filteredRightGroups() const {
    return filterGroups(rawRightGroups());
}

QList<FinalAccountGroup> FinalAccountReportController::filteredGroups(Side side) const {
    return side == Side::Left ? filteredLeftGroups() : filteredRightGroups();
}

bool FinalAccountReportController::isSystemGroup(const QString& name) {
    static const QStringList words{QStringLiteral("gross profit"),  QStringLiteral("gross loss"),
                                   QStringLiteral("net profit"),    QStringLiteral("net loss"),
                                   QStringLiteral("opening stock"), QStringLiteral("closing stock"),
                                   QStringLiteral("difference")};
    const QString lower = name.toLower().trimmed();
    // Matches anywhere in the name: "Net Profit c/d" counts because it contains "net profit".
    for (const QString& word : words)
        if (lower.contains(word))
            return true;
    return false;
}

bool FinalAccountReportController::isZeroAmount(const std::optional<Json>& amount) {
    if (!amount || amount->is_null())
        return true;
    if (amount->is_int64())
        return amount->get_int64() == 0;
    if (amount->is_uint64())
        return amount->get_uint64() == 0;
    if (amount->is_double()) {
        const double value = amount->get_double();
        if (std::isnan(value) || std::isinf(value))
            return false;
        const std::optional<Money> money = Money::fromNumber(value);
        // A number that cannot be held as money counts as not zero, so its group stays visible.
        return money ? money->isZero() : false;
    }
    if (amount->is_string())
        return isZeroText(platform::json::toQString(amount->get_string()));
    // Booleans, arrays and objects count as zero.
    return true;
}

// Keeps or drops whole groups; a kept group still lists its zero accounts. A group of amount 0
// with accounts of 500 and -500 stays, since its accounts are looked at when name and amount have
// not decided.
QList<FinalAccountGroup>
FinalAccountReportController::filterGroups(const QList<FinalAccountGroup>& groups) const {
    if (showZeroBalance.get())
        return groups;
    QList<FinalAccountGroup> out;
    for (const FinalAccountGroup& group : groups) {
        bool keep =
            isSystemGroup(group.groupName.value_or(QString())) || !isZeroAmount(group.amount);
        if (!keep)
            for (const FinalAccountAccount& account :
                 group.accounts.value_or(QList<FinalAccountAccount>{}))
                if (!isZeroAmount(account.amount)) {
                    keep = true;
                    break;
                }
        if (keep)
            out.append(group);
    }
    return out;
}

QString FinalAccountReportController::tabLabel(Side side) const {
    const QString name = side == Side::Left ? info.leftTab : info.rightTab;
    return name + QStringLiteral(" (") + QString::number(filteredGroups(side).size()) +
           QLatin1Char(')');
}

// Gives "left_2_15" for the third left group with id 15, and the name in place of a missing, null
// or empty id. The position keeps groups of equal name apart, but a group that moves, for example
// when zero balances are shown, gets a new key and appears closed.
QString FinalAccountReportController::groupKey(Side side, int index,
                                               const FinalAccountGroup& group) {
    const QString id =
        group.groupId && !group.groupId->is_null() ? textOf(*group.groupId) : QString();
    return (side == Side::Left ? QStringLiteral("left") : QStringLiteral("right")) +
           QLatin1Char('_') + QString::number(index) + QLatin1Char('_') +
           (id.isEmpty() ? group.groupName.value_or(QString()) : id);
}

void FinalAccountReportController::toggleGroupExpanded(const QString& key) {
    QSet<QString> keys = expandedKeys.get();
    // remove returns false when the key was absent, which is the case where the group has to be
    // opened.
    if (!keys.remove(key))
        keys.insert(key);
    expandedKeys.set(keys);
}

// Replaces the whole set with the keys of the groups shown now on both sides, so keys left over
// from earlier lists disappear.
void FinalAccountReportController::expandAll() {
    QSet<QString> keys;
    for (Side side : {Side::Left, Side::Right}) {
        const QList<FinalAccountGroup> groups = filteredGroups(side);
        for (int i = 0; i < groups.size(); ++i)
            keys.insert(groupKey(side, i, groups.at(i)));
    }
    expandedKeys.set(keys);
}

void FinalAccountReportController::collapseAll() {
    expandedKeys.set(QSet<QString>{});
}

// 0 stands for no usable id: 12.0 gives 12 and " 42 " gives 42, while 12.5 and "A7" give 0.
qint64 FinalAccountReportController::accountIdOf(const std::optional<Json>& id) {
    if (!id || id->is_null())
        return 0;
    if (id->is_int64())
        return id->get_int64();
    if (id->is_uint64())
        return static_cast<qint64>(id->get_uint64());
    if (id->is_double()) {
        const double value = id->get_double();
        // The bound lies below the largest qint64, about 9.22e18, so the cast cannot overflow. NaN
        // fails the first comparison and infinity the second.
        return std::trunc(value) == value && std::abs(value) < 9.0e18 ? qint64(value) : 0;
    }
    if (id->is_string()) {
        bool ok = false;
        const qint64 value = platform::json::toQString(id->get_string()).trimmed().toLongLong(&ok);
        return ok ? value : 0;
    }
    return 0;
}

} // namespace corvane

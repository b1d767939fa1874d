#include "corvane/widget/controllers/version_check_helper.h"

#include "corvane/api/controller_request.h"
#include "platform/json/json.h"
#include "platform/services/app_info.h"
#include "platform/services/services.h"

#include <QStringList>

#include <initializer_list>
#include <string_view>

namespace corvane {

namespace {

// The first of the keys that is present and not null, read as a flag: a boolean as it is, a
// number when not 0, a text when "1" or "true" in any letter case.
bool flagOf(const boost::json::object& answer, std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) {
        const auto* value = platform::json::find(answer, key);
        if (!value || value->is_null())
            continue;
        if (value->is_bool())
            return value->as_bool();
        if (value->is_number())
            return value->to_number<double>() != 0.0;
        if (value->is_string()) {
            const QString text = platform::json::toQString(value->as_string()).toLower();
            return text == QLatin1String("1") || text == QLatin1String("true");
        }
        return false;
    }
    return false;
}

int partOf(const QStringList& parts, qsizetype index) {
    if (index >= parts.size())
        return 0;
    bool isNumber = false;
    const int value = parts.at(index).toInt(&isNumber);
    return isNumber ? value : 0;
}

} // namespace

bool VersionCheckHelper::isServerNewer(const QString& serverVersion, const QString& appVersion) {
    const QStringList server = serverVersion.split(QLatin1Char('.'));
    const QStringList app = appVersion.split(QLatin1Char('.'));
    const qsizetype length = std::max(server.size(), app.size());
    for (qsizetype i = 0; i < length; ++i) {
        const int ours = partOf(app, i);
        const int theirs = partOf(server, i);
        if (theirs != ours)
            return theirs > ours;
    }
    return false;
}

VersionCheckAnswer VersionCheckHelper::readAnswer(const boost::json::object& answer,
                                                  const QString& appVersion) {
    VersionCheckAnswer result;
    result.updateRequired = flagOf(answer, {"update_required", "update", "force_update"});
    const auto* success = platform::json::find(answer, "success");
    if (success && success->is_int64() && success->as_int64() == 2)
        result.updateRequired = true;
    for (const std::string_view key :
         {std::string_view("ios_version"), std::string_view("latest_version"),
          std::string_view("app_version")}) {
        const auto* value = platform::json::find(answer, key);
        if (value && value->is_string()) {
            result.latestVersion = platform::json::toQString(value->as_string());
            break;
        }
    }
    result.forceUpdate = flagOf(answer, {"force_update", "mandatory"});
    result.newerAvailable =
        !result.latestVersion.isEmpty() && isServerNewer(result.latestVersion, appVersion);
    return result;
}

QCoro::Task<> VersionCheckHelper::checkAndPromptUpdate() {
    // The check never disturbs the home: every failure ends it quietly.
    QString version;
    try {
        version = platform::services::Services::instance().appInfo().version();
    } catch (...) {
        co_return;
    }
    boost::json::object body;
    body["platform"] = kPlatform;
    body["version"] = platform::json::toJsonString(version);
    auto sending =
        ControllerRequest::post(nullptr, QStringLiteral("checkversion"), std::move(body));
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone() || !result.isHttpOk() || !result.hasObject())
        co_return;
    // Read for completeness; this release acts on none of it.
    (void)readAnswer(result.object(), version);
}

} // namespace corvane

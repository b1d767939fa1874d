#include "corvane/models/entity/final_account_report_entity.h"

#include "platform/json/model_builder.h"

#include <array>

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::Json;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

namespace {

// Flags: true or false kept; a number true when not 0; a text true for "true", "1" and "yes"
// (trimmed, any case); anything else false; null stays null.
std::optional<bool> parseBool(const Json& value) {
    if (value.is_null())
        return std::nullopt;
    if (value.is_bool())
        return value.get_bool();
    if (value.is_int64())
        return value.get_int64() != 0;
    if (value.is_uint64())
        return value.get_uint64() != 0;
    if (value.is_double())
        return value.get_double() != 0.0;
    if (!value.is_string())
        return false;
    const auto& text = value.get_string();
    const QString word = platform::json::toQString(platform::json::trimWhiteSpace(
                                                       std::string_view(text.data(), text.size())))
                             .toLower();
    return word == u"true" || word == u"1" || word == u"yes";
}

} // namespace

QString toString(FinalAccountReportType type) {
    switch (type) {
    case FinalAccountReportType::balanceSheet:
        return QStringLiteral("FinalAccountReportType.balanceSheet");
    case FinalAccountReportType::trading:
        return QStringLiteral("FinalAccountReportType.trading");
    case FinalAccountReportType::profitLoss:
        return QStringLiteral("FinalAccountReportType.profitLoss");
    }
    return {};
}

QString finalAccountReportEndpoint(FinalAccountReportType type) {
    switch (type) {
    case FinalAccountReportType::balanceSheet:
        return QStringLiteral("balance_sheet_report");
    case FinalAccountReportType::trading:
        return QStringLiteral("trading_report");
    case FinalAccountReportType::profitLoss:
        return QStringLiteral("profit_loss_report");
    }
    return {};
}

QString finalAccountReportTitle(FinalAccountReportType type) {
    switch (type) {
    case FinalAccountReportType::balanceSheet:
        return QStringLiteral("Balance Sheet");
    case FinalAccountReportType::trading:
        return QStringLiteral("Trading Report");
    case FinalAccountReportType::profitLoss:
        return QStringLiteral("Profit & Loss Report");
    }
    return {};
}

QString finalAccountLeftSideKey(FinalAccountReportType type) {
    return type == FinalAccountReportType::balanceSheet ? QStringLiteral("liabilities")
                                                        : QStringLiteral("debit");
}

QString finalAccountRightSideKey(FinalAccountReportType type) {
    return type == FinalAccountReportType::balanceSheet ? QStringLiteral("assets")
                                                        : QStringLiteral("credit");
}

const ModelSpec& FinalAccountAccount::modelSpec() {
    using M = FinalAccountAccount;
    static const ModelSpec spec =
        ModelBuilder<M>("FinalAccountAccount")
            .field(&M::accountId, {"account_id", "id"}, rules::rawValue)
            .field(&M::accountName, {"account_name", "name", "title"}, rules::anyAsText)
            .orDefault("")
            .field(&M::amount, "amount", rules::rawValue)
            .orDefault(0)
            .noToJson()
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE_READ_ONLY(FinalAccountAccount)

double FinalAccountAccount::doubleAmount() const {
    return FinalAccountGroup::parseAmountDouble(amount);
}

const ModelSpec& FinalAccountGroup::modelSpec() {
    using M = FinalAccountGroup;
    static const ModelSpec spec =
        ModelBuilder<M>("FinalAccountGroup")
            .records(&M::accounts, "accounts", rules::recordListIfListOrEmpty)
            .field(&M::groupId, {"group_id", "id"}, rules::rawValue)
            .field(&M::groupName, {"group_name", "name", "title"}, rules::anyAsText)
            .orDefault("")
            .field(&M::amount, "amount", rules::rawValue)
            .orDefault(0)
            .noToJson()
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE_READ_ONLY(FinalAccountGroup)

double FinalAccountGroup::parseAmountDouble(const std::optional<Json>& value) {
    if (!value)
        return 0.0;
    if (value->is_int64())
        return static_cast<double>(value->get_int64());
    if (value->is_uint64())
        return static_cast<double>(value->get_uint64());
    if (value->is_double())
        return value->get_double();
    if (!value->is_string())
        return 0.0;
    std::string text(value->get_string().data(), value->get_string().size());
    std::erase(text, ',');
    return platform::json::parseDecimalText(text, true).value_or(0.0);
}

double FinalAccountGroup::doubleAmount() const {
    return parseAmountDouble(amount);
}

const ModelSpec& FinalAccountReportEntity::modelSpec() {
    using M = FinalAccountReportEntity;
    static const ModelSpec spec =
        ModelBuilder<M>("FinalAccountReportEntity")
            .field(&M::status, "status", rules::numberOrTextToInteger)
            .field(&M::message, "message", rules::anyAsText)
            .field(&M::totalLiabilities, "total_liabilities", rules::rawValue)
            .field(&M::totalAssets, "total_assets", rules::rawValue)
            .field(&M::difference, "difference", rules::rawValue)
            .field(&M::differenceFound, "difference_found", parseBool)
            .field(&M::totalDebit, "total_debit", rules::rawValue)
            .field(&M::totalCredit, "total_credit", rules::rawValue)
            .field(&M::grossProfit, "gross_profit", rules::rawValue)
            .field(&M::grossLoss, "gross_loss", rules::rawValue)
            .field(&M::netProfit, "net_profit", rules::rawValue)
            .field(&M::netLoss, "net_loss", rules::rawValue)
            .records(&M::liabilities, "liabilities", rules::recordListIfListOrEmpty)
            .records(&M::assets, "assets", rules::recordListIfListOrEmpty)
            .records(&M::debit, "debit", rules::recordListIfListOrEmpty)
            .records(&M::credit, "credit", rules::recordListIfListOrEmpty)
            .noToJson()
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE_READ_ONLY(FinalAccountReportEntity)

bool isFinalAccountGroupShown(const FinalAccountGroup& group, bool showAll) {
    static const std::array<QString, 7> alwaysShown{
        QStringLiteral("gross profit"),  QStringLiteral("gross loss"),
        QStringLiteral("net profit"),    QStringLiteral("net loss"),
        QStringLiteral("opening stock"), QStringLiteral("closing stock"),
        QStringLiteral("difference")};
    if (showAll)
        return true;
    const QString name = group.groupName.value_or(QString()).toLower();
    for (const QString& marker : alwaysShown) {
        if (name.contains(marker))
            return true;
    }
    // A NaN amount compares unequal to 0 and so counts as shown.
    if (group.doubleAmount() != 0.0)
        return true;
    if (group.accounts) {
        for (const FinalAccountAccount& account : *group.accounts) {
            if (account.doubleAmount() != 0.0)
                return true;
        }
    }
    return false;
}

} // namespace corvane

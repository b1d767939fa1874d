#include "corvane/api/page_rules.h"

#include "platform/json/text_forms.h"

#include <QString>

#include <stdexcept>
#include <string>

namespace corvane {

PageHasMore PageRules::belowTotal(std::initializer_list<std::string_view> keys, TotalRule rule,
                                  qint64 missing) {
    return [names = std::vector<std::string_view>(keys), rule,
            missing](const platform::json::JsonObject& answer, int page, qsizetype) {
        qint64 total = missing;
        for (const std::string_view key : names) {
            const platform::json::Json* value = platform::json::find(answer, key);
            if (value == nullptr || value->is_null())
                continue;
            total = rule(*value).value_or(missing);
            break;
        }
        return page < total;
    };
}

PageHasMore PageRules::totalOrTenRows() {
    return [](const platform::json::JsonObject& answer, int page, qsizetype rows) {
        qint64 total = 1;
        for (const std::string_view key :
             {std::string_view("total_page"), std::string_view("total_pages"),
              std::string_view("totalPages")}) {
            const platform::json::Json* value = platform::json::find(answer, key);
            if (value == nullptr || value->is_null())
                continue;
            if (value->is_int64())
                total = value->as_int64();
            else if (value->is_uint64())
                total = static_cast<qint64>(value->as_uint64());
            else
                throw std::runtime_error(
                    QStringLiteral("\"%1\" is not an integer: %2")
                        .arg(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())),
                             platform::json::compactJson(*value))
                        .toStdString());
            break;
        }
        bool hasMore = page < total;
        if (!hasMore && total == 1 && rows > 0)
            hasMore = rows >= 10;
        return hasMore;
    };
}

PageHasMore PageRules::rowsBrought() {
    return [](const platform::json::JsonObject&, int, qsizetype rows) { return rows > 0; };
}

} // namespace corvane

// Routes and answers of "partner_list" and "branch_list", and readers of the requests, for the
// list screen and paging tests.
#pragma once

#include "platform/json/text_forms.h"

#include <QByteArray>
#include <QString>

#include <boost/json/object.hpp>

namespace listanswers {

inline const QString kPartnerRoute = QStringLiteral("/api/partner_list");
inline const QString kBranchRoute = QStringLiteral("/api/branch_list");

// The "page" of a list request, -1 when it has none.
inline qint64 pageOf(const boost::json::object& body) {
    const auto* value = body.if_contains("page");
    return value && value->is_int64() ? value->as_int64() : -1;
}

// The "search" of a list request as text, "<none>" when it has none.
inline QString searchOf(const boost::json::object& body) {
    const auto* value = body.if_contains("search");
    return value ? platform::json::anyAsText(*value) : QStringLiteral("<none>");
}

inline QByteArray partners(int from, int count) {
    QByteArray rows;
    for (int i = 0; i < count; ++i) {
        const int id = from + i;
        if (i > 0)
            rows += ',';
        rows += QStringLiteral(R"({"id":%1,"username":"Partner %1","countryCode":"+91",)"
                               R"("phoneno":"98%1","register_status":%2})")
                    .arg(id)
                    .arg(id % 2)
                    .toUtf8();
    }
    return R"({"status":1,"partners":[)" + rows + "]}";
}

inline QByteArray branches(int from, int count) {
    QByteArray rows;
    for (int i = 0; i < count; ++i) {
        const int id = from + i;
        if (i > 0)
            rows += ',';
        rows += QStringLiteral(R"({"id":%1,"business_name":"Branch %1","is_branch":"garage",)"
                               R"("category_name":"Car","business_city":"Pune",)"
                               R"("business_state":"MH","business_country":"India",)"
                               R"("business_phoneno":"99%1","business_countrycode":"+91"})")
                    .arg(id)
                    .toUtf8();
    }
    return R"({"status":1,"branchs":[)" + rows + "]}";
}

// A number as phone, a service without a name, a blank and a padded picture address, and only
// the location for the place.
inline const char* const kFullBranch =
    R"({"id":9,"business_name":"North","business_phoneno":98765,"is_branch":"shop",)"
    R"("category_name":"Bikes","business_service":[{"service_name":"Wash"},{},)"
    R"({"service_name":"Paint"}],"business_image":[{"image_url":"  "},)"
    R"({"image_url":" http://x/a.png "}],"business_location":"Baner"})";

inline const QByteArray kNoPartners = R"({"status":1,"partners":[]})";
inline const QByteArray kNoBranches = R"({"status":1,"branchs":[]})";

} // namespace listanswers

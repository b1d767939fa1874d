// Answers of "partner_list" and "branch_list" for the list screen tests.
#pragma once

#include <QByteArray>
#include <QString>

namespace listanswers {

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

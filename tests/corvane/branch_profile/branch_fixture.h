// Fixtures of the branch form tests: the master lists and branch records as the API double
// answers them, a form that passes every check, and files to upload. The records hold
// addresses with "//", so they live here rather than beside a test class.
#pragma once

#include "corvane/profile_controller/profile_fixture.h"

#include "corvane/models/entity/get_branch_list_branchs.h"
#include "corvane/utils/country_list.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/screen/profile/controllers/branch_profile_controller.h"
#include "platform/json/json.h"

#include <QFile>
#include <QTemporaryDir>

namespace branchtest {

using corvane::BranchProfileController;
using corvane::GetBranchListBranchs;

inline const QByteArray kCategories =
    R"json({"status":1,"data":[{"id":1,"name":"Services"},{"id":2,"name":"Retail"}]})json";
inline const QByteArray kSubCategories =
    R"json({"status":1,"data":[{"id":10,"name":"LAUNDRY"},{"id":11,"name":"TYRE SHOP"}]})json";
inline const QByteArray kServices =
    R"json({"status":1,"data":[{"id":100,"name":"Wash"},{"id":101,"name":"Iron"}]})json";

// A branch with every field: phone 1 of the Emirates, phone 2 of India, phone 3 without a
// country, two services by "service_id", the three KYC documents and a photo.
inline const QByteArray kFullBranch = R"json({
  "id":41,"main_branch_id":1,"business_name":"Ravi Motors North",
  "gst_number":"27ABCDE1234F1Z5","pan_number":"ABCDE1234F","light_bill_number":"LB77",
  "business_address":"12 MG Road","business_location":"MG Road, Pune, Maharashtra, India",
  "business_city":"Pune","business_state":"Maharashtra","business_country":"India",
  "business_latitude":"18.52","business_longitude":"73.85",
  "business_countrycode":"+971","business_phoneno":"501234567",
  "business_countrycode2":"+91","business_phoneno2":"9822001100",
  "business_countrycode3":"","business_phoneno3":"",
  "business_email":"north@ravi.example","website":"ravi.example","about_business":"Tyres",
  "category_id":1,"category_name":"Services","sub_category_id":10,"sub_category_name":"LAUNDRY",
  "partner":[{"id":77,"username":"Kiran Rao","countryCode":"+91","phoneno":"9811100077",
              "email":"kiran@ravi.example"}],
  "business_service":[{"id":5,"service_id":"100","service_name":"Wash"},
                      {"id":6,"service_id":"101","service_name":"Iron"}],
  "business_image":[{"id":1,"image_url":"https://f.example/up/gst-cert.pdf","status":"GST"},
                    {"id":2,"image_url":"https://f.example/up/pan.jpg","status":"pan"},
                    {"id":3,"image_url":"https://f.example/up/bill.png","status":"light_bill"},
                    {"id":4,"image_url":"https://f.example/up/card.jpg","status":"Card/Board"}]
})json";

// A second branch, without a website or GST number, a tyre shop managed by 78.
inline const QByteArray kSecondBranch = R"json({
  "id":42,"main_branch_id":1,"business_name":"Ravi Motors South",
  "business_location":"Baner, Pune","business_phoneno":"9822001199",
  "category_id":1,"category_name":"Services","sub_category_id":11,"sub_category_name":"TYRE SHOP",
  "partner":[{"id":78,"username":"Asha Nair","countryCode":"+91","phoneno":"9811100078",
              "email":"asha@ravi.example"}],
  "business_image":[{"id":9,"image_url":"https://f.example/up/south.jpg","status":"Card/Board"}]
})json";

inline GetBranchListBranchs branchOf(const QByteArray& json) {
    return GetBranchListBranchs::fromJson(platform::json::parseJsonObject(json.toStdString()));
}

inline QByteArray listOf(const QList<QByteArray>& branches) {
    QByteArray rows;
    for (const QByteArray& branch : branches)
        rows += (rows.isEmpty() ? "" : ",") + branch;
    return R"json({"status":1,"branchs":[)json" + rows + "]}";
}

// The master lists as a loaded laundry branch has them in the cache.
inline void answerMasterLists(hometest::ApiEnvironment& env) {
    env.answer(QStringLiteral("categorylist"), kCategories);
    env.answer(QStringLiteral("sub_categorylist"), kSubCategories);
    env.answer(QStringLiteral("register_servicelist"), kServices);
}

inline corvane::CategoryData category(qint64 id, const char* name) {
    corvane::CategoryData item;
    item.id = id;
    item.name = QString::fromUtf8(name);
    return item;
}

inline corvane::SubCategoryData subCategory(qint64 id, const char* name) {
    corvane::SubCategoryData item;
    item.id = id;
    item.name = QString::fromUtf8(name);
    return item;
}

inline corvane::SubCategoryServiceListData service(qint64 id, const char* name) {
    corvane::SubCategoryServiceListData item;
    item.id = id;
    item.name = QString::fromUtf8(name);
    return item;
}

// "Services" / "LAUNDRY" / "Wash" chosen, a name, an Indian phone and e-mail, a location, and
// the manager 77.
inline void fillValidForm(BranchProfileController& c) {
    auto& lists = *c.customListController;
    lists.businessCategoryList.assignAll({category(1, "Services"), category(2, "Retail")});
    lists.businessSubCategoryList.assignAll(
        {subCategory(10, "LAUNDRY"), subCategory(11, "TYRE SHOP")});
    lists.businessServiceList.assignAll({service(100, "Wash"), service(101, "Iron")});
    c.categorySelection.assignAll({true, false});
    c.subCategorySelection.assignAll({true, false});
    c.serviceSelection.assignAll({true, false});
    c.selectedServiceIds.assignAll({100});
    c.businessCategoryId = 1;
    c.businessSubCategoryId = 10;
    c.natureOfBusinessController.setText(QStringLiteral("Services"));
    c.coreBusinessController.setText(QStringLiteral("LAUNDRY"));
    c.serviceNameController.setText(QStringLiteral("Wash"));
    const std::optional<corvane::CountryInfo> india =
        corvane::CountryList::byIsoCode(QStringLiteral("IN"));
    for (auto* country :
         {&c.businessPhoneCountry, &c.businessPhone2Country, &c.businessPhone3Country})
        country->set(india);
    c.businessNameController.setText(QStringLiteral("Ravi Motors North"));
    c.businessPhoneController.setText(QStringLiteral("9822001100"));
    c.businessEmailController.setText(QStringLiteral("north@ravi.example"));
    c.businessLocationController.setText(QStringLiteral("Baner, Pune"));
    c.branchUserId.set(QStringLiteral("77"));
}

inline std::optional<corvane::BusinessImage> pickedPhoto(const QString& file) {
    corvane::BusinessImage image;
    image.file = file;
    return image;
}

inline std::optional<corvane::BusinessImage> storedPhoto(const QString& url) {
    corvane::BusinessImage image;
    image.imageUrl = url;
    return image;
}

// A small file named `name` in `dir`.
inline QString fileIn(const QTemporaryDir& dir, const QString& name) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("data") != 4)
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

} // namespace branchtest

// Fixtures of the business profile tests: the master lists as the API double answers them,
// a controller whose lists and pickers are filled as a loaded business would have them, and a
// wait that moves the fake clock while the event loop runs (the category load waits on it).
#pragma once

#include "corvane/profile_controller/profile_fixture.h"

#include "corvane/utils/country_list.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace bizprofiletest {

using corvane::ProfileDetailController;

inline const QByteArray kCategories =
    R"({"status":1,"data":[{"id":1,"name":"Services"},{"id":2,"name":"Retail"}]})";
inline const QByteArray kSubCategories =
    R"({"status":1,"data":[{"id":10,"name":"LAUNDRY"},{"id":11,"name":"TYRE SHOP"}]})";
inline const QByteArray kServicesOf10 =
    R"({"status":1,"data":[{"id":100,"name":"Wash"},{"id":101,"name":"Iron"}]})";
inline const QByteArray kServicesOf11 =
    R"({"status":1,"data":[{"id":200,"name":"Puncture"},{"id":201,"name":"Alignment"}]})";

// Runs the event loop and moves the fake clock 100 ms for every 20 ms of real time until
// `done` (at most 30 s of fake time).
inline bool settle(platform::async::FakeClock& clock, const std::function<bool()>& done) {
    return hometest::spinWithClock(clock, done, 300);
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

// The pickers of a laundry business: "Services" / "LAUNDRY" / "Wash" chosen.
inline void fillPickers(ProfileDetailController& c) {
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
}

// A form that passes every check: the pickers, a name, an Indian phone and e-mail, a location.
inline void fillValidForm(ProfileDetailController& c) {
    fillPickers(c);
    const std::optional<corvane::CountryInfo> india =
        corvane::CountryList::byIsoCode(QStringLiteral("IN"));
    c.businessPhoneCountry.set(india);
    c.businessPhone2Country.set(india);
    c.businessPhone3Country.set(india);
    c.businessNameController.setText(QStringLiteral("Ravi Laundry"));
    c.businessPhoneController.setText(QStringLiteral("9822001100"));
    c.businessEmailController.setText(QStringLiteral("shop@ravi.example"));
    c.businessLocationController.setText(QStringLiteral("Baner, Pune"));
}

// A photo entry of the section: picked here (a file) or stored (an address).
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

// A file of `bytes` bytes (sparse) in `dir`.
inline QString fileIn(const QTemporaryDir& dir, const QString& name, qint64 bytes = 16) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(bytes))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

} // namespace bizprofiletest

#include "job_card_test_support.h"
#include "support/test_paths.h"

#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_entity.h"
#include "corvane/models/entity/user_bank_detail.h"
#include "platform/json/model_type_error.h"
#include "platform/json/text_forms.h"

#include <QFile>
#include <QHash>
#include <QStringList>

#include <functional>
#include <stdexcept>

namespace jobcardtest {

namespace json = platform::json;

namespace {

using Data = corvane::GarageShopCustomerEmployeeReminderJobCardListData;

struct ModelOps {
    std::function<json::JsonObject(const json::JsonObject&)> write;
    std::function<QString(const json::JsonObject&)> print;
};

template <class M>
ModelOps opsFor() {
    return {[](const json::JsonObject& input) { return M::fromJson(input).toJson(); },
            [](const json::JsonObject& input) { return M::fromJson(input).toString(); }};
}

const QHash<QString, ModelOps>& models() {
    static const QHash<QString, ModelOps> table{
        {"answer", opsFor<corvane::GarageShopCustomerEmployeeReminderJobCardListEntity>()},
        {"jobCard", opsFor<Data>()},
        {"service",
         opsFor<corvane::GarageShopCustomerEmployeeReminderJobCardListDataJobsheetService>()},
        {"part",
         opsFor<corvane::GarageShopCustomerEmployeeReminderJobCardListDataJobsheetProduct>()},
        {"serviceCommission",
         opsFor<
             corvane::
                 GarageShopCustomerEmployeeReminderJobCardListDataJobsheetServiceEmployeeCommission>()},
        {"partCommission",
         opsFor<
             corvane::
                 GarageShopCustomerEmployeeReminderJobCardListDataJobsheetProductEmployeeCommission>()},
        {"complaint",
         opsFor<corvane::GarageShopCustomerEmployeeReminderJobCardListDataJobsheetComplaints>()},
        {"garment",
         opsFor<corvane::GarageShopCustomerEmployeeReminderJobCardListDataJobsheetGarment>()},
        {"advancePayment",
         opsFor<
             corvane::GarageShopCustomerEmployeeReminderJobCardListDataJobsheetAdvancePayments>()},
        {"receivedPayment",
         opsFor<
             corvane::GarageShopCustomerEmployeeReminderJobCardListDataJobsheetReceivedPayments>()},
        {"discountPayment",
         opsFor<
             corvane::GarageShopCustomerEmployeeReminderJobCardListDataJobsheetDiscountPayments>()},
        {"photo",
         opsFor<corvane::GarageShopCustomerEmployeeReminderJobCardListDataJobsheetImages>()},
        {"assignedEmployee",
         opsFor<corvane::GarageShopCustomerEmployeeReminderJobCardListDataAssigneemployee>()},
        {"expiry",
         opsFor<corvane::GarageShopCustomerEmployeeReminderJobCardListDataUpcomingExpiryStatus>()},
        {"customer",
         opsFor<corvane::GarageShopCustomerEmployeeReminderJobCardListDataShopcustomer>()},
        {"customerPicture",
         opsFor<
             corvane::GarageShopCustomerEmployeeReminderJobCardListDataShopcustomerUserImages>()},
        {"business",
         opsFor<corvane::GarageShopCustomerEmployeeReminderJobCardListDataProfileInfo>()},
        {"businessPicture",
         opsFor<corvane::GarageShopCustomerEmployeeReminderJobCardListDataProfileInfoImages>()},
        {"partner",
         opsFor<corvane::GarageShopCustomerEmployeeReminderJobCardListDataProfileInfoPartners>()},
        {"vehicle",
         opsFor<corvane::GarageShopCustomerEmployeeReminderJobCardListDataVehicleInfo>()},
        {"shopProduct",
         opsFor<corvane::GarageShopCustomerEmployeeReminderJobCardListDataShopproduct>()},
        {"productImage",
         opsFor<
             corvane::GarageShopCustomerEmployeeReminderJobCardListDataShopproductProductImage>()},
        {"productSpecification",
         opsFor<
             corvane::
                 GarageShopCustomerEmployeeReminderJobCardListDataShopproductProductSpecification>()},
        {"bankRow", opsFor<corvane::UserBankDetail>()},
    };
    return table;
}

const ModelOps& opsNamed(const QString& model) {
    const auto found = models().constFind(model);
    if (found == models().constEnd())
        throw std::invalid_argument("no model named " + model.toStdString());
    return *found;
}

QString kindText(const json::Json& value) {
    return QString::fromLatin1(json::kindName(json::kindOf(value))) + QStringLiteral(" ") +
           text(value);
}

} // namespace

json::JsonObject object(const QString& text) {
    return json::parseJsonObject(text.toUtf8());
}

json::Json value(const QString& text) {
    return json::parseJson(text.toUtf8());
}

QString text(const json::Json& value) {
    return json::compactJson(value);
}

json::JsonObject readAndWrite(const QString& model, const json::JsonObject& input) {
    return opsNamed(model).write(input);
}

QString readAndPrint(const QString& model, const json::JsonObject& input) {
    return opsNamed(model).print(input);
}

QString writtenValue(const QString& model, const QString& input, const QString& key) {
    const json::JsonObject written = readAndWrite(model, object(input));
    const json::Json* found = json::find(written, key.toStdString());
    return found ? text(*found) : QStringLiteral("<absent>");
}

QString failurePath(const QString& model, const QString& input) {
    const json::JsonObject parsed = object(input);
    try {
        (void)readAndWrite(model, parsed);
    } catch (const json::ModelTypeError& error) {
        return error.path();
    }
    return QStringLiteral("<read>");
}

QString firstDifference(const json::Json& expected, const json::Json& actual, const QString& path) {
    const QString where = path.isEmpty() ? QStringLiteral("(root)") : path;
    if (json::kindOf(expected) != json::kindOf(actual))
        return where + QStringLiteral(": expected ") + kindText(expected) +
               QStringLiteral(", got ") + kindText(actual);
    if (expected.is_object()) {
        const json::JsonObject& e = expected.get_object();
        const json::JsonObject& a = actual.get_object();
        auto ei = e.begin();
        auto ai = a.begin();
        for (; ei != e.end() && ai != a.end(); ++ei, ++ai) {
            const QString ek = json::toQString(std::string_view(ei->key()));
            const QString ak = json::toQString(std::string_view(ai->key()));
            if (ek != ak)
                return where + QStringLiteral(": expected key \"") + ek +
                       QStringLiteral("\", got key \"") + ak + QStringLiteral("\"");
            const QString inner = firstDifference(
                ei->value(), ai->value(), path.isEmpty() ? ek : path + QStringLiteral(".") + ek);
            if (!inner.isEmpty())
                return inner;
        }
        if (ei != e.end())
            return where + QStringLiteral(": missing key \"") +
                   json::toQString(std::string_view(ei->key())) + QStringLiteral("\"");
        if (ai != a.end())
            return where + QStringLiteral(": unexpected key \"") +
                   json::toQString(std::string_view(ai->key())) + QStringLiteral("\"");
        return {};
    }
    if (expected.is_array()) {
        const json::JsonArray& e = expected.get_array();
        const json::JsonArray& a = actual.get_array();
        if (e.size() != a.size())
            return where +
                   QStringLiteral(": expected %1 elements, got %2").arg(e.size()).arg(a.size());
        for (std::size_t i = 0; i < e.size(); ++i) {
            const QString inner = firstDifference(e[i], a[i], path + QStringLiteral("[%1]").arg(i));
            if (!inner.isEmpty())
                return inner;
        }
        return {};
    }
    if (text(expected) != text(actual))
        return where + QStringLiteral(": expected ") + kindText(expected) +
               QStringLiteral(", got ") + kindText(actual);
    return {};
}

QByteArray dataFile(const QString& name) {
    QFile file(testsupport::testDataDir() + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot open test data " + name.toStdString());
    return file.readAll();
}

} // namespace jobcardtest

#include "corvane/whatsapp_connect/models/whatsapp_web_status_entity.h"

#include "platform/json/model_type_error.h"

#include <boost/json/object.hpp>

#include <exception>

namespace corvane {

namespace {

using platform::json::Json;
using platform::json::ModelTypeError;

std::string_view kindName(const Json& value) {
    switch (value.kind()) {
    case boost::json::kind::bool_:
        return "a flag";
    case boost::json::kind::int64:
    case boost::json::kind::uint64:
        return "an integer";
    case boost::json::kind::double_:
        return "a decimal";
    case boost::json::kind::string:
        return "text";
    case boost::json::kind::array:
        return "a list";
    case boost::json::kind::object:
        return "an object";
    case boost::json::kind::null:
        return "null";
    }
    return "another kind";
}

// The text under `key`; none when absent or null; another kind throws.
std::optional<QString> textAt(const boost::json::object& object, std::string_view key) {
    const Json* value = object.if_contains(key);
    if (!value || value->is_null())
        return std::nullopt;
    if (!value->is_string()) {
        ModelTypeError error("text", kindName(*value));
        error.prependKey(key);
        throw error;
    }
    const auto& text = value->get_string();
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

bool isOne(const Json& value) {
    if (value.is_int64())
        return value.get_int64() == 1;
    if (value.is_uint64())
        return value.get_uint64() == 1;
    return value.is_double() && value.get_double() == 1.0;
}

} // namespace

WhatsappWebStatusEntity WhatsappWebStatusEntity::fromJson(const Json& answer) {
    if (!answer.is_object())
        throw ModelTypeError("an object", kindName(answer));
    const boost::json::object& object = answer.get_object();
    WhatsappWebStatusEntity entity;
    const Json* status = object.if_contains("status");
    if (status && (status->is_int64() || status->is_uint64())) {
        entity.status = status->is_int64() ? int(status->get_int64()) : int(status->get_uint64());
        entity.connectionStatus = textAt(object, "connection_status").value_or(kError);
    } else {
        entity.status = 1;
        entity.connectionStatus = status && status->is_string()
                                      ? QString::fromUtf8(status->get_string().data(),
                                                          qsizetype(status->get_string().size()))
                                      : kError;
    }
    if (const Json* ready = object.if_contains("ready"); ready && !ready->is_null()) {
        if (!ready->is_bool()) {
            ModelTypeError error("a flag", kindName(*ready));
            error.prependKey("ready");
            throw error;
        }
        entity.ready = ready->get_bool();
    }
    entity.qrCode = textAt(object, "qr_code");
    if (!entity.qrCode)
        entity.qrCode = textAt(object, "qrCode");
    entity.message = textAt(object, "message");
    return entity;
}

WhatsappWebStatusEntity WhatsappWebStatusEntity::disconnected() {
    WhatsappWebStatusEntity entity;
    entity.status = 0;
    entity.connectionStatus = kDisconnected;
    return entity;
}

WhatsappWebStatusEntity WhatsappWebStatusEntity::withQrCode(std::optional<QString> qr) const {
    WhatsappWebStatusEntity copy = *this;
    copy.qrCode = std::move(qr);
    return copy;
}

bool statusIsOneOrText(const Json& answer) {
    if (!answer.is_object())
        return false;
    const Json* status = answer.get_object().if_contains("status");
    return status && (isOne(*status) || status->is_string());
}

bool answerSaysQrReady(const Json& answer) {
    if (!answer.is_object())
        return false;
    const auto& object = answer.get_object();
    for (const std::string_view key :
         {std::string_view("status"), std::string_view("connection_status")})
        if (const Json* value = object.if_contains(key);
            value && value->is_string() && value->get_string() == "QR_READY")
            return true;
    return false;
}

bool connectControllerSaysConnected(int httpStatus, const Json& answer) {
    if (httpStatus != 200 || !statusIsOneOrText(answer))
        return false;
    try {
        return WhatsappWebStatusEntity::fromJson(answer).isConnected();
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace corvane

// Reading the JSON bodies the sign-in screens send to the loopback API double.
#pragma once

#include <QString>

#include <boost/json/value.hpp>

#include <string>

namespace signintest {

// The member key of an object body; null when the body is no object or has no such member.
inline const boost::json::value* valueOf(const boost::json::value& body, const char* key) {
    return body.is_object() ? body.as_object().if_contains(key) : nullptr;
}

// The string member key of an object body; empty when it is absent or no string.
inline QString textOf(const boost::json::value& body, const char* key) {
    const boost::json::value* value = valueOf(body, key);
    return value != nullptr && value->is_string()
               ? QString::fromStdString(std::string(value->as_string()))
               : QString();
}

} // namespace signintest

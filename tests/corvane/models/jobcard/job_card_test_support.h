// Helpers of the job card model tests: parse a JSON text, read it with one model class by name
// and write it back, and compare JSON trees kind by kind and key order included.
#pragma once

#include "platform/json/json.h"

#include <QByteArray>
#include <QString>

namespace jobcardtest {

// The JSON object of `text`; fails the test program loudly when the text is no object.
[[nodiscard]] platform::json::JsonObject object(const QString& text);
// The JSON value of `text`.
[[nodiscard]] platform::json::Json value(const QString& text);
// Compact JSON text of a value (decimals as 150.0, keys in order).
[[nodiscard]] QString text(const platform::json::Json& value);

// Reads `input` with the model class named `model` and returns its toJson(). Names: answer,
// jobCard, service, part, serviceCommission, partCommission, complaint, garment,
// advancePayment, receivedPayment, discountPayment, photo, assignedEmployee, expiry,
// customer, customerPicture, business, businessPicture, partner, vehicle, shopProduct,
// productImage, productSpecification, bankRow.
[[nodiscard]] platform::json::JsonObject readAndWrite(const QString& model,
                                                      const platform::json::JsonObject& input);
// The toString() of the model read from `input`.
[[nodiscard]] QString readAndPrint(const QString& model, const platform::json::JsonObject& input);

// The compact JSON text written under `key` by the model read from `input`, or "<absent>"
// when toJson() has no such key.
[[nodiscard]] QString writtenValue(const QString& model, const QString& input, const QString& key);
// The key path of the ModelTypeError that reading `input` with the model throws, or
// "<read>" when the read succeeds.
[[nodiscard]] QString failurePath(const QString& model, const QString& input);

// The key path and values of the first difference between two JSON trees, comparing kinds
// (12 is not 12.0), values and the order of object keys; empty when they are the same.
[[nodiscard]] QString firstDifference(const platform::json::Json& expected,
                                      const platform::json::Json& actual,
                                      const QString& path = QString());

// The text of a test data file beside the tests.
[[nodiscard]] QByteArray dataFile(const QString& name);

} // namespace jobcardtest

// How a screen gives its phone field a country: India by default, the picker on a tap of the
// prefix, or the country of a stored calling code.
#pragma once

#include "corvane/utils/country_list.h"
#include "platform/state/rx.h"

#include <QSize>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

namespace corvane {

class CountryInitializer final {
public:
    using CountryRx = platform::state::Rx<std::optional<CountryInfo>>;

    // Sets `country` to India ("IN"), or to none when the catalogue has no such country, and
    // logs which.
    void initCountry(CountryRx& country);
    // Opens the picker; a picked country goes into `country` (while `context` still exists),
    // a closed sheet changes nothing.
    QCoro::Task<> showCountryPicker(QWidget* context, CountryRx& country, QSize screenSize);
    // The first catalogue country whose calling code is `callingCode` ("91" or "+91"); an
    // empty code, no match or a failure leaves `country` as it is.
    void setCountryByCallingCode(CountryRx& country, const QString& callingCode);
};

} // namespace corvane

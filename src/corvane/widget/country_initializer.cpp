/*
 * Fills a screen's reactive country value in three ways, each ending in a set() on the value the
 * caller passes in. The default and the calling-code lookup read the catalogue directly and let no
 * exception out, while the picker suspends until its sheet closes.
 */
#include "corvane/widget/country_initializer.h"

#include "corvane/core/app_logger.h"
#include "corvane/widget/country_picker_sheet.h"

#include <QPointer>
#include <QWidget>

#include <exception>

namespace corvane {

void CountryInitializer::initCountry(CountryRx& country) {
    std::optional<CountryInfo> india;
    try {
        india = CountryList::byIsoCode(QStringLiteral("IN"));
    } catch (...) {
        india.reset();
    }
    country.set(india);
    if (india) {
        AppLogger::d(QStringLiteral("Country initialized: ") + india->name);
        AppLogger::d(QStringLiteral("Country calling code: ") + india->callingCode);
    } else {
        AppLogger::d(QStringLiteral("Country is null"));
    }
}

QCoro::Task<> CountryInitializer::showCountryPicker(QWidget* context, CountryRx& country,
                                                    QSize screenSize) {
    // The screen may go away while the sheet is open. The guard follows only the widget, so
    // `country` must live at least as long as `context`.
    const QPointer<QWidget> guard(context);
    CountryRx* target = &country;
    const std::optional<CountryInfo> picked = co_await showCustomCountryPicker(context, screenSize);
    if (picked && guard)
        target->set(picked);
}

void CountryInitializer::setCountryByCallingCode(CountryRx& country, const QString& callingCode) {
    if (callingCode.isEmpty())
        return;
    QString code = callingCode;
    if (code.startsWith(QLatin1Char('+')))
        code.remove(0, 1);
    try {
        for (const CountryInfo& c : CountryList::all()) {
            // With the plus cut off, "+91" and "91" both match a catalogue entry written either
            // way. Where countries share a code, such as 1, the first in catalogue order wins.
            if (c.callingCode == code || c.callingCode == QStringLiteral("+") + code) {
                country.set(c);
                return;
            }
        }
    } catch (const std::exception& e) {
        AppLogger::e(QStringLiteral("Error setting country by calling code: ") +
                     QString::fromUtf8(e.what()));
    } catch (...) {
        AppLogger::e(QStringLiteral("Error setting country by calling code: unknown error"));
    }
}

} // namespace corvane

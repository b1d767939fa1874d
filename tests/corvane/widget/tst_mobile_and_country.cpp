/*
 * Drives the mobile number field, the country picker sheet and the country initializer as a user
 * or a form would, through keys, clicks, the clipboard and observables. The field tests hand it a
 * text controller and an observable country, then check that the digits reach the controller while
 * the calling code stays in the prefix. The picker and initializer tests read their countries from
 * a catalogue whose loader is global and can be swapped. That loader and the global submit flag
 * outlive a single test, so both are reset around each one.
 */
#include "support/test_registry.h"

#include "corvane/utils/form_validation_ux.h"
#include "corvane/utils/mobile_validator.h"
#include "corvane/widget/border_mobile_text_field.h"
#include "corvane/widget/country_initializer.h"
#include "corvane/widget/country_picker_sheet.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/text_editing_controller.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <stdexcept>

using corvane::BorderMobileTextField;
using corvane::CountryInfo;
using corvane::CountryList;

namespace {
std::optional<CountryInfo> iso(const QString& code) {
    return CountryList::byIsoCode(code);
}
} // namespace

class BorderMobileTextFieldTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before every test function. The submit flag is shared by the whole
    // process, and errorLatchAndValidLook sets it to true without taking it back, so a later test
    // would otherwise start with it on.
    void init() { corvane::FormValidationUX::submitAttempted().set(false); }

    void pasteKeepsDigitsCutToMaxLength() {
        corvane::TextEditingController controller;
        BorderMobileTextField::CountryRx country(iso(QStringLiteral("IN")));
        BorderMobileTextField field(&controller, &country);
        QString changed;
        field.setOnChanged([&](const QString& t) { changed = t; });
        // The limit comes from the country, 10 digits for India, and is not picked up by the field
        // itself in this test: it is passed in by hand.
        field.setMaxLength(corvane::MobileValidator::getMaxLength(country.get()));
        field.show();
        // Focus and key events depend on an active window, which a test run does not reliably get
        // from the window system, so it is set explicitly before focus is asked for.
        QApplication::setActiveWindow(&field);
        field.requestFocus();
        QApplication::clipboard()->setText(QStringLiteral("+91 98765-43210"));
        QTest::keyClick(field.editor(), Qt::Key_V, Qt::ControlModifier);
        // Digits first ("919876543210"), then the 10-digit limit.
        QCOMPARE(controller.text(), QStringLiteral("9198765432"));
        QCOMPARE(changed, controller.text());
        // The field is full, so another digit changes nothing: the existing text wins over the new
        // key.
        QTest::keyClick(field.editor(), '7');
        QCOMPARE(controller.text(), QStringLiteral("9198765432"));
        controller.clear();
        QTest::keyClicks(field.editor(), QStringLiteral("98a7-6"));
        QCOMPARE(controller.text(), QStringLiteral("9876"));
    }

    // Starts with an observable that holds no country, which must show an empty prefix. Setting
    // one later updates the prefix straight away, without an event loop turn, and leaves the typed
    // number alone.
    void prefixFollowsTheCountryObservable() {
        corvane::TextEditingController controller;
        BorderMobileTextField::CountryRx country;
        BorderMobileTextField field(&controller, &country);
        QCOMPARE(field.shownCallingCode(), QString());
        country.set(iso(QStringLiteral("GB")));
        QCOMPARE(field.shownCallingCode(), QStringLiteral("+44"));
        QCOMPARE(controller.text(), QString());
    }

    // The field compares the observables by the country they hold and not by address. "same" is
    // another object with an equal value, so the field goes on listening to "first"; only the
    // different country makes it switch. Code that passes an equal observable must therefore not
    // expect later changes to it to show. The listener counts also prove that the old subscription
    // is released on a switch.
    void anEqualObservableKeepsTheOldSubscription() {
        corvane::TextEditingController controller;
        BorderMobileTextField::CountryRx first(iso(QStringLiteral("IN")));
        BorderMobileTextField::CountryRx same(iso(QStringLiteral("IN")));
        BorderMobileTextField::CountryRx other(iso(QStringLiteral("US")));
        BorderMobileTextField field(&controller, &first);
        field.setSelectedCountry(&same);
        QCOMPARE(first.listenerCount(), 1);
        QCOMPARE(same.listenerCount(), 0);
        field.setSelectedCountry(&other);
        QCOMPARE(first.listenerCount(), 0);
        QCOMPARE(other.listenerCount(), 1);
    }

    void prefixTapIsIgnoredWhenReadOnlyOrDisabled() {
        corvane::TextEditingController controller;
        BorderMobileTextField::CountryRx country;
        BorderMobileTextField field(&controller, &country);
        int taps = 0;
        field.setOnCountryTap([&](QWidget*, BorderMobileTextField::CountryRx& rx, QSize) {
            // Compares addresses: the callback must receive the caller's own observable and not a
            // copy, since a picker would write its choice into it. A failure here leaves the
            // lambda before the count goes up.
            QCOMPARE(&rx, &country);
            ++taps;
        });
        field.tapCountryPrefix();
        QCOMPARE(taps, 1);
        field.setReadOnly(true);
        field.tapCountryPrefix();
        // Read-only is taken back before the field is disabled, so that the second tap tests the
        // disabled state alone.
        field.setReadOnly(false);
        field.setFieldDisabled(true);
        field.tapCountryPrefix();
        QCOMPARE(taps, 1);
    }

    void errorLatchAndValidLook() {
        corvane::TextEditingController controller;
        BorderMobileTextField::CountryRx country(iso(QStringLiteral("IN")));
        BorderMobileTextField field(&controller, &country);
        field.show();
        QApplication::setActiveWindow(&field);
        field.setHasError(true);
        field.setShowValidState(true);
        QVERIFY(field.errorLook()); // the error flag wins over the valid flag
        field.setShowValidState(false);
        // The order matters: the submit flag goes up while the error is still set, and only then
        // is the error cleared. The red look stays because it is latched, and typing in the
        // focused field is what releases it below.
        corvane::FormValidationUX::submitAttempted().set(true);
        field.setHasError(false);
        QVERIFY(field.errorLook());
        QCOMPARE(field.fillColor(), QColor(0xFE, 0xF2, 0xF2));
        field.requestFocus();
        QTest::keyClick(field.editor(), '9');
        QVERIFY(!field.errorLook());
        field.setShowValidState(true);
        QVERIFY(field.validLook()); // typed while focused
        QCOMPARE(field.stateColor(), QColor(0x10, 0xB9, 0x81));
    }
};

class CountryPickerTest : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test, also after a failed one. The loader is global, and the tests that
    // replace it would otherwise leave their empty or one-country catalogue to the tests that look
    // for real countries.
    void cleanup() { CountryList::setLoader({}); }

    void startsWithPopularThenAllCountriesInNameOrder() {
        corvane::CustomCountryPickerSheet sheet(QSize(800, 600));
        QVERIFY(!sheet.isLoading());
        QCOMPARE(sheet.sectionTitles(),
                 (QStringList{QStringLiteral("POPULAR"), QStringLiteral("ALL COUNTRIES")}));
        QCOMPARE(sheet.popularCountries().size(), 3);
        QCOMPARE(sheet.popularCountries().at(0).isoCode, QStringLiteral("IN"));
        QCOMPARE(sheet.popularCountries().at(1).isoCode, QStringLiteral("US"));
        QCOMPARE(sheet.popularCountries().at(2).isoCode, QStringLiteral("GB"));
        const auto& all = sheet.allCountries();
        // The order is by character code and not by locale, so a name starting with "Å" (0xC5)
        // comes after those starting with "Z" (0x5A). Equal names are allowed.
        for (int i = 1; i < all.size(); ++i)
            QVERIFY(QString::compare(all.at(i - 1).name, all.at(i).name, Qt::CaseSensitive) <= 0);
        // The height is derived from the size passed in: 480 is four fifths of 600.
        QCOMPARE(sheet.height(), 480);
    }

    void searchByNameOrCallingCode() {
        corvane::CustomCountryPickerSheet sheet(QSize(800, 600));
        // Setting the text filters at once, with no delay to wait for. Lower-case "ind" has to
        // find "India", so case is ignored, and the two usual sections give way to a single one.
        sheet.searchBox()->setText(QStringLiteral("ind"));
        QCOMPARE(sheet.sectionTitles(), QStringList{QStringLiteral("SEARCH RESULTS")});
        QStringList names;
        for (const CountryInfo& c : sheet.filteredCountries())
            names.append(c.name);
        QVERIFY(names.contains(QStringLiteral("India")));
        QVERIFY(names.contains(QStringLiteral("Indonesia")));
        sheet.searchBox()->setText(QStringLiteral("44"));
        QVERIFY(!sheet.filteredCountries().isEmpty());
        for (const CountryInfo& c : sheet.filteredCountries())
            QVERIFY(c.callingCode.contains(QStringLiteral("44")));
        sheet.searchBox()->setText(QStringLiteral("zzzz"));
        QVERIFY(sheet.filteredCountries().isEmpty());
        QVERIFY(sheet.findChild<QWidget*>(QStringLiteral("countryEmpty")));
        sheet.searchBox()->clear();
        QCOMPARE(sheet.sectionTitles().first(), QStringLiteral("POPULAR"));
    }

    void unreadableCatalogueShowsNoCountries() {
        // The return type is spelled out because a lambda that only throws would be deduced as
        // returning void and would not fit the loader. The exception must be handled inside the
        // sheet: it ends up loaded but empty, with the same placeholder as a search without hits.
        CountryList::setLoader([]() -> QList<CountryInfo> { throw std::runtime_error("x"); });
        corvane::CustomCountryPickerSheet sheet(QSize(800, 600));
        QVERIFY(!sheet.isLoading());
        QVERIFY(sheet.allCountries().isEmpty());
        QVERIFY(sheet.findChild<QWidget*>(QStringLiteral("countryEmpty")));
    }

    void clickingARowPicksIt() {
        corvane::CustomCountryPickerSheet sheet(QSize(800, 600));
        sheet.resize(400, 480);
        sheet.show();
        QApplication::setActiveWindow(&sheet);
        std::optional<CountryInfo> picked;
        connect(&sheet, &corvane::CustomCountryPickerSheet::picked, this,
                [&](const CountryInfo& c) { picked = c; });
        // Rows are found by object name, made of a prefix and the ISO code. GB is one of the
        // popular countries at the top, so its row exists without scrolling.
        auto* row = sheet.findChild<QWidget*>(QStringLiteral("countryRow_GB"));
        QVERIFY(row);
        QTest::mouseClick(row, Qt::LeftButton);
        QVERIFY(picked);
        QCOMPARE(picked->isoCode, QStringLiteral("GB"));
    }

    // Some 250 rows: only those near the view have widgets, and the last country, scrolled
    // to, is there and picks.
    void theListBuildsOnlyTheRowsNearTheView() {
        corvane::CustomCountryPickerSheet sheet(QSize(800, 600));
        sheet.resize(400, 480);
        sheet.show();
        auto* list = sheet.findChild<corvane::PagedListView*>(QStringLiteral("countryList"));
        QVERIFY(list);
        // The 2 stands for the section titles, which are rows too: 3 popular and 240 other
        // countries would make 245 rows.
        const int rows = int(sheet.popularCountries().size() + sheet.allCountries().size()) + 2;
        QCOMPARE(list->rowCount(), rows);
        QVERIFY2(list->builtCardCount() < 60, qPrintable(QString::number(list->builtCardCount())));
        QScrollBar* bar = list->verticalScrollBar();
        // The maximum is read again on each pass because laying out rows can change it, so a
        // single jump might stop short of the end. The limit of 200 passes keeps a list that does
        // not settle from hanging the test.
        for (int i = 0; i < 200 && bar->value() < bar->maximum(); ++i) {
            bar->setValue(bar->maximum());
            list->layoutNow();
        }
        QVERIFY(list->builtCardCount() < 60);
        const CountryInfo last = sheet.allCountries().last();
        auto* row = sheet.findChild<QWidget*>(QStringLiteral("countryRow_") + last.isoCode);
        QVERIFY(row);
        std::optional<CountryInfo> picked;
        connect(&sheet, &corvane::CustomCountryPickerSheet::picked, this,
                [&](const CountryInfo& c) { picked = c; });
        QTest::mouseClick(row, Qt::LeftButton);
        QVERIFY(picked);
        QCOMPARE(picked->isoCode, last.isoCode);
    }

    void initializerSetsIndiaAndCallingCodes() {
        corvane::CountryInitializer initializer;
        corvane::CountryInitializer::CountryRx country;
        initializer.initCountry(country);
        QVERIFY(country.get());
        QCOMPARE(country.get()->isoCode, QStringLiteral("IN"));
        initializer.setCountryByCallingCode(country, QStringLiteral("+44"));
        QCOMPARE(country.get()->isoCode, QStringLiteral("GB"));
        initializer.setCountryByCallingCode(country, QStringLiteral("91"));
        QCOMPARE(country.get()->isoCode, QStringLiteral("IN"));
        // An empty code and, below, an unknown one leave the current country in place instead of
        // clearing it.
        initializer.setCountryByCallingCode(country, QString());
        QCOMPARE(country.get()->isoCode, QStringLiteral("IN"));
        initializer.setCountryByCallingCode(country, QStringLiteral("+99999"));
        QCOMPARE(country.get()->isoCode, QStringLiteral("IN"));
        // A catalogue that writes calling codes without "+".
        CountryList::setLoader([] {
            return QList<CountryInfo>{
                {QStringLiteral("Testland"), QStringLiteral("TL"), QStringLiteral("670"), {}}};
        });
        // The plus sign is ignored on either side: "+670" finds "670" here, just as "91" found
        // India above.
        initializer.setCountryByCallingCode(country, QStringLiteral("+670"));
        QCOMPARE(country.get()->isoCode, QStringLiteral("TL"));
        initializer.initCountry(country);
        // The replaced catalogue has no India, so setting the initial country empties the
        // observable and does not keep Testland.
        QVERIFY(!country.get());
    }
};

VELKORA_TEST(BorderMobileTextFieldTest)
VELKORA_TEST(CountryPickerTest)
#include "tst_mobile_and_country.moc"

// The country picker: a bottom sheet 80 % of the window high with a search box, "POPULAR"
// (India, United States, United Kingdom) while the search is empty, then "ALL COUNTRIES" in
// name order or "SEARCH RESULTS" (name contains the text, any case, or calling code contains
// it as typed). A click on a country closes the sheet with it.
#pragma once

#include "corvane/utils/country_list.h"

#include <QList>
#include <QSize>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class QLineEdit;

namespace corvane {

class PagedListView;

class CustomCountryPickerSheet final : public QWidget {
    Q_OBJECT
public:
    explicit CustomCountryPickerSheet(QSize screenSize, QWidget* parent = nullptr);

    [[nodiscard]] const QList<CountryInfo>& allCountries() const { return allCountries_; }
    [[nodiscard]] const QList<CountryInfo>& filteredCountries() const { return filteredCountries_; }
    [[nodiscard]] const QList<CountryInfo>& popularCountries() const { return popularCountries_; }
    [[nodiscard]] bool isLoading() const { return loading_; }
    [[nodiscard]] QLineEdit* searchBox() const { return search_; }
    // The section headers now shown, in order.
    [[nodiscard]] QStringList sectionTitles() const;

    void filterCountries(const QString& text);

    // Name order of the list: by character codes, case-sensitive.
    [[nodiscard]] static QList<CountryInfo> sortedByName(QList<CountryInfo> countries);
    // IN, US, GB of `countries`, in that order.
    [[nodiscard]] static QList<CountryInfo> popular(const QList<CountryInfo>& countries);

signals:
    // A country row was clicked.
    void picked(const corvane::CountryInfo& country);
    // The close button was pressed.
    void closeRequested();

private:
    void loadCountries();
    void rebuildList();

    QSize screenSize_;
    QList<CountryInfo> allCountries_;
    QList<CountryInfo> filteredCountries_;
    QList<CountryInfo> popularCountries_;
    bool loading_ = true;
    QLineEdit* search_ = nullptr;
    // The list's rows: a section title, or a country.
    struct Entry {
        QString section;
        std::optional<CountryInfo> country;
    };
    QList<Entry> entries_;
    PagedListView* list_ = nullptr;
};

// Opens the picker sheet in `context`'s window through the app's dialog lock; gives the
// picked country, or nothing when it was closed without one or could not open.
QCoro::Task<std::optional<CountryInfo>> showCustomCountryPicker(QWidget* context, QSize screenSize);

} // namespace corvane

// The bar above the lists and reports: the search box taking the free width, the date preset
// menu (showDateFilter; tooltip "Shortcut: F2", opened also through dateMenuKey) and the
// filter button (showFilter with an onFilterTap). It holds no state: the screen hands it its
// observable search text, the date filter binding and the callbacks, and the row reports what
// the user does. The date handling is the filter sheet's, so a screen may offer the presets in
// both, bound to the same observables.
#pragma once

#include "corvane/widget/date_filter_binding.h"
#include "platform/state/rx.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QAbstractButton;

namespace corvane {

class CustomSearchField;
class DateFilterControl;
class PresetMenuKey;

class GenericSearchFilterRow final : public QWidget {
    Q_OBJECT
public:
    static constexpr int gap = 8;

    struct Config {
        // The search text, shared with the screen (required).
        std::shared_ptr<platform::state::Rx<QString>> searchQuery;
        // The new search text on every change, clearing included.
        std::function<void(const QString&)> onSearchChanged;
        // What the filter button does; without it there is no filter button.
        std::function<void()> onFilterTap;
        // False: no search box (the date menu and filter button stand at the right).
        bool showSearch = true;
        bool showFilter = false;
        bool showDateFilter = false;
        DateFilterBinding date;
        // Lets the screen open the preset menu from its keyboard shortcut.
        std::shared_ptr<PresetMenuKey> dateMenuKey;
    };

    explicit GenericSearchFilterRow(Config config, QWidget* parent = nullptr);

    // Null when not shown.
    [[nodiscard]] CustomSearchField* searchField() const { return search_; }
    // Null when not shown.
    [[nodiscard]] DateFilterControl* dateControl() const { return date_; }
    [[nodiscard]] QAbstractButton* filterButton() const { return filter_; }

private:
    Config config_;
    CustomSearchField* search_ = nullptr;
    DateFilterControl* date_ = nullptr;
    QAbstractButton* filter_ = nullptr;
};

} // namespace corvane

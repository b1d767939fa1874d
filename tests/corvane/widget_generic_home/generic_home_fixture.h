// Fixtures of the tabbed home tests: a tab description over a local list of texts, with its
// observables and a record of the callbacks it received, and a window that shows a home.
#pragma once

#include "corvane/widget/screen/generic_home/garage_home_tab_config.h"
#include "corvane/widget/screen/generic_home/home_scroll_position.h"
#include "corvane/widget/screen/generic_home/home_tab.h"

#include <QLabel>
#include <QStringList>

#include <memory>

namespace generichometest {

// Shared, so that the test and the tab config hold the same observable: a value set through
// TabData is the one the config's holder reads.
template <class V>
using Handle = std::shared_ptr<platform::state::Rx<V>>;

// The observables and callback log of one tab.
struct TabData {
    QString title = QStringLiteral("Job Card");
    std::shared_ptr<platform::state::RxList<QString>> items =
        std::make_shared<platform::state::RxList<QString>>();
    Handle<QString> search = std::make_shared<platform::state::Rx<QString>>();
    Handle<QString> preset = std::make_shared<platform::state::Rx<QString>>();
    Handle<std::optional<QDate>> start =
        std::make_shared<platform::state::Rx<std::optional<QDate>>>();
    Handle<std::optional<QDate>> end =
        std::make_shared<platform::state::Rx<std::optional<QDate>>>();
    Handle<bool> loading = std::make_shared<platform::state::Rx<bool>>(false);
    Handle<bool> loadingMore = std::make_shared<platform::state::Rx<bool>>(false);
    Handle<bool> initial = std::make_shared<platform::state::Rx<bool>>(false);
    std::shared_ptr<corvane::HomeScrollPosition> scroll =
        std::make_shared<corvane::HomeScrollPosition>();
    // "search:<text>", "clearDate", "add", "open:<row>", "more" in the order they ran.
    std::shared_ptr<QStringList> calls = std::make_shared<QStringList>();
    // Read when config() runs. Changing it later leaves the cards of a config already made at the
    // old height.
    int cardHeight = 80;

    // Each call hands out the same observables, scroll position and log, so two configs of one
    // TabData share their state. The callbacks capture the log pointer and the height by value,
    // not this, so a config still works after its TabData is gone. onLoadMore is left unset.
    [[nodiscard]] corvane::GarageHomeTabConfig<QString> config() const {
        corvane::GarageHomeTabConfig<QString> c;
        c.title = title;
        c.icon = QStringLiteral("description");
        c.searchQuery = search;
        const auto log = calls;
        // The callback just logs the text and does not write it to `search`; a test that wants a
        // new query in the observable sets it there.
        c.onSearchChanged = [log](const QString& text) { log->append("search:" + text); };
        c.selectedPresetLabel = preset;
        c.filterStartDate = start;
        c.filterEndDate = end;
        c.onPresetSelected = [log](const QString& label) { log->append("preset:" + label); };
        // A custom range is accepted without leaving an entry in the log.
        c.onCustomRangeSelected = [](const QDate&, const QDate&) {};
        c.onClearDateFilter = [log] { log->append(QStringLiteral("clearDate")); };
        c.items = items;
        c.isLoading = loading;
        c.isLoadingMore = loadingMore;
        c.isInitialLoading = initial;
        c.emptyMessage = QStringLiteral("No Job Cards Found");
        c.searchEmptyMessage = QStringLiteral("No Job Cards are currently available");
        const int height = cardHeight;
        // The parent passed in owns the card. The fixed height makes the list's length
        // predictable: ten cards of 80 take 800 pixels, without any spacing. The object name lets
        // a test find the cards.
        c.cardBuilder = [height](QWidget* parent, int, const QString& row) -> QWidget* {
            auto* card = new QLabel(row, parent);
            card->setObjectName(QStringLiteral("card"));
            card->setFixedHeight(height);
            return card;
        };
        c.scrollPosition = scroll;
        return c;
    }
};

// textRows(3) gives "row 0", "row 1", "row 2". A count of zero or less gives an empty list.
inline QList<QString> textRows(int count, const QString& prefix = QStringLiteral("row ")) {
    QList<QString> out;
    for (int i = 0; i < count; ++i)
        out.append(prefix + QString::number(i));
    return out;
}

} // namespace generichometest

/*
 * Builds the whole row once, in the constructor and from left to right, out of the flags and
 * callbacks in config_; the child widgets then report through lambdas that read config_ again on
 * each event.
 */
#include "corvane/widget/generic_search_filter_row.h"

#include "corvane/widget/custom_filter_button.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/date_filter_control.h"

#include <QHBoxLayout>

namespace corvane {

GenericSearchFilterRow::GenericSearchFilterRow(Config config, QWidget* parent)
    : QWidget(parent)
    , config_(std::move(config)) {
    setObjectName(QStringLiteral("genericSearchFilterRow"));
    // The handle is dereferenced for the search field below, so a null one is replaced by an
    // object that config_ keeps.
    if (!config_.searchQuery)
        config_.searchQuery = std::make_shared<platform::state::Rx<QString>>();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    if (config_.showSearch) {
        search_ = new CustomSearchField(
            *config_.searchQuery, QStringLiteral("Search"),
            [this](const QString& text) {
                if (config_.onSearchChanged) {
                    // Runs a local copy, because a handler that destroys this row would otherwise
                    // destroy the function while it is still executing.
                    const auto onChanged = config_.onSearchChanged;
                    onChanged(text);
                }
            },
            this);
        row->addWidget(search_, 1);
        if (config_.showDateFilter || config_.showFilter)
            row->addSpacing(gap);
    } else {
        // Takes the free width in place of the search box, which keeps the remaining controls at
        // the right.
        row->addStretch(1);
    }
    const bool filterButton = config_.showFilter && config_.onFilterTap;
    if (config_.showDateFilter) {
        date_ = new DateFilterControl(config_.date, QStringLiteral("Shortcut: F2"),
                                      config_.dateMenuKey, this);
        row->addWidget(date_);
        if (config_.showFilter)
            row->addSpacing(gap);
    }
    if (filterButton) {
        auto* button = new CustomFilterButton(
            [this] {
                if (config_.onFilterTap) {
                    // Copied for the same reason as the search callback: a tap may end in this
                    // row's deletion.
                    const auto onTap = config_.onFilterTap;
                    onTap();
                }
            },
            38, this);
        button->setObjectName(QStringLiteral("searchRowFilterButton"));
        filter_ = button;
        row->addWidget(button);
    }
}

} // namespace corvane

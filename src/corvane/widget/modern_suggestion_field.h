// The suggestion field for items of type T: the owner hands over its records and says how
// each one reads (displayStringForOption); the field shows them as rows and reports the picked
// record through onSelected. Rows: the owner's itemBuilder when given; else the vehicle row for
// FetchVehicleNameVName, the account row for AccountMasterData, and a dot before the display
// text for any other type (chosen from T when compiling). Everything else is the
// SuggestionFieldCore's.
#pragma once

#include "corvane/models/entity/account_master_data.h"
#include "corvane/models/entity/fetch_vehicle_name_v_name.h"
#include "corvane/widget/suggestion_field_core.h"
#include "corvane/widget/suggestion_rows.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <type_traits>

namespace corvane {

template <typename T>
class ModernSuggestionField final : public SuggestionFieldCore {
public:
    explicit ModernSuggestionField(QWidget* parent = nullptr)
        : SuggestionFieldCore(parent) {}

    // The text of an item: what a pick writes into the field. Set before the suggestions.
    void setDisplayStringForOption(std::function<QString(const T&)> display) {
        display_ = std::move(display);
        refreshRows();
    }
    void setItemBuilder(std::function<QWidget*(const T&)> builder) {
        itemBuilder_ = std::move(builder);
        refreshRows();
    }
    void setOnSelected(std::function<void(const T&)> onSelected) {
        onSelected_ = std::move(onSelected);
    }
    // The items to offer, in this order (an owner rebuild).
    void setSuggestions(QList<T> suggestions) {
        suggestions_ = std::move(suggestions);
        refreshRows();
    }
    [[nodiscard]] const QList<T>& suggestions() const { return suggestions_; }

protected:
    void reportSelected(int index) override {
        if (index < 0 || index >= suggestions_.size())
            return;
        // A copy: the owner may hand over new suggestions while it handles the pick.
        const T item = suggestions_.at(index);
        if (onSelected_)
            onSelected_(item);
    }

private:
    void refreshRows() {
        QStringList texts;
        texts.reserve(suggestions_.size());
        for (const T& item : suggestions_)
            texts.append(display_ ? display_(item) : QString());
        setSuggestionRows(texts, [this](int index) { return buildRow(index); });
    }

    QWidget* buildRow(int index) const {
        if (index < 0 || index >= suggestions_.size())
            return nullptr; // a place past the end stays empty
        const T& item = suggestions_.at(index);
        if (itemBuilder_)
            return itemBuilder_(item);
        if constexpr (std::is_same_v<T, FetchVehicleNameVName>)
            return SuggestionRows::vehicleRow(item);
        else if constexpr (std::is_same_v<T, AccountMasterData>)
            return SuggestionRows::accountRow(item);
        else
            return SuggestionRows::dotRow(display_ ? display_(item) : QString(), borderlessLook());
    }

    std::function<QString(const T&)> display_;
    std::function<QWidget*(const T&)> itemBuilder_;
    std::function<void(const T&)> onSelected_;
    QList<T> suggestions_;
};

} // namespace corvane

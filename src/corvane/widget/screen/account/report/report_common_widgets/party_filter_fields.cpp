/*
 * Keeps two copies of the party filters, the observables in force and the sheet's text fields, and
 * moves values between them only in openSheet and applySheet. Requests read the observables alone,
 * through key, putGroup and putPlace. The group tab sends a tapped suggestion to pickGroup, which
 * changes the sheet's side and leaves the filters in force as they are.
 */
#include "corvane/widget/screen/account/report/report_common_widgets/party_filter_fields.h"

#include "corvane/models/entity/account_master_data.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/state/registry.h"

#include <QStringList>
#include <QVariantMap>

#include <memory>

namespace corvane::account_report {

namespace {

// A missing id or name becomes empty text, so every group keeps its row. The map keys "id" and
// "name" must match those the group tab's callbacks read.
QList<QVariant> suggestionsOf(const QList<AccountMasterData>& groups) {
    QList<QVariant> out;
    for (const AccountMasterData& group : groups)
        out.append(
            QVariantMap{{QStringLiteral("id"), group.id ? QString::number(*group.id) : QString()},
                        {QStringLiteral("name"), group.name.value_or(QString())}});
    return out;
}

// The group list as suggestions, following its changes while the tab holds them.
struct GroupSuggestions {
    std::shared_ptr<platform::state::RxList<QVariant>> rows =
        std::make_shared<platform::state::RxList<QVariant>>();
    platform::state::Subscription watch;
};

void put(boost::json::object& body, const char* key, const QString& value) {
    if (!value.isEmpty())
        body[key] = value.toStdString();
}

} // namespace

PartyFilterFields::PartyFilterFields(QObject* owner)
    : groupField(new TextEditingController(owner))
    , cityField(new TextEditingController(owner))
    , stateField(new TextEditingController(owner))
    , countryField(new TextEditingController(owner)) {}

// The picked id is restored together with the name, so Apply with the group left untouched puts
// the same id back in force. Each field is tested because release() may already have deleted it.
void PartyFilterFields::openSheet() {
    pickedGroupId = groupId.get();
    if (groupField)
        groupField->setText(groupName.get());
    if (cityField)
        cityField->setText(city.get());
    if (stateField)
        stateField->setText(state.get());
    if (countryField)
        countryField->setText(country.get());
}

void PartyFilterFields::pickGroup(const QString& id, const QString& name) {
    pickedGroupId = id;
    if (groupField)
        groupField->setText(name);
}

void PartyFilterFields::applySheet() {
    const auto trimmed = [](const QPointer<TextEditingController>& field) {
        return field ? field->text().trimmed() : QString();
    };
    const QString name = trimmed(groupField);
    // The picked id counts only while the group field holds text: a field of blanks trims to
    // nothing and drops the id, though pickedGroupId still holds it.
    groupId.set(name.isEmpty() ? QString() : pickedGroupId);
    groupName.set(name);
    city.set(trimmed(cityField));
    state.set(trimmed(stateField));
    country.set(trimmed(countryField));
}

// The sheet's fields and pickedGroupId keep their old values here; the next openSheet overwrites
// them.
void PartyFilterFields::clear() {
    for (auto* text : {&groupId, &groupName, &city, &state, &country})
        text->set(QString());
}

bool PartyFilterFields::any() const {
    return !groupId.get().isEmpty() || !city.get().isEmpty() || !state.get().isEmpty() ||
           !country.get().isEmpty();
}

// The separator keeps empty places apart: city "A" without a state and state "A" without a city
// give different keys. The group name is left out, as requests carry the id alone.
QString PartyFilterFields::key() const {
    return QStringList{groupId.get(), city.get(), state.get(), country.get()}.join(QChar(0x1f));
}

void PartyFilterFields::putGroup(boost::json::object& body, const char* groupKey) const {
    put(body, groupKey, groupId.get());
}

void PartyFilterFields::putPlace(boost::json::object& body) const {
    put(body, "city", city.get());
    put(body, "state", state.get());
    put(body, "country", country.get());
}

// A QPointer turns null once its object is deleted, so a second call does nothing and a later
// openSheet skips the fields.
void PartyFilterFields::release() {
    delete groupField.data();
    delete cityField.data();
    delete stateField.data();
    delete countryField.data();
}

QList<GenericFilterTab> PartyFilterFields::groupTab(QPointer<QObject> guard) {
    GenericFilterTab group;
    group.title = QStringLiteral("Group Name");
    group.selectionType = FilterSelectionType::suggestion;
    group.controller = groupField;
    group.hint = QStringLiteral("Select Group");
    auto suggestions = std::make_shared<GroupSuggestions>();
    if (const auto lists = platform::state::Registry::instance().tryFind<CustomListController>()) {
        // This shared pointer points at the flag but shares ownership of the whole controller, so
        // the flag cannot dangle while the tab holds it.
        group.isLoading =
            std::shared_ptr<platform::state::Rx<bool>>(lists, &lists->isGroupNameLoading);
        suggestions->rows->assignAll(suggestionsOf(lists->groupNameList.get()));
        // The listener holds the suggestions weakly: a strong hold would keep them alive from
        // inside their own subscription, and the watch would never be dropped.
        const std::weak_ptr<GroupSuggestions> weak = suggestions;
        suggestions->watch =
            lists->groupNameList.listen([weak](const QList<AccountMasterData>& groups) {
                if (const auto held = weak.lock())
                    held->rows->assignAll(suggestionsOf(groups));
            });
    }
    group.suggestions = suggestions->rows;
    // The capture looks idle but keeps the subscription alive. group.suggestions shares only the
    // rows, so without it the watch would end with this function and the list would stop following
    // changes.
    group.getDisplayText = [suggestions](const QVariant& value) {
        return value.toMap().value(QStringLiteral("name")).toString();
    };
    // A tap may come after the owner is gone, so `this` is touched only while the guard still
    // lives.
    group.onSuggestionTap = [this, guard](const QVariant& value) {
        if (guard)
            pickGroup(value.toMap().value(QStringLiteral("id")).toString(),
                      value.toMap().value(QStringLiteral("name")).toString());
    };
    return {group};
}

// These tabs need no callbacks: typed text lands in the fields themselves and waits there for
// applySheet.
QList<GenericFilterTab> PartyFilterFields::placeTabs() {
    const auto textTab = [](const QString& title, TextEditingController* field) {
        GenericFilterTab tab;
        tab.title = title;
        tab.selectionType = FilterSelectionType::textField;
        tab.controller = field;
        return tab;
    };
    return {textTab(QStringLiteral("City"), cityField),
            textTab(QStringLiteral("State"), stateField),
            textTab(QStringLiteral("Country"), countryField)};
}

} // namespace corvane::account_report

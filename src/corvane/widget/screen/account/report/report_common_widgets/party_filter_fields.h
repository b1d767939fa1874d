// The party filters of a report's filter sheet: the account group (id and name), city, state
// and country in force, and the sheet's four fields with the group picked in it. The sheet's
// edits count only on Apply: opening the sheet copies the filters in force into the fields, so
// a sheet dismissed without Apply changes nothing, and Apply with an emptied group field drops
// the group. The fields belong to the owner (a controller) and go when release() is called.
#pragma once

#include "corvane/widget/generic_filter_tab.h"
#include "platform/state/rx.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <boost/json/object.hpp>

namespace corvane {
class TextEditingController;
}

namespace corvane::account_report {

class PartyFilterFields final {
public:
    explicit PartyFilterFields(QObject* owner);
    PartyFilterFields(const PartyFilterFields&) = delete;
    PartyFilterFields& operator=(const PartyFilterFields&) = delete;

    // The filters in force (empty: not applied).
    platform::state::Rx<QString> groupId;
    platform::state::Rx<QString> groupName;
    platform::state::Rx<QString> city;
    platform::state::Rx<QString> state;
    platform::state::Rx<QString> country;

    // The sheet's fields and the group picked in it.
    QPointer<TextEditingController> groupField;
    QPointer<TextEditingController> cityField;
    QPointer<TextEditingController> stateField;
    QPointer<TextEditingController> countryField;
    QString pickedGroupId;

    // The fields as the filters in force.
    void openSheet();
    void pickGroup(const QString& id, const QString& name);
    // The fields put in force (trimmed; no group when its field is empty).
    void applySheet();
    // Empties the five filters.
    void clear();
    // Whether a group, city, state or country is in force.
    [[nodiscard]] bool any() const;
    // The filters in force as one text.
    [[nodiscard]] QString key() const;
    // Adds a key per filter in force: `groupKey` for the group id, then city, state, country
    // (the caller places the group between its own keys with putGroup).
    void putGroup(boost::json::object& body, const char* groupKey) const;
    void putPlace(boost::json::object& body) const;
    // Frees the four fields.
    void release();

    // The sheet's tabs: "Group Name" (suggestions from the shared group list as it stands, with
    // its loading flag; this sheet does not load it) and the three text tabs. `guard` is the
    // object whose life the tabs' callbacks check.
    [[nodiscard]] QList<GenericFilterTab> groupTab(QPointer<QObject> guard);
    [[nodiscard]] QList<GenericFilterTab> placeTabs();
};

} // namespace corvane::account_report

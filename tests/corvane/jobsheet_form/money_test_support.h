// Helpers of the money and condition section tests: picked items, chips clicked by label.
#pragma once

#include "corvane/jobsheet_form/jobsheet_form_fixture.h"

#include "corvane/widget/choice_chip.h"

#include <QTest>

namespace moneytest {

inline corvane::ServiceListVehicleService service(qint64 id) {
    corvane::ServiceListVehicleService item;
    item.id = id;
    item.name = QStringLiteral("Wash");
    return item;
}

inline corvane::ComplainListComplaints complaint(qint64 id) {
    corvane::ComplainListComplaints item;
    item.id = id;
    return item;
}

// The chip showing `label` under `root` (the newest build of it), or null.
inline corvane::ChoiceChip* chip(QWidget* root, const QString& label) {
    corvane::ChoiceChip* found = nullptr;
    for (auto* candidate : root->findChildren<corvane::ChoiceChip*>()) {
        if (candidate->label() == label && candidate->isVisibleTo(root))
            found = candidate;
    }
    return found;
}

// Clicks the chip and lets the palette's short delay pass.
inline bool clickChip(jobformtest::FormHost& f, const QString& label) {
    corvane::ChoiceChip* target = chip(f.form, label);
    if (!target)
        return false;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    f.advance(60);
    jobformtest::settle();
    return true;
}

template <typename T>
T* shown(QWidget* root, const QString& name) {
    for (T* candidate : root->findChildren<T*>(name)) {
        if (candidate->isVisibleTo(root))
            return candidate;
    }
    return nullptr;
}

} // namespace moneytest

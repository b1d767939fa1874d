// What the job card picker tests stand on: the job sheet controller fixture (API double, fake
// clock, stored login type), a shown window to hold a picker, and lookups of the widgets a
// picker shows now (rebuilt widgets linger hidden until deleted).
#pragma once

#include "corvane/jobsheet/jobsheet_fixture.h"
#include "settle_events.h"

#include <QPushButton>
#include <QTest>
#include <QWidget>

namespace pickerstest {

using pickertest::settle;

// The visible widgets of type T named `name` under `root`.
template <typename T>
QList<T*> shown(const QWidget* root, const QString& name) {
    QList<T*> out;
    for (T* w : root->findChildren<T*>(name)) {
        if (w->isVisibleTo(root->window()) && w->isVisible())
            out.append(w);
    }
    return out;
}

template <typename T>
T* one(const QWidget* root, const QString& name) {
    const QList<T*> all = shown<T>(root, name);
    return all.size() == 1 ? all.first() : nullptr;
}

inline void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    settle();
}

// A window that shows one picker.
struct Stage {
    QWidget window;
    explicit Stage(QWidget* picker) {
        picker->setParent(&window);
        window.resize(480, 900);
        picker->resize(480, 900);
        window.show();
        settle();
    }
};

} // namespace pickerstest

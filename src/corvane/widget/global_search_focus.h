// The app-wide list of the focus widgets of the search boxes on screen, in the order the
// boxes were created; never holds one twice.
#pragma once

#include <QList>
#include <QPointer>

class QWidget;

namespace corvane {

class GlobalSearchFocus final {
public:
    GlobalSearchFocus() = delete;

    static void registerNode(QWidget* node);
    static void unregisterNode(QWidget* node);
    [[nodiscard]] static QList<QWidget*> nodes();
};

} // namespace corvane

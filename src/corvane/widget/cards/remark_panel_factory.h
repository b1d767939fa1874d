// Makes the content of a card's remark panel: the remark thread of one job sheet, lead or
// business profile with its status choice. The cards ask this one factory, so a test (or the
// gallery) can put a stub in its place; the app installs the real remark screen at start.
// Until one is installed the factory gives a labelled placeholder.
#pragma once

#include "corvane/widget/chips/status_entry.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QWidget;

namespace corvane {

// Whose remark thread a panel shows.
enum class RemarkOwnerKind { JobSheet, Lead, Profile };

struct RemarkPanelRequest final {
    QString ownerId{};
    RemarkOwnerKind ownerKind = RemarkOwnerKind::JobSheet;
    // The status the panel starts with; none while the card has none.
    std::optional<QString> currentStatus{};
    // Awaited by the panel after a status was saved: (owner id, status).
    std::function<QCoro::Task<>(QString, QString)> onStatusUpdate{};
    QList<StatusEntry> statusList{};
    // When given, asked for the statuses each time the panel needs them (after the panel's
    // controller is registered), in place of statusList.
    std::function<QList<StatusEntry>()> getStatusList{};
    // The registry tag of the remark controller the panel and its card share.
    QString controllerTag{};
};

class RemarkPanelFactory final {
public:
    RemarkPanelFactory() = delete;

    using Builder = std::function<QWidget*(const RemarkPanelRequest& request, QWidget* parent)>;

    // The panel content for `request`, a child of `parent`.
    [[nodiscard]] static QWidget* create(const RemarkPanelRequest& request, QWidget* parent);
    // Replaces the builder; an empty one puts the placeholder back.
    static void setBuilder(Builder builder);
    static void resetBuilder();
};

} // namespace corvane

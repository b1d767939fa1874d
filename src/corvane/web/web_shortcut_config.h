// The keyboard actions and flags a screen offers to the wide layout's shortcut registry.
// Immutable in use: a screen builds its config with copyWith from the config in force.
#pragma once

#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QAbstractScrollArea;
class QWidget;

namespace corvane {

struct WebShortcutConfig {
    using Callback = std::function<void()>;

    Callback onAdd;
    Callback onOpenDateFilter;
    Callback onOpenFilterPanel;
    Callback onRefresh;
    Callback onBack;
    Callback onSubmit;
    Callback onNextRow;
    Callback onPreviousRow;
    Callback onOpenSelectedRow;
    Callback onPageUp;
    Callback onPageDown;
    QPointer<QWidget> searchFocusNode;
    QPointer<QAbstractScrollArea> activeScrollController;
    Callback onLoadMore;
    bool isLoadingMore = false;
    QString addLabel; // empty: none
    bool isListPage = false;
    bool isFormPage = false;
    bool isSelectableTable = false;
    bool isDialog = false;

    // The fields a copy replaces: every given (non-empty) field replaces that field, every
    // other field keeps its value. A field can be set but never cleared this way.
    struct Changes {
        Callback onAdd;
        Callback onOpenDateFilter;
        Callback onOpenFilterPanel;
        Callback onRefresh;
        Callback onBack;
        Callback onSubmit;
        Callback onNextRow;
        Callback onPreviousRow;
        Callback onOpenSelectedRow;
        Callback onPageUp;
        Callback onPageDown;
        QPointer<QWidget> searchFocusNode;
        QPointer<QAbstractScrollArea> activeScrollController;
        Callback onLoadMore;
        std::optional<bool> isLoadingMore;
        std::optional<QString> addLabel;
        std::optional<bool> isListPage;
        std::optional<bool> isFormPage;
        std::optional<bool> isSelectableTable;
        std::optional<bool> isDialog;
    };

    [[nodiscard]] WebShortcutConfig copyWith(const Changes& changes) const;
};

} // namespace corvane

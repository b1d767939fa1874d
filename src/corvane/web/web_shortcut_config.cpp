/*
 * Builds a new shortcut config by laying a set of changes over a copy of an existing one, which
 * stays unmodified. The two take() overloads decide per field whether a value was given: one tests
 * the value itself, the other tests for a filled optional.
 */
#include "corvane/web/web_shortcut_config.h"

#include <QAbstractScrollArea>
#include <QWidget>

namespace corvane {

namespace {

template <typename T>
void take(T& field, const T& given) {
    if (given) {
        field = given;
    }
}

// A filled optional counts even when it holds false: isListPage true with a given false becomes
// false, while an empty optional keeps true.
template <typename T>
void take(T& field, const std::optional<T>& given) {
    if (given.has_value()) {
        field = *given;
    }
}

} // namespace

WebShortcutConfig WebShortcutConfig::copyWith(const Changes& changes) const {
    WebShortcutConfig copy = *this;
    take(copy.onAdd, changes.onAdd);
    take(copy.onOpenDateFilter, changes.onOpenDateFilter);
    take(copy.onOpenFilterPanel, changes.onOpenFilterPanel);
    take(copy.onRefresh, changes.onRefresh);
    take(copy.onBack, changes.onBack);
    take(copy.onSubmit, changes.onSubmit);
    take(copy.onNextRow, changes.onNextRow);
    take(copy.onPreviousRow, changes.onPreviousRow);
    take(copy.onOpenSelectedRow, changes.onOpenSelectedRow);
    take(copy.onPageUp, changes.onPageUp);
    take(copy.onPageDown, changes.onPageDown);
    // A QPointer whose widget has been destroyed is null too, so the old target is kept then.
    if (changes.searchFocusNode != nullptr) {
        copy.searchFocusNode = changes.searchFocusNode;
    }
    if (changes.activeScrollController != nullptr) {
        copy.activeScrollController = changes.activeScrollController;
    }
    take(copy.onLoadMore, changes.onLoadMore);
    take(copy.isLoadingMore, changes.isLoadingMore);
    take(copy.addLabel, changes.addLabel);
    take(copy.isListPage, changes.isListPage);
    take(copy.isFormPage, changes.isFormPage);
    take(copy.isSelectableTable, changes.isSelectableTable);
    take(copy.isDialog, changes.isDialog);
    return copy;
}

} // namespace corvane

// Shared fixture of the choice builder and choice sheet tests: a window with an overlay host
// and the app's clock replaced by a fake one, and finders for the built chips.
#pragma once

#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/choice_chip.h"
#include "corvane/widget/color_swatch.h"
#include "platform/async/fake_clock.h"
#include "platform/async/scoped_clock.h"
#include "platform/ui/overlay_host.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMainWindow>
#include <QString>
#include <QVBoxLayout>

namespace choicetest {

inline void drain() {
    for (int i = 0; i < 6; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// The text of an option as its label, for the builders that show an option as it is.
inline QString same(const QString& text) {
    return text;
}

// A main window whose page is a column of widgets, with the overlay host installed.
struct TestWindow {
    platform::async::FakeClock clock;
    platform::async::ScopedClock scoped{clock};
    QMainWindow window;
    QWidget* page = nullptr;
    QVBoxLayout* column = nullptr;
    platform::ui::OverlayHost* overlays = nullptr;

    TestWindow() {
        corvane::AppDialogHelper::resetLock();
        page = new QWidget;
        column = new QVBoxLayout(page);
        window.setCentralWidget(page);
        overlays = platform::ui::OverlayHost::install(&window);
        window.resize(480, 800);
    }
    ~TestWindow() { corvane::AppDialogHelper::resetLock(); }
    template <typename W>
    W* add(W* widget) {
        column->addWidget(widget);
        return widget;
    }
    void show() {
        column->addStretch(1);
        window.show();
        QApplication::setActiveWindow(&window);
        drain();
        // The window gives its first stop the focus when it activates; tests start with none.
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
    }
    [[nodiscard]] QWidget* top() const { return overlays->topModalContent(); }
    void releaseLock() {
        drain();
        clock.advance(corvane::AppDialogHelper::releaseDelayMs);
        drain();
    }
};

// The chip (or swatch) labelled `label` under `root`; null when there is none.
template <typename Chip>
Chip* chipLabelled(const QWidget* root, const QString& label) {
    for (Chip* chip : root->findChildren<Chip*>()) {
        if (chip->label() == label && chip->isVisible())
            return chip;
    }
    for (Chip* chip : root->findChildren<Chip*>()) {
        if (chip->label() == label)
            return chip;
    }
    return nullptr;
}

// The labels of the chosen chips (or swatches) under `root`.
template <typename Chip>
QStringList chosenLabels(const QWidget* root) {
    QStringList labels;
    for (Chip* chip : root->findChildren<Chip*>()) {
        if (chip->isChosen() && chip->isVisible())
            labels.append(chip->label());
    }
    return labels;
}

} // namespace choicetest

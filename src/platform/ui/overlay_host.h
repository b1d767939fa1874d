// The overlays of one window: the toast (one at a time; a new one replaces the old at once),
// and modal dialogs and bottom sheets stacked over the window's content. A dialog sits centred
// over a dimmed barrier; a sheet is a panel anchored to the bottom edge over the barrier.
// While a dialog or sheet is open, the keyboard focus stays inside the topmost one.
#pragma once

#include "platform/ui/modal_layer.h"
#include "platform/ui/theme.h"
#include "platform/ui/toast_bar.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>

#include <memory>
#include <optional>

class QWidget;

namespace platform::async {
class PendingResult;
}

namespace platform::ui {

struct DialogOptions {
    // A tap on the barrier closes the dialog (with no value).
    bool barrierDismissible = true;
    QColor barrierColor = QColor::fromRgba(PlatformColors::barrier);
};

struct SheetOptions {
    // The panel's colour; white when none.
    std::optional<QColor> backgroundColor;
    // Rounding of the panel's top corners.
    int topCornerRadius = 16;
    // False: the panel takes at most 9/16 of the window's height; true: up to the full height.
    bool isScrollControlled = false;
    bool barrierDismissible = true;
    QColor barrierColor = QColor::fromRgba(PlatformColors::barrier);
};

class OverlayHost final : public QObject {
    Q_OBJECT
public:
    // The host of `window` (its top-level widget is used), created on first call.
    static OverlayHost* install(QWidget* window);
    // The host of the window that holds `context`, or null when that window has none.
    [[nodiscard]] static OverlayHost* of(const QWidget* context);

    [[nodiscard]] QWidget* window() const { return m_window; }

    // Removes the toast shown now and shows this one; it dismisses itself after its duration
    // (on the app's Clock).
    ToastBar* showToast(const ToastSpec& spec);
    void dismissToast();
    [[nodiscard]] ToastBar* toast() const { return m_toast; }

    // Shows `content` (taken over) as a dialog or sheet. The result completes with the value
    // it is closed with (null when the barrier or Esc closed it).
    std::shared_ptr<async::PendingResult> showDialog(QWidget* content,
                                                     const DialogOptions& options = {});
    std::shared_ptr<async::PendingResult> showSheet(QWidget* content,
                                                    const SheetOptions& options = {});

    // Closes the topmost dialog or sheet; false when none is open.
    bool closeTop(const QVariant& result = {});
    // The user's dismissal of the topmost dialog or sheet, which its dismiss guard may refuse;
    // false when none is open.
    bool dismissTop();
    // Closes the dialog or sheet that holds `inside`; false when it is in none.
    static bool closeEnclosing(const QWidget* inside, const QVariant& result = {});
    // Closes every open dialog and sheet, covered ones too, topmost first, each with no value
    // (the answer a tap on the barrier gives; dismiss guards are not asked), then emits
    // allClosed(). For when the pages they were opened over are all gone. Gives how many
    // were open.
    int closeAll();

    // The open dialogs and sheets, covered ones included.
    [[nodiscard]] int modalCount() const;

    // A page pushed while dialogs or sheets are open shows above them: they are hidden, still
    // open and holding their results, until uncovered. A covered layer is not the top layer:
    // it takes no keyboard and no closeTop. Gives the layers it covered.
    QList<QPointer<ModalLayer>> coverOpenModals();
    // Shows the layers again (those still open), above the page they were under.
    void uncoverModals(const QList<QPointer<ModalLayer>>& layers);
    [[nodiscard]] bool isCovered(const ModalLayer* layer) const;
    // The content widget of the topmost dialog or sheet, or null.
    [[nodiscard]] QWidget* topModalContent() const;
    // The topmost open dialog or sheet, or null.
    [[nodiscard]] ModalLayer* topLayer() const;

signals:
    // closeAll() has run: nothing is open over the window's pages any more, and what was
    // open was cancelled rather than answered.
    void allClosed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit OverlayHost(QWidget* window);
    std::shared_ptr<async::PendingResult> showModal(ModalLayer* layer);
    void placeToast();
    void layerClosed(ModalLayer* layer);
    void keepFocusInTopModal(QWidget* old, QWidget* now);

    QPointer<QWidget> m_window;
    QPointer<ToastBar> m_toast;
    quint64 m_toastGeneration = 0;
    QList<QPointer<ModalLayer>> m_layers;
    QList<QPointer<ModalLayer>> m_covered;
    bool m_guardingFocus = false;
};

} // namespace platform::ui

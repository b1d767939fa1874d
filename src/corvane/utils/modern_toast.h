// The app's short feedback messages: error, success and information toasts shown as a
// floating bar near the bottom of the window. A new toast replaces the one shown at once.
#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace platform::ui {
struct ToastSpec;
}

namespace corvane {

struct ToastOptions {
    // How long the bar stays; 3 seconds when none.
    std::optional<int> durationMs;
    // Error toasts only: show even while error toasts are suppressed.
    bool forceShow = false;
    // Runs on a tap on the bar (error and info toasts).
    std::function<void()> onTap;
    // Shown before the message as "title: message".
    std::optional<QString> title;
};

class ModernToast final {
public:
    static constexpr int defaultDurationMs = 3000;

    // `context` is any widget of the window to show the toast in; null means the window of the
    // current navigator. Without an overlay host there, nothing is shown and nothing fails.
    static void showError(const QString& message, QWidget* context = nullptr,
                          const ToastOptions& options = {});
    static void showSuccess(const QString& message, QWidget* context = nullptr,
                            const ToastOptions& options = {});
    static void showInfo(const QString& message, QWidget* context = nullptr,
                         const ToastOptions& options = {});

    // Whether error toasts are held back now (form validation sets this while it validates
    // silently). Unset, nothing is suppressed.
    static void setErrorSuppression(std::function<bool()> isSuppressed);
    [[nodiscard]] static bool errorsSuppressed();
    // Told of every error toast that is held back, with its message and context, so that the
    // one who holds them back can say the first one later.
    static void setHeldErrorSink(std::function<void(const QString&, QWidget*)> sink);
    // How many error toasts have been shown since start (held-back ones do not count).
    [[nodiscard]] static quint64 errorToastsShown();

    // "title: message" with a title, else the message.
    [[nodiscard]] static QString composeText(const QString& message,
                                             const std::optional<QString>& title);

    // The bar of each kind, for the given message and options.
    [[nodiscard]] static platform::ui::ToastSpec errorSpec(const QString& message,
                                                           const ToastOptions& options);
    [[nodiscard]] static platform::ui::ToastSpec successSpec(const QString& message,
                                                             const ToastOptions& options);
    [[nodiscard]] static platform::ui::ToastSpec infoSpec(const QString& message,
                                                          const ToastOptions& options);
};

// Shortcuts for showError and showSuccess without options.
void showToasterrorborder(const QString& message, QWidget* context = nullptr);
void showToastverifedborder(const QString& message, QWidget* context = nullptr);

} // namespace corvane

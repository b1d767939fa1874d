// The loading dialog of the photo upload sections: a centred spinner that cannot be dismissed,
// opened through the app's dialog lock while a photo is processed or deleted. It closes exactly
// once and only when it was shown, by its own handle: never "whatever dialog is on top", so a
// form shown in a sheet stays open. When the lock refused it, the work goes on and nothing is
// closed for it.
#pragma once

#include <QPointer>
#include <QWidget>

namespace corvane {

class UploadLoadingDialog final {
public:
    UploadLoadingDialog() = default;
    UploadLoadingDialog(const UploadLoadingDialog&) = delete;
    UploadLoadingDialog& operator=(const UploadLoadingDialog&) = delete;
    ~UploadLoadingDialog();

    // Opens the dialog in the window of `context` (null: the current navigator's window).
    // False when the lock refused it or there is no window to show it in.
    bool open(QWidget* context);
    // Closes the dialog when this handle opened it and it is still open; later calls do nothing.
    void close();

    [[nodiscard]] bool isShown() const { return !m_content.isNull(); }
    [[nodiscard]] QWidget* content() const { return m_content; }

private:
    QPointer<QWidget> m_content;
};

} // namespace corvane

// The sheet that asks where a picture or a document should come from. It picks nothing
// itself: choosing an option takes the keyboard focus away, closes the sheet and then runs the
// caller's action. This desktop has no camera, so the sheet offers "Gallery" and, when
// allowed, "PDF". Only its close button and its options close it (not the barrier, nor Esc or
// the window's back).
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace corvane {

class KeyboardFocusHelper;

class GenericImagePickerBottomSheet final : public QWidget {
    Q_OBJECT
public:
    struct Params {
        QString title;
        bool allowPdf = false;
        std::function<void()> onCameraSelected;
        std::function<void()> onGallerySelected;
        std::function<void()> onPdfSelected;
    };

    explicit GenericImagePickerBottomSheet(Params params, QWidget* parent = nullptr);

    // The option labels offered, in order.
    [[nodiscard]] static QStringList optionsFor(bool allowPdf);
    // The focus stop of an option ("Gallery", "PDF") or of the close button ("Close").
    [[nodiscard]] KeyboardFocusHelper* stopOf(const QString& option) const;

    // Runs an option as a tap on it does.
    void choose(const QString& option);

protected:
    void showEvent(QShowEvent* event) override;

private:
    Params m_params;
};

// Opens the sheet (through the app's dialog lock) in the window of `context` (null: the current
// navigator's window) and returns at once; the action of the chosen option runs after the sheet
// has closed.
void showGenericImagePickerBottomSheet(QWidget* context, std::function<void()> onCameraSelected,
                                       std::function<void()> onGallerySelected, bool allowPdf,
                                       const QString& title,
                                       std::function<void()> onPdfSelected = {});

} // namespace corvane

// The round profile photo: the photo picked on this device, else the one stored on the server,
// else a grey person. A click (or Enter/Space on the focused circle) opens the picker sheet; the
// picked photo is tested against the size limit, compressed when large (never cropped) and
// written into the parent's observables for the parent's own upload. A badge deletes the photo,
// locally or on the server. Every failure is an error toast; the photo shown stays as it was.
#pragma once

#include "corvane/utils/imageshandler/business_image.h"
#include "corvane/utils/imageshandler/custom_image_source.h"
#include "platform/state/rx.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

namespace platform::ui {
class RxRebuilder;
}

namespace corvane {

class KeyboardFocusHelper;

class GenericProfileImageSection final : public QWidget {
    Q_OBJECT
public:
    struct Params {
        // The parent's observables: the photo picked here and the stored photo's address.
        platform::state::Rx<std::optional<QString>>* imageFile = nullptr;
        platform::state::Rx<QString>* imageUrl = nullptr;
        std::function<void(QString)> onImageSelected;
        std::function<void()> onChanged;
        std::function<void(std::optional<QByteArray>, std::optional<QString>)> onWebImageChanged;
        bool showError = false;
    };

    static constexpr int kDiameter = 100;
    static constexpr double kMaxPickKb = 10000;
    static constexpr double kCompressAboveKb = 250;
    static inline const QString kPickFailed =
        QStringLiteral("Failed to pick image. Please try again");
    static inline const QString kTooLarge =
        QStringLiteral("Image size too large. Please select an image below 10 MB");
    static inline const QString kCompressFailed =
        QStringLiteral("Failed to compress image. Please try a smaller image");
    static inline const QString kProcessFailed =
        QStringLiteral("Error processing image. Please try again");
    static inline const QString kDeleteFailed =
        QStringLiteral("Failed to delete image. Please try again");

    // Both observables must outlive the section.
    explicit GenericProfileImageSection(Params params, QWidget* parent = nullptr);
    ~GenericProfileImageSection() override;

    // Shows the first entry whose trimmed address is not empty and whose status, trimmed and
    // lower-cased, is "profile"; nothing else changes the photo shown.
    void loadFromApi(std::optional<QList<BusinessImageApiData>> apiUserImages);
    // Empties both observables and forgets the server entry; tells onWebImageChanged (not
    // onChanged).
    void clear();

    [[nodiscard]] const std::optional<BusinessImageApiData>& apiImage() const { return m_apiImage; }
    [[nodiscard]] bool hasPhoto() const;
    // The focus stops of the circle and of the delete badge (null when no photo).
    [[nodiscard]] KeyboardFocusHelper* circleStop() const;
    [[nodiscard]] KeyboardFocusHelper* deleteStop() const;

    void showPicker();
    QCoro::Task<> takeAsset(CustomImageSource source);
    QCoro::Task<> processSelectedImage(QString file);
    QCoro::Task<> deleteImage();

private:
    QWidget* buildDisplay();
    void clearPhoto();

    Params m_params;
    std::optional<BusinessImageApiData> m_apiImage;
    platform::ui::RxRebuilder* m_display = nullptr;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace corvane

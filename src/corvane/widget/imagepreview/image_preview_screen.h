// One uploaded photo or PDF full-window on black, zoomable, with an optional date badge; where
// the caller allows it, replaced by a picked photo (at most 5000 KB, cropped square and
// compressed towards 250 KB) or by a PDF. Each replacement reaches the caller at once through
// its callbacks; the screen itself gives nothing back. A pick that ends after the screen was
// closed changes nothing and calls no callback.
#pragma once

#include "corvane/utils/imageshandler/custom_image_source.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QLabel;
class QStackedLayout;
class QToolButton;

namespace corvane {

class ScrollToLoadSpinner;

class ImagePreviewScreen final : public QWidget {
    Q_OBJECT
public:
    struct Params {
        std::optional<QString> imageFile;
        // A remote image, or a remote PDF when it ends in ".pdf" or isPdf is set.
        QString imageUrl;
        bool canEdit = false;
        bool isPdf = false;
        // Each new image; nothing after a PDF pick when onPdfChanged is absent.
        std::function<void(std::optional<QString>)> onImageChanged;
        QString title;
        std::optional<QByteArray> webImageBytes;
        bool allowPdf = false;
        QString createdAtString;
        std::function<void(QString)> onPdfChanged;
        std::optional<QString> pdfFile;
        std::optional<QByteArray> webPdfBytes;
    };

    enum class Content { Pdf, ImageFile, ImageBytes, ImageUrl, Placeholder };

    static constexpr double kMaxPickKb = 5000;
    static constexpr double kCompressAboveKb = 250;
    static inline const QString kTooLargeMessage =
        QStringLiteral("Please select an image below 5 MB");
    static inline const QString kCompressFailedMessage = QStringLiteral("Failed to compress image");
    static inline const QString kNoPdfMessage = QStringLiteral("Please select a valid PDF file");
    static inline const QString kSomethingWrong =
        QStringLiteral("Something went wrong. Please try again.");

    // Pushes the screen on the current navigator and returns at once.
    static void show(Params params);
    using QWidget::show;

    explicit ImagePreviewScreen(Params params, QWidget* parent = nullptr);

    [[nodiscard]] Content content() const;
    [[nodiscard]] bool badgeShown() const;
    [[nodiscard]] bool isProcessing() const { return m_processing; }
    [[nodiscard]] bool isChanged() const { return m_changed; }
    [[nodiscard]] const std::optional<QString>& heldImageFile() const { return m_imageFile; }
    [[nodiscard]] const std::optional<QString>& heldPdfFile() const { return m_pdfFile; }
    // The edit options the sheet offers: "Gallery" and, with allowPdf, "PDF" (this desktop
    // has no camera).
    [[nodiscard]] QStringList editOptions() const;
    // The app-bar action: null when not editable.
    [[nodiscard]] QToolButton* actionButton() const { return m_action; }
    [[nodiscard]] QWidget* contentWidget() const { return m_content; }

    // Opens the edit options sheet (only when editable).
    void showEditOptions();
    // The picks behind the sheet's options.
    QCoro::Task<> takeAsset(CustomImageSource source);
    QCoro::Task<> takePdf();
    QCoro::Task<> processSelectedImage(QString file);

    // The screen's own ladder: "<documents>/compressed_<ms>.jpg", quality 85 down by 10,
    // minimum width and height 1920, returned once at most 250 KB; after the last attempt the
    // best result. Nothing when it fails.
    [[nodiscard]] static QCoro::Task<std::optional<QString>> compressImage(QString file);

private:
    void setProcessing(bool processing);
    void rebuildContent();
    void refreshAction();
    QWidget* buildContent();
    QWidget* buildPdfContent();
    QWidget* framed(QWidget* inner);
    QWidget* message(const QString& icon, const QStringList& lines);
    QCoro::Task<> loadUrlImage(QString url);
    QCoro::Task<> loadUrlPdf(QString url);
    void onOptionChosen(const QString& option);

    Params m_params;
    std::optional<QString> m_imageFile;
    std::optional<QString> m_pdfFile;
    std::optional<QByteArray> m_imageBytes;
    std::optional<QByteArray> m_pdfBytes;
    QString m_url;
    bool m_processing = false;
    bool m_changed = false;

    QToolButton* m_action = nullptr;
    QWidget* m_contentHost = nullptr;
    QStackedLayout* m_stack = nullptr;
    QWidget* m_content = nullptr;
    ScrollToLoadSpinner* m_spinner = nullptr;
};

} // namespace corvane

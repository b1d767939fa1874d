// The steps that turn a picked photo into the file a form uploads: the square crop, the
// size-driven JPEG compression with its working folders, and the size lines of the debug
// console. The business photo, document and profile photo sections and the image preview use
// these; the variant carries the few differences between the sections.
#pragma once

#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class QWidget;

namespace corvane {

enum class ImagePipelineVariant {
    // No existence tests around the crop, no toast, a size line per compression attempt.
    business,
    // Existence tests around the crop; the compression toasts its failures.
    document,
    // The compression toasts its failures.
    profile,
};

class ImagePipeline final {
public:
    ImagePipeline() = delete;

    using Cropper = std::function<QCoro::Task<std::optional<QString>>(QString path)>;
    using RandomSource = std::function<int()>;

    static constexpr int kMaxAttempts = 15;
    static inline const QString kCompressFailedMessage =
        QStringLiteral("Failed to compress image. Please try a smaller image");

    // The square crop: the cropped JPEG or nothing (cancel, failure).
    [[nodiscard]] static QCoro::Task<std::optional<QString>>
    cropImage(QString file, ImagePipelineVariant variant);

    // Compresses towards the size of the source's tier and keeps the result as
    // "<documents>/upload_<ms>_<random>.jpg". Nothing when no result is small enough or
    // anything fails; the document and profile variants then show the error toast in the
    // window of `context` (null: the current one).
    [[nodiscard]] static QCoro::Task<std::optional<QString>>
    compressImage(QString file, ImagePipelineVariant variant, QWidget* context = nullptr);

    // The app's data folder for upload files. Throws a platform::services::ServiceError
    // "Failed to get documents directory: " + the service's message when it cannot be had.
    [[nodiscard]] static QString documentsDirectory();

    // One size line on the debug console:
    // "🖼️ IMAGE [label] → 12.34 KB (0.01 MB)" and " | extra" when extra is not empty.
    static void logImageSize(qint64 bytes, const QString& label, const QString& extra = {});
    [[nodiscard]] static QString imageSizeLine(qint64 bytes, const QString& label,
                                               const QString& extra = {});

    // Tests: the cropper used by cropImage (empty: SquareCropDialog::crop) and the source of
    // the random part of file names (empty: 0 to 99999 from the system generator). Each gives
    // back the one it replaced.
    static Cropper setCropper(Cropper cropper);
    static RandomSource setRandomSource(RandomSource source);
};

} // namespace corvane

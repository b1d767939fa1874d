// Turns a picked photo into the invoice header image that is uploaded: cut to the header's
// 375:120 shape by the user, then recompressed as JPEG when it is larger than 250 KB.
#pragma once

#include "corvane/api/api_result.h"

#include <QMap>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QObject;

namespace corvane {

class InvoiceMobileHelper final {
public:
    InvoiceMobileHelper() = delete;

    using Cropper = std::function<QCoro::Task<std::optional<QString>>(QString path)>;

    // The header's shape, width to height.
    static constexpr int kAspectWidth = 375;
    static constexpr int kAspectHeight = 120;
    // Files up to this many KB (1,024 bytes each) are sent unchanged.
    static constexpr qint64 kMaxUnchangedKb = 250;
    static constexpr int kJpegQuality = 70;

    // Crop, then compress. Nothing when the crop is cancelled or fails, or the compressor
    // gives no file.
    [[nodiscard]] static QCoro::Task<std::optional<QString>> pickAndProcess(QString path);
    [[nodiscard]] static QCoro::Task<std::optional<QString>> _cropImage(QString path);
    [[nodiscard]] static QCoro::Task<std::optional<QString>> _compressImage(QString path);
    // A multipart POST of the fields to "invoice_setting_update" with the file as the one part
    // named by `key`.
    [[nodiscard]] static QCoro::Task<ApiResult>
    uploadFile(const QObject* owner, QString key, QList<std::pair<QString, QString>> fields,
               QString file);

    // Tests: the cropper (empty: the app's crop dialog locked to the header's shape). Gives
    // back the one it replaced.
    static Cropper setCropper(Cropper cropper);
};

} // namespace corvane

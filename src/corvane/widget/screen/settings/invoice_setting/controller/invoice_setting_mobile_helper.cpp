#include "corvane/widget/screen/settings/invoice_setting/controller/invoice_setting_mobile_helper.h"

#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/imageshandler/square_crop_dialog.h"
#include "platform/services/image_compressor.h"
#include "platform/services/services.h"

#include <QFileInfo>

namespace corvane {

namespace {

InvoiceMobileHelper::Cropper& cropperSlot() {
    static InvoiceMobileHelper::Cropper cropper;
    return cropper;
}

// Bounds large enough that a header image is never scaled, only re-encoded.
constexpr int kNoScaleBound = 1 << 16;

} // namespace

InvoiceMobileHelper::Cropper InvoiceMobileHelper::setCropper(Cropper cropper) {
    return std::exchange(cropperSlot(), std::move(cropper));
}

QCoro::Task<std::optional<QString>> InvoiceMobileHelper::pickAndProcess(QString path) {
    try {
        auto cropping = _cropImage(std::move(path));
        const std::optional<QString> cropped = co_await std::move(cropping);
        if (!cropped)
            co_return std::nullopt;
        auto compressing = _compressImage(*cropped);
        std::optional<QString> done = co_await std::move(compressing);
        co_return done;
    } catch (...) {
        AppLogger::e(QStringLiteral("InvoiceMobileHelper.pickAndProcess error: ") +
                     ControllerRequest::errorText(std::current_exception()));
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> InvoiceMobileHelper::_cropImage(QString path) {
    try {
        if (const Cropper& cropper = cropperSlot()) {
            auto cropping = cropper(std::move(path));
            std::optional<QString> cropped = co_await std::move(cropping);
            co_return cropped;
        }
        auto cropping =
            SquareCropDialog::cropWithAspect(std::move(path), QSize(kAspectWidth, kAspectHeight),
                                             QStringLiteral("Crop Header Image"));
        std::optional<QString> cropped = co_await std::move(cropping);
        co_return cropped;
    } catch (...) {
        AppLogger::e(QStringLiteral("Crop error: ") +
                     ControllerRequest::errorText(std::current_exception()));
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> InvoiceMobileHelper::_compressImage(QString path) {
    const QFileInfo info(path);
    // The size in KB as a fraction: 256,000 bytes are 250 KB and stay; one byte more is over.
    if (info.size() <= kMaxUnchangedKb * 1024)
        co_return path;
    try {
        platform::services::ImageCompressRequest request;
        request.sourcePath = info.absoluteFilePath();
        request.targetPath = info.absoluteFilePath() + QStringLiteral("_compressed.jpg");
        request.quality = kJpegQuality;
        request.maxWidth = kNoScaleBound;
        request.maxHeight = kNoScaleBound;
        auto compressing =
            platform::services::Services::instance().imageCompressor().compressToJpeg(request);
        std::optional<QString> compressed = co_await std::move(compressing);
        co_return compressed;
    } catch (...) {
        AppLogger::e(QStringLiteral("Compress error: ") +
                     ControllerRequest::errorText(std::current_exception()));
    }
    // A compressor that fails lets the cropped image go as it is.
    co_return path;
}

QCoro::Task<ApiResult> InvoiceMobileHelper::uploadFile(const QObject* owner, QString key,
                                                       QList<std::pair<QString, QString>> fields,
                                                       QString file) {
    ApiCall call;
    call.endpoint = QStringLiteral("invoice_setting_update");
    call.encoding = ApiCall::Encoding::Multipart;
    for (const auto& [name, text] : fields) {
        call.body[name.toStdString()] = text.toStdString();
        call.keepEmpty.insert(name);
    }
    call.fileFields = {{key, {file}}};
    auto sending = ControllerRequest::send(owner, std::move(call));
    ApiResult result = co_await std::move(sending);
    co_return result;
}

} // namespace corvane

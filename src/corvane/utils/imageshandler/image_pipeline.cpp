/*
 * Crops picked photos and shrinks them to an upload size. compressImage drives a
 * CompressionLadder: it asks the ladder for a request, awaits the compressor, and reports the
 * outcome as gave, gaveNothing or threw, which sets the quality and bounds of the next attempt.
 * When the ladder stops running, finish judges the last result and copies it out of the attempt
 * folder. The cropper and the random source sit in process-wide slots that can be replaced.
 * Cropping and compressing report failure as an empty result instead of an exception.
 */
#include "corvane/utils/imageshandler/image_pipeline.h"

#include "corvane/utils/imageshandler/square_crop_dialog.h"
#include "corvane/utils/modern_toast.h"
#include "platform/async/clock.h"
#include "platform/services/desktop_paths.h"
#include "platform/services/image_compressor.h"
#include "platform/services/service_errors.h"
#include "platform/services/services.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

// Holds the replacement cropper; while it is empty, cropImage uses SquareCropDialog. A static
// inside the function is created on first use, so it does not depend on the start-up order of
// other globals.
ImagePipeline::Cropper& cropperSlot() {
    static ImagePipeline::Cropper cropper;
    return cropper;
}

ImagePipeline::RandomSource& randomSlot() {
    static ImagePipeline::RandomSource source;
    return source;
}

// Without a replacement source the number lies between 0 and 99999, as the bound is exclusive.
int randomNumber() {
    if (const auto& source = randomSlot())
        return source();
    return static_cast<int>(QRandomGenerator::global()->bounded(100000));
}

double kilobytes(qint64 bytes) {
    return static_cast<double>(bytes) / 1024.0;
}

// A bound times tenths (9 = 0.9) or hundredths, rounded half away from zero. Integer steps
// keep the halves exact: 1555 x 0.9 is 1399.5 and becomes 1400.
int scaledBound(int bound, int numerator, int denominator) {
    return static_cast<int>(std::lround(static_cast<double>(bound) * numerator / denominator));
}

// Start values and limits for one source size. bound serves as both width and height; a result up
// to acceptedKb ends the attempts at once, while one up to finalLimitKb is still good enough when
// they have run out.
struct Tier {
    int quality;
    int bound;
    double acceptedKb;
    double finalLimitKb;
};

// The comparisons are strict: a source of exactly 2000 KB falls into the second tier. One of 3000
// KB starts at quality 40 and bound 1600, is accepted at 500 KB and refused above 600 KB.
Tier tierFor(double sourceKb) {
    if (sourceKb > 2000)
        return {40, 1600, 500, 600};
    if (sourceKb > 1000)
        return {50, 1800, 250, 300};
    if (sourceKb > 500)
        return {60, 1920, 250, 300};
    return {70, 1920, 250, 300};
}

// Removes the files directly inside, hidden ones included; subfolders and the folder itself stay.
void emptyFolder(const QString& folder) {
    const QDir dir(folder);
    if (!dir.exists())
        return;
    for (const QFileInfo& entry : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
        QFile::remove(entry.absoluteFilePath()); // one that cannot go is skipped
}

// The attempt loop of one compression: which request comes next and how each answer moves the
// quality and bounds. Plain code, so the coroutine only awaits the compressor.
class CompressionLadder final {
public:
    CompressionLadder(QString source, QString documents, bool logsSizes)
        : m_source(std::move(source))
        , m_documents(std::move(documents))
        , m_attemptFolder(m_documents + QStringLiteral("/compress_temp"))
        , m_logsSizes(logsSizes) {
        // The source is measured once, and this size picks the tier and later the step rule for
        // large sources.
        m_sourceKb = kilobytes(QFileInfo(m_source).size());
        m_tier = tierFor(m_sourceKb);
        m_quality = m_tier.quality;
        m_width = m_tier.bound;
        m_height = m_tier.bound;
    }

    [[nodiscard]] bool running() const {
        return !m_done && m_attempts < ImagePipeline::kMaxAttempts && m_quality >= 10;
    }

    // The next compressor call; nothing (and the loop ends) when the source is gone.
    std::optional<platform::services::ImageCompressRequest> nextRequest() {
        QDir().mkpath(m_attemptFolder);
        // Time, random number and attempt count together give each attempt its own file, so a new
        // one does not write over the result before it.
        const QString attemptPath =
            m_attemptFolder + QStringLiteral("/img_%1_%2_%3.jpg")
                                  .arg(platform::async::Clock::instance().nowMs())
                                  .arg(randomNumber())
                                  .arg(m_attempts);
        // Checked before every attempt, since the source can vanish while the compressor is
        // awaited.
        if (!QFileInfo::exists(m_source)) {
            m_done = true;
            return std::nullopt;
        }
        platform::services::ImageCompressRequest request;
        request.sourcePath = QFileInfo(m_source).absoluteFilePath();
        request.targetPath = attemptPath;
        request.quality = m_quality;
        request.minWidth = m_width;
        request.minHeight = m_height;
        return request;
    }

    void gaveNothing() {
        ++m_failures;
        // The call changes the settings itself; its result only tells whether a rule applied. The
        // last resort is thus reached only when quality and bounds have no step left.
        if (!stepDownAfterFailure() && m_attempts < 14) {
            // The last resort: the smallest bounds at a low quality, straight away and
            // without the stop test.
            ++m_attempts;
            m_width = 1200;
            m_height = 1200;
            m_quality = 20;
            return;
        }
        ++m_attempts;
        // Both conditions are needed. A 300 KB source that never yields a result is tried at 70,
        // 60, 50, 40 and 30; the fifth failure meets the attempt minimum and ends the loop.
        if (m_failures >= 3 && m_attempts >= 5)
            m_done = true;
    }

    // Quality goes down first, in steps of 10, and the bounds shrink only once it is at 20 or
    // below.
    void gave(const QString& path) {
        const QFileInfo written(path);
        m_current = path;
        // A path without a file behind it is a failure, but above quality 20 it still earns
        // another attempt.
        if (!written.exists()) {
            ++m_failures;
            if (m_quality > 20) {
                m_quality -= 10;
                ++m_attempts;
                return;
            }
            m_done = true;
            return;
        }
        const double resultKb = kilobytes(written.size());
        if (m_logsSizes) {
            ImagePipeline::logImageSize(
                written.size(), QStringLiteral("AFTER COMPRESSION"),
                QStringLiteral("quality=%1, %2x%3").arg(m_quality).arg(m_width).arg(m_height));
        }
        if (resultKb <= m_tier.acceptedKb) {
            m_done = true;
            return;
        }
        if (m_quality > 20) {
            m_quality -= 10;
            ++m_attempts;
            // An oversized file is still an answer, so the failure count starts again: it counts
            // failures in a row.
            m_failures = 0;
            return;
        }
        // Shrinks only when the result is far off: with 250 KB accepted, above 375 KB. A bound of
        // 1920 becomes 1728, and the clamp lifts a quality of 15, left by earlier failures, back
        // to 20.
        if (resultKb > 1.5 * m_tier.acceptedKb && m_width > 1200) {
            m_width = scaledBound(m_width, 9, 10);
            m_height = scaledBound(m_height, 9, 10);
            m_quality = std::clamp(m_quality - 5, 20, 100);
            ++m_attempts;
            m_failures = 0;
            return;
        }
        // Nothing more to gain here; finish decides with the wider limit, so 280 KB passes against
        // 300 and 350 KB does not.
        m_done = true;
    }

    // Steps down like an empty answer but without the last resort, and gives up at the fifth
    // failure in a row.
    void threw() {
        ++m_failures;
        stepDownAfterFailure();
        ++m_attempts;
        if (m_failures >= 5)
            m_done = true;
    }

    // After the loop: the kept copy, the surviving result when the copy fails, or nothing.
    [[nodiscard]] std::optional<QString> finish() const {
        // Judges the latest result, which need not be the smallest one.
        if (!m_current || !QFileInfo::exists(*m_current) ||
            kilobytes(QFileInfo(*m_current).size()) > m_tier.finalLimitKb)
            return std::nullopt;
        const QString kept = m_documents + QStringLiteral("/upload_%1_%2.jpg")
                                               .arg(platform::async::Clock::instance().nowMs())
                                               .arg(randomNumber());
        // QFile::copy does not overwrite, so a file already at that name has to go first.
        QFile::remove(kept);
        if (QFile::copy(*m_current, kept)) {
            // Must follow the copy, because the result itself lies in the attempt folder.
            emptyFolder(m_attemptFolder);
            return kept;
        }
        if (QFileInfo::exists(*m_current))
            return m_current;
        return std::nullopt;
    }

private:
    // The first three rules after a failed attempt; false when none applies.
    bool stepDownAfterFailure() {
        // For a source above 2000 KB the first failure takes quality 40 to 25 and bound 1600 to
        // 1440; the next one finds 25 below this rule's limit and uses the rule after it.
        if (m_sourceKb > 2000 && m_quality > 30) {
            m_quality -= 15;
            m_width = scaledBound(m_width, 9, 10);
            m_height = scaledBound(m_height, 9, 10);
            return true;
        }
        if (m_quality > 20) {
            m_quality -= 10;
            return true;
        }
        // Smaller bounds allow a higher quality again: 1920 becomes 1632 and quality goes back up
        // to 30.
        if (m_width > 1200) {
            m_width = scaledBound(m_width, 85, 100);
            m_height = scaledBound(m_height, 85, 100);
            m_quality = 30;
            return true;
        }
        return false;
    }

    QString m_source;
    QString m_documents;
    // Must stay declared after m_documents: members are initialised in declaration order, and this
    // path is built from that one.
    QString m_attemptFolder;
    bool m_logsSizes;
    double m_sourceKb = 0;
    Tier m_tier{};
    int m_quality = 0;
    int m_width = 0;
    int m_height = 0;
    int m_attempts = 0;
    int m_failures = 0;
    bool m_done = false;
    std::optional<QString> m_current;
};

// context is only compared with null and never used, as it may be destroyed by now; guard tells
// whether it still lives. A caller that passed no context gets the toast without a parent.
void announceFailure(bool toasts, QWidget* context, const QPointer<QWidget>& guard) {
    // A context that went away in the meantime: no window to show in.
    if (toasts && (context == nullptr || guard != nullptr))
        ModernToast::showError(ImagePipeline::kCompressFailedMessage, guard.data());
}

} // namespace

// Hands back the previous cropper so the caller can restore it; an empty one brings
// SquareCropDialog back.
ImagePipeline::Cropper ImagePipeline::setCropper(Cropper cropper) {
    return std::exchange(cropperSlot(), std::move(cropper));
}

ImagePipeline::RandomSource ImagePipeline::setRandomSource(RandomSource source) {
    return std::exchange(randomSlot(), std::move(source));
}

QCoro::Task<std::optional<QString>> ImagePipeline::cropImage(QString file,
                                                             ImagePipelineVariant variant) {
    const bool checksFiles = variant == ImagePipelineVariant::document;
    try {
        if (checksFiles && !QFileInfo::exists(file))
            co_return std::nullopt;
        std::optional<QString> cropped;
        // A copy is taken, so the callable lives in this frame until its coroutine ends, even if
        // setCropper replaces the slot meanwhile.
        if (const Cropper cropper = cropperSlot()) {
            auto cropping = cropper(file);
            cropped = co_await cropping;
        } else {
            auto cropping = SquareCropDialog::crop(file);
            cropped = co_await cropping;
        }
        if (!cropped || cropped->isEmpty())
            co_return std::nullopt;
        if (checksFiles && !QFileInfo::exists(*cropped))
            co_return std::nullopt;
        co_return cropped;
    } catch (...) {
        // Any exception looks to the caller like a cancelled crop.
        co_return std::nullopt;
    }
}

QString ImagePipeline::documentsDirectory() {
    try {
        return platform::services::Services::instance().desktopPaths().documentsDirectory();
    } catch (const platform::services::ServiceError& error) {
        // The same error type with a prefix, so handlers for ServiceError still match.
        throw platform::services::ServiceError(
            QStringLiteral("Failed to get documents directory: ") + error.message());
    }
}

// For 1572864 bytes the sizes read "1536.00 KB (1.50 MB)"; extra follows after a bar only when it
// is not empty.
QString ImagePipeline::imageSizeLine(qint64 bytes, const QString& label, const QString& extra) {
    QString line =
        QStringLiteral("\U0001F5BC\uFE0F IMAGE [") + label + QStringLiteral("] \u2192 ") +
        QString::number(kilobytes(bytes), 'f', 2) + QStringLiteral(" KB (") +
        QString::number(static_cast<double>(bytes) / 1048576.0, 'f', 2) + QStringLiteral(" MB)");
    if (!extra.isEmpty())
        line += QStringLiteral(" | ") + extra;
    return line;
}

void ImagePipeline::logImageSize(qint64 bytes, const QString& label, const QString& extra) {
    qDebug().noquote() << imageSizeLine(bytes, label, extra);
}

QCoro::Task<std::optional<QString>>
ImagePipeline::compressImage(QString file, ImagePipelineVariant variant, QWidget* context) {
    const bool toasts = variant != ImagePipelineVariant::business;
    // Taken before the first await, because the widget can be destroyed while this coroutine is
    // suspended.
    const QPointer<QWidget> guard(context);
    std::optional<QString> kept;
    bool failed = false;
    try {
        // A source that is missing from the start returns nothing without a toast; the failure
        // message belongs to runs that got past this point.
        if (!QFileInfo::exists(file))
            co_return kept;
        const QString documents = documentsDirectory();
        if (!QDir().mkpath(documents))
            throw platform::services::ServiceError(QStringLiteral("Could not create ") + documents);
        CompressionLadder ladder(file, documents, variant == ImagePipelineVariant::business);
        auto& compressor = platform::services::Services::instance().imageCompressor();
        while (ladder.running()) {
            const std::optional<platform::services::ImageCompressRequest> request =
                ladder.nextRequest();
            if (!request)
                break;
            std::optional<QString> result;
            bool threw = false;
            // The inner try keeps a throwing compressor call inside the loop as one failed
            // attempt. Anything not derived from std::exception passes to the outer handler and
            // ends the run.
            try {
                auto compressing = compressor.compressToJpeg(*request);
                result = co_await compressing;
            } catch (const std::exception&) {
                threw = true;
            }
            if (threw)
                ladder.threw();
            else if (result)
                ladder.gave(*result);
            else
                ladder.gaveNothing();
        }
        kept = ladder.finish();
        failed = !kept.has_value();
    } catch (...) {
        failed = true;
    }
    // Kept outside the try, so the toast is requested once, whether the ladder ended empty or an
    // exception cut it short.
    if (failed)
        announceFailure(toasts, context, guard);
    co_return kept;
}

} // namespace corvane

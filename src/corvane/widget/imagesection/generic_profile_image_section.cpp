#include "corvane/widget/imagesection/generic_profile_image_section.h"

#include "corvane/core/app_logger.h"
#include "corvane/utils/app_colors.h"
#include "corvane/utils/helper/image_picker_title_helper.h"
#include "corvane/utils/imageshandler/image_pipeline.h"
#include "corvane/utils/keyboard_focus_helper.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/utils/validation_target.h"
#include "corvane/widget/bottomsheets/generic_image_picker_bottomsheet.h"
#include "corvane/widget/camera_capture_screen.h"
#include "corvane/widget/controllers/custom_add_update_controller.h"
#include "corvane/widget/custom_network_image.h"
#include "corvane/widget/imagesection/upload_loading_dialog.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/pending_result.h"
#include "platform/state/registry.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/rx_rebuilder.h"

#include <QApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <exception>

namespace corvane {

namespace {

constexpr int kCameraBadge = 32;
constexpr int kDeleteBadge = 26;
constexpr int kMargin = 8; // room for the ring's glow and the badges

void dropKeyboardFocus() {
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
}

QWidget* placeholder() {
    auto* label =
        platform::ui::makeMaterialIcon(QStringLiteral("person"), 56, detail::argb(Shades::grey500));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(themed(QStringLiteral("background: @grey200;")));
    return label;
}

// The circle: its content clipped round, the ring drawn over it; a click runs the tap. A red
// ring counts as a field in error for a failed submit, which scrolls to it.
class ProfileCircle final : public QWidget, public ValidationTarget {
public:
    ProfileCircle(QWidget* content, bool showError, std::function<void()> onTap)
        : m_showError(showError)
        , m_onTap(std::move(onTap)) {
        setObjectName(QStringLiteral("profileCircle"));
        setFixedSize(GenericProfileImageSection::kDiameter, GenericProfileImageSection::kDiameter);
        setCursor(Qt::PointingHandCursor);
        content->setParent(this);
        content->setGeometry(rect());
        content->setMask(QRegion(rect(), QRegion::Ellipse));
        content->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void setFocused(bool focused) {
        m_focused = focused;
        update();
    }
    [[nodiscard]] bool isError() const override { return m_showError; }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor color = ThemeColors::accent();
        qreal width = 1.0;
        if (m_focused) {
            width = 3.0;
        } else if (m_showError) {
            color = detail::argb(Shades::materialRed600);
            width = 2.5;
        } else {
            color.setAlphaF(0.1);
        }
        painter.setPen(QPen(color, width));
        painter.setBrush(Qt::NoBrush);
        const qreal inset = width / 2.0;
        painter.drawEllipse(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
            m_onTap)
            m_onTap();
    }

private:
    bool m_showError = false;
    bool m_focused = false;
    std::function<void()> m_onTap;
};

// A round badge with a symbol; a click runs the tap.
class RoundBadge final : public QLabel {
public:
    RoundBadge(const QString& icon, int size, const QColor& fill, std::function<void()> onTap)
        : m_onTap(std::move(onTap)) {
        setFixedSize(size, size);
        setAlignment(Qt::AlignCenter);
        setPixmap(platform::ui::materialIconPixmap(icon, size * 9 / 16, Qt::white));
        setStyleSheet(
            QStringLiteral("background: %1; border: 2px solid white; border-radius: %2px;")
                .arg(fill.name())
                .arg(size / 2));
        if (m_onTap)
            setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
            m_onTap)
            m_onTap();
    }

private:
    std::function<void()> m_onTap;
};

} // namespace

GenericProfileImageSection::GenericProfileImageSection(Params params, QWidget* parent)
    : QWidget(parent)
    , m_params(std::move(params)) {
    Q_ASSERT(m_params.imageFile != nullptr && m_params.imageUrl != nullptr);
    setObjectName(QStringLiteral("profileImageSection"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_display = new platform::ui::RxRebuilder([this] { return buildDisplay(); });
    m_display->watch(*m_params.imageFile);
    m_display->watch(*m_params.imageUrl);
    layout->addWidget(m_display, 0, Qt::AlignHCenter);
}

GenericProfileImageSection::~GenericProfileImageSection() {
    *m_alive = false;
}

bool GenericProfileImageSection::hasPhoto() const {
    return m_params.imageFile->get().has_value() || !m_params.imageUrl->get().isEmpty();
}

QWidget* GenericProfileImageSection::buildDisplay() {
    const std::optional<QString> file = m_params.imageFile->get();
    const QString url = m_params.imageUrl->get();
    QWidget* content = nullptr;
    if (file) {
        QImageReader reader(*file);
        reader.setAutoTransform(true);
        const QImage image = reader.read();
        if (image.isNull()) {
            content = placeholder();
        } else {
            auto* label = new QLabel;
            label->setObjectName(QStringLiteral("profileLocalImage"));
            label->setPixmap(QPixmap::fromImage(image.scaled(
                kDiameter, kDiameter, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation)));
            label->setAlignment(Qt::AlignCenter);
            content = label;
        }
    } else if (!url.isEmpty()) {
        content = new CustomNetworkImage(url, kDiameter, kDiameter, CustomNetworkImage::Fit::Cover,
                                         placeholder());
    } else {
        content = placeholder();
        content->setObjectName(QStringLiteral("profilePlaceholder"));
    }

    auto* box = new QWidget;
    box->setFixedSize(kDiameter + 2 * kMargin, kDiameter + 2 * kMargin);
    const QPointer<GenericProfileImageSection> self(this);
    const auto open = [self] {
        if (!self)
            return;
        dropKeyboardFocus();
        self->showPicker();
    };
    auto* circle = new ProfileCircle(content, m_params.showError, open);
    auto* circleStop = new KeyboardFocusHelper(circle, open, box);
    circleStop->setObjectName(QStringLiteral("profileCircleStop"));
    circleStop->setFocusLook([circle](QWidget*, bool focused) { circle->setFocused(focused); });
    circleStop->setGeometry(kMargin, kMargin, kDiameter, kDiameter);

    auto* camera =
        new RoundBadge(QStringLiteral("camera_alt"), kCameraBadge, ThemeColors::accent(), {});
    camera->setParent(box);
    camera->setAttribute(Qt::WA_TransparentForMouseEvents);
    camera->move(kMargin + kDiameter - kCameraBadge + 2, kMargin + kDiameter - kCameraBadge + 2);

    if (file || !url.isEmpty()) {
        const auto remove = [self] {
            if (self)
                platform::async::fireAndForget(self->deleteImage(), self);
        };
        // A close mark over a photo picked here, a delete-forever mark over the stored one.
        auto* badge =
            new RoundBadge(file ? QStringLiteral("close") : QStringLiteral("delete_forever"),
                           kDeleteBadge, detail::argb(Shades::materialRed600), remove);
        auto* deleteStop = new KeyboardFocusHelper(badge, remove, box);
        deleteStop->setObjectName(QStringLiteral("profileDeleteStop"));
        deleteStop->setFocusLook([](QWidget* child, bool focused) {
            child->setStyleSheet(
                themed(
                    QStringLiteral("background: @materialRed600; border-radius: %1px; border: %2;"))
                    .arg(kDeleteBadge / 2)
                    .arg(focused ? themed(QStringLiteral("3px solid @materialRedDark"))
                                 : QStringLiteral("2px solid white")));
        });
        deleteStop->setGeometry(kMargin + kDiameter - kDeleteBadge + 4, kMargin - 4, kDeleteBadge,
                                kDeleteBadge);
        deleteStop->raise();
    }
    return box;
}

KeyboardFocusHelper* GenericProfileImageSection::circleStop() const {
    return m_display->child() != nullptr ? m_display->child()->findChild<KeyboardFocusHelper*>(
                                               QStringLiteral("profileCircleStop"))
                                         : nullptr;
}

KeyboardFocusHelper* GenericProfileImageSection::deleteStop() const {
    return m_display->child() != nullptr ? m_display->child()->findChild<KeyboardFocusHelper*>(
                                               QStringLiteral("profileDeleteStop"))
                                         : nullptr;
}

void GenericProfileImageSection::loadFromApi(
    std::optional<QList<BusinessImageApiData>> apiUserImages) {
    if (!apiUserImages)
        return;
    for (const BusinessImageApiData& entry : *apiUserImages) {
        const QString url = entry.imageUrl().value_or(QString()).trimmed();
        if (url.isEmpty())
            continue;
        if (entry.status().value_or(QString()).trimmed().toLower() != QLatin1String("profile"))
            continue;
        m_apiImage = entry;
        m_params.imageUrl->set(url);
        m_display->rebuild();
        return;
    }
}

void GenericProfileImageSection::clearPhoto() {
    m_params.imageFile->set(std::nullopt);
    m_params.imageUrl->set(QString());
    m_apiImage.reset();
    if (m_params.onWebImageChanged)
        m_params.onWebImageChanged(std::nullopt, std::nullopt);
}

void GenericProfileImageSection::clear() {
    clearPhoto();
    m_display->rebuild();
}

void GenericProfileImageSection::showPicker() {
    const QString title =
        ImagePickerTitleHelper::getImagePickerTitle(QStringLiteral("profile"), hasPhoto());
    const QPointer<GenericProfileImageSection> self(this);
    const auto run = [self](CustomImageSource source) {
        if (self)
            platform::async::fireAndForget(self->takeAsset(source), self);
    };
    showGenericImagePickerBottomSheet(
        this, [run] { run(CustomImageSource::camera); }, [run] { run(CustomImageSource::gallery); },
        false, title);
}

QCoro::Task<> GenericProfileImageSection::takeAsset(CustomImageSource source) {
    const std::shared_ptr<bool> alive = m_alive;
    const auto pending = CameraCaptureScreen::show(source);
    QString path;
    if (pending != nullptr) {
        auto waiting = platform::async::PendingResult::wait(pending);
        const QVariant result = co_await waiting;
        if (result.isValid())
            path = result.toString();
    }
    if (!*alive)
        co_return;
    if (path.isEmpty()) {
        ModernToast::showError(kPickFailed);
        co_return;
    }
    if (!QFileInfo::exists(path))
        co_return;
    auto processing = processSelectedImage(path);
    co_await processing;
}

QCoro::Task<> GenericProfileImageSection::processSelectedImage(QString file) {
    const std::shared_ptr<bool> alive = m_alive;
    UploadLoadingDialog dialog;
    dialog.open(this);
    QString message;
    try {
        const double kb = static_cast<double>(QFileInfo(file).size()) / 1024.0;
        if (!QFileInfo::exists(file)) {
            // Gone: ends without a message.
        } else if (kb > kMaxPickKb) {
            message = kTooLarge;
        } else {
            std::optional<QString> used = file;
            if (kb > kCompressAboveKb) {
                auto compressing =
                    ImagePipeline::compressImage(file, ImagePipelineVariant::profile, this);
                used = co_await compressing;
                if (!used)
                    message = kCompressFailed;
                else if (!QFileInfo::exists(*used))
                    used.reset();
            }
            if (*alive && used) {
                m_params.imageFile->set(*used);
                m_params.imageUrl->set(QString());
                m_apiImage.reset();
                if (m_params.onImageSelected)
                    m_params.onImageSelected(*used);
                if (m_params.onChanged)
                    m_params.onChanged();
                m_display->rebuild();
            }
        }
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Error processing profile photo: "),
                     QString::fromUtf8(error.what()));
        message = kProcessFailed;
    }
    dialog.close();
    if (!message.isEmpty())
        ModernToast::showError(message);
}

QCoro::Task<> GenericProfileImageSection::deleteImage() {
    dropKeyboardFocus();
    if (m_params.imageFile->get().has_value()) {
        clearPhoto();
        if (m_params.onChanged)
            m_params.onChanged();
        m_display->rebuild();
        co_return;
    }
    const std::optional<QString> id = m_apiImage ? m_apiImage->id() : std::nullopt;
    if (!id || id->isEmpty()) {
        clearPhoto();
        if (m_params.onChanged)
            m_params.onChanged();
        m_display->rebuild();
        co_return;
    }
    const std::shared_ptr<bool> alive = m_alive;
    const QPointer<GenericProfileImageSection> self(this);
    UploadLoadingDialog dialog;
    dialog.open(this);
    bool deleted = false;
    bool threw = false;
    try {
        const auto writer = platform::state::Registry::instance().put<CustomAddUpdateController>(
            [] { return std::make_shared<CustomAddUpdateController>(); }, QString(), true);
        auto deleting = writer->deleteUserImage(*id);
        deleted = co_await deleting;
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Error deleting profile photo: "),
                     QString::fromUtf8(error.what()));
        threw = true;
    }
    dialog.close();
    if (!*alive)
        co_return;
    if (threw) {
        ModernToast::showError(kDeleteFailed, self);
        co_return;
    }
    if (deleted) {
        clearPhoto();
        if (m_params.onChanged)
            m_params.onChanged();
        m_display->rebuild();
    }
}

} // namespace corvane

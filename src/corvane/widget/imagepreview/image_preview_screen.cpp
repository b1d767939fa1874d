/*
 * Shows one picture or PDF on black and lets the user swap it for a picked file. The held sources
 * (file, bytes, URL) are the shared state: content() picks the winner among them, buildContent()
 * turns that into a widget, and rebuildContent() puts it under the spinner. A pick runs from
 * showEditOptions() through onOptionChosen() to takeAsset() or takePdf(), which change the held
 * sources first, then rebuild, then call the caller's callback. The loads and picks are coroutines
 * that may outlast the screen, so they hold a QPointer to it and test that after a wait before
 * they touch a member.
 */
#include "corvane/widget/imagepreview/image_preview_screen.h"

#include "corvane/api/document_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/imageshandler/image_pipeline.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/utils/picture_decoder.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/imagepreview/zoomable_image_view.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/pending_result.h"
#include "platform/nav/navigator.h"
#include "platform/nav/navigator_host.h"
#include "platform/services/file_picker.h"
#include "platform/services/image_compressor.h"
#include "platform/services/services.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/overlay_host.h"

#include <QBuffer>
#include <QFileInfo>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QPdfDocument>
#include <QPdfView>
#include <QPushButton>
#include <QScreen>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

// A picture from outside, decoded at most at the size of the screen that shows it: the preview
// never draws it larger, and zooming in shows the screen's pixels.
QImage previewImage(const QByteArray& bytes, const QWidget* widget) {
    // With no screen known, the box falls back to 1920 by 1080 at a pixel ratio of 1.
    const QScreen* screen = widget->screen();
    const QSize box = screen ? screen->size() : QSize(1920, 1080);
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    return PictureDecoder::decode(bytes, box, ratio, PictureDecoder::Fit::Contain);
}

// The frame margin and badge inset are in widget pixels; kMinimumBound is the least width and
// height that compressImage() asks the compressor for.
constexpr int kFrameMargin = 20;
constexpr int kBadgeInset = 12;
constexpr int kMinimumBound = 1920;

// Counts 1024 bytes to the KB, so the 250 KB limit is 256,000 bytes and the 5000 KB limit is
// 5,120,000. QFileInfo gives size 0 for a file that does not exist, which comes out as 0 KB.
double kilobytesOf(const QString& path) {
    return static_cast<double>(QFileInfo(path).size()) / 1024.0;
}

// Emits clicked() on a click inside (the PDF and the message contents).
class ClickArea final : public QWidget {
public:
    explicit ClickArea(std::function<void()> onClick, QWidget* parent = nullptr)
        : QWidget(parent)
        , m_onClick(std::move(onClick)) {}

protected:
    // Runs the callback directly instead of through a signal. The release must be of the left
    // button and still inside the area, so dragging out before letting go cancels the click. The
    // m_onClick test matters because calling an empty std::function throws.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
            m_onClick)
            m_onClick();
    }

private:
    std::function<void()> m_onClick;
};

// Auto-transform applies the orientation stored in the file, so a phone photo taken sideways
// stands upright. A file that cannot be read gives a null image, which buildContent() turns into
// an error message.
QImage readImage(const QString& path) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return reader.read();
}

} // namespace

// Without a current navigator nothing opens and no callback runs. The params sit in a shared
// pointer that the route builder keeps; each run of the builder copies them into a new screen, so
// they must not be moved out there.
void ImagePreviewScreen::show(Params params) {
    auto* navigator = platform::nav::Navigator::current();
    if (navigator == nullptr)
        return;
    auto shared = std::make_shared<Params>(std::move(params));
    navigator->push(
        [shared](const platform::nav::RouteSettings&) -> QWidget* {
            return new ImagePreviewScreen(*shared);
        },
        QStringLiteral("/image-preview"));
}

// m_params is declared first in the class and so is filled first; the held sources after it copy
// from m_params, as `params` has already been moved from. Picks change only these held copies,
// while m_params keeps what the caller passed. Moving m_params below them in the class would make
// them read an unbuilt object.
ImagePreviewScreen::ImagePreviewScreen(Params params, QWidget* parent)
    : QWidget(parent)
    , m_params(std::move(params))
    , m_imageFile(m_params.imageFile)
    , m_pdfFile(m_params.pdfFile)
    , m_imageBytes(m_params.webImageBytes)
    , m_pdfBytes(m_params.webPdfBytes)
    , m_url(m_params.imageUrl) {
    setObjectName(QStringLiteral("imagePreviewScreen"));
    // Needed for the black Window colour set below to be painted at all: a plain child widget does
    // not fill its background by itself.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("imagePreviewAppBar"));
    bar->setFixedHeight(56);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(4, 0, 8, 0);
    auto* back = new QToolButton(bar);
    back->setObjectName(QStringLiteral("imagePreviewBack"));
    back->setAutoRaise(true);
    back->setIcon(
        QIcon(platform::ui::materialIconPixmap(QStringLiteral("arrow_back"), 24, Qt::white)));
    back->setIconSize({24, 24});
    // Goes back through the navigator when there is one; a screen used without it closes itself as
    // a widget.
    connect(back, &QToolButton::clicked, this, [this] {
        if (auto* navigator = platform::nav::Navigator::current(); navigator != nullptr)
            navigator->back();
        else
            close();
    });
    auto* title = new QLabel(m_params.title, bar);
    title->setObjectName(QStringLiteral("imagePreviewTitle"));
    title->setStyleSheet(QStringLiteral("color: white; font-size: 18px; font-weight: 600;"));
    row->addWidget(back);
    row->addWidget(title, 1);
    // Without canEdit the button is never made and m_action stays null, which refreshAction() and
    // callers of actionButton() have to allow for.
    if (m_params.canEdit) {
        m_action = new QToolButton(bar);
        m_action->setObjectName(QStringLiteral("imagePreviewAction"));
        m_action->setAutoRaise(true);
        m_action->setIconSize({24, 24});
        connect(m_action, &QToolButton::clicked, this, [this] {
            // The button has two roles: before the first change it opens the edit sheet, after it
            // the same button is "Done" and leaves the screen. A further change is then still
            // possible by clicking a picture, since that calls showEditOptions() directly.
            if (m_changed) {
                if (auto* navigator = platform::nav::Navigator::current(); navigator != nullptr)
                    navigator->back();
                return;
            }
            showEditOptions();
        });
        row->addWidget(m_action);
    }
    column->addWidget(bar);

    m_contentHost = new QWidget(this);
    m_stack = new QStackedLayout(m_contentHost);
    // StackAll keeps both the content and the spinner visible on top of each other; the default
    // mode would show one at a time and hide the picture while a pick is processed.
    m_stack->setStackingMode(QStackedLayout::StackAll);
    m_spinner = new ScrollToLoadSpinner(false, 0, 36, QColor(Qt::white), 3.0, m_contentHost);
    m_spinner->setObjectName(QStringLiteral("imagePreviewSpinner"));
    column->addWidget(m_contentHost, 1);

    // Comes last because rebuildContent() uses the host, the stack and the spinner, and
    // refreshAction() uses the button.
    rebuildContent();
    refreshAction();
}

// The order of the tests is the priority: any PDF source wins over a picture, then a file over
// bytes, and bytes over the URL. The URL test ignores case, so "scan.PDF" counts, but it looks
// only at the end: "scan.pdf?v=2" is taken for a picture unless isPdf is set. A pick therefore has
// to clear each source that would rank above the new one.
ImagePreviewScreen::Content ImagePreviewScreen::content() const {
    const bool urlIsPdf =
        m_url.toLower().endsWith(QStringLiteral(".pdf")) || (m_params.isPdf && !m_url.isEmpty());
    if (m_pdfFile || m_pdfBytes || urlIsPdf)
        return Content::Pdf;
    if (m_imageFile)
        return Content::ImageFile;
    if (m_imageBytes)
        return Content::ImageBytes;
    if (!m_url.isEmpty())
        return Content::ImageUrl;
    return Content::Placeholder;
}

// Pictures given as bytes and the placeholder get no badge, even when a date string is set.
bool ImagePreviewScreen::badgeShown() const {
    const Content shown = content();
    return !m_params.createdAtString.isEmpty() &&
           (shown == Content::Pdf || shown == Content::ImageFile || shown == Content::ImageUrl);
}

// These texts are more than labels: the sheet hands the clicked one back as its result and
// onOptionChosen() compares it, so a text changed here must be changed there too.
QStringList ImagePreviewScreen::editOptions() const {
    QStringList options{QStringLiteral("Gallery")};
    if (m_params.allowPdf)
        options.append(QStringLiteral("PDF"));
    return options;
}

void ImagePreviewScreen::refreshAction() {
    if (m_action == nullptr)
        return;
    m_action->setIcon(
        QIcon(m_changed ? platform::ui::materialIconPixmap(QStringLiteral("check"), 24,
                                                           detail::argb(Shades::materialGreen))
                        : platform::ui::materialIconPixmap(QStringLiteral("edit"), 24, Qt::white)));
    m_action->setToolTip(m_changed ? QStringLiteral("Done") : QStringLiteral("Edit"));
}

// m_processing is also the lock that keeps showEditOptions() from opening a second sheet during a
// pick. The spinner is raised on show so that it is not covered by the content.
void ImagePreviewScreen::setProcessing(bool processing) {
    m_processing = processing;
    m_spinner->setVisible(processing);
    if (processing)
        m_spinner->raise();
}

// Serves for the empty state and for load errors alike, so on an editable screen a click on an
// error message also opens the sheet to pick a replacement.
QWidget* ImagePreviewScreen::message(const QString& icon, const QStringList& lines) {
    auto* area = new ClickArea([this] {
        if (m_params.canEdit)
            showEditOptions();
    });
    auto* column = new QVBoxLayout(area);
    column->setAlignment(Qt::AlignCenter);
    auto* glyph = platform::ui::makeMaterialIcon(icon, 64, detail::argb(Shades::grey500), area);
    glyph->setAlignment(Qt::AlignCenter);
    column->addWidget(glyph);
    for (const QString& line : lines) {
        auto* label = new QLabel(line, area);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        label->setStyleSheet(themed(QStringLiteral("color: @grey400; font-size: 14px;")));
        column->addWidget(label);
    }
    return area;
}

// Takes over `inner` by putting it in the frame's layout. The returned widget has no parent yet;
// rebuildContent() gives it one.
QWidget* ImagePreviewScreen::framed(QWidget* inner) {
    auto* outer = new QWidget;
    auto* layout = new QVBoxLayout(outer);
    layout->setContentsMargins(kFrameMargin, kFrameMargin, kFrameMargin, kFrameMargin);
    auto* frame = new QWidget(outer);
    frame->setObjectName(QStringLiteral("imagePreviewFrame"));
    // The selector by object name keeps the black background and the radius on the frame itself; a
    // bare style would pass down to the widgets inside.
    frame->setStyleSheet(
        QStringLiteral("#imagePreviewFrame { border-radius: 12px; background: black; }"));
    auto* shadow = new QGraphicsDropShadowEffect(frame);
    shadow->setBlurRadius(20);
    shadow->setColor(detail::argb(Shades::whiteA40));
    shadow->setOffset(0, 4);
    frame->setGraphicsEffect(shadow);
    auto* frameLayout = new QStackedLayout(frame);
    frameLayout->setStackingMode(QStackedLayout::StackAll);
    frameLayout->addWidget(inner);
    if (badgeShown()) {
        auto* badgeHost = new QWidget(frame);
        // The badge host lies over the whole picture, so without this it would swallow the clicks
        // and drags meant for the view below.
        badgeHost->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* badgeColumn = new QVBoxLayout(badgeHost);
        badgeColumn->setContentsMargins(0, 0, kBadgeInset, kBadgeInset);
        badgeColumn->addStretch(1);
        auto* badge = new QLabel(m_params.createdAtString, badgeHost);
        badge->setObjectName(QStringLiteral("imagePreviewBadge"));
        badge->setStyleSheet(
            themed(QStringLiteral("color: white; background: @blackA180; "
                                  "border-radius: 8px; padding: 4px 8px; font-size: 12px;")));
        badgeColumn->addWidget(badge, 0, Qt::AlignRight | Qt::AlignBottom);
        frameLayout->addWidget(badgeHost);
        badgeHost->raise();
    }
    layout->addWidget(frame);
    return outer;
}

QWidget* ImagePreviewScreen::buildPdfContent() {
    // The same URL test as in content(); the two must stay alike, or a URL judged a PDF there
    // would end in the "not available" message here.
    const bool urlIsPdf =
        m_url.toLower().endsWith(QStringLiteral(".pdf")) || (m_params.isPdf && !m_url.isEmpty());
    if (!m_pdfBytes && !m_pdfFile && !urlIsPdf)
        return message(QStringLiteral("picture_as_pdf"), {QStringLiteral("PDF not available")});
    // The document is made before the view inside one holder, so it goes first when the
    // holder goes and never signals a view that is half destroyed.
    auto* holder = new QWidget;
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* document = new QPdfDocument(holder);
    auto* view = new QPdfView(holder);
    view->setObjectName(QStringLiteral("imagePreviewPdf"));
    view->setPageMode(QPdfView::PageMode::MultiPage);
    view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    view->setDocument(document);
    layout->addWidget(view);
    // Bytes win over a file, and a file over the URL. That is why takePdf() drops the held bytes
    // when it stores a new file: they would otherwise be shown in its place.
    if (m_pdfBytes) {
        // The document reads from the buffer without owning it, so the buffer is made its child
        // and lives as long as it does. The data is set before open() because QBuffer ignores
        // setData() once it is open.
        auto* buffer = new QBuffer(document);
        buffer->setData(*m_pdfBytes);
        buffer->open(QIODevice::ReadOnly);
        document->load(buffer);
    } else if (m_pdfFile) {
        document->load(*m_pdfFile);
    } else {
        platform::async::fireAndForget(loadUrlPdf(m_url), view);
    }
    return holder;
}

QWidget* ImagePreviewScreen::buildContent() {
    const auto edit = [this] {
        if (m_params.canEdit)
            showEditOptions();
    };
    switch (content()) {
    case Content::Pdf:
        return framed(buildPdfContent());
    case Content::ImageFile: {
        const QImage image = readImage(*m_imageFile);
        if (image.isNull()) {
            return framed(message(
                QStringLiteral("error_outline"),
                {QStringLiteral("Failed to load image"), QStringLiteral("Path: ") + *m_imageFile}));
        }
        auto* view = new ZoomableImageView(image);
        connect(view, &ZoomableImageView::clicked, this, edit);
        return framed(view);
    }
    case Content::ImageBytes: {
        auto* view = new ZoomableImageView(previewImage(*m_imageBytes, this));
        connect(view, &ZoomableImageView::clicked, this, edit);
        return framed(view);
    }
    case Content::ImageUrl: {
        // An empty holder stands in until the download ends. loadUrlImage() finds it by this
        // object name and adds the picture to its layout, so both the name and the layout are
        // needed.
        auto* holder = new QWidget;
        holder->setObjectName(QStringLiteral("imagePreviewUrlHolder"));
        new QVBoxLayout(holder);
        platform::async::fireAndForget(loadUrlImage(m_url), holder);
        return framed(holder);
    }
    case Content::Placeholder:
        break;
    }
    QStringList lines{QStringLiteral("No image available")};
    if (m_params.canEdit)
        lines.append(QStringLiteral("Tap to add image"));
    return message(QStringLiteral("hide_image"), lines);
}

// Called after each change of the held sources. The old content leaves the stack at once but is
// deleted only when control returns to the event loop, so events still under way do not meet a
// dead widget.
void ImagePreviewScreen::rebuildContent() {
    if (m_content != nullptr) {
        m_stack->removeWidget(m_content);
        m_content->deleteLater();
    }
    m_content = buildContent();
    m_content->setParent(m_contentHost);
    m_stack->insertWidget(0, m_content);
    // Making the content current also brings it to the front, which is why the spinner is raised
    // again at the end and its visibility set anew from m_processing. The spinner joins the stack
    // on the first call only.
    m_stack->setCurrentWidget(m_content);
    m_content->show();
    if (m_stack->indexOf(m_spinner) < 0)
        m_stack->addWidget(m_spinner);
    m_spinner->setVisible(m_processing);
    m_spinner->raise();
}

QCoro::Task<> ImagePreviewScreen::loadUrlImage(QString url) {
    QPointer<ImagePreviewScreen> self(this);
    QByteArray body;
    try {
        auto fetching = DocumentRequest::getPicture(url);
        const DocumentAnswer answer = co_await fetching;
        // Any status outside 200 to 299, such as 404, leaves the body empty, just as an exception
        // does, so an error page is never decoded as a picture.
        if (answer.statusCode >= 200 && answer.statusCode < 300)
            body = answer.body;
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Error loading image: "), QString::fromUtf8(error.what()));
    }
    // The screen may be gone after the wait, so `self` is tested before any member is read. The
    // holder is then looked up afresh instead of being kept across the wait: if a picked photo has
    // replaced the content meanwhile, none is found and the late download is dropped.
    if (self == nullptr || m_content == nullptr)
        co_return;
    auto* holder = m_content->findChild<QWidget*>(QStringLiteral("imagePreviewUrlHolder"));
    if (holder == nullptr)
        co_return;
    const QImage image = previewImage(body, this);
    QWidget* shown = nullptr;
    if (image.isNull()) {
        shown = message(QStringLiteral("broken_image"), {QStringLiteral("Failed to load image")});
    } else {
        auto* view = new ZoomableImageView(image);
        connect(view, &ZoomableImageView::clicked, this, [this] {
            if (m_params.canEdit)
                showEditOptions();
        });
        shown = view;
    }
    holder->layout()->addWidget(shown);
}

QCoro::Task<> ImagePreviewScreen::loadUrlPdf(QString url) {
    QPointer<ImagePreviewScreen> self(this);
    QByteArray body;
    try {
        // The document GET carries the bearer token only to the API host.
        auto fetching = DocumentRequest::getPicture(url);
        const DocumentAnswer answer = co_await fetching;
        if (answer.statusCode >= 200 && answer.statusCode < 300)
            body = answer.body;
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Error loading PDF: "), QString::fromUtf8(error.what()));
    }
    // With no bytes there is nothing to load, and the view stays empty.
    if (self == nullptr || m_content == nullptr || body.isEmpty())
        co_return;
    auto* view = m_content->findChild<QPdfView*>(QStringLiteral("imagePreviewPdf"));
    if (view == nullptr || view->document() == nullptr)
        co_return;
    // As in buildPdfContent(), the buffer belongs to the document so that it outlives this
    // coroutine, while the document reads from it.
    auto* buffer = new QBuffer(view->document());
    buffer->setData(body);
    buffer->open(QIODevice::ReadOnly);
    view->document()->load(buffer);
}

void ImagePreviewScreen::showEditOptions() {
    // Does nothing while a pick is being processed, so two picks cannot run into each other
    // through the sheet.
    if (!m_params.canEdit || m_processing)
        return;
    auto* host = platform::ui::OverlayHost::of(this);
    if (host == nullptr)
        return;
    auto* sheet = new QWidget;
    sheet->setObjectName(QStringLiteral("imagePreviewEditSheet"));
    auto* column = new QVBoxLayout(sheet);
    column->setContentsMargins(16, 16, 16, 16);
    auto* heading = new QLabel(QStringLiteral("Edit ") + m_params.title, sheet);
    heading->setObjectName(QStringLiteral("imagePreviewSheetTitle"));
    heading->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 600;"));
    column->addWidget(heading);
    auto* row = new QHBoxLayout;
    for (const QString& option : editOptions()) {
        auto* button = new QPushButton(option, sheet);
        button->setObjectName(QStringLiteral("imagePreviewOption_") + option);
        // The clicked text becomes the result of the sheet, which the coroutine below is waiting
        // for.
        connect(button, &QPushButton::clicked, sheet,
                [sheet, option] { platform::ui::OverlayHost::closeEnclosing(sheet, option); });
        row->addWidget(button);
    }
    column->addLayout(row);
    auto pending = host->showSheet(sheet);
    QPointer<ImagePreviewScreen> self(this);
    // The screen and the result are passed as parameters, not captured: a coroutine keeps its
    // parameters in its own frame, whereas captures would die with this local lambda when
    // showEditOptions() returns, before the user has chosen.
    const auto waitAndRun =
        [](QPointer<ImagePreviewScreen> screen,
           std::shared_ptr<platform::async::PendingResult> result) -> QCoro::Task<> {
        auto waiting = platform::async::PendingResult::wait(result);
        const QVariant chosen = co_await waiting;
        // A sheet that ends without a value starts no pick.
        if (screen != nullptr && chosen.isValid() && !chosen.isNull())
            screen->onOptionChosen(chosen.toString());
    };
    platform::async::fireAndForget(waitAndRun(self, pending), this);
}

void ImagePreviewScreen::onOptionChosen(const QString& option) {
    if (option == QLatin1String("PDF"))
        platform::async::fireAndForget(takePdf(), this);
    else if (option == QLatin1String("Gallery"))
        platform::async::fireAndForget(takeAsset(CustomImageSource::gallery), this);
}

QCoro::Task<> ImagePreviewScreen::takeAsset(CustomImageSource source) {
    QPointer<ImagePreviewScreen> self(this);
    setProcessing(true);
    try {
        // No camera on this desktop: both sources pick one picture from the files.
        Q_UNUSED(source)
        platform::services::FilePickRequest request;
        request.type = platform::services::FilePickType::Image;
        auto picking = platform::services::Services::instance().filePicker().pickFiles(request);
        const QStringList files = co_await picking;
        // Returning here without clearing the processing state is fine, since a null `self` means
        // the state went with the screen.
        if (self == nullptr)
            co_return;
        if (!files.isEmpty()) {
            auto processing = processSelectedImage(files.first());
            co_await processing;
        }
    } catch (const std::exception& error) {
        if (self != nullptr)
            ModernToast::showError(kSomethingWrong + QStringLiteral(": ") +
                                   QString::fromUtf8(error.what()));
    }
    // Reached after a finished pick, a cancelled one and a caught exception alike, so the spinner
    // goes away and the edit sheet can open again in each case.
    if (self != nullptr)
        self->setProcessing(false);
}

QCoro::Task<> ImagePreviewScreen::processSelectedImage(QString file) {
    QPointer<ImagePreviewScreen> self(this);
    // The size limit applies to the file as picked, before cropping. Exactly 5000 KB still passes.
    if (kilobytesOf(file) > kMaxPickKb) {
        ModernToast::showError(kTooLargeMessage);
        co_return;
    }
    auto cropping = ImagePipeline::cropImage(file, ImagePipelineVariant::business);
    const std::optional<QString> cropped = co_await cropping;
    // No cropped file means nothing is replaced: the screen keeps its content, and neither a
    // message nor a callback follows.
    if (self == nullptr || !cropped)
        co_return;
    QString finalFile = *cropped;
    // A crop of 250 KB or less is used as it is; one of 251 KB goes through compressImage() first.
    // If that yields nothing, the old content stays and the user is told.
    if (kilobytesOf(*cropped) > kCompressAboveKb) {
        auto compressing = compressImage(*cropped);
        const std::optional<QString> compressed = co_await compressing;
        if (self == nullptr)
            co_return;
        if (!compressed) {
            ModernToast::showError(kCompressFailedMessage);
            co_return;
        }
        finalFile = *compressed;
    }
    m_imageFile = finalFile;
    // The new photo replaces every PDF the screen showed, so it is what the user sees.
    m_pdfFile.reset();
    m_pdfBytes.reset();
    // A PDF URL ranks above an image file in content(), so leaving it would keep the old document
    // on screen. A picture URL may stay, as the new file ranks above it.
    if (m_params.isPdf || m_url.toLower().endsWith(QStringLiteral(".pdf")))
        m_url.clear();
    m_changed = true;
    rebuildContent();
    refreshAction();
    // Called last, when the screen already holds and shows the new file, so a caller that asks the
    // screen for its state gets the new one.
    if (m_params.onImageChanged)
        m_params.onImageChanged(finalFile);
}

QCoro::Task<> ImagePreviewScreen::takePdf() {
    QPointer<ImagePreviewScreen> self(this);
    setProcessing(true);
    try {
        platform::services::FilePickRequest request;
        request.type = platform::services::FilePickType::Custom;
        request.allowedExtensions = {QStringLiteral("pdf")};
        auto picking = platform::services::Services::instance().filePicker().pickFiles(request);
        const QStringList files = co_await picking;
        if (self == nullptr)
            co_return;
        // The desktop picker gives an empty list on a cancel: nothing else happens.
        if (!files.isEmpty()) {
            const QString picked = files.first();
            if (picked.isEmpty()) {
                ModernToast::showError(kNoPdfMessage);
            } else {
                m_pdfFile = picked;
                // The picture sources go, so the PDF is the one local source held. m_url may stay:
                // content() answers Pdf for the file in any case, and buildPdfContent() reads the
                // file before the URL.
                m_imageFile.reset();
                m_imageBytes.reset();
                m_pdfBytes.reset();
                m_changed = true;
                rebuildContent();
                refreshAction();
                // At most one callback runs. A caller without onPdfChanged learns through
                // onImageChanged(nullopt) that its picture is no longer shown.
                if (m_params.onPdfChanged)
                    m_params.onPdfChanged(picked);
                else if (m_params.onImageChanged)
                    m_params.onImageChanged(std::nullopt);
            }
        }
    } catch (const std::exception& error) {
        if (self != nullptr)
            ModernToast::showError(kSomethingWrong + QStringLiteral(": ") +
                                   QString::fromUtf8(error.what()));
    }
    if (self != nullptr)
        self->setProcessing(false);
}

QCoro::Task<std::optional<QString>> ImagePreviewScreen::compressImage(QString file) {
    std::optional<QString> best;
    try {
        const QString documents = ImagePipeline::documentsDirectory();
        // Every round asks for this same path; the millisecond clock sets it apart from the files
        // of earlier calls.
        const QString target =
            documents +
            QStringLiteral("/compressed_%1.jpg").arg(platform::async::Clock::instance().nowMs());
        auto& compressor = platform::services::Services::instance().imageCompressor();
        int quality = 85;
        int attempts = 0;
        // The quality goes 85, 75, 65 and so on down to 15, which makes eight rounds: 15 - 10 = 5
        // ends the loop before the cap of ten attempts is reached.
        while (quality >= 10 && attempts < 10) {
            ++attempts;
            std::optional<QString> result;
            QString failure;
            try {
                platform::services::ImageCompressRequest request;
                request.sourcePath = QFileInfo(file).absoluteFilePath();
                request.targetPath = target;
                request.quality = quality;
                request.minWidth = kMinimumBound;
                request.minHeight = kMinimumBound;
                auto compressing = compressor.compressToJpeg(request);
                result = co_await compressing;
            } catch (const std::exception& error) {
                failure = QString::fromUtf8(error.what());
                // An empty `failure` stands for "no exception" below, so an exception without a
                // text is given one here.
                if (failure.isEmpty())
                    failure = QStringLiteral("unknown error");
            }
            if (!failure.isEmpty()) {
                AppLogger::e(QStringLiteral("Error during compression iteration: "), failure);
                // After an error at 85 down to 25 the next lower quality is tried. At 15, the one
                // value in the series not above 20, no round is left and the call gives nothing.
                if (quality <= 20)
                    co_return std::nullopt;
            } else if (!result) {
                AppLogger::e(QStringLiteral("Image compression returned null result"));
                if (quality <= 20)
                    co_return std::nullopt;
            } else {
                // Holds the latest result, not the smallest one seen. If even quality 15 stays
                // above 250 KB, the loop ends and the caller still gets this path, so a returned
                // file may be over the limit.
                best = result;
                const QFileInfo written(*result);
                if (!written.exists()) {
                    AppLogger::e(QStringLiteral("Error reading compressed file size: "),
                                 QStringLiteral("no file at ") + *result);
                    if (quality <= 20)
                        co_return std::nullopt;
                } else {
                    const double kb = static_cast<double>(written.size()) / 1024.0;
                    // The first round that fits ends the search, which keeps the highest quality
                    // that does. With 400 KB at 85, 290 KB at 75 and 240 KB at 65, the file made
                    // at 65 is returned.
                    if (kb <= kCompressAboveKb) {
                        AppLogger::d(QStringLiteral("Image compressed successfully: ") +
                                     QString::number(kb, 'f', 2) + QStringLiteral(" KB"));
                        co_return best;
                    }
                }
            }
            quality -= 10;
        }
        if (!best)
            AppLogger::e(QStringLiteral("Failed to create compressed image file"));
        co_return best;
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Error compressing image: "), QString::fromUtf8(error.what()));
    }
    co_return std::nullopt;
}

} // namespace corvane

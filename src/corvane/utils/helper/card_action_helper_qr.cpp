// The payment QR card of CardActionHelper: the card image (logo, name and trade, the QR code
// of the payment address, the amount due, "Scan to Make Payment" and the place) painted off
// screen, stored as a PNG file and handed to the chosen WhatsApp app.
#include "corvane/utils/helper/card_action_helper.h"

#include "corvane/api/api_log_text.h"
#include "corvane/api/controller_request.h"
#include "corvane/api/document_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/app_text_style.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/utils/picture_decoder.h"
#include "corvane/utils/theme_colors.h"
#include "platform/async/clock.h"
#include "platform/async/completion.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/timer.h"
#include "platform/number/amount.h"
#include "platform/services/desktop_paths.h"
#include "platform/services/host_channels.h"
#include "platform/services/service_errors.h"
#include "platform/services/services.h"
#include "platform/ui/material_icon.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <qrencode.h>

#include <exception>
#include <memory>
#include <stdexcept>

namespace corvane {

namespace {

using platform::services::HostCallError;
using platform::services::Services;

// The card is laid out in units of 400 by 600 and painted at twice that density, so the PNG
// measures 800 by 1200 pixels. All sizes and gaps in paintCard are in layout units.
constexpr int kCardWidth = 400;
constexpr int kCardHeight = 600;
constexpr qreal kCapturePixelRatio = 2.0;
constexpr int kPadding = 24;
constexpr int kLogoSize = 64;
constexpr int kLogoPadding = 4;
// The three QR sizes belong together: 280 for the code plus 16 of white on either side makes 312.
// Changing one alone would move the code off the middle of its box.
constexpr int kQrBox = 312;
constexpr int kQrBoxPadding = 16;
constexpr int kQrSize = 280;

const QColor kCardGrey = detail::argb(Shades::grey100);
const QColor kDarkGrey = detail::argb(Shades::neutralTone17);
const QColor kTradeGrey = detail::argb(Shades::gray400);

std::optional<QString> read(const CardRecord::Text& get) {
    return get ? get() : std::nullopt;
}

// Constructed on first use and empty until setBusinessDetailsReader is called;
// collectBusinessDetails then returns blank details.
CardActionHelper::BusinessDetailsReader& businessDetailsReader() {
    static CardActionHelper::BusinessDetailsReader reader;
    return reader;
}

// The size is set in pixels, not points, so the text keeps its proportion to the card whatever the
// screen's DPI.
QFont appFont(int pixelSize, QFont::Weight weight) {
    QFont font;
    font.setFamilies(appFontFamilies());
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

// The logo fetched for the card, or nothing when it failed or did not come in time.
struct LogoLoad {
    // Completed once, by whichever comes first: fetchLogo or the time limit in loadLogo. Both test
    // isDone() beforehand.
    std::shared_ptr<platform::async::detail::Completion> done =
        std::make_shared<platform::async::detail::Completion>();
    // Must be set before done completes, because loadLogo reads it as soon as its wait ends.
    std::optional<QImage> image;
};

// Runs detached from loadLogo and may outlive it, so it holds the shared state by shared_ptr. A
// standard exception, a status other than 200 and a picture that cannot be decoded all end as "no
// logo".
QCoro::Task<> fetchLogo(QString url, std::shared_ptr<LogoLoad> load) {
    std::optional<QImage> image;
    try {
        QCoro::Task<DocumentAnswer> getting = DocumentRequest::getPicture(url);
        const DocumentAnswer answer = co_await std::move(getting);
        if (answer.statusCode == 200) {
            // At the size the card draws it, not the size it was sent.
            QImage decoded = PictureDecoder::decode(answer.body, QSize(kLogoSize, kLogoSize),
                                                    kCapturePixelRatio, PictureDecoder::Fit::Cover);
            if (!decoded.isNull())
                image = decoded;
        }
    } catch (const std::exception&) {
        // A logo that cannot be loaded is left out of the card.
    }
    // If the time limit has already ended the wait, a late picture is dropped and done is not
    // completed a second time.
    if (!load->done->isDone()) {
        load->image = image;
        load->done->complete();
    }
}

// A race between the download and a timer. If the picture arrives first, its completion ends the
// wait and the timer is cancelled. If the timer fires first, the wait ends with no image, the card
// is drawn without a logo, and the download finishes unnoticed.
QCoro::Task<std::optional<QImage>> loadLogo(QString url) {
    auto load = std::make_shared<LogoLoad>();
    platform::async::fireAndForget(fetchLogo(url, load));
    // Stays unset when the fetch has already ended by the time the limit would be armed.
    platform::async::Timer limit;
    if (!load->done->isDone())
        limit = platform::async::Clock::instance().callAfter(CardActionHelper::kLogoWaitMs, nullptr,
                                                             [load] {
                                                                 if (!load->done->isDone())
                                                                     load->done->complete();
                                                             });
    co_await platform::async::detail::Completion::wait(load->done);
    // Runs on every path, also when the timer has fired or was never armed.
    limit.cancel();
    std::optional<QImage> image = load->image;
    co_return image;
}

// Draws the card; throws when a part cannot be drawn.
QImage paintCard(const QString& qrUrl, const std::optional<QString>& name,
                 const std::optional<QString>& tradeLine, const std::optional<QString>& amount,
                 const std::optional<QString>& place, const std::optional<QImage>& logo) {
    int width = 0;
    // Encoding comes before any drawing, so an address that does not fit in a QR code throws
    // before the image is allocated.
    const QList<bool> modules = CardActionHelper::qrModules(qrUrl, &width);
    if (modules.isEmpty() || width <= 0)
        throw std::runtime_error("The QR address cannot be encoded");

    QImage image(QSize(kCardWidth, kCardHeight) * kCapturePixelRatio,
                 QImage::Format_ARGB32_Premultiplied);
    // QImage does not throw when it cannot allocate; it comes out null, and painting on it would
    // produce nothing.
    if (image.isNull())
        throw std::runtime_error("No memory for the card image");
    // Has to be set before the painter opens the image, because the painter takes its scale from
    // it. From here on, coordinates run to 400 by 600 although the image has 800 by 1200 pixels.
    image.setDevicePixelRatio(kCapturePixelRatio);
    // A new QImage holds uninitialised pixels. Clearing them also keeps the corners outside the
    // rounded background transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    if (!painter.isActive())
        throw std::runtime_error("The card image cannot be painted");
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    QPainterPath background;
    background.addRoundedRect(QRectF(0, 0, kCardWidth, kCardHeight), 16, 16);
    painter.fillPath(background, kCardGrey);

    const QFont nameFont = appFont(24, QFont::Bold);
    const QFont tradeFont = appFont(14, QFont::Normal);
    const QFont amountFont = appFont(18, QFont::Bold);
    const QFont scanFont = appFont(14, QFont::Medium);
    const QFont placeFont = appFont(13, QFont::Normal);
    const qreal contentWidth = kCardWidth - 2 * kPadding;
    // Used for measuring and for drawing alike, so the two passes agree on the height of each
    // line.
    const auto lineHeight = [](const QFont& font) { return QFontMetricsF(font).height(); };

    // The column's height, to centre it.
    qreal height = 0;
    // Each term up to the place line repeats a step that y takes in the drawing below, under the
    // same condition. Changing a gap in one pass but not the other puts the column off centre. The
    // logo, for example, takes 64 + 2 * 4 + 12 = 84 in both.
    if (logo)
        height += kLogoSize + 2 * kLogoPadding + 12;
    if (name)
        height += lineHeight(nameFont);
    if (name && tradeLine)
        height += 4;
    if (tradeLine)
        height += lineHeight(tradeFont);
    // This part is on every card: 24 above the box, 312 for the box and 20 below it, 356 in all.
    height += 24 + kQrBox + 20;
    if (amount)
        height += lineHeight(amountFont) + 16;
    height += 10 + lineHeight(scanFont) + 12;
    if (place)
        height += std::max<qreal>(16, lineHeight(placeFont));
    // A column 560 high starts at (600 - 560) / 2 = 20. One taller than the card starts at 0, so
    // its top stays visible and any excess runs off the bottom.
    qreal y = std::max<qreal>(0, (kCardHeight - height) / 2);
    const qreal centre = kCardWidth / 2.0;

    if (logo) {
        const QRectF circle(centre - kLogoSize / 2.0, y + kLogoPadding, kLogoSize, kLogoSize);
        // Expanding makes the shorter side fill the 128 pixels and lets the longer one run over. A
        // 200 by 100 logo becomes 256 by 128, and the source rectangle then starts at (256 - 128)
        // / 2 = 64, which takes the middle.
        const QImage scaled =
            logo->scaled(QSize(kLogoSize, kLogoSize) * kCapturePixelRatio,
                         Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        const QRectF source((scaled.width() - kLogoSize * kCapturePixelRatio) / 2,
                            (scaled.height() - kLogoSize * kCapturePixelRatio) / 2,
                            kLogoSize * kCapturePixelRatio, kLogoSize * kCapturePixelRatio);
        QPainterPath clip;
        clip.addEllipse(circle);
        // The circular clip is limited to the logo by this save and the restore below; without
        // them everything drawn later would be cut to the circle.
        painter.save();
        painter.setClipPath(clip);
        painter.drawImage(circle, scaled, source);
        painter.restore();
        y += kLogoSize + 2 * kLogoPadding + 12;
    }
    // Draws at the current y and moves y down by one line, so the order of the calls is the order
    // on the card. Text wider than the 352 units between the paddings is cut with an ellipsis and
    // stays on one line, as the measuring pass assumes.
    const auto drawLine = [&](const QString& text, const QFont& font, const QColor& color) {
        painter.setFont(font);
        painter.setPen(color);
        const qreal h = lineHeight(font);
        const QFontMetricsF metrics(font);
        painter.drawText(QRectF(kPadding, y, contentWidth, h), Qt::AlignHCenter | Qt::AlignVCenter,
                         metrics.elidedText(text, Qt::ElideRight, contentWidth));
        y += h;
    };
    if (name)
        drawLine(*name, nameFont, kDarkGrey);
    if (name && tradeLine)
        y += 4;
    if (tradeLine)
        drawLine(*tradeLine, tradeFont, kTradeGrey);

    y += 24;
    const QRectF box(centre - kQrBox / 2.0, y, kQrBox, kQrBox);
    QPainterPath boxPath;
    boxPath.addRoundedRect(box, 12, 12);
    painter.fillPath(boxPath, Qt::white);
    // Sharp modules that fill the code's square exactly.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const qreal left = box.left() + kQrBoxPadding;
    const qreal top = box.top() + kQrBoxPadding;
    // Usually a fraction: a code 33 modules wide gives 280 / 33, about 8.48 units or 16.97 pixels.
    // Edges then fall between pixels, and antialiasing would leave grey seams between neighbouring
    // black modules, so it is off for this part.
    const qreal module = qreal(kQrSize) / width;
    // Modules are stored row by row, as qrModules returns them, so row 2, column 3 of a 21-wide
    // code is entry 2 * 21 + 3 = 45. Only dark ones are painted; the white box supplies the light
    // ones and the quiet margin a scanner needs around the code.
    for (int row = 0; row < width; ++row)
        for (int column = 0; column < width; ++column)
            if (modules.at(row * width + column))
                painter.fillRect(QRectF(left + column * module, top + row * module, module, module),
                                 Qt::black);
    painter.restore();
    y += kQrBox + 20;

    if (amount) {
        painter.setFont(amountFont);
        const QFontMetricsF metrics(amountFont);
        // The 32 gives 16 on either side of the text, and the pill never grows beyond the 352
        // units of content width. Its height matches the line height plus 16 counted in the
        // measuring pass.
        const qreal pillWidth = std::min(contentWidth, metrics.horizontalAdvance(*amount) + 32);
        const qreal pillHeight = lineHeight(amountFont) + 16;
        const QRectF pill(centre - pillWidth / 2, y, pillWidth, pillHeight);
        QPainterPath pillPath;
        pillPath.addRoundedRect(pill, 20, 20);
        painter.fillPath(pillPath, Qt::white);
        painter.setPen(kDarkGrey);
        painter.drawText(pill, Qt::AlignCenter, *amount);
        y += pillHeight;
    }
    y += 10;
    drawLine(QStringLiteral("Scan to Make Payment"), scanFont, kDarkGrey);
    y += 12;

    if (place) {
        const QFontMetricsF metrics(placeFont);
        // The limit holds back 20 units for the 16-unit pin and the 4-unit gap, so the whole row
        // fits the content width. Pin and text are then centred as one piece, and a longer place
        // ends in an ellipsis.
        const qreal textWidth = std::min(contentWidth - 20, metrics.horizontalAdvance(*place));
        const qreal rowWidth = 16 + 4 + textWidth;
        const qreal rowHeight = std::max<qreal>(16, lineHeight(placeFont));
        const qreal x = centre - rowWidth / 2;
        // The pin is rendered at the card's pixel density, so its size in pixels differs from the
        // 16 units it takes up. That is why the whole pixmap is given as the source rectangle
        // below.
        const QPixmap pin = platform::ui::materialIconPixmap(
            QStringLiteral("location_on"), 16, detail::argb(Shades::grey500), kCapturePixelRatio);
        painter.drawPixmap(QRectF(x, y + (rowHeight - 16) / 2, 16, 16), pin,
                           QRectF(QPointF(0, 0), pin.size()));
        painter.setFont(placeFont);
        painter.setPen(detail::argb(Shades::grey600));
        painter.drawText(QRectF(x + 20, y, textWidth, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(*place, Qt::ElideRight, textWidth));
    }
    // Painting is finished before the image is handed out, so no active painter is left on it.
    painter.end();
    return image;
}

// The buffer writes straight into bytes, which is complete once save() returns. A failed encoding
// throws, so callers never get an empty array in place of a picture.
QByteArray pngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        throw std::runtime_error("The image cannot be encoded as PNG");
    return bytes;
}

// The app's cache folder from the host; the temporary folder when the host has none.
QCoro::Task<QString> cacheDirectory() {
    try {
        QCoro::Task<QVariant> asking = Services::instance().hostChannels().invokeMethod(
            QString(platform::services::host_channel::pathProvider),
            QStringLiteral("getApplicationCacheDirectory"), {});
        const QVariant answer = co_await std::move(asking);
        const QString directory = answer.toString();
        if (!directory.isEmpty())
            co_return directory;
        // Thrown to the handler just below, so an empty answer and a failed host call share one
        // log line and one fallback.
        throw std::runtime_error("The host gave no cache directory");
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Error getting cache directory: ") +
                     ControllerRequest::errorText(std::current_exception()));
    }
    QString temporary = Services::instance().desktopPaths().temporaryDirectory();
    co_return temporary;
}

} // namespace

void CardActionHelper::setBusinessDetailsReader(BusinessDetailsReader reader) {
    businessDetailsReader() = std::move(reader);
}

// Never fails on a standard exception: the caller gets whatever details could be read, or blank
// ones when no reader is set. The card leaves out what is missing.
QrBusinessDetails CardActionHelper::collectBusinessDetails() {
    QrBusinessDetails details;
    const BusinessDetailsReader reader = businessDetailsReader();
    if (!reader)
        return details;
    try {
        reader(details);
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Error getting business info: ") +
                     ControllerRequest::errorText(std::current_exception()));
        // The reader fills details by reference, so values it set before throwing are kept. Only
        // the place is taken back.
        details.place.reset();
    }
    return details;
}

std::optional<QString> CardActionHelper::amountLine(std::optional<double> amount) {
    // Written as "not greater than zero" so that NaN is refused along with 0 and negative amounts;
    // a test for "<= 0" would let NaN through.
    if (!amount || !(*amount > 0))
        return std::nullopt;
    return QStringLiteral("Amount: ₹") + platform::number::textWithPointZero(*amount);
}

// Returns the code as a square stored row by row, dark modules being true. The width must point to
// a valid int; it is zeroed first, so after a failure the caller sees an empty list and width 0.
QList<bool> CardActionHelper::qrModules(const QString& text, int* width) {
    *width = 0;
    const QByteArray data = text.toUtf8();
    // Version 0 lets libqrencode choose the smallest symbol that holds the data. Level M keeps the
    // code readable with roughly 15% of it damaged. The result is null when the data is empty or
    // too long for a QR code.
    QRcode* code = QRcode_encodeData(int(data.size()),
                                     reinterpret_cast<const unsigned char*>(data.constData()), 0,
                                     QR_ECLEVEL_M);
    if (code == nullptr)
        return {};
    QList<bool> modules;
    modules.reserve(code->width * code->width);
    // Only the lowest bit of each byte is the module's colour; libqrencode uses the others for its
    // own marks. A 21-wide code yields 441 entries.
    for (int i = 0; i < code->width * code->width; ++i)
        modules.append((code->data[i] & 1) != 0);
    *width = code->width;
    // The library allocated the code, so its own function has to free it, and only after the
    // modules and the width have been copied out.
    QRcode_free(code);
    return modules;
}

// Draws the full card and turns to the placeholder when a standard exception stops it. Callers get
// nullopt only if the placeholder fails as well.
QCoro::Task<std::optional<QByteArray>>
CardActionHelper::generateQrCodeImage(QString qrUrl, std::optional<QString> businessName,
                                      std::optional<double> amount, std::optional<QString> address,
                                      std::optional<QString> logoUrl,
                                      std::optional<QString> subtitle) {
    try {
        std::optional<QImage> logo;
        // A slow or broken logo does not fail the card: loadLogo gives up after kLogoWaitMs and
        // returns nothing.
        if (logoUrl && !logoUrl->trimmed().isEmpty()) {
            QCoro::Task<std::optional<QImage>> loading = loadLogo(logoUrl->trimmed());
            logo = co_await std::move(loading);
        }
        // Blank text becomes nullopt, so paintCard has only presence to test and leaves out the
        // gap along with the line.
        const auto given = [](const std::optional<QString>& text) -> std::optional<QString> {
            if (text && !text->trimmed().isEmpty())
                return text->trimmed();
            return std::nullopt;
        };
        const QImage card = paintCard(qrUrl, given(businessName), given(subtitle),
                                      amountLine(amount), given(address), logo);
        std::optional<QByteArray> bytes = pngBytes(card);
        co_return bytes;
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Error generating QR code: ") +
                     ControllerRequest::errorText(std::current_exception()));
    }
    std::optional<QByteArray> fallback = _generateQrCodeImageFallback(amount);
    co_return fallback;
}

// Paints a 400 by 400 placeholder at single density, with a wrench where the code would be and the
// amount below it. It needs neither the address nor the network, and logs its own failure without
// throwing.
std::optional<QByteArray>
CardActionHelper::_generateQrCodeImageFallback(std::optional<double> amount) {
    try {
        QImage image(400, 400, QImage::Format_ARGB32_Premultiplied);
        if (image.isNull())
            throw std::runtime_error("No memory for the placeholder image");
        image.fill(Qt::transparent);
        QPainter painter(&image);
        if (!painter.isActive())
            throw std::runtime_error("The placeholder image cannot be painted");
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        QPainterPath canvas;
        canvas.addRoundedRect(QRectF(0, 0, 400, 400), 12, 12);
        painter.fillPath(canvas, Qt::white);
        QPainterPath square;
        square.addRoundedRect(QRectF(50, 50, 300, 300), 4, 4);
        painter.fillPath(square, kCardGrey);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(200, 200), 30, 30);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(detail::argb(Shades::grey300), 1));
        painter.drawEllipse(QPointF(200, 200), 30, 30);
        QFont emoji;
        // The emoji family comes first so that the wrench is taken from it; the app's families
        // follow for systems without it.
        QStringList families{QStringLiteral("Noto Color Emoji")};
        families.append(appFontFamilies());
        emoji.setFamilies(families);
        emoji.setPixelSize(30);
        painter.setFont(emoji);
        painter.setPen(detail::argb(Shades::grey600));
        painter.drawText(QRectF(140, 170, 120, 60), Qt::AlignCenter, QStringLiteral("🔧"));
        if (const std::optional<QString> line = amountLine(amount)) {
            const QFont font = appFont(20, QFont::Bold);
            const qreal height = QFontMetricsF(font).height();
            painter.setFont(font);
            painter.setPen(kDarkGrey);
            // The line's rectangle ends 24 units above the bottom edge, whatever the height of the
            // font.
            painter.drawText(QRectF(0, 400 - 24 - height, 400, height), Qt::AlignCenter, *line);
        }
        painter.end();
        return pngBytes(image);
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Error in fallback QR code generation: ") +
                     ControllerRequest::errorText(std::current_exception()));
    }
    return std::nullopt;
}

// The steps depend on each other: draw the card, store it as a file, let the user choose the app,
// then send. Up to the choice, a failure shows a message, deletes the file if there is one and
// rethrows; sending handles its own errors.
QCoro::Task<> CardActionHelper::handlePdfShareQrCodeWhatsApp(CardRecord record) {
    const std::optional<QString> qrUrl = read(record.getQrUrl);
    if (!qrUrl || qrUrl->trimmed().isEmpty()) {
        ModernToast::showError(QStringLiteral("No QR code URL available to share"));
        co_return;
    }
    const QString failed = QStringLiteral("Failed to share QR code to WhatsApp");
    // Empty until the file has been opened on disk, which tells the handler whether there is
    // anything to delete.
    std::optional<QString> path;
    std::optional<QString> phone;
    std::optional<QString> packageName;
    try {
        const QrBusinessDetails details = collectBusinessDetails();
        const std::optional<double> amount =
            record.getDueAmount ? record.getDueAmount() : std::optional<double>();
        // The arguments go by position and several share a type, so a swap would still compile:
        // the place fills the address parameter and the trade line the subtitle.
        QCoro::Task<std::optional<QByteArray>> drawing = generateQrCodeImage(
            *qrUrl, details.name, amount, details.place, details.logoUrl, details.tradeLine);
        const std::optional<QByteArray> bytes = co_await std::move(drawing);
        if (!bytes) {
            ModernToast::showError(QStringLiteral("Failed to generate QR code"));
            co_return;
        }
        QCoro::Task<QString> finding = cacheDirectory();
        const QString directory = co_await std::move(finding);
        // mkpath() also succeeds when the folder already exists, so only a real failure throws.
        if (!QDir().mkpath(directory))
            throw std::runtime_error(
                (QStringLiteral("Could not create the folder ") + directory).toStdString());
        // The time in milliseconds gives each share a file of its own, so an earlier card that is
        // still on disk is not overwritten.
        const QString file =
            directory + QStringLiteral("/qr_%1.png")
                            .arg(platform::async::Clock::instance().now().toMSecsSinceEpoch());
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly))
            throw std::runtime_error(out.errorString().toStdString());
        // Set after the file is opened but before anything is written, so a half-written file, say
        // on a full disk, is still deleted by the handler.
        path = file;
        // QFile buffers its output, so write() can accept every byte while the disk refuses them
        // later. flush() brings that error out here, before the file is shared.
        if (out.write(*bytes) != bytes->size() || !out.flush())
            throw std::runtime_error(out.errorString().toStdString());
        // Closed before its path is passed on, so the receiving app finds a complete file. If an
        // exception comes earlier, the destructor closes it before the handler deletes it.
        out.close();
        const std::optional<QString> rawPhone = read(record.getPhoneNumber);
        if (rawPhone && !rawPhone->isEmpty())
            phone = _normalizePhoneNumberForWhatsApp(read(record.getCountryCode), *rawPhone);
        QCoro::Task<WhatsAppAppChoice> choosing = chooseWhatsAppApp(false);
        const WhatsAppAppChoice choice = co_await std::move(choosing);
        // The user gave up the choice, so the card is deleted quietly and no error is shown.
        if (choice.abandoned) {
            CardActionHelper::_deleteSharedFile(*path);
            co_return;
        }
        packageName = choice.packageName;
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Error sharing QR code to WhatsApp: ") +
                     ControllerRequest::errorText(std::current_exception()));
        ModernToast::showError(failed);
        if (path)
            CardActionHelper::_deleteSharedFile(*path);
        throw;
    }

    // Only reached with a stored file, so the path is set. It stays outside the try because
    // _sendFileToWhatsApp shows its own message and deletes the file itself.
    QCoro::Task<> sending = _sendFileToWhatsApp(
        *path, packageName, phone, failed, QStringLiteral("Error sharing QR code to WhatsApp: "));
    co_await std::move(sending);
}

} // namespace corvane

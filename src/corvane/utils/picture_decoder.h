// The one decode of a picture from outside (a download, a Base64 thumbnail): at the size it is
// shown, not at the size it was sent. A 5500 x 5500 picture in a 48-pixel thumbnail is held as
// 96 x 96 at most on a screen of device pixel ratio 2, not as 121 MB.
//
//     const QImage shown = PictureDecoder::decode(bytes, QSize(48, 48), devicePixelRatioF(),
//                                                 PictureDecoder::Fit::Cover);
//
// The aspect is kept: Cover fills the box (the picture's shorter side meets it), Contain fits
// inside it. A picture smaller than that is kept at its own size. The toolkit's allocation limit
// (128 MB) stays the bound of one decode.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace corvane {

class PictureDecoder final {
public:
    PictureDecoder() = delete;

    enum class Fit { Cover, Contain };

    // A null image when the bytes are no picture. An empty box keeps the picture's own size.
    [[nodiscard]] static QImage decode(const QByteArray& bytes, QSize box, qreal devicePixelRatio,
                                       Fit fit);
    // The picture's own size, read from its header only; invalid when the bytes are no picture.
    [[nodiscard]] static QSize pictureSize(const QByteArray& bytes);
    // The size `decode` reads a picture of `size` at for the box.
    [[nodiscard]] static QSize decodedSize(QSize size, QSize box, qreal devicePixelRatio, Fit fit);
};

} // namespace corvane

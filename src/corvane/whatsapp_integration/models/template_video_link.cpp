#include "corvane/whatsapp_integration/models/template_video_link.h"

namespace corvane {

// The style is part of the message's own HTML, not a colour of the app's theme.
QString templateVideoAnchor(const QString& escapedAddress) {
    return QStringLiteral("<a href=\"") + escapedAddress +
           QStringLiteral("\" target=\"_blank\" style=\"display:block; background:#000; "
                          "color:#fff; text-align:center; padding:15px; border-radius:8px; "
                          "text-decoration:none; margin-bottom:10px;\">") +
           QStringLiteral("\u25B6 Play Video</a>");
}

} // namespace corvane

// The centred icon and text of an empty list; another text while a search is active.
#pragma once

#include "corvane/utils/theme_colors.h"
#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

class QLabel;

namespace corvane {

class EmptyStateWidget final : public QWidget {
    Q_OBJECT
public:
    struct Options {
        bool isSearching = false;
        QString message;
        QString searchMessage;
        QString icon = QStringLiteral("description"); // Material icon name
        QColor iconColor = detail::argb(Shades::grey500);
        QColor textColor = detail::argb(Shades::grey500);
        int textWeight = 600;
        qreal textSize = 16;
    };

    explicit EmptyStateWidget(Options options, QWidget* parent = nullptr);

    void setSearching(bool searching);
    [[nodiscard]] QString shownText() const;

private:
    Options options_;
    QLabel* text_;
};

} // namespace corvane

// One entry of an activity timeline: what happened to a record, who did it, when, an optional
// description and a small tag. The activity panel shows the entries of a day one under the
// other and links their dots with a vertical line: the first entry of a day has no line above
// its dot, the last none below.
//
// The card reads its record through getters, so any record type can be shown:
//
//     GenericActivityCard::Getters<ActivityCardListDataActivities> getters;
//     getters.getAction = [](const auto& a) { return a.action; };
//     auto* card = GenericActivityCard::create(activity, getters, isFirst, isLast, parent);
#pragma once

#include <QColor>
#include <QFrame>
#include <QString>

#include "corvane/utils/theme_colors.h"
#include <functional>
#include <optional>

class QLabel;

namespace corvane {

class GenericActivityCard final : public QFrame {
    Q_OBJECT
public:
    // The texts of one entry, as the getters gave them.
    struct Texts {
        std::optional<QString> action{};
        std::optional<QString> description{};
        std::optional<QString> time{};
        std::optional<QString> userName{};
        std::optional<QString> tag{};
    };

    template <typename T>
    struct Getters {
        using Text = std::function<std::optional<QString>(const T&)>;
        Text getAction{};
        Text getDescription{};
        Text getTime{};
        Text getUserName{};
        Text getTag{};
    };

    static constexpr int timelineWidth = 48;
    static constexpr int dotSize = 12;
    static constexpr int dotBorder = 3;
    static constexpr int lineWidth = 2;
    static constexpr int lineAboveHeight = 6;
    [[nodiscard]] static QColor tagColor() { return ThemeColors::accent(); }

    GenericActivityCard(Texts texts, bool isFirst, bool isLast, QWidget* parent = nullptr);

    template <typename T>
    [[nodiscard]] static GenericActivityCard* create(const T& item, const Getters<T>& getters,
                                                     bool isFirst, bool isLast,
                                                     QWidget* parent = nullptr) {
        const auto read = [&item](const typename Getters<T>::Text& get) {
            return get ? get(item) : std::optional<QString>();
        };
        return new GenericActivityCard(Texts{.action = read(getters.getAction),
                                             .description = read(getters.getDescription),
                                             .time = read(getters.getTime),
                                             .userName = read(getters.getUserName),
                                             .tag = read(getters.getTag)},
                                       isFirst, isLast, parent);
    }

    // Present, not blank, and not the word "null" in any letter case.
    [[nodiscard]] static bool hasText(const std::optional<QString>& text);
    // The trimmed text when it has text, else the fallback.
    [[nodiscard]] static QString safeText(const std::optional<QString>& text,
                                          const QString& fallback = QStringLiteral("N/A"));
    // The time of day of a time stamp: an ISO date and time (a blank or "T" between them, an
    // optional zone, shown as written) as "hh:mm a"; else the first "9:15 am"-like part; else
    // the first "21:40"-like part; else empty.
    [[nodiscard]] static QString formatTime(const std::optional<QString>& text);

    [[nodiscard]] bool isFirst() const { return isFirst_; }
    [[nodiscard]] bool isLast() const { return isLast_; }
    // The line above the dot shows (not for the first entry), the one below (not for the last).
    [[nodiscard]] bool showsLineAbove() const { return !isFirst_; }
    [[nodiscard]] bool showsLineBelow() const { return !isLast_; }
    // The colour of the dot's ring: the action's colour.
    [[nodiscard]] QColor dotColor() const { return dotColor_; }

private:
    bool isFirst_;
    bool isLast_;
    QColor dotColor_;
};

} // namespace corvane

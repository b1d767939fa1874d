// One recorded visit or call of a business's visit history: salesman and time, the call status,
// the visited and next follow-up dates, and the remark when there is one. Generic over the
// record: the caller gives the six texts (salesman, time, status, visited date, next follow-up,
// remark) as functions of the record.
#pragma once

#include <QDate>
#include <QFrame>
#include <QString>

#include <functional>
#include <optional>

namespace corvane {

class SalesGarageActivityCard final : public QFrame {
    Q_OBJECT
public:
    using Text = std::optional<QString>;

    struct Texts {
        Text salesman{};
        Text time{};
        Text status{};
        Text visitedDate{};
        Text nextFollowUp{};
        Text remark{};
    };

    template <typename T>
    struct Getters {
        std::function<Text(const T&)> salesman{};
        std::function<Text(const T&)> time{};
        std::function<Text(const T&)> status{};
        std::function<Text(const T&)> visitedDate{};
        std::function<Text(const T&)> nextFollowUp{};
        std::function<Text(const T&)> remark{};

        [[nodiscard]] Texts read(const T& item) const {
            const auto get = [&item](const std::function<Text(const T&)>& f) -> Text {
                return f ? f(item) : std::nullopt;
            };
            return {get(salesman),    get(time),         get(status),
                    get(visitedDate), get(nextFollowUp), get(remark)};
        }
    };

    template <typename T>
    SalesGarageActivityCard(const T& item, const Getters<T>& getters, QWidget* parent = nullptr)
        : SalesGarageActivityCard(getters.read(item), parent) {}
    explicit SalesGarageActivityCard(Texts texts, QWidget* parent = nullptr);

    // A text that is there, not blank and not "null" (any case), trimmed; else "N/A".
    [[nodiscard]] static QString displayText(const Text& text);
    [[nodiscard]] static bool isPresent(const Text& text);
    // "Today", "Yesterday", "3 days ago", "1 week ago", "4 weeks ago", or dd/MM/yyyy from 30
    // days on (and for later dates); "N/A" without a date; the date part unchanged when it
    // is not a year-month-day date.
    [[nodiscard]] static QString displayDate(const Text& date, const QDate& today);
    // Today on the app's Clock.
    [[nodiscard]] static QDate today();
};

} // namespace corvane

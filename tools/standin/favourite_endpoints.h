// The complaints a job card can name and the favourite marks of the selection sheet:
// "complaint_list" (the common complaints every business starts with and those it added, by
// name, 20 to a page, narrowed to a core service when one is asked), "complaint_add", and
// "complaint_add_remove_favourite", "service_add_remove_favourite", "part_add_remove_favourite",
// each turning the business's mark on the item on or off; the complaint, service and part
// lists answer it as "is_favourite" ("1" or "0").
#pragma once

#include <QString>

namespace standin {

class EndpointTable;
class StandinServer;

class FavouriteEndpoints final {
public:
    static void install(StandinServer& server, EndpointTable& table);
    // Whether the business `owner` marked the item; `kind` is "complaint", "service" or
    // "product".
    [[nodiscard]] static bool isFavourite(StandinServer& server, qint64 owner, const QString& kind,
                                          qint64 item);
};

} // namespace standin

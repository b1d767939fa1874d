// Drops a reference on the next event-loop turn, as the registry drops a removed instance and
// the navigator deletes a discarded page: a method of the object that let go of it still runs
// on a live object until it returns. Without an application object the reference goes at once.
#pragma once

#include <memory>

namespace platform::state {

void releaseLater(std::shared_ptr<void> instance);

} // namespace platform::state

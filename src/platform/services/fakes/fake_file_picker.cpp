/*
 * Each pick logs its request, then uses up the oldest queued answer.
 */
#include "platform/services/fakes/fake_file_picker.h"

namespace platform::services {

QCoro::Task<QStringList> FakeFilePicker::pickFiles(FilePickRequest request) {
    requests_.append(request);
    co_return results_.isEmpty() ? QStringList() : results_.takeFirst();
}

} // namespace platform::services

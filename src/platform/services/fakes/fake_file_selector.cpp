/*
 * Open and save dialogs keep separate logs and answer queues, so scripting one does not shift the
 * other; an empty queue gives an empty list or string.
 */
#include "platform/services/fakes/fake_file_selector.h"

namespace platform::services {

QCoro::Task<QStringList> FakeFileSelector::openFiles(OpenFileRequest request) {
    openRequests_.append(request);
    co_return openResults_.isEmpty() ? QStringList() : openResults_.takeFirst();
}

QCoro::Task<QString> FakeFileSelector::getSavePath(SaveFileRequest request) {
    saveRequests_.append(request);
    co_return saveResults_.isEmpty() ? QString() : saveResults_.takeFirst();
}

} // namespace platform::services

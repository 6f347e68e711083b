#include "platform/base/thread_call.h"

#include "platform/base/handover.h"

#include <QObject>
#include <QThread>

#include <exception>

void CallOnThreadOf(QObject& owner, const std::function<void()>& call) {
    if (QThread::currentThread() == owner.thread())
        return call();
    std::exception_ptr failure;
    const auto callAndCatch = [&] {
        TakeOver(&failure);
        try {
            call();
        } catch (...) {
            failure = std::current_exception();
        }
        HandOver(&failure);
    };
    HandOver(&failure);
    QMetaObject::invokeMethod(&owner, callAndCatch, Qt::BlockingQueuedConnection);
    TakeOver(&failure);
    if (failure)
        std::rethrow_exception(failure);
}

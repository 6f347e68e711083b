// Firebird's client interfaces in the terms of this program: exceptions and owning pointers. Only platform/db sees it.
#pragma once

#include <firebird/Interface.h>
#include <ibase.h>

#include <memory>

namespace db::detail {

// The first argument of every call. A failed call throws DatabaseError, or Cancelled.
class Status : public Firebird::BaseStatusWrapper<Status> {
public:
    Status();
    ~Status() override { dispose(); }
    Status(const Status&) = delete;
    Status& operator=(const Status&) = delete;

    // The client's wrappers call this by name.
    static void checkException(Status* status);
};

struct Release {
    void operator()(Firebird::IReferenceCounted* handle) const { handle->release(); }
};

template <typename Interface>
using Handle = std::unique_ptr<Interface, Release>;

// Commit, rollback, close and detach give up the handle when they succeed, and keep it when they fail.
template <typename Interface>
void Finish(Handle<Interface>& handle, void (Interface::*finish)(Status*), Status& status) {
    (handle.get()->*finish)(&status);
    static_cast<void>(handle.release());
}

Firebird::IMaster& Master();

// Raises an Error, before an embedded database is opened, where the engine would share it with other processes
// through a common lock folder and this process has none.
void CheckEmbeddedIsAlone();

} // namespace db::detail

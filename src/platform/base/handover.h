// Shows the thread sanitizer the hand-overs between threads that go through Qt: starting and waiting for a QThread,
// a queued or blocking call. Qt is not built with the sanitizer, which sees none of its locking and would take
// whatever one thread reads after another wrote it for a race. Elsewhere these calls do nothing.
//
//     HandOver(&failure);   // on the thread that is done with what `failure` stands for
//     TakeOver(&failure);   // on the thread that goes on with it
#pragma once

#ifdef __SANITIZE_THREAD__
#include <sanitizer/tsan_interface.h>
#endif

inline void HandOver([[maybe_unused]] const void* key) {
#ifdef __SANITIZE_THREAD__
    __tsan_release(const_cast<void*>(key));
#endif
}

inline void TakeOver([[maybe_unused]] const void* key) {
#ifdef __SANITIZE_THREAD__
    __tsan_acquire(const_cast<void*>(key));
#endif
}

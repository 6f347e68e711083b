// Has a call run on the thread that an object belongs to, and waits for it: for what a job on another thread does to
// objects of the screen's thread, such as models whose views read them as they paint.
#pragma once

#include <functional>

class QObject;

// At once when this is that thread. Passes on what the call throws. That thread must be serving events, as the screen's
// is while a job runs.
void CallOnThreadOf(QObject& owner, const std::function<void()>& call);

// A read that a job starts before it needs it: it runs in a thread of its own, on a connection of its own opened from
// the job's settings, while the job goes on; the first to ask waits for it or takes it at once.
#pragma once

#include "platform/base/error.h"
#include "platform/db/cancel_scope.h"
#include "platform/db/connection.h"

#include <chrono>
#include <functional>
#include <future>
#include <optional>
#include <stop_token>

namespace db {

// The read must touch nothing but its connection and what it was given, and report no progress: it runs beside the
// job. Connections made from copies of the job's Settings count their queries with the job's.
//
// A stop of the job's token cancels the read's query as it cancels the job's own. A read that is dropped, or that
// nobody takes before the ReadAhead ends, is cancelled and waited for, so that neither its thread nor its connection
// outlasts it.
//
// Reads side by side slow each other down on the same engine, so a read may be queued `after` another: it starts once
// that one ended, however it ended (Ended()).
template <typename T>
class ReadAhead {
public:
    ReadAhead(const Settings& settings, const std::stop_token& job, std::function<T(Connection&)> read,
              std::shared_future<void> after = {})
        : read_(std::move(read)),
          forward_(job, Forward{&stop_}),
          ended_(ending_.get_future().share()),
          result_(std::async(std::launch::async, [this, settings, stop = stop_.get_token(), read = read_, after] {
              const Ending ending{&ending_};
              while (after.valid() && after.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
                  if (stop.stop_requested())
                      throw Cancelled();
              }
              std::optional<Connection> connection;
              try {
                  connection.emplace(settings);
              } catch (const Cancelled&) {
                  throw;
              } catch (const std::exception&) {
                  // The job's own connection is open, so the read is made there, as it would have been.
                  return std::optional<T>();
              }
              const CancelScope cancel(*connection, stop);
              return std::optional<T>(read(*connection));
          })) {}
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    ~ReadAhead() {
        if (!result_.valid())
            return;
        stop_.request_stop();
        result_.wait();
    }

    // Ready once the read ended, taken or not.
    std::shared_future<void> Ended() const { return ended_; }

    // Waits for the read and hands its result over, or raises what the read raised. When it could not open a
    // connection of its own, the read is made now on `own`, the job's. Once only.
    T Take(Connection& own) {
        std::optional<T> result = result_.get();
        return result ? std::move(*result) : read_(own);
    }

private:
    struct Forward {
        std::stop_source* stop;
        void operator()() const { stop->request_stop(); }
    };
    // Tells the reads queued after this one that it ended, once its connection is closed.
    struct Ending {
        std::promise<void>* ending;
        ~Ending() { ending->set_value(); }
    };

    std::function<T(Connection&)> read_;
    std::stop_source stop_;
    std::stop_callback<Forward> forward_;
    std::promise<void> ending_;
    std::shared_future<void> ended_;
    std::future<std::optional<T>> result_;
};

} // namespace db

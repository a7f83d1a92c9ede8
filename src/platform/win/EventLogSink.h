#pragma once

#include "common/ByteSink.h"

#include <mutex>
#include <string>

namespace korvalin {

// Writes each line of UTF-8 text as an event of the Windows event log (a
// handle from RegisterEventSourceW), all of one type (information or
// error). Event 1 of korvalin-sunucu.exe's message table is "%1": an event
// viewer shows the line as it was written. A line split across two writes
// waits until it is whole; writers on several threads share one sink.
class EventLogSink final : public ByteSink {
public:
  EventLogSink(void* source, unsigned short type) : source_(source), type_(type) {}

  bool Write(std::string_view bytes) override;

private:
  void* source_;
  unsigned short type_;
  std::mutex mutex_;
  std::string pending_;
};

}  // namespace korvalin

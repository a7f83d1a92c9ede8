/*
 * Finds the host's identity while a slow resolver holds up the caller no longer than a given wait.
 * The resolver runs on a detached thread: a result in time is answered before Start returns, a
 * later one through the request's event loop. Thread and request share a Lookup under its mutex.
 */
#include "net/HostIdentityRequest.h"

#include "net/HostProbe.h"
#include "platform/Sockets.h"

#include <QPointer>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace korvalin {

// Shared by the request and the lookup thread, which may outlive the request
// (a resolver that never answers keeps its thread).
struct HostIdentityRequest::Lookup {
  std::mutex mutex;
  std::condition_variable arrived;
  bool done = false;
  std::optional<HostEntry> entry;
  QByteArray hostName;
  HostIdentityRequest* receiver = nullptr;  // null once the request is gone
};

HostIdentityRequest::HostIdentityRequest(HostProbe& probe, HostIdentityAnswer answer, QObject* parent)
    : QObject(parent), probe_(probe), answer_(std::move(answer)), lookup_(std::make_shared<Lookup>()) {}

HostIdentityRequest::~HostIdentityRequest() {
  // Under the lock, so that the thread never posts to a request being destroyed.
  const std::lock_guard lock(lookup_->mutex);
  lookup_->receiver = nullptr;
}

void HostIdentityRequest::Start(std::chrono::milliseconds wait) {
  const Result<LookupStep> step = probe_.BeforeLookup();
  if (!step) return Answer(step.error());
  if (step->failure) return Answer(*step->failure);

  lookup_->hostName = step->hostName;
  lookup_->receiver = this;
  // The thread co-owns the Lookup but only refers to the sockets, which must outlive it. It
  // resolves before locking, so a stuck resolver blocks neither the timeout nor the destructor.
  std::thread([lookup = lookup_, &sockets = probe_.sockets()] {
    std::optional<HostEntry> entry = sockets.GetHostByName(lookup->hostName);
    const std::lock_guard lock(lookup->mutex);
    lookup->entry = std::move(entry);
    lookup->done = true;
    lookup->arrived.notify_all();
    if (HostIdentityRequest* receiver = lookup->receiver)
      QMetaObject::invokeMethod(receiver, [receiver] { receiver->LookupDone(); }, Qt::QueuedConnection);
  }).detach();

  std::unique_lock lock(lookup_->mutex);
  // The predicate also catches a thread that finished before the wait began.
  const bool done = lookup_->arrived.wait_for(lock, wait, [this] { return lookup_->done; });
  // LookupDone takes this mutex itself, and it is not recursive.
  lock.unlock();
  if (done) LookupDone();
}

void HostIdentityRequest::LookupDone() {
  // A lookup finished in time arrives twice, from Start and from the queued call.
  if (answered_) return;
  std::optional<HostEntry> entry;
  {
    const std::lock_guard lock(lookup_->mutex);
    entry = lookup_->entry;
  }
  Answer(probe_.AfterLookup(lookup_->hostName, entry));
}

void HostIdentityRequest::Answer(Result<HostIdentity> identity) {
  answered_ = true;
  if (answer_) answer_(std::move(identity));
}

void RequestHostIdentity(HostProbe& probe, std::chrono::milliseconds wait, QObject* context,
                         HostIdentityAnswer answer) {
  // The callback is built before its request, so it gets a slot, filled before Start because Start
  // may answer at once. Deletion is deferred as the callback runs inside the request's own method.
  auto self = std::make_shared<QPointer<HostIdentityRequest>>();
  auto* request = new HostIdentityRequest(
      probe,
      [self, answer = std::move(answer)](Result<HostIdentity> identity) {
        if (*self) (*self)->deleteLater();
        if (answer) answer(std::move(identity));
      },
      context);
  *self = request;
  request->Start(wait);
}

}  // namespace korvalin

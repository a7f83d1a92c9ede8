#include "net/HostIdentityRequest.h"

#include "net/HostProbe.h"
#include "platform/HostNetwork.h"

#include <QPointer>
#include <QSemaphore>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>

namespace korvalin {

HostIdentityRequest::HostIdentityRequest(HostProbe& probe, HostIdentityAnswer answer, QObject* parent)
    : QObject(parent), probe_(probe), answer_(std::move(answer)) {
  connect(&lookup_, &QFutureWatcherBase::finished, this, &HostIdentityRequest::LookupDone);
}

void HostIdentityRequest::Start(std::chrono::milliseconds wait) {
  const Result<LookupStep, HostProbeError> step = probe_.BeforeLookup();
  if (!step) return Answer(step.error());
  if (step->failure) return Answer(*step->failure);

  hostName_ = step->hostName;
  // The lookup says when it has its answer, so that a quick one can be taken
  // here without a trip through the event loop.
  auto arrived = std::make_shared<QSemaphore>();
  lookup_.setFuture(QtConcurrent::run([arrived, &network = probe_.network(), name = hostName_] {
    Addresses addresses = network.Resolve(name);
    arrived->release();
    return addresses;
  }));
  if (arrived->tryAcquire(1, static_cast<int>(wait.count()))) {
    lookup_.waitForFinished();
    LookupDone();
  }
}

void HostIdentityRequest::LookupDone() {
  if (answered_) return;
  Answer(probe_.AfterLookup(hostName_, lookup_.result()));
}

void HostIdentityRequest::Answer(HostIdentityResult identity) {
  answered_ = true;
  if (answer_) answer_(std::move(identity));
}

void RequestHostIdentity(HostProbe& probe, std::chrono::milliseconds wait, QObject* context,
                         HostIdentityAnswer answer) {
  auto self = std::make_shared<QPointer<HostIdentityRequest>>();
  auto* request = new HostIdentityRequest(
      probe,
      [self, answer = std::move(answer)](HostIdentityResult identity) {
        if (*self) (*self)->deleteLater();
        if (answer) answer(std::move(identity));
      },
      context);
  *self = request;
  request->Start(wait);
}

}  // namespace korvalin

// The probe with its name lookup on a thread of its own: a resolver that
// answers late or never must not hold up the caller.
#include "net/HostIdentityRequest.h"
#include "net/HostProbe.h"

#include "FakeHostNetwork.h"

#include <QTest>

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

namespace korvalin {
namespace {

using namespace std::chrono_literals;

// Holds every lookup until opened.
class Gate {
public:
  // Runs as the fake network's beforeLookup. The predicate lets a lookup through at once when the
  // gate is already open, and sends it back to waiting after a spurious wakeup.
  void Pass() {
    std::unique_lock lock(mutex_);
    ++entered_;
    opened_.wait(lock, [this] { return open_; });
    ++passed_;
  }
  // The gate never closes again, so a lookup that arrives after this call passes too.
  void Open() {
    const std::lock_guard lock(mutex_);
    open_ = true;
    opened_.notify_all();
  }
  // Also true while no lookup has arrived, since 0 equals 0; one held lookup makes it 1 against 0.
  bool AllPassed() {
    const std::lock_guard lock(mutex_);
    return passed_ == entered_;
  }

private:
  std::mutex mutex_;
  std::condition_variable opened_;
  bool open_ = false;
  int entered_ = 0;
  int passed_ = 0;
};

class HostIdentityRequestTest : public testing::Test {
protected:
  void SetUp() override {
    network.beforeLookup = [this] { gate.Pass(); };
  }
  // A lookup still held would otherwise outlive the fake sockets.
  void TearDown() override {
    // Opening has to come before the wait: a held lookup would otherwise keep the counts apart for
    // the full 5 seconds.
    gate.Open();
    EXPECT_TRUE(QTest::qWaitFor([this] { return gate.AllPassed(); }, 5000));
    // Passing the gate does not end the lookup: Resolve still logs its call and copies the
    // addresses out of the fake, so it gets a moment more.
    QTest::qWait(20);
  }

  // Starts a request and records its answers.
  std::unique_ptr<HostIdentityRequest> Start(std::chrono::milliseconds wait) {
    auto request = std::make_unique<HostIdentityRequest>(
        probe, [this](HostIdentityResult identity) { answers.push_back(std::move(identity)); });
    // The answer function may run inside this call, so answers can already hold an entry when the
    // request is handed back.
    request->Start(wait);
    return request;
  }

  // Members are destroyed in reverse order, so the probe goes before the network it was built on,
  // and the gate that beforeLookup uses goes last.
  Gate gate;
  FakeHostNetwork network;
  HostProbe probe{network};
  std::vector<HostIdentityResult> answers;
};

TEST_F(HostIdentityRequestTest, AQuickLookupIsAnsweredBeforeStartReturns) {
  gate.Open();
  const auto request = Start(5000ms);
  ASSERT_EQ(answers.size(), 1u);
  ASSERT_TRUE(answers[0].ok());
  EXPECT_EQ(answers[0]->addressList, QStringLiteral("192.168.1.20"));
  EXPECT_EQ(network.calls, QStringList({QStringLiteral("Open"), QStringLiteral("Resolve"), QStringLiteral("Close")}));
  QTest::qWait(20);  // the lookup thread's own notice changes nothing
  EXPECT_EQ(answers.size(), 1u);
}

TEST_F(HostIdentityRequestTest, ALateLookupIsAnsweredFromTheEventLoopWithTheSameRule) {
  // The gate is still closed, so the 10 ms run out and Start returns without an answer.
  const auto request = Start(10ms);
  EXPECT_TRUE(answers.empty());
  EXPECT_FALSE(request->Answered());
  // The held lookup stops in beforeLookup, ahead of the line that logs Resolve, so it leaves the
  // call log alone while it is read here.
  EXPECT_FALSE(network.calls.contains(QStringLiteral("Close")));

  gate.Open();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.empty(); }, 5000));
  ASSERT_TRUE(answers[0].ok());
  EXPECT_EQ(answers[0]->hostName, QStringLiteral("korvalin-host"));
  EXPECT_EQ(answers[0]->addressList, QStringLiteral("192.168.1.20"));
  EXPECT_EQ(network.calls.last(), QStringLiteral("Close"));
  EXPECT_EQ(answers.size(), 1u);
}

TEST_F(HostIdentityRequestTest, ALookupThatNeverAnswersNeverAnswers) {
  const auto request = Start(10ms);
  QTest::qWait(50);
  EXPECT_TRUE(answers.empty());
  EXPECT_FALSE(request->Answered());
}

TEST_F(HostIdentityRequestTest, FailureTextsAreAnsweredAsTheProbeGivesThem) {
  network.opened = Failure{HostNetworkError::NotStarted, QStringLiteral("WSAStartup failed")};
  const auto started = Start(5000ms);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0]->addressList, QStringLiteral("Belli Değil"));

  answers.clear();
  // This fake has no beforeLookup, so its lookup does not stop at the gate, which is still closed,
  // and is answered within the wait.
  FakeHostNetwork unresolvable;
  unresolvable.addresses.reset();
  HostProbe other(unresolvable);
  HostIdentityRequest request(other, [this](HostIdentityResult id) { answers.push_back(id); });
  request.Start(5000ms);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0]->addressList, QStringLiteral("Tesbit Edilemiyor"));
}

TEST_F(HostIdentityRequestTest, FatalPathsStayFatalAtOnceAndWhenLate) {
  network.opened = Failure{HostNetworkError::ProcessEnded, QStringLiteral("Winsock.dll is not responding.")};
  const auto request = Start(5000ms);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_FALSE(answers[0].ok());
  EXPECT_FALSE(network.calls.contains(QStringLiteral("Resolve")));

  answers.clear();
  // Now Open succeeds and Close reports the ended process, so the error can arise only once the
  // late lookup is through.
  network.opened = QByteArray("korvalin-host");
  network.closed = Failure{HostNetworkError::ProcessEnded, QStringLiteral("Socket error -1 occurred in Cleanup ")};
  const auto late = Start(10ms);
  EXPECT_TRUE(answers.empty());
  gate.Open();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.empty(); }, 5000));
  ASSERT_FALSE(answers[0].ok());
  EXPECT_EQ(answers[0].error().message, QStringLiteral("Socket error -1 occurred in Cleanup "));
}

TEST_F(HostIdentityRequestTest, ARequestGoneBeforeTheAnswerDropsIt) {
  // The request is destroyed while its lookup is held. The lookup still runs to its end once the
  // gate opens, but nothing takes up its result, so Close is not called either.
  Start(10ms).reset();
  gate.Open();
  QTest::qWait(50);
  EXPECT_TRUE(answers.empty());
  EXPECT_FALSE(network.calls.contains(QStringLiteral("Close")));
}

TEST_F(HostIdentityRequestTest, AnOwnedRequestDeletesItselfOnceAnswered) {
  QObject context;
  std::optional<HostIdentityResult> answer;
  // The closed gate outlasts the 10 ms, so the request has to live on as a child of context until
  // its answer comes.
  RequestHostIdentity(probe, 10ms, &context, [&](HostIdentityResult id) { answer = id; });
  EXPECT_EQ(context.findChildren<HostIdentityRequest*>().size(), 1);
  gate.Open();
  ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 5000));
  // Deletion may come later than the answer, so it is waited for on its own.
  EXPECT_TRUE(QTest::qWaitFor([&] { return context.findChildren<HostIdentityRequest*>().isEmpty(); }, 2000));
}

}  // namespace
}  // namespace korvalin

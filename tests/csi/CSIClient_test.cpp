/*
 * Tests a client that hands value changes and poll answers to registered event handlers. A test
 * registers handlers for a device and a range of numbers, changes or polls values, and then runs
 * ProcessPendingEvents, since nothing is delivered before that. Recorders keep what arrives as
 * plain structs, while the Named handlers append a letter to one shared string, which shows the
 * order of delivery as well. All tests work on the same client object, so the fixture resets it
 * before and after each one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <string>
#include <vector>

#include "NIEventRecorder.h"
#include "TestFiles.h"
#include "csi/CSIClient.h"

namespace {

// Holds copies of the event's fields, so they can be checked after the event itself is gone. Info
// events are checked by slot and GPI events by index, so both are kept.
struct Received {
  wxEventType type;
  unsigned long device, slot, index;
  long data;
  bool on;
};

Received Receive(const wxNIEvent& e) {
  return {e.GetEventType(), e.GetDevice(),        e.GetSlot(),
          e.GetIndex(),     e.GetDataAsInteger(), e.IsGPIOn()};
}
typedef NIEventRecorder<Received, Receive> Recorder;

class CSIClientTest : public ::testing::Test {
 protected:
  // The client outlives the single test, so what an earlier one left behind must go first.
  void SetUp() override { GetClient()->Reset(); }
  void TearDown() override {
    // Runs before the reset, so that no event of this test is still queued when the next one
    // starts.
    ProcessPendingEvents();
    GetClient()->Reset();
  }
  CSIClient* client = GetClient();
};

TEST_F(CSIClientTest, IsOneObjectWithDefaults) {
  EXPECT_EQ(client, GetClient());
  EXPECT_EQ(wxString("."), client->GetConfigPath());
  EXPECT_EQ(0ul, client->GetWorkstation());
  client->SetConfigPath("/tmp/x");
  client->SetWorkstation(7);
  EXPECT_EQ(wxString("/tmp/x"), client->GetConfigPath());
  EXPECT_EQ(7ul, client->GetWorkstation());
  client->Reset();
  EXPECT_EQ(wxString("."), client->GetConfigPath());
  EXPECT_EQ(0ul, client->GetWorkstation());
}

TEST_F(CSIClientTest, ChangesAreQueuedUntilPendingEventsRun) {
  Recorder r;
  // One range serves both kinds of change: 5 to 7 covers info slot 6 as well as GPI index 7.
  client->Register(&r, 10, 5, 7, false);
  client->SetInfo(10, 6, -3);
  client->SetGpi(10, 7, true);
  EXPECT_TRUE(r.got.empty());
  ProcessPendingEvents();
  ASSERT_EQ(2u, r.got.size());
  EXPECT_EQ(wxEVT_NI_INFO, r.got[0].type);
  EXPECT_EQ(10ul, r.got[0].device);
  EXPECT_EQ(6ul, r.got[0].slot);
  EXPECT_EQ(-3l, r.got[0].data);
  EXPECT_EQ(wxEVT_NI_GPI, r.got[1].type);
  EXPECT_EQ(7ul, r.got[1].index);
  EXPECT_TRUE(r.got[1].on);
}

TEST_F(CSIClientTest, OnlyCoveredNumbersReachAHandlerOnce) {
  Recorder twice, other, reversed;
  client->Register(&twice, 10, 5, 7, false);
  // Slot 6 now lies in two ranges of the same handler, which must still get a single event for it.
  client->Register(&twice, 10, 6, 6, false);
  client->Register(&other, 11, 5, 7, false);
  // With first above last the range covers nothing, not even the 6 between its ends.
  client->Register(&reversed, 10, 7, 5, false);
  client->SetInfo(10, 6, 1);  // twice only, once
  client->SetInfo(10, 8, 1);  // outside every range
  client->SetInfo(12, 6, 1);  // nobody's device
  ProcessPendingEvents();
  EXPECT_EQ(1u, twice.got.size());
  EXPECT_TRUE(other.got.empty());
  EXPECT_TRUE(reversed.got.empty());
}

TEST_F(CSIClientTest, PollsAnswerCurrentValuesForEveryNumber) {
  Recorder r;
  // The end is the largest 32-bit unsigned value. Where unsigned long has that width, a loop
  // counting up to it with <= would wrap to 0 and never end.
  client->Register(&r, 3, 0, 4294967295ul, false);
  client->SetInfo(3, 4294967295ul, 42);
  client->SetGpi(3, 1, true);
  ProcessPendingEvents();
  // Removes the events of the two changes, so that only poll answers are counted below.
  r.got.clear();

  // Expected are two slots from this poll, two indexes from the next and nothing from 9 to 8, four
  // answers in the order of the polls.
  client->InfoPoll(3, 4294967294ul, 4294967295ul, 0, false);
  client->GpiPoll(3, 0, 1, 0, false);
  client->InfoPoll(3, 9, 8, 0, false);  // first above last: nothing
  ProcessPendingEvents();
  ASSERT_EQ(4u, r.got.size());
  EXPECT_EQ(4294967294ul, r.got[0].slot);
  EXPECT_EQ(0l, r.got[0].data);  // never set
  EXPECT_EQ(4294967295ul, r.got[1].slot);
  EXPECT_EQ(42l, r.got[1].data);
  EXPECT_EQ(0ul, r.got[2].index);
  EXPECT_FALSE(r.got[2].on);
  EXPECT_EQ(1ul, r.got[3].index);
  EXPECT_TRUE(r.got[3].on);
}

TEST_F(CSIClientTest, UnregisterAllDropsWhatWasQueued) {
  Recorder gone, stays;
  client->Register(&gone, 1, 1, 1, false);
  client->Register(&gone, 2, 1, 1, false);
  client->Register(&stays, 1, 1, 1, false);
  client->SetInfo(1, 1, 5);
  // Zeros for device, first and last end all registrations of the handler, here on devices 1 and
  // 2, and take back the event already queued for it. The one queued for the other handler stays.
  client->Unregister(&gone, 0, 0, 0);
  client->SetInfo(2, 1, 5);
  ProcessPendingEvents();
  EXPECT_TRUE(gone.got.empty());
  EXPECT_EQ(1u, stays.got.size());
  client->Unregister(&gone, 0, 0, 0);  // harmless without registrations
}

TEST_F(CSIClientTest, AHandlerDestroyedWithoutUnregisteringIsPassedOver) {
  Recorder stays;
  client->Register(&stays, 1, 1, 1, false);
  {
    Recorder gone;
    client->Register(&gone, 1, 1, 1, false);
    client->SetInfo(1, 1, 5);  // queued for both
  }
  client->SetInfo(1, 1, 6);  // registered only by a handler that is gone
  ProcessPendingEvents();
  EXPECT_EQ(2u, stays.got.size());
}

TEST_F(CSIClientTest, UnregisterOfARangeEndsOnlyThatRange) {
  Recorder r;
  client->Register(&r, 1, 1, 1, false);
  client->Register(&r, 1, 5, 6, false);
  client->Unregister(&r, 1, 5, 6);
  client->SetInfo(1, 5, 0);
  client->SetInfo(1, 1, 0);
  ProcessPendingEvents();
  ASSERT_EQ(1u, r.got.size());
  EXPECT_EQ(1ul, r.got[0].slot);
}

// Handlers that write their name into one shared log: who receives a
// change, and in which order.
class Named : public wxEvtHandler {
 public:
  Named(char name, std::string* log) : name_(name), log_(log) {
    // Connected for info events only, under any id, so a GPI change would leave no letter.
    Connect(wxID_ANY, wxID_ANY, wxEVT_NI_INFO, wxNIEventHandler(Named::On));
  }

 private:
  void On(wxNIEvent&) { *log_ += name_; }
  char name_;
  std::string* log_;
};

class CSIClientReachTest : public CSIClientTest {
 protected:
  // The names of the handlers that a change of the slot reaches, in order.
  std::string Reached(unsigned long device, unsigned long slot) {
    // Emptied on each call, so the result names the receivers of this one change.
    log.clear();
    client->SetInfo(device, slot, 1);
    ProcessPendingEvents();
    return log;
  }
  // Declared before the handlers that point to it, so it is destroyed after them.
  std::string log;
  Named a{'a', &log}, b{'b', &log}, c{'c', &log}, d{'d', &log};
};

TEST_F(CSIClientReachTest, RangesThatSpanOrOverlapOthersReachEveryCoverer) {
  client->Register(&b, 1, 12, 12, false);
  client->Register(&c, 1, 15, 18, false);
  client->Register(&a, 1, 10, 20, false);  // spans b's and c's
  client->Register(&d, 1, 18, 25, false);  // overlaps a's end
  client->Register(&a, 2, 0, 4294967295ul, false);
  // Letters follow the order of registration, b, c, a, d. Slot 18 lies in 15 to 18, 10 to 20 and
  // 18 to 25 and gives cad; 19 has left c's range and gives ad. Both ends of a range belong to it.
  const struct {
    unsigned long device, slot;
    const char* reached;
  } cases[] = {
      {1, 9, ""},    {1, 10, "a"},           {1, 11, "a"},   {1, 12, "ba"},
      {1, 13, "a"},  {1, 15, "ca"},          {1, 18, "cad"}, {1, 19, "ad"},
      {1, 20, "ad"}, {1, 21, "d"},           {1, 25, "d"},   {1, 26, ""},
      {2, 0, "a"},   {2, 4294967295ul, "a"}, {3, 12, ""},
  };
  for (const auto& t : cases) {
    EXPECT_EQ(t.reached, Reached(t.device, t.slot))
        << "device " << t.device << " slot " << t.slot;
  }
}

TEST_F(CSIClientReachTest, UnregisteringOneRangeLeavesTheOthersWhole) {
  client->Register(&b, 1, 12, 12, false);
  client->Register(&a, 1, 10, 20, false);
  client->Register(&c, 1, 15, 18, false);
  client->Register(&a, 1, 16, 16, false);
  // Slot 16 is still inside a's 10 to 20, and a registered before c, hence ac.
  client->Unregister(&a, 1, 16, 16);  // a's wide range stays
  EXPECT_EQ("ac", Reached(1, 16));
  client->Unregister(&a, 1, 10, 20);
  EXPECT_EQ("b", Reached(1, 12));
  EXPECT_EQ("", Reached(1, 13));
  EXPECT_EQ("c", Reached(1, 16));
  // The range given may be wider than the registered one: c's 15 to 18 lies inside it and ends
  // too.
  client->Unregister(&c, 1, 0, 4294967295ul);
  client->Unregister(&b, 0, 0, 0);
  EXPECT_EQ("", Reached(1, 12));
  EXPECT_EQ("", Reached(1, 16));
  // Everything gone, a device starts afresh.
  client->Register(&d, 1, 14, 14, false);
  EXPECT_EQ("d", Reached(1, 14));
  EXPECT_EQ("", Reached(1, 15));
}

TEST_F(CSIClientReachTest, HandlersReceiveInTheOrderOfTheirFirstCoveringRange) {
  client->Register(&b, 1, 5, 5, false);
  client->Register(&a, 1, 0, 10, false);
  client->Register(&b, 1, 0, 10, false);
  client->Register(&c, 1, 5, 5, false);
  EXPECT_EQ("bac", Reached(1, 5));
  EXPECT_EQ("ab", Reached(1, 3));  // b's first range does not cover 3
  // Slot 5 now reaches b only through its 0 to 10, registered after a's, so b moves behind a.
  client->Unregister(&b, 1, 5, 5);
  EXPECT_EQ("abc", Reached(1, 5));
  client->Unregister(&a, 0, 0, 0);
  client->Register(&a, 1, 5, 5, false);  // now the latest
  EXPECT_EQ("bca", Reached(1, 5));
}

TEST_F(CSIClientTest, ManyHandlersOnOneDeviceEachReceiveTheirOwnSlots) {
  // As the platforms of a network share their alarm device, one slot each,
  // and one watcher takes the whole device.
  std::vector<std::unique_ptr<Recorder>> platforms;
  Recorder watcher;
  client->Register(&watcher, 22, 1, 1000, false);
  for (unsigned long slot = 1; slot <= 1000; ++slot) {
    // The vector holds pointers, so a recorder keeps its registered address while the vector
    // grows.
    platforms.emplace_back(new Recorder);
    client->Register(platforms.back().get(), 22, slot, slot, false);
  }
  client->InfoPoll(22, 1, 1000, 0, false);
  client->SetInfo(22, 500, 7);
  // Also drops the poll answer queued for slot 1, so this recorder ends up with nothing.
  client->Unregister(platforms[0].get(), 0, 0, 0);
  client->SetInfo(22, 1, 7);
  ProcessPendingEvents();
  EXPECT_TRUE(platforms[0]->got.empty());
  for (unsigned long slot = 2; slot <= 1000; ++slot) {
    const std::vector<Received>& got = platforms[slot - 1]->got;
    ASSERT_EQ(slot == 500 ? 2u : 1u, got.size()) << slot;
    EXPECT_EQ(slot, got[0].slot);
  }
  // 1000 poll answers plus the changes of slots 500 and 1.
  EXPECT_EQ(1002u, watcher.got.size());
}

TEST_F(CSIClientTest, AHandlerRegisteredAgainGetsOnlyWhatCameAfter) {
  Recorder r;
  client->Register(&r, 1, 1, 1, false);
  client->SetInfo(1, 1, 5);
  // The 5 is dropped here for good; registering the same handler again must not bring it back.
  client->Unregister(&r, 0, 0, 0);
  client->Register(&r, 1, 1, 1, false);
  client->SetInfo(1, 1, 6);
  ProcessPendingEvents();
  ASSERT_EQ(1u, r.got.size());
  EXPECT_EQ(6l, r.got[0].data);
}

TEST_F(CSIClientTest, UnregisterOfARangeKeepsWhatWasQueued) {
  Recorder r;
  client->Register(&r, 1, 1, 1, false);
  client->SetInfo(1, 1, 5);
  // Unlike the call with all zeros, ending a range by its numbers leaves the queued 5 to be
  // delivered. Only the later 6 finds no receiver.
  client->Unregister(&r, 1, 1, 1);
  client->SetInfo(1, 1, 6);
  ProcessPendingEvents();
  ASSERT_EQ(1u, r.got.size());
  EXPECT_EQ(5l, r.got[0].data);
}

TEST_F(CSIClientTest, AHandlerBornWhereADestroyedOneWasStartsUnregistered) {
  // Both handlers in the same storage, so they share the address.
  alignas(Recorder) unsigned char storage[sizeof(Recorder)];
  Recorder* gone = new (storage) Recorder;
  client->Register(gone, 1, 1, 1, false);
  // Ends the object without unregistering it, while the client has its address on record.
  gone->~Recorder();
  Recorder* born = new (storage) Recorder;
  // The address on record now belongs to the new handler. A match by address alone would give it
  // the 5 and the 6, yet only the 7 in slot 2 is its own.
  client->SetInfo(1, 1, 5);  // only the destroyed one registered it
  client->Register(born, 1, 2, 2, false);
  client->SetInfo(1, 1, 6);
  client->SetInfo(1, 2, 7);
  ProcessPendingEvents();
  ASSERT_EQ(1u, born->got.size());
  EXPECT_EQ(2ul, born->got[0].slot);
  // An object made by placement new needs its destructor called by hand, as the storage is only
  // bytes.
  born->~Recorder();
}

TEST_F(CSIClientTest, LogsEveryCallInOrder) {
  Recorder r;
  client->Register(&r, 1, 2, 3, false);
  client->InfoPoll(4, 5, 6, 0, false);
  client->GpiPoll(7, 8, 9, 0, false);
  client->Unregister(&r, 0, 0, 0);
  client->SetInfo(1, 2, 3);  // a control, not a call
  const std::vector<CSICall>& calls = client->GetCalls();
  ASSERT_EQ(4u, calls.size());
  EXPECT_EQ(CSICall::REGISTER, calls[0].kind);
  EXPECT_EQ(&r, calls[0].handler);
  EXPECT_EQ(1ul, calls[0].device);
  EXPECT_EQ(2ul, calls[0].first);
  EXPECT_EQ(3ul, calls[0].last);
  EXPECT_EQ(CSICall::INFO_POLL, calls[1].kind);
  // A poll names no handler, so its entry holds null.
  EXPECT_EQ(nullptr, calls[1].handler);
  EXPECT_EQ(CSICall::GPI_POLL, calls[2].kind);
  EXPECT_EQ(9ul, calls[2].last);
  EXPECT_EQ(CSICall::UNREGISTER, calls[3].kind);
  client->ClearCalls();
  EXPECT_TRUE(client->GetCalls().empty());
}

TEST_F(CSIClientTest, HandlersMayChangeValuesWhileEventsRun) {
  // A handler that answers an event with another change: the answer arrives
  // in a later round of the same processing, never recursively.
  class Echo : public wxEvtHandler {
   public:
    Echo() {
      Connect(wxID_ANY, wxID_ANY, wxEVT_NI_INFO, wxNIEventHandler(Echo::On));
    }
    int seen = 0;

   private:
    void On(wxNIEvent& e) {
      // Answers the first event only; answering each one would keep the queue filled without end.
      if (++seen == 1) GetClient()->SetInfo(e.GetDevice(), e.GetSlot(), 2);
    }
  } echo;
  client->Register(&echo, 1, 1, 1, false);
  client->SetInfo(1, 1, 1);
  ProcessPendingEvents();
  EXPECT_EQ(2, echo.seen);
}

}  // namespace

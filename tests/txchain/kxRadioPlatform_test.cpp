/*
 * Tests the decoding, registration and loading of kxRadioPlatform from inline "platform" elements.
 * Expected client calls, posted events and state changes are written as text, so one comparison
 * shows both what happened and that nothing else did. Events reach a platform in two ways: through
 * the client, which needs a handler set and the pending events pumped, or straight through
 * ProcessEvent, which decodes before it returns while the resulting events wait in the handler's
 * queue. Fixture tests share the process-wide client, which is reset around each of them; the load
 * tests instead read the configured numbers back and compare the skips a LoadRecorder heard.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>

#include "LoadRecorder.h"
#include "RadioTestSupport.h"
#include "TestFiles.h"
#include "common/FileFormat.h"
#include "csi/CSIClient.h"
#include "txchain/PendingEvents.h"
#include "txchain/kxRadioPlatform.h"

namespace {

// Every role on its own device; slots and GPIs all distinct.
const char kFull[] = R"(<platform id="7">
  <mr_selected index="5"/>
  <dcs_p driver="101"><input>1</input><trigger>2</trigger>
    <countdown>3</countdown><ecd>4</ecd></dcs_p>
  <dcs_q driver="102"><input>11</input><trigger>12</trigger>
    <countdown>13</countdown><ecd>14</ecd></dcs_q>
  <tx_shelves>
    <p revertive_driver="201" revertive_base="10" command_driver="202"
      command_base="20"/>
    <q revertive_driver="211" revertive_base="30" command_driver="212"
      command_base="40"/>
  </tx_shelves>
  <bcd_co>
    <p revertive_driver="301" q_selected="1" command_driver="302" pref_q="2"
      force_p="3" force_q="4"/>
    <q revertive_driver="311" q_selected="5" command_driver="312" pref_q="6"
      force_p="7" force_q="8"/>
  </bcd_co>
  <monitoring>
    <router p="1" q="2" driver="rtr"/>
    <pre p="3" q="4" driver="pre drv"/>
    <dist pre="5" post="6" driver="dst"/>
    <post p="7" q="8" driver="pst"/>
    <tx_shelf p="9" q="10" driver="txs"/>
    <coder p="11" q="12" driver="cod"/>
    <decoder p="13" q="14" driver="dec"/>
    <check main="15" alternate="16" driver="chk"/>
  </monitoring>
</platform>)";

// Has a main/reserve slot and no device of its own: the alarm devices come from MakePlatform's
// arguments, 22 and 322 by default.
const char kNoDrivers[] =
    R"(<platform id="3"><mr_selected index="5"/></platform>)";

// Renders the client's call log as lines of "KIND device first last", oldest first. A call whose
// handler is not the expected one gets a suffix, so a plain string comparison also checks the
// handler. The platform is used for its address alone and may already be destroyed.
std::vector<std::string> Calls(const kxRadioPlatform* platform) {
  // Indexed by call.kind, so the names must stay in the order of the CSICall enumerators.
  static const char* const kKinds[] = {"REGISTER", "UNREGISTER", "INFO_POLL",
                                       "GPI_POLL"};
  std::vector<std::string> calls;
  for (const CSICall& call : GetClient()->GetCalls()) {
    const bool polls =
        call.kind == CSICall::INFO_POLL || call.kind == CSICall::GPI_POLL;
    // A poll is expected to carry no handler, while REGISTER and UNREGISTER must name the platform
    // itself.
    const wxEvtHandler* expected = polls ? nullptr : platform;
    calls.push_back(
        std::string(kKinds[call.kind]) + " " + std::to_string(call.device) +
        " " + std::to_string(call.first) + " " + std::to_string(call.last) +
        (call.handler == expected ? "" : " (other handler)"));
  }
  return calls;
}

// What kFull must register, in order: the alarm slot on both devices, the shelves' revertive then
// command groups, the DCS slots of P and Q, the BCD status GPIs, then the BCD command GPIs. A
// shelf group is one range of three GPIs, so base 10 gives "10 12"; the other roles get a range of
// one number each.
const std::vector<std::string> kFullRegister = {
    "REGISTER 22 5 5",    "REGISTER 322 5 5",   "REGISTER 201 10 12",
    "REGISTER 211 30 32", "REGISTER 202 20 22", "REGISTER 212 40 42",
    "REGISTER 101 1 1",   "REGISTER 101 2 2",   "REGISTER 101 3 3",
    "REGISTER 101 4 4",   "REGISTER 102 11 11", "REGISTER 102 12 12",
    "REGISTER 102 13 13", "REGISTER 102 14 14", "REGISTER 301 1 1",
    "REGISTER 311 5 5",   "REGISTER 302 2 2",   "REGISTER 302 3 3",
    "REGISTER 302 4 4",   "REGISTER 312 6 6",   "REGISTER 312 7 7",
    "REGISTER 312 8 8",
};

// The polls for the same numbers, in another order: slots come before GPIs, and the alarm slots
// are polled twice. The 12 slot polls and 12 GPI polls thus stand against 22 registrations.
const std::vector<std::string> kFullPoll = {
    "INFO_POLL 22 5 5",    "INFO_POLL 322 5 5",   "INFO_POLL 22 5 5",
    "INFO_POLL 322 5 5",   "INFO_POLL 101 1 1",   "INFO_POLL 101 2 2",
    "INFO_POLL 101 3 3",   "INFO_POLL 101 4 4",   "INFO_POLL 102 11 11",
    "INFO_POLL 102 12 12", "INFO_POLL 102 13 13", "INFO_POLL 102 14 14",
    "GPI_POLL 201 10 12",  "GPI_POLL 211 30 32",  "GPI_POLL 202 20 22",
    "GPI_POLL 212 40 42",  "GPI_POLL 301 1 1",    "GPI_POLL 311 5 5",
    "GPI_POLL 302 2 2",    "GPI_POLL 302 3 3",    "GPI_POLL 302 4 4",
    "GPI_POLL 312 6 6",    "GPI_POLL 312 7 7",    "GPI_POLL 312 8 8",
};

// Takes a by value, so that appending changes a copy and the shared expected lists stay as they
// are.
std::vector<std::string> Joined(std::vector<std::string> a,
                                const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Sends a client event straight to the platform, through its connection.
void SendInfo(kxRadioPlatform& platform, unsigned long device,
              unsigned long slot, long content,
              wxEventType type = wxEVT_NI_INFO) {
  // ProcessEvent runs the platform's decoding before it returns, so a caller can check the state
  // at once. The client is not involved, which means that this works on a platform that has
  // registered nothing.
  wxNIEvent event(type);
  event.SetDevice(device);
  event.SetSlot(slot);
  event.SetDataAsInteger(content);
  platform.ProcessEvent(event);
}

void SendGpi(kxRadioPlatform& platform, unsigned long device, unsigned long gpi,
             bool on) {
  // The GPI number travels in the event's index, not in its slot. The slot is left unset, which
  // matters where a DCS shares the device and compares slots.
  wxNIEvent event(wxEVT_NI_GPI);
  event.SetDevice(device);
  event.SetIndex(gpi);
  event.SetGPIOn(on);
  platform.ProcessEvent(event);
}

// Every decoded state field by name, so that a test sees what changed and
// that nothing else did.
typedef std::map<std::string, unsigned long> State;

// Holds the decoded values and leaves out configured devices, slots and GPIs. Flags convert to 0
// or 1, so that a change reads as "main_online_p=0". A decoded field added to the platform has to
// be added here too, or the tests will not notice it changing.
State StateOf(const kxRadioPlatform& p) {
  State state;
  for (bool side : {true, false}) {
    const std::string s = side ? "p" : "q";
    state["main_online_" + s] = p.IsMainOnline(side);
    const kxRadioPlatform::dcs& d = p.GetDcs(side);
    state["dcs_" + s + ".input"] = d.input;
    state["dcs_" + s + ".trigger"] = d.trigger;
    state["dcs_" + s + ".countdown"] = d.countdown;
    state["dcs_" + s + ".ecd"] = d.ecd;
    const kxRadioPlatform::txshelf& t = p.GetTxShelf(side);
    // Index 0 is the revertive group and index 1 the command group.
    for (int g = 0; g < 2; ++g) {
      const std::string n = std::to_string(g);
      state["shelf_" + s + ".local" + n] = t.local[g];
      state["shelf_" + s + ".remote" + n] = t.remote[g];
      state["shelf_" + s + ".forced" + n] = t.forced[g];
    }
    const kxRadioPlatform::bcd_co& b = p.GetBCD(side);
    state["bcd_" + s + ".preferred_to_q"] = b.preferred_to_q;
    state["bcd_" + s + ".selected_to_q"] = b.selected_to_q;
    state["bcd_" + s + ".forced_to_p"] = b.forced_to_p;
    state["bcd_" + s + ".forced_to_q"] = b.forced_to_q;
  }
  return state;
}

// "name=value" for each field that differs, in name order.
std::string Changes(const State& before, const State& after) {
  // Both maps must come from StateOf: it fills the same names each time, and at() would throw on a
  // name that before lacks. The map's ordering fixes the order of the text, so a GPI that sets two
  // fields gives "shelf_p.local1=1 shelf_p.remote0=1".
  std::string text;
  for (const auto& field : after) {
    if (before.at(field.first) == field.second) continue;
    if (!text.empty()) text += " ";
    text += field.first + "=" + std::to_string(field.second);
  }
  return text;
}

// Gives each test a freshly reset client and a recorder. The recorder is a member, so it outlives
// the platforms that a test body makes and gives it to.
class RadioPlatformTest : public ::testing::Test {
 protected:
  void SetUp() override { GetClient()->Reset(); }
  // Events still queued are delivered while the recorder exists; resetting the client then drops
  // what the test set in it for the next one.
  void TearDown() override {
    ProcessPendingEvents();
    GetClient()->Reset();
  }

  // Gives the platform the recorder as handler and forgets what the
  // registration and the poll answers produced.
  void Watch(kxRadioPlatform& platform) {
    // The order matters. SetHandler registers and polls, the pump carries the poll answers through
    // the platform to the recorder, and just then are the received events and the call log
    // cleared. Clearing before the pump would leave the answers' ALARM, DCS and TXS events to be
    // counted as the test's own.
    platform.SetHandler(&recorder);
    ProcessPendingEvents();
    recorder.received.clear();
    GetClient()->ClearCalls();
  }

  // Handler of the platforms under test; Watch empties it once the first poll is answered.
  RadioEventRecorder recorder;
};

// Setting a handler does both steps, registrations first, so that the platform is already
// listening when the poll answers arrive.
TEST_F(RadioPlatformTest, RegistersThenPollsEveryConfiguredSlotInOrder) {
  auto platform = MakePlatform(kFull);
  platform->SetHandler(&recorder);
  EXPECT_EQ(Joined(kFullRegister, kFullPoll), Calls(platform.get()));
}

// No handler is set here: the two calls work on their own, and Register polls nothing, as the log
// holds just the registrations before it is cleared.
TEST_F(RadioPlatformTest, RegisterAndPollCanBeCalledAlone) {
  auto platform = MakePlatform(kFull);
  platform->Register();
  EXPECT_EQ(kFullRegister, Calls(platform.get()));
  GetClient()->ClearCalls();
  platform->Poll();
  EXPECT_EQ(kFullPoll, Calls(platform.get()));
}

TEST_F(RadioPlatformTest, PlatformWithoutDriversWatchesOnlyItsAlarmSlot) {
  auto platform = MakePlatform(kNoDrivers);
  platform->SetHandler(&recorder);
  const std::vector<std::string> expected = {
      "REGISTER 22 5 5",   "REGISTER 322 5 5", "INFO_POLL 22 5 5",
      "INFO_POLL 322 5 5", "INFO_POLL 22 5 5", "INFO_POLL 322 5 5"};
  EXPECT_EQ(expected, Calls(platform.get()));
  ProcessPendingEvents();
  // Two alarm devices polled twice give four answers, and each posts an event even though the
  // state stays the same.
  EXPECT_EQ("ALARM ALARM ALARM ALARM", recorder.Types());
}

TEST_F(RadioPlatformTest, OnlyConfiguredGroupsAreWatched) {
  // Shelf Q has only a command group and BCD P only a status device.
  auto platform = MakePlatform(R"(<platform>
    <dcs_q driver="102"><ecd>9</ecd></dcs_q>
    <tx_shelves><q command_driver="212" command_base="40"/></tx_shelves>
    <bcd_co><p revertive_driver="301" q_selected="1" pref_q="2"/></bcd_co>
  </platform>)");
  // A role is watched when its device is given, whatever its numbers are. DCS Q has device 102 and
  // just an ECD slot, so its other three slots are watched as slot 0. BCD P has pref_q="2" but no
  // command device, so GPI 2 is not watched. With no mr_selected element, the alarm slot is 0 as
  // well.
  platform->SetHandler(&recorder);
  const std::vector<std::string> expected = {
      "REGISTER 22 0 0",   "REGISTER 322 0 0",   "REGISTER 212 40 42",
      "REGISTER 102 0 0",  "REGISTER 102 0 0",   "REGISTER 102 0 0",
      "REGISTER 102 9 9",  "REGISTER 301 1 1",   "INFO_POLL 22 0 0",
      "INFO_POLL 322 0 0", "INFO_POLL 22 0 0",   "INFO_POLL 322 0 0",
      "INFO_POLL 102 0 0", "INFO_POLL 102 0 0",  "INFO_POLL 102 0 0",
      "INFO_POLL 102 9 9", "GPI_POLL 212 40 42", "GPI_POLL 301 1 1"};
  EXPECT_EQ(expected, Calls(platform.get()));
}

TEST_F(RadioPlatformTest, ShelfGpisWrappingPastZeroAreStillWatched) {
  // Base 4294967295 puts the three GPIs at 4294967295, 0 and 1: one range
  // from local to forced would run backwards and cover none of them.
  auto platform = MakePlatform(R"(<platform>
    <tx_shelves>
      <p revertive_driver="211" revertive_base="4294967295"/>
    </tx_shelves>
  </platform>)");
  // The group is split at the wrap into 4294967295 alone and the range 0 to 1, for the
  // registration and for the poll alike.
  platform->SetHandler(&recorder);
  const std::vector<std::string> expected = {
      "REGISTER 22 0 0",
      "REGISTER 322 0 0",
      "REGISTER 211 4294967295 4294967295",
      "REGISTER 211 0 1",
      "INFO_POLL 22 0 0",
      "INFO_POLL 322 0 0",
      "INFO_POLL 22 0 0",
      "INFO_POLL 322 0 0",
      "GPI_POLL 211 4294967295 4294967295",
      "GPI_POLL 211 0 1"};
  EXPECT_EQ(expected, Calls(platform.get()));
  ProcessPendingEvents();
  // Drops the events of the poll answers, so that the two TXS events counted below come from the
  // two GPIs set next. These go through the client and thus prove that both halves of the split
  // range are registered.
  recorder.received.clear();
  GetClient()->SetGpi(211, 4294967295ul, true);
  GetClient()->SetGpi(211, 0, true);
  ProcessPendingEvents();
  EXPECT_EQ("TXS TXS", recorder.Types());
  EXPECT_TRUE(platform->GetTxShelf(true).local[0]);
  EXPECT_TRUE(platform->GetTxShelf(true).remote[0]);
}

// Each SetHandler call repeats the whole registration and poll, with no UNREGISTER between them.
TEST_F(RadioPlatformTest, SecondHandlerRegistersAgainWithoutUnregistering) {
  auto platform = MakePlatform(kNoDrivers);
  RadioEventRecorder other;
  platform->SetHandler(&recorder);
  platform->SetHandler(&other);
  const std::vector<std::string> once = {
      "REGISTER 22 5 5",   "REGISTER 322 5 5", "INFO_POLL 22 5 5",
      "INFO_POLL 322 5 5", "INFO_POLL 22 5 5", "INFO_POLL 322 5 5"};
  EXPECT_EQ(Joined(once, once), Calls(platform.get()));
  ProcessPendingEvents();
  // The events decoded after the change go to the new handler.
  EXPECT_TRUE(recorder.received.empty());
  // The answers to both rounds were still waiting when the handler changed. All eight, four from
  // each round, are decoded afterwards and so reach the second handler.
  EXPECT_EQ("ALARM ALARM ALARM ALARM ALARM ALARM ALARM ALARM", other.Types());
}

TEST_F(RadioPlatformTest, NullHandlerUnregistersAndKeepsTheState) {
  auto platform = MakePlatform(kFull);
  Watch(*platform);
  GetClient()->SetInfo(101, 1, 42);
  GetClient()->SetGpi(201, 10, true);
  ProcessPendingEvents();
  EXPECT_EQ("DCS TXS", recorder.Types());

  // One UNREGISTER with zeros for device and range stands for all of the platform's registrations.
  platform->SetHandler(nullptr);
  EXPECT_EQ(std::vector<std::string>{"UNREGISTER 0 0 0"},
            Calls(platform.get()));
  GetClient()->SetInfo(101, 1, 43);
  GetClient()->SetGpi(201, 10, false);
  ProcessPendingEvents();
  EXPECT_EQ("DCS TXS", recorder.Types());
  // The later 43 and the GPI going off did not reach the platform, so it still answers with the
  // values from before it was unregistered.
  EXPECT_EQ(42ul, platform->GetDCSInput(true));
  EXPECT_TRUE(platform->IsTxShelfLocal(true, false));
}

// The unregistration on destruction does not depend on a handler having been set.
TEST_F(RadioPlatformTest, DestructorUnregistersOnceRegisteredOrNot) {
  for (bool registered : {false, true}) {
    SCOPED_TRACE(registered);
    GetClient()->Reset();
    auto platform = MakePlatform(kFull);
    if (registered) platform->SetHandler(&recorder);
    // Kept for comparing with the handler in the log; it is not dereferenced once the platform is
    // gone.
    const kxRadioPlatform* address = platform.get();
    // Drops the calls that SetHandler made in the registered pass, which leaves the destructor's
    // call alone in the log.
    GetClient()->ClearCalls();
    platform.reset();
    EXPECT_EQ(std::vector<std::string>{"UNREGISTER 0 0 0"}, Calls(address));
  }
}

// Loading a platform makes no client call by itself. Values set in the client before SetHandler
// therefore change nothing in the platform, even for slots it is configured with.
TEST_F(RadioPlatformTest, PlatformWithoutHandlerHearsNothing) {
  auto platform = MakePlatform(kFull);
  const State fresh = StateOf(*platform);
  GetClient()->SetInfo(22, 5, 1);
  GetClient()->SetInfo(101, 1, 9);
  GetClient()->SetGpi(201, 10, true);
  ProcessPendingEvents();
  EXPECT_TRUE(GetClient()->GetCalls().empty());
  EXPECT_EQ("", Changes(fresh, StateOf(*platform)));
}

// Each type carries the alarm P device and main/reserve slot with content 3; any content but 0
// means that main is not online.
TEST_F(RadioPlatformTest, DecodesEveryClientEventTypeAlike) {
  // The database event is decoded by device like the other two.
  for (wxEventType type : {wxEVT_NI_INFO, wxEVT_NI_GPI, wxEVT_NI_DB}) {
    auto platform = MakePlatform(kFull);
    SendInfo(*platform, 22, 5, 3, type);
    EXPECT_FALSE(platform->IsMainOnline(true));
  }
}

enum Kind { INFO, GPI };

// One event and its expected outcome: posted is the recorder's Types() text, and changes is the
// text of Changes(). An empty posted with empty changes means the event is ignored; a posted event
// with empty changes means the value was decoded but was the same as before.
struct DecodeCase {
  const char* what;
  Kind kind;
  unsigned long device;
  unsigned long number;  // slot or GPI
  long value;            // content, or the GPI state as 0/1
  const char* posted;
  const char* changes;
};

// Sends the case's event to a watched platform, then checks the state it
// changed and the events it posted.
template <typename Case>
void ExpectDecoded(kxRadioPlatform& platform, RadioEventRecorder& recorder,
                   const Case& c) {
  // Written as a template because DecodeCase and SharedCase name these members alike. The state is
  // compared before the pump, as decoding has finished by then, while the posted events are still
  // queued and have to be pumped before they are compared.
  const State before = StateOf(platform);
  if (c.kind == INFO) {
    SendInfo(platform, c.device, c.number, c.value);
  } else {
    SendGpi(platform, c.device, c.number, c.value != 0);
  }
  EXPECT_EQ(c.changes, Changes(before, StateOf(platform)));
  ProcessPendingEvents();
  EXPECT_EQ(c.posted, recorder.Types());
  recorder.received.clear();
}

// Events for kFull. The row for device 202 with GPI 12 shows that a shelf matches its devices and
// its GPIs separately: 202 is the command device and 12 is revertive base 10 plus 2, yet the
// revertive forced flag is set. The BCD Q row with device 311 and GPI 7 shows the same. Content -1
// is held as 4294967295.
const DecodeCase kFullCases[] = {
    {"alarm P main/reserve slot", INFO, 22, 5, 1, "ALARM", "main_online_p=0"},
    {"alarm Q main/reserve slot", INFO, 322, 5, 2, "ALARM", "main_online_q=0"},
    {"alarm back to main still posts", INFO, 22, 5, 0, "ALARM", ""},
    {"alarm P, another slot", INFO, 22, 6, 1, "", ""},
    {"DCS P input", INFO, 101, 1, 7, "DCS", "dcs_p.input=7"},
    {"DCS P trigger", INFO, 101, 2, 9, "DCS", "dcs_p.trigger=9"},
    {"DCS P countdown", INFO, 101, 3, 30, "DCS", "dcs_p.countdown=30"},
    {"DCS Q ECD", INFO, 102, 14, 9, "DCS", "dcs_q.ecd=9"},
    {"content -1 is 32-bit", INFO, 101, 1, -1, "DCS", "dcs_p.input=4294967295"},
    {"DCS P device, a DCS Q slot", INFO, 101, 11, 9, "", ""},
    {"shelf P revertive local", GPI, 201, 10, 1, "TXS", "shelf_p.local0=1"},
    {"shelf P revertive remote", GPI, 201, 11, 1, "TXS", "shelf_p.remote0=1"},
    {"shelf P command remote", GPI, 202, 21, 1, "TXS", "shelf_p.remote1=1"},
    {"shelf P command device, revertive GPI", GPI, 202, 12, 1, "TXS",
     "shelf_p.forced0=1"},
    {"shelf Q revertive forced", GPI, 211, 32, 1, "TXS", "shelf_q.forced0=1"},
    {"shelf Q command local", GPI, 212, 40, 1, "TXS", "shelf_q.local1=1"},
    {"shelf GPI off when off still posts", GPI, 201, 10, 0, "TXS", ""},
    {"shelf P, a shelf Q GPI", GPI, 201, 30, 1, "", ""},
    {"BCD P Q-selected", GPI, 301, 1, 1, "TXS", "bcd_p.selected_to_q=1"},
    {"BCD P prefer Q", GPI, 302, 2, 1, "TXS", "bcd_p.preferred_to_q=1"},
    {"BCD P force P", GPI, 302, 3, 1, "TXS", "bcd_p.forced_to_p=1"},
    {"BCD P force Q", GPI, 302, 4, 1, "TXS", "bcd_p.forced_to_q=1"},
    {"BCD Q prefer Q", GPI, 312, 6, 1, "TXS", "bcd_q.preferred_to_q=1"},
    {"BCD Q status device, command GPI", GPI, 311, 7, 1, "TXS",
     "bcd_q.forced_to_p=1"},
    {"BCD P, a BCD Q GPI", GPI, 301, 5, 1, "", ""},
    {"unknown device", GPI, 999, 1, 1, "", ""},
    {"unknown device, alarm slot", INFO, 23, 5, 1, "", ""},
};

TEST_F(RadioPlatformTest, DecodesEachRoleOfItsDevices) {
  for (const DecodeCase& c : kFullCases) {
    SCOPED_TRACE(c.what);
    // A new platform for each row, so that a change made by one row cannot hide or cause a
    // difference in the next.
    auto platform = MakePlatform(kFull);
    Watch(*platform);
    ExpectDecoded(*platform, recorder, c);
  }
}

// A DecodeCase that brings its own platform element and alarm P device, so that several roles can
// be put on one device or number.
struct SharedCase {
  const char* what;
  const char* xml;
  unsigned long alarm_p;
  Kind kind;
  unsigned long device;
  unsigned long number;
  long value;
  const char* posted;
  const char* changes;
};

// Order of the roles when they share a device: alarm, DCS, shelf, BCD. The first that owns the
// device takes the event, even when none of its numbers match: with shelf P and BCD P both on 201,
// GPI 50 is lost although it is BCD P's q_selected. Within a shelf both groups are compared: bases
// 10 and 11 give GPIs 10 to 12 and 11 to 13, so GPI 11 is remote in the first and local in the
// second.
const SharedCase kSharedCases[] = {
    {"a slot that is input and trigger sets the input",
     R"(<platform><dcs_p driver="101"><input>4</input><trigger>4</trigger>
       </dcs_p></platform>)",
     22, INFO, 101, 4, 8, "DCS", "dcs_p.input=8"},
    {"an alarm device shared with DCS P takes all its events",
     R"(<platform><mr_selected index="5"/><dcs_p driver="101"><input>1</input>
       </dcs_p></platform>)",
     101, INFO, 101, 1, 8, "", ""},
    {"the shared device still reports main/reserve",
     R"(<platform><mr_selected index="5"/><dcs_p driver="101"><input>5</input>
       </dcs_p></platform>)",
     101, INFO, 101, 5, 8, "ALARM", "main_online_p=0"},
    {"a GPI in both shelf groups sets both, one event",
     R"(<platform><tx_shelves><p revertive_driver="201" revertive_base="10"
       command_driver="202" command_base="11"/></tx_shelves></platform>)",
     22, GPI, 201, 11, 1, "TXS", "shelf_p.local1=1 shelf_p.remote0=1"},
    {"shelf P before BCD P on a shared device",
     R"(<platform>
       <tx_shelves><p revertive_driver="201" revertive_base="10"/></tx_shelves>
       <bcd_co><p revertive_driver="201" q_selected="50"/></bcd_co>
     </platform>)",
     22, GPI, 201, 50, 1, "", ""},
    // The GPI event's slot is 0, which is DCS Q's input slot.
    {"DCS Q before shelf P on a shared device, whatever the event type",
     R"(<platform><dcs_q driver="201"/><tx_shelves><p revertive_driver="201"
       revertive_base="10"/></tx_shelves></platform>)",
     22, GPI, 201, 10, 1, "DCS", ""},
    {"BCD GPIs compare prefer-Q first",
     R"(<platform><bcd_co><q revertive_driver="311" q_selected="6"
       command_driver="312" pref_q="6" force_p="6"/></bcd_co></platform>)",
     22, GPI, 311, 6, 1, "TXS", "bcd_q.preferred_to_q=1"},
    // The absent command group has GPIs 0, 1 and 2, and takes GPI 1 too.
    {"shelf GPIs past 4294967295 wrap",
     R"(<platform><tx_shelves><q revertive_driver="211"
       revertive_base="4294967295"/></tx_shelves></platform>)",
     22, GPI, 211, 1, 1, "TXS", "shelf_q.forced0=1 shelf_q.remote1=1"},
    {"an absent DCS is no device 0",
     R"(<platform><mr_selected index="7"/></platform>)", 22, INFO, 0, 0, 5, "",
     ""},
    {"an absent shelf is no device 0",
     R"(<platform><tx_shelves><p command_driver="202" command_base="3"/>
       </tx_shelves></platform>)",
     22, GPI, 0, 0, 1, "", ""},
    {"alarm device 0 is watched like any other",
     R"(<platform><mr_selected index="7"/></platform>)", 0, INFO, 0, 7, 5,
     "ALARM", "main_online_p=0"},
};

TEST_F(RadioPlatformTest, SharedDevicesAndNumbersGoToTheFirstRole) {
  for (const SharedCase& c : kSharedCases) {
    SCOPED_TRACE(c.what);
    auto platform = MakePlatform(c.xml, c.alarm_p);
    Watch(*platform);
    ExpectDecoded(*platform, recorder, c);
  }
}

// The same content sent twice posts twice: an event reports a decoded value, not a change. It
// carries the platform's address as its client data and nothing else, so a receiver has to ask the
// platform what the new values are.
TEST_F(RadioPlatformTest, PostsOneQueuedEventPerDecodedValue) {
  auto platform = MakePlatform(kFull);
  Watch(*platform);
  SendInfo(*platform, 101, 3, 10);
  SendInfo(*platform, 101, 3, 10);
  // Queued, not handled inside the decoding.
  EXPECT_TRUE(recorder.received.empty());
  ProcessPendingEvents();
  ASSERT_EQ("DCS DCS", recorder.Types());
  for (const RadioEventRecorder::Received& r : recorder.received) {
    EXPECT_EQ(0, r.id);
    EXPECT_EQ(platform.get(), r.client_data);
    EXPECT_EQ(wxString(), r.string);
    EXPECT_EQ(0, r.integer);
  }
}

// The platform's queued events can go before it does, by the handler's
// hand or with the handler; the platform then must not reach for them (or
// for the handler) when it goes. The sanitizer build sees a slip as a use
// after free.
TEST_F(RadioPlatformTest, QueuedEventsThatGoFirstAreNotTakenBackAgain) {
  // Each dispose function makes the two queued events go in its own way, before the platform does.
  // The last one also empties the pointer, as it destroys the handler.
  const struct {
    const char* name;
    void (*dispose)(std::unique_ptr<RadioEventRecorder>& handler);
  } cases[] = {
      {"handled",
       [](std::unique_ptr<RadioEventRecorder>&) { ProcessPendingEvents(); }},
      // wx 3.2's DeletePendingEvents leaves the handler on the
      // application's list, whose loop would then visit it for ever: an
      // application that calls it takes the handler off itself.
      {"deleted by the handler",
       [](std::unique_ptr<RadioEventRecorder>& handler) {
         handler->DeletePendingEvents();
         wxAppConsole::GetInstance()->RemovePendingEventHandler(handler.get());
       }},
      {"destroyed with the handler",
       [](std::unique_ptr<RadioEventRecorder>& handler) { handler.reset(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A handler of the test's own instead of the fixture's recorder, because one case destroys it.
    std::unique_ptr<RadioEventRecorder> handler(new RadioEventRecorder);
    auto platform = MakePlatform(kFull);
    platform->SetHandler(handler.get());
    // Delivers the poll answers and the events they cause, so that the count below is exactly the
    // two events sent next.
    ProcessPendingEvents();
    SendInfo(*platform, 101, 3, 10);
    SendInfo(*platform, 102, 11, 10);
    ASSERT_EQ(2u, kxz::PendingEvents::Count(handler.get()));
    c.dispose(handler);
    // The pointer is null after the case that destroyed the handler, and there is then no queue
    // left to count.
    if (handler) {
      EXPECT_EQ(0u, kxz::PendingEvents::Count(handler.get()));
    }
    // The step under test: the platform goes while the events it queued, and in one case the
    // handler too, are already gone.
    platform.reset();
    ProcessPendingEvents();
  }
}

// A copy the application makes of a queued event, as a handler that passes
// events on with AddPendingEvent does, is the application's: the platform
// takes back only what it queued itself.
TEST_F(RadioPlatformTest, TakesBackOnlyTheCopiesItQueued) {
  RadioEventRecorder elsewhere;
  // Stands for an application's handler that queues a copy of each DCS event on another handler.
  class Forwarder : public wxEvtHandler {
   public:
    explicit Forwarder(wxEvtHandler* to) : to_(to) {
      Connect(wxEVT_RP_DCS, wxCommandEventHandler(Forwarder::OnDcs));
    }

   private:
    void OnDcs(wxCommandEvent& event) { to_->AddPendingEvent(event); }
    wxEvtHandler* to_;
  } forwarder(&elsewhere);
  auto platform = MakePlatform(kFull);
  platform->SetHandler(&forwarder);
  ProcessPendingEvents();
  // The poll answers included DCS events, which the forwarder passed on; they are dropped before
  // the two events under test.
  elsewhere.received.clear();
  SendInfo(*platform, 101, 3, 10);
  // Just the forwarder's own queue is run. The event for content 10 becomes a copy waiting on
  // elsewhere, while the one for content 11, sent next, stays in the forwarder's queue.
  forwarder.ProcessPendingEvents();  // passed on, not handled yet
  SendInfo(*platform, 101, 3, 11);   // still queued on the forwarder
  const void* gone = platform.get();
  platform.reset();
  // The event for 11 was taken back when the platform went. The copy of the one for 10 remains and
  // is delivered by the pump below.
  EXPECT_EQ(0u, kxz::PendingEvents::Count(&forwarder));
  ProcessPendingEvents();
  ASSERT_EQ("DCS", elsewhere.Types());
  // The copy still carries the address of the destroyed platform. It may be compared but not
  // followed.
  EXPECT_EQ(gone, elsewhere.received[0].client_data);
}

TEST_F(RadioPlatformTest, WithoutHandlerStoresStateAndPostsNothing) {
  auto platform = MakePlatform(kFull);
  Watch(*platform);
  // Clearing the handler ends the client registrations, but the events below are sent straight to
  // the platform, so they are still decoded and stored with nobody to post to.
  platform->SetHandler(nullptr);
  SendInfo(*platform, 22, 5, 1);
  SendInfo(*platform, 102, 12, 6);
  SendGpi(*platform, 212, 41, true);
  SendGpi(*platform, 311, 5, true);
  ProcessPendingEvents();
  EXPECT_TRUE(recorder.received.empty());
  EXPECT_FALSE(platform->IsMainOnline(true));
  EXPECT_EQ(6ul, platform->GetDCSTrigger(false));
  EXPECT_TRUE(platform->IsTxShelfRemote(false, true));
  EXPECT_TRUE(platform->IsBCDSelectedToQ(false));
}

// Before any event, main counts as online on both sides and all the other decoded values are 0 or
// false.
TEST_F(RadioPlatformTest, FreshPlatformReportsNothingDecoded) {
  auto platform = MakePlatform(kFull);
  for (bool side : {true, false}) {
    EXPECT_TRUE(platform->IsMainOnline(side));
    EXPECT_EQ(0ul, platform->GetDCSInput(side));
    EXPECT_EQ(0ul, platform->GetDCSTrigger(side));
    EXPECT_EQ(0ul, platform->GetDCSCountdown(side));
    EXPECT_EQ(0ul, platform->GetDCSECD(side));
    EXPECT_FALSE(platform->IsBCDSelectedToQ(side));
    EXPECT_FALSE(platform->IsBCDPreferedToQ(side));
    EXPECT_FALSE(platform->IsBCDForcedToP(side));
    EXPECT_FALSE(platform->IsBCDForcedToQ(side));
    for (bool command : {false, true}) {
      EXPECT_FALSE(platform->IsTxShelfLocal(side, command));
      EXPECT_FALSE(platform->IsTxShelfRemote(side, command));
      EXPECT_FALSE(platform->IsTxShelfForced(side, command));
    }
  }
  // Shelf P has a revertive device whose local GPI has not reported yet.
  EXPECT_FALSE(platform->GetOnlineSide());
  // With neither a shelf P nor a BCD P to ask, the online side is P.
  EXPECT_TRUE(MakePlatform(kNoDrivers)->GetOnlineSide());
}

TEST_F(RadioPlatformTest, AnswersEachSideFromItsOwnRecords) {
  auto platform = MakePlatform(kFull);
  // Gives every value a number that tells side and field apart. Side Q, for instance, has slot
  // base 10, so its slots 11 to 14 get 110, 210, 310 and 410, and an answer taken from the wrong
  // record shows at once.
  const struct {
    bool side;
    unsigned long slot_base;
  } sides[] = {{true, 0}, {false, 10}};
  for (const auto& s : sides) {
    const unsigned long dcs_device = s.side ? 101 : 102;
    SendInfo(*platform, dcs_device, s.slot_base + 1, 100 + s.slot_base);
    SendInfo(*platform, dcs_device, s.slot_base + 2, 200 + s.slot_base);
    SendInfo(*platform, dcs_device, s.slot_base + 3, 300 + s.slot_base);
    SendInfo(*platform, dcs_device, s.slot_base + 4, 400 + s.slot_base);
  }
  // Just alarm device Q reports reserve, so main is online on P and not on Q, which is why the
  // loop can expect s.side itself.
  SendInfo(*platform, 322, 5, 1);
  for (const auto& s : sides) {
    SCOPED_TRACE(s.side);
    EXPECT_EQ(s.side, platform->IsMainOnline(s.side));
    EXPECT_EQ(100 + s.slot_base, platform->GetDCSInput(s.side));
    EXPECT_EQ(200 + s.slot_base, platform->GetDCSTrigger(s.side));
    EXPECT_EQ(300 + s.slot_base, platform->GetDCSCountdown(s.side));
    EXPECT_EQ(400 + s.slot_base, platform->GetDCSECD(s.side));
  }
  SendGpi(*platform, 302, 2, true);
  SendGpi(*platform, 312, 8, true);
  EXPECT_TRUE(platform->IsBCDPreferedToQ(true));
  EXPECT_FALSE(platform->IsBCDPreferedToQ(false));
  EXPECT_TRUE(platform->IsBCDForcedToQ(false));
  EXPECT_FALSE(platform->IsBCDForcedToQ(true));
  // GPI 22 is command base 20 plus 2, shelf P's forced GPI in the command group; neither the
  // revertive group nor side Q may follow it.
  SendGpi(*platform, 202, 22, true);
  EXPECT_TRUE(platform->IsTxShelfForced(true, true));
  EXPECT_FALSE(platform->IsTxShelfForced(true, false));
  EXPECT_FALSE(platform->IsTxShelfForced(false, true));
}

// One command group of shelf Q: its base, at most one GPI turned on, and what the local and remote
// queries must then answer.
struct ShelfFallbackCase {
  const char* base;   // command_base, or null for none
  unsigned long gpi;  // the GPI turned on, with...
  bool send;          // ...whether one is sent at all
  bool local;
  bool remote;
};

// A GPI number of 0 counts as not configured, and the query then answers the opposite of the other
// one. Without a base the numbers are 0, 1 and 2: local has none, so it is true until remote GPI 1
// comes on. With base 4294967295 remote wraps to 0 and is true until local comes on. With base 100
// both have numbers and both start false.
const ShelfFallbackCase kShelfFallbacks[] = {
    {"100", 0, false, false, false},
    {"100", 100, true, true, false},
    {"100", 101, true, false, true},
    // No base: local GPI 0, so local is the negation of remote.
    {nullptr, 0, false, true, false},
    {nullptr, 1, true, false, true},
    // Remote GPI wraps to 0, so remote is the negation of local.
    {"4294967295", 0, false, false, true},
    {"4294967295", 4294967295ul, true, true, false},
};

TEST_F(RadioPlatformTest, ShelfGroupWithoutAGpiNumberNegatesTheOther) {
  for (const ShelfFallbackCase& c : kShelfFallbacks) {
    SCOPED_TRACE(std::string(c.base ? c.base : "no base") + " gpi " +
                 std::to_string(c.gpi));
    const std::string base =
        c.base ? std::string(" command_base=\"") + c.base + "\"" : "";
    auto platform =
        MakePlatform("<platform><tx_shelves><q command_driver=\"212\"" + base +
                     "/></tx_shelves></platform>");
    if (c.send) SendGpi(*platform, 212, c.gpi, true);
    // The arguments are side Q and the command group.
    EXPECT_EQ(c.local, platform->IsTxShelfLocal(false, true));
    EXPECT_EQ(c.remote, platform->IsTxShelfRemote(false, true));
  }
}

// A platform, the GPIs turned on in it, and whether the online side must then be P.
struct OnlineCase {
  const char* what;
  const char* xml;
  std::vector<std::pair<unsigned long, unsigned long>> gpis_on;  // device, gpi
  bool online;
};

// Shelf P and BCD P both have a status device, so the two can disagree and the table can show
// which one is followed.
const char kShelfAndBcd[] = R"(<platform><mr_selected index="5"/>
  <dcs_p driver="101"><input>1</input></dcs_p>
  <dcs_q driver="102"><input>11</input></dcs_q>
  <tx_shelves><p revertive_driver="201" revertive_base="10"/></tx_shelves>
  <bcd_co><p revertive_driver="301" q_selected="1"/></bcd_co></platform>)";
// Shelf P has just a command group here, which does not decide the side, so BCD P's q_selected
// does. Shelf Q and BCD Q are present to show that they have no say.
const char kBcdOnly[] = R"(<platform><mr_selected index="5"/>
  <dcs_p driver="101"><input>1</input></dcs_p>
  <dcs_q driver="102"><input>11</input></dcs_q>
  <tx_shelves><p command_driver="202" command_base="20"/>
    <q revertive_driver="211" revertive_base="30"/></tx_shelves>
  <bcd_co><p revertive_driver="301" q_selected="1"/>
    <q revertive_driver="311" q_selected="5"/></bcd_co></platform>)";
// BCD P has a command device but no status device, and shelf P is absent: nothing on side P can
// tell the online side.
const char kNeither[] = R"(<platform><mr_selected index="5"/>
  <dcs_p driver="101"><input>1</input></dcs_p>
  <dcs_q driver="102"><input>11</input></dcs_q>
  <tx_shelves><q revertive_driver="211" revertive_base="30"/></tx_shelves>
  <bcd_co><p command_driver="302" pref_q="2"/>
    <q revertive_driver="311" q_selected="5"/></bcd_co></platform>)";

// Shelf P has a revertive device but no base, so its local GPI is number 0, the case where
// IsTxShelfLocal answers from the remote flag.
const char kShelfWithoutBase[] = R"(<platform><mr_selected index="5"/>
  <dcs_p driver="101"><input>1</input></dcs_p>
  <dcs_q driver="102"><input>11</input></dcs_q>
  <tx_shelves><p revertive_driver="201"/></tx_shelves></platform>)";

// A revertive device on shelf P decides first: its local flag on means P, off means Q. Otherwise a
// status device on BCD P decides: selected to Q means Q. Otherwise the answer is P.
const OnlineCase kOnlineCases[] = {
    // The flag itself, not IsTxShelfLocal, which answers true here.
    {"shelf P without base, nothing reported", kShelfWithoutBase, {}, false},
    {"shelf P without base, GPI 0 on", kShelfWithoutBase, {{201, 0}}, true},
    {"shelf P local off", kShelfAndBcd, {}, false},
    {"shelf P local on", kShelfAndBcd, {{201, 10}}, true},
    {"shelf P wins over BCD P", kShelfAndBcd, {{201, 10}, {301, 1}}, true},
    {"shelf P remote does not count", kShelfAndBcd, {{201, 11}}, false},
    {"BCD P on side P", kBcdOnly, {}, true},
    {"BCD P selected to Q", kBcdOnly, {{301, 1}}, false},
    {"shelf Q and BCD Q never count", kBcdOnly, {{211, 30}, {311, 5}}, true},
    {"shelf P command group does not count", kBcdOnly, {{202, 20}}, true},
    {"neither configured", kNeither, {{311, 5}, {211, 30}, {302, 2}}, true},
};

TEST_F(RadioPlatformTest, OnlineSideFollowsShelfPElseBcdPElseP) {
  for (const OnlineCase& c : kOnlineCases) {
    SCOPED_TRACE(c.what);
    auto platform = MakePlatform(c.xml);
    // Gives the sides different answers: input 111 on P and 222 on Q, and main online on P alone.
    // Each online query below thus shows which side it read.
    SendInfo(*platform, 101, 1, 111);
    SendInfo(*platform, 102, 11, 222);
    SendInfo(*platform, 322, 5, 1);
    for (const auto& gpi : c.gpis_on) {
      SendGpi(*platform, gpi.first, gpi.second, true);
    }
    EXPECT_EQ(c.online, platform->GetOnlineSide());
    EXPECT_EQ(c.online ? 111ul : 222ul, platform->GetOnlineDCSInput());
    EXPECT_EQ(c.online, platform->IsOnlineMainOnline());
  }
}

// The online side is worked out at each call and not kept. With shelf P's local flag off the
// queries read Q's 11 to 14; turning on GPI 10 alone, with no new DCS event, makes them read P's 1
// to 4.
TEST_F(RadioPlatformTest, OnlineQueriesReadTheOnlineSideAtEachCall) {
  auto platform = MakePlatform(kFull);
  for (unsigned long slot = 1; slot <= 4; ++slot) {
    SendInfo(*platform, 101, slot, slot);
    SendInfo(*platform, 102, slot + 10, slot + 10);
  }
  EXPECT_EQ(11ul, platform->GetOnlineDCSInput());
  EXPECT_EQ(12ul, platform->GetOnlineDCSTrigger());
  EXPECT_EQ(13ul, platform->GetOnlineDCSCountdown());
  EXPECT_EQ(14ul, platform->GetOnlineDCSECD());
  SendGpi(*platform, 201, 10, true);
  EXPECT_EQ(1ul, platform->GetOnlineDCSInput());
  EXPECT_EQ(2ul, platform->GetOnlineDCSTrigger());
  EXPECT_EQ(3ul, platform->GetOnlineDCSCountdown());
  EXPECT_EQ(4ul, platform->GetOnlineDCSECD());
}

TEST_F(RadioPlatformTest, AnswersItsConfiguredValues) {
  // Devices other than MakePlatform's defaults, so that the answers must come from what the
  // constructor was given.
  auto platform = MakePlatform(kFull, 23, 323, 29);
  EXPECT_EQ(7ul, platform->GetId());
  EXPECT_EQ(23ul, platform->GetAlarmDevice(true));
  EXPECT_EQ(323ul, platform->GetAlarmDevice(false));
  EXPECT_EQ(29ul, platform->GetNwsDevice());
  EXPECT_EQ(5ul, platform->GetMainReserveSlot());
  EXPECT_EQ(101ul, platform->GetDCSDevice(true));
  EXPECT_EQ(102ul, platform->GetDCSDevice(false));
  EXPECT_EQ(1ul, platform->GetDCSInputSlot(true));
  EXPECT_EQ(11ul, platform->GetDCSInputSlot(false));
  EXPECT_EQ(202ul, platform->GetTxCommandDevice(true));
  EXPECT_EQ(212ul, platform->GetTxCommandDevice(false));
  EXPECT_EQ(20ul, platform->GetTxCommandBase(true));
  EXPECT_EQ(40ul, platform->GetTxCommandBase(false));
  EXPECT_EQ(302ul, platform->GetBCDCommandDevice(true));
  EXPECT_EQ(312ul, platform->GetBCDCommandDevice(false));
  // In these names B stands for Q and A for P: PreferB answers pref_q, ForceA force_p and ForceB
  // force_q.
  EXPECT_EQ(2ul, platform->GetBCDSlotPreferB(true));
  EXPECT_EQ(3ul, platform->GetBCDSlotForceA(true));
  EXPECT_EQ(4ul, platform->GetBCDSlotForceB(true));
  EXPECT_EQ(6ul, platform->GetBCDSlotPreferB(false));
  EXPECT_EQ(7ul, platform->GetBCDSlotForceA(false));
  EXPECT_EQ(8ul, platform->GetBCDSlotForceB(false));

  // One row for each monitoring point: its element name, its getters as member pointers, and the
  // values kFull gives it. For dist the two numbers are pre and post, and for check main and
  // alternate, read as the true and false sides.
  const struct {
    const char* name;
    unsigned long (kxRadioPlatform::*number)(bool) const;
    const wxString& (kxRadioPlatform::*driver)() const;
    unsigned long first, second;
    const char* text;
  } points[] = {
      {"router", &kxRadioPlatform::GetMonRouter,
       &kxRadioPlatform::GetMonRouterDriver, 1, 2, "rtr"},
      {"pre", &kxRadioPlatform::GetMonPre, &kxRadioPlatform::GetMonPreDriver, 3,
       4, "pre drv"},
      {"dist", &kxRadioPlatform::GetMonDist, &kxRadioPlatform::GetMonDistDriver,
       5, 6, "dst"},
      {"post", &kxRadioPlatform::GetMonPost, &kxRadioPlatform::GetMonPostDriver,
       7, 8, "pst"},
      {"tx_shelf", &kxRadioPlatform::GetMonTxShelf,
       &kxRadioPlatform::GetMonTxShelfDriver, 9, 10, "txs"},
      {"coder", &kxRadioPlatform::GetMonCoder,
       &kxRadioPlatform::GetMonCoderDriver, 11, 12, "cod"},
      {"decoder", &kxRadioPlatform::GetMonDecoder,
       &kxRadioPlatform::GetMonDecoderDriver, 13, 14, "dec"},
      {"check", &kxRadioPlatform::GetMonCheck,
       &kxRadioPlatform::GetMonCheckDriver, 15, 16, "chk"},
  };
  const std::vector<const FileFormat::Element*> format = FileFormat::Children(
      FileFormat::CHAINS,
      *FileFormat::Find(FileFormat::CHAINS,
                        "txrouter/network/platform/monitoring"));
  // Has to stop the test on a mismatch, as the loop indexes format with the positions of points. A
  // monitoring point added to the format needs its row here.
  ASSERT_EQ(sizeof points / sizeof points[0], format.size());
  // In the order of the format's monitoring points, which GetMonitoring
  // counts by.
  for (size_t i = 0; i < sizeof points / sizeof points[0]; ++i) {
    const auto& point = points[i];
    SCOPED_TRACE(point.name);
    EXPECT_STREQ(point.name, format[i]->name);
    EXPECT_EQ(point.first, (platform.get()->*point.number)(true));
    EXPECT_EQ(point.second, (platform.get()->*point.number)(false));
    EXPECT_EQ(wxString(point.text), (platform.get()->*point.driver)());
    // The index into GetMonitoring is the element's position in the format, so reordering the
    // format would change what a given index answers.
    EXPECT_EQ(point.first, platform->GetMonitoring(i, true));
    EXPECT_EQ(point.second, platform->GetMonitoring(i, false));
    EXPECT_EQ(wxString(point.text), platform->GetMonitoringDriver(i));
  }
}

// Q stands before P in the shelves, and the children of dcs_q are in reverse: values must go by
// element name and not by position.
TEST(RadioPlatformLoad, ReadsEveryPartOfAPlatform) {
  LoadRecorder skips;
  auto platform = MakePlatform(R"(<platform id="7">
  <mr_selected index="5"/>
  <dcs_p driver="101"><input>1</input><trigger>2</trigger>
    <countdown>3</countdown><ecd>4</ecd></dcs_p>
  <dcs_q driver="102"><ecd>14</ecd><countdown>13</countdown>
    <trigger>12</trigger><input>11</input></dcs_q>
  <tx_shelves>
    <q revertive_driver="211" revertive_base="30" command_driver="212"
      command_base="40"/>
    <p revertive_driver="201" revertive_base="10" command_driver="202"
      command_base="20"/>
  </tx_shelves>
  <bcd_co>
    <p revertive_driver="301" q_selected="1" command_driver="302" pref_q="2"
      force_p="3" force_q="4"/>
    <q revertive_driver="311" q_selected="5" command_driver="312" pref_q="6"
      force_p="7" force_q="8"/>
  </bcd_co>
</platform>)");
  EXPECT_EQ("", skips.Summary());
  EXPECT_EQ(7ul, platform->GetId());
  EXPECT_EQ(5ul, platform->GetMainReserveSlot());
  // The expected numbers are laid out flat. In shelf, each pair holds the revertive and the
  // command value of one field, so that 2 + g picks the local GPI of group g: 10 and 20 for side
  // P.
  const struct {
    bool side;
    unsigned long dcs[5];
    unsigned long shelf[8];  // drivers, locals, remotes, forced, by group
    unsigned long bcd[6];    // rev, cmd, pref_q, q_sel, force_p, force_q
  } sides[] = {
      {true,
       {101, 1, 2, 3, 4},
       {201, 202, 10, 20, 11, 21, 12, 22},
       {301, 302, 2, 1, 3, 4}},
      {false,
       {102, 11, 12, 13, 14},
       {211, 212, 30, 40, 31, 41, 32, 42},
       {311, 312, 6, 5, 7, 8}},
  };
  for (const auto& s : sides) {
    SCOPED_TRACE(s.side);
    const kxRadioPlatform::dcs& d = platform->GetDcs(s.side);
    EXPECT_EQ(s.dcs[0], d.driver);
    EXPECT_EQ(s.dcs[1], d.input_slot);
    EXPECT_EQ(s.dcs[2], d.trigger_slot);
    EXPECT_EQ(s.dcs[3], d.countdown_slot);
    EXPECT_EQ(s.dcs[4], d.ecd_slot);
    const kxRadioPlatform::txshelf& t = platform->GetTxShelf(s.side);
    for (int g = 0; g < 2; ++g) {
      EXPECT_EQ(s.shelf[0 + g], t.driver[g]);
      EXPECT_EQ(s.shelf[2 + g], t.local_gpi[g]);
      EXPECT_EQ(s.shelf[4 + g], t.remote_gpi[g]);
      EXPECT_EQ(s.shelf[6 + g], t.forced_gpi[g]);
    }
    const kxRadioPlatform::bcd_co& b = platform->GetBCD(s.side);
    EXPECT_EQ(s.bcd[0], b.revertive_driver);
    EXPECT_EQ(s.bcd[1], b.command_driver);
    EXPECT_EQ(s.bcd[2], b.prefer_q_gpi);
    EXPECT_EQ(s.bcd[3], b.q_selected_gpi);
    EXPECT_EQ(s.bcd[4], b.force_p_gpi);
    EXPECT_EQ(s.bcd[5], b.force_q_gpi);
  }
}

// Reads one number back from a platform loaded from xml. The small functions below give the
// different getters a single signature for the table.
struct LenientCase {
  const char* xml;
  unsigned long (*read)(const kxRadioPlatform&);
  unsigned long expected;
};

unsigned long IdOf(const kxRadioPlatform& p) { return p.GetId(); }
unsigned long MrSlotOf(const kxRadioPlatform& p) {
  return p.GetMainReserveSlot();
}
unsigned long InputSlotOf(const kxRadioPlatform& p) {
  return p.GetDcs(true).input_slot;
}
unsigned long DcsDriverOf(const kxRadioPlatform& p) {
  return p.GetDcs(true).driver;
}
// Reads the remote GPI and not the base, so that it also shows the sum after the base has been
// parsed.
unsigned long RemoteGpiOf(const kxRadioPlatform& p) {
  return p.GetTxShelf(true).remote_gpi[0];
}
unsigned long RouterQOf(const kxRadioPlatform& p) {
  return p.GetMonRouter(false);
}

// Leading blanks are passed over, digits are taken up to the first other character, and text
// without digits gives 0. "-1" becomes 4294967295. "99999999999" is too large and is held at
// 4294967295, which is why the remote GPI, one above the base, is 0.
const LenientCase kLenient[] = {
    {R"(<platform/>)", IdOf, 0},
    {R"(<platform id="12ab"/>)", IdOf, 12},
    {R"(<platform id="x"/>)", IdOf, 0},
    {R"(<platform id=""/>)", IdOf, 0},
    {R"(<platform id="-1"/>)", IdOf, 4294967295ul},
    {R"(<platform><mr_selected index=" 5x"/></platform>)", MrSlotOf, 5},
    {R"(<platform><mr_selected/></platform>)", MrSlotOf, 0},
    {R"(<platform><dcs_p><input>7</input></dcs_p></platform>)", InputSlotOf, 7},
    {R"(<platform><dcs_p><input> 7 </input></dcs_p></platform>)", InputSlotOf,
     7},
    {R"(<platform><dcs_p><input></input></dcs_p></platform>)", InputSlotOf, 0},
    {R"(<platform><dcs_p><input>seven</input></dcs_p></platform>)", InputSlotOf,
     0},
    {R"(<platform><dcs_p><input><![CDATA[8]]></input></dcs_p></platform>)",
     InputSlotOf, 8},
    {R"(<platform><dcs_p driver="abc"/></platform>)", DcsDriverOf, 0},
    {R"(<platform><tx_shelves><p revertive_base="99999999999"/></tx_shelves>
      </platform>)",
     RemoteGpiOf, 0},
    {R"(<platform><monitoring><router p="1" q="2z"/></monitoring></platform>)",
     RouterQOf, 2},
};

TEST(RadioPlatformLoad, NumbersAreLenientAndNeverSkipped) {
  LoadRecorder skips;
  for (const LenientCase& c : kLenient) {
    SCOPED_TRACE(c.xml);
    EXPECT_EQ(c.expected, c.read(*MakePlatform(c.xml)));
  }
  // One recorder covers the whole table: not even an unreadable number is reported as a skip.
  EXPECT_EQ("", skips.Summary());
}

// The three GPIs are the base plus 0, 1 and 2, modulo 2^32. Without a base the sum starts from 0.
TEST(RadioPlatformLoad, ShelfGpisFollowTheBaseAndWrap) {
  const struct {
    const char* base;
    unsigned long local, remote, forced;
  } cases[] = {{"100", 100, 101, 102},
               {nullptr, 0, 1, 2},
               {"4294967295", 4294967295ul, 0, 1},
               {"4294967294", 4294967294ul, 4294967295ul, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.base ? c.base : "none");
    for (bool command : {false, true}) {
      const char* attribute = command ? "command_base" : "revertive_base";
      const std::string base =
          c.base ? std::string(" ") + attribute + "=\"" + c.base + "\"" : "";
      auto platform = MakePlatform("<platform><tx_shelves><q" + base +
                                   "/></tx_shelves></platform>");
      const kxRadioPlatform::txshelf& shelf = platform->GetTxShelf(false);
      // The bool picks the group: false is index 0, revertive, and true is index 1, command.
      EXPECT_EQ(c.local, shelf.local_gpi[command]);
      EXPECT_EQ(c.remote, shelf.remote_gpi[command]);
      EXPECT_EQ(c.forced, shelf.forced_gpi[command]);
      // A base given for one group must not leak into the other, which starts from 0.
      EXPECT_EQ(0ul, shelf.local_gpi[!command]);
    }
  }
}

// What a repeated element resets depends on its kind. A second dcs_p sets the driver anew, to 0
// when the attribute is absent, but keeps the slots whose child elements it does not repeat. A
// second shelf, BCD or monitoring element sets its attributes all anew, so those it leaves out go
// back to 0 or to empty text.
TEST(RadioPlatformLoad, LaterElementsApplyAgain) {
  auto platform = MakePlatform(R"(<platform id="1">
  <mr_selected index="3"/>
  <mr_selected index="4"/>
  <dcs_p driver="101"><input>1</input><trigger>2</trigger>
    <countdown>3</countdown><ecd>4</ecd></dcs_p>
  <dcs_p><ecd>9</ecd></dcs_p>
  <tx_shelves><p revertive_driver="201" revertive_base="10" command_driver="202"
    command_base="20"/></tx_shelves>
  <tx_shelves><p revertive_driver="203" revertive_base="50"/></tx_shelves>
  <bcd_co><q revertive_driver="311" q_selected="5" command_driver="312"
    pref_q="6"/></bcd_co>
  <bcd_co><q command_driver="313" force_q="8"/></bcd_co>
  <monitoring><router p="1" q="2" driver="a"/></monitoring>
  <monitoring><router p="3"/></monitoring>
</platform>)");
  EXPECT_EQ(4ul, platform->GetMainReserveSlot());
  const kxRadioPlatform::dcs& dcs = platform->GetDcs(true);
  EXPECT_EQ(0ul, dcs.driver);
  EXPECT_EQ(1ul, dcs.input_slot);
  EXPECT_EQ(2ul, dcs.trigger_slot);
  EXPECT_EQ(3ul, dcs.countdown_slot);
  EXPECT_EQ(9ul, dcs.ecd_slot);
  const kxRadioPlatform::txshelf& shelf = platform->GetTxShelf(true);
  EXPECT_EQ(203ul, shelf.driver[0]);
  EXPECT_EQ(52ul, shelf.forced_gpi[0]);
  EXPECT_EQ(0ul, shelf.driver[1]);
  EXPECT_EQ(0ul, shelf.local_gpi[1]);
  // The command group was 202 with base 20. The second shelf element names neither, so the group
  // now has driver 0 and GPIs 0, 1 and 2.
  EXPECT_EQ(2ul, shelf.forced_gpi[1]);
  const kxRadioPlatform::bcd_co& bcd = platform->GetBCD(false);
  EXPECT_EQ(0ul, bcd.revertive_driver);
  EXPECT_EQ(0ul, bcd.q_selected_gpi);
  EXPECT_EQ(313ul, bcd.command_driver);
  EXPECT_EQ(0ul, bcd.prefer_q_gpi);
  EXPECT_EQ(8ul, bcd.force_q_gpi);
  EXPECT_EQ(0ul, platform->GetBCD(true).command_driver);
  EXPECT_EQ(3ul, platform->GetMonRouter(true));
  EXPECT_EQ(0ul, platform->GetMonRouter(false));
  EXPECT_EQ(wxString(), platform->GetMonRouterDriver());
}

// dist takes pre and post, check takes main and alternate, and post, in spite of its name, takes p
// and q. An attribute from another point's set is reported and its value stays 0.
TEST(RadioPlatformLoad, DistAndCheckHaveTheirOwnAttributeNames) {
  LoadRecorder skips;
  auto platform = MakePlatform(R"(<platform><monitoring>
<dist pre="5" post="6" driver="d"/>
<check main="7" alternate="8" driver="c"/>
<pre p="1" q="2"/>
<post pre="3" post="4"/>
</monitoring></platform>)");
  EXPECT_EQ(5ul, platform->GetMonDist(true));
  EXPECT_EQ(6ul, platform->GetMonDist(false));
  EXPECT_EQ(7ul, platform->GetMonCheck(true));
  EXPECT_EQ(8ul, platform->GetMonCheck(false));
  EXPECT_EQ(1ul, platform->GetMonPre(true));
  EXPECT_EQ(0ul, platform->GetMonPost(true));
  EXPECT_EQ(wxString("d"), platform->GetMonDistDriver());
  EXPECT_EQ(wxString("c"), platform->GetMonCheckDriver());
  // The number that starts each report is the line within the raw string, counted from 1 at the
  // platform tag. Moving a line in the XML changes these texts.
  EXPECT_EQ(
      "5 post pre='3' UNKNOWN_ATTRIBUTE; "
      "5 post post='4' UNKNOWN_ATTRIBUTE",
      skips.Summary());

  // The recorder goes on collecting, so the first load's reports are dropped before the second
  // load is checked.
  skips.skips.clear();
  platform = MakePlatform(R"(<platform><monitoring>
<dist p="5" q="6"/>
<check p="7" q="8"/>
</monitoring></platform>)");
  EXPECT_EQ(0ul, platform->GetMonDist(true));
  EXPECT_EQ(0ul, platform->GetMonDist(false));
  EXPECT_EQ(0ul, platform->GetMonCheck(true));
  EXPECT_EQ(0ul, platform->GetMonCheck(false));
  EXPECT_EQ(
      "2 dist p='5' UNKNOWN_ATTRIBUTE; 2 dist q='6' UNKNOWN_ATTRIBUTE; "
      "3 check p='7' UNKNOWN_ATTRIBUTE; 3 check q='8' UNKNOWN_ATTRIBUTE",
      skips.Summary());
}

// Names differing just in case are unknown. An unknown attribute costs no more than itself, as
// dcs_q keeps driver 102, while an unknown element is reported once and its content is not
// entered: the input inside DCS_P gives no report of its own.
TEST(RadioPlatformLoad, NamesInAPlatformAreExactAndOthersReported) {
  LoadRecorder skips;
  auto platform = MakePlatform(R"(<platform id="1" ID="2">
<DCS_P driver="101"><input>1</input></DCS_P>
<dcs_q driver="102" Driver="9">
<Input>1</Input>
<trigger slot="3">2<extra/></trigger>
</dcs_q>
<tx_shelves>
<P revertive_driver="201"/>
<q revertive_driver="211" revertive_Base="30"/>
</tx_shelves>
<bcd_co side="p">
<p revertive_driver="301" Q_selected="1"/>
<r/>
</bcd_co>
<monitoring>
<Router p="1"/>
<coder p="2" driver="x">text</coder>
</monitoring>
<mr_selected index="5" slot="6"/>
</platform>)");
  EXPECT_EQ(0ul, platform->GetDcs(true).driver);
  EXPECT_EQ(102ul, platform->GetDcs(false).driver);
  EXPECT_EQ(0ul, platform->GetDcs(false).input_slot);
  // The trigger's text is still read as 2, although the element also has an unknown attribute and
  // an unknown child.
  EXPECT_EQ(2ul, platform->GetDcs(false).trigger_slot);
  EXPECT_EQ(0ul, platform->GetTxShelf(true).driver[0]);
  EXPECT_EQ(211ul, platform->GetTxShelf(false).driver[0]);
  EXPECT_EQ(0ul, platform->GetTxShelf(false).local_gpi[0]);
  EXPECT_EQ(301ul, platform->GetBCD(true).revertive_driver);
  EXPECT_EQ(0ul, platform->GetBCD(true).q_selected_gpi);
  EXPECT_EQ(0ul, platform->GetMonRouter(true));
  EXPECT_EQ(2ul, platform->GetMonCoder(true));
  EXPECT_EQ(5ul, platform->GetMainReserveSlot());
  EXPECT_EQ(
      "1 platform ID='2' UNKNOWN_ATTRIBUTE; "
      "2 DCS_P UNKNOWN_ELEMENT; "
      "3 dcs_q Driver='9' UNKNOWN_ATTRIBUTE; "
      "4 Input UNKNOWN_ELEMENT; "
      "5 trigger slot='3' UNKNOWN_ATTRIBUTE; "
      "5 extra UNKNOWN_ELEMENT; "
      "8 P UNKNOWN_ELEMENT; "
      "9 q revertive_Base='30' UNKNOWN_ATTRIBUTE; "
      "11 bcd_co side='p' UNKNOWN_ATTRIBUTE; "
      "12 p Q_selected='1' UNKNOWN_ATTRIBUTE; "
      "13 r UNKNOWN_ELEMENT; "
      "16 Router UNKNOWN_ELEMENT; "
      "19 mr_selected slot='6' UNKNOWN_ATTRIBUTE",
      skips.Summary());
}

// Loads side P alone and checks that Q stays at 0, so that a mix-up of the two sides cannot pass.
// The command numbers are read through the getters that say A and B for P and Q.
TEST(RadioPlatformLoad, BcdElementPFillsSideP) {
  auto platform = MakePlatform(R"(<platform><bcd_co>
<p revertive_driver="301" q_selected="1" command_driver="302" pref_q="2"
  force_p="3" force_q="4"/>
</bcd_co></platform>)");
  EXPECT_EQ(301ul, platform->GetBCD(true).revertive_driver);
  EXPECT_EQ(0ul, platform->GetBCD(false).revertive_driver);
  EXPECT_EQ(302ul, platform->GetBCDCommandDevice(true));
  EXPECT_EQ(2ul, platform->GetBCDSlotPreferB(true));
  EXPECT_EQ(3ul, platform->GetBCDSlotForceA(true));
  EXPECT_EQ(4ul, platform->GetBCDSlotForceB(true));
  EXPECT_EQ(0ul, platform->GetBCDCommandDevice(false));
}

}  // namespace

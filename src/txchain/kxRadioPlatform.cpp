/*
 * Mirrors the state of one radio platform from control system events and tells the application
 * when it changes. LoadPlatform fills in the devices, slots and GPIs, and SetHandler then
 * registers and polls the ranges that Watches derives from them, so loading has to come first.
 * OnTarnEvent routes each incoming event by its device to a decoder, which stores the value and
 * posts an event to the handler. The queries read only what was loaded or last decoded, and the
 * online queries first work out which side is on air.
 */
#include "txchain/kxRadioPlatform.h"

#include <initializer_list>
#include <vector>

#include <wx/xml/xml.h>

#include "common/FormatRead.h"
#include "common/LoadReport.h"
#include "common/NumberText.h"
#include "common/XmlRead.h"
#include "csi/Client.h"
#include "txchain/PlatformEvent.h"

using kxz::FormatRead;
using kxz::LoadReport;
using namespace kxz::format;
using kxz::XmlRead;

namespace {

// The client's header need not declare a handler macro for its event.
typedef void (wxEvtHandler::*TarnEventFunction)(wxNIEvent&);

// A driver of 0 stands for an absent device, which no event comes from.
bool IsDevice(unsigned long driver, unsigned long device) {
  return driver != 0 && driver == device;
}

// An element read for its attributes or text only: anything else in it is
// passed over, and a checker hears of it.
void CheckLeaf(const wxXmlNode* node, const FileFormat::Element& format) {
  if (!LoadReport::Active()) return;
  FormatRead::UnknownAttributes(node, format);
  LoadReport::UnknownChildren(node);
}

}  // namespace

// The devices go through To32 because OnTarnEvent compares them with event devices that went
// through it too.
kxRadioPlatform::kxRadioPlatform(unsigned long alarm_p_device,
                                 unsigned long alarm_q_device,
                                 unsigned long nws_device)
    : handler_(nullptr),
      id_(0),
      alarm_p_device_(NumberText::To32(alarm_p_device)),
      alarm_q_device_(NumberText::To32(alarm_q_device)),
      nws_device_(NumberText::To32(nws_device)),
      main_reserve_slot_(0),
      main_reserve_p_(0),
      main_reserve_q_(0),
      queued_(nullptr) {
  // All three event types end in OnTarnEvent, which tells them apart by device, not by type. They
  // are connected from construction on, so state is decoded even while no handler is set.
  Connect(
      wxID_ANY, wxID_ANY, wxEVT_NI_INFO,
      wxEVENT_HANDLER_CAST(TarnEventFunction, kxRadioPlatform::OnTarnEvent));
  Connect(
      wxID_ANY, wxID_ANY, wxEVT_NI_GPI,
      wxEVENT_HANDLER_CAST(TarnEventFunction, kxRadioPlatform::OnTarnEvent));
  Connect(
      wxID_ANY, wxID_ANY, wxEVT_NI_DB,
      wxEVENT_HANDLER_CAST(TarnEventFunction, kxRadioPlatform::OnTarnEvent));
}

kxRadioPlatform::~kxRadioPlatform() {
  // Registrations end first, then the queued events are taken back. Those hold this object as
  // client data and the address of queued_ as their ledger, so none may stay linked once the
  // platform is gone.
  GetClient()->Unregister(this, 0, 0, 0);
  kxz::PlatformEvent::TakeBack(&queued_);
}

// Child elements may come in any order. A repeated one overwrites the values of the earlier one,
// and a missing one leaves its fields as they were.
void kxRadioPlatform::LoadPlatform(wxXmlNode* node) {
  FormatRead::UnknownAttributes(node, chains_platform);
  id_ = FormatRead::Lenient(node, chains_platform, "id");
  for (wxXmlNode* child = node->GetChildren(); child;
       child = child->GetNext()) {
    if (FormatRead::Is(child, chains_mr_selected)) {
      CheckLeaf(child, chains_mr_selected);
      // Without this element the slot stays 0 from the constructor, and Watches still lists slot 0
      // on both alarm devices.
      main_reserve_slot_ =
          FormatRead::Lenient(child, chains_mr_selected, "index");
    } else if (FormatRead::Is(child, chains_dcs_p)) {
      LoadDcs(child, dcs_p_);
    } else if (FormatRead::Is(child, chains_dcs_q)) {
      LoadDcs(child, dcs_q_);
    } else if (FormatRead::Is(child, chains_tx_shelves)) {
      LoadTxShelves(child);
    } else if (FormatRead::Is(child, chains_bcd_co)) {
      LoadBCDChangeOvers(child);
    } else if (FormatRead::Is(child, chains_monitoring)) {
      LoadMonitoring(child);
    } else {
      LoadReport::UnknownElement(child);
    }
  }
}

// The address of record decides the side, so the caller must pass dcs_p_ or dcs_q_ itself; a copy
// would be read with the q format.
void kxRadioPlatform::LoadDcs(wxXmlNode* node, dcs& record) {
  // Both sides have the same parts; the side's own entries name them.
  const bool p = &record == &dcs_p_;
  const FileFormat::Element& format = p ? chains_dcs_p : chains_dcs_q;
  FormatRead::UnknownAttributes(node, format);
  record.driver = FormatRead::Lenient(node, format, "driver");
  const FileFormat::Element* const parts[] = {
      p ? &chains_dcs_p_input : &chains_dcs_q_input,
      p ? &chains_dcs_p_trigger : &chains_dcs_q_trigger,
      p ? &chains_dcs_p_countdown : &chains_dcs_q_countdown,
      p ? &chains_dcs_p_ecd : &chains_dcs_q_ecd};
  // Runs parallel to parts: the element matched at index 1, the trigger, has its number stored in
  // trigger_slot. Both arrays must keep the same order.
  unsigned long* const slots[] = {&record.input_slot, &record.trigger_slot,
                                  &record.countdown_slot, &record.ecd_slot};
  for (wxXmlNode* child = node->GetChildren(); child;
       child = child->GetNext()) {
    int part = 0;
    while (part < 4 && !FormatRead::Is(child, *parts[part])) ++part;
    // The search ran past the last of the four parts, so the element is none of them; indexing
    // slots with 4 would leave the array.
    if (part == 4) {
      LoadReport::UnknownElement(child);
      continue;
    }
    unsigned long* slot = slots[part];
    CheckLeaf(child, *parts[part]);
    *slot = NumberText::ReadLenient(XmlRead::Content(child));
  }
}

void kxRadioPlatform::LoadTxShelves(wxXmlNode* node) {
  FormatRead::UnknownAttributes(node, chains_tx_shelves);
  for (wxXmlNode* child = node->GetChildren(); child;
       child = child->GetNext()) {
    const bool p = FormatRead::Is(child, chains_shelf_p);
    if (!p && !FormatRead::Is(child, chains_shelf_q)) {
      LoadReport::UnknownElement(child);
      continue;
    }
    txshelf* shelf = p ? &tx_shelf_p_ : &tx_shelf_q_;
    const FileFormat::Element& format = p ? chains_shelf_p : chains_shelf_q;
    CheckLeaf(child, format);
    static const char* const kDrivers[2] = {"revertive_driver",
                                            "command_driver"};
    static const char* const kBases[2] = {"revertive_base", "command_base"};
    // Group 0 is the revertive group and group 1 the command group, which is the meaning of the
    // index in all the shelf's arrays.
    for (int group = 0; group < 2; ++group) {
      shelf->driver[group] =
          FormatRead::Lenient(child, format, kDrivers[group]);
      shelf->local_gpi[group] =
          FormatRead::Lenient(child, format, kBases[group]);
      // GPI numbers are 32-bit on the control system, so base + 1 and
      // base + 2 wrap as they do there.
      const unsigned long base = shelf->local_gpi[group];
      // Only the base is in the file. A base of 100 gives local 100, remote 101 and forced 102; a
      // base of 4294967295 gives remote 0 and forced 1.
      shelf->remote_gpi[group] = NumberText::To32(base + 1);
      shelf->forced_gpi[group] = NumberText::To32(base + 2);
    }
  }
}

void kxRadioPlatform::LoadBCDChangeOvers(wxXmlNode* node) {
  FormatRead::UnknownAttributes(node, chains_bcd_co);
  for (wxXmlNode* child = node->GetChildren(); child;
       child = child->GetNext()) {
    const bool p = FormatRead::Is(child, chains_bcd_p);
    if (!p && !FormatRead::Is(child, chains_bcd_q)) {
      LoadReport::UnknownElement(child);
      continue;
    }
    // The side flag is the index: p is entry 1 and q entry 0, as in the queries that use
    // bcd_[side].
    bcd_co* record = &bcd_[p];
    const FileFormat::Element& format = p ? chains_bcd_p : chains_bcd_q;
    CheckLeaf(child, format);
    record->revertive_driver =
        FormatRead::Lenient(child, format, "revertive_driver");
    record->q_selected_gpi = FormatRead::Lenient(child, format, "q_selected");
    record->command_driver =
        FormatRead::Lenient(child, format, "command_driver");
    record->prefer_q_gpi = FormatRead::Lenient(child, format, "pref_q");
    record->force_p_gpi = FormatRead::Lenient(child, format, "force_p");
    record->force_q_gpi = FormatRead::Lenient(child, format, "force_q");
  }
}

void kxRadioPlatform::LoadMonitoring(wxXmlNode* node) {
  static_assert(kMonitoringPoints == MONITORS,
                "one entry of the table per monitoring point");
  FormatRead::UnknownAttributes(node, chains_monitoring);
  for (wxXmlNode* child = node->GetChildren(); child;
       child = child->GetNext()) {
    // The index found in the table is also the one the queries use, through constants such as
    // ROUTER and CHECK. The table must therefore keep their order; the assertion above checks only
    // the count.
    int point = 0;
    while (point < MONITORS &&
           !FormatRead::Is(child, chains_monitoring_points[point])) {
      ++point;
    }
    if (point == MONITORS) {
      LoadReport::UnknownElement(child);
      continue;
    }
    // Attributes 0, 1 and 2: the first number, the second, the driver.
    const FileFormat::Element& format = chains_monitoring_points[point];
    CheckLeaf(child, format);
    monitors_[point].first =
        FormatRead::Lenient(child, format, format.attributes[0].name);
    monitors_[point].second =
        FormatRead::Lenient(child, format, format.attributes[1].name);
    monitors_[point].driver =
        FormatRead::Attribute(child, format, format.attributes[2].name);
  }
}

void kxRadioPlatform::SetHandler(wxEvtHandler* handler) {
  // Set before anything is requested, because Post reads it: whatever is decoded from here on goes
  // to the new handler.
  handler_ = handler;
  if (handler) {
    Register();
    Poll();
  } else {
    // Events already queued on the earlier handler stay there; only the destructor takes them
    // back. The state decoded so far is kept as well.
    GetClient()->Unregister(this, 0, 0, 0);
  }
}

namespace {

// One range that a platform watches on the control system: information
// slots or GPIs of a device, first to last inclusive. Polling asks by kind:
// the main/reserve slots twice over, then the other information slots, then
// the GPIs.
struct Watch {
  enum Kind { MAIN_RESERVE, INFORMATION, GPI } kind;
  unsigned long device;
  unsigned long first;
  unsigned long last;
};

// The three GPIs of a shelf group run from its local to its forced GPI. A
// base near 4294967295 wraps them past 0, and one range from local to forced
// would then run backwards and cover nothing: such a group gets two ranges,
// up to 4294967295 and on from 0.
void AddShelfGroup(const kxRadioPlatform::txshelf& shelf, int group,
                   std::vector<Watch>* watches) {
  const unsigned long device = shelf.driver[group];
  if (device == 0) return;
  // A base of 100 gives the single range 100 to 102. A base of 4294967294 has its forced GPI at 0,
  // so it gives 4294967294 to 4294967295 and then 0 to 0.
  const unsigned long first = shelf.local_gpi[group];
  const unsigned long last = shelf.forced_gpi[group];
  if (first <= last) {
    watches->push_back({Watch::GPI, device, first, last});
  } else {
    watches->push_back({Watch::GPI, device, first, 4294967295ul});
    watches->push_back({Watch::GPI, device, 0, last});
  }
}

// Everything the platform watches, in the order of registration. A device
// of 0 is absent and watched for nothing, except the alarm devices, which
// always are.
std::vector<Watch> Watches(const kxRadioPlatform& platform) {
  // Built from the loaded configuration alone, so Register and Poll get the same list. With every
  // device present and no base wrapping it has 22 entries: 2 main/reserve, 4 shelf groups, 8 DCS
  // slots and 8 change-over GPIs.
  std::vector<Watch> watches;
  const unsigned long mr = platform.GetMainReserveSlot();
  for (bool side : {true, false}) {
    watches.push_back(
        {Watch::MAIN_RESERVE, platform.GetAlarmDevice(side), mr, mr});
  }
  // Groups are the outer loop, so both sides' revertive GPIs come before any command GPIs: p then
  // q of group 0, then p then q of group 1.
  for (int group = 0; group < 2; ++group) {
    for (bool side : {true, false}) {
      AddShelfGroup(platform.GetTxShelf(side), group, &watches);
    }
  }
  for (bool side : {true, false}) {
    const kxRadioPlatform::dcs& record = platform.GetDcs(side);
    // Only the device decides whether a record is watched. A slot number of 0 is still listed, and
    // two parts with the same slot give two entries.
    if (record.driver == 0) continue;
    for (unsigned long slot : {record.input_slot, record.trigger_slot,
                               record.countdown_slot, record.ecd_slot}) {
      watches.push_back({Watch::INFORMATION, record.driver, slot, slot});
    }
  }
  for (bool side : {true, false}) {
    const kxRadioPlatform::bcd_co& record = platform.GetBCD(side);
    // The two drivers of a change-over are tested separately, here and in the next loop, so a
    // record with only one of them is still watched for that part.
    if (record.revertive_driver == 0) continue;
    watches.push_back({Watch::GPI, record.revertive_driver,
                       record.q_selected_gpi, record.q_selected_gpi});
  }
  for (bool side : {true, false}) {
    const kxRadioPlatform::bcd_co& record = platform.GetBCD(side);
    if (record.command_driver == 0) continue;
    for (unsigned long gpi :
         {record.prefer_q_gpi, record.force_p_gpi, record.force_q_gpi}) {
      watches.push_back({Watch::GPI, record.command_driver, gpi, gpi});
    }
  }
  return watches;
}

}  // namespace

void kxRadioPlatform::Register() {
  for (const Watch& watch : Watches(*this)) {
    GetClient()->Register(this, watch.device, watch.first, watch.last, false);
  }
}

void kxRadioPlatform::Poll() {
  const std::vector<Watch> watches = Watches(*this);
  // MAIN_RESERVE stands twice to poll those slots twice. A full list of 22 watches therefore leads
  // to 24 requests, the GPIs last.
  for (Watch::Kind kind : {Watch::MAIN_RESERVE, Watch::MAIN_RESERVE,
                           Watch::INFORMATION, Watch::GPI}) {
    for (const Watch& watch : watches) {
      if (watch.kind != kind) continue;
      if (kind == Watch::GPI) {
        GetClient()->GpiPoll(watch.device, watch.first, watch.last, 0, false);
      } else {
        // Main/reserve slots are information slots too; their separate kind only sets their place
        // in the order and the repetition.
        GetClient()->InfoPoll(watch.device, watch.first, watch.last, 0, false);
      }
    }
  }
}

void kxRadioPlatform::OnTarnEvent(wxNIEvent& event) {
  const unsigned long device = NumberText::To32(event.GetDevice());
  // A negative content turns into a large unsigned value here, and the decoders then reduce it
  // with To32: -1 is stored as 4294967295.
  const unsigned long content =
      static_cast<unsigned long>(event.GetDataAsInteger());
  // The first role that owns the device takes the event, so a device shared
  // by two roles is decoded only by the earlier one.
  if (device == alarm_p_device_) {
    AlarmsEvent(event.GetSlot(), content, main_reserve_p_);
  } else if (device == alarm_q_device_) {
    AlarmsEvent(event.GetSlot(), content, main_reserve_q_);
  } else if (IsDevice(dcs_p_.driver, device)) {
    DcsEvent(event.GetSlot(), content, dcs_p_);
  } else if (IsDevice(dcs_q_.driver, device)) {
    DcsEvent(event.GetSlot(), content, dcs_q_);
  } else if (IsDevice(tx_shelf_p_.driver[0], device) ||
             IsDevice(tx_shelf_p_.driver[1], device)) {
    ShelfEvent(event.GetIndex(), event.IsGPIOn(), tx_shelf_p_);
  } else if (IsDevice(tx_shelf_q_.driver[0], device) ||
             IsDevice(tx_shelf_q_.driver[1], device)) {
    ShelfEvent(event.GetIndex(), event.IsGPIOn(), tx_shelf_q_);
  } else if (IsDevice(bcd_[true].revertive_driver, device) ||
             IsDevice(bcd_[true].command_driver, device)) {
    BCDEvent(event.GetIndex(), event.IsGPIOn(), bcd_[true]);
  } else if (IsDevice(bcd_[false].revertive_driver, device) ||
             IsDevice(bcd_[false].command_driver, device)) {
    BCDEvent(event.GetIndex(), event.IsGPIOn(), bcd_[false]);
  }
}

void kxRadioPlatform::AlarmsEvent(unsigned long slot, unsigned long content,
                                  unsigned long& value) {
  // Other slots of the alarm device are ignored. A matching one posts even if its value is
  // unchanged, so a poll's answer also reaches the handler.
  if (NumberText::To32(slot) != main_reserve_slot_) return;
  value = NumberText::To32(content);
  Post(wxEVT_RP_ALARM);
}

void kxRadioPlatform::DcsEvent(unsigned long slot, unsigned long content,
                               dcs& record) {
  slot = NumberText::To32(slot);
  // The first match wins. If input and ecd were both slot 12, an event for slot 12 would change
  // only the input.
  unsigned long* value = slot == record.input_slot       ? &record.input
                         : slot == record.trigger_slot   ? &record.trigger
                         : slot == record.countdown_slot ? &record.countdown
                         : slot == record.ecd_slot       ? &record.ecd
                                                         : nullptr;
  if (!value) return;
  *value = NumberText::To32(content);
  Post(wxEVT_RP_DCS);
}

void kxRadioPlatform::ShelfEvent(unsigned long gpi, bool state,
                                 txshelf& shelf) {
  gpi = NumberText::To32(gpi);
  bool decoded = false;
  // A GPI number may lie in both groups; each group takes it.
  for (int group = 0; group < 2; ++group) {
    // With bases 100 and 102, GPI 102 is the forced GPI of group 0 and the local GPI of group 1.
    // One event then sets both flags, but only one wxEVT_RP_TXS is posted.
    bool* flag = gpi == shelf.local_gpi[group]    ? &shelf.local[group]
                 : gpi == shelf.remote_gpi[group] ? &shelf.remote[group]
                 : gpi == shelf.forced_gpi[group] ? &shelf.forced[group]
                                                  : nullptr;
    if (!flag) continue;
    *flag = state;
    decoded = true;
  }
  if (decoded) Post(wxEVT_RP_TXS);
}

void kxRadioPlatform::BCDEvent(unsigned long gpi, bool state, bcd_co& record) {
  gpi = NumberText::To32(gpi);
  // Unlike in ShelfEvent, one event changes at most one flag: the first number that matches in
  // this order.
  bool* flag = gpi == record.prefer_q_gpi     ? &record.preferred_to_q
               : gpi == record.force_p_gpi    ? &record.forced_to_p
               : gpi == record.force_q_gpi    ? &record.forced_to_q
               : gpi == record.q_selected_gpi ? &record.selected_to_q
                                              : nullptr;
  if (!flag) return;
  *flag = state;
  Post(wxEVT_RP_TXS);
}

void kxRadioPlatform::Post(wxEventType type) {
  // Without a handler the new state is kept but nobody is told. The callers store the value before
  // they post, so the handler finds it in the queries.
  if (handler_) kxz::PlatformEvent::Post(handler_, type, this, &queued_);
}

unsigned long kxRadioPlatform::GetId() const { return id_; }

// A side of true means p and false means q, here and in the other queries by side.
unsigned long kxRadioPlatform::GetAlarmDevice(bool side) const {
  return side ? alarm_p_device_ : alarm_q_device_;
}

// Kept only to be handed back: neither Watches nor OnTarnEvent uses this device.
unsigned long kxRadioPlatform::GetNwsDevice() const { return nws_device_; }

unsigned long kxRadioPlatform::GetMainReserveSlot() const {
  return main_reserve_slot_;
}

const kxRadioPlatform::dcs& kxRadioPlatform::GetDcs(bool side) const {
  return side ? dcs_p_ : dcs_q_;
}

const kxRadioPlatform::txshelf& kxRadioPlatform::GetTxShelf(bool side) const {
  return side ? tx_shelf_p_ : tx_shelf_q_;
}

const kxRadioPlatform::bcd_co& kxRadioPlatform::GetBCD(bool side) const {
  return bcd_[side];
}

bool kxRadioPlatform::IsMainOnline(bool side) const {
  // A content of 0 means main. The constructor sets 0 as well, so main is reported until a
  // main/reserve slot has been decoded.
  return (side ? main_reserve_p_ : main_reserve_q_) == 0;
}

unsigned long kxRadioPlatform::GetDCSInput(bool side) const {
  return GetDcs(side).input;
}

unsigned long kxRadioPlatform::GetDCSTrigger(bool side) const {
  return GetDcs(side).trigger;
}

unsigned long kxRadioPlatform::GetDCSCountdown(bool side) const {
  return GetDcs(side).countdown;
}

unsigned long kxRadioPlatform::GetDCSECD(bool side) const {
  return GetDcs(side).ecd;
}

unsigned long kxRadioPlatform::GetDCSDevice(bool side) const {
  return GetDcs(side).driver;
}

unsigned long kxRadioPlatform::GetDCSInputSlot(bool side) const {
  return GetDcs(side).input_slot;
}

bool kxRadioPlatform::IsTxShelfLocal(bool shelf, bool command) const {
  const txshelf& s = GetTxShelf(shelf);
  // command picks the group: false is 0, revertive, and true is 1, command. A local GPI number of
  // 0 counts as absent, and local is then taken to be the opposite of the remote flag.
  return s.local_gpi[command] != 0 ? s.local[command] : !s.remote[command];
}

bool kxRadioPlatform::IsTxShelfRemote(bool shelf, bool command) const {
  const txshelf& s = GetTxShelf(shelf);
  // The mirror image of IsTxShelfLocal. As remote is base + 1, a loaded shelf has the number 0
  // here when its base is 4294967295.
  return s.remote_gpi[command] != 0 ? s.remote[command] : !s.local[command];
}

bool kxRadioPlatform::IsTxShelfForced(bool shelf, bool command) const {
  return GetTxShelf(shelf).forced[command];
}

unsigned long kxRadioPlatform::GetTxCommandDevice(bool side) const {
  return GetTxShelf(side).driver[1];
}

// The local GPI is the base itself. From a base of 200 a caller reaches remote at 201 and forced
// at 202.
unsigned long kxRadioPlatform::GetTxCommandBase(bool side) const {
  return GetTxShelf(side).local_gpi[1];
}

unsigned long kxRadioPlatform::GetBCDCommandDevice(bool side) const {
  return bcd_[side].command_driver;
}

// Returns a GPI number although the name says slot. B in these names is the record's q, and A its
// p.
unsigned long kxRadioPlatform::GetBCDSlotPreferB(bool side) const {
  return bcd_[side].prefer_q_gpi;
}

unsigned long kxRadioPlatform::GetBCDSlotForceA(bool side) const {
  return bcd_[side].force_p_gpi;
}

unsigned long kxRadioPlatform::GetBCDSlotForceB(bool side) const {
  return bcd_[side].force_q_gpi;
}

bool kxRadioPlatform::IsBCDSelectedToQ(bool side) const {
  return bcd_[side].selected_to_q;
}

bool kxRadioPlatform::IsBCDPreferedToQ(bool side) const {
  return bcd_[side].preferred_to_q;
}

// Each flag follows its own GPI, and BCDEvent does not clear the opposite one. Forced to p and
// forced to q can both read true until an event for one of them arrives.
bool kxRadioPlatform::IsBCDForcedToP(bool side) const {
  return bcd_[side].forced_to_p;
}

bool kxRadioPlatform::IsBCDForcedToQ(bool side) const {
  return bcd_[side].forced_to_q;
}

bool kxRadioPlatform::GetOnlineSide() const {
  // The p shelf's revertive device comes first: if it is set and its local flag is off, the answer
  // is q, whatever the change-over says. Next comes the p change-over, where not selected to q
  // means p. With neither device the answer is p.
  if (tx_shelf_p_.driver[0] != 0) return tx_shelf_p_.local[0];
  if (bcd_[true].revertive_driver != 0) return !bcd_[true].selected_to_q;
  return true;
}

bool kxRadioPlatform::IsOnlineMainOnline() const {
  return IsMainOnline(GetOnlineSide());
}

// The side is worked out anew at each call, so a shelf or change-over event between two calls can
// move the answer to the other side.
unsigned long kxRadioPlatform::GetOnlineDCSInput() const {
  return GetDCSInput(GetOnlineSide());
}

unsigned long kxRadioPlatform::GetOnlineDCSTrigger() const {
  return GetDCSTrigger(GetOnlineSide());
}

unsigned long kxRadioPlatform::GetOnlineDCSCountdown() const {
  return GetDCSCountdown(GetOnlineSide());
}

unsigned long kxRadioPlatform::GetOnlineDCSECD() const {
  return GetDCSECD(GetOnlineSide());
}

unsigned long kxRadioPlatform::GetMonitoring(size_t point, bool first) const {
  // point indexes the array directly and must be below MONITORS. first chooses between the
  // element's first and second number.
  return first ? monitors_[point].first : monitors_[point].second;
}

const wxString& kxRadioPlatform::GetMonitoringDriver(size_t point) const {
  // Unlike the numeric drivers elsewhere this one is text. The reference is to the platform's own
  // string, so it must not outlive the platform.
  return monitors_[point].driver;
}

// The monitoring numbers come from the file alone; no decoder changes them.
unsigned long kxRadioPlatform::GetMonRouter(bool first) const {
  return GetMonitoring(ROUTER, first);
}
unsigned long kxRadioPlatform::GetMonPre(bool first) const {
  return GetMonitoring(PRE, first);
}
unsigned long kxRadioPlatform::GetMonDist(bool first) const {
  return GetMonitoring(DIST, first);
}
unsigned long kxRadioPlatform::GetMonPost(bool first) const {
  return GetMonitoring(POST, first);
}
unsigned long kxRadioPlatform::GetMonTxShelf(bool first) const {
  return GetMonitoring(TX_SHELF, first);
}
unsigned long kxRadioPlatform::GetMonCoder(bool first) const {
  return GetMonitoring(CODER, first);
}
unsigned long kxRadioPlatform::GetMonDecoder(bool first) const {
  return GetMonitoring(DECODER, first);
}
unsigned long kxRadioPlatform::GetMonCheck(bool first) const {
  return GetMonitoring(CHECK, first);
}

// Monitoring drivers play no part in Watches, so the platform registers for nothing on their
// account.
const wxString& kxRadioPlatform::GetMonRouterDriver() const {
  return monitors_[ROUTER].driver;
}
const wxString& kxRadioPlatform::GetMonPreDriver() const {
  return monitors_[PRE].driver;
}
const wxString& kxRadioPlatform::GetMonDistDriver() const {
  return monitors_[DIST].driver;
}
const wxString& kxRadioPlatform::GetMonPostDriver() const {
  return monitors_[POST].driver;
}
const wxString& kxRadioPlatform::GetMonTxShelfDriver() const {
  return monitors_[TX_SHELF].driver;
}
const wxString& kxRadioPlatform::GetMonCoderDriver() const {
  return monitors_[CODER].driver;
}
const wxString& kxRadioPlatform::GetMonDecoderDriver() const {
  return monitors_[DECODER].driver;
}
const wxString& kxRadioPlatform::GetMonCheckDriver() const {
  return monitors_[CHECK].driver;
}

/// \file
/// One transmitter site of a radio network, as the transmission-chain
/// monitoring sees it: for each chain side (P and Q) a DCS, a transmitter
/// shelf, a BCD change-over and a main/reserve slot on an alarm device, plus
/// eight monitoring points kept for the application.
#ifndef KXZ_TXCHAIN_KXRADIOPLATFORM_H
#define KXZ_TXCHAIN_KXRADIOPLATFORM_H

#include <wx/event.h>
#include <wx/string.h>

#include "common/Export.h"
#include "csi/Client.h"
#include "txchain/kxRadioEvents.h"

class wxXmlNode;

/// Throughout, a bool side is true for side P and false for side Q. All
/// numbers are 32-bit values held in unsigned long.
///
/// Given a handler (SetHandler), the platform registers its slots and GPIs
/// with the control-system client, decodes the client's events into its state
/// and posts wxEVT_RP_ALARM, wxEVT_RP_DCS or wxEVT_RP_TXS to the handler's
/// pending-event queue. The handler is not owned. Every registration ends when
/// the platform is destroyed. Use from the application's thread only.
///
/// Events never outlive their platform. A platform is destroyed by
/// TxChainConfiguration's Clear and download (also the Clear before a load
/// that fails) and at the library's unload; it then takes back every event it
/// queued that no handler has handled yet, on whichever handler it queued it,
/// also one the application has replaced since. Until then nothing is taken
/// back, and nothing else queued on a handler is touched or reordered. An
/// event of the platform's that is on no queue when it goes (the one being
/// handled, when the handler itself reloads) stays with whoever holds it, its
/// client data set to null.
///
/// How: wx 3.2 has no public call that removes chosen events from a queue,
/// so the platform knows its queued events exactly. Each is of an internal
/// class derived from wxCommandEvent whose Clone (which AddPendingEvent
/// calls) links the copy into a list the platform keeps, and whose
/// destructor, whoever runs it, unlinks it; addresses reused by the
/// allocator cannot confuse it. The recorded events are taken out of the queue
/// that wxEvtHandler keeps in its protected members m_pendingEvents and
/// m_pendingEventsLock, reached through pointers to members named in a class
/// derived from wxEvtHandler (defined behaviour, no object of it is made).
/// The edit is the one wx's own ProcessPendingEvents makes when it takes an
/// event: under that lock, the node erased (the list does not own its
/// events), and a queue left empty taken off the application's lists of
/// handlers with pending and delayed events (RemovePendingEventHandler), so
/// that the application's loop never visits a handler with nothing queued
/// and no assertion is raised.
class KXZ_API kxRadioPlatform : public wxEvtHandler {
 public:
  /// A DCS side: four information slots and their last contents.
  struct dcs {
    unsigned long driver = 0;          //!< the DCS device; 0: the side has none
    unsigned long input_slot = 0;      //!< the input slot
    unsigned long trigger_slot = 0;    //!< the trigger slot
    unsigned long countdown_slot = 0;  //!< the countdown slot
    unsigned long ecd_slot = 0;        //!< the ECD slot
    unsigned long input = 0;           //!< last content of the input slot
    unsigned long trigger = 0;         //!< last content of the trigger slot
    unsigned long countdown = 0;       //!< last content of the countdown slot
    unsigned long ecd = 0;             //!< last content of the ECD slot
  };

  /// A transmitter shelf. Each pair holds the revertive group (status GPIs,
  /// index 0) and the command group (command GPIs, index 1).
  struct txshelf {
    unsigned long driver[2] = {0, 0};      //!< 0: the group is absent
    unsigned long local_gpi[2] = {0, 0};   //!< the base of the group
    unsigned long remote_gpi[2] = {0, 0};  //!< base + 1, wrapping at 2^32
    unsigned long forced_gpi[2] = {0, 0};  //!< base + 2, wrapping at 2^32
    bool local[2] = {false, false};        //!< last state of the local GPI
    bool remote[2] = {false, false};       //!< last state of the remote GPI
    bool forced[2] = {false, false};       //!< last state of the forced GPI
  };

  /// A BCD change-over: one status GPI and three command GPIs.
  struct bcd_co {
    unsigned long revertive_driver = 0;  //!< the status device; 0: absent
    unsigned long command_driver = 0;    //!< the command device; 0: absent
    unsigned long prefer_q_gpi = 0;      //!< command: prefer side Q
    unsigned long q_selected_gpi = 0;    //!< status: side Q selected
    unsigned long force_p_gpi = 0;       //!< command: force side P
    unsigned long force_q_gpi = 0;       //!< command: force side Q
    bool preferred_to_q = false;         //!< last state of prefer_q_gpi
    bool selected_to_q = false;          //!< last state of q_selected_gpi
    bool forced_to_p = false;            //!< last state of force_p_gpi
    bool forced_to_q = false;            //!< last state of force_q_gpi
  };

  /// The devices are those of the enclosing "txrouter" element. Registers
  /// nothing; connects OnTarnEvent to the client's three event types.
  kxRadioPlatform(unsigned long alarm_p_device, unsigned long alarm_q_device,
                  unsigned long nws_device);
  /// Ends every registration with the client, registered or not.
  ~kxRadioPlatform() override;
  /** @{ */
  /// Not copyable.
  kxRadioPlatform(const kxRadioPlatform&) = delete;
  kxRadioPlatform& operator=(const kxRadioPlatform&) = delete;
  /** @} */

  /// Loaders of the "platform" element and its parts. Names match exactly,
  /// numbers read leniently (text that is not a number gives 0); nothing
  /// fails. A later element of the same name is applied again.
  void LoadPlatform(wxXmlNode* node);
  void LoadDcs(wxXmlNode* node, dcs& record);  //!< "dcs_p" or "dcs_q"
  void LoadTxShelves(wxXmlNode* node);         //!< "tx_shelves"
  void LoadBCDChangeOvers(wxXmlNode* node);    //!< "bcd_co"
  void LoadMonitoring(wxXmlNode* node);        //!< "monitoring"

  /// A handler registers and polls every configured slot and GPI (again, when
  /// one was set before); null ends every registration. State is kept.
  void SetHandler(wxEvtHandler* handler);
  /// Registers the platform with the client for every configured slot and
  /// GPI.
  void Register();
  /// Asks the client for the current value of every configured slot and GPI.
  void Poll();

  /// Decoding of one client event, by device; the event type is not looked
  /// at. Devices and numbers the platform does not know change nothing.
  void OnTarnEvent(wxNIEvent& event);
  /// A slot's content into a side's main/reserve value.
  void AlarmsEvent(unsigned long slot, unsigned long content,
                   unsigned long& value);
  /// A slot's content into a side's DCS record.
  void DcsEvent(unsigned long slot, unsigned long content, dcs& record);
  /// A GPI's state into a side's shelf.
  void ShelfEvent(unsigned long gpi, bool state, txshelf& shelf);
  /// A GPI's state into a side's change-over.
  void BCDEvent(unsigned long gpi, bool state, bcd_co& record);

  /// @name Configured values
  /// Configured values, for tools that show or check a configuration.
  /** @{ */
  unsigned long GetId() const;                    //!< the platform's id
  unsigned long GetAlarmDevice(bool side) const;  //!< the txrouter's alarm P/Q
  unsigned long GetNwsDevice() const;             //!< the txrouter's NWS device
  unsigned long GetMainReserveSlot() const;       //!< on both alarm devices
  const dcs& GetDcs(bool side) const;             //!< a side's DCS record
  const txshelf& GetTxShelf(bool side) const;     //!< a side's shelf
  const bcd_co& GetBCD(bool side) const;          //!< a side's change-over
  /** @} */

  /// @name Main/reserve and DCS
  /// Main/reserve and DCS state of a side.
  /** @{ */
  bool IsMainOnline(bool side) const;              //!< main/reserve value 0
  unsigned long GetDCSInput(bool side) const;      //!< last input content
  unsigned long GetDCSTrigger(bool side) const;    //!< last trigger content
  unsigned long GetDCSCountdown(bool side) const;  //!< last countdown content
  unsigned long GetDCSECD(bool side) const;        //!< last ECD content
  unsigned long GetDCSDevice(bool side) const;     //!< the DCS device; 0: none
  unsigned long GetDCSInputSlot(bool side) const;  //!< the DCS input slot
  /** @} */

  /// @name Transmitter shelves
  /// Shelf state: shelf is the side, command false for the revertive group and
  /// true for the command group. A group without a local (remote) GPI number
  /// reports local (remote) as the negation of the other flag.
  /** @{ */
  bool IsTxShelfLocal(bool shelf, bool command) const;   //!< the local flag
  bool IsTxShelfRemote(bool shelf, bool command) const;  //!< the remote flag
  bool IsTxShelfForced(bool shelf, bool command) const;  //!< the forced flag
  unsigned long GetTxCommandDevice(bool side) const;     //!< its command device
  unsigned long GetTxCommandBase(bool side) const;  //!< its command local GPI
  /** @} */

  /// @name BCD change-overs
  /// BCD change-over of a side; A stands for side P, B for side Q.
  /** @{ */
  unsigned long GetBCDCommandDevice(bool side) const;  //!< the command device
  unsigned long GetBCDSlotPreferB(bool side) const;    //!< the prefer-Q GPI
  unsigned long GetBCDSlotForceA(bool side) const;     //!< the force-P GPI
  unsigned long GetBCDSlotForceB(bool side) const;     //!< the force-Q GPI
  bool IsBCDSelectedToQ(bool side) const;              //!< selected to Q
  bool IsBCDPreferedToQ(bool side) const;              //!< preferred to Q
  bool IsBCDForcedToP(bool side) const;                //!< forced to P
  bool IsBCDForcedToQ(bool side) const;                //!< forced to Q
  /** @} */

  /// The online side, worked out anew at each call from side P's signals
  /// only: shelf P's revertive local flag when shelf P has a revertive
  /// device, else P unless BCD P (when it has a status device) reports side Q
  /// selected, else P.
  bool GetOnlineSide() const;
  bool IsOnlineMainOnline() const;              //!< IsMainOnline of that side
  unsigned long GetOnlineDCSInput() const;      //!< GetDCSInput of that side
  unsigned long GetOnlineDCSTrigger() const;    //!< GetDCSTrigger of that side
  unsigned long GetOnlineDCSCountdown() const;  //!< GetDCSCountdown of it
  unsigned long GetOnlineDCSECD() const;        //!< GetDCSECD of that side

  /** @{ */
  /// Monitoring points, as written in the file: true gives the first number
  /// ("p"; "pre" for dist, "main" for check), false the second ("q"; "post",
  /// "alternate").
  unsigned long GetMonRouter(bool first) const;
  unsigned long GetMonPre(bool first) const;
  unsigned long GetMonDist(bool first) const;
  unsigned long GetMonPost(bool first) const;
  unsigned long GetMonTxShelf(bool first) const;
  unsigned long GetMonCoder(bool first) const;
  unsigned long GetMonDecoder(bool first) const;
  unsigned long GetMonCheck(bool first) const;
  /** @} */
  /** @{ */
  /// The driver text of a monitoring point, as written.
  const wxString& GetMonRouterDriver() const;
  const wxString& GetMonPreDriver() const;
  const wxString& GetMonDistDriver() const;
  const wxString& GetMonPostDriver() const;
  const wxString& GetMonTxShelfDriver() const;
  const wxString& GetMonCoderDriver() const;
  const wxString& GetMonDecoderDriver() const;
  const wxString& GetMonCheckDriver() const;
  /** @} */
  /** @{ */
  /// The same by place: point counts the children of "monitoring" in the
  /// order FileFormat lists them, which is the order above; it must be
  /// below their number.
  unsigned long GetMonitoring(size_t point, bool first) const;
  const wxString& GetMonitoringDriver(size_t point) const;
  /** @} */

 private:
  struct monitor {
    wxString driver;
    unsigned long first = 0;
    unsigned long second = 0;
  };
  enum { ROUTER, PRE, DIST, POST, TX_SHELF, CODER, DECODER, CHECK, MONITORS };

  void Post(wxEventType type);

  wxEvtHandler* handler_;
  unsigned long id_;
  unsigned long alarm_p_device_;
  unsigned long alarm_q_device_;
  unsigned long nws_device_;
  unsigned long main_reserve_slot_;
  dcs dcs_p_;
  dcs dcs_q_;
  txshelf tx_shelf_p_;
  txshelf tx_shelf_q_;
  bcd_co bcd_[2];  // [1] side P, [0] side Q: indexed by the side flag
  monitor monitors_[MONITORS];
  unsigned long main_reserve_p_;
  unsigned long main_reserve_q_;
  wxEvent* queued_;  // the first of the posted events that still exist
};

#endif  // KXZ_TXCHAIN_KXRADIOPLATFORM_H

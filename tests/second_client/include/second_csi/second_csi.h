// second_csi: a control-system client as a vendor ships one, written
// against the operations a radio-network application calls and nothing
// more. Devices, slots, GPIs and contents are int.
//
// Set-up is outside the API, in the environment of the process:
//   SECOND_CSI_CONFIG       the local configuration directory (default ".")
//   SECOND_CSI_WORKSTATION  this workstation's number (default 0)
//   SECOND_CSI_FEED         the transport: a file of changes, one a line,
//                           "info DEVICE SLOT CONTENT" or
//                           "gpi DEVICE GPI 0|1"
// The lines already in the feed when the client starts are the current
// values; a transport thread then follows the file and delivers each line
// appended to it as a change. Events are queued on each registered handler
// with wxQueueEvent and reach it when the application processes pending
// events, on its thread.
#ifndef SECOND_CSI_SECOND_CSI_H
#define SECOND_CSI_SECOND_CSI_H

#include <wx/event.h>
#include <wx/string.h>

#if defined(_WIN32)
#if defined(SECOND_CSI_BUILDING)
#define SECOND_CSI_API __declspec(dllexport)
#else
#define SECOND_CSI_API __declspec(dllimport)
#endif
#else
#define SECOND_CSI_API __attribute__((visibility("default")))
#endif

class SECOND_CSI_API wxNIEvent : public wxCommandEvent {
 public:
  int GetDevice() const;
  int GetSlot() const;   // information events
  int GetIndex() const;  // GPI events: the GPI number
  int GetDataAsInteger() const;
  bool IsGPIOn() const;
  wxEvent* Clone() const override;

 private:
  friend class CSIClient;
  wxNIEvent(wxEventType type, int device, int number, int data, bool on);

  int device_;
  int number_;
  int data_;
  bool on_;
};

extern SECOND_CSI_API const wxEventType wxEVT_NI_INFO;
extern SECOND_CSI_API const wxEventType wxEVT_NI_GPI;
extern SECOND_CSI_API const wxEventType wxEVT_NI_DB;

class SECOND_CSI_API CSIClient {
 public:
  wxString GetConfigPath() const;
  int GetWorkstation() const;
  // Changes of device's slots or GPIs first..last reach handler. The flag is
  // reserved and must be false.
  void Register(wxEvtHandler* handler, int device, int first, int last,
                bool flag);
  // (handler, 0, 0, 0) ends all of handler's registrations.
  void Unregister(wxEvtHandler* handler, int device, int first, int last);
  // The current values of the range, as changes would come; the argument is
  // reserved and must be 0.
  void InfoPoll(int device, int first, int last, int arg, bool flag);
  void GpiPoll(int device, int first, int last, int arg, bool flag);

 private:
  friend SECOND_CSI_API CSIClient* GetClient();
  CSIClient();
  class Impl;
  Impl* impl_;
};

SECOND_CSI_API CSIClient* GetClient();

#endif  // SECOND_CSI_SECOND_CSI_H

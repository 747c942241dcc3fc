// Helpers shared by the transmission-chain tests: a handler that records the
// platform events it receives, and a platform built from a "platform"
// element written inline.
#ifndef KXZ_TESTS_RADIOTESTSUPPORT_H
#define KXZ_TESTS_RADIOTESTSUPPORT_H

#include <memory>
#include <string>
#include <vector>

#include <wx/event.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include "txchain/kxRadioEvents.h"
#include "txchain/kxRadioPlatform.h"

// Connects to all five platform event types, as an application would.
class RadioEventRecorder : public wxEvtHandler {
 public:
  struct Received {
    wxEventType type;
    int id;
    void* client_data;
    wxString string;
    long integer;
  };

  RadioEventRecorder() {
    for (wxEventType type : {wxEVT_RP_ROUTER, wxEVT_RP_ALARM, wxEVT_RP_NWS,
                             wxEVT_RP_DCS, wxEVT_RP_TXS}) {
      Connect(wxID_ANY, wxID_ANY, type,
              wxCommandEventHandler(RadioEventRecorder::OnEvent));
    }
  }

  std::vector<Received> received;

  // The received types as names, in arrival order, as "ALARM DCS".
  std::string Types() const {
    std::string text;
    for (const Received& r : received) {
      if (!text.empty()) text += " ";
      text += r.type == wxEVT_RP_ALARM ? "ALARM"
              : r.type == wxEVT_RP_DCS ? "DCS"
              : r.type == wxEVT_RP_TXS ? "TXS"
                                       : "OTHER";
    }
    return text;
  }

 private:
  void OnEvent(wxCommandEvent& event) {
    received.push_back({event.GetEventType(), event.GetId(),
                        event.GetClientData(), event.GetString(),
                        event.GetInt()});
  }
};

// Parses xml; the root is the element to hand to a loader.
inline bool ParseXml(const std::string& xml, wxXmlDocument* document) {
  wxStringInputStream in(wxString::FromUTF8(xml.c_str()));
  return document->Load(in, "UTF-8") && document->GetRoot();
}

// A platform of the given alarm devices loaded from a "platform" element.
inline std::unique_ptr<kxRadioPlatform> MakePlatform(
    const std::string& xml, unsigned long alarm_p = 22,
    unsigned long alarm_q = 322, unsigned long nws = 28) {
  std::unique_ptr<kxRadioPlatform> platform(
      new kxRadioPlatform(alarm_p, alarm_q, nws));
  wxXmlDocument document;
  if (ParseXml(xml, &document)) platform->LoadPlatform(document.GetRoot());
  return platform;
}

#endif  // KXZ_TESTS_RADIOTESTSUPPORT_H

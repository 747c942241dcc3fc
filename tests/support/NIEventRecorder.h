// An event handler that keeps every slot and GPI event it receives, each in
// the form its test compares (Form turns an event into an Entry).
#ifndef KXZ_TESTS_NIEVENTRECORDER_H
#define KXZ_TESTS_NIEVENTRECORDER_H

#include <vector>

#include <wx/event.h>

#include "csi/wxNIEvent.h"

template <typename Entry, Entry (*Form)(const wxNIEvent&)>
class NIEventRecorder : public wxEvtHandler {
 public:
  NIEventRecorder() {
    Connect(wxID_ANY, wxID_ANY, wxEVT_NI_INFO,
            wxNIEventHandler(NIEventRecorder::OnEvent));
    Connect(wxID_ANY, wxID_ANY, wxEVT_NI_GPI,
            wxNIEventHandler(NIEventRecorder::OnEvent));
  }
  std::vector<Entry> got;

 private:
  void OnEvent(wxNIEvent& event) { got.push_back(Form(event)); }
};

#endif  // KXZ_TESTS_NIEVENTRECORDER_H

// wx's log target for the object's lifetime, with logging on: it counts the
// messages that wx would have shown. The library never prints, so a call
// that leaves a message here is a finding.
#ifndef KXZ_TESTS_COUNTINGLOG_H
#define KXZ_TESTS_COUNTINGLOG_H

#include <wx/log.h>

class CountingLog : public wxLog {
 public:
  CountingLog()
      : previous_(wxLog::SetActiveTarget(this)),
        was_enabled_(wxLog::EnableLogging(true)) {}
  ~CountingLog() override {
    wxLog::EnableLogging(was_enabled_);
    wxLog::SetActiveTarget(previous_);
  }
  CountingLog(const CountingLog&) = delete;
  CountingLog& operator=(const CountingLog&) = delete;

  int messages = 0;

 protected:
  void DoLogRecord(wxLogLevel, const wxString&,
                   const wxLogRecordInfo&) override {
    ++messages;
  }

 private:
  wxLog* previous_;
  bool was_enabled_;
};

#endif  // KXZ_TESTS_COUNTINGLOG_H

// One call that the library made on the stand-in client, as GetCalls logs it.
#ifndef KXZ_CSI_CSICALL_H
#define KXZ_CSI_CSICALL_H

class wxEvtHandler;

struct CSICall {
  enum Kind { REGISTER, UNREGISTER, INFO_POLL, GPI_POLL } kind;
  wxEvtHandler* handler;  // null for polls
  unsigned long device, first, last;
};

#endif  // KXZ_CSI_CSICALL_H

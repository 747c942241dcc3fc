/// \file
/// One call that the library made on the stand-in client, as GetCalls logs it.
#ifndef KXZ_CSI_CSICALL_H
#define KXZ_CSI_CSICALL_H

class wxEvtHandler;

/// A logged call: which operation, for which handler, device and range.
struct CSICall {
  /** @{ */
  /// Which operation was called.
  enum Kind {
    REGISTER,    //!< CSIClient::Register
    UNREGISTER,  //!< CSIClient::Unregister
    INFO_POLL,   //!< CSIClient::InfoPoll
    GPI_POLL     //!< CSIClient::GpiPoll
  } kind;
  /** @} */
  wxEvtHandler* handler;  //!< null for polls
  /** @{ */
  /// The device and the first and last slot or GPI, as passed.
  unsigned long device, first, last;
  /** @} */
};

#endif  // KXZ_CSI_CSICALL_H

// Marks what the stand-in client library exports: it is a shared library of
// its own, loaded beside kxzizizirolib as the real client would be.
#ifndef KXZ_CSI_STANDINEXPORT_H
#define KXZ_CSI_STANDINEXPORT_H

#if defined(_WIN32)
#if defined(KXZ_STANDIN_BUILDING)
#define KXZ_STANDIN_API __declspec(dllexport)
#else
#define KXZ_STANDIN_API __declspec(dllimport)
#endif
#else
#define KXZ_STANDIN_API __attribute__((visibility("default")))
#endif

#endif  // KXZ_CSI_STANDINEXPORT_H

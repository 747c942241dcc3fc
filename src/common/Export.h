/// \file
/// Marks the classes, functions and variables that the shared library
/// exports. Everything else is built with hidden visibility and stays
/// internal.
#ifndef KXZ_COMMON_EXPORT_H
#define KXZ_COMMON_EXPORT_H

#if defined(_WIN32)
#if defined(KXZIZIZIROLIB_BUILDING)
#define KXZ_API __declspec(dllexport)
#elif defined(KXZIZIZIROLIB_STATIC)
#define KXZ_API
#else
#define KXZ_API __declspec(dllimport)
#endif
#else
/// Exports (building the DLL), imports (using it) or, with
/// KXZIZIZIROLIB_STATIC, does nothing; default visibility elsewhere.
#define KXZ_API __attribute__((visibility("default")))
#endif

#endif  // KXZ_COMMON_EXPORT_H

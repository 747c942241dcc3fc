/// \file
/// The numbers of the configuration files and of the model: the two ways a
/// decimal text is read, and the 32-bit rule every number follows. Both
/// readings behave as 32-bit unsigned arithmetic on every platform, whatever
/// the width of unsigned long. Exported so that tools explain a value exactly
/// as the loaders read it.
#ifndef KXZ_COMMON_NUMBERTEXT_H
#define KXZ_COMMON_NUMBERTEXT_H

#include <stdint.h>

#include <wx/string.h>

#include "common/Export.h"

/// The strict and lenient readings of a number. Stateless; any thread may
/// call it.
class KXZ_API NumberText {
 public:
  /// Leading white space, an optional sign (a minus negates modulo 2^32), then
  /// decimal digits and nothing else; the value must fit in 32 bits.
  /// Returns false, leaving *value untouched, when the text does not qualify.
  static bool ReadStrict(const wxString& text, unsigned long* value);

  /// The value of the leading number: 0 when there are no leading digits,
  /// 4294967295 when the number does not fit in 32 bits. Never fails.
  static unsigned long ReadLenient(const wxString& text);

  /// The same, telling what the reading passed over: *rest gets the text
  /// after the digits (all of it when there are none), *overflow whether the
  /// number was cut to 4294967295. Either may be null.
  static unsigned long ReadLenient(const wxString& text, wxString* rest,
                                   bool* overflow = nullptr);

  /// True when both readings pass a minus sign before the digits, so that
  /// "-4" reads as 4294967292: files mean no negative numbers, and a checker
  /// warns about the number a minus made.
  static bool HasMinus(const wxString& text);

  /// The 32-bit number that value stands for: its low 32 bits. Keys, devices,
  /// slots and GPIs are 32-bit on the target, where unsigned long is too, so
  /// a wider unsigned long is cut to agree (-1 stands for 4294967295).
  static uint32_t To32(unsigned long value) {
    return static_cast<uint32_t>(value);
  }

  /// The white space that the readings skip, that of C's isspace in the "C"
  /// locale: space, tab, line feed, vertical tab, form feed, carriage return.
  static bool IsSpace(wxUniChar c) {
    const wxUniChar::value_type v = c.GetValue();
    return v == ' ' || (v >= '\t' && v <= '\r');
  }

  /// True when text holds only white space, or nothing.
  static bool IsBlank(const wxString& text);
};

#endif  // KXZ_COMMON_NUMBERTEXT_H

// The strict and the lenient number conversion against the reference, and
// against each other.
#include <stddef.h>
#include <stdint.h>

#include "FuzzSupport.h"
#include "NumberReference.h"
#include "TextInput.h"
#include "common/NumberText.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  kxzfuzz::Initialize();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const wxString text = kxzfuzz::TextFromBytes(data, size);
  const kxzfuzz::ReferenceNumber expected = kxzfuzz::ReadReference(text);
  const wxString shown = "\"" + text + "\"";

  const unsigned long untouched = 0xA5A5A5A5ul;
  unsigned long value = untouched;
  const bool ok = NumberText::ReadStrict(text, &value);
  KXZ_FUZZ_CHECK(ok == expected.strict_ok, shown);
  if (ok) {
    KXZ_FUZZ_CHECK(value == expected.strict_value, shown);
  } else {
    KXZ_FUZZ_CHECK(value == untouched, shown);
  }

  const unsigned long lenient = NumberText::ReadLenient(text);
  KXZ_FUZZ_CHECK(lenient == expected.lenient, shown);
  // A text that reads strictly reads the same leniently.
  if (ok) KXZ_FUZZ_CHECK(lenient == value, shown);
  return 0;
}

/*
 * Holds the table of finding codes and looks up its rows. All builds the list once and hands out
 * the same vector on each call, and Find searches that vector from the front. CrossFileCheck and
 * McrCheck do not consult the table: they write code and severity into a Finding themselves, so a
 * code renamed or a severity changed here has to be changed there as well, and the other way
 * round.
 */
#include "check/FindingCodes.h"

namespace kxtool {

// The vector is a local static, so it is built on the first call, even when that call comes from
// the initializer of another static object. It is const and does not grow afterwards, so
// references and pointers to its rows stay valid until static objects are destroyed at the end of
// the program.
const std::vector<FindingCodes::Code>& FindingCodes::All() {
  // Only the order of the fields ties a text to its meaning: code, severity, about, schema. Long
  // about texts are adjacent literals that the compiler joins, so the comma before the last text
  // matters: without it "n/a" would become the end of about, and schema would be null. The
  // severity has to agree with what the check sets. A Finding starts as WARNING, so for
  // cross-file-not-checked, a NOTE here, CrossFileCheck::Run sets NOTE by hand.
  static const std::vector<Code> codes = {
      // Files that cannot be used.
      {"no-configuration", Finding::ERROR,
       "no file of the configuration number is in the directory", "n/a"},
      {"no-scratch-directory", Finding::ERROR,
       "no temporary directory could be made to load unsaved texts", "n/a"},
      {"cannot-read", Finding::ERROR,
       "the file cannot be read: permission denied, a directory, an I/O "
       "error",
       "n/a"},
      {"empty-file", Finding::ERROR, "the file is empty", "yes"},
      {"wrong-encoding", Finding::ERROR,
       "the bytes are in another encoding than the declaration says", "no"},
      {"not-xml", Finding::ERROR,
       "the text is not well-formed XML, or nests too deep", "yes"},
      {"missing-file", Finding::NOTE,
       "one of the three files is missing; its part stays empty", "n/a"},
      // What the loaders skip.
      {"skipped", Finding::WARNING, "an element the loader skips", "n/a"},
      {"missing-attribute", Finding::WARNING,
       "a required attribute is missing; the element is skipped", "yes"},
      {"not-a-number", Finding::WARNING,
       "a number does not read; the element is skipped",
       "some: not a number above 4294967295"},
      {"zero", Finding::WARNING,
       "a number reads as 0, which stands for none; the element is skipped",
       "yes"},
      {"duplicate", Finding::WARNING,
       "a key already taken by an earlier element; the first one stays", "no"},
      {"duplicate-section", Finding::WARNING,
       "a second section of a name; only the first is read", "yes"},
      {"class-colour-kept", Finding::NOTE,
       "a class keeps the colour an earlier load gave it", "n/a"},
      {"unknown-element", Finding::WARNING,
       "an element the format does not have there; ignored", "yes"},
      {"element-case", Finding::WARNING,
       "an element name in the wrong case where case matters; ignored", "yes"},
      {"unknown-attribute", Finding::WARNING,
       "an attribute the element does not have; ignored", "yes"},
      {"attribute-case", Finding::WARNING,
       "an attribute name in the wrong case; ignored", "yes"},
      {"unknown-source", Finding::WARNING,
       "an MCR source names no source of the switching file", "no"},
      {"unknown-network", Finding::WARNING,
       "MCR favourites of a network the switching file does not have", "no"},
      {"unknown-platform-source", Finding::WARNING,
       "a favourite names no source id of the MCR platform", "no"},
      {"unknown-reference", Finding::WARNING,
       "a reference to something the configuration does not have", "n/a"},
      {"references-not-checked", Finding::NOTE,
       "the MCR file's references are not checked: no switching file "
       "loaded",
       "n/a"},
      {"list-item-lost-to-whitespace", Finding::WARNING,
       "a list item lost to white space after its number", "yes"},
      {"list-item-not-a-number", Finding::WARNING,
       "a list item that is not a number; it stands for nothing", "yes"},
      {"list-range-bad-end", Finding::WARNING,
       "a range whose end does not read; it stands for its first number",
       "yes"},
      {"list-range-reversed", Finding::WARNING,
       "a range that ends below its start; it stands for nothing", "no"},
      {"list-range-too-wide", Finding::WARNING,
       "a range wider than the loader reads", "no"},
      {"switch-index-hidden", Finding::WARNING,
       "a switch whose index another switch already holds in the lookup", "no"},
      // What loads but is almost surely wrong.
      {"lenient-number", Finding::WARNING,
       "a number with text after its digits; the text is dropped",
       "some: not a number above 4294967295"},
      {"content-cut", Finding::WARNING,
       "a text cut by a comment or element; only its first part is read", "no"},
      {"minus-number", Finding::WARNING,
       "a number with a minus sign, which wraps round 2^32", "yes"},
      {"bad-colour", Finding::WARNING, "a colour that is not #rrggbb",
       "some: not a class without a colour"},
      {"slot-base-wraps", Finding::WARNING,
       "a slot_base whose slot (times 10) wraps round 2^32", "no"},
      {"source-class-undefined", Finding::WARNING,
       "a source of a class no <class> defines", "no"},
      {"group-position-without-platform", Finding::WARNING,
       "a group position that no platform of the network has", "no"},
      {"button-unknown-source", Finding::WARNING,
       "a button whose source the switching file does not have", "no"},
      {"page-id-repeated", Finding::WARNING,
       "pages of one id merge; the last name and colour stay", "no"},
      {"device-collision", Finding::WARNING,
       "a device used by two roles of a radio platform", "no"},
      // What the file means.
      {"value-spelling", Finding::WARNING,
       "a value the library reads by one exact spelling, written otherwise",
       "no"},
      {"workstation-unknown-network", Finding::WARNING,
       "a workstation network that no <network> defines", "no"},
      {"workstation-unknown-source", Finding::WARNING,
       "a workstation platform source whose index no <source> has", "no"},
      {"crash-unknown-source", Finding::WARNING,
       "a crash-platform source whose index no <source> has", "no"},
      {"exclude-unknown-network", Finding::WARNING,
       "a source excluded from a network that no <network> defines", "no"},
      {"master-unknown-workstation", Finding::NOTE,
       "a master workstation id that no <workstation> has", "no"},
      {"chains-unknown-network", Finding::WARNING,
       "a chains network whose id no switching network has", "no"},
      {"chains-unknown-platform", Finding::WARNING,
       "a chains platform that is no platform position of its switching "
       "network",
       "no"},
      {"chains-platform-without-id", Finding::WARNING,
       "a chains platform without an id, which reads as platform 0", "no"},
      {"cross-file-not-checked", Finding::NOTE,
       "the chains file is not checked against the switching file, which "
       "did not load",
       "n/a"},
  };
  return codes;
}

// Compares whole codes, case included: "duplicate" does not match the row "duplicate-section", and
// "Zero" does not match "zero". The search is linear, which is enough for a list of this size.
const FindingCodes::Code* FindingCodes::Find(const wxString& code) {
  for (const Code& entry : All()) {
    // entry must stay a reference: it names the row inside the static vector, so its address
    // outlives the loop. The address of a copy would be invalid as soon as Find returned.
    if (code == entry.code) return &entry;
  }
  // An unknown code is an ordinary result, so a caller has to test the pointer before reading the
  // row.
  return nullptr;
}

}  // namespace kxtool

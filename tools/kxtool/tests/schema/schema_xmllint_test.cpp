#include <gtest/gtest.h>

#include <stdio.h>
#include <sys/wait.h>

#include <string>

#include "FullFile.h"
#include "TestFiles.h"
#include "files/ConfigDirectory.h"
#include "schema/SchemaWriter.h"

using kxtool::FileKind;
using kxtool::SchemaWriter;

namespace {

struct Validation {
  int status;  // xmllint's: 0 valid, 3 invalid, others a failure to run
  std::string output;
};

Validation Validate(const TempDir& dir, FileKind kind, const std::string& xml) {
  dir.Write("schema.xsd", std::string(SchemaWriter::Xsd(kind).utf8_str()));
  dir.Write("file.xml", xml);
  const std::string line =
      std::string("'") + KXZ_XMLLINT + "' --noout --schema '" +
      std::string(dir.File("schema.xsd").utf8_str()) + "' '" +
      std::string(dir.File("file.xml").utf8_str()) + "' 2>&1";
  Validation run{-1, std::string()};
  FILE* pipe = popen(line.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  size_t got = 0;
  while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) {
    run.output.append(buffer, got);
  }
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

const struct {
  FileKind kind;
  FileFormat::File file;
} kFiles[] = {{kxtool::SWITCHING, FileFormat::SWITCHING},
              {kxtool::MCR, FileFormat::MCR},
              {kxtool::CHAINS, FileFormat::CHAINS}};

// The schema takes every element and attribute the library knows, and
// rejects an attribute it does not know on each element, at its line, as
// the load reports it.
TEST(SchemaWriter, TakesWhatTheLibraryReadsAndRejectsWhatItSkips) {
  const TempDir dir;
  for (const auto& f : kFiles) {
    const char* name = FileFormat::Name(f.file);
    const Validation full = Validate(dir, f.kind, FullFile(f.file).Text());
    EXPECT_EQ(0, full.status) << name << ":\n" << full.output;
    for (const FileFormat::Element* element : FileFormat::Elements(f.file)) {
      const FullFile extra(f.file, element);
      const Validation run = Validate(dir, f.kind, extra.Text());
      EXPECT_EQ(3, run.status) << name << " <" << element->name << ">\n"
                               << run.output;
      EXPECT_NE(std::string::npos,
                run.output.find(
                    wxString::Format(":%d: ", extra.ExtraLine()).ToStdString()))
          << name << " <" << element->name << ">\n"
          << run.output;
    }
  }
}

// A name in another case loads where the library reads any case, but the
// schema allows the canonical spelling only; its comment says so.
TEST(SchemaWriter, AllowsTheCanonicalSpellingAndSaysWhereOthersLoad) {
  const TempDir dir;
  const Validation upper =
      Validate(dir, kxtool::SWITCHING,
               "<kxziziziro><NETWORKS><network id=\"1\"/></NETWORKS>"
               "</kxziziziro>");
  EXPECT_EQ(3, upper.status) << upper.output;
  const Validation other_root = Validate(
      dir, kxtool::MCR, "<anything><pages><page id=\"1\"/></pages></anything>");
  EXPECT_EQ(3, other_root.status) << other_root.output;

  EXPECT_NE(wxNOT_FOUND, SchemaWriter::Xsd(kxtool::SWITCHING)
                             .Find("also reads every element name below "
                                   "the root\n     in any other case"));
  EXPECT_NE(wxNOT_FOUND, SchemaWriter::Xsd(kxtool::CHAINS)
                             .Find("also reads <network> in any other "
                                   "case"));
}

}  // namespace

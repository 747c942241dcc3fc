/*
 * Checks that scenario text turns into the right steps, that bad input is pinned to a line and a
 * message, and that played steps reach a client listener as events. The parsing tests touch
 * nothing outside their own Scenario object; the loading test also writes a temporary file. The
 * playing test works on the process-wide client, so it resets it before and after, and its events
 * pass through Describe into a recorder as plain strings.
 */
#include <gtest/gtest.h>

#include <vector>

#include <wx/event.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "NIEventRecorder.h"
#include "Scenario.h"
#include "csi/CSIClient.h"

namespace {

struct ParseCase {
  const char* text;
  int error_line;     // 0: parses
  const char* error;  // a part of the message
};

class ScenarioParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ScenarioParse, ReportsTheFirstMalformedLine) {
  const ParseCase& c = GetParam();
  Scenario scenario;
  // One field drives both checks: a row with error_line 2 expects Parse to return false and
  // GetErrorLine to return 2, while 0 expects success.
  EXPECT_EQ(c.error_line == 0, scenario.Parse(c.text));
  EXPECT_EQ(c.error_line, scenario.GetErrorLine());
  EXPECT_NE(wxNOT_FOUND, scenario.GetError().Find(c.error))
      << scenario.GetError();
}

// The numeric rows sit just past the limits: 4294967296 is 2^32, one above the largest DEVICE, and
// -2147483649 is one below the smallest VALUE.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScenarioParse,
    ::testing::Values(
        ParseCase{"", 0, ""}, ParseCase{"# only a comment\n\n   \n", 0, ""},
        ParseCase{"info 1 2 3\r\nwait\r\n", 0, ""},
        ParseCase{"INFO 1 2 3 # trailing comment\nGpi 1 2 OFF\n", 0, ""},
        ParseCase{"info 1 2 3\ninf 1 2 3\n", 2, "unknown step \"inf\""},
        ParseCase{"info 1 2\n", 1, "three fields"},
        ParseCase{"info 1 2 3 4\n", 1, "found 4"},
        ParseCase{"\n\ngpi 1 2\n", 3, "gpi DEVICE GPI on|off"},
        ParseCase{"info 12x 2 3\n", 1, "DEVICE \"12x\""},
        ParseCase{"info -1 2 3\n", 1, "DEVICE \"-1\""},
        ParseCase{"info 4294967296 2 3\n", 1, "DEVICE \"4294967296\""},
        ParseCase{"info 1 0x2 3\n", 1, "SLOT \"0x2\""},
        ParseCase{"gpi 1 +2 on\n", 1, "GPI \"+2\""},
        ParseCase{"info 1 2 three\n", 1, "VALUE \"three\""},
        ParseCase{"info 1 2 -2147483649\n", 1, "VALUE"},
        ParseCase{"info 1 2 4294967296\n", 1, "VALUE"},
        ParseCase{"gpi 1 2 1\n", 1, "neither on nor off"},
        ParseCase{"wait 3\n", 1, "wait takes nothing"}));

TEST(Scenario, KeepsStepsWithLinesAndValues) {
  Scenario scenario;
  ASSERT_TRUE(
      scenario.Parse("# demo\n"
                     "info 22 7 1\n"
                     "\n"
                     "gpi 40 100 on\n"
                     "info 30 1 -1\n"
                     "info 30 2 4294967295\n"
                     "info 30 3 +5\n"
                     "wait\n"));
  const std::vector<ScenarioStep>& steps = scenario.GetSteps();
  ASSERT_EQ(6u, steps.size());
  EXPECT_EQ(ScenarioStep::INFO, steps[0].kind);
  EXPECT_EQ(2, steps[0].line);
  EXPECT_EQ(22ul, steps[0].device);
  EXPECT_EQ(7ul, steps[0].number);
  EXPECT_EQ(1, steps[0].value);
  EXPECT_EQ(ScenarioStep::GPI, steps[1].kind);
  EXPECT_EQ(4, steps[1].line);
  EXPECT_TRUE(steps[1].on);
  // Both spellings of the all-ones content hand on the same 32-bit value.
  EXPECT_EQ(-1, steps[2].value);
  // Where long has 64 bits, 4294967295 would fit unchanged, so getting -1 here shows that the
  // parser reduces it to 32 bits.
  EXPECT_EQ(-1, steps[3].value);
  EXPECT_EQ(5, steps[4].value);
  EXPECT_EQ(ScenarioStep::WAIT, steps[5].kind);
  EXPECT_EQ(8, steps[5].line);
  EXPECT_EQ(wxString("gpi 40 100 on"), steps[1].Describe());
  EXPECT_EQ(wxString("info 30 1 -1"), steps[2].Describe());
  EXPECT_EQ(wxString("wait"), steps[5].Describe());
}

TEST(Scenario, KeepsTheStepsBeforeAnError) {
  Scenario scenario;
  EXPECT_FALSE(scenario.Parse("info 1 2 3\nwait\nbogus\ninfo 1 2 3\n"));
  EXPECT_EQ(2u, scenario.GetSteps().size());
  EXPECT_EQ(3, scenario.GetErrorLine());
  // Reusing the object shows that a new Parse clears the earlier error.
  EXPECT_TRUE(scenario.Parse("wait\n"));
  EXPECT_EQ(0, scenario.GetErrorLine());
  EXPECT_TRUE(scenario.GetError().empty());
}

TEST(Scenario, LoadReadsAFileAndNamesOneItCannotRead) {
  Scenario scenario;
  EXPECT_FALSE(scenario.Load("/nonexistent/scenario.txt"));
  EXPECT_EQ(0, scenario.GetErrorLine());
  EXPECT_NE(wxNOT_FOUND, scenario.GetError().Find("/nonexistent/scenario.txt"));

  wxFFile out;
  const wxString name = wxFileName::CreateTempFileName("kxz-scenario", &out);
  ASSERT_FALSE(name.empty());
  out.Write("gpi 5 6 on\nwait\n");
  // Closing flushes the buffered text, so Load sees the whole file.
  out.Close();
  EXPECT_TRUE(scenario.Load(name));
  EXPECT_EQ(2u, scenario.GetSteps().size());
  wxRemoveFile(name);
}

// The GPI state prints as a number, so an event reads "gpi 22 3 1" where a step would read "gpi 22
// 3 on".
wxString Describe(const wxNIEvent& e) {
  return e.GetEventType() == wxEVT_NI_INFO
             ? wxString::Format("info %lu %lu %ld", e.GetDevice(), e.GetSlot(),
                                e.GetDataAsInteger())
             : wxString::Format("gpi %lu %lu %d", e.GetDevice(), e.GetIndex(),
                                e.IsGPIOn());
}
typedef NIEventRecorder<wxString, Describe> Recorder;

TEST(Scenario, PlaysThroughTheClientAndDeliversOnWait) {
  GetClient()->Reset();
  Recorder recorder;
  GetClient()->Register(&recorder, 22, 1, 10, false);
  Scenario scenario;
  // The info for device 23 is the negative case: the recorder is registered for device 22, so two
  // of the three changes arrive.
  ASSERT_TRUE(scenario.Parse("info 22 7 -1\ngpi 22 3 on\ninfo 23 7 1\nwait\n"));
  for (size_t i = 0; i < 3; ++i) Scenario::Play(scenario.GetSteps()[i]);
  EXPECT_TRUE(recorder.got.empty());  // queued until the wait
  // Delivery needs an application object in the test process; without one the wait does nothing
  // and the recorder stays empty.
  Scenario::Play(scenario.GetSteps()[3]);
  ASSERT_EQ(2u, recorder.got.size());
  EXPECT_EQ(wxString("info 22 7 -1"), recorder.got[0]);
  EXPECT_EQ(wxString("gpi 22 3 1"), recorder.got[1]);
  // The recorder is a local while the client outlives the test, so it is unregistered before it
  // goes out of scope.
  GetClient()->Unregister(&recorder, 0, 0, 0);
  GetClient()->Reset();
}

}  // namespace

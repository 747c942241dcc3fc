#include <gtest/gtest.h>
#include <wx/init.h>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // A console application object, so that pending events can be processed.
  wxInitializer wx;
  if (!wx.IsOk()) return 1;
  return RUN_ALL_TESTS();
}

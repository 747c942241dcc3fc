/*
 * Checks that a cloned wxNIEvent keeps its type, id and data, as wx needs when it queues a copy of
 * an event.
 */
#include <gtest/gtest.h>

#include "csi/wxNIEvent.h"

namespace {

TEST(wxNIEvent, CloneCopiesEveryField) {
  wxNIEvent e(wxEVT_NI_GPI, 3);
  // The numbers all differ, so swapped fields would show.
  e.SetDevice(1);
  e.SetSlot(2);
  e.SetIndex(4);
  e.SetDataAsInteger(-5);
  e.SetGPIOn(true);
  wxEvent* copy = e.Clone();
  wxNIEvent* c = dynamic_cast<wxNIEvent*>(copy);
  ASSERT_NE(nullptr, c);
  EXPECT_EQ(wxEVT_NI_GPI, c->GetEventType());
  EXPECT_EQ(3, c->GetId());
  EXPECT_EQ(1ul, c->GetDevice());
  EXPECT_EQ(2ul, c->GetSlot());
  EXPECT_EQ(4ul, c->GetIndex());
  EXPECT_EQ(-5l, c->GetDataAsInteger());
  EXPECT_TRUE(c->IsGPIOn());
  delete copy;
}

}  // namespace

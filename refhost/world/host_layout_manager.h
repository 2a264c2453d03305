// The reference host's layout manager (ILayoutManager): it keeps the layout
// values each element was given and records every call in the world's journal.
// The values mean nothing to this host, so Relayout moves nothing; what it was
// asked is what tests read back.
#pragma once

#include <map>

#include "refhost/element_world.h"
#include "world/element_table.h"
#include "world/host_journal.h"
#include "zelvo/host/layout_manager.h"

class CHostLayoutManager final : public ILayoutManager {
 public:
  CHostLayoutManager(CElementTable* table, CHostJournal* journal)
      : m_table(table), m_journal(journal) {}

  void ReservedLayoutManager0() override {}
  void ReservedLayoutManager1() override {}
  void ReservedLayoutManager2() override {}
  void ReservedLayoutManager3() override {}
  void ReservedLayoutManager4() override {}
  void ReservedLayoutManager5() override {}
  // Every call but the two getters is recorded; each answers 1 when h names a
  // live element (Relayout: also for 0, the window) and 0 otherwise.
  int OnElementResized(int h) override { return Note(REFHOST_RECORD_LAYOUT_RESIZED, h); }
  int OnElementVisibilityChanged(int h) override {
    return Note(REFHOST_RECORD_LAYOUT_VISIBILITY, h);
  }
  int SetLayoutA(int h, int value) override { return Set(REFHOST_LAYOUT_A, h, value); }
  // 0 for an element that was never given the value.
  int GetLayoutA(int h) override { return Value(h, REFHOST_LAYOUT_A); }
  int SetLayoutB(int h, int value) override { return Set(REFHOST_LAYOUT_B, h, value); }
  int GetLayoutB(int h) override { return Value(h, REFHOST_LAYOUT_B); }
  int SetLayoutC(int h, int value) override { return Set(REFHOST_LAYOUT_C, h, value); }
  int SetLayoutD(int h, int value) override { return Set(REFHOST_LAYOUT_D, h, value); }
  int Relayout(int parentHandle) override;
  int SetLayoutQuadB(int h, int a, int b, int c, int d) override {
    return SetQuad(REFHOST_LAYOUT_QUAD_B, h, a, b, c, d);
  }
  int SetLayoutQuadA(int h, int a, int b, int c, int d) override {
    return SetQuad(REFHOST_LAYOUT_QUAD_A, h, a, b, c, d);
  }
  void ReservedLayoutManager17() override {}
  // Forgets h's values; 1 when it had any.
  int RemoveElement(int h) override;

  // The world's view: which is a REFHOST_LAYOUT_* index.
  int Get(int h, int which, int* out) const;
  int Preset(int h, int which, int value);
  int EntryCount() const { return static_cast<int>(m_values.size()); }

 private:
  struct Values {
    int v[REFHOST_LAYOUT_VALUE_COUNT] = {};
  };

  int Note(int kind, int h);
  int Set(int which, int h, int value);
  int SetQuad(int first, int h, int a, int b, int c, int d);
  int Value(int h, int which) const;

  CElementTable* m_table;
  CHostJournal* m_journal;
  std::map<int, Values> m_values;
};

// The reference host's control companion (component 300) behind
// IRefHostCompanion (refhost/companion.h), and the process-wide list of live
// companions through which host programs find them.
#pragma once

#include <vector>

#include "components/host_component.h"
#include "refhost/companion.h"

// Must be made with new, since the inherited Release deletes the object; that Release also
// requires the class to be final. Watched ids and answers set here affect later calls, not records
// already made.
class CHostCompanion final : public THostComponent<CHostCompanion, IRefHostCompanion> {
 public:
  CHostCompanion();
  ~CHostCompanion();

  // The two reserved calls leave no record.
  void ReservedControlCompanion5() override {}
  void ReservedControlCompanion6() override {}
  int SetParent(IVisualControl* parent) override;
  int SetRect(const RECT* rect) override;
  int SetHandle(int h) override;
  int OnCapture() override { return Add(REFHOST_COMPANION_CAPTURE).result; }
  int OnFocus() override { return Add(REFHOST_COMPANION_FOCUS).result; }
  int OnReleaseCapture() override { return Add(REFHOST_COMPANION_RELEASE_CAPTURE).result; }
  int ApplyProperties(IPropertySet* properties) override;

  int GetHandle() override { return m_hElement; }
  int GetRecordCount() override { return static_cast<int>(m_records.size()); }
  int GetRecord(int index, RefHostCompanionRecord* out) override;
  // Watched ids and answers survive this.
  void ClearRecords() override { m_records.clear(); }
  int WatchProperty(int id) override;
  int SetAnswer(int kind, int answer) override;

  static int LiveCount();
  static CHostCompanion* Live(int index);
  static CHostCompanion* Find(int h);

 private:
  RefHostCompanionRecord& Add(int kind);

  int m_hElement = 0;
  // Indexed by record kind. SetAnswer takes 1 up to REFHOST_COMPANION_KIND_COUNT - 1, so slot 0
  // keeps its initial 1.
  int m_answers[REFHOST_COMPANION_KIND_COUNT];
  // An id's position here is its position in a record's values; a repeated id takes a second one.
  std::vector<int> m_watched;
  std::vector<RefHostCompanionRecord> m_records;
};

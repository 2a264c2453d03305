// One window's element world behind IRefHostWorld (refhost/element_world.h):
// the element table and the host objects that a control receives, built together
// and freed together.
#pragma once

#include "refhost/element_world.h"
#include "world/control_placer.h"
#include "world/element_table.h"
#include "world/host_compositor.h"
#include "world/host_container.h"
#include "world/host_element_host.h"
#include "world/host_element_tree.h"
#include "world/host_journal.h"
#include "world/host_layout_manager.h"
#include "world/host_mouse.h"
#include "world/host_timer_service.h"
#include "world/host_tooltips.h"
#include "world/host_window.h"
#include "world/update_tracker.h"

// Joins the host objects of one window behind a single interface; most calls forward straight to
// the member that does the work. The members share the element table, so a change made through the
// tree is seen by the host, placer and mouse. Controls report damage through the tracker, the
// compositor collects it when asked for damage or told to paint, and the journal supplies the
// records that tests read back. The world owns all of these objects by value, so pointers from its
// getters are valid only until Destroy.
class CElementWorld final : public IRefHostWorld {
 public:
  CElementWorld(int width, int height);

  // The object must have come from new, as CreateElementWorld makes it, and nothing of it may be
  // used after this call.
  void Destroy() override { delete this; }
  IElementHost* GetElementHost() override { return &m_host; }
  IElementTree* GetElementTree() override { return &m_tree; }
  IElementContainer* GetContainer() override { return &m_container; }
  IUpdateTracker* GetUpdateTracker() override { return &m_tracker; }
  int DestroyElement(int h) override;
  int SetExcluded(int h, int excluded) override;
  int GetElementValue(int h, int which, int* out) override;
  // Live elements only, the window's root included.
  int ElementCount() override { return m_table.LiveCount(); }
  int GetRecordCount() override { return m_journal.Count(); }
  int GetRecord(int index, RefHostRecord* out) override { return m_journal.Get(index, out); }
  void ClearRecords() override { m_journal.Clear(); }
  int WatchEventProperty(int id) override { return m_host.WatchEventProperty(id); }
  void SetCommandResult(int result) override { m_host.SetCommandResult(result); }
  void SetTooltipServiceEnabled(int enabled) override {
    m_host.SetTooltipServiceEnabled(enabled != 0);
  }
  int GetTooltipText(int h, char* buffer, int size) override;
  int GetTooltipStyle(int h) override;
  int GetContainerCount() override { return m_container.Count(); }
  int GetContainerEntry(int index, RefHostContainerEntry* out) override;
  int GetContainerIndex(IVisualElement* element) override { return m_container.IndexOf(element); }
  void SetContainerOrigin(int x, int y) override;
  int GetUpdateDepth() override { return m_tracker.Depth(); }
  // Returns how many rectangles are pending, not how many were copied; a null buffer just counts.
  int GetPendingRects(RECT* buffer, int max) override {
    return Copy(m_tracker.Pending(), buffer, max);
  }
  int GetFlushCount() override { return m_tracker.FlushCount(); }
  int GetLastFlushRects(RECT* buffer, int max) override {
    return Copy(m_tracker.LastFlush(), buffer, max);
  }
  IHostWindow* GetHostWindow() override { return &m_window; }
  void SetTimerInterval(int ms) override { m_timers.SetInterval(ms); }
  int RunTimers() override { return m_timers.Run(); }
  int GetTimerSinkCount() override { return m_timers.SinkCount(); }
  int GetTimerCount() override { return m_timers.TimerCount(); }
  ILayoutManager* GetLayoutManager() override { return &m_layout; }
  int GetLayoutValue(int h, int which, int* out) override { return m_layout.Get(h, which, out); }
  int SetLayoutValue(int h, int which, int value) override {
    return m_layout.Preset(h, which, value);
  }
  int GetLayoutEntryCount() override { return m_layout.EntryCount(); }
  void SetBackground(unsigned colour) override { m_compositor.SetBackground(colour); }
  // Takes window coordinates, null meaning the whole window, unlike the tracker's rectangles,
  // which are relative to the container.
  void InvalidateWindow(const RECT* rect) override { m_compositor.Invalidate(rect); }
  // Not a pure query: it moves the tracker's damage into the compositor's region, where it waits
  // for Paint.
  int GetDamageRects(RECT* buffer, int max) override {
    return m_compositor.Damage(m_host.ContainerOrigin(), buffer, max);
  }
  // The origin is read at each call because the compositor keeps no copy of it, so a
  // SetContainerOrigin takes effect at the next paint.
  int Paint(IRefHostSurface* surface) override {
    return m_compositor.Paint(surface, m_host.ContainerOrigin());
  }
  int PutHostObjects(IPropertySet* set, int withLayout) override;
  int AttachControls(int h) override { return m_placer.AttachControls(h); }
  void SetContainerTimerEnabled(int enabled) override {
    m_container.SetTimerServiceEnabled(enabled != 0);
  }
  int MouseMove(int x, int y) override { return m_mouse.Move(x, y); }
  int MouseDown(int x, int y, int button) override { return m_mouse.Down(x, y, button); }
  int MouseUp(int x, int y, int button) override { return m_mouse.Up(x, y, button); }
  int MouseTarget(int x, int y) override { return m_mouse.Target(x, y); }

 private:
  // Private, so that a world can neither live on the stack nor be deleted from outside; Destroy is
  // the way to end it.
  ~CElementWorld() = default;
  static int Copy(const std::vector<RECT>& rects, RECT* buffer, int max);

  // Members are built in the order declared and destroyed in reverse. The table comes first
  // because many of those below are given its address, so it exists before them and outlives them.
  // Keep each member below the ones its initialiser names.
  CElementTable m_table;
  CHostJournal m_journal;
  CHostTooltips m_tooltips{&m_table, &m_journal};
  CHostElementTree m_tree{&m_table};
  CHostElementHost m_host{&m_table, &m_journal, &m_tooltips};
  // Built without the container, which needs the tracker's address itself; the constructor's body
  // supplies it.
  CHostUpdateTracker m_tracker;
  CHostTimerService m_timers;
  CHostWindow m_window{&m_timers};
  CHostElementContainer m_container{&m_tracker, &m_timers};
  CHostLayoutManager m_layout{&m_table, &m_journal};
  // Has no initialiser here because it needs the window's size, which only the constructor knows.
  CHostCompositor m_compositor;
  // Also registered with m_tree as its rectangle observer, in the constructor's body, once both
  // exist.
  CControlPlacer m_placer{&m_table, &m_host, &m_container, &m_tracker};
  CHostMouse m_mouse{&m_table, &m_host, &m_journal};
};

// A new world, or null for a side below 1.
IRefHostWorld* CreateElementWorld(int width, int height);

// The reference host's mouse: it finds the element a point reaches, packs the
// message as a window would and hands it to that element's control base, and
// tells the element the pointer leaves that it has left. The rules are in
// refhost/element_world.h ("Mouse").
#pragma once

#include "world/element_table.h"
#include "world/host_element_host.h"
#include "world/host_journal.h"

class CHostMouse {
 public:
  CHostMouse(CElementTable* table, CHostElementHost* host, CHostJournal* journal)
      : m_table(table), m_host(host), m_journal(journal) {}

  int Move(int x, int y);
  int Down(int x, int y, int button);
  int Up(int x, int y, int button);
  // The capture holder, else the topmost element under the point; 0 for none.
  int Target(int x, int y);

 private:
  // The topmost element with a control base under (x, y) within h's subtree,
  // whose parent's origin is (ox, oy); 0 for none.
  int HitIn(int h, long long ox, long long oy, long long x, long long y);
  // Delivers code to h's control base with the point (window coordinates).
  int Deliver(int h, int code, int x, int y);
  void Leave();

  CElementTable* m_table;
  CHostElementHost* m_host;
  CHostJournal* m_journal;
  int m_hHover = 0;
  unsigned m_buttons = 0;
};

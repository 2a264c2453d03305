// The host window object (property 0x300002 of a control's properties), where
// components find the timer service that drives their animations.
#pragma once

// Gives callers the virtual-table layout of an object the host implements, so a call compiled here
// reaches the host's own function by slot position alone. Only a pointer to the timer service
// passes through, so a forward declaration is enough.
struct ITimerService;

// There is no base, so numbering starts at 0; deriving from IComponent, which takes slots 0 to 4,
// would push GetTimerService from 35 to 40. A virtual destructor declared ahead of it would shift
// it too.
struct IHostWindow {
  virtual void ReservedHostWindow0() = 0;   // 0
  virtual void ReservedHostWindow1() = 0;   // 1
  virtual void ReservedHostWindow2() = 0;   // 2
  virtual void ReservedHostWindow3() = 0;   // 3
  virtual void ReservedHostWindow4() = 0;   // 4
  virtual void ReservedHostWindow5() = 0;   // 5
  virtual void ReservedHostWindow6() = 0;   // 6
  virtual void ReservedHostWindow7() = 0;   // 7
  virtual void ReservedHostWindow8() = 0;   // 8
  virtual void ReservedHostWindow9() = 0;   // 9
  virtual void ReservedHostWindow10() = 0;  // 10
  virtual void ReservedHostWindow11() = 0;  // 11
  virtual void ReservedHostWindow12() = 0;  // 12
  virtual void ReservedHostWindow13() = 0;  // 13
  virtual void ReservedHostWindow14() = 0;  // 14
  virtual void ReservedHostWindow15() = 0;  // 15
  virtual void ReservedHostWindow16() = 0;  // 16
  virtual void ReservedHostWindow17() = 0;  // 17
  virtual void ReservedHostWindow18() = 0;  // 18
  virtual void ReservedHostWindow19() = 0;  // 19
  virtual void ReservedHostWindow20() = 0;  // 20
  virtual void ReservedHostWindow21() = 0;  // 21
  virtual void ReservedHostWindow22() = 0;  // 22
  virtual void ReservedHostWindow23() = 0;  // 23
  virtual void ReservedHostWindow24() = 0;  // 24
  virtual void ReservedHostWindow25() = 0;  // 25
  virtual void ReservedHostWindow26() = 0;  // 26
  virtual void ReservedHostWindow27() = 0;  // 27
  virtual void ReservedHostWindow28() = 0;  // 28
  virtual void ReservedHostWindow29() = 0;  // 29
  virtual void ReservedHostWindow30() = 0;  // 30
  virtual void ReservedHostWindow31() = 0;  // 31
  virtual void ReservedHostWindow32() = 0;  // 32
  virtual void ReservedHostWindow33() = 0;  // 33
  // Last of the 35 placeholders, 0 to 34, that hold GetTimerService at slot 35. Removing one would
  // make that call land in slot 34, a different host function, with no compile error.
  virtual void ReservedHostWindow34() = 0;  // 34
  // Components ask with kind 1.
  virtual ITimerService* GetTimerService(int kind) = 0;  // 35
};

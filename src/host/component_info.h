// What the host's factory knows about a component, asked once at construction.
// The module never reads it; it is there for the host.
#pragma once

class CComponentInfo {
 public:
  explicit CComponentInfo(int componentId);

  int m_nFirst = 0;
  int m_nSecond = 0;  // handed to the factory by address
  int m_nThird = -1;
  int m_nFourth = 0;
  char m_szBuffer1[64] = {};
  char m_szBuffer2[16] = {};
  char m_szBuffer3[16] = {};
};

static_assert(sizeof(CComponentInfo) == 112, "the host expects a 112-byte record");

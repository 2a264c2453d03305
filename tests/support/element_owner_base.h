// An element owner whose reserved slots do nothing, for test owners to derive
// from and implement only the two notifications.
#pragma once

#include "zelvo/host/element_owner.h"

namespace zelvo_test {

class ElementOwnerBase : public IElementOwner {
 public:
  void ReservedElementOwner0() override {}
  void ReservedElementOwner1() override {}
  void ReservedElementOwner2() override {}
  void ReservedElementOwner3() override {}
  void ReservedElementOwner4() override {}
  void ReservedElementOwner5() override {}
  void ReservedElementOwner6() override {}
  void ReservedElementOwner7() override {}
  void ReservedElementOwner8() override {}
  void ReservedElementOwner9() override {}
  void ReservedElementOwner10() override {}
  void ReservedElementOwner11() override {}
  void ReservedElementOwner12() override {}
  void ReservedElementOwner13() override {}
  void ReservedElementOwner14() override {}
  void ReservedElementOwner15() override {}
  void ReservedElementOwner16() override {}
  void ReservedElementOwner17() override {}
  void ReservedElementOwner18() override {}
  void ReservedElementOwner19() override {}
};

}  // namespace zelvo_test

// The listener layer over the control layers, as the time counter uses it: the
// control operations keep their place, IEventSource follows the main
// interface, and what the control's operations notify reaches the listeners.
#include <vector>

#include "controls/companion_control_impl.h"
#include "listener_fixture.h"
#include "zelvo/number_control.h"

namespace zelvo_test {

struct IListeningControl : INumberControl {};

}  // namespace zelvo_test

template <>
struct TEventSourceLayout<zelvo_test::IListeningControl> {
  static constexpr int kInterfacesBefore = 1;
};

namespace zelvo_test {
namespace {

class CListeningControl final
    : public TEventSourceImpl<CListeningControl, TInterfaces<IListeningControl, IEventSource>,
                              TCompanionControlImpl> {
 public:
  static constexpr int kComponentId = 0x7e02;

  CListeningControl() { InsertLiveComponent(AsComponent(), kComponentId, 0); }
  void SetValue(int value) override { NotifyListeners(2, value); }
};

typedef ListenerTest EventSourceControlTest;

TEST_F(EventSourceControlTest, AControlWithListenersKeepsItsLayoutAndNotifies) {
  auto* control = new CListeningControl;
  IListeningControl* main = control;
  EXPECT_EQ(static_cast<void*>(static_cast<IVisualControl*>(main)),
            static_cast<void*>(control->AsComponent()));
  IEventSource* source = EventSourceOf(main);
  EXPECT_EQ(source, control->AsEventSource());
  EXPECT_NE(control->GetCompanion(), nullptr);

  std::vector<IRefHostListener*> l = NewListeners(2);
  source->Advise(AsEventListener(l[1]), 1);
  source->Advise(AsEventListener(l[0]), 2);
  main->SetValue(17);
  EXPECT_EQ(SlotsOf(l[0]), (std::vector<std::pair<int, int>>{{2, 17}}));
  EXPECT_EQ(SlotsOf(l[1]), (std::vector<std::pair<int, int>>{{2, 17}}));
  EXPECT_LT(CallsOf(l[0])[0].sequence, CallsOf(l[1])[0].sequence);
  main->Release(0);
  EXPECT_EQ(l[0]->GetCallCount(), 1) << "nobody is told of the release";
}

}  // namespace
}  // namespace zelvo_test

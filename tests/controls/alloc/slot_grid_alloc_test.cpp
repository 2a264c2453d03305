// What painting a slot grid and moving the mouse within a cell allocate:
// nothing. This program replaces the global allocation functions to count, so
// it runs on its own. Only the program's own code is counted: where the
// reference host's module shares these functions (ELF), what it allocates for
// its own drawing is its business.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <new>

#ifndef _WIN32
#include <dlfcn.h>
#endif

#include "slot_grid_fixture.h"

namespace {

bool g_bCounting = false;
int g_nAllocations = 0;

// Whether the caller lies in this program rather than in a loaded module.
bool CalledFromHere(const void* caller) {
#ifndef _WIN32
  Dl_info own{}, from{};
  static const int marker = 0;
  if (dladdr(&marker, &own) == 0 || dladdr(caller, &from) == 0) return true;
  return own.dli_fbase == from.dli_fbase;
#else
  (void)caller;
  return true;
#endif
}

__attribute__((noinline)) void* Allocate(std::size_t size, const void* caller) {
  if (g_bCounting && CalledFromHere(caller)) ++g_nAllocations;
  return std::malloc(size == 0 ? 1 : size);
}

}  // namespace

void* operator new(std::size_t size) {
  if (void* p = Allocate(size, __builtin_return_address(0))) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  if (void* p = Allocate(size, __builtin_return_address(0))) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return Allocate(size, __builtin_return_address(0));
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return Allocate(size, __builtin_return_address(0));
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace zelvo_test {
namespace {

class SlotGridAllocationTest : public SlotGridTest {
 protected:
  // The allocations fn makes.
  template <class Fn>
  int Count(Fn fn) {
    g_nAllocations = 0;
    g_bCounting = true;
    fn();
    g_bCounting = false;
    return g_nAllocations;
  }
};

TEST_F(SlotGridAllocationTest, PaintingAndMovingWithinACellAllocateNothing) {
  // The counter itself must see this program's allocations.
  EXPECT_EQ(Count([] {
              int* volatile p = new int(1);
              delete p;
            }),
            1);
  ISlotGridControl* grid = PlacedGrid({}, "0,a,1;5,b,2;11,c,3;");
  ASSERT_NE(grid, nullptr);
  Show(grid);
  IControlBase* base = host->GetControlBase(grid->GetHandle());
  IPropertySet* move = NewSet();
  ASSERT_TRUE(base != nullptr && move != nullptr);
  move->SetInt(PID_MESSAGE_CODE, 0x200);
  move->SetUInt(PID_MESSAGE_PARAM2, (40u << 16) | 40u);
  base->HandleMessage(move);
  IRefHostSurface* surface = m_client->CreateSurface(200, 200);
  ASSERT_NE(surface, nullptr);

  EXPECT_EQ(Count([&] { grid->Draw(surface, 5, 5); }), 0);
  EXPECT_EQ(Count([&] {
              // Within cell 5, from (35, 40) to (54, 59).
              for (unsigned i = 0; i < 20; ++i) {
                move->SetUInt(PID_MESSAGE_PARAM2, ((40u + i) << 16) | (35u + i));
                base->HandleMessage(move);
              }
            }),
            0);
  surface->Destroy();
}

}  // namespace
}  // namespace zelvo_test

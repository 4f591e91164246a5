// Watches the C heap under the built plug-in, by standing in for its allocation functions.

#include <cstddef>

#include "chart/record.h"
#include "tests/support.h"

// The allocator that would have served the call.
#ifdef __SANITIZE_ADDRESS__
extern "C" void* real_malloc(std::size_t) __asm__("__interceptor_malloc");
extern "C" void* real_calloc(std::size_t, std::size_t) __asm__("__interceptor_calloc");
#else
extern "C" void* real_malloc(std::size_t) __asm__("__libc_malloc");
extern "C" void* real_calloc(std::size_t, std::size_t) __asm__("__libc_calloc");
#endif

namespace {

// Volatile, because the compiler takes it for granted that an allocation touches none of our data.
volatile std::size_t allocations = 0;
volatile bool refuse_chart_records = false;
volatile bool heap_is_full = false;

// These run before the sanitizers are ready, so they cannot be instrumented.
__attribute__((no_sanitize("address", "undefined"))) bool grant(std::size_t size) {
  allocations = allocations + 1;
  return !heap_is_full && (!refuse_chart_records || size != sizeof(ChartRecord));
}

}  // namespace

extern "C" {

__attribute__((used, visibility("default"), no_sanitize("address", "undefined"))) void* malloc(
    std::size_t size) noexcept {
  return grant(size) ? real_malloc(size) : nullptr;
}

// The compiler merges a malloc with the memset that follows it into this.
__attribute__((used, visibility("default"), no_sanitize("address", "undefined"))) void* calloc(
    std::size_t nmemb, std::size_t size) noexcept {
  return grant(nmemb * size) ? real_calloc(nmemb, size) : nullptr;
}

}  // extern "C"

namespace {

TEST(Heap, TenMillionStepsAllocateNothing) {
  Rig rig;
  const std::size_t before_start = allocations;
  host::Block& block = rig.running_block();
  const std::size_t after_start = allocations;
  ASSERT_GT(after_start, before_start);

  double sum = 0;
  for (int i = 0; i < 10'000'000; ++i) {
    sum += step(block, 2, i % 2 == 0 ? 1 : -1);
  }
  const std::size_t after_steps = allocations;
  EXPECT_EQ(after_steps, after_start);
  EXPECT_EQ(sum, 10'000'000);
}

TEST(Heap, AStartWithoutMemoryForTheInstanceFailsCleanly) {
  Rig rig;
  rig.running_block(7);
  host::Block& block = rig.model.add_block(4);
  Debugger debugger{rig.plugin};

  refuse_chart_records = true;
  const std::string result = outcome(block, MethodCode::start);
  refuse_chart_records = false;
  EXPECT_EQ(result, "status: Could not allocate memory for chart instance.");
  EXPECT_EQ(block.record.user_data, nullptr);
  EXPECT_THAT(debugger.take(), IsEmpty());

  block.call(MethodCode::terminate);
  block.call(MethodCode::start);
  EXPECT_EQ(step(block, 3, 2), 8);
}

TEST(Heap, AStatusThatThereIsNoMemoryToThrowIsStillCleared) {
  Rig rig;
  rig.generate_code();
  host::Block& block = rig.running_block();
  rig.model.info.write_rtw_line = [](HostBlock& /*block*/, const char* /*line*/) -> std::int32_t {
    heap_is_full = true;
    return 0;
  };

  bool failed = false;
  try {
    block.call(MethodCode::write_rtw);
  } catch (const std::exception&) {
    failed = true;
  }
  heap_is_full = false;
  EXPECT_TRUE(failed);
  EXPECT_EQ(outcome(block, MethodCode::outputs), "ok");
}

}  // namespace

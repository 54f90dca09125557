#pragma once
/// Allocations made through operator new in this test program so far, so a test can see whether a frame
/// allocates. The program's global operator new counts them, except under AddressSanitizer.
namespace engine::test {

bool CountingAllocations();
long AllocationCount();

}  // namespace engine::test

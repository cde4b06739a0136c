#pragma once
// Every heap allocation this benchmark program makes, counted by its
// replacement operator new (allocation_count.cpp), so a benchmark can read
// the count around the work it measures.
namespace bench {

/// Allocations since the program started.
long long allocationCount();

}  // namespace bench

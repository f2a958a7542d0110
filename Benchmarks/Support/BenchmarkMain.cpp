#include "FailureNotingReporter.h"
#include "Platform/System/Heap.h"

#include <benchmark/benchmark.h>

// As the library's own main, but a benchmark that ends in an error fails the program, so that a
// broken benchmark fails the tests that run it instead of its figure going missing.
int main(int argc, char** argv)
{
	Platform::ServeAllThreadsFromOneHeap();
	benchmark::Initialize(&argc, argv);
	if (benchmark::ReportUnrecognizedArguments(argc, argv))
	{
		return 1;
	}
	// The library keeps the reporter it makes for the command line's format.
	FailureNotingReporter reporter(*benchmark::CreateDefaultDisplayReporter());
	benchmark::RunSpecifiedBenchmarks(&reporter);
	benchmark::Shutdown();
	return reporter.HasFailures() ? 1 : 0;
}

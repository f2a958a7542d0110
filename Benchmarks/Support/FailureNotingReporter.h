#pragma once

#include <benchmark/benchmark.h>

#include <vector>

// Passes every report on to the reporter the command line chose and notes whether any benchmark
// ended in an error, which the library itself only prints.
class FailureNotingReporter final : public benchmark::BenchmarkReporter
{
public:
	explicit FailureNotingReporter(benchmark::BenchmarkReporter& aReporter);

	bool ReportContext(const Context& aContext) override;
	void ReportRuns(const std::vector<Run>& someRuns) override;
	void Finalize() override;

	bool HasFailures() const { return myHasFailures; }

private:
	benchmark::BenchmarkReporter& myReporter;
	bool myHasFailures = false;
};

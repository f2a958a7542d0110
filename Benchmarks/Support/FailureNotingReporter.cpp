/*
 * Wraps another reporter, forwarding each call while remembering errors among the runs.
 */
#include "FailureNotingReporter.h"

FailureNotingReporter::FailureNotingReporter(benchmark::BenchmarkReporter& aReporter)
	: myReporter(aReporter)
{
}

bool FailureNotingReporter::ReportContext(const Context& aContext)
{
	return myReporter.ReportContext(aContext);
}

void FailureNotingReporter::ReportRuns(const std::vector<Run>& someRuns)
{
	for (const Run& run : someRuns)
	{
		// Stays true once set, so later successful runs cannot clear it.
		myHasFailures = myHasFailures || run.error_occurred;
	}
	myReporter.ReportRuns(someRuns);
}

void FailureNotingReporter::Finalize()
{
	myReporter.Finalize();
}

#pragma once

// The frame rate on show: the mean of the reciprocal frame times, taken afresh once more than
// 0.15 s of frames have gathered; 0 until then.
class FrameRateCounter
{
public:
	// A delta of 0 counts as a 60th of a second.
	void AddFrame(float aDeltaSeconds);
	int GetFrameRate() const { return myFrameRate; }

private:
	float mySeconds = 0.0f;
	float myReciprocals = 0.0f;
	unsigned int mySampleCount = 0;
	int myFrameRate = 0;
};

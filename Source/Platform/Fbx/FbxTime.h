#pragma once

#include <cstdint>
#include <string>

// A point in time in FBX ticks (46186158000 per second).
class FbxTime
{
public:
	enum EMode
	{
		eDefaultMode = 0,
		eFrames120 = 1,
		eFrames100 = 2,
		eFrames60 = 3,
		eFrames50 = 4,
		eFrames48 = 5,
		eFrames30 = 6,
		eFrames30Drop = 7,
		eNTSCDropFrame = 8,
		eNTSCFullFrame = 9,
		ePAL = 10,
		eFrames24 = 11,
		eFrames1000 = 12,
		eFilmFullFrame = 13,
		eCustom = 14,
		eFrames96 = 15,
		eFrames72 = 16,
		eFrames59dot94 = 17,
		eFrames119dot88 = 18,
		eModesCount = 19
	};

	static constexpr std::int64_t TicksPerSecond = 46186158000;

	FbxTime() = default;
	explicit FbxTime(std::int64_t aTicks) : myTicks(aTicks) {}

	std::int64_t Get() const { return myTicks; }
	void Set(std::int64_t aTicks) { myTicks = aTicks; }
	void SetFrame(std::int64_t aFrame, EMode aMode = eDefaultMode);
	// Whole frames since time 0, rounded down.
	std::int64_t GetFrameCount(EMode aMode = eDefaultMode) const;
	double GetSecondDouble() const;

	// Frames per second of a mode; the default and custom modes run at 30. Scenes express a custom
	// rate through the standard mode that has it.
	static double GetFrameRate(EMode aMode);
	// The standard mode running at aFramesPerSecond, or eCustom when none does.
	static EMode FindMode(double aFramesPerSecond);

	bool operator==(const FbxTime& aTime) const = default;

private:
	std::int64_t myTicks = 0;
};

class FbxTimeSpan
{
public:
	FbxTimeSpan() = default;
	FbxTimeSpan(FbxTime aStart, FbxTime aStop) : myStart(aStart), myStop(aStop) {}

	FbxTime GetStart() const { return myStart; }
	FbxTime GetStop() const { return myStop; }

private:
	FbxTime myStart;
	FbxTime myStop;
};

struct FbxTakeInfo
{
	std::string mName;
	FbxTimeSpan mLocalTimeSpan;
};

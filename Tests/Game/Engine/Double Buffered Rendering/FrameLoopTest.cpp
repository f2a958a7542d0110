#include <gtest/gtest.h>

#include "Game/Engine/Double Buffered Rendering/FrameLoop.h"
#include "RandomPause.h"
#include "Watchdog.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <initializer_list>
#include <numeric>
#include <stdexcept>
#include <vector>

using namespace std::chrono_literals;

namespace
{
	constexpr int NoFrame = -1;

	// A miniature of the game's frame: the logic side writes its frame number into the write side
	// of a double buffer, the render side draws the read side, and the sides change hands between
	// the two meetings. The buffers are plain vectors, so that any access outside the protocol is
	// a data race for ThreadSanitizer, and a hand-over during a logic update is counted as well.
	// Every few frames the logic side asks for a window change and waits until the render side has
	// settled it, as the window manager's handshake does.
	class FrameProtocol
	{
	public:
		struct Ending
		{
			int quitInLogicFrame = NoFrame; // the logic side asks to quit while updating this frame
			int closeAtDraw = NoFrame;      // this draw (counted from 0) reports the window closed
		};

		FrameProtocol(const Ending& anEnding, std::uint32_t aSeed) : myEnding(anEnding), myLogicPause(aSeed), myRenderPause(aSeed + 100) {}

		void Run()
		{
			myLoop.Run({ [this] { return mySettled.load(); }, [this] { LogicUpdate(); } },
				{ [this] { return Draw(); }, [this] { HandOver(); }, [this] { Finish(); } });
		}

		int myLogicFrames = 0;
		int myDrawCalls = 0;
		std::vector<int> myDrawn;
		std::vector<int> myHandedOver;
		std::atomic<int> myHandOversDuringUpdate = 0;

	private:
		void LogicUpdate()
		{
			myInUpdate = true;
			myLogicPause();
			myWriteSide.push_back(myLogicFrames);
			if (myLogicFrames == myEnding.quitInLogicFrame)
			{
				myLoop.RequestQuit();
				// Still writing after the request: the render side must not take the buffer yet.
				myLogicPause();
				myWriteSide.push_back(myLogicFrames);
			}
			if (myLogicFrames % 7 == 3)
			{
				mySettled = false;
			}
			++myLogicFrames;
			myInUpdate = false;
		}

		bool Draw()
		{
			myRenderPause();
			if (myDrawCalls++ == myEnding.closeAtDraw)
			{
				return false;
			}
			myDrawn.insert(myDrawn.end(), myReadSide.begin(), myReadSide.end());
			return true;
		}

		void HandOver()
		{
			if (myInUpdate)
			{
				++myHandOversDuringUpdate;
			}
			std::swap(myWriteSide, myReadSide);
			myWriteSide.clear();
			myHandedOver.insert(myHandedOver.end(), myReadSide.begin(), myReadSide.end());
			myRenderPause();
		}

		void Finish()
		{
			myRenderPause();
			mySettled = true;
		}

		const Ending myEnding;
		FrameLoop myLoop;
		RandomPause myLogicPause;
		RandomPause myRenderPause;
		std::atomic<bool> myInUpdate = false;
		std::atomic<bool> mySettled = true;
		std::vector<int> myWriteSide;
		std::vector<int> myReadSide;
	};

	std::vector<int> FramesUpTo(int aLast)
	{
		std::vector<int> frames(static_cast<std::size_t>(aLast + 1));
		std::iota(frames.begin(), frames.end(), 0);
		return frames;
	}

	// Frame numbers as the protocol records them, with the quit frame's second record dropped.
	std::vector<int> WithoutRepeats(std::vector<int> someFrames)
	{
		someFrames.erase(std::unique(someFrames.begin(), someFrames.end()), someFrames.end());
		return someFrames;
	}

	// Runs the protocol to its end once per seed, under a watchdog, and checks what holds on every
	// road: no hand-over while the logic side updates; then the road's own checks.
	void RunToTheEnd(const FrameProtocol::Ending& anEnding, std::initializer_list<std::uint32_t> someSeeds,
		const std::function<void(const FrameProtocol&)>& aCheck)
	{
		for (const std::uint32_t seed : someSeeds)
		{
			Watchdog watchdog("the frame loop", 60s);
			FrameProtocol protocol(anEnding, seed);
			protocol.Run();
			EXPECT_EQ(protocol.myHandOversDuringUpdate, 0) << "seed " << seed;
			aCheck(protocol);
		}
	}
}

// The window-closed road: the render side stops at a draw without meeting again, the logic side
// leaves its wait, its update or its meeting, and Run returns after joining it. Every frame the
// logic side finished was handed over once, in order, and drawn once in the frame after.
TEST(FrameLoop, ClosingTheWindowEndsBothSidesAfterThousandsOfRandomlyPacedFrames)
{
	constexpr int Frames = 3000;
	RunToTheEnd({ NoFrame, Frames }, { 1u, 2u }, [&](const FrameProtocol& aProtocol) {
		EXPECT_EQ(aProtocol.myDrawCalls, Frames + 1);
		EXPECT_EQ(aProtocol.myHandedOver, FramesUpTo(Frames - 1));
		EXPECT_EQ(aProtocol.myDrawn, FramesUpTo(Frames - 2));
		EXPECT_GE(aProtocol.myLogicFrames, Frames);
		EXPECT_LE(aProtocol.myLogicFrames, Frames + 1);
	});
}

// The quit road: a quit asked for during a logic update takes effect only after that frame has
// met the render side twice, so its records are handed over whole and the render side never
// touches the buffer while the update still writes it.
TEST(FrameLoop, AQuitFromTheLogicSideEndsBothSidesOnlyAfterThatFrameWasHandedOver)
{
	constexpr int QuitFrame = 3000;
	RunToTheEnd({ QuitFrame, NoFrame }, { 3u, 4u }, [&](const FrameProtocol& aProtocol) {
		EXPECT_EQ(aProtocol.myLogicFrames, QuitFrame + 1);
		EXPECT_EQ(WithoutRepeats(aProtocol.myHandedOver), FramesUpTo(QuitFrame));
		EXPECT_EQ(aProtocol.myHandedOver.size(), static_cast<std::size_t>(QuitFrame + 2)) << "the quit frame writes twice";
	});
}

TEST(FrameLoop, AFailureOnEitherSideEndsTheRunAndIsRethrownAfterBothStopped)
{
	struct Case
	{
		const char* side;
		bool logicFails;
	};
	for (const Case& testCase : { Case{ "logic", true }, Case{ "render", false } })
	{
		Watchdog watchdog(std::string("a frame loop whose ") + testCase.side + " side fails", 60s);
		FrameLoop loop;
		int logicFrames = 0;
		int renderFrames = 0;
		const auto failAt = [&](int& aFrames, bool aFails) {
			if (++aFrames == 50 && aFails)
			{
				throw std::runtime_error(testCase.side);
			}
		};
		try
		{
			loop.Run({ [] { return true; }, [&] { failAt(logicFrames, testCase.logicFails); } },
				{ [] { return true; }, [&] { failAt(renderFrames, !testCase.logicFails); }, [] {} });
			ADD_FAILURE() << testCase.side << ": no failure came out of Run";
		}
		catch (const std::runtime_error& anError)
		{
			EXPECT_STREQ(anError.what(), testCase.side);
		}
		EXPECT_FALSE(loop.IsRunning()) << testCase.side;
	}
}

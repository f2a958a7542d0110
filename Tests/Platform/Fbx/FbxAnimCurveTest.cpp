/*
 * Checks curve evaluation, the fallback of curve nodes and the conversion between frames and
 * seconds against values worked out by hand. Curves are built from keys one second apart, so a
 * time in seconds also tells which pair of keys it falls between.
 */
#include "Platform/Fbx/FbxAnimCurve.h"

#include <gtest/gtest.h>

namespace
{
	// The cast drops any fraction of a tick, rounding toward zero, so negative times work too.
	FbxTime Seconds(double aSeconds)
	{
		return FbxTime(static_cast<std::int64_t>(aSeconds * static_cast<double>(FbxTime::TicksPerSecond)));
	}

	// Keys one second apart.
	std::vector<FbxAnimCurve::Key> MakeKeys(std::initializer_list<float> aValues, std::int32_t aFlags, float aRightSlope = 0.0f, float aNextLeftSlope = 0.0f)
	{
		// Every key gets the same flags and slopes. The right slope applies as the curve leaves a
		// key, the next left slope as it arrives at the following one. Three values give keys at
		// 0, 1 and 2 seconds.
		std::vector<FbxAnimCurve::Key> keys;
		double second = 0.0;
		for (const float value : aValues)
		{
			keys.push_back({ Seconds(second).Get(), value, aFlags, aRightSlope, aNextLeftSlope });
			second += 1.0;
		}
		return keys;
	}

	TEST(FbxAnimCurve, InterpolatesAsEachKeySays)
	{
		const std::int32_t cubic = FbxAnimCurve::eInterpolationCubic;
		const std::int32_t user = cubic | FbxAnimCurve::eTangentUser;
		const std::int32_t autoTangent = cubic | FbxAnimCurve::eTangentAuto;
		struct Case
		{
			const char* what;
			std::vector<FbxAnimCurve::Key> keys;
			double time;
			float expected;
		};
		// A segment follows the flags of its earlier key. Linear at 1.25 is 10 + 0.25 * (0 - 10) =
		// 7.5. The cubic cases are Hermite curves: with flat slopes, 0.25 gives 10 * (3 * 0.0625 -
		// 2 * 0.015625) = 1.5625, and slopes of 20 at both ends add 20 * (0.140625 - 0.046875) =
		// 1.875. The auto case expects slope 0 at the first key and (20 - 0) / 2 = 10 at the
		// middle one, so halfway is 5 - 0.125 * 10 = 3.75.
		const Case cases[] = {
			{ "constant holds the key", MakeKeys({ 0, 10, 0 }, FbxAnimCurve::eInterpolationConstant), 0.5, 0.0f },
			{ "constant holds the later key", MakeKeys({ 0, 10, 0 }, FbxAnimCurve::eInterpolationConstant), 1.5, 10.0f },
			{ "linear rises", MakeKeys({ 0, 10, 0 }, FbxAnimCurve::eInterpolationLinear), 0.5, 5.0f },
			{ "linear falls", MakeKeys({ 0, 10, 0 }, FbxAnimCurve::eInterpolationLinear), 1.25, 7.5f },
			{ "cubic with flat user slopes eases", MakeKeys({ 0, 10 }, user), 0.25, 1.5625f },
			{ "cubic with steep user slopes runs ahead", MakeKeys({ 0, 10 }, user, 20.0f, 20.0f), 0.25, 3.4375f },
			{ "cubic auto follows the neighbours", MakeKeys({ 0, 10, 20 }, autoTangent), 0.5, 3.75f },
			{ "before the first key", MakeKeys({ 3, 10 }, FbxAnimCurve::eInterpolationLinear), -1.0, 3.0f },
			{ "after the last key", MakeKeys({ 3, 10 }, FbxAnimCurve::eInterpolationLinear), 9.0, 10.0f },
			{ "on a key", MakeKeys({ 0, 10, 0 }, user), 1.0, 10.0f },
		};
		for (const Case& test : cases)
		{
			FbxAnimCurve curve;
			curve.SetKeys(test.keys);
			EXPECT_NEAR(curve.Evaluate(Seconds(test.time)), test.expected, 1e-4f) << test.what;
		}
	}

	TEST(FbxAnimCurveNode, ChannelsWithoutCurvesKeepTheirValue)
	{
		// The node is given the curve's address, so the curve is declared first and outlives it.
		FbxAnimCurve curve;
		curve.SetKeys(MakeKeys({ 0, 10 }, FbxAnimCurve::eInterpolationLinear));
		FbxAnimCurveNode node;
		node.SetChannelDefault(0, 4.0);
		// Differs from the 5.0 that the curve gives at half a second, so the test shows that a
		// connected curve wins over the default.
		node.SetChannelDefault(1, 7.0);
		node.SetChannelCurve(1, &curve);
		EXPECT_DOUBLE_EQ(node.Evaluate(0, Seconds(0.5)), 4.0);
		EXPECT_NEAR(node.Evaluate(1, Seconds(0.5)), 5.0, 1e-6);
	}

	TEST(FbxTime, FramesAndSecondsAgree)
	{
		struct Case
		{
			FbxTime::EMode mode;
			std::int64_t frame;
			double seconds;
		};
		// The frame must survive the trip through whole ticks, also at rates where a frame is no
		// round number of seconds: 1000 frames at 59.94 last about 16.683 seconds.
		for (const Case& test : { Case{ FbxTime::eFrames30, 10, 1.0 / 3.0 }, Case{ FbxTime::eFrames24, 48, 2.0 }, Case{ FbxTime::ePAL, 25, 1.0 },
				 Case{ FbxTime::eFrames96, 7, 7.0 / 96.0 }, Case{ FbxTime::eFrames59dot94, 1000, 1000.0 / 59.94 } })
		{
			FbxTime time;
			time.SetFrame(test.frame, test.mode);
			EXPECT_EQ(time.GetFrameCount(test.mode), test.frame) << test.mode;
			EXPECT_NEAR(time.GetSecondDouble(), test.seconds, 1e-9) << test.mode;
		}
		EXPECT_EQ(FbxTime::FindMode(25.0), FbxTime::ePAL);
		// A rate that belongs to no mode is reported as custom, not as the nearest mode.
		EXPECT_EQ(FbxTime::FindMode(17.0), FbxTime::eCustom);
	}
}

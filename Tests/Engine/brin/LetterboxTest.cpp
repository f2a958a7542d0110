/*
 * Checks ComputeLetterbox with a table of window and target sizes: the picture is the largest one
 * of the target's aspect that fits the client area, centred, and it fills the whole area when the
 * target has a zero side.
 */
#include <gtest/gtest.h>

#include "Engine/brin/Letterbox.h"

TEST(LetterboxTest, PictureKeepsTheTargetAspectCentredBetweenBars)
{
	struct Case
	{
		Vesk::PixelSize client;
		Vesk::PixelSize target;
		Vesk::PictureRect picture;
	};
	// In the pillarbox row the height 400 is the limit: the width is 400 * 1280 / 720 = 711.11,
	// and (1000 - 711.11) / 2 = 144.44 is left on each side.
	const Case cases[] = {
		{ { 1920, 1200 }, { 1280, 720 }, { 0.0f, 60.0f, 1920.0f, 1080.0f } },     // letterbox
		{ { 1600, 1200 }, { 1920, 1080 }, { 0.0f, 150.0f, 1600.0f, 900.0f } },     // letterbox
		{ { 1000, 400 }, { 1280, 720 }, { 144.44444f, 0.0f, 711.11111f, 400.0f } }, // pillarbox
		{ { 1280, 720 }, { 1280, 720 }, { 0.0f, 0.0f, 1280.0f, 720.0f } },         // no bars
		{ { 1920, 1080 }, { 240, 135 }, { 0.0f, 0.0f, 1920.0f, 1080.0f } },        // an eighth keeps the aspect
		{ { 800, 600 }, { 0, 0 }, { 0.0f, 0.0f, 800.0f, 600.0f } },                // no aspect to keep
		{ { 800, 600 }, { 1280, 0 }, { 0.0f, 0.0f, 800.0f, 600.0f } },
	};
	for (const Case& testCase : cases)
	{
		const Vesk::PictureRect picture = Vesk::ComputeLetterbox(testCase.client, testCase.target);
		// Names the row in the message of a failing expectation below.
		SCOPED_TRACE(testing::Message() << testCase.client.width << "x" << testCase.client.height << " for "
											<< testCase.target.width << "x" << testCase.target.height);
		EXPECT_NEAR(picture.x, testCase.picture.x, 1e-3f);
		EXPECT_NEAR(picture.y, testCase.picture.y, 1e-3f);
		EXPECT_NEAR(picture.width, testCase.picture.width, 1e-3f);
		EXPECT_NEAR(picture.height, testCase.picture.height, 1e-3f);
	}
}

/*
 * Checks how ShowCursor's counter and the handle given to SetCursor together decide whether SDL
 * shows the cursor, and that unreadable cursor files give a null handle and a reason on stderr.
 */
#include "WindowTestFixture.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace
{
	bool IsCursorShown()
	{
		return SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE;
	}
}

TEST_F(WindowTest, ShowCursorKeepsADisplayCounterAndAnEmptyCursorHides)
{
	const HWND window = Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100);
	ASSERT_NE(window, nullptr);
	const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
	ASSERT_NE(arrow, nullptr);
	SetCursor(arrow);
	ASSERT_TRUE(IsCursorShown());

	// ShowCursor returns the new count, which starts at 0; the cursor shows from 0 upwards. After
	// two hides, one show reaches -1 and is not enough.
	EXPECT_EQ(ShowCursor(FALSE), -1);
	EXPECT_FALSE(IsCursorShown());
	EXPECT_EQ(ShowCursor(FALSE), -2);
	EXPECT_EQ(ShowCursor(TRUE), -1);
	EXPECT_FALSE(IsCursorShown()) << "still below 0";
	EXPECT_EQ(ShowCursor(TRUE), 0);
	EXPECT_TRUE(IsCursorShown());

	// An empty cursor handle hides it whatever the counter says; a handle we never gave out is refused.
	EXPECT_EQ(SetCursor(nullptr), arrow);
	EXPECT_FALSE(IsCursorShown());
	int notACursor = 0;
	EXPECT_EQ(SetCursor(reinterpret_cast<HCURSOR>(&notACursor)), nullptr);
	EXPECT_FALSE(IsCursorShown());
	// Null as the previous cursor proves that the refused handle was not installed.
	EXPECT_EQ(SetCursor(arrow), nullptr);
	EXPECT_TRUE(IsCursorShown());
}

TEST_F(WindowTest, CursorFilesThatCannotBeReadGiveNoCursorAndSayWhy)
{
	testing::internal::CaptureStderr();
	EXPECT_EQ(LoadCursorFromFileW(L"/nonexistent/Sprites/cursor.cur"), nullptr);
	std::string report = testing::internal::GetCapturedStderr();
	EXPECT_NE(report.find("/nonexistent/Sprites/cursor.cur"), std::string::npos) << report;
	EXPECT_NE(report.find("missing"), std::string::npos) << report;

	// Found whether its name was widened from UTF-8 properly or byte by byte.
	const std::string path = testing::TempDir() + "malformed-\xc3\xa4.cur";
	{
		std::ofstream file(path, std::ios::binary);
		file << "this is no cursor";
	}
	// Widens each byte separately, so the two UTF-8 bytes of the accented letter become two wide
	// characters.
	const std::wstring bytePath(path.begin(), path.end());
	// Drops the last 6 characters, 2 for the letter and 4 for the extension, and appends them with
	// the letter as one character.
	const std::wstring unicodePath = std::wstring(bytePath.begin(), bytePath.end() - 6) + L"\u00e4.cur";
	for (const std::wstring& widePath : { bytePath, unicodePath })
	{
		testing::internal::CaptureStderr();
		EXPECT_EQ(LoadCursorFromFileW(widePath.c_str()), nullptr);
		report = testing::internal::GetCapturedStderr();
		EXPECT_NE(report.find("not a cursor file"), std::string::npos) << report;
	}
	std::remove(path.c_str());
}

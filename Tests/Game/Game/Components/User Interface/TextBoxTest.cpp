/*
 * Checks how a text box splits its content into lines when text is appended in pieces, set whole,
 * or measured again after a font size change. Each box is made exactly as wide as a sample string
 * measured in the font, so the cases do not depend on the font's actual widths. The resulting
 * lines are read back as strings and compared.
 */
#include "SteppedWorld.h"

#include "Engine/brin/text/Text.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/User Interface/TextBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
	using Lines = std::vector<std::string>;

	// Appends each piece in turn into a box as wide as the measured string, in the default font.
	struct WrapCase
	{
		const char* name;
		std::string boxHolds;
		std::vector<std::string> appends;
		Lines expected;
	};

	std::vector<std::string> Letters(const std::string& aText)
	{
		std::vector<std::string> letters;
		for (const char letter : aText)
		{
			letters.emplace_back(1, letter);
		}
		return letters;
	}
}

class TextBoxTest : public testing::Test
{
protected:
	float Measure(const std::string& aText) const
	{
		// Font and size must match the box's defaults, or the measured width would not fit the
		// box's own wrapping.
		Vesk::Text text(L"Fonts/Bremen Regular.ttf", 20, 0);
		text.SetText(aText);
		return text.GetWidth();
	}

	Ptr<TextBox> MakeBox(const std::string& aBoxHolds)
	{
		Ptr<TextBox> box = GameObjectManager::CreateGameObject("Box", { 320.0f, 180.0f, 0.0f }, {})->AddComponent<TextBox>();
		box->SetBoxSize({ Measure(aBoxHolds), 100.0f });
		return box;
	}

	static Lines Shown(const Ptr<TextBox>& aBox)
	{
		Lines lines;
		for (const Vesk::Text& line : aBox->GetLines())
		{
			lines.push_back(line.GetText());
		}
		return lines;
	}

	SteppedWorld myWorld{ { .emptyScenes = true } };
};

// Confirms what the wrap cases rely on: one more letter or a trailing space makes a string wider,
// so it overflows a box measured without it.
TEST_F(TextBoxTest, TheMeasuredBoxHoldsHelloWorButNotHelloWorl)
{
	EXPECT_GT(Measure("Hello worl"), Measure("Hello wor"));
	EXPECT_GT(Measure("Hello w"), Measure("Hello "));
	EXPECT_GT(Measure("Hello "), Measure("Hello"));
}

TEST_F(TextBoxTest, WrapsAtSpacesAndBreaksWordsWiderThanTheBox)
{
	// The space at a break belongs to neither line. A word too wide for the box is cut wherever it
	// fills up: ten letters in a box of four give 4, 4 and 2.
	const std::vector<WrapCase> cases = {
		{ "typed a letter at a time", "Hello wor", Letters("Hello world"), { "Hello", "world" } },
		{ "a letter after a space", "Hello ", { "Hello ", "w" }, { "Hello", "w" } },
		{ "an exact fit", "Hello wor", { "Hello", " wor" }, { "Hello wor" } },
		{ "line feeds dropped", "Hello wor", { "a\nb", "\n\nc\n" }, { "abc" } },
		{ "a whole text at once", "Hello wor", { "Hello world" }, { "Hello", "world" } },
		{ "only the overflowing word moves", "aa bb", { "aa bb cc" }, { "aa bb", "cc" } },
		{ "a space that overflows", "Hello", Letters("Hello w"), { "Hello", "w" } },
		{ "a typed word wider than the box", "aaaa", Letters("aaaaaaaaaa"), { "aaaa", "aaaa", "aa" } },
		{ "a set word wider than the box", "aaaa", { "aaaaaaaaaa" }, { "aaaa", "aaaa", "aa" } },
		{ "a wide word after a short one", "aaaa", { "b aaaaaaaaa" }, { "b", "aaaa", "aaaa", "a" } },
	};
	for (const WrapCase& wrapCase : cases)
	{
		SCOPED_TRACE(wrapCase.name);
		Ptr<TextBox> box = MakeBox(wrapCase.boxHolds);
		for (const std::string& piece : wrapCase.appends)
		{
			box->AppendText(piece);
		}
		EXPECT_EQ(Shown(box), wrapCase.expected);
	}
}

TEST_F(TextBoxTest, SetTextStartsOverAndRefreshFontRewrapsTheWholeContent)
{
	Ptr<TextBox> box = MakeBox("Hello wor");
	box->AppendText("Hello world");
	box->AppendText(" again");
	box->SetText("Hello world");
	EXPECT_EQ(Shown(box), (Lines{ "Hello", "world" }));

	// At half the size all of it fits the old width. The space dropped at the break returns, so
	// wrapping starts from the full content and not from the shown lines.
	box->SetFontSize(10);
	EXPECT_EQ(Shown(box), (Lines{ "Hello world" }));
	box->SetFontSize(20);
	EXPECT_EQ(Shown(box), (Lines{ "Hello", "world" }));
}

#include <gtest/gtest.h>

#include "Engine/brin/Engine.h"
#include "Engine/brin/graphics/DX11.h"
#include "Engine/brin/settings/AssetPaths.h"
#include "Engine/brin/settings/settings.h"
#include "Engine/brin/text/FontLoader.h"
#include "Engine/brin/text/InternalTextAndFontData.h"
#include "Engine/brin/text/Text.h"
#include "Engine/brin/text/TextMetrics.h"
#include "Engine/brin/text/TextService.h"
#include "Platform/Graphics/ReadBack.h"
#include "EngineSession.h"
#include "ScopedWorkingDirectory.h"
#include "TemporaryFolder.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

namespace
{
	using Font = std::shared_ptr<Vesk::InternalTextAndFontData>;

	const std::wstring ourRegularFont = L"Fonts/Bremen Regular.ttf";
	const std::wstring ourBlackFont = L"Fonts/Amboy Black.otf";
}

// A real engine on the offscreen display, working in the data folder as the game does, so that
// shader and font names resolve. The test's thread is the render thread.
class TextServiceTest : public testing::Test
{
protected:
	static Vesk::EngineCreateParameters MakeParameters()
	{
		Vesk::EngineCreateParameters parameters;
		parameters.title = L"Text test";
		parameters.windowStyle = 0;
		parameters.windowSize = { 160, 90 };
		return parameters;
	}

	EngineSession myEngine{ MakeParameters() };
	Vesk::TextService* myService = myEngine.Get().GetTextService();
};

TEST_F(TextServiceTest, FontsAreSharedByPathSizeAndOutlineAndStayLoaded)
{
	const Font regular = myService->GetOrLoadFont(ourRegularFont, 20, 0);
	ASSERT_NE(regular, nullptr);
	EXPECT_EQ(regular->myKey, L"Fonts/Bremen Regular.ttf-20-0");
	EXPECT_NE(regular->myAtlasView, nullptr);
	EXPECT_EQ(myService->GetOrLoadFont(ourRegularFont, 20, 0), regular);

	const Font outlined = myService->GetOrLoadFont(ourRegularFont, 20, 2);
	ASSERT_NE(outlined, nullptr);
	EXPECT_NE(outlined, regular);
	EXPECT_NE(outlined->myAtlasView, regular->myAtlasView);
	EXPECT_NE(myService->GetOrLoadFont(ourRegularFont, 21, 0), regular);
	// The key is the name as asked for: another spelling of the same file is another font.
	EXPECT_NE(myService->GetOrLoadFont(L"./Fonts/Bremen Regular.ttf", 20, 0), regular);

	std::weak_ptr<Vesk::InternalTextAndFontData> held;
	{
		Vesk::Text text(ourBlackFont, 30, 0);
		const Vesk::Text copy = text;
		held = text.GetFont();
		EXPECT_EQ(copy.GetFont(), text.GetFont());
		EXPECT_EQ(Vesk::Text(ourBlackFont, 30, 0).GetFont(), text.GetFont());
	}
	// A font no text holds any more stays loaded until it is let go (below), so that rebuilt texts
	// do not make its atlas again.
	ASSERT_FALSE(held.expired());
	EXPECT_EQ(myService->GetOrLoadFont(ourBlackFont, 30, 0), held.lock());
}

// Scene changes let go of the fonts no text holds any more (a size that followed the window, a
// text that is gone); the fonts still shown stay the same records, and a released one loads again.
TEST_F(TextServiceTest, ReleasingUnusedFontsLetsGoOfTheFontsNoTextHoldsAndKeepsTheShownOnes)
{
	const Vesk::Text shown(ourRegularFont, 20, 0);
	std::weak_ptr<Vesk::InternalTextAndFontData> unheld;
	{
		const Vesk::Text gone(ourBlackFont, 30, 0);
		unheld = gone.GetFont();
	}
	ASSERT_FALSE(unheld.expired());

	EXPECT_EQ(myService->ReleaseUnusedFonts(), 1u);

	EXPECT_TRUE(unheld.expired());
	EXPECT_EQ(myService->GetOrLoadFont(ourRegularFont, 20, 0), shown.GetFont());
	const Font again = myService->GetOrLoadFont(ourBlackFont, 30, 0);
	ASSERT_NE(again, nullptr);
	EXPECT_NE(again->myAtlasView, nullptr);
}

// A broken file is reported once, however many texts ask for it in whatever sizes and outlines.
TEST_F(TextServiceTest, AFontThatCannotBeLoadedIsReportedOnceAndItsTextsMeasureZeroAndDrawNothing)
{
	const TemporaryFolder folder;
	const std::wstring corrupt = Vesk::NarrowToWide(folder.Write("Broken.ttf", std::string(4096, '\x7f')).string());
	std::ifstream original(TARNWICK_DATA_DIR "/Fonts/Amboy Black.otf", std::ios::binary);
	const std::string bytes(std::istreambuf_iterator<char>(original), {});
	ASSERT_GT(bytes.size(), 1000u);
	const std::wstring truncated = Vesk::NarrowToWide(folder.Write("Amboy Black.otf", bytes.substr(0, bytes.size() / 3)).string());
	struct Case
	{
		std::wstring path;
		uint32_t size;
		const char* message;
	};
	const Case cases[] = {
		{ L"Fonts/Missing.ttf", 20, "The font \"Fonts/Missing.ttf\" at size 20 cannot be loaded: the file was not found." },
		{ corrupt, 12, "cannot be loaded: FreeType cannot read it as a font" },
		{ truncated, 10, "Amboy Black.otf\" at size 10 cannot be loaded: " },
		{ ourRegularFont, 0xFFFFFFFFu, nullptr },
	};
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(Vesk::WideToNarrow(testCase.path));
		testing::internal::CaptureStderr();
		for (const uint8_t outline : { 0, 0, 2 })
		{
			Vesk::Text text(testCase.path, testCase.size, outline);
			text.SetText("Nothing to see");
			EXPECT_EQ(text.GetFont(), nullptr);
			EXPECT_EQ(text.GetWidth(), 0.0f);
			EXPECT_EQ(text.GetHeight(), 0.0f);
			EXPECT_FALSE(myService->Render(text));
		}
		const std::string report = testing::internal::GetCapturedStderr();
		if (testCase.message != nullptr)
		{
			EXPECT_NE(report.find(testCase.message), std::string::npos) << report;
			EXPECT_EQ(report.find("cannot be loaded"), report.rfind("cannot be loaded")) << report;
		}
		else
		{
			EXPECT_EQ(report, "");
		}
	}
}

TEST_F(TextServiceTest, AFontLoadedOnAnotherThreadReachesItsTextureThroughTheRenderThread)
{
	Font font;
	std::thread([&] { font = myService->GetOrLoadFont(ourBlackFont, 40, 2); }).join();
	ASSERT_NE(font, nullptr);

	Microsoft::WRL::ComPtr<ID3D11Resource> resource;
	font->myAtlasView->GetResource(resource.GetAddressOf());
	Microsoft::WRL::ComPtr<ID3D11Texture2D> texture;
	ASSERT_EQ(resource.As(&texture), S_OK);
	D3D11_TEXTURE2D_DESC description{};
	texture->GetDesc(&description);
	EXPECT_EQ(description.Width, 1024u);
	EXPECT_EQ(description.Height, 1024u);
	EXPECT_EQ(description.MipLevels, 11u);
	EXPECT_EQ(description.Format, DXGI_FORMAT_R8G8B8A8_UNORM);

	// The texture holds the atlas; the font no longer keeps its own copy of the pixels.
	EXPECT_EQ(font->myAtlasPixels.capacity(), 0u);
	FT_Library library = nullptr;
	ASSERT_EQ(FT_Init_FreeType(&library), 0);
	std::string error;
	const std::unique_ptr<Vesk::InternalTextAndFontData> expected =
		Vesk::LoadFontGlyphs(library, "Fonts/Amboy Black.otf", 40, 2, error);
	FT_Done_FreeType(library);
	ASSERT_NE(expected, nullptr) << error;

	// Rows count from the top in the atlas, the texture and the read-back alike.
	const Platform::Pixels pixels = Platform::ReadPixels(Vesk::DX11::Context, texture.Get());
	ASSERT_EQ(pixels.rgba.size(), expected->myAtlasPixels.size() * 4);
	constexpr std::size_t rowBytes = 1024 * 4;
	for (std::size_t row = 0; row < 1024; ++row)
	{
		ASSERT_EQ(std::memcmp(pixels.rgba.data() + row * rowBytes, expected->myAtlasPixels.data() + row * 1024, rowBytes), 0)
			<< "row " << row;
	}
}

TEST_F(TextServiceTest, TextsAskingForFontsFromSeveralThreadsAtOnceShareOneRecordPerFont)
{
	constexpr int threadCount = 4;
	Font fonts[threadCount][2];
	std::vector<std::thread> threads;
	for (int index = 0; index < threadCount; ++index)
	{
		threads.emplace_back(
			[&, index]
			{
				fonts[index][0] = myService->GetOrLoadFont(ourRegularFont, 14, 0);
				fonts[index][1] = Vesk::Text(index % 2 == 0 ? ourBlackFont : ourRegularFont, 16, 1).GetFont();
			});
	}
	for (std::thread& thread : threads)
	{
		thread.join();
	}
	ASSERT_NE(fonts[0][0], nullptr);
	for (int index = 1; index < threadCount; ++index)
	{
		EXPECT_EQ(fonts[index][0], fonts[0][0]);
		EXPECT_NE(fonts[index][1], nullptr);
	}
}

TEST_F(TextServiceTest, ATextWithItsFontMeasuresWithItAndDraws)
{
	Vesk::Text text(ourRegularFont, 24, 0);
	ASSERT_NE(text.GetFont(), nullptr);
	text.SetText("Tarnwick\nby night");
	text.SetScale(1.5f);
	EXPECT_FLOAT_EQ(text.GetWidth(), Vesk::MeasureTextWidth(*text.GetFont(), text.GetText(), 1.5f));
	EXPECT_FLOAT_EQ(text.GetHeight(), Vesk::MeasureTextHeight(*text.GetFont(), text.GetText(), 1.5f));
	EXPECT_GT(text.GetWidth(), 100.0f);
	EXPECT_EQ(text.GetSize().x, text.GetWidth());
	EXPECT_TRUE(myService->Render(text));
	text.myRotation = 0.3f;
	EXPECT_TRUE(myService->Render(text));
}

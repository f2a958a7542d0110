/*
 * Renders the engine's fullscreen effects over a 128 by 128 input and checks single pixels and
 * whole reference pictures. PatternAt and CrossAt define the input; MakeInput turns one of them
 * into a texture, and Run binds it, draws the effect and reads the frame back. The expected
 * colours come from the same functions, so input and frame must match pixel for pixel. The last
 * test works without the fixture and starts the engine itself on a damaged copy of the shaders.
 */
#include "Engine/brin/Engine.h"
#include "Engine/brin/graphics/DX11.h"
#include "Engine/brin/graphics/FullscreenPixelateEffect.h"
#include "Engine/brin/graphics/GraphicsEngine.h"

#include "EngineFixture.h"
#include "ReferencePicture.h"
#include "ScopedWorkingDirectory.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
	const Rgba Red{ 255, 0, 0, 255 };
	const Rgba Green{ 0, 255, 0, 255 };
	const Rgba Blue{ 0, 0, 255, 255 };
	const Rgba White{ 255, 255, 255, 255 };
	const Rgba Black{ 0, 0, 0, 255 };
	constexpr uint32_t ourSize = 128;

	// Quadrants red, green (top), blue, white (bottom), crossed by black diagonal stripes, so that
	// a turned or mirrored picture shows.
	Rgba PatternAt(uint32_t anX, uint32_t aY)
	{
		// The stripes are 6 wide and repeat every 24 along x + y. At (40, 70) the sum 110 gives
		// 18, and 18 % 4 = 2, so the quadrant's blue shows.
		if ((anX + aY) / 6 % 4 == 0)
		{
			return Black;
		}
		const bool right = anX >= ourSize / 2;
		return aY < ourSize / 2 ? (right ? Green : Red) : (right ? White : Blue);
	}

	// Black with one white column at x 32 and one white row at y 96.
	Rgba CrossAt(uint32_t anX, uint32_t aY)
	{
		return anX == 32 || aY == 96 ? White : Black;
	}

	// Asks aPixelAt for the colours row by row, the order in which the texture data is read, and
	// returns a null view if the texture or its view cannot be created.
	template <typename TPixelAt>
	Microsoft::WRL::ComPtr<ID3D11ShaderResourceView> MakeInput(const TPixelAt& aPixelAt)
	{
		std::vector<Rgba> pixels;
		for (uint32_t y = 0; y < ourSize; ++y)
		{
			for (uint32_t x = 0; x < ourSize; ++x)
			{
				pixels.push_back(aPixelAt(x, y));
			}
		}
		D3D11_TEXTURE2D_DESC description{};
		description.Width = ourSize;
		description.Height = ourSize;
		description.MipLevels = 1;
		description.ArraySize = 1;
		// Without the SRGB variant of the format, sampling gives byte / 255 with no decoding, so a
		// shader sees 255 as 1.0.
		description.Format = DXGI_FORMAT_R8G8B8A8_UNORM;
		description.SampleDesc.Count = 1;
		description.Usage = D3D11_USAGE_DEFAULT;
		description.BindFlags = D3D11_BIND_SHADER_RESOURCE;
		// The second value is the row pitch in bytes, 128 * 4 = 512, which relies on Rgba being
		// four bytes.
		const D3D11_SUBRESOURCE_DATA data{ pixels.data(), ourSize * 4, 0 };
		Microsoft::WRL::ComPtr<ID3D11Texture2D> texture;
		Microsoft::WRL::ComPtr<ID3D11ShaderResourceView> view;
		// The view holds its own reference to the texture, so the local texture pointer may go
		// away on return.
		if (FAILED(Vesk::DX11::Device->CreateTexture2D(&description, &data, texture.GetAddressOf())) ||
			FAILED(Vesk::DX11::Device->CreateShaderResourceView(texture.Get(), nullptr, view.GetAddressOf())))
		{
			return nullptr;
		}
		return view;
	}

	uint8_t EncodeSrgb(float aLinear)
	{
		// The sRGB encoding of a linear value: 0.227 lies on the curve and gives about 0.514,
		// which is stored as 131.
		const float encoded = aLinear <= 0.0031308f ? aLinear * 12.92f : 1.055f * std::pow(aLinear, 1.0f / 2.4f) - 0.055f;
		// Clamping comes before the conversion because a value above 1 would not fit in eight
		// bits.
		return static_cast<uint8_t>(std::lround(std::clamp(encoded, 0.0f, 1.0f) * 255.0f));
	}

	Rgba Grey(float aLinear)
	{
		const uint8_t value = EncodeSrgb(aLinear);
		return { value, value, value, 255 };
	}
}

class FullscreenEffectTest : public EngineTest
{
protected:
	Vesk::GraphicsEngine& GetGraphicsEngine()
	{
		return *Vesk::Engine::GetInstance()->GetGraphicsEngine();
	}

	// Runs the effect over the back buffer with the input at t0.
	Platform::Pixels Run(Vesk::FullscreenEffect& anEffect, ID3D11ShaderResourceView* anInput)
	{
		BeginFrame();
		Vesk::DX11::Context->PSSetShaderResources(0, 1, &anInput);
		// The counter keeps running between draws, so only the difference shows that the effect
		// took exactly one draw call.
		const uint32_t before = Vesk::DX11::ourDrawCallCount;
		anEffect.Render();
		EXPECT_EQ(Vesk::DX11::ourDrawCallCount - before, 1u);
		return ReadFrame();
	}
};

TEST_F(FullscreenEffectTest, CopyCoversTheTargetWithTheInputTheRightWayUp)
{
	const auto input = MakeInput(PatternAt);
	const Platform::Pixels frame = Run(GetGraphicsEngine().GetCopyEffect(), input.Get());
	// The points near the corners show that the picture reaches the edges. (64, 20) is in the
	// first column of the right half; a picture moved one pixel to the right would show red there
	// instead of green.
	for (const auto& [x, y] : { std::pair{ 0u, 2u }, { 127u, 2u }, { 2u, 127u }, { 127u, 127u }, { 40u, 70u }, { 64u, 20u } })
	{
		EXPECT_TRUE(PixelNear(frame, x, y, PatternAt(x, y), 0));
	}
	EXPECT_TRUE(MatchesReference(frame, "effect_copy", myOutputFolder));
}

TEST_F(FullscreenEffectTest, TonemapCompressesEveryChannelWithTheFilmicCurve)
{
	const auto input = MakeInput(PatternAt);
	const Platform::Pixels frame = Run(GetGraphicsEngine().GetTonemapEffect(), input.Get());
	// An input of 1 leaves the curve at 2.54 / 3.16 = 0.804, which encodes to 232. An input of 0
	// stays 0, so pure red keeps its empty channels.
	const uint8_t full = EncodeSrgb(2.54f / 3.16f);
	EXPECT_TRUE(PixelNear(frame, 100, 100, { full, full, full, 255 }, 1)) << "white";
	EXPECT_TRUE(PixelNear(frame, 10, 30, { full, 0, 0, 255 }, 1)) << "red";
	EXPECT_TRUE(PixelNear(frame, 0, 0, Black, 0));
	EXPECT_TRUE(MatchesReference(frame, "effect_tonemap", myOutputFolder));
}

TEST_F(FullscreenEffectTest, EachGaussianPassBlursAlongItsOwnAxis)
{
	const auto input = MakeInput(CrossAt);
	// The first weight is the centre and the others count once on either side: 0.2270 + 2 * 0.3865
	// = 1. This sum is why a white line blurred along its own length stays white.
	const float weights[] = { 0.2270270270f, 0.1945945946f, 0.1216216216f, 0.0540540541f, 0.0162162162f };
	struct Case
	{
		const char* name;
		// A reference, so that the engine's own effect is run and not a copy.
		Vesk::FullscreenEffect& effect;
		bool horizontal;
	};
	const Case cases[] = {
		{ "effect_gaussian_horizontal", GetGraphicsEngine().GetGaussianHorizontalEffect(), true },
		{ "effect_gaussian_vertical", GetGraphicsEngine().GetGaussianVerticalEffect(), false },
	};
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testCase.name);
		const Platform::Pixels frame = Run(testCase.effect, input.Get());
		for (uint32_t tap = 0; tap < 5; ++tap)
		{
			// Across the line the blur spreads it by the weights; along it the line stays whole.
			const uint32_t across = testCase.horizontal ? 32 + tap : 96 + tap;
			// The line is one pixel wide, so a pixel that is tap steps away receives that tap's
			// weight alone. The position 10 on the other axis is well clear of the second line.
			EXPECT_TRUE(testCase.horizontal ? PixelNear(frame, across, 10, Grey(weights[tap]), 1)
											: PixelNear(frame, 10, across, Grey(weights[tap]), 1))
				<< "tap " << tap;
		}
		EXPECT_TRUE(testCase.horizontal ? PixelNear(frame, 10, 96, White, 1) : PixelNear(frame, 32, 10, White, 1));
		// (60, 40) is 28 pixels from the column and 56 from the row, far beyond the four pixels
		// the blur reaches, so it must be exactly black.
		EXPECT_TRUE(PixelNear(frame, 60, 40, Black, 0));
		EXPECT_TRUE(MatchesReference(frame, testCase.name, myOutputFolder));
	}
}

TEST_F(FullscreenEffectTest, PixelateShowsItsOwnTextureInBlocksOfTheCentreColour)
{
	Vesk::FullscreenPixelateEffect& pixelate = GetGraphicsEngine().GetPixelateEffect();
	const auto input = MakeInput(PatternAt);
	BeginFrame();
	// The picture reaches the effect's texture by being drawn into it, as a scene would be.
	ID3D11RenderTargetView* const target = pixelate.GetRenderTargetView();
	Vesk::DX11::Context->OMSetRenderTargets(1, &target, nullptr);
	// The effect's own viewport is set with its target, so that the copy fills that texture.
	Vesk::DX11::Context->RSSetViewports(1, pixelate.GetViewport());
	ID3D11ShaderResourceView* const view = input.Get();
	Vesk::DX11::Context->PSSetShaderResources(0, 1, &view);
	GetGraphicsEngine().GetCopyEffect().Render();
	pixelate.myPixelSize = 16.0f;
	pixelate.Render();
	const Platform::Pixels frame = ReadFrame();

	for (const auto& [x, y] : { std::pair{ 0u, 0u }, { 15u, 15u }, { 16u, 0u }, { 70u, 20u }, { 127u, 127u }, { 33u, 90u } })
	{
		// Integer division finds the block and 8 moves to its centre: (33, 90) lies in the block
		// at (32, 80) and must show the pattern's colour at (40, 88).
		EXPECT_TRUE(PixelNear(frame, x, y, PatternAt(x / 16 * 16 + 8, y / 16 * 16 + 8), 0)) << x << ", " << y;
	}
	EXPECT_TRUE(MatchesReference(frame, "effect_pixelate", myOutputFolder));
}

// The effect shader's file on disk is named, once, with the cause; the start stops.
TEST(GraphicsEngineStart, AnEffectShaderThatCannotBeReadStopsTheStart)
{
	struct Case
	{
		const char* file;
		bool asDirectory;
		std::string message;
	};
	const Case cases[] = {
		{ "PostprocessTonemapPS.glsl", false, "\"Shaders/PostprocessTonemapPS.glsl\": it does not exist" },
		{ "Include/GaussianBlur.glsl", true, "\"shaders/Include/GaussianBlur.glsl\": it is a directory" },
	};
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testCase.file);
		const TemporaryFolder data;
		// The whole shader folder is copied so that one file can be damaged without touching the
		// real data.
		std::filesystem::copy(std::filesystem::path(TARNWICK_DATA_DIR) / "shaders", data.GetPath() / "shaders",
			std::filesystem::copy_options::recursive);
		// The file has to go first, since a folder of the same name may take its place.
		std::filesystem::remove(data.GetPath() / "shaders" / testCase.file);
		if (testCase.asDirectory)
		{
			data.MakeFolder(std::string("shaders/") + testCase.file);
		}
		// Declared after the folder, so it is destroyed before the folder object is.
		const ScopedWorkingDirectory inData(data.GetPath());

		Vesk::EngineCreateParameters parameters;
		parameters.windowSize = { 64, 64 };
		parameters.windowStyle = 0;
		parameters.title = L"Missing effect";
		testing::internal::CaptureStderr();
		EXPECT_FALSE(Vesk::Engine::Start(parameters));
		const std::string report = testing::internal::GetCapturedStderr();
		// Called after the failed start as well, before the next case starts the engine again.
		Vesk::Engine::Shutdown();
		EXPECT_NE(report.find(testCase.message), std::string::npos) << report;
		// Equal first and last positions mean the name occurs once; the check above has already
		// shown that it occurs.
		EXPECT_EQ(report.find(testCase.file), report.rfind(testCase.file)) << report;
	}
}

/*
 * Renders test pictures of models with shadows and counts how far two pictures differ. SetUp has
 * to run first, as it registers the shaders and creates the camera view and shadow pass that
 * RenderFrame uses. RenderFrame calls the test's callback twice, first to fill the shadow map and
 * then to draw to the back buffer with that map bound, and returns the pixels read back. The
 * callback hands its pass flag on to DrawModel, which picks the shader from it.
 */
#include "ModelSceneFixture.h"

#include "Engine/brin/Engine.h"
#include "Engine/brin/drawers/ModelDrawer.h"
#include "Engine/brin/graphics/DX11.h"
#include "Engine/brin/graphics/GraphicsEngine.h"
#include "Engine/brin/graphics/GraphicsStateStack.h"
#include "Engine/brin/graphics/RenderTarget.h"
#include "Engine/brin/graphics/ViewVolume.h"
#include "Engine/brin/models/WorldBox.h"
#include "SunPlacement.h"

#include <cstdlib>
#include <tuple>

namespace
{
	// The game's model shaders, registered under the names its records use.
	void RegisterGameShaders()
	{
		// DrawModel looks up "Light", "Animated_Light" and its default shaders by these names, so
		// a rename here must be made there too.
		for (const auto& [name, vertex, pixel] : {
				 std::tuple{ "Animated_Textured_No_Lighting", L"shaders/Animated_WithShadow_VS.cso", L"Shaders/Textured_No_Lighting_PS.cso" },
				 std::tuple{ "Textured_No_Lighting", L"shaders/Static_WithShadow_VS.cso", L"Shaders/Textured_No_Lighting_PS.cso" },
				 std::tuple{ "Animated_Textured", L"shaders/Animated_WithShadow_VS.cso", L"Shaders/Textured_PS.cso" },
				 std::tuple{ "Textured", L"shaders/Static_WithShadow_VS.cso", L"Shaders/Textured_PS.cso" },
				 std::tuple{ "Light", L"shaders/Static_Light_VS.cso", L"Shaders/Textured_PS.cso" },
				 std::tuple{ "Animated_Light", L"shaders/Animated_Light_VS.cso", L"Shaders/Textured_PS.cso" },
				 std::tuple{ "Enemy", L"shaders/Animated_WithShadow_VS.cso", L"Shaders/Enemy_PS.cso" },
				 std::tuple{ "Fog", L"shaders/Static_WithShadow_VS.cso", L"Shaders/Fog_PS.cso" } })
		{
			Vesk::ModelDrawer::CreateShader(name, vertex, pixel);
		}
	}
}

void ModelSceneTest::SetUp()
{
	EngineTest::SetUp();
	RegisterGameShaders();
	myCamera.SetPerspectiveProjection(70.0f, { static_cast<float>(ourWidth), static_cast<float>(ourHeight) }, 10.0f, 5000.0f);
	myCamera.SetPosition({ 0.0f, 260.0f, -300.0f });
	myCamera.SetRotation({ 38.0f, 0.0f, 0.0f });
	myShadowPass = std::make_unique<ShadowPass>();
	// A fatal failure in SetUp makes GoogleTest skip the test body, so no test draws with a
	// half-made shadow pass.
	ASSERT_TRUE(myShadowPass->Init());
}

void ModelSceneTest::TearDown()
{
	// Undoes SetUp in reverse, so the shadow pass is gone before the engine it was made under.
	myShadowPass.reset();
	EngineTest::TearDown();
}

Platform::Pixels ModelSceneTest::RenderFrame(const DrawModels& aDraw, const ShadowPass::ReceiverPass& aReceivers)
{
	Vesk::GraphicsStateStack& state = GetStateStack();
	myShadowPass->SetLightRotation(mySunRotation);
	myShadowPass->SetLightPosition(SunPositionCentringMap(mySunRotation));
	// Asks whether a callback was given, not whether it adds receivers: an empty lambda still sets
	// the view, the default empty std::function does not.
	if (aReceivers)
	{
		myShadowPass->SetView(Vesk::ViewVolume(myCamera));
	}
	// Culling front faces stores the depth of the far sides, which keeps lit surfaces from
	// shadowing themselves. The main pass switches back below.
	state.SetRasterizerState(Vesk::RasterizerState::FrontfaceCulling);
	myShadowPass->Render([&](Vesk::GraphicsStateStack&) { aDraw(true); }, aReceivers);

	BeginFrame();
	state.SetSamplerState(Vesk::SamplerFilter::Bilinear, Vesk::SamplerAddressMode::Mirror);
	state.SetBlendState(Vesk::BlendState::AlphaBlend);
	state.SetRasterizerState(Vesk::RasterizerState::BackfaceCulling);
	state.SetDepthStencilState(Vesk::DepthStencilState::ReadWrite);
	state.SetCamera(myCamera);
	Vesk::DX11::BackBuffer->SetAsActiveTarget(Vesk::DX11::DepthBuffer);
	ID3D11ShaderResourceView* const shadowMap = myShadowPass->GetShadowMap();
	ID3D11SamplerState* const sampler = myShadowPass->GetComparisonSampler();
	Vesk::DX11::Context->PSSetShaderResources(16, 1, &shadowMap);
	Vesk::DX11::Context->PSSetSamplers(8, 1, &sampler);
	aDraw(false);
	ID3D11ShaderResourceView* const none = nullptr;
	// Direct3D 11 does not allow a texture to be read and written at once, so the map is unbound
	// before the next frame renders into it.
	Vesk::DX11::Context->PSSetShaderResources(16, 1, &none);
	return ReadFrame();
}

Vesk::ModelDrawer& ModelSceneTest::GetModelDrawer()
{
	return Vesk::Engine::GetInstance()->GetGraphicsEngine()->GetModelDrawer();
}

void ModelSceneTest::DrawModel(const Vesk::ModelInstance& aModel, bool aLightPass, const char* aShader)
{
	if (!aLightPass)
	{
		GetModelDrawer().DrawWithShader(aModel, Vesk::ModelDrawer::GetShader(aShader), true);
	}
	else if (myShadowPass->AddCaster(Vesk::MeasureModel(aModel)))
	{
		GetModelDrawer().DrawWithShader(aModel, Vesk::ModelDrawer::GetShader("Light"), false);
	}
}

void ModelSceneTest::DrawModel(const Vesk::AnimatedModelInstance& aModel, bool aLightPass, const char* aShader)
{
	// The main pass short-circuits here, so AddCaster is asked in the light pass alone.
	if (!aLightPass || myShadowPass->AddCaster(Vesk::MeasureModel(aModel)))
	{
		GetModelDrawer().DrawAnimatedWithShader(aModel, Vesk::ModelDrawer::GetShader(aLightPass ? "Animated_Light" : aShader));
	}
}

std::size_t ModelSceneTest::CountDifferingPixels(const Platform::Pixels& aFirst, const Platform::Pixels& aSecond)
{
	std::size_t count = 0;
	// Only the first picture bounds the loop, so both must have the same size.
	for (std::size_t pixel = 0; pixel + 3 < aFirst.rgba.size(); pixel += 4)
	{
		for (std::size_t channel = 0; channel < 3; ++channel)
		{
			// Alpha is left out. Values 100 and 103 count as equal, 100 and 104 as different, and
			// the break counts a pixel once however many channels differ.
			if (std::abs(aFirst.rgba[pixel + channel] - aSecond.rgba[pixel + channel]) > 3)
			{
				++count;
				break;
			}
		}
	}
	return count;
}

/*
 * Times frames of animated models with and without a shadow pass. ModelScene starts the engine,
 * registers the shaders, prepares the shadow pass and places the models, in that order, because
 * the models ask for shaders by name. RenderFrame then steps the animations, optionally draws the
 * casters into the shadow map, and draws the scene to the back buffer with that map bound. Both
 * passes go through DrawAll, which differs only in shaders and in whether the shadow pass may
 * reject a model.
 */
#include <benchmark/benchmark.h>

#include "BenchmarkEngine.h"
#include "SunPlacement.h"

#include "Engine/brin/Engine.h"
#include "Engine/brin/drawers/ModelDrawer.h"
#include "Engine/brin/graphics/DX11.h"
#include "Engine/brin/graphics/GraphicsEngine.h"
#include "Engine/brin/graphics/GraphicsStateStack.h"
#include "Engine/brin/graphics/RenderTarget.h"
#include "Engine/brin/graphics/ShadowPass.h"
#include "Engine/brin/loaders/ModelFactory.h"
#include "Engine/brin/models/WorldBox.h"
#include "Platform/Graphics/ReadBack.h"

#include <memory>
#include <vector>

namespace
{
	constexpr int GolemCount = 20;
	const CommonUtilities::Vector3f ourSunRotation{ 45.0f, 150.0f, 0.0f };

	// The benchmark engine with the game's shaders for golems and floors and a shadow pass.
	class ModelScene
	{
	public:
		ModelScene()
			: myEngine(L"Model benchmark")
		{
			if (!myEngine.IsStarted())
			{
				// Leaves the shadow pass null and the scene empty, so callers must check IsStarted
				// before RenderFrame, which dereferences the shadow pass.
				return;
			}
			// Two pairs are registered: the Textured shaders draw the main pass and the Light
			// shaders the shadow pass, each with an animated variant for golems and a static one
			// for the floor.
			Vesk::ModelDrawer::CreateShader("Animated_Textured", L"shaders/Animated_WithShadow_VS.cso", L"Shaders/Textured_PS.cso");
			Vesk::ModelDrawer::CreateShader("Textured", L"shaders/Static_WithShadow_VS.cso", L"Shaders/Textured_PS.cso");
			Vesk::ModelDrawer::CreateShader("Light", L"shaders/Static_Light_VS.cso", L"Shaders/Textured_PS.cso");
			Vesk::ModelDrawer::CreateShader("Animated_Light", L"shaders/Animated_Light_VS.cso", L"Shaders/Textured_PS.cso");
			myShadowPass = std::make_unique<ShadowPass>();
			myShadowPass->Init();
			myShadowPass->SetLightRotation(ourSunRotation);
			// The position is derived from the same rotation that was just set, so the two must be
			// changed together.
			myShadowPass->SetLightPosition(SunPositionCentringMap(ourSunRotation));
			PlaceModels();
			myCamera.SetPerspectiveProjection(70.0f, { 1280.0f, 720.0f }, 10.0f, 5000.0f);
			myCamera.SetPosition({ 0.0f, 500.0f, -700.0f });
			myCamera.SetRotation({ 35.0f, 0.0f, 0.0f });
		}

		// Marks the benchmark skipped when the engine did not start.
		bool IsStarted(benchmark::State& aState) const { return myEngine.IsStarted(aState); }

		// Every golem steps its run on, then the shadow pass and the main pass as the render loop runs them.
		void RenderFrame(bool aWithShadowPass)
		{
			for (std::size_t golem = 0; golem < myGolems.size(); ++golem)
			{
				// Players and golems are parallel vectors: the player at an index drives the golem
				// at that index.
				myPlayers[golem].Update(1.0f / 60.0f);
				myGolems[golem].UpdateAnimation(myPlayers[golem]);
			}
			Vesk::Engine* engine = Vesk::Engine::GetInstance();
			Vesk::GraphicsStateStack& state = engine->GetGraphicsEngine()->GetGraphicsStateStack();
			Vesk::ModelDrawer& drawer = engine->GetGraphicsEngine()->GetModelDrawer();
			if (aWithShadowPass)
			{
				// Culling front faces makes the shadow map record the back faces, a common way to
				// reduce surfaces shadowing themselves.
				state.SetRasterizerState(Vesk::RasterizerState::FrontfaceCulling);
				myShadowPass->Render([&](Vesk::GraphicsStateStack&) { DrawAll(drawer, "Animated_Light", "Light", false); });
			}
			engine->BeginFrame();
			state.SetCamera(myCamera);
			// The shadow pass draws into its own map, so the back buffer and its depth buffer are
			// bound explicitly before the main pass.
			Vesk::DX11::BackBuffer->SetAsActiveTarget(Vesk::DX11::DepthBuffer);
			// Bound even when the shadow pass was skipped. The map then still holds what the last
			// frame with shadows drew, so the main pass is set up alike in both variants.
			ID3D11ShaderResourceView* const shadowMap = myShadowPass->GetShadowMap();
			ID3D11SamplerState* const sampler = myShadowPass->GetComparisonSampler();
			Vesk::DX11::Context->PSSetShaderResources(16, 1, &shadowMap);
			Vesk::DX11::Context->PSSetSamplers(8, 1, &sampler);
			DrawAll(drawer, "Animated_Textured", "Textured", true);
			ID3D11ShaderResourceView* const none = nullptr;
			// Empties the slot because the next shadow pass writes to this texture, and Direct3D
			// 11 does not allow a resource to be bound for reading and writing at once.
			Vesk::DX11::Context->PSSetShaderResources(16, 1, &none);
			// Reading the picture back waits for the software renderer to finish the frame.
			benchmark::DoNotOptimize(Platform::ReadBackBuffer(Vesk::DX11::SwapChain));
		}

	private:
		void PlaceModels()
		{
			Vesk::ModelFactory& factory = Vesk::ModelFactory::GetInstance();
			myFloor = factory.GetModelInstance(L"Plane", "Textured", L"Textures/PlayerTexture.dds", L"", L"");
			myFloor.SetTransform(Vesk::Transform({ 0, 0, 0 }, {}, { 14, 1, 10 }));
			for (int golem = 0; golem < GolemCount; ++golem)
			{
				Vesk::AnimatedModelInstance instance = factory.GetAnimatedModelInstance(L"Animations/Golem/SK_golem.fbx", "Animated_Textured",
					L"Textures/PlayerTexture.dds", L"", L"");
				// Four rows of five, centred on the origin: golem 0 stands at x -440, z -300 and
				// golem 19 at x 440, z 300. Each is turned 37 degrees further than the one before.
				instance.SetTransform(Vesk::Transform({ static_cast<float>(golem % 5) * 220.0f - 440.0f, 0.0f,
					static_cast<float>(golem / 5) * 200.0f - 300.0f }, { 0.0f, static_cast<float>(golem) * 37.0f, 0.0f }, { 1, 1, 1 }));
				Vesk::AnimationPlayer player = factory.GetAnimationPlayer(L"Animations/Golem/A_golem_run.fbx", instance.GetModel());
				player.SetLooping(true);
				// Offsets each run by 0.03 seconds, so the golems are not all in the same pose.
				player.SetTime(static_cast<float>(golem) * 0.03f);
				player.SetState(Vesk::AnimationState::Playing);
				myGolems.push_back(instance);
				myPlayers.push_back(player);
			}
		}

		void DrawAll(Vesk::ModelDrawer& aDrawer, const char* anAnimatedShader, const char* aStaticShader, bool aMainPass)
		{
			const std::shared_ptr<Vesk::ModelShader> animated = Vesk::ModelDrawer::GetShader(anAnimatedShader);
			for (const Vesk::AnimatedModelInstance& golem : myGolems)
			{
				// In the main pass the test stops at aMainPass, so nothing is measured and every
				// model is drawn. In the shadow pass AddCaster gets the model's box and decides
				// whether it is drawn.
				if (aMainPass || myShadowPass->AddCaster(Vesk::MeasureModel(golem)))
				{
					aDrawer.DrawAnimatedWithShader(golem, animated);
				}
			}
			if (aMainPass || myShadowPass->AddCaster(Vesk::MeasureModel(myFloor)))
			{
				aDrawer.DrawWithShader(myFloor, Vesk::ModelDrawer::GetShader(aStaticShader), aMainPass);
			}
		}

		// First, so that the engine outlives everything drawn with it.
		BenchmarkEngine myEngine;
		// Null when the engine did not start.
		std::unique_ptr<ShadowPass> myShadowPass;
		Vesk::Camera myCamera;
		Vesk::ModelInstance myFloor;
		std::vector<Vesk::AnimatedModelInstance> myGolems;
		std::vector<Vesk::AnimationPlayer> myPlayers;
	};

	// A frame of 20 running golems on a floor at 1280 by 720, with (argument 1) or without the shadow pass.
	void TwentyGolemsFrame(benchmark::State& aState)
	{
		ModelScene scene;
		if (!scene.IsStarted(aState))
		{
			return;
		}
		const bool withShadows = aState.range(0) != 0;
		// The first frames compile the shaders and upload the buffers the software renderer was handed.
		scene.RenderFrame(true);
		scene.RenderFrame(true);
		for (auto _ : aState)
		{
			// The frames before the loop run with shadows whatever the argument, so the variant
			// without them still binds a map that has been drawn.
			scene.RenderFrame(withShadows);
		}
		aState.counters["fps"] = benchmark::Counter(static_cast<double>(aState.iterations()), benchmark::Counter::kIsRate);
	}
}

BENCHMARK(TwentyGolemsFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

#include <benchmark/benchmark.h>

#include "BenchmarkGameRun.h"
#include "SunPlacement.h"

#include "Engine/brin/Time.h"
#include "Engine/brin/loaders/ModelFactory.h"
#include "Game/Engine/Components/Camera.h"
#include "Game/Engine/Components/MeshRenderer.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/Double Buffered Rendering/RenderBuffer.h"
#include "Game/Engine/GO System/Component.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/Level Flow/DirectionalLightComponent.h"

#include <cmath>
#include <string>

namespace
{
	using CommonUtilities::Vector3f;

	constexpr int ourFloorSide = 15;
	constexpr int ourCrateCount = 75;
	constexpr int ourGolemCount = 20;
	constexpr float ourTileSize = 200.0f;
	const Vector3f ourSunRotation{ 45.0f, 150.0f, 0.0f };

	// The game's fixed camera ("CameraController" in Json/Data/Game) looking at the middle of the floor.
	const Vector3f ourCameraPosition{ -900.0f, 1270.0f, -900.0f };
	const Vector3f ourCameraRotation{ 45.0f, 45.0f, 0.0f };
	constexpr float ourCameraFieldOfView = 40.0f * 1.777778f;

	// A golem running round a circle of its own with its run clip, as the enemies will.
	class RunningGolem : public Component
	{
	public:
		void Place(const Vector3f& aCentre, const float aPhase)
		{
			Vesk::ModelFactory& factory = Vesk::ModelFactory::GetInstance();
			myModel = factory.GetAnimatedModelInstance(L"Animations/Golem/SK_golem.fbx", "Animated_Textured",
				L"Textures/PlayerTexture.dds", L"", L"");
			myPlayer = factory.GetAnimationPlayer(L"Animations/Golem/A_golem_run.fbx", myModel.GetModel());
			myPlayer.SetLooping(true);
			myPlayer.SetTime(aPhase);
			myPlayer.SetState(Vesk::AnimationState::Playing);
			myCentre = aCentre;
			myAngle = aPhase * 10.0f;
		}

		void Update() override
		{
			const float deltaTime = Vesk::Time::GetDeltaTime();
			myAngle += deltaTime;
			myModel.SetTransform(Vesk::Transform({ myCentre.x + std::cos(myAngle) * ourRadius, 0.0f, myCentre.z + std::sin(myAngle) * ourRadius },
				{ 0.0f, -myAngle * 57.29578f, 0.0f }, { 1.0f, 1.0f, 1.0f }));
			myPlayer.Update(deltaTime);
			myModel.UpdateAnimation(myPlayer);
		}

		void Render() override { RenderBuffer::AddAnimatedModel(myModel); }

	private:
		static constexpr float ourRadius = 120.0f;

		Vesk::AnimatedModelInstance myModel;
		Vesk::AnimationPlayer myPlayer;
		Vector3f myCentre;
		float myAngle = 0.0f;
	};

	template <typename TComponent>
	Ptr<TComponent> CreateObjectWith(const std::string& aName, const Vector3f& aPosition, const Vector3f& aRotation)
	{
		Ptr<GameObject> object = GameObjectManager::CreateGameObject(aName, aPosition, aRotation);
		object->SetDestroyOnSceneChange(false);
		return object->template AddComponent<TComponent>();
	}

	void PlaceBox(const std::string& aName, const Vector3f& aPosition, const Vector3f& aRotation, const Vector3f& aScale)
	{
		Ptr<MeshRenderer> box = CreateObjectWith<MeshRenderer>(aName, aPosition, aRotation);
		box->SetModel("Cube", true, "Textured", L"Textures/PlayerTexture.dds", L"", L"");
		box->SetScale(aScale);
	}

	// A level's worth, built on the main thread before the game's threads run: a floor of 225 slabs
	// and 75 crates of the built-in cube round the middle, 20 running golems, the fixed camera and
	// the sun.
	void BuildLevel()
	{
		for (int tile = 0; tile < ourFloorSide * ourFloorSide; ++tile)
		{
			const float x = (static_cast<float>(tile % ourFloorSide) - ourFloorSide / 2) * ourTileSize;
			const float z = (static_cast<float>(tile / ourFloorSide) - ourFloorSide / 2) * ourTileSize;
			PlaceBox("Floor", { x, -10.0f, z }, {}, { 2.0f, 0.2f, 2.0f });
		}
		for (int crate = 0; crate < ourCrateCount; ++crate)
		{
			const float x = static_cast<float>(crate * 37 % ourFloorSide - ourFloorSide / 2) * ourTileSize + 40.0f;
			const float z = static_cast<float>(crate * 11 % ourFloorSide - ourFloorSide / 2) * ourTileSize - 40.0f;
			const float height = 1.0f + static_cast<float>(crate % 3);
			PlaceBox("Crate", { x, height * 50.0f, z }, { 0.0f, static_cast<float>(crate * 23 % 90), 0.0f }, { 0.8f, height, 0.8f });
		}
		for (int golem = 0; golem < ourGolemCount; ++golem)
		{
			const Vector3f centre{ static_cast<float>(golem % 5) * 300.0f - 600.0f, 0.0f, static_cast<float>(golem / 5) * 300.0f - 450.0f };
			CreateObjectWith<RunningGolem>("Golem", {}, {})->Place(centre, static_cast<float>(golem) * 0.03f);
		}
		Ptr<Camera> camera = CreateObjectWith<Camera>("Camera", ourCameraPosition, ourCameraRotation);
		camera->SetFieldOfView(ourCameraFieldOfView);
		camera->SetNearPlane(10.0f);
		camera->SetFarPlane(20000.0f);
		CreateObjectWith<DirectionalLightComponent>("Sun", SunPositionCentringMap(ourSunRotation), ourSunRotation);
	}

	// Whole frames of the game loop (both threads, the barrier, the render loop with its shadow pass)
	// at 1280 by 720 with a level-sized scene built through the engine, the debugger overlay off.
	void GameLoopLevelScene(benchmark::State& aState)
	{
		GameMainHooks hooks;
		hooks.beforeRun = &BuildLevel;
		RunGameFrames(aState, hooks);
	}
}

BENCHMARK(GameLoopLevelScene)->UseRealTime()->Unit(benchmark::kMillisecond);

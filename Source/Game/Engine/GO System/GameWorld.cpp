#include "Game/Engine/GO System/GameWorld.h"

#include "CommonUtilities/Input/ActionManager.h"
#include "CommonUtilities/Other/NumberRange.h"
#include "Engine/brin/Engine.h"
#include "Engine/brin/Time.h"
#include "Engine/brin/drawers/ModelDrawer.h"
#include "Engine/brin/settings/AssetPaths.h"
#include "Game/Engine/Components/Camera.h"
#include "Game/Engine/Components/Camera2D.h"
#include "Game/Engine/Double Buffered Rendering/WindowManager.h"
#include "Game/Engine/Other/Debugger.h"
#include "Game/Engine/Other/JsonParser.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
	const std::string ourGameDocument = "Json/Data/Game";

	[[noreturn]] void ThrowBadEntry(const std::string& anEntry, const std::string& aRequirement)
	{
		const std::string file = Vesk::FindAssetPath(ourGameDocument + ".json").value_or(ourGameDocument + ".json");
		throw std::runtime_error(file + ": \"" + anEntry + "\" must be " + aRequirement);
	}

	std::string Describe(const rapidjson::Value& aValue)
	{
		if (aValue.IsNumber())
		{
			return CommonUtilities::FormatNumber(aValue.GetDouble());
		}
		constexpr const char* ourKinds[] = { "null", "false", "true", "an object", "an array", "a string" };
		return ourKinds[aValue.GetType()];
	}

	const rapidjson::Value& RequireMember(const rapidjson::Value& anObject, const char* aName, const std::string& anEntry)
	{
		if (!anObject.IsObject() || !anObject.HasMember(aName))
		{
			ThrowBadEntry(anEntry, "present");
		}
		return anObject[aName];
	}

	// The number as it is stored; a value of another kind, or one the field cannot hold, is refused
	// with the field's range.
	template <typename T>
	T ReadNumber(const rapidjson::Value& aValue, const std::string& anEntry, const CommonUtilities::NumberRange<T>& aRange)
	{
		const std::optional<T> stored = aValue.IsNumber() ? aRange.Narrow(aValue.GetDouble()) : std::nullopt;
		if (!stored)
		{
			ThrowBadEntry(anEntry, aRange.Describe() + ", but is " + Describe(aValue));
		}
		return *stored;
	}

	template <typename T>
	std::vector<T> ReadNumbers(
		const rapidjson::Value& anArray, const rapidjson::SizeType aCount, const std::string& anEntry, const CommonUtilities::NumberRange<T>& aRange)
	{
		if (!anArray.IsArray() || anArray.Size() < aCount)
		{
			ThrowBadEntry(anEntry, "an array of at least " + std::to_string(aCount) + " numbers");
		}
		std::vector<T> numbers;
		for (rapidjson::SizeType index = 0; index < aCount; ++index)
		{
			numbers.push_back(ReadNumber(anArray[index], anEntry + "/" + std::to_string(index), aRange));
		}
		return numbers;
	}

	struct GameSettings
	{
		float minimumFrameRate = 0.0f;
		std::vector<unsigned> windowedClientSize;
	};

	// The entries the start-up reads, in the shapes and ranges it stores them in, so that a damaged
	// document ends the start with a message instead of a failed assertion or a nonsense value.
	GameSettings ReadGameDocument(const rapidjson::Value& aGame)
	{
		using CommonUtilities::NumberRange;
		ReadNumbers(RequireMember(aGame, "ClearColor", "ClearColor"), 4, "ClearColor", NumberRange<float>::Whole());
		GameSettings settings;
		settings.minimumFrameRate =
			ReadNumber(RequireMember(aGame, "MinimumFrameRate", "MinimumFrameRate"), "MinimumFrameRate", NumberRange<float>::Positive());
		settings.windowedClientSize =
			ReadNumbers(RequireMember(aGame, "WindowedClientSize", "WindowedClientSize"), 2, "WindowedClientSize", NumberRange<unsigned>::Positive());
		ReadNumber(RequireMember(RequireMember(aGame, "Physics", "Physics"), "Gravity", "Physics/Gravity"), "Physics/Gravity",
			NumberRange<float>::Whole());
		return settings;
	}

	struct ShaderFiles
	{
		const char* name;
		const wchar_t* vertexShader;
		const wchar_t* pixelShader;
	};

	constexpr ShaderFiles ourModelShaders[] = {
		{ "Animated_Textured_No_Lighting", L"shaders/Animated_WithShadow_VS.cso", L"Shaders/Textured_No_Lighting_PS.cso" },
		{ "Textured_No_Lighting", L"shaders/Static_WithShadow_VS.cso", L"Shaders/Textured_No_Lighting_PS.cso" },
		{ "Animated_Textured", L"shaders/Animated_WithShadow_VS.cso", L"Shaders/Textured_PS.cso" },
		{ "Textured", L"shaders/Static_WithShadow_VS.cso", L"Shaders/Textured_PS.cso" },
		{ "Light", L"shaders/Static_Light_VS.cso", L"Shaders/Textured_PS.cso" },
		{ "Animated_Light", L"shaders/Animated_Light_VS.cso", L"Shaders/Textured_PS.cso" },
		{ "Enemy", L"shaders/Animated_WithShadow_VS.cso", L"Shaders/Enemy_PS.cso" },
		{ "Fog", L"shaders/Static_WithShadow_VS.cso", L"Shaders/Fog_PS.cso" },
	};

	using CommonUtilities::Action;
	using CommonUtilities::XInputButton;

	struct KeyBinding
	{
		Action action;
		int key;
	};

	constexpr KeyBinding ourKeyBindings[] = {
		{ Action::Roll, 32 }, { Action::Attack, 1 }, { Action::Aim, 2 }, { Action::Pause, 27 }, { Action::Confirm, 13 },
		{ Action::Back, 27 }, { Action::Up, 87 }, { Action::Down, 83 }, { Action::Left, 65 }, { Action::Right, 68 },
	};

	struct ButtonBinding
	{
		Action action;
		XInputButton button;
	};

	constexpr ButtonBinding ourButtonBindings[] = {
		{ Action::Roll, XInputButton::A },
		{ Action::Attack, XInputButton::X },
		{ Action::Aim, XInputButton::RShoulder },
		{ Action::Aim, XInputButton::LShoulder },
		{ Action::Aim, XInputButton::RTrigger },
		{ Action::Aim, XInputButton::LTrigger },
		{ Action::Pause, XInputButton::Start },
		{ Action::Confirm, XInputButton::A },
		{ Action::Back, XInputButton::B },
		{ Action::Up, XInputButton::DUp },
		{ Action::Up, XInputButton::LUp },
		{ Action::Up, XInputButton::RUp },
		{ Action::Down, XInputButton::DDown },
		{ Action::Down, XInputButton::LDown },
		{ Action::Down, XInputButton::RDown },
		{ Action::Left, XInputButton::DLeft },
		{ Action::Left, XInputButton::LLeft },
		{ Action::Left, XInputButton::RLeft },
		{ Action::Right, XInputButton::DRight },
		{ Action::Right, XInputButton::LRight },
		{ Action::Right, XInputButton::RRight },
	};
}

void GameWorld::Init()
{
	const GameSettings settings = ReadGameDocument(JsonParser::GetDocument(ourGameDocument));

	// The document's colour is read for its shape only: the clear colour is fixed.
	Vesk::Engine::GetInstance()->SetClearColor(CommonUtilities::Color(0.03f, 0.03f, 0.03f, 1.0f));
	Vesk::Time::SetGlobalTimeScale(1.0f);
	Vesk::Time::SetMaxDeltaTime(1.0f / settings.minimumFrameRate);

	myGameObjectManager.RegisterDebugDraw();
	myPhysics.Init();
	mySceneManager.Init();
	RegisterModelShaders();

	WindowManager::SetWindowedSize(settings.windowedClientSize[0], settings.windowedClientSize[1]);

	BindDefaultActions();
	CommonUtilities::ActionManager::PrintBindings();
}

void GameWorld::Update()
{
	mySceneManager.Update();
	myGameObjectManager.Update();
	myPhysics.Update();
	myParticleEngine.Update();
	myGameObjectManager.DestroyMarked();
	ScriptedEventManager::Update();
	myAudioManager.Update();
	LogCounts();
	UpdateCameras();
	myGameObjectManager.Render();
	myParticleEngine.Render();
}

void GameWorld::RegisterModelShaders()
{
	for (const ShaderFiles& shader : ourModelShaders)
	{
		Vesk::ModelDrawer::CreateShader(shader.name, shader.vertexShader, shader.pixelShader);
	}
}

void GameWorld::BindDefaultActions()
{
	for (const KeyBinding& binding : ourKeyBindings)
	{
		CommonUtilities::ActionManager::BindKey(binding.action, binding.key);
	}
	for (const ButtonBinding& binding : ourButtonBindings)
	{
		CommonUtilities::ActionManager::BindButton(binding.action, binding.button);
	}
}

void GameWorld::LogCounts()
{
	if (!Debugger::IsOverlayEnabled())
	{
		return;
	}
	Debugger::Log(0, "GameObjects: " + std::to_string(GameObjectManager::GetGameObjectCount()));
	Debugger::Log(0, "Particles: " + std::to_string(myParticleEngine.GetParticleCount()));
	Debugger::Log(0, "Colliders: " + std::to_string(myPhysics.GetColliderCount()));
}

void GameWorld::UpdateCameras()
{
	Ptr<Camera2D> camera2D = Camera2D::GetMainCamera2D();
	if (!camera2D.Expired())
	{
		camera2D->UpdateView();
	}
	Ptr<Camera> camera = Camera::GetMainCamera();
	if (!camera.Expired())
	{
		camera->UpdateProjection();
	}
}

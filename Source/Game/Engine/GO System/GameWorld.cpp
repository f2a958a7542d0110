/*
 * Sets the game up from its documents and fixed tables, then runs each frame in a fixed order.
 * Init validates the documents before it changes anything, then configures time, physics, scenes,
 * shaders, window size and input. Update first lets the scenes, objects, physics and particles
 * act, then sweeps the marked objects, and at the end updates the cameras and renders. The
 * managers are members of the world, but some calls go through their static functions.
 */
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
#include "Game/Engine/Other/DocumentSchema.h"
#include "Game/Engine/Other/JsonParser.h"

#include <string>
#include <utility>

namespace
{
	const std::string ourGameDocument = "Json/Data/Game";
	const std::string ourPlayerDocument = "Json/Data/PlayerBase";
	const std::string ourEnemyDocuments[] = { "Json/Data/EnemyFlying", "Json/Data/EnemyGrounded" };

	struct GameSettings
	{
		float minimumFrameRate = 0.0f;
		unsigned windowedWidth = 0;
		unsigned windowedHeight = 0;
	};

	std::string FileOf(const std::string& aDocument)
	{
		// The path is used in error messages. When the asset is not found, the relative name
		// stands in, so a message still names the file.
		return Vesk::FindAssetPath(aDocument + ".json").value_or(aDocument + ".json");
	}

	const rapidjson::Document& ReadCheckedDocument(const std::string& aDocument, const std::string& aSchema)
	{
		// The caller goes on using this reference after further documents have been read, so
		// JsonParser has to keep loaded documents in place.
		const rapidjson::Document& document = JsonParser::GetDocument(aDocument);
		DocumentSchema(aSchema).Check(document, FileOf(aDocument));
		return document;
	}

	// A schema cannot compare two keys. Compared as the camera stores them, so that planes a hair
	// apart in the document but equal as floats are refused here and not by the camera mid-game.
	void CheckCameraPlanes(const rapidjson::Value& aGame)
	{
		const rapidjson::Value& camera = aGame["CameraController"];
		const float nearPlane = camera["Near"].GetFloat();
		const float farPlane = camera["Far"].GetFloat();
		// Written as a negated "less than" so that equal planes are refused too. For example,
		// 100.000001 and 100.000002 differ in the document, but both become 100.0f and end up
		// here.
		if (!(nearPlane < farPlane))
		{
			throw JsonParser::DocumentError(FileOf(ourGameDocument) + ": \"/CameraController/Near\" must be less than \"/CameraController/Far\" ("
				+ CommonUtilities::FormatNumber(farPlane) + "), but is " + CommonUtilities::FormatNumber(nearPlane));
		}
	}

	// Checked first, so that a damaged document ends the start with a message instead of a failed
	// assertion or a nonsense value in the middle of the game.
	GameSettings ReadStartUpDocuments()
	{
		const rapidjson::Document& game = ReadCheckedDocument(ourGameDocument, "Game");
		// Needs the schema check above to have passed, because it reads its keys without testing
		// that they exist or are numbers.
		CheckCameraPlanes(game);
		ReadCheckedDocument(ourPlayerDocument, "PlayerBase");
		for (const std::string& enemy : ourEnemyDocuments)
		{
			ReadCheckedDocument(enemy, "EnemyStats");
		}
		const rapidjson::Value& size = game["WindowedClientSize"];
		return { game["MinimumFrameRate"].GetFloat(), size[0].GetUint(), size[1].GetUint() };
	}

	struct ShaderFiles
	{
		const char* name;
		const wchar_t* vertexShader;
		const wchar_t* pixelShader;
	};

	// Where a name has a twin with the Animated_ prefix, the two differ in their vertex shader
	// only and share the pixel shader.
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

	// One key may serve several actions: 27 is bound to both Pause and Back, so code that reacts
	// to both has to tell them apart by context.
	constexpr KeyBinding ourKeyBindings[] = {
		{ Action::Roll, 32 }, { Action::Attack, 1 }, { Action::Aim, 2 }, { Action::Pause, 27 }, { Action::Confirm, 13 },
		{ Action::Back, 27 }, { Action::Up, 87 }, { Action::Down, 83 }, { Action::Left, 65 }, { Action::Right, 68 },
	};

	struct ButtonBinding
	{
		Action action;
		XInputButton button;
	};

	// Each row is bound by a call of its own, so an action with several buttons relies on
	// BindButton adding to the earlier ones: Aim has four rows. Buttons repeat as well, as A is
	// both Roll and Confirm.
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
	Init(SceneManager::MakeGameScenes());
}

void GameWorld::Init(std::vector<std::shared_ptr<Scene>> someScenes)
{
	// Read before anything else, so that a document that is refused throws while the engine and
	// the managers are still untouched.
	const GameSettings settings = ReadStartUpDocuments();

	// The document's colour is read for its shape only: the clear colour is fixed.
	Vesk::Engine::GetInstance()->SetClearColor(CommonUtilities::Color(0.03f, 0.03f, 0.03f, 1.0f));
	Vesk::Time::SetGlobalTimeScale(1.0f);
	// The lowest accepted frame rate becomes the longest time step: 20 frames per second would
	// give 1 / 20 = 0.05 seconds. The rate must not be zero.
	Vesk::Time::SetMaxDeltaTime(1.0f / settings.minimumFrameRate);

	myGameObjectManager.RegisterDebugDraw();
	myPhysics.Init();
	mySceneManager.Init(std::move(someScenes));
	RegisterModelShaders();

	WindowManager::SetWindowedSize(settings.windowedWidth, settings.windowedHeight);

	BindDefaultActions();
	// Printed after the defaults are bound, so that the list includes them.
	CommonUtilities::ActionManager::PrintBindings();
}

void GameWorld::Update()
{
	mySceneManager.Update();
	myGameObjectManager.Update();
	myPhysics.Update();
	myParticleEngine.Update();
	// Placed after the steps above so that objects marked during them are gone before rendering.
	// An object marked later in the frame, by a scripted event for instance, is still rendered and
	// waits for the next frame's sweep.
	myGameObjectManager.DestroyMarked();
	ScriptedEventManager::Update();
	myAudioManager.Update();
	// Logged after the sweep, so the object count leaves out what was just destroyed.
	LogCounts();
	// Runs once the objects have moved and before anything is rendered, so the cameras are up to
	// date with this frame's movement.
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
	// Returns early to avoid building three strings per frame that nobody would see.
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
	// Either camera may be missing, for instance after a scene clear, so each handle is tested
	// before it is used.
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

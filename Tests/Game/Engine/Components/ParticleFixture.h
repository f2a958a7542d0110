#pragma once

#include "../GO System/ObjectModelFixture.h"

#include "CommonUtilities/Input/InputHandler.h"
#include "CommonUtilities/Math/Random.h"
#include "Engine/brin/Time.h"
#include "Game/Engine/Components/ParticleSystem.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/Double Buffered Rendering/RenderBuffer.h"
#include "Game/Engine/GO System/ParticleEngine.h"
#include "Game/Engine/Other/JsonParser.h"
#include "Game/Engine/Physics/Physics.h"
#include "MirroredFolder.h"
#include "ParticleDocument.h"
#include "Platform/Window/WinMessages.h"
#include "ScopedWorkingDirectory.h"

#include <string>

// The managers particles need, over a mirror of the data folder in which the tests write their
// own particle documents: a quiet emitter (no rates, Point, ten-second lives, no gravity) with
// the keys a test gives replaced.
class ParticleTest : public ObjectModelTest
{
protected:
	using Keys = ParticleKeys;

	static constexpr const char* ourStill = "{ \"min\": [0, 0, 0], \"max\": [0, 0, 0] }";

	ParticleTest()
	{
		CommonUtilities::SeedRandomEngine(7);
		myPhysics.Init();
	}

	void WriteDocument(const std::string& aName, const Keys& someKeys) const
	{
		Keys keys = { { "rateAtStart", "0" }, { "rateOverTime", "0" }, { "rateOverDistance", "0" },
			{ "gravityScale", "0" }, { "inheritedVelocityScale", "0" }, { "emissionShape", "\"Point\"" },
			{ "offset", "[0, 0, 0]" }, { "lifeTime", "{ \"start\": 10, \"end\": 10 }" },
			{ "startVelocityOuterBounds", ourStill }, { "startVelocityInnerBounds", ourStill } };
		keys.insert(keys.end(), someKeys.begin(), someKeys.end());
		WriteParticleDocument(myData, aName, keys);
		JsonParser::Unload("Json/Particle Systems/" + aName);
	}

	// An emitter object at the position, loaded with a document of the given keys.
	Ptr<ParticleSystem> CreateEmitter(const Keys& someKeys, const CommonUtilities::Vector3f& aPosition = {})
	{
		WriteDocument("Test", someKeys);
		Ptr<GameObject> object = GameObjectManager::CreateGameObject("Emitter", aPosition, {});
		Ptr<ParticleSystem> emitter = object->AddComponent<ParticleSystem>();
		emitter->Load("Test");
		return emitter;
	}

	// A logic frame in the game world's order, with the input snapshot taken first.
	void ParticleFrame(const float& aDelta)
	{
		Vesk::Time::Update(aDelta);
		myInput.Update();
		myObjects.Update();
		myParticles.Update();
		myObjects.DestroyMarked();
		myObjects.Render();
		myParticles.Render();
	}

	void PressKey(const int& aKey)
	{
		myInput.HandleMessage(WM_KEYDOWN, static_cast<WPARAM>(aKey), 0);
	}

	int Count() const
	{
		return myParticles.GetParticleCount();
	}

	MirroredFolder myData{ TARNWICK_DATA_DIR };
	ScopedWorkingDirectory myWorkingDirectory{ myData.GetPath() };
	JsonParser myParser;
	Vesk::Time myTime;
	CommonUtilities::InputHandler myInput{ nullptr };
	Physics myPhysics;
	RenderBuffer myRenderBuffer;
	ParticleEngine myParticles;
};

#pragma once

#include <gtest/gtest.h>

#include "EngineSession.h"
#include "Game/Engine/Double Buffered Rendering/RenderBuffer.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/Other/Debugger.h"

#include <string>

// The object model over a real engine at its default render size of 1280 by 720. The engine is
// made first and goes last: models that the objects hold belong to its device.
class EngineObjectsTest : public ::testing::Test
{
protected:
	static Ptr<GameObject> Create(const std::string& aName, const CommonUtilities::Vector3f& aPosition = {},
		const CommonUtilities::Vector3f& aRotation = {})
	{
		return GameObjectManager::CreateGameObject(aName, aPosition, aRotation);
	}

	// The object model's part of a logic frame, then the hand-over that makes its records readable.
	void Frame()
	{
		myObjects.Update();
		myObjects.DestroyMarked();
		myObjects.Render();
		myRenderBuffer.Swap();
	}

	EngineSession myEngine{ Vesk::EngineCreateParameters() };
	RenderBuffer myRenderBuffer;
	Debugger myDebugger;
	GameObjectManager myObjects;
};

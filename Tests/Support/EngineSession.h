#pragma once

#include "Engine/brin/Engine.h"
#include "Engine/brin/settings/settings.h"
#include "PendingMessages.h"
#include "ScopedWorkingDirectory.h"

#include <gtest/gtest.h>

// A real engine on the offscreen display, started from the data folder as the game starts (its
// shaders must resolve) with the given parameters and the settings document at its defaults; shut
// down at the end, with the working folder and the settings as they were before.
class EngineSession
{
public:
	explicit EngineSession(const Vesk::EngineCreateParameters& aParameters) : mySavedSettings(Vesk::GetSettings())
	{
		Vesk::GetSettings() = Vesk::EngineCreateParameters();
		EXPECT_TRUE(Vesk::Engine::Start(aParameters));
	}

	~EngineSession()
	{
		Vesk::Engine::Shutdown();
		TakePendingMessages();
		Vesk::GetSettings() = mySavedSettings;
	}

	EngineSession(const EngineSession&) = delete;
	EngineSession& operator=(const EngineSession&) = delete;

	Vesk::Engine& Get() const { return *Vesk::Engine::GetInstance(); }

private:
	ScopedWorkingDirectory myDataFolder{ TARNWICK_DATA_DIR };
	Vesk::EngineCreateParameters mySavedSettings;
};

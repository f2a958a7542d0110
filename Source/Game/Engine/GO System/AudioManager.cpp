#include "Game/Engine/GO System/AudioManager.h"

#include "Platform/System/Assert.h"

AudioManager* AudioManager::ourInstance = nullptr;

AudioManager::AudioManager()
{
	CU_ASSERT(ourInstance == nullptr);
	ourInstance = this;
}

AudioManager::~AudioManager()
{
	ourInstance = nullptr;
}

AudioManager* AudioManager::GetInstance()
{
	CU_ASSERT(ourInstance != nullptr);
	return ourInstance;
}

void AudioManager::Update()
{
}

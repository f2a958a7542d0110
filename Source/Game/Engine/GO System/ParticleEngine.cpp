#include "Game/Engine/GO System/ParticleEngine.h"

#include "Platform/System/Assert.h"

ParticleEngine* ParticleEngine::ourInstance = nullptr;

ParticleEngine::ParticleEngine()
{
	CU_ASSERT(ourInstance == nullptr);
	ourInstance = this;
}

ParticleEngine::~ParticleEngine()
{
	ourInstance = nullptr;
}

void ParticleEngine::Clear()
{
}

void ParticleEngine::Update()
{
}

void ParticleEngine::Render()
{
}

int ParticleEngine::GetParticleCount() const
{
	return 0;
}

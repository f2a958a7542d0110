/*
 * Stores the particles by value in one vector, which Emit appends to and Update compacts. Emit and
 * Clear are static and work through ourInstance, so emitters need no reference to the pool. Render
 * uses the state that the latest Update or a particle's Init left behind.
 */
#include "Game/Engine/GO System/ParticleEngine.h"

#include "Engine/brin/Time.h"
#include "Game/Engine/Components/Camera.h"
#include "Game/Engine/Components/Transform.h"
#include "Platform/System/Assert.h"

#include <algorithm>

ParticleEngine* ParticleEngine::ourInstance = nullptr;

namespace
{
	// Particles face only a perspective main camera.
	std::optional<CommonUtilities::Vector3f> GetFacedCameraPosition()
	{
		Ptr<Camera> camera = Camera::GetMainCamera();
		if (camera.Expired() || !camera->IsPerspective())
		{
			return std::nullopt;
		}
		return camera->GetTransform()->GetWorldPosition();
	}
}

ParticleEngine::ParticleEngine()
{
	CU_ASSERT(ourInstance == nullptr);
	ourInstance = this;
	// Avoids reallocation, which would move every particle, until more than 1000 are alive; the
	// pool still grows beyond that.
	myParticles.reserve(ourReservedParticles);
}

ParticleEngine::~ParticleEngine()
{
	ourInstance = nullptr;
}

ParticleEngine* ParticleEngine::GetInstance()
{
	return ourInstance;
}

void ParticleEngine::Emit(const std::shared_ptr<const ParticleSystem>& anEmitter, const EmissionParameters& someParameters)
{
	if (ourInstance == nullptr)
	{
		return;
	}
	ourInstance->myParticles.emplace_back().Init(anEmitter, someParameters);
}

void ParticleEngine::Clear()
{
	if (ourInstance != nullptr)
	{
		ourInstance->myParticles.clear();
	}
}

void ParticleEngine::Update()
{
	const float deltaTime = Vesk::Time::GetDeltaTime();
	const std::optional<CommonUtilities::Vector3f> cameraPosition = GetFacedCameraPosition();
	// Nothing called from this loop may emit or clear, since changing the vector would invalidate
	// the iteration.
	for (Particle& particle : myParticles)
	{
		particle.Update(deltaTime, cameraPosition);
	}
	// Removal waits until the loop is over. remove_if shifts the survivors forward in order, so A,
	// dead B, C becomes A, C.
	myParticles.erase(std::remove_if(myParticles.begin(), myParticles.end(), [](const Particle& aParticle) { return aParticle.IsDead(); }),
		myParticles.end());
}

void ParticleEngine::Render()
{
	for (Particle& particle : myParticles)
	{
		particle.Render();
	}
}

int ParticleEngine::GetParticleCount() const
{
	return static_cast<int>(myParticles.size());
}

const std::vector<Particle>& ParticleEngine::GetParticles() const
{
	return myParticles;
}

/*
 * Turns elapsed time, distance moved and fixed rates into a number of whole particles per frame
 * and hands each to the ParticleEngine with a position, a velocity and an age. Load fills the
 * settings and Start fixes the position that movement is measured from. Update then adds the
 * frame's emission to myAccumulator and calls Emit, which takes out the whole part and leaves the
 * fraction for the next frame.
 */
#include "Game/Engine/Components/ParticleSystem.h"

#include "CommonUtilities/Input/InputHandler.h"
#include "CommonUtilities/Math/Random.h"
#include "Engine/brin/Engine.h"
#include "Engine/brin/Time.h"
#include "Engine/brin/loaders/TextureManager.h"
#include "Engine/brin/math/Vector4.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/ParticleEngine.h"
#include "Game/Engine/Other/Debugger.h"
#include "Game/Engine/Other/JsonParser.h"
#include "Platform/Window/WinMessages.h"

#include <cmath>
#include <iostream>

using CommonUtilities::Vector3f;

namespace
{
	constexpr int ourSphereResolution = 16;

	Vector3f Half(const Vector3f& aVector)
	{
		return aVector * 0.5f;
	}
}

void ParticleSystem::Load(const std::string& aName)
{
	try
	{
		mySettings = ParticleSettings::Read(aName);
	}
	catch (const JsonParser::DocumentError& anError)
	{
		std::cerr << "Particle system \"" << aName << "\": " << anError.what() << std::endl;
		return;
	}
	myLoaded = true;
	myName = aName;
	// Extra time that the next Update counts as already elapsed, once: with a rate over time of
	// 10, a step of 2 and a delta of 0.02, that frame emits 20.2 over time instead of 0.2.
	myStep += mySettings.myStep;
	myAccumulator = mySettings.myRateAtStart;
	const Vesk::Engine* engine = Vesk::Engine::GetInstance();
	myTexture = engine != nullptr && engine->GetTextureManager() != nullptr
		? engine->GetTextureManager()->GetTexture(mySettings.myTexture, true, false)
		: nullptr;
}

void ParticleSystem::Awake()
{
	GetTransform()->SetDetachChildrenOnDestroy(true);
}

void ParticleSystem::Start()
{
	myPreviousPosition = GetTransform()->GetWorldPosition();
	myCurrentPosition = myPreviousPosition;
	myStartBurst = mySettings.myRateAtStart;
}

void ParticleSystem::Update()
{
	if (CommonUtilities::InputHandler::IsKeyPressed(VK_F3) && !myName.empty())
	{
		const std::string name = myName;
		JsonParser::Unload("Json/Particle Systems/" + name);
		Load(name);
	}

	const float deltaTime = Vesk::Time::GetDeltaTime();
	myCurrentPosition = GetTransform()->GetWorldPosition();
	const Vector3f moved = myCurrentPosition - myPreviousPosition;
	// Paused frames have no delta: a velocity divided by it would be no number.
	myVelocity = deltaTime > 0.0f ? moved * (mySettings.myInheritedVelocityScale / deltaTime) : Vector3f();
	const float emission = mySettings.myRateOverTime * (deltaTime + myStep) + myStartBurst
		+ moved.Length() * mySettings.myRateOverDistance + mySettings.myRatePerFrame;
	myAccumulator += emission;
	myStartBurst = 0.0f;
	Emit(deltaTime, emission);

	// The previous values are replaced only after Emit, which interpolates between them and the
	// current ones.
	myPreviousPosition = myCurrentPosition;
	myPreviousVelocity = myVelocity;
	// Cleared only now, because both the emission above and the ages given out by Emit count the
	// step.
	myStep = 0.0f;
	if (mySettings.myOneShot)
	{
		GetGameObject()->Destroy();
	}
}

void ParticleSystem::DebugDraw()
{
	const Vector3f position = GetTransform()->GetWorldPosition();
	if (mySettings.myEmissionShape == EmissionShape::Box)
	{
		Debugger::DrawAABB(position + mySettings.myBox.first, position + mySettings.myBox.second,
			CommonUtilities::Color(), false);
	}
	else if (mySettings.myEmissionShape == EmissionShape::Sphere)
	{
		Debugger::DrawSphere(position + mySettings.mySphereOffset, mySettings.mySphereRadius, CommonUtilities::Color(),
			ourSphereResolution);
	}
}

void ParticleSystem::ResetPosition()
{
	// With both positions equal, the next Update measures movement from here; clearing the
	// accumulator drops the fraction owed from before the jump.
	myPreviousPosition = GetTransform()->GetWorldPosition();
	myCurrentPosition = myPreviousPosition;
	myAccumulator = 0.0f;
}

Vector3f ParticleSystem::GetSpawnPosition()
{
	switch (mySettings.myEmissionShape)
	{
	case EmissionShape::Box:
	{
		const Vector3f local = CommonUtilities::RandomInRange(mySettings.myBox);
		// The fourth component is 0, so the matrix turns the point but does not move it; Emit adds
		// the emitter's position later.
		const Vesk::Vector4 turned =
			Vesk::Vector4{ local.x, local.y, local.z, 0.0f } * GetTransform()->GetWorldMatrix();
		return Vector3f(turned.x, turned.y, turned.z);
	}
	case EmissionShape::Sphere:
		return mySettings.mySphereOffset + CommonUtilities::RandomPointInUnitSphere() * mySettings.mySphereRadius;
	case EmissionShape::Point:
		break;
	}
	return mySettings.mySphereOffset;
}

Vector3f ParticleSystem::GetStartVelocity(const Vector3f& aSpawnPosition) const
{
	const auto& [outerMin, outerMax] = mySettings.myStartVelocityOuterBounds;
	const auto& [innerMin, innerMax] = mySettings.myStartVelocityInnerBounds;
	if (mySettings.myEmissionShape == EmissionShape::Box)
	{
		// The inner bounds are a gap around zero that no velocity falls into.
		const Vector3f r = CommonUtilities::RandomInRange(std::make_pair(outerMin - innerMin, outerMax - innerMax));
		// Shifts the sample out past the gap: with outer bounds -10 to 10 and inner bounds -2 to
		// 2, r lies in -8 to 8, so -3 becomes -5 and 3 becomes 5.
		const auto axis = [](const float& aR, const float& aMin, const float& aMax) { return aR + (aR < 0.0f ? aMin : aMax); };
		return Vector3f(axis(r.x, innerMin.x, innerMax.x), axis(r.y, innerMin.y, innerMax.y), axis(r.z, innerMin.z, innerMax.z));
	}
	// A sphere emitter reuses the spawn point, scaled back to the unit sphere, so the velocity
	// depends on where the particle starts; a point emitter draws a fresh one.
	const Vector3f point = mySettings.myEmissionShape == EmissionShape::Sphere
		? (aSpawnPosition - mySettings.mySphereOffset) * (1.0f / mySettings.mySphereRadius)
		: CommonUtilities::RandomPointInUnitSphere();
	const Vector3f direction = point.GetNormalized();
	const Vector3f a = Half(point + Vector3f(1.0f, 1.0f, 1.0f));
	const Vector3f b = Half(direction + Vector3f(1.0f, 1.0f, 1.0f));
	const Vector3f outerLow = outerMin - innerMin;
	const Vector3f outerSpan = outerMax - innerMax - outerLow;
	const Vector3f innerSpan = innerMax - innerMin;
	// Adds a part that changes with the distance from the centre to a part that depends on
	// direction alone. On one axis with bounds -10 to 10 and -2 to 2, a point at 0.5 straight
	// along it gives a = 0.75 and b = 1, so (-8 + 12) + (-2 + 4) = 6.
	return outerLow + Vector3f(outerSpan.x * a.x, outerSpan.y * a.y, outerSpan.z * a.z) + innerMin
		+ Vector3f(innerSpan.x * b.x, innerSpan.y * b.y, innerSpan.z * b.z);
}

const ParticleSettings& ParticleSystem::GetSettings() const
{
	return mySettings;
}

Vesk::TextureResource* ParticleSystem::GetTexture() const
{
	return myTexture;
}

float ParticleSystem::GetRateAtStart() const
{
	return mySettings.myRateAtStart;
}

void ParticleSystem::SetRateAtStart(const float& aRate)
{
	mySettings.myRateAtStart = aRate;
}

void ParticleSystem::SetSphereRadius(const float& aRadius)
{
	mySettings.mySphereRadius = aRadius;
}

void ParticleSystem::SetBox(const Vector3f& aMin, const Vector3f& aMax)
{
	mySettings.myEmissionShape = EmissionShape::Box;
	mySettings.myBox = { aMin, aMax };
}

void ParticleSystem::Emit(const float& aDeltaTime, const float& anEmission)
{
	const int count = static_cast<int>(std::floor(myAccumulator));
	const float carried = myAccumulator - anEmission;
	myAccumulator -= static_cast<float>(count);
	if (!myLoaded)
	{
		return;
	}
	const std::shared_ptr<const ParticleSystem> self = shared_from_this();
	for (int k = 1; k <= count; ++k)
	{
		const Vector3f spawn = GetSpawnPosition();
		const Vector3f startVelocity = GetStartVelocity(spawn);
		ParticleEngine::EmissionParameters parameters{ myCurrentPosition + spawn, myVelocity + startVelocity, 0.0f };
		// A frame that emits nothing of its own (right after a reload) has no path to spread its
		// carried particles along.
		if (mySettings.myContinualInitialization && anEmission > 0.0f)
		{
			// The fraction of the frame at which the running total reached k. With 0.4 carried and
			// 2 emitted the total is 2.4, so particles 1 and 2 get f = 0.3 and f = 0.8.
			const float f = (static_cast<float>(k) - carried) / anEmission;
			parameters.myPosition = myPreviousPosition + (myCurrentPosition - myPreviousPosition) * f + spawn;
			parameters.myVelocity = myPreviousVelocity + (myVelocity - myPreviousVelocity) * f + startVelocity;
			// A particle born at f has already lived the rest of the frame: f = 0.3 in a delta of
			// 0.02 with no step gives 0.014.
			parameters.myAgeStep = (myStep + aDeltaTime) * (1.0f - f);
		}
		ParticleEngine::Emit(self, parameters);
	}
}

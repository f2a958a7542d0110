#pragma once

#include "Game/Engine/Components/ParticleSettings.h"
#include "Game/Engine/GO System/Component.h"

#include <memory>
#include <string>

namespace Vesk
{
	class TextureResource;
}

// An emitter: reads its settings from a particle document and hands new particles to the
// ParticleEngine, emitting from time, distance travelled and a per-frame rate. Its particles share
// ownership of it, so its settings stay readable after its object is gone.
class ParticleSystem : public Component, public std::enable_shared_from_this<ParticleSystem>
{
public:
	// A document that fails its check is reported once on the error stream; the emitter keeps
	// what it had, so a fresh one emits nothing and a reload keeps the previous settings.
	void Load(const std::string& aName);

	void Awake() override;
	void Start() override;
	void Update() override;
	void DebugDraw() override;

	// No particles are emitted along a jump.
	void ResetPosition();

	// Relative to the emitter's position.
	CommonUtilities::Vector3f GetSpawnPosition();
	CommonUtilities::Vector3f GetStartVelocity(const CommonUtilities::Vector3f& aSpawnPosition) const;

	const ParticleSettings& GetSettings() const;
	Vesk::TextureResource* GetTexture() const;

	float GetRateAtStart() const;
	void SetRateAtStart(const float& aRate);
	void SetSphereRadius(const float& aRadius);
	// Switches to box emission over the box, in the emitter's local frame.
	void SetBox(const CommonUtilities::Vector3f& aMin, const CommonUtilities::Vector3f& aMax);

private:
	void Emit(const float& aDeltaTime, const float& anEmission);

	ParticleSettings mySettings;
	bool myLoaded = false;
	Vesk::TextureResource* myTexture = nullptr;
	CommonUtilities::Vector3f myPreviousPosition;
	CommonUtilities::Vector3f myCurrentPosition;
	CommonUtilities::Vector3f myVelocity;
	CommonUtilities::Vector3f myPreviousVelocity;
	float myStartBurst = 0.0f;
	float myAccumulator = 0.0f;
	float myStep = 0.0f;
	std::string myName;
};

#pragma once

#include "CommonUtilities/Math/Vector3.h"
#include "Game/Engine/GO System/Component.h"

// The ears of the game. The first listener to wake is the current one until it is destroyed.
class AudioListener : public Component
{
public:
	AudioListener() = default;
	AudioListener(const AudioListener&) = delete;
	AudioListener& operator=(const AudioListener&) = delete;
	~AudioListener() override;

	void Awake() override;

	// Null while there is none.
	static AudioListener* GetListener();

	// World units beyond which a fully spatial sound is silent.
	float GetRange() const;
	// The fraction of its volume that a fully spatial sound loses at the edge of the range.
	float GetAttenuation() const;
	CommonUtilities::Vector3f GetWorldPosition();

private:
	static AudioListener* ourListener;

	float myRange = 6000.0f;
	float myAttenuation = 0.8f;
};

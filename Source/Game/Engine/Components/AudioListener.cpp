/*
 * Keeps the current listener in a static pointer, which Awake claims only when it is free.
 */
#include "Game/Engine/Components/AudioListener.h"

#include "Game/Engine/Components/Transform.h"

AudioListener* AudioListener::ourListener = nullptr;

AudioListener::~AudioListener()
{
	// Another listener's destruction must not clear the pointer while the current one lives.
	if (ourListener == this)
	{
		ourListener = nullptr;
	}
}

void AudioListener::Awake()
{
	if (ourListener == nullptr)
	{
		ourListener = this;
	}
}

AudioListener* AudioListener::GetListener()
{
	return ourListener;
}

float AudioListener::GetRange() const
{
	return myRange;
}

float AudioListener::GetAttenuation() const
{
	return myAttenuation;
}

CommonUtilities::Vector3f AudioListener::GetWorldPosition()
{
	return GetTransform()->GetWorldPosition();
}

#pragma once

#include "Game/Engine/GO System/Component.h"

// A player state that plays one clip once from its start and is left when the clip has finished.
// It acts only while the player's input layer is on top, so behind a menu it waits.
class PlayerClipState : public Component
{
public:
	// Disables the state until the machine enters it.
	void Start() override;
	void OnEnable() override;
	void Update() override;

protected:
	explicit PlayerClipState(const int& aClipId);

	// Each update from the one on which the clip has finished until the state has been left.
	virtual void Leave() = 0;

private:
	int myClipId;
};

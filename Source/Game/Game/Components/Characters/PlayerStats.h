#pragma once

#include "CommonUtilities/Other/Blackboard.h"
#include "Game/Engine/GO System/Component.h"
#include "Game/Game/Components/Characters/PlayerStatsKey.h"

// The player's numbers, read from "Json/Data/PlayerBase" when the component is added; the progress
// through the levels starts at nothing. Readers and writers go through the blackboard's references.
class PlayerStats : public Component
{
public:
	using Statistics = CommonUtilities::Blackboard<PlayerStatsKey>;

	void Awake() override;

	Statistics& GetBlackboard();

private:
	Statistics myStatistics;
};

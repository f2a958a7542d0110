#pragma once

#include "CommonUtilities/Other/Blackboard.h"
#include "Game/Engine/GO System/Component.h"
#include "Game/Game/Components/Enemies/EnemyStat.h"

#include <string>

// An enemy's tuning, read from its kind's document, which the start-up has already checked.
class EnemyStats : public Component
{
public:
	using Statistics = CommonUtilities::Blackboard<EnemyStat::Id>;

	// "Health" fills both Health and MaxHealth; loading again overwrites every value.
	void Load(const std::string& aDocument);

	Statistics& GetBlackboard();

private:
	Statistics myStatistics;
};

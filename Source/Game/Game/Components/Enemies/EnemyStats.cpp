/*
 * Fills the blackboard from a kind's document: health as an int, then the float table row by row.
 * Load has to run before anything reads a value.
 */
#include "Game/Game/Components/Enemies/EnemyStats.h"

#include "Game/Engine/Other/JsonParser.h"

#include <utility>

namespace
{
	// A new float stat needs a row here as well as its id, or Load leaves it unset.
	constexpr std::pair<EnemyStat::Id, const char*> ourFloatKeys[] = {
		{ EnemyStat::MovementSpeed, "MovementSpeed" },
		{ EnemyStat::AggroRange, "AggroRange" },
		{ EnemyStat::AttackRange, "AttackRange" },
		{ EnemyStat::AttackCooldown, "AttackCooldown" },
		{ EnemyStat::AttackDelay, "AttackDelay" },
		{ EnemyStat::AttackAreaDistance, "AttackAreaDistance" },
		{ EnemyStat::AttackAreaRadius, "AttackAreaRadius" },
		{ EnemyStat::RotationSpeed, "RotationSpeed" },
	};
}

void EnemyStats::Load(const std::string& aDocument)
{
	const int health = JsonParser::Get(aDocument, "Health").GetInt();
	myStatistics.Set(EnemyStat::Health, health);
	myStatistics.Set(EnemyStat::MaxHealth, health);
	for (const auto& [key, name] : ourFloatKeys)
	{
		myStatistics.Set(key, JsonParser::GetNumber(aDocument, name));
	}
}

EnemyStats::Statistics& EnemyStats::GetBlackboard()
{
	return myStatistics;
}

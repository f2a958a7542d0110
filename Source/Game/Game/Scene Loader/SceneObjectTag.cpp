/*
 * Maps a tag number to the groups of shared keys that are read for it, so that loading and
 * checking follow one table. A flag that a case does not name stays false.
 */
#include "Game/Game/Scene Loader/SceneObjectTag.h"

SceneTagReads ReadsOf(const std::int32_t aTag)
{
	// The enum has a fixed underlying type, so casting an unlisted number is well defined: 42
	// matches no case and gets the empty result below.
	switch (static_cast<SceneObjectTag>(aTag))
	{
	case SceneObjectTag::Default:
	case SceneObjectTag::Mesh:
	case SceneObjectTag::Crate:
	case SceneObjectTag::CurrencyCrystal:
	case SceneObjectTag::PortalLevel:
	case SceneObjectTag::PortalBig:
	case SceneObjectTag::Gate:
	case SceneObjectTag::Switch:
	case SceneObjectTag::HealingStation:
	case SceneObjectTag::Keystone:
	case SceneObjectTag::CurrencyGate:
		return { .builds = true, .mesh = true, .colliders = true, .rotationSteps = true };
	case SceneObjectTag::Spawner:
	case SceneObjectTag::HealthUpgrade:
		return { .builds = true, .mesh = true };
	// A wave room shows nothing, so a "mesh" on it is skipped with a warning, not read.
	case SceneObjectTag::WaveRoom:
		return { .builds = true, .colliders = true };
	case SceneObjectTag::EnemyFlying:
	case SceneObjectTag::EnemyGrounded:
		return { .builds = true };
	case SceneObjectTag::Skipped1:
	case SceneObjectTag::Skipped2:
	case SceneObjectTag::Skipped11:
		break;
	}
	return {};
}

#pragma once

#include "CommonUtilities/Math/Vector3.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Game/Components/Level Flow/Level.h"
#include "Game/Game/Components/Level Objects/LevelPortal.h"

#include <cstdint>
#include <optional>

// Where a portal of the level being played puts the player who arrives by it: 100 units to the
// portal's left, facing away from it. Logic thread, or while it waits.
struct PortalArrival
{
	CommonUtilities::Vector3f portal;
	CommonUtilities::Vector3f spot;
	// The horizontal unit direction the player faces on arrival.
	CommonUtilities::Vector3f facing;
};

// The first portal of that index in the level's list, if any.
inline std::optional<PortalArrival> FindPortalArrival(const std::uint32_t& anIndex)
{
	constexpr float arrivalDistance = 100.0f;
	for (Ptr<LevelPortal>& portal : Level::GetPortals())
	{
		if (portal->GetIndex() == anIndex)
		{
			Ptr<Transform> transform = portal->GetTransform();
			const CommonUtilities::Vector3f position = transform->GetWorldPosition();
			const CommonUtilities::Vector3f left = transform->GetLeft();
			return PortalArrival{ position, position + left * arrivalDistance, left };
		}
	}
	return std::nullopt;
}

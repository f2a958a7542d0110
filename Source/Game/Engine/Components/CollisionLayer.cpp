/*
 * Builds the symmetric table of colliding layers once at start-up from a hand-written upper
 * triangle.
 */
#include "Game/Engine/Components/CollisionLayer.h"

#include <array>
#include <cstddef>

namespace
{
	// Positions here are the row and column numbers of the triangle, so a new layer needs a place
	// in both.
	constexpr std::array<CollisionLayer, 7> ourLayers = { CollisionLayer::Default, CollisionLayer::Environment,
		CollisionLayer::Player, CollisionLayer::Interactables, CollisionLayer::Projectiles, CollisionLayer::Enemies,
		CollisionLayer::Hitboxes };

	// Row by row in the order above; only the cells from the diagonal rightwards are given.
	constexpr bool ourUpperTriangle[7][7] = {
		{ true, true, true, false, true, true, false },
		{ false, false, true, false, true, true, false },
		{ false, false, false, true, true, true, false },
		{ false, false, false, false, false, false, false },
		{ false, false, false, false, false, true, false },
		{ false, false, false, false, false, true, false },
		{ false, false, false, false, false, false, false },
	};

	LayerMatrix MakeMatrix()
	{
		LayerMatrix matrix;
		for (std::size_t row = 0; row < ourLayers.size(); ++row)
		{
			for (std::size_t column = 0; column < ourLayers.size(); ++column)
			{
				// Below the diagonal the mirrored cell is read: Enemies against Player, row 5 and
				// column 2, takes row 2 and column 5, which is true.
				matrix[ourLayers[row]][ourLayers[column]] =
					row <= column ? ourUpperTriangle[row][column] : ourUpperTriangle[column][row];
			}
		}
		return matrix;
	}
}

// Being const, it is read with at or find. None, All and combined masks have no entry.
const LayerMatrix LayerCollisionMatrix = MakeMatrix();

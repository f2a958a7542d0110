/*
 * Flattens a level's scene document into a list of placed objects with world positions, yaws and
 * axis-aligned collider boxes, and answers geometric questions about them. Constructing a
 * SceneFile parses the JSON and walks the entry tree once, parents before children, while the tag
 * predicates decide which entries build an object and which of their fields are read. The queries
 * on floors and portals then work from that list alone. Each placed object points into the parsed
 * document, so it must not outlive its SceneFile.
 */
#pragma once

#include "CommonUtilities/Math/Vector3.h"
#include "Game/Engine/Other/RapidJson.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

// The levels' scene documents and walk grids as the tests read them: the shipped levels and the tests'
// own levels, made by the same pipeline (Tools/levels). Each entry that builds an object is placed in
// the world as the loader's parenting places it.
namespace LevelDocument
{
	using CommonUtilities::Vector3f;

	inline const std::filesystem::path ourData = TARNWICK_DATA_DIR;
	inline const std::set<std::string> ourShipped = { "Hub", "Level 1", "Level 2", "Level 3" };
	constexpr float ourArrivalDistance = 100.0f;
	constexpr float ourTriggerClearance = 50.0f;
	constexpr float ourStepHeight = 25.0f;
	constexpr float ourBodyRadius = 40.0f;
	constexpr float ourReach = 5000.0f;
	constexpr int ourGridCells = 200;
	constexpr float ourCellSize = 50.0f;

	struct Box
	{
		Vector3f min;
		Vector3f max;
		bool isTrigger;
	};

	// One entry that builds an object, with its world place composed as the loader's parenting does.
	struct Placed
	{
		// The entry's path in the document, such as "gameObjects[3].children[0]", for naming it in
		// a message.
		std::string place;
		const rapidjson::Value* entry;
		int tag;
		Vector3f position;
		float yaw;
		// False also for an entry nested under one that builds nothing.
		bool isChild;
		// Quarter turns of the colliders, left at 0 for tags whose rotationSteps are not read.
		int steps;
		std::vector<Box> boxes;
		// Drawn with the level kit's floor tiles or stairs: what a character stands on.
		bool isFloor;
	};

	inline bool Builds(const int& aTag)
	{
		return (aTag >= 0 && aTag <= 18) && aTag != 1 && aTag != 2 && aTag != 11;
	}

	// Crates, crystals, gates, switches, wave rooms, stations, keystones and currency gates: seen by the
	// player, so the walk grid leaves them out.
	inline bool IsLevelObject(const int& aTag)
	{
		return aTag == 4 || aTag == 5 || aTag == 9 || aTag == 10 || (aTag >= 15 && aTag <= 18);
	}

	inline bool IsDrawnWith(const rapidjson::Value& anEntry, const std::string& aModel)
	{
		return anEntry.HasMember("mesh") && std::string(anEntry["mesh"].GetString()).starts_with(aModel);
	}

	// Stairs are recognised by the entry's own mesh, floor tiles only by the meshes of its direct
	// children.
	inline bool IsFloor(const rapidjson::Value& anEntry)
	{
		if (IsDrawnWith(anEntry, "Models/Kit/sm_kit_steps"))
		{
			return true;
		}
		const rapidjson::Value::ConstMemberIterator children = anEntry.FindMember("children");
		return children != anEntry.MemberEnd() &&
			   std::any_of(children->value.Begin(), children->value.End(),
				   [](const rapidjson::Value& aChild) { return IsDrawnWith(aChild, "Models/Kit/sm_kit_floor"); });
	}

	// The tags excluded here still build an object, but it gets no boxes, whatever its entry
	// holds.
	inline bool ReadsColliders(const int& aTag)
	{
		return Builds(aTag) && aTag != 7 && aTag != 12 && aTag != 13 && aTag != 14;
	}

	inline bool ReadsSteps(const int& aTag)
	{
		return ReadsColliders(aTag) && aTag != 15;
	}

	inline Vector3f ReadVector(const rapidjson::Value& anArray)
	{
		return { anArray[0].GetFloat(), anArray[1].GetFloat(), anArray[2].GetFloat() };
	}

	// The loader's quarter turns of a collider offset: a = -n * 90 degrees.
	inline Vector3f Turn(const Vector3f& aVector, const int& aSteps)
	{
		static constexpr std::array<std::array<float, 2>, 4> ourCosSin = { { { 1, 0 }, { 0, -1 }, { -1, 0 }, { 0, 1 } } };
		// The double modulo keeps the index in 0 to 3 for negative steps: -1 becomes 3. One step
		// turns (100, 0, 0) into (0, 0, -100).
		const auto [c, s] = ourCosSin[((aSteps % 4) + 4) % 4];
		return { c * aVector.x - s * aVector.z, aVector.y, s * aVector.x + c * aVector.z };
	}

	// A child's local position turned by its parent's yaw (left-handed, Y up: yaw 0 faces +Z).
	inline Vector3f TurnByYaw(const Vector3f& aVector, const float& aYaw)
	{
		const float radians = aYaw * 3.14159265f / 180.0f;
		const float c = std::cos(radians);
		const float s = std::sin(radians);
		return { c * aVector.x + s * aVector.z, aVector.y, -s * aVector.x + c * aVector.z };
	}

	// A unit vector: yaw 0 gives -X and yaw 90 gives +Z.
	inline Vector3f LeftOf(const float& aYaw)
	{
		const float radians = aYaw * 3.14159265f / 180.0f;
		return { -std::cos(radians), 0.0f, std::sin(radians) };
	}

	// Only the quarter turns rotate the boxes; the entry's yaw does not.
	inline std::vector<Box> BoxesOf(const rapidjson::Value& anEntry, const Vector3f& aPosition, const int& aSteps)
	{
		std::vector<Box> boxes;
		if (!anEntry.HasMember("colliders"))
		{
			return boxes;
		}
		for (const rapidjson::Value& collider : anEntry["colliders"].GetArray())
		{
			const Vector3f centre = aPosition + Turn(ReadVector(collider["offset"]), aSteps);
			Vector3f half;
			if (collider["shape"].GetInt() == 0)
			{
				half = ReadVector(collider["size"]) * 0.5f;
				if (aSteps % 2 != 0)
				{
					// An odd number of quarter turns exchanges the horizontal extents, so the box
					// stays axis-aligned: size (200, 100, 50) ends with halves (25, 50, 100).
					std::swap(half.x, half.z);
				}
			}
			else if (collider["shape"].GetInt() == 1)
			{
				// A sphere is stood in for by the cube around it, which reaches further than the
				// sphere at its corners.
				const float radius = collider["radius"].GetFloat();
				half = { radius, radius, radius };
			}
			else
			{
				// Other shapes yield no box, so the queries do not see them.
				continue;
			}
			boxes.push_back({ centre - half, centre + half, collider["isTrigger"].GetBool() });
		}
		return boxes;
	}

	class SceneFile
	{
	public:
		SceneFile(const std::string& aName, const std::filesystem::path& aFolder)
			: myName(aName), myFolder(aFolder)
		{
			std::ifstream file(aFolder / (aName + ".json"));
			const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
			// A file that cannot be opened leaves the text empty, which is a parse error; the list
			// then stays empty and IsRead is false.
			myDocument.Parse(text.c_str());
			if (!myDocument.HasParseError() && myDocument.IsObject() && myDocument.HasMember("gameObjects"))
			{
				const rapidjson::Value& entries = myDocument["gameObjects"];
				for (rapidjson::SizeType i = 0; i < entries.Size(); ++i)
				{
					Visit(entries[i], "gameObjects[" + std::to_string(i) + "]", nullptr);
				}
			}
		}

		bool IsRead() const { return !myDocument.HasParseError() && !myPlaced.empty(); }
		const std::string& GetName() const { return myName; }
		const std::vector<Placed>& GetPlaced() const { return myPlaced; }

		std::vector<const Placed*> GetPortals() const
		{
			std::vector<const Placed*> portals;
			for (const Placed& placed : myPlaced)
			{
				if (placed.tag == 6)
				{
					portals.push_back(&placed);
				}
			}
			return portals;
		}

		// The highest solid top under (x, z) at or below aHeight.
		std::optional<float> FloorUnder(const float& anX, const float& aZ, const float& aHeight) const
		{
			// Stays empty when no solid box lies under the point. Box edges count as inside, and
			// the small tolerance lets a height of 999.995 still find a top at 1000.
			std::optional<float> top;
			for (const Placed& placed : myPlaced)
			{
				for (const Box& box : placed.boxes)
				{
					if (!box.isTrigger && box.min.x <= anX && anX <= box.max.x && box.min.z <= aZ && aZ <= box.max.z &&
						box.max.y <= aHeight + 0.01f)
					{
						top = std::max(top.value_or(box.max.y), box.max.y);
					}
				}
			}
			return top;
		}

		// Read from disk on each call, in binary so that no byte is translated; a missing file
		// gives an empty string.
		std::string ReadGrid() const
		{
			std::ifstream file(myFolder / (myName + " Grid.bin"), std::ios::binary);
			return { std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>() };
		}

	private:
		void Visit(const rapidjson::Value& anEntry, const std::string& aPlace, const Placed* aParent)
		{
			const int tag = anEntry["tag"].GetInt();
			// A copy: the list grows under any reference while the children are visited.
			std::optional<Placed> parent;
			if (Builds(tag))
			{
				const Vector3f local = ReadVector(anEntry["position"]);
				const float localYaw = anEntry["rotation"][1].GetFloat();
				// A parent at (1000, 0, 0) with yaw 90 puts a child with local position (0, 0,
				// 100) at (1100, 0, 0). Yaws add up without being wrapped to 360.
				const Vector3f position = aParent ? aParent->position + TurnByYaw(local, aParent->yaw) : local;
				const float yaw = aParent ? aParent->yaw + localYaw : localYaw;
				const int steps = ReadsSteps(tag) ? anEntry["rotationSteps"].GetInt() : 0;
				parent = Placed{ aPlace, &anEntry, tag, position, yaw, aParent != nullptr, steps,
					ReadsColliders(tag) ? BoxesOf(anEntry, position, steps) : std::vector<Box>{}, IsFloor(anEntry) };
				myPlaced.push_back(*parent);
			}
			if (anEntry.HasMember("children"))
			{
				const rapidjson::Value& children = anEntry["children"];
				for (rapidjson::SizeType i = 0; i < children.Size(); ++i)
				{
					// Children of an entry that builds nothing are still visited, but without a
					// parent: their local position is taken as the world position.
					Visit(children[i], aPlace + ".children[" + std::to_string(i) + "]", parent ? &*parent : nullptr);
				}
			}
		}

		std::string myName;
		std::filesystem::path myFolder;
		rapidjson::Document myDocument;
		std::vector<Placed> myPlaced;
	};

	struct LevelFile
	{
		std::string name;
		std::filesystem::path folder;
	};

	inline std::ostream& operator<<(std::ostream& aStream, const LevelFile& aLevel)
	{
		return aStream << aLevel.name;
	}

	inline std::vector<LevelFile> EveryLevel()
	{
		std::vector<LevelFile> levels;
		for (const std::string& name : ourShipped)
		{
			levels.push_back({ name, ourData / "Json/Scenes" });
		}
		for (const std::string name : { "Test Yard", "Bench Yard", "Fight Yard" })
		{
			levels.push_back({ name, std::filesystem::path(TARNWICK_TEST_DATA) / "Data/Levels" });
		}
		return levels;
	}

	// A portal at (0, 1000, 0) with yaw 0 gives (-100, 1000, 0).
	inline Vector3f ArrivalSpot(const Placed& aPortal)
	{
		return aPortal.position + LeftOf(aPortal.yaw) * ourArrivalDistance;
	}

	// Zero when the point is over, under or inside the box, since height is ignored. For a box
	// from 0 to 100 on both axes, the point (130, 140) is 30 and 40 away, so the gap is 50.
	inline float HorizontalGap(const Box& aBox, const Vector3f& aPoint)
	{
		const float dx = std::max({ aBox.min.x - aPoint.x, 0.0f, aPoint.x - aBox.max.x });
		const float dz = std::max({ aBox.min.z - aPoint.z, 0.0f, aPoint.z - aBox.max.z });
		return std::sqrt(dx * dx + dz * dz);
	}
}

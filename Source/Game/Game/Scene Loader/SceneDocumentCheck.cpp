/*
 * Validates a scene document in two passes: the whole against the schema, then a walk over the
 * entries that picks further schema parts by tag. The walk reads keys such as "tag" and "shape"
 * without testing them, so it depends on the first pass having gone before.
 */
#include "Game/Game/Scene Loader/SceneDocumentCheck.h"

#include "Game/Engine/Other/DocumentSchema.h"
#include "Game/Game/Scene Loader/SceneObjectTag.h"

namespace
{
	const DocumentSchema& Schema()
	{
		// Built at the first call and shared by the later ones.
		static const DocumentSchema schema("Scene", DocumentSchema::Places::Path);
		return schema;
	}

	void CheckColliders(const rapidjson::Value& anEntry, const std::string& aPointer, const std::string& aFile)
	{
		const rapidjson::Value::ConstMemberIterator colliders = anEntry.FindMember("colliders");
		if (colliders == anEntry.MemberEnd())
		{
			return;
		}
		for (rapidjson::SizeType index = 0; index < colliders->value.Size(); ++index)
		{
			const rapidjson::Value& collider = colliders->value[index];
			const std::string shape = "/definitions/shapes/shape" + std::to_string(collider["shape"].GetInt());
			// A shape number without a schema part is left unchecked; the loader adds no collider
			// for such a shape.
			if (Schema().HasPart(shape))
			{
				Schema().CheckPart(collider, shape, aPointer + "/colliders/" + std::to_string(index), aFile);
			}
		}
	}

	void CheckEntries(const rapidjson::Value& someEntries, const std::string& aPointer, const std::string& aFile)
	{
		for (rapidjson::SizeType index = 0; index < someEntries.Size(); ++index)
		{
			const rapidjson::Value& entry = someEntries[index];
			const std::string pointer = aPointer + "/" + std::to_string(index);
			const std::int32_t tag = entry["tag"].GetInt();
			const SceneTagReads reads = ReadsOf(tag);
			const DocumentSchema& schema = Schema();
			// The parts add up: a spawner, tag 7, is checked as placed and as mesh, then against
			// "tag7" if the schema has that part.
			if (reads.builds)
			{
				schema.CheckPart(entry, "/definitions/placed", pointer, aFile);
			}
			if (reads.mesh)
			{
				schema.CheckPart(entry, "/definitions/mesh", pointer, aFile);
			}
			if (reads.colliders)
			{
				schema.CheckPart(entry, "/definitions/colliders", pointer, aFile);
				// Follows the check of the "colliders" part, because it indexes the array and
				// reads "shape" directly.
				CheckColliders(entry, pointer, aFile);
			}
			if (reads.rotationSteps)
			{
				schema.CheckPart(entry, "/definitions/rotationSteps", pointer, aFile);
			}
			if (const std::string ownKeys = "/definitions/ownKeys/tag" + std::to_string(tag); schema.HasPart(ownKeys))
			{
				schema.CheckPart(entry, ownKeys, pointer, aFile);
			}
			// Done whatever the tag, since the loader also descends into the children of entries
			// that build nothing.
			if (const rapidjson::Value::ConstMemberIterator children = entry.FindMember("children"); children != entry.MemberEnd())
			{
				CheckEntries(children->value, pointer + "/children", aFile);
			}
		}
	}
}

void SceneDocumentCheck::Check(const rapidjson::Value& aDocument, const std::string& aFile)
{
	Schema().Check(aDocument, aFile);
	CheckEntries(aDocument["gameObjects"], "/gameObjects", aFile);
}

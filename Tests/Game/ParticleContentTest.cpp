#include "Engine/brin/settings/AssetPaths.h"
#include "Game/Engine/Other/DocumentSchema.h"
#include "Game/Engine/Other/JsonParser.h"
#include "Platform/Image/DdsReader.h"
#include "ScopedWorkingDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

// The shipped particle documents: each is where the game looks for it, passes the document schema,
// and names a cell of a sprite sheet that the engine reads and that holds a soft shape.
namespace
{
	const std::filesystem::path ourData = TARNWICK_DATA_DIR;
	const std::string ourFolder = "Json/Particle Systems/";

	// Every document the prefabs and effects load.
	const std::set<std::string> ourDocuments = {
		"Player Smoke",
		"Projectile Trail Embers",
		"Projectile Trail Flame",
		"Projectile Explosion",
		"Magic Trail",
		"Magic Trail Source",
		"Blood Splatter",
		"Destroy Smoke",
		"Spawner Smoke",
		"Keystone",
	};

	std::array<int, 2> Pair(const rapidjson::Value& anArray)
	{
		return { anArray[0].GetInt(), anArray[1].GetInt() };
	}

	// The cell range a document draws, in columns and rows of its grid.
	struct Source
	{
		explicit Source(const rapidjson::Value& aDocument)
			: grid(Pair(aDocument["spriteSheetGrid"])), low(Pair(aDocument["source"]["min"])), high(Pair(aDocument["source"]["max"]))
		{
		}

		bool IsInsideGrid() const
		{
			return 0 <= low[0] && low[0] < high[0] && high[0] <= grid[0] && 0 <= low[1] && low[1] < high[1] && high[1] <= grid[1];
		}

		std::array<int, 2> grid;
		std::array<int, 2> low;
		std::array<int, 2> high;
	};

	// A cell range's pixels, with rows counted from the bottom of the image as particles map them.
	struct AtlasCell
	{
		int left;
		int top;
		int width;
		int height;
	};

	AtlasCell CellOf(const Platform::DecodedImage& anImage, const Source& aSource)
	{
		const int columnWidth = static_cast<int>(anImage.width) / aSource.grid[0];
		const int rowHeight = static_cast<int>(anImage.height) / aSource.grid[1];
		return { aSource.low[0] * columnWidth, (aSource.grid[1] - aSource.high[1]) * rowHeight,
			(aSource.high[0] - aSource.low[0]) * columnWidth, (aSource.high[1] - aSource.low[1]) * rowHeight };
	}

	struct Coverage
	{
		int highest = 0;
		int highestOnEdge = 0;
	};

	// Alpha of a 32-bit RGBA level across the cell, and along its outermost pixels.
	Coverage CoverageOf(const Platform::MipLevel& aLevel, const AtlasCell& aCell)
	{
		Coverage coverage;
		for (int y = aCell.top; y < aCell.top + aCell.height; ++y)
		{
			for (int x = aCell.left; x < aCell.left + aCell.width; ++x)
			{
				const int alpha = aLevel.bytes[static_cast<std::size_t>(y) * aLevel.rowPitch + static_cast<std::size_t>(x) * 4 + 3];
				coverage.highest = std::max(coverage.highest, alpha);
				const bool onEdge = y == aCell.top || y == aCell.top + aCell.height - 1 || x == aCell.left || x == aCell.left + aCell.width - 1;
				coverage.highestOnEdge = onEdge ? std::max(coverage.highestOnEdge, alpha) : coverage.highestOnEdge;
			}
		}
		return coverage;
	}

	class ParticleContentTest : public testing::Test
	{
	protected:
		const Platform::DecodedImage* Sheet(const std::string& aTexture)
		{
			auto [entry, added] = mySheets.try_emplace(aTexture);
			if (added)
			{
				const std::optional<std::string> path = Vesk::FindAssetPath(aTexture);
				EXPECT_TRUE(path.has_value()) << aTexture << " is not in the data folder";
				Platform::ImageResult result = path ? Platform::ReadDds(*path, false) : Platform::ImageResult{};
				EXPECT_TRUE(result.image.has_value()) << aTexture << ": " << result.error;
				entry->second = std::move(result.image);
			}
			return entry->second ? &*entry->second : nullptr;
		}

		const ScopedWorkingDirectory myData{ ourData };
		const DocumentSchema mySchema{ "ParticleSystem" };
		std::map<std::string, std::optional<Platform::DecodedImage>> mySheets;
	};

	TEST_F(ParticleContentTest, EveryDocumentPassesTheSchemaAndNamesASoftShapeOnItsSheet)
	{
		for (const std::string& name : ourDocuments)
		{
			SCOPED_TRACE(name);
			std::unique_ptr<rapidjson::Document> document;
			try
			{
				document = JsonParser::ReadFile(ourFolder + name);
				mySchema.Check(*document, ourFolder + name + ".json");
			}
			catch (const JsonParser::DocumentError& anError)
			{
				ADD_FAILURE() << anError.what();
				continue;
			}

			const std::string texture = (*document)["texture"].GetString();
			EXPECT_TRUE(texture.ends_with(".dds")) << "documents load on the logic thread, where only DDS loads";
			const Platform::DecodedImage* sheet = Sheet(texture);
			if (sheet == nullptr)
			{
				continue;
			}
			ASSERT_EQ(sheet->format, DXGI_FORMAT_R8G8B8A8_UNORM) << texture;
			const Source source(*document);
			if (!source.IsInsideGrid())
			{
				ADD_FAILURE() << "the source lies outside the grid";
				continue;
			}

			// Drawn the wrong way up, the cell would be another one, or empty; a square would reach its edge.
			const Coverage coverage = CoverageOf(sheet->mips.front(), CellOf(*sheet, source));
			EXPECT_GE(coverage.highest, 200) << "the cell is empty or faint";
			EXPECT_EQ(coverage.highestOnEdge, 0) << "the shape reaches its cell's edge";
		}
	}

	// A document under another name, or in another case, is one the game never finds.
	TEST_F(ParticleContentTest, TheFolderHoldsOnlyTheDocumentsTheGameLoads)
	{
		std::set<std::string> found;
		for (const auto& entry : std::filesystem::directory_iterator(ourData / ourFolder))
		{
			found.insert(entry.path().stem().string());
			EXPECT_EQ(entry.path().extension(), ".json") << entry.path();
		}
		EXPECT_EQ(found, ourDocuments);
	}
}

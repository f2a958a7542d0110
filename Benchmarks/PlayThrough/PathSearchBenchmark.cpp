#include <benchmark/benchmark.h>

#include "../../Tests/PlayThrough/PathSearch.h"
#include "../../Tests/Support/LevelDocument.h"
#include "../../Tests/Support/ScopedWorkingDirectory.h"
#include "Game/Game/Scene Loader/SceneObjectTag.h"

#include <optional>
#include <string>

namespace
{
	// One plan of the automated player across the level with the most floor: from where it arrives,
	// beside portal 0, to the keystone, as it plans again after each death, reload or scene change.
	void FindPathAcrossTheLargestLevel(benchmark::State& aState)
	{
		const std::string levelName = "Level 3";
		const LevelDocument::SceneFile level(levelName, LevelDocument::ourData / "Json/Scenes");
		const WalkGridMap map = [&levelName] {
			const ScopedWorkingDirectory inData(LevelDocument::ourData);
			return WalkGridMap::Load(levelName);
		}();
		std::optional<CommonUtilities::Vector3f> from;
		std::optional<CommonUtilities::Vector3f> to;
		for (const LevelDocument::Placed& placed : level.GetPlaced())
		{
			if (placed.tag == static_cast<int>(SceneObjectTag::PortalLevel) && (*placed.entry)["portalIndex"].GetInt() == 0)
			{
				from = LevelDocument::ArrivalSpot(placed);
			}
			if (placed.tag == static_cast<int>(SceneObjectTag::Keystone))
			{
				to = placed.position;
			}
		}
		if (!from || !to || !FindPath(map, *from, *to))
		{
			aState.SkipWithError("no way from portal 0's arrival to the keystone");
			return;
		}
		for (auto _ : aState)
		{
			benchmark::DoNotOptimize(FindPath(map, *from, *to));
		}
	}
}

BENCHMARK(FindPathAcrossTheLargestLevel)->Unit(benchmark::kMillisecond);

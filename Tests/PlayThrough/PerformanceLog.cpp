/*
 * Samples the game at each barrier meeting and appends one CSV row, with the columns in the order
 * the constructor wrote in the header line. The helpers read the current scene, the game object
 * list, the render buffer and the process, and change none of them. Two time points carry over
 * between rows: the start, for the running clock, and the last meeting, for the frame time.
 */
#include "PerformanceLog.h"

#include "Engine/brin/models/Model.h"
#include "Game/Engine/Double Buffered Rendering/RenderBuffer.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/GO System/Scene.h"
#include "Game/Engine/GO System/SceneManager.h"
#include "Game/Engine/Other/Debugger.h"
#include "Game/Game/Components/Enemies/Enemy.h"
#include "Game/Game/Components/Level Flow/Level.h"
#include "Platform/System/ProcessStatus.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
	using Clock = std::chrono::steady_clock;

	double Milliseconds(const Clock::duration& aDuration)
	{
		return std::chrono::duration<double, std::milli>(aDuration).count();
	}

	// The scene's name, or in the game scene the level's.
	std::string Place()
	{
		const std::string scene = SceneManager::GetCurrentScene()->GetName();
		// The level's name is asked for only while a "Level" object exists; without one the row
		// says "Game".
		return scene == "Game" && !GameObjectManager::Find("Level").Expired() ? Level::GetName() : scene;
	}

	int CountEnemies()
	{
		int enemies = 0;
		for (Ptr<GameObject>& object : GameObjectManager::GetGameObjects())
		{
			// Objects already marked for destruction are still in the list, so they are sorted out
			// here.
			const bool alive = object->IsActiveInHierarchy() && !object->IsMarkedForDestroy();
			enemies += alive && !object->GetComponent<Enemy>().Expired() ? 1 : 0;
		}
		return enemies;
	}

	// The main pass draws every model in the lists, as the frame after this meeting will.
	template <typename TInstance>
	long CountTriangles(const std::vector<ModelCommand<TInstance>>& someModels)
	{
		long triangles = 0;
		for (const ModelCommand<TInstance>& drawn : someModels)
		{
			if (const std::shared_ptr<Vesk::Model> model = drawn.myInstance.GetModel())
			{
				for (const Vesk::MeshData& mesh : model->GetMeshes())
				{
					// Three indices make a triangle, so a mesh of 36 indices adds 12.
					triangles += static_cast<long>(mesh.myIndexCount / 3);
				}
			}
		}
		return triangles;
	}

	double ResidentMegabytes()
	{
		PROCESS_MEMORY_COUNTERS counters{};
		if (!K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters)))
		{
			// A failed query puts 0 in the column and the run goes on.
			return 0.0;
		}
		return static_cast<double>(counters.WorkingSetSize) / (1024.0 * 1024.0);
	}
}

// The last meeting starts out equal to the start, so the first row's frame time is the time since
// construction.
PerformanceLog::PerformanceLog(const std::filesystem::path& aCsvPath)
	: myFile(aCsvPath), myStart(Clock::now()), myLastMeeting(myStart)
{
	if (!myFile)
	{
		throw std::runtime_error("\"" + aCsvPath.string() + "\": the performance log cannot be written");
	}
	myFile << "meeting,seconds,frame_ms,logic_ms,place,enemies,triangles,resident_mb\n";
}

std::optional<PerformanceLog> PerformanceLog::FromEnvironment()
{
	const char* path = std::getenv("TARNWICK_PLAY_PERF");
	// A variable set to nothing counts as not set.
	if (path == nullptr || *path == '\0')
	{
		return std::nullopt;
	}
	return std::optional<PerformanceLog>(std::in_place, path);
}

void PerformanceLog::AtBarrier()
{
	// Read before the counting below, so the cost of sampling falls into the next row's frame time
	// and not this one's.
	const Clock::time_point now = Clock::now();
	myFile << myMeeting++ << ',' << Milliseconds(now - myStart) / 1000.0 << ',' << Milliseconds(now - myLastMeeting) << ','
		   << 1000.0 * Debugger::GetInstance()->GetUpdateSeconds() << ',' << Place() << ',' << CountEnemies() << ','
		   << CountTriangles(RenderBuffer::GetModels()) + CountTriangles(RenderBuffer::GetAnimatedModels()) << ','
		   << ResidentMegabytes() << '\n';
	myLastMeeting = now;
}

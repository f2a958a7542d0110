/*
 * Hands out one shared program per stage and source text, keeping only weak references so that the
 * cache itself keeps no program alive.
 */
#include "Platform/Graphics/GlProgramCache.h"

#include <iterator>

namespace Platform
{
	std::shared_ptr<GlProgram> GlProgramCache::FindOrCreate(ShaderStage aStage, std::string aSource,
		const std::shared_ptr<GlWorkQueue>& aQueue)
	{
		// Held through lookup and creation, so two threads asking for the same source cannot both
		// create it.
		const std::lock_guard lock(myMutex);
		Key key(aStage, std::move(aSource));
		if (const auto found = myPrograms.find(key); found != myPrograms.end())
		{
			if (std::shared_ptr<GlProgram> program = found->second.lock())
			{
				return program;
			}
		}
		// Each miss also clears expired entries, whose keys hold whole source texts.
		ForgetReleased();
		std::shared_ptr<GlProgram> program = GlProgram::Create(aStage, key.second, aQueue);
		myPrograms[std::move(key)] = program;
		return program;
	}

	void GlProgramCache::ForgetReleased()
	{
		for (auto entry = myPrograms.begin(); entry != myPrograms.end();)
		{
			entry = entry->second.expired() ? myPrograms.erase(entry) : std::next(entry);
		}
	}
}

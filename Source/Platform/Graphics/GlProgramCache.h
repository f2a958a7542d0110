#pragma once

#include "Platform/Graphics/GlProgram.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

namespace Platform
{
	// The device's programs by stage and source, so that shader objects made from the same text
	// share one GL program: the driver keeps a compiled program and its variants per program, a
	// few megabytes for a lit model shader. A program lives while some shader object holds it.
	// Any thread.
	class GlProgramCache
	{
	public:
		std::shared_ptr<GlProgram> FindOrCreate(ShaderStage aStage, std::string aSource,
			const std::shared_ptr<GlWorkQueue>& aQueue);

	private:
		using Key = std::pair<ShaderStage, std::string>;

		void ForgetReleased();

		std::mutex myMutex;
		std::map<Key, std::weak_ptr<GlProgram>> myPrograms;
	};
}

/*
 * Ties a GL object's lifetime to a shared pointer. The last release may happen on any thread, so
 * it posts the deletion to the work queue instead of calling GL itself.
 */
#include "Platform/Graphics/GlName.h"

#include <epoxy/gl.h>

namespace Platform
{
	std::shared_ptr<GlName> MakeGlName(const std::shared_ptr<GlWorkQueue>& aQueue, GlDeleter aDeleter)
	{
		// Held weakly, so surviving names do not keep the queue alive.
		std::weak_ptr<GlWorkQueue> queue = aQueue;
		return std::shared_ptr<GlName>(new GlName,
			[queue = std::move(queue), aDeleter](GlName* aName)
			{
				// Read at release because creators fill in the value after MakeGlName returns; 0
				// means there is nothing to delete.
				const unsigned value = aName->value;
				delete aName;
				const std::shared_ptr<GlWorkQueue> liveQueue = queue.lock();
				if (value != 0 && liveQueue != nullptr)
				{
					liveQueue->Post([aDeleter, value]() { aDeleter(value); });
				}
			});
	}

	void DeleteGlTexture(unsigned aName)
	{
		glDeleteTextures(1, &aName);
	}

	void DeleteGlFramebuffer(unsigned aName)
	{
		glDeleteFramebuffers(1, &aName);
	}

	void DeleteGlBuffer(unsigned aName)
	{
		glDeleteBuffers(1, &aName);
	}

	void DeleteGlProgram(unsigned aName)
	{
		glDeleteProgram(aName);
	}

	void DeleteGlSampler(unsigned aName)
	{
		glDeleteSamplers(1, &aName);
	}

	void DeleteGlVertexArray(unsigned aName)
	{
		glDeleteVertexArrays(1, &aName);
	}

	void DeleteGlProgramPipeline(unsigned aName)
	{
		glDeleteProgramPipelines(1, &aName);
	}
}

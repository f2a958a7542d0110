#pragma once

#include "Platform/Graphics/GlWorkQueue.h"

#include <memory>

namespace Platform
{
	// The name of one OpenGL object, shared by everything that uses it. The object is made on the
	// render thread by work posted at creation; when the last holder lets go, from any thread, its
	// deletion is posted to the render thread in turn. Objects of a context that no longer exists
	// went with it and are not deleted again.
	struct GlName
	{
		unsigned value = 0;
	};

	using GlDeleter = void (*)(unsigned aName);

	std::shared_ptr<GlName> MakeGlName(const std::shared_ptr<GlWorkQueue>& aQueue, GlDeleter aDeleter);

	void DeleteGlTexture(unsigned aName);
	void DeleteGlFramebuffer(unsigned aName);
	void DeleteGlBuffer(unsigned aName);
	void DeleteGlProgram(unsigned aName);
	void DeleteGlSampler(unsigned aName);
	void DeleteGlVertexArray(unsigned aName);
	void DeleteGlProgramPipeline(unsigned aName);
}

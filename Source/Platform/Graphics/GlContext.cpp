#include "Platform/Graphics/GlContext.h"

#include "Platform/System/Assert.h"

#include <SDL.h>
#include <malloc.h>
#include <epoxy/gl.h>

namespace Platform
{
	namespace
	{
		constexpr int ourRequiredVersion = 45;

		void RequestCoreContext()
		{
			SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, ourRequiredVersion / 10);
			SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, ourRequiredVersion % 10);
			SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
			SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
			SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
		}

		// The software renderer allocates and frees buffers of hundreds of kilobytes with every draw
		// (transformed vertices, binned commands). Handed back to the system each time, they come
		// back as fresh pages, one fault per page, many thousands a frame; the allocator keeps them.
		void KeepFreedMemoryInTheProcess()
		{
			constexpr int ourKeptBytes = 256 << 20;
			constexpr int ourLargestHeapBlock = 32 << 20;
			mallopt(M_TRIM_THRESHOLD, ourKeptBytes);
			mallopt(M_MMAP_THRESHOLD, ourLargestHeapBlock);
		}
	}

	std::shared_ptr<GlContext> GlContext::Create(SDL_Window* aWindow, std::string& anError)
	{
		if (aWindow == nullptr)
		{
			anError = "there is no window to draw into";
			return nullptr;
		}
		SDL_Window* const previousWindow = SDL_GL_GetCurrentWindow();
		const SDL_GLContext previousContext = SDL_GL_GetCurrentContext();
		RequestCoreContext();
		KeepFreedMemoryInTheProcess();
		const SDL_GLContext context = SDL_GL_CreateContext(aWindow);
		if (context == nullptr)
		{
			anError = std::string("OpenGL 4.5 core is not available (") + SDL_GetError() + ")";
			SDL_GL_MakeCurrent(previousWindow, previousContext);
			return nullptr;
		}
		if (!epoxy_is_desktop_gl() || epoxy_gl_version() < ourRequiredVersion)
		{
			anError = std::string("OpenGL 4.5 core is not available (the renderer offers ") +
				reinterpret_cast<const char*>(glGetString(GL_VERSION)) + ")";
			SDL_GL_DeleteContext(context);
			SDL_GL_MakeCurrent(previousWindow, previousContext);
			return nullptr;
		}
		return std::make_shared<GlContext>(aWindow, context);
	}

	GlContext::GlContext(SDL_Window* aWindow, void* aContext)
		: myWindow(aWindow)
		, myContext(aContext)
		, myRenderThread(std::this_thread::get_id())
		, myWorkQueue(std::make_shared<GlWorkQueue>())
	{
	}

	GlContext::~GlContext()
	{
		// The context's GL objects go with it, so work still pending is dropped, not run.
		SDL_GL_DeleteContext(myContext);
	}

	bool GlContext::IsRenderThread() const
	{
		return std::this_thread::get_id() == myRenderThread;
	}

	void GlContext::Enter()
	{
		CU_ASSERT(IsRenderThread() && "Context, swap chain and read-back calls belong to the render thread");
		if (SDL_GL_GetCurrentContext() != myContext)
		{
			SDL_GL_MakeCurrent(myWindow, myContext);
		}
		myWorkQueue->RunPending();
	}
}

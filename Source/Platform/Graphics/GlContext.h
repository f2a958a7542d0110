#pragma once

#include "Platform/Graphics/GlWorkQueue.h"

#include <memory>
#include <string>
#include <thread>

struct SDL_Window;

namespace Platform
{
	// The OpenGL 4.5 core context of one device. The thread that creates it is the render thread,
	// the only one that ever makes it current.
	class GlContext
	{
	public:
		// Null, with the cause in anError, when the window cannot have an OpenGL 4.5 core context.
		static std::shared_ptr<GlContext> Create(SDL_Window* aWindow, std::string& anError);

		GlContext(SDL_Window* aWindow, void* aContext);
		~GlContext();
		GlContext(const GlContext&) = delete;
		GlContext& operator=(const GlContext&) = delete;

		bool IsRenderThread() const;
		// Makes the context current and runs the GL work posted so far. Render thread only.
		void Enter();

		SDL_Window* GetWindow() const { return myWindow; }
		const std::shared_ptr<GlWorkQueue>& GetWorkQueue() const { return myWorkQueue; }

	private:
		SDL_Window* myWindow;
		void* myContext;
		std::thread::id myRenderThread;
		std::shared_ptr<GlWorkQueue> myWorkQueue;
	};
}

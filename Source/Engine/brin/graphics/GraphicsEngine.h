#pragma once

#include <memory>

namespace Vesk
{
	class GraphicsStateStack;
	class LineDrawer;
	class ModelDrawer;
	class SpriteDrawer;

	// Owns the renderer's drawers and the graphics state stack.
	class GraphicsEngine
	{
	public:
		GraphicsEngine();
		~GraphicsEngine();
		GraphicsEngine(const GraphicsEngine&) = delete;
		GraphicsEngine& operator=(const GraphicsEngine&) = delete;

		bool Init();

		SpriteDrawer& GetSpriteDrawer() const;
		ModelDrawer& GetModelDrawer() const;
		LineDrawer& GetLineDrawer() const;
		GraphicsStateStack& GetGraphicsStateStack() const;

	private:
		std::unique_ptr<SpriteDrawer> mySpriteDrawer;
		std::unique_ptr<ModelDrawer> myModelDrawer;
		std::unique_ptr<LineDrawer> myLineDrawer;
		std::unique_ptr<GraphicsStateStack> myGraphicsStateStack;
		bool myIsInitialized = false;
	};
}

/*
 * Single owner of the drawers, effects and state stack that rendering code shares. Callers run
 * Init once, check its result, and then borrow the parts through getters whose references last as
 * long as this object.
 */
#pragma once

#include <memory>

namespace Vesk
{
	// Forward declarations are enough for pointers and references, and spare users of this header
	// the drawer and Direct3D headers.
	class CustomShapeDrawer;
	class FullscreenEffect;
	class FullscreenPixelateEffect;
	class GraphicsStateStack;
	class LineDrawer;
	class ModelDrawer;
	class SpriteDrawer;

	// Owns the renderer's drawers, the graphics state stack and the full-screen effects.
	class GraphicsEngine
	{
	public:
		GraphicsEngine();
		// Defined in the source file, because unique_ptr can delete only a complete type.
		~GraphicsEngine();
		GraphicsEngine(const GraphicsEngine&) = delete;
		GraphicsEngine& operator=(const GraphicsEngine&) = delete;

		// False when the sprite drawer, an effect or the state stack cannot be made.
		bool Init();

		SpriteDrawer& GetSpriteDrawer() const;
		ModelDrawer& GetModelDrawer() const;
		CustomShapeDrawer& GetCustomShapeDrawer() const;
		LineDrawer& GetLineDrawer() const;
		GraphicsStateStack& GetGraphicsStateStack() const;
		FullscreenEffect& GetCopyEffect() const;
		FullscreenEffect& GetTonemapEffect() const;
		FullscreenEffect& GetGaussianVerticalEffect() const;
		FullscreenEffect& GetGaussianHorizontalEffect() const;
		FullscreenPixelateEffect& GetPixelateEffect() const;

	private:
		static std::unique_ptr<FullscreenEffect> CreateEffect(const char* aPixelShaderPath);

		// Members are destroyed in reverse of this order, so the drawers outlive the state stack
		// and the effects.
		std::unique_ptr<SpriteDrawer> mySpriteDrawer;
		std::unique_ptr<ModelDrawer> myModelDrawer;
		std::unique_ptr<CustomShapeDrawer> myCustomShapeDrawer;
		std::unique_ptr<LineDrawer> myLineDrawer;
		std::unique_ptr<GraphicsStateStack> myGraphicsStateStack;
		std::unique_ptr<FullscreenEffect> myCopyEffect;
		std::unique_ptr<FullscreenEffect> myTonemapEffect;
		std::unique_ptr<FullscreenEffect> myGaussianVerticalEffect;
		std::unique_ptr<FullscreenEffect> myGaussianHorizontalEffect;
		std::unique_ptr<FullscreenPixelateEffect> myPixelateEffect;
		bool myIsInitialized = false;
	};
}

/*
 * Builds the renderer's parts in one fixed sequence and hands them out by reference. Init makes
 * the drawers first, then the full-screen effects, and last the state stack, whose own Init
 * already applies a fresh state to the device. It stops at the first failure it checks for,
 * leaving later members null. The getters dereference without a check, so they may be called only
 * for parts that Init has made.
 */
#include "Engine/brin/graphics/GraphicsEngine.h"

#include "Engine/brin/Engine.h"
#include "Engine/brin/drawers/CustomShapeDrawer.h"
#include "Engine/brin/drawers/LineDrawer.h"
#include "Engine/brin/drawers/ModelDrawer.h"
#include "Engine/brin/drawers/SpriteDrawer.h"
#include "Engine/brin/graphics/DX11.h"
#include "Engine/brin/graphics/FullscreenPixelateEffect.h"
#include "Engine/brin/graphics/GraphicsStateStack.h"

#include <iostream>

namespace Vesk
{
	GraphicsEngine::GraphicsEngine() = default;

	// Releases the effects first, then the state stack, then the drawers in reverse order of
	// creation. This equals the reverse of the declaration order in the header, so keep the two in
	// step when adding a member.
	GraphicsEngine::~GraphicsEngine()
	{
		myPixelateEffect.reset();
		myGaussianHorizontalEffect.reset();
		myGaussianVerticalEffect.reset();
		myTonemapEffect.reset();
		myCopyEffect.reset();
		myGraphicsStateStack.reset();
		myLineDrawer.reset();
		myCustomShapeDrawer.reset();
		myModelDrawer.reset();
		mySpriteDrawer.reset();
	}

	bool GraphicsEngine::Init()
	{
		DX11::BackBuffer->SetAsActiveTarget(nullptr);
		// Without its shaders every sprite and text would fail mid-run, so the start fails instead.
		mySpriteDrawer = std::make_unique<SpriteDrawer>();
		if (!mySpriteDrawer->Init())
		{
			std::cerr << "The sprite drawer cannot start: its shaders or buffers could not be made.\n";
			return false;
		}
		myModelDrawer = std::make_unique<ModelDrawer>();
		myModelDrawer->Init();
		// This drawer and the line drawer receive the engine instance, so the engine must exist
		// before Init runs.
		myCustomShapeDrawer = std::make_unique<CustomShapeDrawer>(Engine::GetInstance());
		myCustomShapeDrawer->Init();
		myLineDrawer = std::make_unique<LineDrawer>(Engine::GetInstance());
		myLineDrawer->Init();

		myCopyEffect = CreateEffect("Shaders/PostprocessCopyPS.cso");
		// Each effect is made only if the one before it was, so a failure anywhere leaves the last
		// pointer null and the single check below covers all four. If the tonemap shader fails,
		// for example, both Gaussian pointers stay null.
		myTonemapEffect = myCopyEffect ? CreateEffect("Shaders/PostprocessTonemapPS.cso") : nullptr;
		myGaussianVerticalEffect = myTonemapEffect ? CreateEffect("Shaders/PostprocessGaussianV_PS.cso") : nullptr;
		myGaussianHorizontalEffect = myGaussianVerticalEffect ? CreateEffect("Shaders/PostprocessGaussianH_PS.cso") : nullptr;
		if (!myGaussianHorizontalEffect)
		{
			return false;
		}
		// Made here and not through CreateEffect, which builds only the plain effect type; this
		// one also needs its own texture and constant buffer.
		myPixelateEffect = std::make_unique<FullscreenPixelateEffect>();
		if (!myPixelateEffect->Init("Shaders/PostprocessPixelate_PS.cso"))
		{
			std::cerr << "The pixelate effect cannot start: its shaders, buffer or texture could not be made.\n";
			return false;
		}

		myGraphicsStateStack = std::make_unique<GraphicsStateStack>();
		if (!myGraphicsStateStack->Init())
		{
			return false;
		}
		myIsInitialized = true;
		return true;
	}

	// Returns either a fully loaded effect or null; one whose shaders failed is destroyed here and
	// never reaches a member.
	std::unique_ptr<FullscreenEffect> GraphicsEngine::CreateEffect(const char* aPixelShaderPath)
	{
		auto effect = std::make_unique<FullscreenEffect>();
		if (!effect->Init(aPixelShaderPath))
		{
			return nullptr;
		}
		return effect;
	}

	SpriteDrawer& GraphicsEngine::GetSpriteDrawer() const
	{
		return *mySpriteDrawer;
	}

	ModelDrawer& GraphicsEngine::GetModelDrawer() const
	{
		return *myModelDrawer;
	}

	CustomShapeDrawer& GraphicsEngine::GetCustomShapeDrawer() const
	{
		return *myCustomShapeDrawer;
	}

	LineDrawer& GraphicsEngine::GetLineDrawer() const
	{
		return *myLineDrawer;
	}

	GraphicsStateStack& GraphicsEngine::GetGraphicsStateStack() const
	{
		return *myGraphicsStateStack;
	}

	FullscreenEffect& GraphicsEngine::GetCopyEffect() const
	{
		return *myCopyEffect;
	}

	FullscreenEffect& GraphicsEngine::GetTonemapEffect() const
	{
		return *myTonemapEffect;
	}

	FullscreenEffect& GraphicsEngine::GetGaussianVerticalEffect() const
	{
		return *myGaussianVerticalEffect;
	}

	FullscreenEffect& GraphicsEngine::GetGaussianHorizontalEffect() const
	{
		return *myGaussianHorizontalEffect;
	}

	FullscreenPixelateEffect& GraphicsEngine::GetPixelateEffect() const
	{
		return *myPixelateEffect;
	}
}

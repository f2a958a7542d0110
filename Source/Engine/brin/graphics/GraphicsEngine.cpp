#include "Engine/brin/graphics/GraphicsEngine.h"

#include "Engine/brin/drawers/LineDrawer.h"
#include "Engine/brin/drawers/ModelDrawer.h"
#include "Engine/brin/drawers/SpriteDrawer.h"
#include "Engine/brin/graphics/DX11.h"
#include "Engine/brin/graphics/GraphicsStateStack.h"

#include <iostream>

namespace Vesk
{
	GraphicsEngine::GraphicsEngine() = default;

	GraphicsEngine::~GraphicsEngine() = default;

	bool GraphicsEngine::Init()
	{
		DX11::BackBuffer->SetAsActiveTarget(nullptr);
		// Without its shaders every sprite and text would fail mid-run, so the start fails instead.
		mySpriteDrawer = std::make_unique<SpriteDrawer>();
		if (!mySpriteDrawer->Init())
		{
			std::cerr << "The sprite drawer cannot start: its buffers or the shaders \"shaders/instanced_sprite_shader_VS.cso\" "
						 "and \"shaders/sprite_shader_PS.cso\" could not be made.\n";
			return false;
		}
		myModelDrawer = std::make_unique<ModelDrawer>();
		myModelDrawer->Init();
		myLineDrawer = std::make_unique<LineDrawer>();
		myLineDrawer->Init();
		myGraphicsStateStack = std::make_unique<GraphicsStateStack>();
		if (!myGraphicsStateStack->Init())
		{
			return false;
		}
		myIsInitialized = true;
		return true;
	}

	SpriteDrawer& GraphicsEngine::GetSpriteDrawer() const
	{
		return *mySpriteDrawer;
	}

	ModelDrawer& GraphicsEngine::GetModelDrawer() const
	{
		return *myModelDrawer;
	}

	LineDrawer& GraphicsEngine::GetLineDrawer() const
	{
		return *myLineDrawer;
	}

	GraphicsStateStack& GraphicsEngine::GetGraphicsStateStack() const
	{
		return *myGraphicsStateStack;
	}
}

#include "Engine/brin/graphics/ShadowPass.h"

#include "Engine/brin/graphics/GraphicsStateStack.h"

ShadowPass* ShadowPass::ourInstance = nullptr;

ShadowPass::~ShadowPass()
{
	if (ourInstance == this)
	{
		ourInstance = nullptr;
	}
}

void ShadowPass::Init()
{
	ourInstance = this;
}

void ShadowPass::Render(const ModelPass& aModelPass)
{
	myCamera.SetPosition(myLightPosition);
	myCamera.SetRotation(myLightRotation);
	// The light pass draws with a state stack of its own, which it neither initialises nor reads.
	Vesk::GraphicsStateStack lightState;
	if (aModelPass)
	{
		aModelPass(lightState);
	}
}

void ShadowPass::SetLightPosition(const CommonUtilities::Vector3f& aPosition)
{
	myLightPosition = aPosition;
}

void ShadowPass::SetLightRotation(const CommonUtilities::Vector3f& aRotation)
{
	myLightRotation = aRotation;
}

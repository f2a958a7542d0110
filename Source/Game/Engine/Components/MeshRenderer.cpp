/*
 * Holds a skinned and a static instance of the same model and queues at most one of them per
 * Render call. SetModel fills both from the factory, and the setters for textures and colour reach
 * whichever of them holds a model. Scale is kept here and joined with the object's pose only when
 * rendering.
 */
#include "Game/Engine/Components/MeshRenderer.h"

#include "Engine/brin/loaders/ModelFactory.h"
#include "Engine/brin/settings/AssetPaths.h"
#include "Game/Engine/Components/Camera.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/Double Buffered Rendering/RenderBuffer.h"

void MeshRenderer::Awake()
{
	// Waking resets the scale, so SetScale has to come after it to last.
	myScale = { 1.0f, 1.0f, 1.0f };
	myIsOnTop = false;
}

void MeshRenderer::Render()
{
	if (Camera::GetMainCamera().Expired())
	{
		return;
	}
	Ptr<Transform>& transform = GetTransform();
	const Vesk::Transform placement(transform->GetWorldPosition(), transform->GetWorldRotation(), myScale);
	// The skinned instance goes first and the static one is only the fallback, so a model present
	// in both is not drawn twice.
	if (myAnimatedModel.GetModel() != nullptr)
	{
		myAnimatedModel.SetTransform(placement);
		RenderBuffer::AddAnimatedModel(myAnimatedModel);
	}
	else if (myModel.GetModel() != nullptr)
	{
		myModel.SetTransform(placement);
		RenderBuffer::AddModel(myModel);
	}
}

void MeshRenderer::SetModel(const std::string& aPath, const bool& /*aCastShadows*/, const std::string& aShaderName,
	const std::wstring& anAlbedo, const std::wstring& aNormal, const std::wstring& aMaterial)
{
	if (aPath.empty())
	{
		return;
	}
	Vesk::ModelFactory& factory = Vesk::ModelFactory::GetInstance();
	const std::wstring path = Vesk::NarrowToWide(aPath);
	// Both are replaced together, so neither keeps the model of an earlier call.
	myAnimatedModel = factory.GetAnimatedModelInstance(path, aShaderName, anAlbedo, aNormal, aMaterial);
	myModel = factory.GetModelInstance(path, aShaderName, anAlbedo, aNormal, aMaterial);
	// The instance is new and knows nothing of an earlier SetFlagsOn, so the flag is carried over.
	myModel.drawOnTop = myIsOnTop;
}

void MeshRenderer::SetTextures(const std::string& anAlbedo, const std::string& aNormal, const std::string& aMaterial)
{
	const std::wstring albedo = Vesk::NarrowToWide(anAlbedo);
	const std::wstring normal = Vesk::NarrowToWide(aNormal);
	const std::wstring material = Vesk::NarrowToWide(aMaterial);
	// Either instance may be empty, and the call needs the model itself, so each is tested on its
	// own.
	if (const std::shared_ptr<Vesk::Model> model = myModel.GetModel())
	{
		myModel.SetTextures(*model, albedo, normal, material);
	}
	if (const std::shared_ptr<Vesk::Model> model = myAnimatedModel.GetModel())
	{
		myAnimatedModel.SetTextures(*model, albedo, normal, material);
	}
}

void MeshRenderer::SetColor(const CommonUtilities::Color& aColor)
{
	if (myModel.GetModel() != nullptr)
	{
		myModel.SetColor(aColor);
	}
	if (myAnimatedModel.GetModel() != nullptr)
	{
		myAnimatedModel.SetColor(aColor);
	}
}

void MeshRenderer::SetScale(const CommonUtilities::Vector3f& aScale)
{
	myScale = aScale;
}

const CommonUtilities::Vector3f& MeshRenderer::GetScale() const
{
	return myScale;
}

void MeshRenderer::SetModelName(const std::string& aName)
{
	myModel.SetShaderName(aName);
}

void MeshRenderer::SetFlagsOn()
{
	// Remembered here as well as set on the instance, because SetModel replaces the instance.
	myIsOnTop = true;
	myModel.drawOnTop = true;
}

Vesk::AnimatedModelInstance& MeshRenderer::GetAnimatedModelInstance()
{
	return myAnimatedModel;
}

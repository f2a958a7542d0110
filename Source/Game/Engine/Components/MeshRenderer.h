#pragma once

#include "CommonUtilities/Math/Color.h"
#include "CommonUtilities/Math/Vector3.h"
#include "Engine/brin/models/AnimatedModelInstance.h"
#include "Engine/brin/models/ModelInstance.h"
#include "Game/Engine/GO System/Component.h"

#include <string>

// Puts a model on screen: every frame it hands the render buffer its skinned instance when the
// model has joints, else its static one, placed at the object's world pose. The object's scale
// lives here, as the Transform has none.
class MeshRenderer : public Component
{
public:
	void Awake() override;
	void Render() override;

	// An empty path leaves the renderer as it was. Which models cast shadows the model pass decides
	// from the on-top flag alone, so aCastShadows is taken for the callers' sake only.
	void SetModel(const std::string& aPath, const bool& aCastShadows, const std::string& aShaderName,
		const std::wstring& anAlbedo, const std::wstring& aNormal, const std::wstring& aMaterial);
	void SetTextures(const std::string& anAlbedo, const std::string& aNormal, const std::string& aMaterial);
	// Only instances that hold a model take the colour.
	void SetColor(const CommonUtilities::Color& aColor);
	void SetScale(const CommonUtilities::Vector3f& aScale);
	const CommonUtilities::Vector3f& GetScale() const;
	// The shader the model pass draws the static instance with.
	void SetModelName(const std::string& aName);
	// Draws the static instance after every other model, over them.
	void SetFlagsOn();
	// The skinned instance, which an Animator poses; it holds no model for a model without joints.
	Vesk::AnimatedModelInstance& GetAnimatedModelInstance();

private:
	Vesk::AnimatedModelInstance myAnimatedModel;
	Vesk::ModelInstance myModel;
	CommonUtilities::Vector3f myScale;
	bool myIsOnTop = false;
};

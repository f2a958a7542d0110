#pragma once

#include "CommonUtilities/Math/Color.h"
#include "CommonUtilities/Math/Vector3.h"
#include "Engine/brin/graphics/ShadowPass.h"

// The scene's directional light as the logic thread sets it: the light object's pose and the level's
// colour. The shadow pass on the render thread never reads it while a logic frame runs: the render
// loop hands it over between the two barrier meetings, so what one logic frame set is drawn
// together in the next render frame.
class SceneLight
{
public:
	SceneLight();
	~SceneLight();
	SceneLight(const SceneLight&) = delete;
	SceneLight& operator=(const SceneLight&) = delete;

	// Logic thread.
	static void SetPose(const CommonUtilities::Vector3f& aPosition, const CommonUtilities::Vector3f& aRotation);
	static void SetColor(const CommonUtilities::Color& aColor);

	// Render thread, between the two barrier meetings.
	void HandOver(ShadowPass& aShadowPass) const;

private:
	static SceneLight& GetInstance();

	static SceneLight* ourInstance;

	ShadowLight myLight;
};

#pragma once

#include "CommonUtilities/Math/ColorGradient.h"
#include "CommonUtilities/Math/InterpolatedProperty.h"
#include "CommonUtilities/Math/Vector2.h"
#include "CommonUtilities/Math/Vector3.h"

#include <string>
#include <utility>

enum class SimulationSpace : int
{
	World = 0,
	Local = 1
};

enum class EmissionShape : int
{
	Point = 0,
	Box = 1,
	Sphere = 2
};

// What a particle document says about an emitter and its particles, read in one piece so that a
// document that fails its check changes nothing.
struct ParticleSettings
{
	using Bounds = std::pair<CommonUtilities::Vector3f, CommonUtilities::Vector3f>;

	// Throws JsonParser::DocumentError when "Json/Particle Systems/<name>" is missing, malformed or
	// breaks the particle schema; the message names the file, the value and what was expected.
	static ParticleSettings Read(const std::string& aName);

	float myRateAtStart = 0.0f;
	float myRateOverTime = 0.0f;
	float myRateOverDistance = 0.0f;
	float myRatePerFrame = 0.0f;
	float myGravityScale = 0.0f;
	float myTimeScale = 1.0f;
	float myInheritedVelocityScale = 0.0f;
	float myStep = 0.0f;
	bool myContinualInitialization = false;
	bool myOneShot = false;
	CommonUtilities::ColorGradient myStartColor;
	CommonUtilities::InterpolatedProperty<CommonUtilities::Vector2f> myStartSize{ { 50.0f, 50.0f }, { 50.0f, 50.0f } };
	CommonUtilities::InterpolatedProperty<float> myLifetime{ 1.0f, 1.0f };
	CommonUtilities::InterpolatedProperty<float> myStartRotation;
	CommonUtilities::InterpolatedProperty<float> myStartAngularVelocity;
	Bounds myStartVelocityOuterBounds;
	Bounds myStartVelocityInnerBounds;
	CommonUtilities::InterpolatedProperty<CommonUtilities::ColorGradient, CommonUtilities::Color> myColorOverLifetime{
		{}, {}, &BlendGradients };
	CommonUtilities::InterpolatedProperty<float> mySizeOverLifetime{ 1.0f, 1.0f };
	CommonUtilities::InterpolatedProperty<float> myAngularVelocityOverLifetime{ 1.0f, 1.0f };
	CommonUtilities::InterpolatedProperty<CommonUtilities::Vector3f> myVelocityOverLifetime{ { 1.0f, 1.0f, 1.0f },
		{ 1.0f, 1.0f, 1.0f } };
	SimulationSpace mySimulationSpace = SimulationSpace::World;
	EmissionShape myEmissionShape = EmissionShape::Point;
	Bounds myBox{ { -50.0f, -50.0f, -50.0f }, { 50.0f, 50.0f, 50.0f } };
	CommonUtilities::Vector3f mySphereOffset;
	float mySphereRadius = 10.0f;
	std::string myTexture;
	// Texture coordinates of the sprite-sheet cells, rows counted from the bottom.
	CommonUtilities::Vector2f mySourceMin;
	CommonUtilities::Vector2f mySourceMax{ 1.0f, 1.0f };
	bool myDisposeAfterRead = false;

	// The start gradient turns into the end gradient over the particle's life.
	static CommonUtilities::Color BlendGradients(const CommonUtilities::ColorGradient& aStart,
		const CommonUtilities::ColorGradient& anEnd, const float& aT);
};

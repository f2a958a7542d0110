/*
 * Reads a named particle system document into a ParticleSettings value. Read checks the whole
 * document against its schema first, which is what lets the helpers index keys and array elements
 * without tests of their own. The helpers convert vectors, gradients, ranges and shapes, partly
 * into forms that differ from the file, such as corners in place of a size. The parsed document
 * belongs to JsonParser and is unloaded after a failed check or when the file asks for it.
 */
#include "Game/Engine/Components/ParticleSettings.h"

#include "Game/Engine/Other/DocumentSchema.h"
#include "Game/Engine/Other/JsonParser.h"

using CommonUtilities::Color;
using CommonUtilities::ColorGradient;
using CommonUtilities::Vector2f;
using CommonUtilities::Vector3f;

namespace
{
	// The schema has checked every key and type before these run.
	float Number(const rapidjson::Value& aValue)
	{
		return aValue.GetFloat();
	}

	Vector2f ToVector2(const rapidjson::Value& aValue)
	{
		return Vector2f(aValue[0].GetFloat(), aValue[1].GetFloat());
	}

	Vector3f ToVector3(const rapidjson::Value& aValue)
	{
		return Vector3f(aValue[0].GetFloat(), aValue[1].GetFloat(), aValue[2].GetFloat());
	}

	ColorGradient ToGradient(const rapidjson::Value& aValue)
	{
		static const std::pair<const char*, CommonUtilities::BlendMode> modes[] = {
			{ "Step", CommonUtilities::BlendMode::Step },
			{ "Linear", CommonUtilities::BlendMode::Linear },
			{ "Smooth", CommonUtilities::BlendMode::Smooth } };
		ColorGradient gradient;
		for (const auto& [name, mode] : modes)
		{
			// This compares the text, not the pointers. A name outside the table would leave the
			// gradient's own default mode.
			if (aValue["blendMode"] == name)
			{
				gradient.SetBlendMode(mode);
			}
		}
		for (const rapidjson::Value& node : aValue["colorNodes"].GetArray())
		{
			const rapidjson::Value& color = node["color"];
			gradient.AddNode(node["position"].GetFloat(),
				Color(color[0].GetFloat(), color[1].GetFloat(), color[2].GetFloat(), color[3].GetFloat()));
		}
		return gradient;
	}

	// The reader is passed in, so one template serves plain numbers and vectors alike; it must
	// return something the property's two ends accept.
	template <typename T, typename TRead>
	void ReadRange(CommonUtilities::InterpolatedProperty<T>& aProperty, const rapidjson::Value& aValue, TRead aRead)
	{
		aProperty.myStart = aRead(aValue["start"]);
		aProperty.myEnd = aRead(aValue["end"]);
	}

	ParticleSettings::Bounds ToBounds(const rapidjson::Value& aValue)
	{
		return { ToVector3(aValue["min"]), ToVector3(aValue["max"]) };
	}

	void ReadShape(ParticleSettings& aSettings, const rapidjson::Value& aDocument)
	{
		// The shape decides which other keys are read: a point needs none, a box its size and
		// offset, a sphere its radius and offset.
		const std::string shape = aDocument["emissionShape"].GetString();
		if (shape == "Point")
		{
			aSettings.myEmissionShape = EmissionShape::Point;
		}
		else if (shape == "Box")
		{
			aSettings.myEmissionShape = EmissionShape::Box;
			// The file gives a full size and a centre, the settings hold two corners: size 4 and
			// offset 1 on an axis become -1 and 3.
			const Vector3f halfSize = ToVector3(aDocument["boxSize"]) * 0.5f;
			const Vector3f offset = ToVector3(aDocument["offset"]);
			aSettings.myBox = { offset - halfSize, offset + halfSize };
		}
		else
		{
			// Reached by every name other than the two above.
			aSettings.myEmissionShape = EmissionShape::Sphere;
			aSettings.mySphereRadius = Number(aDocument["sphereRadius"]);
			aSettings.mySphereOffset = ToVector3(aDocument["offset"]);
		}
	}

	void ReadSprite(ParticleSettings& aSettings, const rapidjson::Value& aDocument)
	{
		aSettings.myTexture = aDocument["texture"].GetString();
		const Vector2f grid = ToVector2(aDocument["spriteSheetGrid"]);
		const rapidjson::Value& source = aDocument["source"];
		const Vector2f min = ToVector2(source["min"]);
		const Vector2f max = ToVector2(source["max"]);
		// The file counts in sheet cells and the settings in fractions of the texture. In a 4 by 2
		// grid, the cell from (1, 0) to (2, 1) becomes (0.25, 0) to (0.5, 0.5). Neither grid
		// number may be 0.
		aSettings.mySourceMin = Vector2f(min.x / grid.x, min.y / grid.y);
		aSettings.mySourceMax = Vector2f(max.x / grid.x, max.y / grid.y);
	}
}

ParticleSettings ParticleSettings::Read(const std::string& aName)
{
	// Built at the first call and shared by all later ones.
	static const DocumentSchema schema("ParticleSystem");
	const std::string documentName = "Json/Particle Systems/" + aName;
	// A reference into the parser's store, not a copy, so it must not be used after Unload.
	const rapidjson::Document& document = JsonParser::GetDocument(documentName);
	try
	{
		// This has to precede every read below: rapidjson does not report a missing key or a wrong
		// type as an error the caller could handle, it asserts.
		schema.Check(document, documentName + ".json");
	}
	catch (const JsonParser::DocumentError&)
	{
		// A mended file is read anew at the next load.
		JsonParser::Unload(documentName);
		// Passes the same error on to the caller, who gets no settings.
		throw;
	}

	ParticleSettings settings;
	settings.myRateAtStart = Number(document["rateAtStart"]);
	settings.myRateOverTime = Number(document["rateOverTime"]);
	settings.myRateOverDistance = Number(document["rateOverDistance"]);
	settings.myRatePerFrame = Number(document["ratePerFrame"]);
	settings.myGravityScale = Number(document["gravityScale"]);
	settings.myTimeScale = Number(document["timeScale"]);
	settings.myInheritedVelocityScale = Number(document["inheritedVelocityScale"]);
	settings.myStep = Number(document["step"]);
	settings.myContinualInitialization = document["continualInitialization"].GetBool();
	settings.myOneShot = document["oneShot"].GetBool();
	settings.myStartColor = ToGradient(document["startColor"]);
	ReadRange(settings.myStartSize, document["startSize"], ToVector2);
	ReadRange(settings.myLifetime, document["lifeTime"], Number);
	ReadRange(settings.myStartRotation, document["startRotation"], Number);
	ReadRange(settings.myStartAngularVelocity, document["startAngularVelocity"], Number);
	settings.myStartVelocityOuterBounds = ToBounds(document["startVelocityOuterBounds"]);
	settings.myStartVelocityInnerBounds = ToBounds(document["startVelocityInnerBounds"]);
	// Each end is a whole gradient, the form BlendGradients takes, not a single colour.
	settings.myColorOverLifetime.myStart = ToGradient(document["colorOverLifeTime"]["start"]);
	settings.myColorOverLifetime.myEnd = ToGradient(document["colorOverLifeTime"]["end"]);
	ReadRange(settings.mySizeOverLifetime, document["sizeOverLifeTime"], Number);
	ReadRange(settings.myAngularVelocityOverLifetime, document["angularVelocityOverLifeTime"], Number);
	ReadRange(settings.myVelocityOverLifetime, document["velocityOverLifeTime"], ToVector3);
	// Any name but World gives Local.
	settings.mySimulationSpace =
		document["simulationSpace"] == "World" ? SimulationSpace::World : SimulationSpace::Local;
	ReadShape(settings, document);
	ReadSprite(settings, document);
	// The last value taken from the document, stored before the unloading below, which then tests
	// the copy.
	settings.myDisposeAfterRead = document["disposeAfterRead"].GetBool();
	if (settings.myDisposeAfterRead)
	{
		JsonParser::Unload(documentName);
	}
	return settings;
}

Color ParticleSettings::BlendGradients(const ColorGradient& aStart, const ColorGradient& anEnd, const float& aT)
{
	// The same time is used twice, to look up each gradient and to weigh the two results. At 0
	// only the start gradient counts and at 1 only the end one; at 0.5, red from the first and
	// blue from the second mix to half red and half blue.
	return CommonUtilities::Lerp(aStart.Evaluate(aT), anEnd.Evaluate(aT), aT);
}

#pragma once

class FbxScene;

// Which parts of a scene a unit conversion reaches. Scenes hold no limits, lights or cameras,
// and nodes and clusters are always converted, so only the shape of the request matters.
struct FbxSystemUnitConversionOptions
{
	bool mConvertRrsNodes = true;
	bool mConvertLimits = true;
	bool mConvertClusters = true;
	bool mConvertLightIntensity = true;
	bool mConvertPhotometricLProperties = true;
	bool mConvertCameraClipPlanes = true;
};

// A length unit as centimetres per unit.
class FbxSystemUnit
{
public:
	using ConversionOptions = FbxSystemUnitConversionOptions;

	static const FbxSystemUnit cm;
	static const FbxSystemUnit m;

	explicit FbxSystemUnit(double aCentimetresPerUnit = 1.0) : myScaleFactor(aCentimetresPerUnit) {}

	double GetScaleFactor() const { return myScaleFactor; }
	// Rescales every length of the scene (positions, translations, skin matrices, distances) into
	// this unit and makes it the scene's unit.
	void ConvertScene(FbxScene* aScene, const ConversionOptions& anOptions = ConversionOptions()) const;

	bool operator==(const FbxSystemUnit& aUnit) const;
	bool operator!=(const FbxSystemUnit& aUnit) const { return !(*this == aUnit); }

private:
	double myScaleFactor;
};

/*
 * Holds the unit, axis system and time mode as plain stored values. Setting one replaces that
 * value alone: nothing is converted here, and the three do not affect each other.
 */
#pragma once

#include "Platform/Fbx/FbxAxisSystem.h"
#include "Platform/Fbx/FbxSystemUnit.h"
#include "Platform/Fbx/FbxTime.h"

class FbxGlobalSettings
{
public:
	const FbxSystemUnit& GetSystemUnit() const { return mySystemUnit; }
	void SetSystemUnit(const FbxSystemUnit& aUnit) { mySystemUnit = aUnit; }
	const FbxAxisSystem& GetAxisSystem() const { return myAxisSystem; }
	void SetAxisSystem(const FbxAxisSystem& aSystem) { myAxisSystem = aSystem; }
	FbxTime::EMode GetTimeMode() const { return myTimeMode; }
	void SetTimeMode(FbxTime::EMode aMode) { myTimeMode = aMode; }

private:
	FbxSystemUnit mySystemUnit;
	FbxAxisSystem myAxisSystem;
	FbxTime::EMode myTimeMode = FbxTime::eFrames30;
};

/*
 * Tags each attribute with a type set at construction, so that a node can pick the matching
 * derived class by comparing one value.
 */
#pragma once

#include "Platform/Fbx/FbxObject.h"

// What a node is: its attribute type decides how the node is read.
class FbxNodeAttribute : public FbxObject
{
public:
	enum EType
	{
		eUnknown = 0,
		eNull = 1,
		eMarker = 2,
		eSkeleton = 3,
		eMesh = 4,
		eNurbs = 5,
		ePatch = 6,
		eCamera = 7,
		eCameraStereo = 8,
		eCameraSwitcher = 9,
		eLight = 10,
		eOpticalReference = 11,
		eOpticalMarker = 12,
		eNurbsCurve = 13,
		eTrimNurbsSurface = 14,
		eBoundary = 15,
		eNurbsSurface = 16,
		eShape = 17,
		eLODGroup = 18,
		eSubDiv = 19,
		eCachedEffect = 20,
		eLine = 21
	};

	static const FbxClassId ClassId;
	const FbxClassId& GetClassId() const override { return ClassId; }

	// FbxNode casts on this tag alone, so a derived class must pass the value that belongs to it.
	explicit FbxNodeAttribute(EType aType) : myType(aType) {}
	EType GetAttributeType() const { return myType; }

private:
	EType myType;
};

#pragma once

// The FBX scene model as importers use it: manager, importer, scene, nodes and their attributes,
// meshes with layer elements, skins, materials and textures, animation, unit and axis conversion.
#include "Platform/Fbx/FbxAMatrix.h"
#include "Platform/Fbx/FbxAnimCurve.h"
#include "Platform/Fbx/FbxAxisSystem.h"
#include "Platform/Fbx/FbxGeometryConverter.h"
#include "Platform/Fbx/FbxGlobalSettings.h"
#include "Platform/Fbx/FbxIOSettings.h"
#include "Platform/Fbx/FbxImporter.h"
#include "Platform/Fbx/FbxLODGroup.h"
#include "Platform/Fbx/FbxLayerElement.h"
#include "Platform/Fbx/FbxManager.h"
#include "Platform/Fbx/FbxMesh.h"
#include "Platform/Fbx/FbxNode.h"
#include "Platform/Fbx/FbxNodeAttribute.h"
#include "Platform/Fbx/FbxScene.h"
#include "Platform/Fbx/FbxSkin.h"
#include "Platform/Fbx/FbxStatus.h"
#include "Platform/Fbx/FbxSurfaceMaterial.h"
#include "Platform/Fbx/FbxSystemUnit.h"
#include "Platform/Fbx/FbxTime.h"

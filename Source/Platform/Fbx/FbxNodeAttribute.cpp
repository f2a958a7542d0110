/*
 * Links attributes to FbxObject in the class chain that FbxClassId::Is walks.
 */
#include "Platform/Fbx/FbxNodeAttribute.h"

const FbxClassId FbxNodeAttribute::ClassId{ "FbxNodeAttribute", &FbxObject::ClassId };

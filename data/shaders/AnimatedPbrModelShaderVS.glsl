#version 450 core

// A skinned mesh with its surface frame for normal mapping, posed, placed, seen through the camera and placed in the light's depth map.

#define SKINNED
#define SHADOWED
#define SURFACE_FRAME
#include "Include/ModelVertex.glsl"

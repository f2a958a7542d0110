#version 450 core

// A static mesh with its surface frame for normal mapping, placed, seen through the camera and placed in the light's depth map.

#define SHADOWED
#define SURFACE_FRAME
#include "Include/ModelVertex.glsl"

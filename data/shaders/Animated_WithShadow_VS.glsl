#version 450 core

// A skinned mesh posed, placed and seen through the camera, with its place in the light's depth map.

#define SKINNED
#define SHADOWED
#include "Include/ModelVertex.glsl"

#version 450 core

// A static mesh placed and seen through the camera, with its place in the light's depth map.

#define SHADOWED
#include "Include/ModelVertex.glsl"

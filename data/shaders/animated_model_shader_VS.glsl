#version 450 core

// A skinned mesh posed by its joint matrices, placed and seen through the camera; it takes no shadow.

#define SKINNED
#include "Include/ModelVertex.glsl"

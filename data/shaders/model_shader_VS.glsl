#version 450 core

// A static mesh placed by its object matrix and seen through the camera; it takes no shadow.

#include "Include/ModelVertex.glsl"

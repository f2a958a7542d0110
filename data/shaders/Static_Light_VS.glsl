#version 450 core

// A static mesh as the directional light sees it, for its depth map.

#include "Include/ObjectBuffer.glsl"

#include "Include/ShadowLightBuffer.glsl"

in vec4 POSITION0;

out gl_PerVertex
{
	vec4 gl_Position;
};

void main()
{
	gl_Position = WorldToLight(POSITION0 * objectToWorld) * lightProjection;
}

#version 450 core

// A skinned mesh, posed, as the directional light sees it, for its depth map.

#include "Include/ObjectBuffer.glsl"

#include "Include/Skinning.glsl"

#include "Include/ShadowLightBuffer.glsl"

in vec4 POSITION0;

out gl_PerVertex
{
	vec4 gl_Position;
};

void main()
{
	gl_Position = WorldToLight(POSITION0 * SkinMatrix() * objectToWorld) * lightProjection;
}

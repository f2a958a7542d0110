#version 450 core

// A mesh in its albedo, vertex and instance colours, lit, and shadowed where the vertex shader placed it in the light's depth map.

#include "Include/ModelPixelInputs.glsl"
#include "Include/ModelLighting.glsl"

void main()
{
	const vec4 base = BaseColor();
	pixelColor = vec4(base.rgb * Lighting(normalize(worldNormal)), base.a);
}

#version 450 core

// A textured, lit and shadowed mesh that fades into the dark of the clear colour with distance from the camera.

#include "Include/ModelPixelInputs.glsl"
#include "Include/ModelLighting.glsl"

#include "Include/CameraBuffer.glsl"

// The clear colour in linear light, and where the fog begins and where it is thickest.
const vec3 FogColor = vec3(0.0023);
const float FogStart = 1500.0;
const float FogEnd = 6000.0;
const float FogMaximum = 0.85;

void main()
{
	const vec4 base = BaseColor();
	const vec3 lit = base.rgb * Lighting(normalize(worldNormal));
	const float fog = clamp((distance(worldPosition, cameraPosition) - FogStart) / (FogEnd - FogStart), 0.0, 1.0) * FogMaximum;
	pixelColor = vec4(mix(lit, FogColor, fog), base.a);
}

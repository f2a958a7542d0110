#version 450 core

// A mesh with albedo (t1), tangent-space normal map (t2) and material map (t3: ambient occlusion,
// roughness, metalness), lit and shadowed.

#include "Include/ModelPixelInputs.glsl"
#include "Include/ModelLighting.glsl"

uniform sampler2D t2_s0;
uniform sampler2D t3_s0;

layout(location = 5) in vec3 worldTangent;
layout(location = 6) in vec3 worldBinormal;

// The normal map's direction in the world, from its texels stored as 0..1.
vec3 MappedNormal()
{
	const vec3 texel = texture(t2_s0, textureCoordinate).xyz * 2.0 - 1.0;
	return normalize(mat3(normalize(worldTangent), normalize(worldBinormal), normalize(worldNormal)) * texel);
}

void main()
{
	const vec4 base = BaseColor();
	const vec3 material = texture(t3_s0, textureCoordinate).rgb;
	const vec3 diffuse = base.rgb * (1.0 - material.b);
	pixelColor = vec4(diffuse * Lighting(MappedNormal()) * mix(1.0, material.r, 0.5), base.a);
}

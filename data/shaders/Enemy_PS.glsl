#version 450 core

// An enemy: textured, lit and shadowed, and redder the more hits it has taken (pixel b7: hit count, frame of the last hit).

#include "Include/ModelPixelInputs.glsl"
#include "Include/ModelLighting.glsl"

layout(std140, binding = 7) uniform ModelConstants
{
	layout(offset = 0) ivec2 shaderParams;
};

// Each hit reddens the enemy further, up to a limit, so that wear shows at a glance.
vec3 Wounded(vec3 aColor)
{
	const float wear = min(float(max(shaderParams.x, 0)) * 0.15, 0.6);
	return mix(aColor, aColor * vec3(1.0, 0.3, 0.3), wear);
}

void main()
{
	const vec4 base = BaseColor();
	pixelColor = vec4(Wounded(base.rgb * Lighting(normalize(worldNormal))), base.a);
}

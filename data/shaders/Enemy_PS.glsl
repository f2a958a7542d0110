#version 450 core

// An enemy: textured, lit and shadowed, and redder the more of its health it has lost (pixel b7: the damage taken as a
// share of its maximum health, which grows past 1, and its maximum health in hundreds).

#include "Include/ModelPixelInputs.glsl"
#include "Include/ModelLighting.glsl"

layout(std140, binding = 7) uniform ModelConstants
{
	layout(offset = 0) float damageTaken;
	layout(offset = 4) int maxHealthHundreds;
};

// The enemy reddens as it loses health, up to a limit, so that wear shows at a glance.
vec3 Wounded(vec3 aColor)
{
	const float wear = clamp(damageTaken, 0.0, 1.0) * 0.6;
	return mix(aColor, aColor * vec3(1.0, 0.3, 0.3), wear);
}

void main()
{
	const vec4 base = BaseColor();
	pixelColor = vec4(Wounded(base.rgb * Lighting(normalize(worldNormal))), base.a);
}

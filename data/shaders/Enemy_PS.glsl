#version 450 core

// An enemy: textured, lit and shadowed, and worn by the hits it has taken (pixel b7: the damage taken as a share of its
// maximum health, which grows past 1, and its maximum health in hundreds).

#include "Include/ModelPixelInputs.glsl"
#include "Include/ModelLighting.glsl"

layout(std140, binding = 7) uniform ModelConstants
{
	layout(offset = 0) float damageTaken;
	layout(offset = 4) int maxHealthHundreds;
};

const vec3 ourBlood = vec3(0.32, 0.015, 0.01);

float Hash(vec2 aCell)
{
	return fract(sin(dot(aCell, vec2(127.1, 311.7))) * 43758.5453);
}

// Diagonal cuts across the skin: each lane of them opens once the wear passes its own threshold, so more show as the
// enemy weakens, always in the same places.
float Cuts(vec2 aCoordinate, float aWear)
{
	const float along = aCoordinate.x * 14.0 + aCoordinate.y * 6.0;
	const float threshold = Hash(vec2(floor(along), 7.0));
	const float fromCentre = abs(fract(along) - 0.5);
	return step(threshold, aWear) * (1.0 - smoothstep(0.06, 0.14, fromCentre));
}

// Round blood stains, one chance in each cell of a coarse grid, appearing in the same way.
float Stains(vec2 aCoordinate, float aWear)
{
	const vec2 scaled = aCoordinate * 6.0;
	const vec2 cell = floor(scaled);
	const vec2 offset = fract(scaled) - 0.5 - (vec2(Hash(cell + 3.1), Hash(cell + 5.7)) - 0.5) * 0.4;
	return step(Hash(cell), aWear) * (1.0 - smoothstep(0.18, 0.38, length(offset)));
}

// The skin darkens, then cuts and stains spread over it as the share of health lost grows to 1.
vec3 Worn(vec3 anAlbedo)
{
	const float wear = clamp(damageTaken, 0.0, 1.0);
	const vec3 darkened = anAlbedo * (1.0 - 0.55 * wear);
	const float blood = max(Cuts(textureCoordinate, wear), Stains(textureCoordinate, wear));
	return mix(darkened, ourBlood, blood * 0.85);
}

void main()
{
	const vec4 base = BaseColor();
	pixelColor = vec4(Worn(base.rgb) * Lighting(normalize(worldNormal)), base.a);
}

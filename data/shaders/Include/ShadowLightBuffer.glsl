layout(std140, row_major, binding = 6) uniform ShadowLightBuffer
{
	layout(offset = 0) mat4 lightWorld;
	layout(offset = 64) mat4 lightProjection;
	layout(offset = 128) vec3 lightDirection;
	layout(offset = 144) vec4 lightColor;
	layout(offset = 160) float unitsPerTexel;
};

// A world point as the light's camera sees it. The light's world matrix only turns and moves, so
// its inverse is the transposed turn applied after the move is taken off.
vec4 WorldToLight(vec4 aWorld)
{
	const vec3 move = vec3(lightWorld[0][3], lightWorld[1][3], lightWorld[2][3]);
	return vec4(mat3(lightWorld) * (aWorld.xyz - move * aWorld.w), aWorld.w);
}

#version 450 core

// A static mesh as the directional light sees it, for its depth map.

layout(std140, row_major, binding = 4) uniform ObjectBuffer
{
	layout(offset = 0) mat4 objectToWorld;
	layout(offset = 64) vec4 meshColor;
};

layout(std140, row_major, binding = 6) uniform ShadowLightBuffer
{
	layout(offset = 0) mat4 lightWorld;
	layout(offset = 64) mat4 lightProjection;
	layout(offset = 128) vec3 lightDirection;
	layout(offset = 144) vec4 lightColor;
	layout(offset = 160) float unitsPerTexel;
};

in vec4 POSITION0;

out gl_PerVertex
{
	vec4 gl_Position;
};

void main()
{
	gl_Position = POSITION0 * objectToWorld * inverse(lightWorld) * lightProjection;
}
